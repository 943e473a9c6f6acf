// Complex DFT kernels of the lengths 30 (three factors) and 35: the exact
// values and zero signs they give, the forward/inverse relation of 30, the
// periodic outputs of 35, the scale step, the agreement of the two
// precisions of 35, and the forward kernels against their written steps,
// bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::same_bits;
using qfxtest::ScaleFamily;

std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

using qfxtest::complex_input;
using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::scale_family;

struct Kernel {
  int n;
  bool f32;
};

const Kernel kKernels[] = {{30, true}, {30, false}, {35, true}, {35, false}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

class ThreeFactorKernel : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(ThreeFactorKernel, ImpulseGivesTheScaleAndPositiveZero) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(ThreeFactorKernel, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 91 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 91 + GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ThreeFactorKernel, ::testing::ValuesIn(kKernels), kernel_label);

template <class T>
void check_fifteenth_impulse() {
  // x[15] = 1: X[k] = s*(-1)^k exactly, imaginary parts zero.
  std::vector<T> x(60, T(0));
  x[30] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 30);
      const std::vector<T> y = run_complex<T>(inverse, 30, x, flag);
      for (int k = 0; k < 30; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], k % 2 ? T(-s) : s)) << name(inverse, 30, sizeof(T) == 4) << " flag " << flag
                                                            << " Re X[" << k << "] = " << y[2 * k];
        EXPECT_EQ(y[2 * k + 1], T(0)) << name(inverse, 30, sizeof(T) == 4) << " flag " << flag << " Im X[" << k << "]";
      }
    }
}

TEST(Length30, FifteenthImpulseAlternatesTheSign) {
  check_fifteenth_impulse<float>();
  check_fifteenth_impulse<double>();
}

template <class T>
void check_zero_signs_30() {
  // The inverse kernel: an all-zero input gives +0.0 in every part; -0.0 in
  // every part gives -0.0 in both parts of X[0] and +0.0 everywhere else.
  for (T z : {T(+0.0), T(-0.0)}) {
    const std::vector<T> x(60, z);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(true, 30, x, flag);
      for (int i = 0; i < 60; ++i) {
        const T want = (i < 2 && std::signbit(z)) ? T(-0.0) : T(+0.0);
        EXPECT_TRUE(same_bits(y[i], want)) << name(true, 30, sizeof(T) == 4) << " input " << z << " flag " << flag
                                           << " scalar " << i << " = " << y[i];
      }
    }
  }
}

TEST(Length30, InverseOfSignedZerosKeepsTheSignOnlyInTheSum) {
  check_zero_signs_30<float>();
  check_zero_signs_30<double>();
}

template <class T>
void check_mirror_30() {
  // The two directions differ only in the sign of every sine term: inverse
  // output k is the forward output (30 - k) mod 30 bit for bit at the same
  // scale.
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = interleaved_input<T>(30, 70 * seed);
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, 30, x, ff), b = run_complex<T>(true, 30, x, fi);
      for (int k = 0; k < 30; ++k)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(b[2 * k + part], f[2 * ((30 - k) % 30) + part]))
              << name(true, 30, sizeof(T) == 4) << " output " << k << " part " << part;
    }
  }
}

TEST(Length30, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  check_mirror_30<float>();
  check_mirror_30<double>();
}

// ---------------------------------------------------------------- length 35

template <class T>
void check_periodic_35(bool exact_rows) {
  // Inverse kernel. Input only in column 0 (x[0], x[7], ..., x[28]): X[k + 5]
  // = X[k] exactly. Input only at the multiples of 5: X[k + 7] = X[k], exactly
  // where every row runs the same 7-point module (single precision), to
  // within rounding otherwise.
  for (unsigned seed : {1u, 2u}) {
    const std::vector<T> v = interleaved_input<T>(35, 510 + seed);
    for (int step : {7, 5}) {
      std::vector<T> x(70, T(0));
      for (int n = 0; n < 35; n += step) {
        x[2 * n] = v[2 * n];
        x[2 * n + 1] = v[2 * n + 1];
      }
      const int period = step == 7 ? 5 : 7;
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_complex<T>(true, 35, x, flag);
        T big = 0;
        for (T e : y) big = std::max(big, std::fabs(e));
        for (int k = 0; k < 35; ++k)
          for (int part = 0; part < 2; ++part) {
            const T a = y[2 * k + part], b = y[2 * ((k + period) % 35) + part];
            if (step == 7 || exact_rows) {
              EXPECT_TRUE(same_bits(a, b)) << name(true, 35, sizeof(T) == 4) << " period " << period << " flag "
                                           << flag << " output " << k << " part " << part;
            } else {
              EXPECT_NEAR(a, b, 1e-14 * big) << name(true, 35, sizeof(T) == 4) << " output " << k;
            }
          }
      }
    }
  }
}

