// Complex DFT of length 42: GoodThomas_7x2x3 and GoodThomas_2x7x3; exact
// values, the twin's reads, and every output against the written steps.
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
#include "buffers.h"
#include "complex_kernels.h"
#include "exports.h"
#include "guarded.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "composite.h"

namespace {

template <class T>
void exact_42() {
  const int n = 42;
  const long double tol = sizeof(T) == 4 ? 4e-6L : 4e-15L;
  std::vector<T> ones(2 * n, T(0));
  for (int j = 0; j < n; ++j) ones[2 * j] = 1;
  // Forward, all ones: (42, +0.0) with the flags 2 and 8, (1, +0.0) with the
  // flag 1, every other output zero up to rounding residues.
  for (int32_t flag : {1, 2, 8}) {
    const std::vector<T> y = transform<T>(false, n, ones, flag);
    EXPECT_TRUE(same_bits(y[0], flag == 1 ? T(1) : T(42))) << label<T>(false, n) << " flag " << flag;
    EXPECT_TRUE(same_bits(y[1], T(+0.0))) << label<T>(false, n) << " flag " << flag;
    for (int i = 2; i < 2 * n; ++i)
      EXPECT_LE(fabsl(y[i]), tol) << label<T>(false, n) << " flag " << flag << " scalar " << i;
  }
  const T h = sizeof(T) == 4 ? static_cast<T>(0.86602539f) : static_cast<T>(0.8660254037844386);
  for (int32_t flag : {1, 8}) {
    // Inverse, all ones: X[0] = 42.
    std::vector<T> y = transform<T>(true, n, ones, flag);
    EXPECT_EQ(y[0], T(42)) << label<T>(true, n) << " flag " << flag;
    // Inverse, x[1] = 1.
    std::vector<T> x(2 * n, T(0));
    x[2] = 1;
    y = transform<T>(true, n, x, flag);
    const std::array<std::array<T, 3>, 6> want = {
        {{0, 1, 0}, {21, -1, 0}, {7, 0.5, h}, {14, -0.5, h}, {28, -0.5, -h}, {35, 0.5, -h}}};
    for (const auto& w : want) {
      const int k = static_cast<int>(w[0]);
      EXPECT_EQ(y[2 * k], w[1]) << label<T>(true, n) << " flag " << flag << " Re X[" << k << "]";
      EXPECT_EQ(y[2 * k + 1], w[2]) << label<T>(true, n) << " flag " << flag << " Im X[" << k << "]";
    }
    // Inverse, x[21] = 1: X[k] = (-1)^k.
    x.assign(2 * n, T(0));
    x[42] = 1;
    y = transform<T>(true, n, x, flag);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(y[2 * k], k % 2 ? T(-1) : T(1)) << label<T>(true, n) << " flag " << flag << " Re X[" << k << "]";
      EXPECT_EQ(y[2 * k + 1], T(0)) << label<T>(true, n) << " flag " << flag << " Im X[" << k << "]";
    }
  }
}

QFX_STEPS(42, OfOnesAndOfImpulses) {
  exact_42<float>();
  exact_42<double>();
}
QFX_STEPS(42, TheTwinsReadNothingOutsideTheInput) {
  twin_at_guard_page<float>(42);
  twin_at_guard_page<double>(42);
}

