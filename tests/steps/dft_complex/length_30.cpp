// Complex DFT of length 30: the fifteenth impulse, the
// signed zeros and the mirrored inverse, and the forward kernels' written
// steps in both precisions, bit for bit.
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
void check_fifteenth_impulse() {
  // x[15] = 1: X[k] = s*(-1)^k exactly, imaginary parts zero.
  std::vector<T> x(60, T(0));
  x[30] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 30);
      const std::vector<T> y = run_complex<T>(inverse, 30, x, flag);
      for (int k = 0; k < 30; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], k % 2 ? T(-s) : s)) << complex_dft_name(inverse, 30, sizeof(T) == 4) << " flag " << flag
                                                            << " Re X[" << k << "] = " << y[2 * k];
        EXPECT_EQ(y[2 * k + 1], T(0)) << complex_dft_name(inverse, 30, sizeof(T) == 4) << " flag " << flag << " Im X[" << k << "]";
      }
    }
}

QFX_STEPS(30, FifteenthImpulseAlternatesTheSign) {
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
        EXPECT_TRUE(same_bits(y[i], want)) << complex_dft_name(true, 30, sizeof(T) == 4) << " input " << z << " flag " << flag
                                           << " scalar " << i << " = " << y[i];
      }
    }
  }
}

QFX_STEPS(30, InverseOfSignedZerosKeepsTheSignOnlyInTheSum) {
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
              << complex_dft_name(true, 30, sizeof(T) == 4) << " output " << k << " part " << part;
    }
  }
}

QFX_STEPS(30, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  check_mirror_30<float>();
  check_mirror_30<double>();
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

QFX_STEPS(30, ForwardOf30InBothPrecisions) {
  qfxtest::steps::expect_forward_steps_on_four_inputs<float>(30, forward30_steps32);
  qfxtest::steps::expect_forward_steps_on_four_inputs<double>(30, forward30_steps64);
}

}  // namespace