TEST(Length35, InverseOfColumnOrRowInputIsPeriodic) {
  check_periodic_35<float>(true);
  check_periodic_35<double>(false);
}

TEST(Length35, ThePrecisionsAgreeToSinglePrecisionRounding) {
  // The forward kernels with different modules: their outputs for the same
  // (single-precision) input agree within single-precision rounding.
  for (unsigned seed : {3u, 4u, 5u}) {
    const std::vector<float> xf = interleaved_input<float>(35, 530 + seed);
    const std::vector<double> xd(xf.begin(), xf.end());
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<float> yf = run_complex<float>(false, 35, xf, flag);
      const std::vector<double> yd = run_complex<double>(false, 35, xd, flag);
      double big = 0;
      for (double e : yd) big = std::max(big, std::fabs(e));
      for (int i = 0; i < 70; ++i) EXPECT_NEAR(yf[i], yd[i], 3e-7 * big) << "flag " << flag << " scalar " << i;
    }
  }
}

// ---------------------------------------------------------------- written steps

template <class T>
using Cx = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;

template <class T>
T rounded(long double v) {
  return static_cast<T>(v);
}
const long double kPi = 3.141592653589793238462643383279502884L;

template <class T>
void check_forward_steps(int n, std::vector<Cx<T>> (*steps)(const std::vector<Cx<T>>&)) {
  for (unsigned seed : {5u, 6u, 7u, 8u}) {
    const std::vector<Cx<T>> x = complex_input<T>(n, 300 * seed + n);
    const std::vector<Cx<T>> want = steps(x);
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(ScaleFamily::Forward, flag, n);
      const std::vector<T> got = run_complex<T>(false, n, interleaved(x), flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(got[2 * k], static_cast<T>(want[k].re * s)))
            << name(false, n, sizeof(T) == 4) << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(got[2 * k + 1], static_cast<T>(want[k].im * s)))
            << name(false, n, sizeof(T) == 4) << " flag " << flag << " Im X[" << k << "]";
      }
    }
  }
}

// The 5-point cosine and sine sums of length 30 (c1 = cos(2pi/5),
// c2 = -cos(4pi/5), s1 = sin(2pi/5), s2 = sin(4pi/5)).
template <class T>
struct Sums5 {
  Cx<T> y0, t1, t2, u1, u2;
};
template <class T>
Sums5<T> sums5(const Cx<T> a[5]) {
  const T c1 = rounded<T>(qfxtest::cos_ext(2 * kPi / 5)), c2 = rounded<T>(-qfxtest::cos_ext(4 * kPi / 5));
  const T s1 = rounded<T>(qfxtest::sin_ext(2 * kPi / 5)), s2 = rounded<T>(qfxtest::sin_ext(4 * kPi / 5));
  const Cx<T> p1 = a[1] + a[4], p2 = a[2] + a[3], d1 = a[1] - a[4], d2 = a[3] - a[2];
  return {a[0] + (p1 + p2), a[0] + c1 * p1 - c2 * p2, a[0] - c2 * p1 + c1 * p2, s1 * d1 - s2 * d2,
          s2 * d1 + s1 * d2};
}

int n30(int n2, int n5, int n3) { return (15 * n2 + 6 * n5 + 10 * n3) % 30; }

// Forward 30 in single precision: the 5-point modules with whole outputs,
// the 2-point modules, the 3-point modules j on (k_2, k_5) = (j mod 2,
// 3j mod 5); X[(3j + 10*k_3) mod 30].
std::vector<Cx<float>> forward30_steps32(const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  const float h = rounded<float>(qfxtest::sin_ext(kPi / 3)), half = 0.5f;
  C A[2][3][5], B[2][3][5];
  for (int n2 = 0; n2 < 2; ++n2)
    for (int n3 = 0; n3 < 3; ++n3) {
      C a[5];
      for (int n5 = 0; n5 < 5; ++n5) a[n5] = x[n30(n2, n5, n3)];
      const Sums5<float> s = sums5(a);
      A[n2][n3][0] = s.y0;
      A[n2][n3][1] = minus_i(s.t1, s.u1);
      A[n2][n3][4] = plus_i(s.t1, s.u1);
      A[n2][n3][2] = minus_i(s.t2, s.u2);
      A[n2][n3][3] = plus_i(s.t2, s.u2);
    }
  for (int n3 = 0; n3 < 3; ++n3)
    for (int k5 = 0; k5 < 5; ++k5) {
      B[0][n3][k5] = A[0][n3][k5] + A[1][n3][k5];
      B[1][n3][k5] = A[0][n3][k5] - A[1][n3][k5];
    }
  std::vector<C> X(30);
  for (int j = 0; j < 10; ++j) {
    const int k2 = j % 2, k5 = 3 * j % 5;
    const C b0 = B[k2][0][k5], b1 = B[k2][1][k5], b2 = B[k2][2][k5];
    const C m = b0 - half * (b1 + b2), t = h * (b1 - b2);
    X[3 * j] = b0 + (b1 + b2);
    X[(3 * j + 10) % 30] = minus_i(m, t);
    X[(3 * j + 20) % 30] = plus_i(m, t);
  }
  return X;
}