// DirectSymmetric_7 as the inverse documentation of 42 writes it (root
// exp(-2pi*i/7); the forward root exchanges the members of each pair).
template <class T>
std::array<Z<T>, 7> seven(const std::array<Z<T>, 7>& y, bool inverse_root) {
  // The table values as the documentation prints them.
  const bool f = sizeof(T) == 4;
  const T c1 = f ? T(0.62348980f) : T(0.6234898018587335), c2 = f ? T(0.22252093f) : T(0.2225209339563144);
  const T c3 = f ? T(0.90096885f) : T(0.9009688679024191), s1 = f ? T(0.78183150f) : T(0.7818314824680298);
  const T s2 = f ? T(0.97492790f) : T(0.9749279121818236), s3 = f ? T(0.43388373f) : T(0.4338837391175581);
  const Z<T> u1 = y[1] + y[6], d1 = y[1] - y[6], u2 = y[5] + y[2], e2 = y[5] - y[2], u3 = y[4] + y[3],
             e3 = y[4] - y[3];
  const Z<T> C0 = ((u2 + u3) + u1) + y[0];
  const Z<T> C1 = ((c1 * u1 + y[0]) - c2 * u2) - c3 * u3;
  const Z<T> C2 = ((y[0] - c2 * u1) - c3 * u2) + c1 * u3;
  const Z<T> C3 = ((y[0] - c3 * u1) + c1 * u2) - c2 * u3;
  const Z<T> T1 = (s2 * e2 - s1 * d1) + s3 * e3;
  const Z<T> T2 = s2 * d1 + (s3 * e2 + s1 * e3);
  const Z<T> T3 = s2 * e3 - (s3 * d1 + s1 * e2);
  std::array<Z<T>, 7> Y;
  Y[0] = C0;
  Y[1] = plus_i(C1, T1);
  Y[6] = minus_i(C1, T1);
  Y[2] = minus_i(C2, T2);
  Y[5] = plus_i(C2, T2);
  Y[3] = plus_i(C3, T3);
  Y[4] = minus_i(C3, T3);
  if (!inverse_root)
    for (int p = 1; p <= 3; ++p) std::swap(Y[p], Y[7 - p]);
  return Y;
}

// DirectSymmetric_3 with the root exp(-2pi*i/3) (inverse_root) or its
// conjugate: S = A1 + A2, E = A1 - A2, Z0 = A0 + S, H = A0 - 0.5*S, D = h*E,
// Z1, Z2 = H -/+ i*D (exchanged for the conjugate root).
template <class T>
std::array<Z<T>, 3> three(Z<T> A0, Z<T> A1, Z<T> A2, bool inverse_root) {
  const T h = sizeof(T) == 4 ? static_cast<T>(0.86602539f) : static_cast<T>(0.8660254037844386);
  const Z<T> S = A1 + A2, E = A1 - A2, H = A0 - T(0.5) * S, D = h * E;
  if (inverse_root) return {A0 + S, minus_i(H, D), plus_i(H, D)};
  return {A0 + S, plus_i(H, D), minus_i(H, D)};
}

// GoodThomas_7x2x3: for each (j1, j3) the 7-point module over
// x[(21*j1 + 6*j2 + 14*j3) mod 42]; the butterflies over j1; the 3-point
// modules over j3, X[b], X[b + 14], X[b + 28] with b = (21*k1 + 6*k2) mod 42.
// Every module's root is the conjugate of the inverse's in the forward
// direction.
std::vector<Z<float>> steps_7x2x3(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<std::array<Z<float>, 7>, 3>, 2> Y;  // [j1][j3][k2]
  for (int j1 = 0; j1 < 2; ++j1)
    for (int j3 = 0; j3 < 3; ++j3) {
      std::array<Z<float>, 7> y;
      for (int j2 = 0; j2 < 7; ++j2) y[j2] = x[(21 * j1 + 6 * j2 + 14 * j3) % 42];
      Y[j1][j3] = seven(y, inverse);
    }
  std::vector<Z<float>> X(42);
  for (int k2 = 0; k2 < 7; ++k2)
    for (int k1 = 0; k1 < 2; ++k1) {
      std::array<Z<float>, 3> B;
      for (int j3 = 0; j3 < 3; ++j3) B[j3] = k1 == 0 ? Y[0][j3][k2] + Y[1][j3][k2] : Y[0][j3][k2] - Y[1][j3][k2];
      const std::array<Z<float>, 3> o = three(B[0], B[1], B[2], inverse);
      const int b = (21 * k1 + 6 * k2) % 42;
      for (int k3 = 0; k3 < 3; ++k3) X[(b + 14 * k3) % 42] = o[k3];
    }
  return X;
}

