// Complex DFT of length 35: periodic inputs, the two
// precisions' agreement, and the kernels' written steps, bit for bit.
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
#include "step_names.h"
#include "steps.h"

namespace {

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
              EXPECT_TRUE(same_bits(a, b)) << complex_dft_name(true, 35, sizeof(T) == 4) << " period " << period << " flag "
                                           << flag << " output " << k << " part " << part;
            } else {
              EXPECT_NEAR(a, b, 1e-14 * big) << complex_dft_name(true, 35, sizeof(T) == 4) << " output " << k;
            }
          }
      }
    }
  }
}

QFX_STEPS(35, InverseOfColumnOrRowInputIsPeriodic) {
  check_periodic_35<float>(true);
  check_periodic_35<double>(false);
}

QFX_STEPS(35, ThePrecisionsAgreeToSinglePrecisionRounding) {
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

QFX_STEPS(35, ForwardOf35InBothPrecisions) {
  qfxtest::steps::expect_forward_steps_on_four_inputs<float>(35, forward35_steps<float>);
  qfxtest::steps::expect_forward_steps_on_four_inputs<double>(35, forward35_steps<double>);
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

QFX_STEPS(35, InverseOf35InDoublePrecision) {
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

}  // namespace
