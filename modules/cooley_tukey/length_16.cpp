// The 16-point modules: CooleyTukey_2x2x4 in RealCoefficientForm (the
// kernels of 16, 32 and 64) and with the cofactor root e^(+2*pi*i*3/16) (48),
// and in the inverse direction on held values (the real inverse kernel of
// 48).
#include "modules/cooley_tukey/modules.h"

#include <stdexcept>

#include "schemes/butterflies.h"
#include "schemes/split_radix.h"

namespace qfxgen {

namespace {

// v times exp(+2*pi*i*m/16), m taken mod 16: the angles of the lower half
// plane as the negated rotation of the upper one.
HeldComplex twiddle16(RealKernel& K, const HeldComplex& v, int m) {
  m = reduce(m, 16);
  const HeldComplex w = inverse_rotation(K, v, m % 8, 16);
  return m < 8 ? w : HeldComplex{negated(w.re), negated(w.im)};
}

}  // namespace

std::array<Pair, 9> cooley_tukey_2x2x4_f64(Rcf& R, const std::array<SV, 16>& y, const std::string& c8,
                                           bool negated_odd) {
  std::array<SV, 8> s, d;
  for (int c = 0; c < 8; ++c) {
    s[c] = R.add(y[c], y[c + 8]);
    d[c] = R.sub(y[c], y[c + 8]);
  }
  std::array<Pair, 9> e;
  const std::array<Pair, 5> even = cooley_tukey_2x4_f64(R, s, c8);
  for (int K = 0; K <= 4; ++K) e[2 * K] = even[K];
  // e_c = z_c + z_(c+4) = w16^c*(d_c - i*d_(c+4)); the differences are the
  // partner column and are not formed.
  std::array<Pair, 4> z;
  for (int c = 0; c < 4; ++c) z[c] = R.rotate(Pair{d[c], R.neg(d[c + 4])}, c, 16);
  if (negated_odd) {
    // The forward kernel's pairs as written: e_0 = (d0, -d4), e_1 = (cos*d1 -
    // sin*d5, -(sin*d1 + cos*d5)), e_2 = (c8*d2 - c8*d6, -(c8*d2 + c8*d6)),
    // e_3 = (sin*d3 - cos*d7, -(cos*d3 + sin*d7)): each imaginary-side part a
    // sum formed first and then negated exactly, so that the radix-4 module
    // adds the negated values themselves.
    const TrigRef cs = R.cos_ref(1, 16), sn = R.sin_ref(1, 16);
    auto m = [&](SV v, const std::string& e) { return R.mul(v, e); };
    const std::array<SV, 4> neg_sum = {
        d[4], R.add(m(d[1], sn.entry), m(d[5], cs.entry)), R.add(m(d[2], c8), m(d[6], c8)),
        R.add(m(d[3], cs.entry), m(d[7], sn.entry))};
    for (int c = 0; c < 4; ++c) z[c].b = R.negated(neg_sum[c]);
  }
  RcfPairs P{R};
  const std::array<Pair, 4> odd = butterflies_4_by_halves(P, z, 1);  // bins 1, 5, 9, 13
  e[1] = odd[0];
  e[5] = odd[1];
  e[7] = R.conj(odd[2]);
  e[3] = R.conj(odd[3]);
  return e;
}

SixteenPoint cooley_tukey_2x2x4_root3_f64(Rcf& R, const std::array<SV, 16>& y, const SixteenConsts& c) {
  std::array<SV, 8> e, d;
  for (int j = 0; j < 8; ++j) {
    e[j] = R.add(y[j], y[j + 8]);
    d[j] = R.sub(y[j], y[j + 8]);
  }
  auto co = [&](int j) { return R.mul(d[j], c.c8); };
  auto si = [&](int j) { return R.mul(d[j], c.s8); };
  const SV h2 = R.mul(d[2], c.r2), h6 = R.mul(d[6], c.r2);
  const SV g1 = R.mul(R.sub(e[1], e[5]), c.r2), g3 = R.mul(R.sub(e[3], e[7]), c.r2);
  const std::array<Pair, 4> f1 = {Pair{d[0], R.neg(d[4])}, Pair{R.add(si(1), co(5)), R.sub(co(1), si(5))},
                                  Pair{R.sub(h6, h2), R.add(h2, h6)},
                                  Pair{R.neg(R.add(co(3), si(7))), R.sub(co(7), si(3))}};
  std::array<Pair, 4> e1, e2;
  for (int j = 0; j < 4; ++j) e1[j] = Pair{R.add(e[j], e[j + 4]), SV{}};
  e2[0] = Pair{R.sub(e[0], e[4]), SV{}};
  e2[1] = Pair{R.neg(g1), g1};
  e2[2] = Pair{SV{}, R.neg(R.sub(e[2], e[6]))};
  e2[3] = Pair{g3, g3};
  // Quarter (h1, h2) gives Y[h1 + 2*h2 + 4*k3]; only the outputs that are
  // not partners of others are formed.
  RcfPairs P{R};
  const std::array<Pair, 4> Ye1 = butterflies_4_by_halves(P, e1, 1, {{true, true, true, false}});  // Y0, Y4, Y8
  const std::array<Pair, 4> Ye2 = butterflies_4_by_halves(P, e2, 1, {{true, true, false, false}});  // Y2, Y6
  const std::array<Pair, 4> Yf1 = butterflies_4_by_halves(P, f1, 1);  // Y1, Y5, Y9, Y13
  SixteenPoint o;
  auto set = [&](int k, const Pair& p) {
    o.C[k] = p.a;
    if (k >= 1 && k <= 7) o.S[k] = p.b;
  };
  set(0, Ye1[0]);
  set(4, Ye1[1]);
  set(8, Ye1[2]);
  set(2, Ye2[0]);
  set(6, Ye2[1]);
  set(1, Yf1[0]);
  set(5, Yf1[1]);
  set(7, R.conj(Yf1[2]));  // Y9 = C7 - i*S7
  set(3, R.conj(Yf1[3]));  // Y13 = C3 - i*S3
  if (!absent(o.C[0]) && !absent(Ye1[0].b)) throw std::runtime_error("CooleyTukey_2x2x4: Y0 is not real");
  return o;
}

Module<InverseComplexForm> cooley_tukey_2x2x4_inverse() {
  return {"CooleyTukey_2x2x4", 16, [](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    if (z.size() != 16) throw std::runtime_error("CooleyTukey_2x2x4: sixteen inputs");
    if (call.power % 2 == 0) throw std::runtime_error("CooleyTukey_2x2x4: the root power must be odd");
    const int rr = reduce(call.power, 16);
    const int module = K.graph().open_region("CooleyTukey_2x2x4 (inverse, root power " + std::to_string(rr) + ")");
    // Stage 1.
    std::vector<HeldComplex> A(8), B(8);
    for (int k = 0; k < 8; ++k) {
      A[k] = held_cadd(K, z[k], z[k + 8]);
      B[k] = twiddle16(K, held_csub(K, z[k], z[k + 8]), rr * k);
      name_value(K.graph(), A[k], "A" + std::to_string(k));
      name_value(K.graph(), B[k], "B" + std::to_string(k));
    }
    // Stage 2, on each half: groups A1, A2, B1, B2.
    std::vector<std::vector<HeldComplex>> g(4, std::vector<HeldComplex>(4));
    for (int k = 0; k < 4; ++k) {
      g[0][k] = held_cadd(K, A[k], A[k + 4]);
      g[1][k] = twiddle16(K, held_csub(K, A[k], A[k + 4]), 2 * rr * k);
      g[2][k] = held_cadd(K, B[k], B[k + 4]);
      g[3][k] = twiddle16(K, held_csub(K, B[k], B[k + 4]), 2 * rr * k);
    }
    // Stage 3: Butterflies_4 with the root om^4 = i^r; group A1 gives the
    // outputs 4j, A2 4j + 2, B1 4j + 1, B2 4j + 3.
    const Module<InverseComplexForm> b4 = butterflies_4_inverse();
    const int first[4] = {0, 2, 1, 3};
    const char* const group[4] = {"A1", "A2", "B1", "B2"};
    std::vector<StepComplex> y(16);
    for (int q = 0; q < 4; ++q) {
      const std::vector<StepComplex> out =
          instance(K.graph(), std::string("Butterflies_4 on group ") + group[q],
                   [&] { return b4(K, g[q], ModuleCall{rr % 4}); });
      for (int j = 0; j < 4; ++j) y[4 * j + first[q]] = out[j];
    }
    K.graph().close_region(module);
    return y;
  }};
}

// ---- the complex CooleyTukey_2x2x2x2 on held values of a real kernel

namespace {

// u times w_8^1 (pi/4) or w_8^3 (3*pi/4): d = c8*Re u, e = c8*Im u, each
// rounded; then w_8: (e + d, e - d); w_8^3: (e - d, -(d + e)).
HeldComplex eighth(RealKernel& K, const HeldComplex& u, int t, const std::string& c8) {
  const HeldValue d = held_sum(K, {term(c8, u.re)}), e = held_sum(K, {term(c8, u.im)});
  if (t == 1) return {held_sum2(K, e, d, +1), held_sum2(K, e, d, -1)};
  return {held_sum2(K, e, d, -1), negated(held_sum2(K, d, e, +1))};
}

}  // namespace

HeldComplex cooley_tukey_16_twiddle(RealKernel& K, const HeldComplex& u, int t, const std::string& c8) {
  if (t == 0) return u;
  if (t == 4) return {u.im, negated(u.re)};
  if (t == 2 || t == 6) return eighth(K, u, t / 2, c8);
  return twiddle(K, u, t, 16);
}

Module<ComplexForm> cooley_tukey_2x2x2x2(const std::string& c8) {
  return {"CooleyTukey_2x2x2x2", 16, [c8](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    if (z.size() != 16) throw std::runtime_error("CooleyTukey_2x2x2x2 takes 16 values");
    std::vector<HeldComplex> y = values_by_index(z, call.power);
    // Radix-2 stages of spans 8, 4, 2: w_16^(t*16/(2*span)) on each difference.
    for (int span = 8; span >= 2; span /= 2) {
      std::vector<HeldComplex> n(16);
      for (int b = 0; b < 16; b += 2 * span)
        for (int t = 0; t < span; ++t) {
          n[b + t] = held_cadd(K, y[b + t], y[b + t + span]);
          n[b + t + span] = cooley_tukey_16_twiddle(K, held_csub(K, y[b + t], y[b + t + span]), t * (8 / span), c8);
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
  }};
}

}  // namespace qfxgen
