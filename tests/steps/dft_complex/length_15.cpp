// Complex DFT of length 15 (GoodThomas_5x3): the inverse kernels' written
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

// The inverse of length 15: the 5-point modules with the root 2; in single
// precision the 3-point modules on their whole outputs, in double precision
// the 3-point steps on the sums and on the parts C and S apart.
template <class T>
std::vector<Cx<T>> inverse15_steps(const std::vector<Cx<T>>& x) {
  const T c1 = rounded<T>(qfxtest::cos_ext(kPi / 5)), c2 = rounded<T>(qfxtest::cos_ext(2 * kPi / 5));
  const T s1 = rounded<T>(qfxtest::sin_ext(kPi / 5)), s2 = rounded<T>(qfxtest::sin_ext(2 * kPi / 5));
  const T h = rounded<T>(qfxtest::sin_ext(kPi / 3)), half = T(0.5);
  Cx<T> Y[3][5], Cp[3][3], Sp[3][3];  // [n2][k1], C and S by j = 1, 2
  for (int n2 = 0; n2 < 3; ++n2) {
    Cx<T> a[5];
    for (int n1 = 0; n1 < 5; ++n1) a[n1] = x[(3 * n1 + 5 * n2) % 15];
    const Cx<T> p = a[1] + a[4], q = a[2] + a[3], d = a[1] - a[4], e = a[2] - a[3];
    Y[n2][0] = (p + q) + a[0];
    Cp[n2][1] = a[0] - c1 * p + c2 * q;
    Cp[n2][2] = a[0] + c2 * p - c1 * q;
    Sp[n2][1] = s2 * e - s1 * d;
    Sp[n2][2] = s2 * d + s1 * e;
    Y[n2][1] = plus_i(Cp[n2][1], Sp[n2][1]);
    Y[n2][4] = minus_i(Cp[n2][1], Sp[n2][1]);
    Y[n2][2] = plus_i(Cp[n2][2], Sp[n2][2]);
    Y[n2][3] = minus_i(Cp[n2][2], Sp[n2][2]);
  }
  std::vector<Cx<T>> X(15);
  if (sizeof(T) == 4) {
    for (int k1 = 0; k1 < 5; ++k1) {
      const Cx<T> y0 = Y[0][k1], y1 = Y[1][k1], y2 = Y[2][k1];
      const Cx<T> Tt = y1 + y2, U = y1 - y2;
      const Cx<T> E = y0 - half * Tt, F = h * U;
      X[(3 * k1) % 15] = y0 + Tt;
      X[(3 * k1 + 5) % 15] = minus_i(E, F);
      X[(3 * k1 + 10) % 15] = plus_i(E, F);
    }
    return X;
  }
  {
    const Cx<T> Tt = Y[1][0] + Y[2][0], U = Y[1][0] - Y[2][0];
    const Cx<T> E = Y[0][0] - half * Tt, F = h * U;
    X[0] = Y[0][0] + Tt;
    X[5] = minus_i(E, F);
    X[10] = plus_i(E, F);
  }
  for (int j = 1; j <= 2; ++j) {
    const Cx<T> CT = Cp[1][j] + Cp[2][j], CU = Cp[1][j] - Cp[2][j];
    const Cx<T> ST = Sp[1][j] + Sp[2][j], SU = Sp[1][j] - Sp[2][j];
    const Cx<T> CE0 = Cp[0][j] + CT, CE1 = Cp[0][j] - half * CT, CF = h * CU;
    const Cx<T> SE0 = Sp[0][j] + ST, SE1 = Sp[0][j] - half * ST, SF = h * SU;
    const Cx<T> P[3] = {CE0, CE1 + SF, CE1 - SF}, Q[3] = {SE0, SE1 - CF, SE1 + CF};
    const int ka = j, kb = 5 - j;
    for (int m = 0; m < 3; ++m) {
      X[(3 * ka + 5 * m) % 15] = plus_i(P[m], Q[m]);
      X[(3 * kb + 10 * m) % 15] = minus_i(P[m], Q[m]);
    }
  }
  return X;
}
// The inverse kernels' trials: four inputs, the flags that scale.
Trials inverse_trials() { return {{1515u, 1815u, 2115u, 2415u}, {1, 2, 4}}; }

QFX_STEPS(15, InverseInBothPrecisions) {
  expect_complex_steps<float>(true, 15, inverse_trials(), inverse15_steps<float>);
  expect_complex_steps<double>(true, 15, inverse_trials(), inverse15_steps<double>);
}

}  // namespace
