// Complex DFT of length 22: the inverse single-precision kernel
// (GoodThomas_2x11) and the forward double-precision kernel
// (GoodThomas_11x2) against their written steps, bit for bit.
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

// Inverse 22, single precision (GoodThomas_2x11): the 2-point modules over
// (x[2*n2], x[2*n2 + 11]), then for k1 = 0, 1 the 11-point module with the
// root 9 over n2; its output k2 is X[11*k1 + 2*k2 mod 22].
template <class T>
std::vector<Cx<T>> inverse22_single_steps(const std::vector<Cx<T>>& x) {
  Cx<T> y[2][11];
  for (int n2 = 0; n2 < 11; ++n2) {
    y[0][n2] = x[2 * n2] + x[(2 * n2 + 11) % 22];
    y[1][n2] = x[2 * n2] - x[(2 * n2 + 11) % 22];
  }
  std::vector<Cx<T>> X(22);
  for (int k1 = 0; k1 < 2; ++k1) {
    const Parts<T> m = eleven_point(y[k1], true);
    for (int k2 = 0; k2 < 11; ++k2) X[(11 * k1 + 2 * k2) % 22] = output(m, 9, k2);
  }
  return X;
}

// Forward 22, double precision (GoodThomas_11x2): the 11-point modules with
// the root 2 over the even elements and over x[11], x[13], ..., x[9]; their
// sums u[0][j2] and, for k1 = 1..5, C[k1][j2] and S[k1][j2] with
// u[k1] = C - i*S; X[0], X[11] = u[0][0] +/- u[0][1];
// P = C[k1][0] +/- C[k1][1], Q = S[k1][0] +/- S[k1][1],
// X[k] = P - i*Q and X[22 - k] = P + i*Q, k = (2*k1 + 11*k2) mod 22.
std::vector<Cx<double>> forward22_double_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  std::vector<Parts<double>> col;
  for (int j2 = 0; j2 < 2; ++j2) {
    C a[11];
    for (int j1 = 0; j1 < 11; ++j1) a[j1] = x[(2 * j1 + 11 * j2) % 22];
    col.push_back(eleven_point(a, true));
  }
  std::vector<C> X(22);
  X[0] = col[0].y0 + col[1].y0;
  X[11] = col[0].y0 - col[1].y0;
  for (int k1 = 1; k1 <= 5; ++k1) {
    const auto [c0, s0] = cos_sin(col[0], 2, k1);
    const auto [c1, s1] = cos_sin(col[1], 2, k1);
    for (int k2 = 0; k2 < 2; ++k2) {
      const C P = k2 == 0 ? c0 + c1 : c0 - c1, Q = k2 == 0 ? s0 + s1 : s0 - s1;
      const int k = (2 * k1 + 11 * k2) % 22;
      X[k] = minus_i(P, Q);
      X[22 - k] = plus_i(P, Q);
    }
  }
  return X;
}
QFX_STEPS(22, InBothForms) {
  check_steps<float>(true, 22, inverse22_single_steps<float>);
  check_steps<double>(false, 22, forward22_double_steps);
}

}  // namespace
