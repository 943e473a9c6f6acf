// Complex DFT of length 45: a constant input, the stated accuracy, and
// CooleyTukey_15x3 (single precision) and GoodThomas_5x9 over
// CooleyTukey_3x3 (double precision) against their written steps.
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
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "direct_symmetric_trials.h"

namespace {

// Stated for the inverse of 45.
QFX_STEPS(45, InverseOfAConstantGivesNTimesTheScaleAndPositiveZeros) {
  constant_input<float>(true, 45);
  constant_input<double>(true, 45);
}

QFX_STEPS(45, WithinTheStatedAccuracy) { expect_stated_accuracy(45); }

// The inverse GoodThomas_5x3 of the 45-point kernel's lanes, with
// c1 = cos(2pi/5), c2 = cos(pi/5), s1 = sin(2pi/5), s2 = sin(pi/5): for q = 0,
// 1, 2 DirectSymmetric_5 on b_p = y[(3p + 5q) mod 15]: t14 = b1 + b4,
// d14 = b1 - b4, t23 = b3 + b2, d32 = b3 - b2; A = (t14 + t23) + b0;
// P1 = (b0 + c1*t14) - c2*t23; P2 = (b0 - c2*t14) + c1*t23;
// Q1 = s2*d32 - s1*d14; Q2 = s2*d14 + s1*d32; U_q = (A, P2 - i*Q2,
// P1 - i*Q1, P1 + i*Q1, P2 + i*Q2); then for r = 0..4 DirectSymmetric_3 on
// (U_0[r], U_1[r], U_2[r]): Y[3r], Y[3r + 5], Y[3r + 10] = sigma, T - i*S,
// T + i*S (indices mod 15).
std::vector<Z<float>> inverse_5x3(const std::vector<Z<float>>& y) {
  const long double pi = 3.141592653589793238462643383279502884L;
  const float c1 = static_cast<float>(qfxtest::cos_ext(2 * pi / 5)), c2 = static_cast<float>(qfxtest::cos_ext(pi / 5));
  const float s1 = static_cast<float>(qfxtest::sin_ext(2 * pi / 5)), s2 = static_cast<float>(qfxtest::sin_ext(pi / 5));
  std::array<std::array<Z<float>, 5>, 3> U;
  for (int q = 0; q < 3; ++q) {
    Z<float> b[5];
    for (int p = 0; p < 5; ++p) b[p] = y[(3 * p + 5 * q) % 15];
    const Z<float> t14 = b[1] + b[4], d14 = b[1] - b[4], t23 = b[3] + b[2], d32 = b[3] - b[2];
    const Z<float> A = (t14 + t23) + b[0], P1 = (b[0] + c1 * t14) - c2 * t23, P2 = (b[0] - c2 * t14) + c1 * t23;
    const Z<float> Q1 = s2 * d32 - s1 * d14, Q2 = s2 * d14 + s1 * d32;
    U[q] = {A, minus_i(P2, Q2), minus_i(P1, Q1), plus_i(P1, Q1), plus_i(P2, Q2)};
  }
  std::vector<Z<float>> Y(15);
  for (int r = 0; r < 5; ++r) {
    const std::array<Z<float>, 3> o = ds3(U[0][r], U[1][r], U[2][r], 1);
    for (int t = 0; t < 3; ++t) Y[(3 * r + 5 * t) % 15] = o[t];
  }
  return Y;
}

// CooleyTukey_15x3: forward, lane c holds the 15-point kernel's output for
// y_c[m] = x[c + 3m] at flag 8 (its operations before the scale); inverse,
// lane c holds inverse_5x3 of y_c; the twiddles
// w45^(c*k) for c = 1, 2 as full products (k = 0 by 1 and 0), the outputs
// 12..14 of c = 0 times 1; DirectSymmetric_3 over c; X[k + 15*k3].
std::vector<Z<float>> steps_15x3(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::vector<Z<float>>, 3> W;
  for (int c = 0; c < 3; ++c) {
    std::vector<Z<float>> y(x.begin(), x.begin() + 15);
    for (int m = 0; m < 15; ++m) y[m] = x[c + 3 * m];
    W[c] = inverse ? inverse_5x3(y) : from_interleaved(run_complex<float>(false, 15, qfxtest::interleaved(y), 8));
    for (int k = 0; k < 15; ++k) {
      if (c == 0) {
        if (k >= 12) W[c][k] = 1.0f * W[c][k];
        continue;
      }
      const Z<float> w = root32(static_cast<long>(c) * k, 45, inverse);
      W[c][k] = twiddle(W[c][k], w.re, w.im);
    }
  }
  std::vector<Z<float>> X(45);
  for (int k = 0; k < 15; ++k) {
    const std::array<Z<float>, 3> o = ds3(W[0][k], W[1][k], W[2][k], inverse ? 2 : 1);
    for (int k3 = 0; k3 < 3; ++k3) X[k + 15 * k3] = o[k3];
  }
  return X;
}
// GoodThomas_5x9, inverse: column m = 0..8 by DirectSymmetric_5 on
// b_p = x[(9p + 5m) mod 45]: t14 = b1 + b4, d14 = b1 - b4, t23 = b3 + b2,
// d32 = b3 - b2; A = (t14 + t23) + b0; P1 = (b0 + c1*t14) - c2*t23;
// P2 = (b0 - c2*t14) + c1*t23; Q1 = s2*d32 - s1*d14; Q2 = s2*d14 + s1*d32.
// On each channel the 9-point module with the root e^(+2pi*i*5/9):
// sp, dp, sigma, T, S of the columns c = 0, 1, 2; G1 = g1*T1 + d1*S1,
// H1 = g1*S1 - d1*T1, G2 = g2*T2 + d2*S2, H2 = d2*T2 - g2*S2; D = G2 - G1,
// Gs = G1 + G2, Hd = H1 - H2, Hs = H1 + H2, M = T0 - 0.5*D,
// L = 0.5*Hs + S0, ss = sigma1 + sigma2; E = sigma0 + ss; R1 = T0 + D,
// J1 = Hs - S0; R2 = M - h*Hd, J2 = L + h*Gs; R3 = sigma0 - 0.5*ss,
// J3 = h*(sigma2 - sigma1); R4 = M + h*Hd, J4 = h*Gs - L. Then the table of
// output pairs.
struct Nine {
  Z<double> E, R[5], J[5], d12;
};

Nine nine(const std::array<Z<double>, 9>& v) {
  const double h = printed<double>("0.8660254037844386");
  const double g1 = printed<double>("0.93969262078590843"), d1 = printed<double>("0.34202014332566871");
  const double g2 = printed<double>("0.76604444311897801"), d2 = printed<double>("0.64278760968653936");
  Z<double> sigma[3], T[3], S[3];
  for (int c = 0; c < 3; ++c) {
    const Z<double> sp = v[c + 3] + v[c + 6], dp = v[c + 3] - v[c + 6];
    sigma[c] = v[c] + sp;
    T[c] = v[c] - 0.5 * sp;
    S[c] = h * dp;
  }
  const Z<double> G1 = g1 * T[1] + d1 * S[1], H1 = g1 * S[1] - d1 * T[1];
  const Z<double> G2 = g2 * T[2] + d2 * S[2], H2 = d2 * T[2] - g2 * S[2];
  const Z<double> D = G2 - G1, Gs = G1 + G2, Hd = H1 - H2, Hs = H1 + H2;
  const Z<double> M = T[0] - 0.5 * D, L = 0.5 * Hs + S[0], ss = sigma[1] + sigma[2];
  Nine o;
  o.E = sigma[0] + ss;
  o.R[1] = T[0] + D;
  o.J[1] = Hs - S[0];
  o.R[2] = M - h * Hd;
  o.J[2] = L + h * Gs;
  o.R[3] = sigma[0] - 0.5 * ss;
  o.J[3] = h * (sigma[2] - sigma[1]);
  o.R[4] = M + h * Hd;
  o.J[4] = h * Gs - L;
  o.d12 = sigma[1] - sigma[2];
  return o;
}

std::vector<Z<double>> steps_5x9(const std::vector<Z<double>>& x) {
  const double c1 = printed<double>("0.30901699437494745"), c2 = printed<double>("0.80901699437494745");
  const double s2 = printed<double>("0.58778525229247314"), s1 = printed<double>("0.95105651629515353");
  const double h = printed<double>("0.8660254037844386");
  std::array<std::array<Z<double>, 9>, 5> ch;  // A, P1, Q1, P2, Q2
  for (int m = 0; m < 9; ++m) {
    Z<double> b[5];
    for (int p = 0; p < 5; ++p) b[p] = x[(9 * p + 5 * m) % 45];
    const Z<double> t14 = b[1] + b[4], d14 = b[1] - b[4], t23 = b[3] + b[2], d32 = b[3] - b[2];
    ch[0][m] = (t14 + t23) + b[0];
    ch[1][m] = (b[0] + c1 * t14) - c2 * t23;
    ch[2][m] = s2 * d32 - s1 * d14;
    ch[3][m] = (b[0] - c2 * t14) + c1 * t23;
    ch[4][m] = s2 * d14 + s1 * d32;
  }
  Nine F[5];
  for (int c = 0; c < 5; ++c) F[c] = nine(ch[c]);
  const Nine &A = F[0], &P1 = F[1], &Q1 = F[2], &P2 = F[3], &Q2 = F[4];
  std::vector<Z<double>> X(45);
  auto pair = [&](int first, int second, Z<double> R, Z<double> I, bool first_plus) {
    X[first % 45] = first_plus ? plus_i(R, I) : minus_i(R, I);
    X[second % 45] = first_plus ? minus_i(R, I) : plus_i(R, I);
  };
  X[0] = A.E;
  for (int t : {1, 2, 4}) pair(5 * t, 45 - 5 * t, A.R[t], A.J[t], true);
  const Z<double> G = {A.d12.im * -h, A.d12.re * h};  // exchanged, times (-h, +h)
  X[15] = A.R[3] - G;
  X[30] = A.R[3] + G;
  pair(9, 36, P1.E, Q1.E, true);
  pair(18, 27, P2.E, Q2.E, false);
  for (int t = 1; t <= 4; ++t) {
    pair(9 + 5 * t, 36 - 5 * t, P1.R[t] - Q1.J[t], P1.J[t] + Q1.R[t], true);
    pair(45 + 9 - 5 * t, 36 + 5 * t, P1.R[t] + Q1.J[t], Q1.R[t] - P1.J[t], true);
    pair(18 + 5 * t, 27 - 5 * t, P2.R[t] + Q2.J[t], P2.J[t] - Q2.R[t], true);
    pair(18 - 5 * t + 45, 27 + 5 * t, P2.R[t] - Q2.J[t], P2.J[t] + Q2.R[t], false);
  }
  return X;
}
std::vector<Z<double>> inverse_only_5x9(const std::vector<Z<double>>& x, bool) { return steps_5x9(x); }
QFX_STEPS(45, CooleyTukey15x3RunsTheFifteenPointKernelInEachForwardLane) {
  expect_steps<float>(45, false, true, steps_15x3);
}

QFX_STEPS(45, CooleyTukey15x3InverseWithItsOwnFivePointForm) { expect_steps<float>(45, true, true, steps_15x3); }

// The forward double-precision kernels are their inverse kernels mirrored
// (ConjugatedRoots above).
QFX_STEPS(45, GoodThomas5x9OverCooleyTukey3x3) { expect_steps<double>(45, true, true, inverse_only_5x9); }

}  // namespace
