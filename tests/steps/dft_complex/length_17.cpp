// Complex DFT of length 17: a constant input, the single-precision kernel
// (the kernel of 16, then its chain on the products) and RaderWinograd_17 in
// double precision against their written steps, bit for bit.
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

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "rader_winograd_module.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_frame.h"

namespace {

template <class T>
void check_constant_input(int n) {
  // Every element 1: X[0] = p*s and every other output exactly zero (the
  // folds cancel exactly and 1/16 is exact).
  const std::vector<T> x(2 * n, T(0));
  std::vector<T> ones = x;
  for (int j = 0; j < n; ++j) ones[2 * j] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, ones, flag);
      EXPECT_EQ(y[0], static_cast<T>(T(n) * s)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag;
      EXPECT_EQ(y[1], T(0)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag;
      for (int i = 2; i < 2 * n; ++i)
        EXPECT_EQ(y[i], T(0)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i;
    }
}

QFX_STEPS(17, ConstantInputGivesTheSumAndExactZeros) {
  check_constant_input<float>(17);
  check_constant_input<double>(17);
}
// Butterflies_4 as the kernels of 16 write it: h0 = t0 + t2, h1 = t0 - t2,
// h2 = t1 + t3, h3 = t1 - t3; outputs h0 + h2, h1 - i*h3, h0 - h2, h1 + i*h3.
std::array<Cx<float>, 4> butterflies4(Cx<float> t0, Cx<float> t1, Cx<float> t2, Cx<float> t3) {
  const Cx<float> h0 = t0 + t2, h1 = t0 - t2, h2 = t1 + t3, h3 = t1 - t3;
  return {h0 + h2, minus_i(h1, h3), h0 - h2, plus_i(h1, h3)};
}

// The twiddle w16^e (cos, -sin) as the table holds it.
Cx<float> w16(int e) {
  const long double t = 2 * kPi * (e % 16) / 16;
  return {static_cast<float>(qfxtest::cos_ext(t)), static_cast<float>(-qfxtest::sin_ext(t))};
}

// Second inner DFT of 17, CooleyTukey_4x4 on Y[c + 4j]: Butterflies_4 over
// j for every c; D[c][m1] times w16^(c*m1) (every c, m1 >= 1; c = 0 by
// (1, 0)); Butterflies_4 over c; Z[m1 + 4*m2].
std::vector<Cx<float>> second_4x4(const std::vector<Cx<float>>& Y) {
  Cx<float> D[4][4];
  for (int c = 0; c < 4; ++c) {
    const auto o = butterflies4(Y[c], Y[c + 4], Y[c + 8], Y[c + 12]);
    for (int m1 = 0; m1 < 4; ++m1) {
      const Cx<float> w = w16(c * m1);
      D[c][m1] = m1 == 0 ? o[0] : qfxtest::twiddle(o[m1], w.re, w.im);
    }
  }
  std::vector<Cx<float>> Z(16);
  for (int m1 = 0; m1 < 4; ++m1) {
    const auto o = butterflies4(D[0][m1], D[1][m1], D[2][m1], D[3][m1]);
    for (int m2 = 0; m2 < 4; ++m2) Z[m1 + 4 * m2] = o[m2];
  }
  return Z;
}

std::vector<Cx<float>> single17_steps(const std::vector<Cx<float>>& x, bool inverse) {
  return rader_single(x, 3, inverse, second_4x4);
}

QFX_STEPS(17, Single17IsTheKernelOf16ThenItsChainOnTheProducts) { check_steps<float>(17, single17_steps); }
// RaderWinograd_17 as written, with the signed values 2*Re C[k], 2*Im C[k]
// of the direction (the kernel stores magnitudes and takes the signs in its
// additions: the same bits wherever no sum is zero).
std::vector<Cx<double>> double17_steps(const std::vector<Cx<double>>& x, bool inverse) {
  typedef Cx<double> C;
  const std::vector<int> e = rader_order(17, 3);
  C a[16];
  for (int q = 0; q < 16; ++q) a[q] = x[e[q]];
  C s1[8], d1[8], s2[4], d2[4], s3[2], d3[2];
  for (int q = 0; q < 8; ++q) s1[q] = a[q] + a[q + 8], d1[q] = a[q] - a[q + 8];
  for (int q = 0; q < 4; ++q) s2[q] = s1[q] + s1[q + 4], d2[q] = s1[q] - s1[q + 4];
  for (int q = 0; q < 2; ++q) s3[q] = s2[q] + s2[q + 2], d3[q] = s2[q] - s2[q + 2];
  const C s4 = s3[0] + s3[1], d4 = s3[0] - s3[1];
  const double r = 0.7071067811865476, c8 = 0.9238795325112867, s8 = 0.3826834323650898;
  C U[8], V[8];
  U[4] = d3[0], V[4] = d3[1];
  {
    const C t = r * d2[1] - r * d2[3], u = r * d2[1] + r * d2[3];
    U[2] = d2[0] + t, U[6] = d2[0] - t, V[2] = d2[2] + u, V[6] = u - d2[2];
  }
  {
    const C t = r * d1[2] - r * d1[6], u = r * d1[2] + r * d1[6];
    const C e0 = d1[0] + t, e1 = d1[0] - t, f0 = u + d1[4], f1 = u - d1[4];
    const C t2 = r * d1[3] - r * d1[7], u2 = r * d1[3] + r * d1[7];
    const C o0 = d1[1] + t2, o1 = d1[1] - t2, p0 = u2 + d1[5], p1 = u2 - d1[5];
    const C R1 = c8 * o0 - s8 * p0, R1p = s8 * o0 + c8 * p0, R3 = s8 * o1 - c8 * p1, R3p = c8 * o1 + s8 * p1;
    U[1] = e0 + R1, U[7] = e0 - R1, V[1] = f0 + R1p, V[7] = R1p - f0;
    U[3] = e1 + R3, U[5] = e1 - R3, V[3] = f1 + R3p, V[5] = R3p - f1;
  }
  C E[8], F[8];
  for (int k = 1; k <= 7; ++k) {
    const Cx<double> c = spectrum<double>(17, 3, k, inverse);
    const double re = 2 * c.re, im = 2 * c.im;
    E[k] = re * U[k] + im * V[k];
    F[k] = im * U[k] - re * V[k];
  }
  const C R0 = x[0] - 0.0625 * s4, H = 0.2576941016011038 * d4;
  C P[8], G[8];
  {
    const C L0 = R0 + H, L1 = R0 - H;
    const C v0 = L0 + E[4], v2 = L0 - E[4], v1 = L1 + F[4], v3 = L1 - F[4];
    const C e26p = E[2] + E[6], f26m = F[2] - F[6];
    const C h1 = r * (E[2] - E[6]) + r * (F[2] + F[6]), h3 = r * (F[2] + F[6]) - r * (E[2] - E[6]);
    P[0] = v0 + e26p, P[4] = v0 - e26p, P[2] = v2 + f26m, P[6] = v2 - f26m;
    P[1] = v1 + h1, P[5] = v1 - h1, P[3] = v3 + h3, P[7] = v3 - h3;
  }
  {
    const C ap = F[1] + F[7], bp = E[1] - E[7], cp = F[3] + F[5], dp = E[3] - E[5];
    G[0] = ap + cp, G[4] = dp - bp;
    G[2] = r * (ap - cp) - r * (bp + dp), G[6] = -(r * (ap - cp)) - r * (bp + dp);
    const C am = F[1] - F[7], bm = E[1] + E[7], cm = F[3] - F[5], dm = E[3] + E[5];
    G[1] = c8 * (am - dm) + s8 * (cm - bm), G[5] = c8 * (cm - bm) - s8 * (am - dm);
    G[3] = s8 * (am + dm) - c8 * (bm + cm), G[7] = -(c8 * (am + dm)) - s8 * (bm + cm);
  }
  std::vector<C> X(17);
  X[0] = x[0] + s4;
  for (int m = 0; m < 8; ++m) {
    X[e[m]] = plus_i(P[m], G[m]);
    X[e[m + 8]] = minus_i(P[m], G[m]);
  }
  return X;
}

QFX_STEPS(17, Double17FoldsEvaluatesMultipliesAndJoins) { check_steps<double>(17, double17_steps); }

}  // namespace
