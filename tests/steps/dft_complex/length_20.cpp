// Complex DFT of length 20 (GoodThomas_5x4): the forward double-precision
// kernel's written steps in real-coefficient form, bit for bit.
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

// The forward kernel of length 20 in double precision, GoodThomas_5x4 in
// real-coefficient form: 5-point modules with the root w5^4 (their sums in
// the order the recipe chooses) deliver the column sums whole and A_k, B_k
// apart, u[k] = A_k + i*B_k; the 4-point module with the root w4 runs on the
// sums and on A and on B separately; each pair X[k], X[20 - k] = P +/- i*Q
// is formed only at the end.
std::vector<Cx<double>> forward20_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double c1 = rounded<double>(qfxtest::cos_ext(2 * kPi / 5)), c2 = rounded<double>(-qfxtest::cos_ext(4 * kPi / 5));
  const double s1 = rounded<double>(qfxtest::sin_ext(2 * kPi / 5)), s2 = rounded<double>(qfxtest::sin_ext(4 * kPi / 5));
  C Y0[4], A[3][4], B[3][4];  // [k][column]
  for (int j2 = 0; j2 < 4; ++j2) {
    C a[5];
    for (int j1 = 0; j1 < 5; ++j1) a[j1] = x[(4 * j1 + 5 * j2) % 20];
    const C t1 = a[1] + a[4], t2 = a[2] + a[3], d1 = a[1] - a[4], d2 = a[3] - a[2];
    Y0[j2] = a[0] + (t1 + t2);
    A[1][j2] = a[0] + c1 * t1 - c2 * t2;
    A[2][j2] = a[0] - c2 * t1 + c1 * t2;
    B[1][j2] = s1 * d1 - s2 * d2;
    B[2][j2] = s2 * d1 + s1 * d2;
  }
  std::vector<C> X(20);
  {
    const C a = Y0[0] + Y0[2], b = Y0[0] - Y0[2], c = Y0[1] + Y0[3], d = Y0[1] - Y0[3];
    X[0] = a + c;
    X[5] = minus_i(b, d);
    X[10] = a - c;
    X[15] = plus_i(b, d);
  }
  for (int k1 = 1; k1 <= 2; ++k1) {
    const C* u = A[k1];
    const C* v = B[k1];
    const C ua = u[0] + u[2], ub = u[0] - u[2], uc = u[1] + u[3], ud = u[1] - u[3];
    const C va = v[0] + v[2], vb = v[0] - v[2], vc = v[1] + v[3], vd = v[1] - v[3];
    const C P[4] = {ua + uc, ub + vd, ua - uc, ub - vd};
    const C Q[4] = {va + vc, vb - ud, va - vc, vb + ud};
    for (int k2 = 0; k2 < 4; ++k2) {
      const int k = (4 * k1 + 5 * k2) % 20;
      X[k] = plus_i(P[k2], Q[k2]);
      X[(20 - k) % 20] = minus_i(P[k2], Q[k2]);
    }
  }
  return X;
}
QFX_STEPS(20, ForwardInDoublePrecisionKeepsTheRealCoefficientParts) {
  const Trials trials{{1550u, 1860u, 2170u}, {1, 2, 4}};
  expect_complex_steps<double>(false, 20, trials, forward20_steps);
}

}  // namespace
