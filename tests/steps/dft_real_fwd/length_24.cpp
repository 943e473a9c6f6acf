// The real forward kernels of length 24 (GoodThomas 3 x 8 over the real
// 8-point split radix with the rotated root and the complex 2 x 4 module):
// their formulas written out here step by step, the checks of formula_checks.h
// on them, and the values stated for the length.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "formula_checks.h"
#include "steps.h"

namespace {

template <class E>
std::vector<E> formulas(const std::vector<E>& x, const Rule<E>& r) {
  const double c = cos_pi(1, 4);
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  E A[8], R[8], I[8];
  for (int n2 = 0; n2 < 8; ++n2) {
    const E a0 = x[3 * n2], a1 = x[(3 * n2 + 8) % 24], a2 = x[(3 * n2 + 16) % 24];
    const E t = a1 + a2;
    A[n2] = a0 + t;
    R[n2] = step(D(a0) - D(t) * 0.5);
    I[n2] = step(D(a1 - a2) * kH);
  }
  // Column 0: SplitRadixReal_8 with the rotated root w8^3.
  const E E0 = A[0] + A[4], E2 = A[2] + A[6], E1 = A[1] + A[5], E3 = A[3] + A[7];
  const E F0 = A[0] - A[4], F2 = A[2] - A[6], F1 = A[1] - A[5], F3 = A[3] - A[7];
  const E f3c = step(D(F3) * c), f1c = step(D(F1) * c);
  const E V = f3c - f1c, W = f3c + f1c, e02 = E0 + E2, e13 = E1 + E3;
  // Column 1: CooleyTukey_2x4 with the root w8^3.
  E SR[4], DR[4], SI[4], DI[4];
  for (int a = 0; a < 4; ++a) {
    SR[a] = R[a] + R[a + 4], DR[a] = R[a] - R[a + 4];
    SI[a] = I[a] + I[a + 4], DI[a] = I[a] - I[a + 4];
  }
  const E dr1 = step(D(DR[1]) * c), di1 = step(D(DI[1]) * c), dr3 = step(D(DR[3]) * c), di3 = step(D(DI[3]) * c);
  const E U1 = di1 - dr1, V1 = di1 + dr1, U3 = dr3 + di3, V3 = di3 - dr3;
  const E s02r = SR[0] + SR[2], s13r = SR[1] + SR[3], s02i = SI[0] + SI[2], s13i = SI[1] + SI[3];
  const E d02r = SR[0] - SR[2], d13r = SR[1] - SR[3], d02i = SI[0] - SI[2], d13i = SI[1] - SI[3];
  const E P = DR[0] - DI[2], Q = DI[0] + DR[2], T = DR[0] + DI[2], Z = DI[0] - DR[2];
  const E u13 = U1 + U3, v31 = V3 - V1, v13 = V1 + V3, u1m3 = U1 - U3;
  struct C {
    E re, im;
  };
  const C Y0{s02r + s13r, s02i + s13i}, Y4{s02r - s13r, s02i - s13i};
  const C Y2{d02r - d13i, d02i + d13r}, Y6{d02r + d13i, d02i - d13r};
  const C Y1{P + u13, Q + v31}, Y5{P - u13, Q - v31}, Y3{T + v13, Z + u1m3}, Y7{T - v13, Z - u1m3};
  return {r.one(e02 + e13), E(0),
          r.one(Y5.re), r.neg(Y5.im),
          r.one(Y6.re), r.one(Y6.im),
          r.one(F0 + V), r.one(F2 - W),
          r.one(Y4.re), r.neg(Y4.im),
          r.one(Y7.re), r.one(Y7.im),
          r.one(E0 - E2), r.one(E1 - E3),
          r.one(Y3.re), r.neg(Y3.im),
          r.one(Y0.re), r.one(Y0.im),
          r.one(F0 - V), r.neg(F2 + W),
          r.one(Y2.re), r.neg(Y2.im),
          r.one(Y1.re), r.one(Y1.im),
          r.one(e02 - e13), E(0)};
}

QFX_FORMULA_CHECKS_STEPS(24)

QFX_STEPS(24, Length24ConstantAndAlternatingInputs) {
  // x = 1: Re X[0] = 24*s and exactly zero elsewhere; x[n] = (-1)^n:
  // Re X[12] = 24*s and exactly zero elsewhere; in both precisions.
  for (bool f32 : {false, true})
    for (bool alternating : {false, true}) {
      std::vector<double> x(24);
      for (int i = 0; i < 24; ++i) x[i] = alternating && i % 2 ? -1.0 : 1.0;
      for (int32_t flag : {1, 2, 4, 8}) {
        const double s = f32 ? scale<float>(24, flag) : scale<double>(24, flag);
        const double ns = f32 ? static_cast<double>(24.0f * static_cast<float>(s)) : 24.0 * s;
        const std::vector<double> y = run(Fmt::CCS, 24, f32, x, flag);
        for (int c = 0; c < 26; ++c) {
          const double want = c == (alternating ? 24 : 0) ? ns : 0.0;
          EXPECT_TRUE(same_bits(y[c], want)) << (f32 ? "32f" : "64f") << ", alternating " << alternating
                                             << ", element " << c << ", flag " << flag << ": " << y[c];
        }
      }
    }
}

}  // namespace
