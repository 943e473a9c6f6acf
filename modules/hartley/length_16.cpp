// SplitRadixHartley_16 on real inputs and the complex CooleyTukey_2x2x2x2,
// which the GoodThomasHartley kernel of length 48 runs.
#include "modules/hartley/modules.h"
#include "schemes/butterflies.h"

#include <stdexcept>

namespace qfxgen {
namespace {

// u times w_8^1 (pi/4) or w_8^3 (3*pi/4): d = c8*Re u, e = c8*Im u, each
// rounded; then w_8: (e + d, e - d); w_8^3: (e - d, -(d + e)).
HeldComplex eighth(RealKernel& K, const HeldComplex& u, int t, const std::string& c8) {
  const HeldValue d = held_sum(K, {term(c8, u.re)}), e = held_sum(K, {term(c8, u.im)});
  if (t == 1) return {held_sum2(K, e, d, +1), held_sum2(K, e, d, -1)};
  return {held_sum2(K, e, d, -1), negated(held_sum2(K, d, e, +1))};
}

// u times w_16^t for t = 0..7 in the forms of the 16-point module.
HeldComplex rotate16(RealKernel& K, const HeldComplex& u, int t, const std::string& c8) {
  if (t == 0) return u;
  if (t == 4) return {u.im, negated(u.re)};
  if (t == 2 || t == 6) return eighth(K, u, t / 2, c8);
  return twiddle(K, u, t, 16);
}

}  // namespace

HartleyRealModule split_radix_hartley_16(const std::string& c8) {
  return [c8](RealKernel& K, const std::vector<HeldValue>& u, int root) {
    if (u.size() != 16) throw std::runtime_error("SplitRadixHartley_16 takes 16 values");
    const std::vector<HeldValue> v = values_by_index(u, root);
    HeldValue P[8], Q[8];
    for (int t = 1; t <= 7; ++t) {
      P[t] = held_sum2(K, v[t], v[16 - t], +1);
      const bool mirror = t % 4 == 3;  // held as v[16-t] - v[t]
      Q[t] = mirror ? held_sum2(K, v[16 - t], v[t], -1) : held_sum2(K, v[t], v[16 - t], -1);
    }
    PairInput even;
    even.u0 = v[0];
    even.half = v[8];
    even.pairs = {{P[2], Q[2]}, {P[4], Q[4]}, {P[6], Q[6]}};
    const std::vector<HeldValue> He = split_radix_hartley_8(c8)(K, even, 1);
    // w_m joins the index 4m+1 and its mirror 15-4m: the imaginary parts of
    // w_2 and w_3 are the differences v9 - v7 and v13 - v3 (-Q_7 and -Q_3).
    const std::vector<HeldComplex> Z = complex_of(butterflies_4_r())(
        K, {{P[1], Q[1]}, {P[5], Q[5]}, {P[7], Q[7]}, {P[3], Q[3]}}, 1, 0);
    std::vector<HeldValue> h(16);
    for (int k = 0; k < 4; ++k) {
      const HeldComplex Y = rotate16(K, Z[k], k, c8);
      h[k] = held_sum2(K, He[k], Y.re, +1);
      h[k + 8] = held_sum2(K, He[k], Y.re, -1);
      h[k + 4] = held_sum2(K, He[k + 4], Y.im, +1);
      h[k + 12] = held_sum2(K, He[k + 4], Y.im, -1);
    }
    return h;
  };
}

ComplexModule cooley_tukey_complex_16(const std::string& c8) {
  return [c8](RealKernel& K, const std::vector<HeldComplex>& z, int root, int) {
    if (z.size() != 16) throw std::runtime_error("CooleyTukey_2x2x2x2 takes 16 values");
    std::vector<HeldComplex> y = values_by_index(z, root);
    // Radix-2 stages of spans 8, 4, 2: w_16^(t*16/(2*span)) on each difference.
    for (int span = 8; span >= 2; span /= 2) {
      std::vector<HeldComplex> n(16);
      for (int b = 0; b < 16; b += 2 * span)
        for (int t = 0; t < span; ++t) {
          n[b + t] = held_cadd(K, y[b + t], y[b + t + span]);
          n[b + t + span] = rotate16(K, held_csub(K, y[b + t], y[b + t + span]), t * (8 / span), c8);
        }
      y = n;
    }
    std::vector<HeldComplex> Z(16);
    for (int b = 0; b < 16; b += 2) {
      auto rev = [](int s) { return ((s & 1) << 3) | ((s & 2) << 1) | ((s & 4) >> 1) | ((s & 8) >> 3); };
      Z[rev(b)] = held_cadd(K, y[b], y[b + 1]);
      Z[rev(b + 1)] = held_csub(K, y[b], y[b + 1]);
    }
    return Z;
  };
}

}  // namespace qfxgen
