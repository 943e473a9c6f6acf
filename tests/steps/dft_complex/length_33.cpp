// Complex DFT of length 33 (GoodThomas_11x3): the impulse at eleven, and the
// kernels against their written steps in both layouts and both double
// tables, bit for bit.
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
#include "prime_factor.h"

namespace {

using qfxtest::complex_dft_name;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;
using qfxtest::ScaleFamily;

template <class T>
void check_three_classes() {
  // Forward 33, x[11] = 1: X[k] = s*w3^k, and outputs with equal k mod 3
  // are bit-identical: (s, 0), (s*-0.5, s*-sin(pi/3)), (s*-0.5, s*sin(pi/3))
  // with sin(pi/3) as stored.
  const T h = sizeof(T) == 4 ? T(std::strtof("0.866025388", nullptr)) : T(std::strtod("0.8660254037844386", nullptr));
  std::vector<T> x(66, T(0));
  x[22] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(ScaleFamily::Forward, flag, 33);
    const std::vector<T> y = run_complex<T>(false, 33, x, flag);
    const T want_re[3] = {s, static_cast<T>(s * T(-0.5)), static_cast<T>(s * T(-0.5))};
    const T want_im[3] = {T(0), static_cast<T>(s * -h), static_cast<T>(s * h)};
    for (int k = 0; k < 33; ++k) {
      const int c = k % 3;
      EXPECT_TRUE(same_bits(y[2 * k], want_re[c])) << complex_dft_name(false, 33, sizeof(T) == 4) << " flag " << flag
                                                   << " Re X[" << k << "] = " << y[2 * k];
      EXPECT_TRUE(same_bits(y[2 * k + 1], y[2 * c + 1])) << complex_dft_name(false, 33, sizeof(T) == 4) << " flag " << flag
                                                         << " Im X[" << k << "] differs from Im X[" << c << "]";
      EXPECT_EQ(y[2 * k + 1], want_im[c]) << complex_dft_name(false, 33, sizeof(T) == 4) << " flag " << flag << " Im X[" << k
                                          << "]";
    }
  }
}

QFX_STEPS(33, ImpulseAtElevenGivesThreeClassesOfEqualOutputs) {
  check_three_classes<float>();
  check_three_classes<double>();
}
// Inverse 33, single precision (GoodThomas_11x3): the 11-point modules with
// the root 8 over x[(3*n1 + 11*n2) mod 33], their outputs formed whole; the
// 3-point modules with the root 1 over n2; X[(3*k1 + 11*k2) mod 33].
template <class T>
std::vector<Cx<T>> inverse33_single_steps(const std::vector<Cx<T>>& x) {
  Cx<T> Y[3][11];
  for (int n2 = 0; n2 < 3; ++n2) {
    Cx<T> a[11];
    for (int n1 = 0; n1 < 11; ++n1) a[n1] = x[(3 * n1 + 11 * n2) % 33];
    const Parts<T> m = eleven_point(a, true);
    for (int k1 = 0; k1 < 11; ++k1) Y[n2][k1] = output(m, 8, k1);
  }
  std::vector<Cx<T>> X(33);
  for (int k1 = 0; k1 < 11; ++k1) {
    const Parts<T> m = three_point(Y[0][k1], Y[1][k1], Y[2][k1]);
    for (int k2 = 0; k2 < 3; ++k2) X[(3 * k1 + 11 * k2) % 33] = output(m, 1, k2);
  }
  return X;
}