// Forward 30 in double precision: the 2-point modules, the 5-point sums
// T, U kept apart, the 3-point steps E, F, P, Q, R, S and the outputs as the
// pairs of real-coefficient parts.
std::vector<Cx<double>> forward30_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = rounded<double>(qfxtest::sin_ext(kPi / 3)), half = 0.5;
  Sums5<double> S5[2][3];  // [k_2][n_3]
  for (int n3 = 0; n3 < 3; ++n3) {
    C g[5], d[5];
    for (int n5 = 0; n5 < 5; ++n5) {
      g[n5] = x[n30(0, n5, n3)] + x[n30(1, n5, n3)];
      d[n5] = x[n30(0, n5, n3)] - x[n30(1, n5, n3)];
    }
    S5[0][n3] = sums5(g);
    S5[1][n3] = sums5(d);
  }
  std::vector<C> X(30);
  for (int k2 = 0; k2 < 2; ++k2) {
    auto K = [&](int k5, int k3) { return (15 * k2 + 6 * k5 + 10 * k3) % 30; };
    {
      const C t0 = S5[k2][0].y0, t1 = S5[k2][1].y0, t2 = S5[k2][2].y0;
      const C P = t0 - half * (t1 + t2), R = h * (t1 - t2);
      X[K(0, 0)] = t0 + (t1 + t2);
      X[K(0, 1)] = minus_i(P, R);
      X[K(0, 2)] = plus_i(P, R);
    }
    for (int k5 = 1; k5 <= 2; ++k5) {
      C Tj[3], Uj[3];
      for (int j = 0; j < 3; ++j) {
        Tj[j] = k5 == 1 ? S5[k2][j].t1 : S5[k2][j].t2;
        Uj[j] = k5 == 1 ? S5[k2][j].u1 : S5[k2][j].u2;
      }
      const C E = Tj[0] + (Tj[1] + Tj[2]), F = Uj[0] + (Uj[1] + Uj[2]);
      const C P = Tj[0] - half * (Tj[1] + Tj[2]), Q = Uj[0] - half * (Uj[1] + Uj[2]);
      const C R = h * (Tj[1] - Tj[2]), S = h * (Uj[1] - Uj[2]);
      X[K(k5, 0)] = minus_i(E, F);
      X[K(k5, 1)] = minus_i(P - S, Q + R);
      X[K(k5, 2)] = minus_i(P + S, Q - R);
      X[K(5 - k5, 0)] = plus_i(E, F);
      X[K(5 - k5, 1)] = plus_i(P + S, Q - R);
      X[K(5 - k5, 2)] = plus_i(P - S, Q + R);
    }
  }
  return X;
}

TEST(WrittenSteps, ForwardOf30InBothPrecisions) {
  check_forward_steps<float>(30, forward30_steps32);
  check_forward_steps<double>(30, forward30_steps64);
}

// The 7-point sums of length 35 with the root w7^5 over f0..f6: K[m], L[m]
// for m = 1..3 and K[0], in the order of the written coefficient table.
template <class T>
struct Sums7 {
  Cx<T> K[4], L[4];
};
template <class T>
Sums7<T> sums7(const Cx<T> f[7], const T c[3], const T s[3]) {
  // c = {cos(2pi/7), -cos(4pi/7), -cos(6pi/7)}, s = {sin(2pi/7), sin(4pi/7),
  // sin(6pi/7)}.
  const Cx<T> s1 = f[1] + f[6], s2 = f[2] + f[5], s3 = f[3] + f[4];
  const Cx<T> d1 = f[1] - f[6], d2 = f[2] - f[5], d3 = f[3] - f[4];
  Sums7<T> r;
  r.K[0] = f[0] + ((s2 + s3) + s1);
  r.K[1] = f[0] - c[1] * s1 - c[2] * s2 + c[0] * s3;
  r.K[2] = f[0] - c[2] * s1 + c[0] * s2 - c[1] * s3;
  r.K[3] = f[0] + c[0] * s1 - c[1] * s2 - c[2] * s3;
  r.L[1] = -(s[1] * d1) + s[2] * d2 + s[0] * d3;
  r.L[2] = s[2] * d1 - s[0] * d2 + s[1] * d3;
  r.L[3] = s[0] * d1 + s[1] * d2 + s[2] * d3;
  return r;
}