// GoodThomas_2x7x3, inverse, as its documentation writes it: the
// butterflies B_0[m], B_1[m] = x[m] +/- x[m + 21] (m even); the 7-point
// modules (k1, j3) on B_k1[(6*j2 + 14*j3) mod 42] up to C0..C3, T1..T3; the
// 3-point steps over j3 on the C0 (i*D from the exchanged E and (-h, +h))
// and on the C and the T of each k2 apart, joined into X[k] = R + i*I,
// X[42 - k] = R - i*I.
struct SevenParts {
  Z<double> C[4], T[4];  // C0..C3, T1..T3
};
SevenParts seven_parts(const std::array<Z<double>, 7>& y) {
  const double c1 = 0.6234898018587335, c2 = 0.2225209339563144, c3 = 0.9009688679024191;
  const double s1 = 0.7818314824680298, s2 = 0.9749279121818236, s3 = 0.4338837391175581;
  const Z<double> u1 = y[1] + y[6], d1 = y[1] - y[6], u2 = y[5] + y[2], e2 = y[5] - y[2], u3 = y[4] + y[3],
                  e3 = y[4] - y[3];
  SevenParts o;
  o.C[0] = ((u2 + u3) + u1) + y[0];
  o.C[1] = ((c1 * u1 + y[0]) - c2 * u2) - c3 * u3;
  o.C[2] = ((y[0] - c2 * u1) - c3 * u2) + c1 * u3;
  o.C[3] = ((y[0] - c3 * u1) + c1 * u2) - c2 * u3;
  o.T[1] = (s2 * e2 - s1 * d1) + s3 * e3;
  o.T[2] = s2 * d1 + (s3 * e2 + s1 * e3);
  o.T[3] = s2 * e3 - (s3 * d1 + s1 * e2);
  return o;
}

std::vector<Z<double>> steps_2x7x3_inverse(const std::vector<Z<double>>& x, bool) {
  const double h = 0.8660254037844386;
  std::array<std::array<SevenParts, 3>, 2> M;  // [k1][j3]
  for (int k1 = 0; k1 < 2; ++k1)
    for (int j3 = 0; j3 < 3; ++j3) {
      std::array<Z<double>, 7> y;
      for (int j2 = 0; j2 < 7; ++j2) {
        const int m = (6 * j2 + 14 * j3) % 42;
        y[j2] = k1 == 0 ? x[m] + x[(m + 21) % 42] : x[m] - x[(m + 21) % 42];
      }
      M[k1][j3] = seven_parts(y);
    }
  std::vector<Z<double>> X(42);
  auto join = [&](int k, Z<double> R, Z<double> I) {
    X[k % 42] = plus_i(R, I);
    X[(42 - k % 42) % 42] = minus_i(R, I);
  };
  for (int k1 = 0; k1 < 2; ++k1) {
    const auto& m = M[k1];
    const Z<double> S = m[1].C[0] + m[2].C[0], E = m[1].C[0] - m[2].C[0], H = m[0].C[0] - 0.5 * S;
    const Z<double> iD = times_ic(E, h);
    X[21 * k1] = m[0].C[0] + S;
    X[21 * k1 + 14] = H - iD;
    X[(21 * k1 + 28) % 42] = H + iD;
    for (int k2 = 1; k2 <= 3; ++k2) {
      const double g = k2 == 2 ? -1.0 : 1.0;
      auto steps3 = [&](const Z<double>& v0, const Z<double>& v1, const Z<double>& v2, Z<double>& Sx, Z<double>& Hx,
                        Z<double>& Dx) {
        Sx = v0 + (v1 + v2);
        Hx = v0 - 0.5 * (v1 + v2);
        Dx = h * (v1 - v2);
      };
      Z<double> SC, HC, DC, ST, HT, DT;
      steps3(m[0].C[k2], m[1].C[k2], m[2].C[k2], SC, HC, DC);
      steps3(m[0].T[k2], m[1].T[k2], m[2].T[k2], ST, HT, DT);
      auto gz = [&](Z<double> v) { return g > 0 ? v : -v; };
      const int b = (21 * k1 + 6 * k2) % 42;
      join(b, SC, gz(ST));
      join(b + 14, g > 0 ? HC + DT : HC - DT, gz(HT) - DC);
      join(b + 28, g > 0 ? HC - DT : HC + DT, gz(HT) + DC);
    }
  }
  return X;
}
QFX_STEPS(42, GoodThomas7x2x3InBothDirections) {
  expect_steps<float>(42, false, steps_7x2x3);
  expect_steps<float>(42, true, steps_7x2x3);
}

QFX_STEPS(42, GoodThomas2x7x3) { expect_steps<double>(42, true, steps_2x7x3_inverse); }

}  // namespace
