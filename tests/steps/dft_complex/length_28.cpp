// Complex DFT of length 28 (GoodThomas_4x7): the inverse single-precision
// kernel and the forward double-precision kernel in real-coefficient form
// against their written steps, bit for bit.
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

// Inverse 28, single precision (GoodThomas_4x7): the 4-point modules with the
// root 1 over x[(7*a + 4*b) mod 28], a = 0..3, one per b; then for each A
// the 7-point module with the root 3 over b; X[(7*A + 4*B) mod 28].
template <class T>
std::vector<Cx<T>> inverse28_single_steps(const std::vector<Cx<T>>& x) {
  Cx<T> U[4][7];
  for (int b = 0; b < 7; ++b) {
    Cx<T> u[4];
    for (int a = 0; a < 4; ++a) u[a] = x[(7 * a + 4 * b) % 28];
    const Cx<T> s02 = u[0] + u[2], d02 = u[0] - u[2], s13 = u[1] + u[3], d13 = u[1] - u[3];
    U[0][b] = s02 + s13;
    U[2][b] = s02 - s13;
    U[1][b] = minus_i(d02, d13);
    U[3][b] = plus_i(d02, d13);
  }
  std::vector<Cx<T>> X(28);
  for (int A = 0; A < 4; ++A) {
    const Parts<T> m = seven_point(U[A]);
    for (int B = 0; B < 7; ++B) X[(7 * A + 4 * B) % 28] = output(m, 3, B);
  }
  return X;
}

// Forward 28, double precision (GoodThomas_4x7 in real-coefficient form): the
// 4-point modules with the root 3 deliver u[0] = (a0 + a2) + (a1 + a3),
// u[2] = (a0 + a2) - (a1 + a3) whole and C = a0 - a2, S = -(a1 - a3) with
// u[1] = C - i*S; the 7-point module with the root 4 on u[0] and u[2] as on
// any input, and on C and on S apart: output k2 of C is CC - i*SC, of S
// CS - i*SS; P = CC - SS, Q = SC + CS, X[k] = P - i*Q and X[28 - k] =
// P + i*Q for k = (7 + 4*k2) mod 28.
std::vector<Cx<double>> forward28_double_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  C u0[7], u2[7], Cv[7], Sv[7];
  for (int j2 = 0; j2 < 7; ++j2) {
    C a[4];
    for (int j1 = 0; j1 < 4; ++j1) a[j1] = x[(7 * j1 + 4 * j2) % 28];
    u0[j2] = (a[0] + a[2]) + (a[1] + a[3]);
    u2[j2] = (a[0] + a[2]) - (a[1] + a[3]);
    Cv[j2] = a[0] - a[2];
    Sv[j2] = -(a[1] - a[3]);
  }
  const Parts<double> m0 = seven_point(u0), m2 = seven_point(u2), mc = seven_point(Cv), ms = seven_point(Sv);
  std::vector<C> X(28);
  for (int k2 = 0; k2 < 7; ++k2) {
    X[(4 * k2) % 28] = output(m0, 4, k2);
    X[(14 + 4 * k2) % 28] = output(m2, 4, k2);
    C P, Q;
    if (k2 == 0) {
      P = mc.y0;
      Q = ms.y0;
    } else {
      const auto [CC, SC] = cos_sin(mc, 4, k2);
      const auto [CS, SS] = cos_sin(ms, 4, k2);
      P = CC - SS;
      Q = SC + CS;
    }
    const int k = (7 + 4 * k2) % 28;
    X[k] = minus_i(P, Q);
    X[28 - k] = plus_i(P, Q);
  }
  return X;
}
QFX_STEPS(28, InBothLayouts) {
  check_steps<float>(true, 28, inverse28_single_steps<float>);
  check_steps<double>(false, 28, forward28_double_steps);
}

}  // namespace