// Sum over j2 of f[j2]*cos and *sin of 2pi*5*j2*k2/7.
template <class T>
Cx<T> cos_sum(const Sums7<T>& s, int k2) {
  return s.K[k2 <= 3 ? k2 : 7 - k2];
}

int n35(int j1, int j2) { return (7 * j1 + 5 * j2) % 35; }

// Forward 35: the 5-point modules with the root w5^2 (C1, C2, S1, S2 as
// written; double precision with m and c of RaderWinograd_5), then
// single precision the 7-point modules on whole values (K - i*L), double
// precision RaderWinograd_7 on the column sums and the 7-point sums on the
// cosine and the sine parts, P = CC - SS, Q = SC + CS.
template <class T>
std::vector<Cx<T>> forward35_steps(const std::vector<Cx<T>>& x) {
  typedef Cx<T> C;
  const bool f32 = sizeof(T) == 4;
  const T cb5 = rounded<T>(qfxtest::cos_ext(kPi / 5)), ca5 = rounded<T>(qfxtest::cos_ext(2 * kPi / 5));
  const T sb5 = rounded<T>(qfxtest::sin_ext(kPi / 5)), sa5 = rounded<T>(qfxtest::sin_ext(2 * kPi / 5));
  const T c7[3] = {rounded<T>(qfxtest::cos_ext(2 * kPi / 7)), rounded<T>(-qfxtest::cos_ext(4 * kPi / 7)), rounded<T>(-qfxtest::cos_ext(6 * kPi / 7))};
  const T s7[3] = {rounded<T>(qfxtest::sin_ext(2 * kPi / 7)), rounded<T>(qfxtest::sin_ext(4 * kPi / 7)), rounded<T>(qfxtest::sin_ext(6 * kPi / 7))};
  C U0[7], C1[7], C2[7], S1[7], S2[7];
  for (int j2 = 0; j2 < 7; ++j2) {
    C a[5];
    for (int j = 0; j < 5; ++j) a[j] = x[n35(j, j2)];
    const C s1 = a[1] + a[4], d1 = a[1] - a[4], s2 = a[2] + a[3], d2 = a[2] - a[3];
    U0[j2] = a[0] + (s1 + s2);
    if (f32) {
      C1[j2] = a[0] - cb5 * s1 + ca5 * s2;
      C2[j2] = a[0] + ca5 * s1 - cb5 * s2;
    } else {
      const C m = a[0] - T(0.25) * (s1 + s2), c = T(0.5590169943749475) * (s1 - s2);
      C1[j2] = m - c;
      C2[j2] = m + c;
    }
    S1[j2] = sb5 * d1 - sa5 * d2;
    S2[j2] = -(sa5 * d1) - sb5 * d2;
  }
  std::vector<C> X(35);
  if (f32) {
    C U[5][7];
    for (int j2 = 0; j2 < 7; ++j2) {
      U[0][j2] = U0[j2];
      U[1][j2] = minus_i(C1[j2], S1[j2]);
      U[4][j2] = plus_i(C1[j2], S1[j2]);
      U[2][j2] = minus_i(C2[j2], S2[j2]);
      U[3][j2] = plus_i(C2[j2], S2[j2]);
    }
    for (int k1 = 0; k1 < 5; ++k1) {
      const Sums7<T> s = sums7(U[k1], c7, s7);
      X[n35(k1, 0)] = s.K[0];
      for (int m = 1; m <= 3; ++m) {
        X[n35(k1, m)] = minus_i(s.K[m], s.L[m]);
        X[n35(k1, 7 - m)] = plus_i(s.K[m], s.L[m]);
      }
    }
    return X;
  }
  // RaderWinograd_7, root w7^5, constants as stored.
  {
    const T sixth = 0.16666666666666666, half = 0.5, h = 0.8660254037844386, d = 0.44095855184409843;
    const T c1 = 0.055854267289647735, c2 = 0.8801466233550603, c3 = 0.7622293348805763, c4 = 0.04837121438260114;
    const T c5 = 0.5339693603377251, c6 = 0.7018935104403647, c7v = 0.607857610792794, c8 = 0.4624310308949968;
    const C* y = U0;
    const C A = y[1] + (y[2] + y[4]), B = y[6] + (y[5] + y[3]), Tt = A + B;
    const C m0 = y[0] - sixth * Tt, D = d * (A - B);
    const C g1 = y[1] - half * (y[2] + y[4]), h1 = h * (y[2] - y[4]);
    const C g2 = y[6] - half * (y[5] + y[3]), h2 = h * (y[5] - y[3]);
    const C gs = g1 + g2, gd = g1 - g2, hs = h1 + h2, hd = h1 - h2;
    const C p1 = c1 * gs + c2 * hs, p3 = c3 * gs - c4 * hs, p2 = c5 * gd - c6 * hd, p4 = c7v * gd + c8 * hd;
    const C R1 = m0 - p1, R2 = (m0 + half * p1) - p3, R3 = (m0 + half * p1) + p3;
    const C J1 = D + p2, J2 = (D - half * p2) - p4, J3 = (D - half * p2) + p4;
    X[0] = y[0] + Tt;
    X[5] = plus_i(R1, J1);
    X[30] = minus_i(R1, J1);
    X[10] = plus_i(R2, J2);
    X[25] = minus_i(R2, J2);
    X[15] = minus_i(R3, J3);
    X[20] = plus_i(R3, J3);
  }
  for (int k1 = 1; k1 <= 2; ++k1) {
    const Sums7<T> c = sums7(k1 == 1 ? C1 : C2, c7, s7), s = sums7(k1 == 1 ? S1 : S2, c7, s7);
    for (int k2 = 0; k2 < 7; ++k2) {
      C P, Q;
      if (k2 == 0) {
        P = c.K[0];
        Q = s.K[0];
      } else {
        const C CC = cos_sum(c, k2), CS = cos_sum(s, k2);
        const C SC = k2 <= 3 ? c.L[k2] : -c.L[7 - k2], SS = k2 <= 3 ? s.L[k2] : -s.L[7 - k2];
        P = CC - SS;
        Q = SC + CS;
      }
      X[n35(k1, k2)] = minus_i(P, Q);
      X[n35(5 - k1, (7 - k2) % 7)] = plus_i(P, Q);
    }
  }
  return X;
}

