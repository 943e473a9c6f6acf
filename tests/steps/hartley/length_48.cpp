// Hartley transform of length 48 (GoodThomas): all its outputs against the
// formulas, bit for bit, in both precisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "steps.h"
#include "good_thomas.h"

namespace {

// The 64f table of length 48 holds 1/sqrt(48) as the quotient of 1 by the
// double square root, one unit above the nearest double; the 32f table the
// nearest singles of 1/sqrt(48) and 1/48. An impulse at x[0] shows them.
QFX_STEPS(48, ScaleValues) {
  std::vector<double> x(48, 0.0);
  x[0] = 1.0;
  const std::vector<double> a = run<double>(48, x, 4), b = run<float>(48, x, 4), c = run<float>(48, x, 1);
  for (int k = 0; k < 48; ++k) {
    EXPECT_EQ(a[k], 0.14433756729740646) << k;
    EXPECT_EQ(b[k], 0.14433756470680237) << k;
    EXPECT_EQ(c[k], 0.02083333395421505) << k;
  }
}

// Length 48 in full: SplitRadixHartley_16 on class 0 and the complex
// CooleyTukey_2x2x2x2 on the pair 1/2, both over the index t = n mod 16,
// then sixteen Hartley 3 with the plain root.
template <class T>
std::vector<T> length48_formulas(const std::vector<T>& x, T s) {
  using M = Model<T>;
  const double c8 = 0.7071067811865476, c16 = 0.9238795325112867, s16 = 0.3826834323650898;
  struct Cx {
    T re, im;
  };
  auto add = [](Cx a, Cx b) { return Cx{T(a.re + b.re), T(a.im + b.im)}; };
  auto sub = [](Cx a, Cx b) { return Cx{T(a.re - b.re), T(a.im - b.im)}; };
  // u times w_16^t in the module's forms.
  auto rot = [&](Cx u, int t) -> Cx {
    if (t == 0) return u;
    if (t == 4) return {u.im, T(-u.re)};
    if (t == 2 || t == 6) {
      const T d = M::r(c8 * M::d(u.re)), e = M::r(c8 * M::d(u.im));
      return t == 2 ? Cx{T(e + d), T(e - d)} : Cx{T(e - d), T(-(d + e))};
    }
    const double c[8] = {0, c16, 0, s16, 0, -s16, 0, -c16}, sn[8] = {0, s16, 0, c16, 0, c16, 0, s16};
    return {M::r(c[t] * M::d(u.re) + sn[t] * M::d(u.im)), M::r(c[t] * M::d(u.im) - sn[t] * M::d(u.re))};
  };
  // Class 0 by index: SplitRadixHartley_16.
  T v[16];
  for (int t = 0; t < 16; ++t) v[t] = x[(33 * t) % 48];
  T P[8], Q[8];
  for (int t = 1; t <= 7; ++t) P[t] = v[t] + v[16 - t], Q[t] = v[t] - v[16 - t];
  auto hartley8 = [&](T u0, T u4, T A1, T B1, T A2, T B2, T A3, T B3, T h[8]) {
    const T e0 = u0 + u4, e1 = u0 - u4;
    const T E0 = e0 + A2, E2 = e0 - A2, E1 = e1 + B2, E3 = e1 - B2, O0 = A1 + A3, O2 = B1 - B3;
    const T m1 = M::r(c8 * M::d(T(A1 - A3))), m2 = M::r(c8 * M::d(T(B1 + B3)));
    const T g = m1 + m2, g2 = m1 - m2;
    h[0] = E0 + O0, h[4] = E0 - O0, h[2] = E2 + O2, h[6] = E2 - O2;
    h[1] = E1 + g, h[5] = E1 - g, h[7] = E3 + g2, h[3] = E3 - g2;
  };
  T He[8];
  hartley8(v[0], v[8], P[2], Q[2], P[4], Q[4], P[6], Q[6], He);
  const Cx w[4] = {{P[1], Q[1]}, {P[5], Q[5]}, {P[7], T(-Q[7])}, {P[3], T(-Q[3])}};
  const Cx a = add(w[0], w[2]), b = sub(w[0], w[2]), c = add(w[1], w[3]), d = sub(w[1], w[3]);
  const Cx Z[4] = {add(a, c), {T(b.re + d.im), T(b.im - d.re)}, sub(a, c), {T(b.re - d.im), T(b.im + d.re)}};
  T h0[16];
  for (int k = 0; k < 4; ++k) {
    const Cx Y = rot(Z[k], k);
    h0[k] = He[k] + Y.re, h0[k + 8] = He[k] - Y.re, h0[k + 4] = He[k + 4] + Y.im, h0[k + 12] = He[k + 4] - Y.im;
  }
  // The pair 1/2 by index: CooleyTukey_2x2x2x2 on p + i*q.
  Cx y[16];
  for (int t = 0; t < 16; ++t) {
    const int n = (16 + 33 * t) % 48;
    y[t] = {T(x[n] + x[48 - n]), T(x[n] - x[48 - n])};
  }
  for (int span = 8; span >= 2; span /= 2) {
    Cx nx[16];
    for (int b0 = 0; b0 < 16; b0 += 2 * span)
      for (int t = 0; t < span; ++t) {
        nx[b0 + t] = add(y[b0 + t], y[b0 + t + span]);
        nx[b0 + t + span] = rot(sub(y[b0 + t], y[b0 + t + span]), t * (8 / span));
      }
    for (int t = 0; t < 16; ++t) y[t] = nx[t];
  }
  Cx Zp[16];
  for (int b0 = 0; b0 < 16; b0 += 2) {
    auto rev = [](int q) { return ((q & 1) << 3) | ((q & 2) << 1) | ((q & 4) >> 1) | ((q & 8) >> 3); };
    Zp[rev(b0)] = add(y[b0], y[b0 + 1]);
    Zp[rev(b0 + 1)] = sub(y[b0], y[b0 + 1]);
  }
  std::vector<T> H(48);
  for (int k1 = 0; k1 < 16; ++k1) {
    const T u0 = h0[k1], A = Zp[k1].re, B = Zp[k1].im;
    const T C = M::r(M::d(u0) - 0.5 * M::d(A)), S = M::r(kS3 * M::d(B));
    H[3 * k1] = T(u0 + A) * s;
    H[(3 * k1 + 16) % 48] = T(C + S) * s;
    H[(3 * k1 + 32) % 48] = T(C - S) * s;
  }
  return H;
}
QFX_STEPS(48, OutputsBitForBitAgainstTheFormulas) {
  expect_formulas<float>(48, 1, length48_formulas<float>);
  expect_formulas<double>(48, 1, length48_formulas<double>);
}

}  // namespace