// Forward 33, double precision: the 11-point modules on the groups n3 give
// T_k and U_k; for each k11 the 3-point steps E = T0 + (T1 + T2),
// F = U0 + (U1 + U2), P = T0 - (T1 + T2)*0.5, Q = U0 - (U1 + U2)*0.5,
// R = (T1 - T2)*sin(pi/3), S = (U1 - U2)*sin(pi/3) and the outputs of the
// table at K(k11, k3) = (12*k11 + 22*k3) mod 33.
std::vector<Cx<double>> forward33_double_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.8660254037844386;
  std::vector<Parts<double>> g;
  for (int n3 = 0; n3 < 3; ++n3) {
    C a[11];
    for (int n11 = 0; n11 < 11; ++n11) a[n11] = x[(3 * n11 + 11 * n3) % 33];
    g.push_back(eleven_point(a, false));
  }
  auto K = [](int k11, int k3) { return (12 * k11 + 22 * k3) % 33; };
  std::vector<C> X(33);
  {
    const C T0 = g[0].y0, T1 = g[1].y0, T2 = g[2].y0;
    const C P = T0 - 0.5 * (T1 + T2), R = h * (T1 - T2);
    X[0] = T0 + (T1 + T2);
    X[22] = minus_i(P, R);
    X[11] = plus_i(P, R);
  }
  for (int k11 = 1; k11 <= 5; ++k11) {
    const C T0 = g[0].A[k11], T1 = g[1].A[k11], T2 = g[2].A[k11];
    const C U0 = g[0].B[k11], U1 = g[1].B[k11], U2 = g[2].B[k11];
    const C E = T0 + (T1 + T2), F = U0 + (U1 + U2), P = T0 - 0.5 * (T1 + T2), Q = U0 - 0.5 * (U1 + U2);
    const C R = h * (T1 - T2), S = h * (U1 - U2);
    X[K(k11, 0)] = minus_i(E, F);
    X[K(k11, 1)] = minus_i(P - S, Q + R);
    X[K(k11, 2)] = minus_i(P + S, Q - R);
    X[K(11 - k11, 0)] = plus_i(E, F);
    X[K(11 - k11, 1)] = plus_i(P + S, Q - R);
    X[K(11 - k11, 2)] = plus_i(P - S, Q + R);
  }
  return X;
}

// Inverse 33, double precision: the 11-point modules with the root 8 give
// Y_n2[0] and, for k1 = 1..5, A_n2[k1], S_n2[k1] with Y = A - i*S; the
// output pairs P -/+ i*R of the table.
std::vector<Cx<double>> inverse33_double_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.8660254037844386;
  std::vector<Parts<double>> col;
  for (int n2 = 0; n2 < 3; ++n2) {
    C a[11];
    for (int n1 = 0; n1 < 11; ++n1) a[n1] = x[(3 * n1 + 11 * n2) % 33];
    col.push_back(eleven_point(a, true));
  }
  std::vector<C> X(33);
  {
    const C Y0 = col[0].y0, Y1 = col[1].y0, Y2 = col[2].y0;
    const C P = Y0 - 0.5 * (Y1 + Y2), R = h * (Y1 - Y2);
    X[0] = Y0 + (Y1 + Y2);
    X[11] = minus_i(P, R);
    X[22] = plus_i(P, R);
  }
  for (int k1 = 1; k1 <= 5; ++k1) {
    const auto [A0, S0] = cos_sin(col[0], 8, k1);
    const auto [A1, S1] = cos_sin(col[1], 8, k1);
    const auto [A2, S2] = cos_sin(col[2], 8, k1);
    const C P0 = A0 + (A1 + A2), R0 = S0 + (S1 + S2);
    const C P1 = A0 - 0.5 * (A1 + A2) - h * (S1 - S2), R1 = S0 - 0.5 * (S1 + S2) + h * (A1 - A2);
    const C P2 = A0 - 0.5 * (A1 + A2) + h * (S1 - S2), R2 = S0 - 0.5 * (S1 + S2) - h * (A1 - A2);
    X[3 * k1] = minus_i(P0, R0);
    X[33 - 3 * k1] = plus_i(P0, R0);
    X[(3 * k1 + 11) % 33] = minus_i(P1, R1);
    X[(55 - 3 * k1) % 33] = plus_i(P1, R1);
    X[(3 * k1 + 22) % 33] = minus_i(P2, R2);
    X[(44 - 3 * k1) % 33] = plus_i(P2, R2);
  }
  return X;
}
QFX_STEPS(33, InBothLayoutsAndBothDoubleTables) {
  check_steps<float>(true, 33, inverse33_single_steps<float>);
  check_steps<double>(false, 33, forward33_double_steps);
  check_steps<double>(true, 33, inverse33_double_steps);
}

}  // namespace