TEST(WrittenSteps, ForwardOf35InBothPrecisions) {
  check_forward_steps<float>(35, forward35_steps<float>);
  check_forward_steps<double>(35, forward35_steps<double>);
}

// Inverse 35 in double precision: RaderWinograd_5 with the root w5^3 (the
// sine parts as written, -S1 and S2), RaderWinograd_7 with the root w7^2 in
// its fold-and-unfold form on the column sums, and the 7-point sums with the
// root w7^2 on P1, S1, P2, S2 (in the order of the forward kernel's sums);
// R = C_P - T_S, J = T_P + C_S, X[k], X[35 - k] = R -/+ i*J.
std::vector<Cx<double>> inverse35_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double sa5 = 0.9510565162951535, sb5 = 0.5877852522924731;
  const double c7[3] = {0.6234898018587335, 0.2225209339563144, 0.9009688679024191};
  const double s7[3] = {0.7818314824680298, 0.9749279121818236, 0.4338837391175581};
  C Y0[7], P1[7], P2[7], S1[7], S2[7];
  for (int n2 = 0; n2 < 7; ++n2) {
    C a[5];
    for (int j = 0; j < 5; ++j) a[j] = x[n35(j, n2)];
    const C t1 = a[1] + a[4], t2 = a[2] + a[3], d1 = a[1] - a[4], d2 = a[2] - a[3];
    Y0[n2] = a[0] + (t1 + t2);
    const C m = a[0] - 0.25 * (t1 + t2), u = 0.5590169943749475 * (t1 - t2);
    P1[n2] = m - u;
    P2[n2] = m + u;
    S1[n2] = -(sb5 * d1 - sa5 * d2);
    S2[n2] = sa5 * d1 + sb5 * d2;
  }
  std::vector<C> X(35);
  {
    const double half = 0.5, h = 0.8660254037844386, sixth = 0.16666666666666666, d = 0.44095855184409843;
    const double c1r = 0.70189351044036474, c1i = 0.53396936033772513, c2r = 0.055854267289647735,
                 c2i = 0.88014662335506033;
    const double hc2i = 0.76222933488057631, hc2r = 0.048371214382601141, hc1r = 0.60785761079279399,
                 hc1i = 0.46243103089499682;
    const C* y = Y0;
    const C p = y[2] + y[4], q = y[2] - y[4], pp = y[3] + y[5], qq = y[5] - y[3];
    const C s1 = y[1] + p, s2 = y[6] + pp, a = y[1] - half * p, aa = y[6] - half * pp;
    const C b = h * q, bb = h * qq;
    const C T = s1 + s2, D = s1 - s2, ep = a + aa, em = a - aa, fp = b - bb, fm = b + bb;
    const C z0 = y[0] - sixth * T, dD = d * D;
    const C k1 = c1r * fp - c1i * em, k2 = c2r * ep + c2i * fm, k3 = hc2i * ep - hc2r * fm;
    const C z1 = z0 + half * k2;
    const C R[3] = {z0 - k2, z1 - k3, z1 + k3};
    const C g1 = half * k1 + dD, g2 = hc1r * em + hc1i * fp;
    const C U[3] = {k1 - dD, g2 - g1, g2 + g1};
    X[0] = y[0] + T;
    for (int k = 1; k <= 3; ++k) {
      X[5 * k] = plus_i(R[k - 1], U[k - 1]);
      X[35 - 5 * k] = minus_i(R[k - 1], U[k - 1]);
    }
  }
  // The plain 7-point sums A_j, U_j (U_j = sum of f_n sin(2pi*n*j/7)); with
  // the root w7^2 output k2 is plain output 2*k2 mod 7.
  auto sums = [&](const C* f, C A[4], C Us[4]) {
    const Cx<double> t1 = f[1] + f[6], t2 = f[2] + f[5], t3 = f[3] + f[4];
    const Cx<double> d1 = f[1] - f[6], d2 = f[2] - f[5], d3 = f[3] - f[4];
    A[0] = f[0] + ((t2 + t3) + t1);
    A[1] = f[0] + c7[0] * t1 - c7[1] * t2 - c7[2] * t3;
    A[2] = f[0] - c7[1] * t1 - c7[2] * t2 + c7[0] * t3;
    A[3] = f[0] - c7[2] * t1 + c7[0] * t2 - c7[1] * t3;
    Us[1] = s7[0] * d1 + s7[1] * d2 + s7[2] * d3;
    Us[2] = -(s7[2] * d2 - s7[1] * d1 + s7[0] * d3);
    Us[3] = s7[2] * d1 - s7[0] * d2 + s7[1] * d3;
  };
  for (int k1 = 1; k1 <= 2; ++k1) {
    C AP[4], UP[4], AS[4], US[4];
    sums(k1 == 1 ? P1 : P2, AP, UP);
    sums(k1 == 1 ? S1 : S2, AS, US);
    for (int k2 = 0; k2 < 7; ++k2) {
      C R, J;
      if (k2 == 0) {
        R = AP[0];
        J = AS[0];
      } else {
        const int j = 2 * k2 % 7, jj = j <= 3 ? j : 7 - j;
        const C TP = j <= 3 ? UP[jj] : -UP[jj], TS = j <= 3 ? US[jj] : -US[jj];
        R = AP[jj] - TS;
        J = TP + AS[jj];
      }
      const int k = (7 * k1 + 5 * k2) % 35;
      X[k] = minus_i(R, J);
      X[(35 - k) % 35] = plus_i(R, J);
    }
  }
  return X;
}

