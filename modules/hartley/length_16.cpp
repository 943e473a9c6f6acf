// SplitRadixHartley_16 on real inputs, which the GoodThomasHartley kernel of
// length 48 runs (with the complex CooleyTukey_2x2x2x2 of
// modules/cooley_tukey/).
#include "modules/hartley/modules.h"
#include "schemes/butterflies.h"

#include <stdexcept>

#include "modules/cooley_tukey/modules.h"

namespace qfxgen {
Module<HartleyRealInputForm> split_radix_hartley_16(const std::string& c8) {
  return {"SplitRadixHartley_16", 16, [c8](RealKernel& K, const std::vector<HeldValue>& u, const ModuleCall& call) {
    if (u.size() != 16) throw std::runtime_error("SplitRadixHartley_16 takes 16 values");
    const std::vector<HeldValue> v = values_by_index(u, call.power);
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
    const std::vector<HeldValue> He = split_radix_hartley_8(c8)(K, even, ModuleCall{1});
    // w_m joins the index 4m+1 and its mirror 15-4m: the imaginary parts of
    // w_2 and w_3 are the differences v9 - v7 and v13 - v3 (-Q_7 and -Q_3).
    const std::vector<HeldComplex> Z = complex_of(butterflies_4_r())(
        K, {{P[1], Q[1]}, {P[5], Q[5]}, {P[7], Q[7]}, {P[3], Q[3]}}, ModuleCall{1, false, 0});
    std::vector<HeldValue> h(16);
    for (int k = 0; k < 4; ++k) {
      const HeldComplex Y = cooley_tukey_16_twiddle(K, Z[k], k, c8);
      h[k] = held_sum2(K, He[k], Y.re, +1);
      h[k + 8] = held_sum2(K, He[k], Y.re, -1);
      h[k + 4] = held_sum2(K, He[k + 4], Y.im, +1);
      h[k + 12] = held_sum2(K, He[k + 4], Y.im, -1);
    }
    return h;
  }};
}

}  // namespace qfxgen