TEST(WrittenSteps, InverseOf35InDoublePrecision) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<double>> x = complex_input<double>(35, 340 * seed);
    const std::vector<Cx<double>> want = inverse35_steps64(x);
    for (int32_t flag : qfxtest::kFlags) {
      const double s = qfxtest::stored_scale<double>(ScaleFamily::Inverse, flag, 35);
      const std::vector<double> got = run_complex<double>(true, 35, interleaved(x), flag);
      for (int k = 0; k < 35; ++k) {
        EXPECT_TRUE(same_bits(got[2 * k], want[k].re * s)) << "flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(got[2 * k + 1], want[k].im * s)) << "flag " << flag << " Im X[" << k << "]";
      }
    }
  }
}

// Forward 36 in single precision: Butterflies_4 on the columns, then
// CooleyTukey_3x3 with the root w9^4 on every row, every step as written.
std::vector<Cx<float>> forward36_steps32(const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  const float half = 0.5f, h = rounded<float>(qfxtest::sin_ext(kPi / 3));
  auto twiddle = [](C a, int e) {
    const float c = rounded<float>(qfxtest::cos_ext(2 * kPi * e / 9)), d = rounded<float>(-qfxtest::sin_ext(2 * kPi * e / 9));
    return C{a.re * c - a.im * d, a.re * d + a.im * c};
  };
  C Y[4][9];
  for (int n2 = 0; n2 < 9; ++n2) {
    C a[4];
    for (int n1 = 0; n1 < 4; ++n1) a[n1] = x[(9 * n1 + 4 * n2) % 36];
    const C S02 = a[0] + a[2], D02 = a[0] - a[2], S13 = a[1] + a[3], D13 = a[1] - a[3];
    Y[0][n2] = S02 + S13;
    Y[2][n2] = S02 - S13;
    Y[1][n2] = minus_i(D02, D13);
    Y[3][n2] = plus_i(D02, D13);
  }
  auto three = [&](C a0, C a1, C a2, C o[3]) {
    const C A = a1 + a2, B = a1 - a2, H = a0 - half * A, V = h * B;
    o[0] = a0 + A;
    o[1] = minus_i(H, V);
    o[2] = plus_i(H, V);
  };
  std::vector<C> X(36);
  for (int k1 = 0; k1 < 4; ++k1) {
    const C* y = Y[k1];
    C Z[3][3];
    for (int c = 0; c < 3; ++c) three(y[c], y[c + 3], y[c + 6], Z[c]);
    Z[1][1] = twiddle(Z[1][1], 4);
    Z[1][2] = twiddle(Z[1][2], 8);
    Z[2][1] = twiddle(Z[2][1], 8);
    Z[2][2] = twiddle(Z[2][2], 7);
    for (int m = 0; m < 3; ++m) {
      C o[3];
      three(Z[0][m], Z[1][m], Z[2][m], o);
      for (int k2 = 0; k2 < 3; ++k2) X[(9 * k1 + 4 * (m + 3 * k2)) % 36] = o[k2];
    }
  }
  return X;
}

TEST(WrittenSteps, ForwardOf36InSinglePrecision) { check_forward_steps<float>(36, forward36_steps32); }

template <class T>
void check_impulse_36() {
  // x[0] = 1: every output is (s, +0.0) exactly; an all-zero input gives
  // +0.0 in every part.
  std::vector<T> x(72, T(0));
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> z = run_complex<T>(inverse, 36, x, flag);
      for (int i = 0; i < 72; ++i)
        EXPECT_TRUE(same_bits(z[i], T(+0.0))) << name(inverse, 36, sizeof(T) == 4) << " zero input, scalar " << i;
      std::vector<T> e = x;
      e[0] = 1;
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 36);
      const std::vector<T> y = run_complex<T>(inverse, 36, e, flag);
      for (int k = 0; k < 36; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], s)) << name(inverse, 36, sizeof(T) == 4) << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], T(+0.0))) << name(inverse, 36, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
}

TEST(Length36, ImpulseAndZeroInputAreExact) {
  check_impulse_36<float>();
  check_impulse_36<double>();
}

TEST(Length36, ScaleIsOneMultiplicationByTheStoredValue) {
  qfxtest::expect_scale_is_the_last_step<float>(36, 91 + 36);
  qfxtest::expect_scale_is_the_last_step<double>(36, 91 + 36);
}

template <class T>
void check_conjugated_36() {
  // The inverse kernel is the forward kernel with every root conjugated:
  // on the conjugated input the forward kernel gives the conjugated inverse
  // outputs, bit for bit (random inputs: no exact cancellation to zero).
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = interleaved_input<T>(36, 90 * seed);
    std::vector<T> xc = x;
    for (int j = 0; j < 36; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, 36, xc, ff), b = run_complex<T>(true, 36, x, fi);
      for (int k = 0; k < 36; ++k) {
        EXPECT_TRUE(same_bits(b[2 * k], f[2 * k])) << name(true, 36, sizeof(T) == 4) << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(b[2 * k + 1], T(-f[2 * k + 1]))) << name(true, 36, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
  }
}

TEST(Length36, InverseIsTheForwardKernelWithConjugatedRoots) {
  check_conjugated_36<float>();
  check_conjugated_36<double>();
}

// Forward 36 in double precision, in its real-coefficient form: the rows
// Y[0], Y[2], D02, D13; on each the chains 0 and 1 of the 9-point module,
// outputs as P + i*q; rows 1 and 3 joined from D02 and D13.
std::vector<Cx<double>> forward36_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double half = 0.5, h = rounded<double>(qfxtest::sin_ext(kPi / 3));
  const double ca = rounded<double>(qfxtest::cos_ext(kPi / 9)), sa = rounded<double>(qfxtest::sin_ext(kPi / 9));
  const double cb = rounded<double>(qfxtest::cos_ext(2 * kPi / 9)), sb = rounded<double>(qfxtest::sin_ext(2 * kPi / 9));
  C rows[4][9];  // Y[0], Y[2], D02, D13
  for (int n2 = 0; n2 < 9; ++n2) {
    C a[4];
    for (int n1 = 0; n1 < 4; ++n1) a[n1] = x[(9 * n1 + 4 * n2) % 36];
    const C S02 = a[0] + a[2], D02 = a[0] - a[2], S13 = a[1] + a[3], D13 = a[1] - a[3];
    rows[0][n2] = S02 + S13;
    rows[1][n2] = S02 - S13;
    rows[2][n2] = D02;
    rows[3][n2] = D13;
  }
  C P[4][9], q[4][9];
  for (int r = 0; r < 4; ++r) {
    const C* y = rows[r];
    C Z0[3], H[3], V[3];
    for (int c = 0; c < 3; ++c) {
      const C A = y[c + 3] + y[c + 6], B = y[c + 3] - y[c + 6];
      Z0[c] = y[c] + A;
      H[c] = y[c] - half * A;
      V[c] = h * B;
    }
    {
      const C TA = Z0[1] + Z0[2], TB = Z0[1] - Z0[2];
      const C TH = Z0[0] - half * TA, U = h * TB;
      P[r][0] = Z0[0] + TA;
      q[r][0] = C{0, 0};
      P[r][3] = TH;
      q[r][3] = -U;
      P[r][6] = TH;
      q[r][6] = U;
    }
    // T[c][1] = (H - i*V)*(cos(phi) - i*sin(phi)), phi = 8pi/9 and 16pi/9.
    const C re1 = (-ca) * H[1] - sa * V[1], q1 = -(sa * H[1] + (-ca) * V[1]);
    const C re2 = cb * H[2] - (-sb) * V[2], q2 = -((-sb) * H[2] + cb * V[2]);
    const C re0 = H[0], q0 = -V[0];
    const C TAr = re1 + re2, TBr = re1 - re2, TAq = q1 + q2, TBq = q1 - q2;
    const C THr = re0 - half * TAr, THq = q0 - half * TAq, Ur = h * TBr, Uq = h * TBq;
    P[r][1] = re0 + TAr;
    q[r][1] = q0 + TAq;
    P[r][4] = THr + Uq;
    q[r][4] = THq - Ur;
    P[r][7] = THr - Uq;
    q[r][7] = THq + Ur;
    for (int k : {1, 4, 7}) {
      P[r][9 - k] = P[r][k];
      q[r][9 - k] = -q[r][k];
    }
  }
  std::vector<C> X(36);
  for (int k9 = 0; k9 < 9; ++k9) {
    X[(4 * k9) % 36] = plus_i(P[0][k9], q[0][k9]);
    X[(18 + 4 * k9) % 36] = plus_i(P[1][k9], q[1][k9]);
    C Pj, qj;
    if (k9 == 0) {
      Pj = P[2][0];
      qj = -P[3][0];
    } else {
      Pj = P[2][k9] + q[3][k9];
      qj = q[2][k9] - P[3][k9];
    }
    X[(9 + 4 * k9) % 36] = plus_i(Pj, qj);
    X[(27 + 4 * ((9 - k9) % 9)) % 36] = minus_i(Pj, qj);
  }
  return X;
}

TEST(WrittenSteps, ForwardOf36InDoublePrecision) { check_forward_steps<double>(36, forward36_steps64); }

template <class T>
void check_real_input_36() {
  // A real input: X[36 - k] is exactly the conjugate of X[k], both
  // directions.
  for (unsigned seed : {1u, 2u}) {
    std::vector<T> x = interleaved_input<T>(36, 960 + seed);
    for (int j = 0; j < 36; ++j) x[2 * j + 1] = 0;
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_complex<T>(inverse, 36, x, flag);
        for (int k = 1; k < 36; ++k) {
          EXPECT_TRUE(same_bits(y[2 * k], y[2 * (36 - k)])) << name(inverse, 36, false) << " Re X[" << k << "]";
          EXPECT_EQ(y[2 * k + 1], -y[2 * (36 - k) + 1]) << name(inverse, 36, false) << " Im X[" << k << "]";
        }
      }
  }
}

TEST(Length36, RealInputGivesExactConjugatePairsInDoublePrecision) { check_real_input_36<double>(); }

}  // namespace
