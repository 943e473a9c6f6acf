// Hartley transform of length 56 (GoodThomas): the outputs of k1 = 0 against the
// formulas, bit for bit, in both precisions.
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

#include "steps.h"
#include "good_thomas.h"

namespace {

// Length 56, the outputs of k1 = 0 (H[8*k2]): class 0 and the pairs at
// k1 = 0 are plain sums; then the 7-point stage in its own order.
template <class T>
std::vector<T> length56_k1_zero(const std::vector<T>& x, T s) {
  using M = Model<T>;
  auto y = [&](int j) { return x[(7 * j) % 56]; };
  const T x0 = T(T(y(2) + y(6)) + T(y(0) + y(4))) + T(T(y(1) + y(7)) + T(y(3) + y(5)));
  double a[4], q[4];
  for (int c = 1; c <= 3; ++c) {
    T u[8], dd[8];
    for (int j = 0; j < 8; ++j) {
      const int n = (7 * j + 8 * c) % 56;
      u[j] = x[n] + x[56 - n], dd[j] = x[n] - x[56 - n];
    }
    a[c] = M::d(T(T(u[0] + u[4]) + T(u[2] + u[6])) + T(T(u[1] + u[5]) + T(u[3] + u[7])));
    q[c] = M::d(T(T(dd[0] + dd[4]) + T(dd[2] + dd[6])) + T(T(dd[1] + dd[5]) + T(dd[3] + dd[7])));
  }
  const double c1 = 0.62348980185873348, c2 = 0.22252093395631439, c3 = 0.90096886790241915;
  const double s1 = 0.7818314824680298, s2 = 0.97492791218182362, s3 = 0.43388373911755812;
  const double x0d = M::d(x0);
  const T C[4] = {T(), M::r((((c1 * a[1]) + x0d) - (c2 * a[2])) - (c3 * a[3])),
                  M::r(((x0d - (c2 * a[1])) - (c3 * a[2])) + (c1 * a[3])),
                  M::r(((x0d - (c3 * a[1])) + (c1 * a[2])) - (c2 * a[3]))};
  const T S[4] = {T(), M::r(((s1 * q[1]) + (s2 * q[2])) + (s3 * q[3])),
                  M::r(((s2 * q[1]) - (s1 * q[3])) - (s3 * q[2])),
                  M::r(((s3 * q[1]) - (s1 * q[2])) + (s2 * q[3]))};
  std::vector<T> H(7);
  H[0] = T(T(T(x0 + M::r(a[1])) + M::r(a[2])) + M::r(a[3])) * s;
  for (int k = 1; k <= 3; ++k) H[k] = T(C[k] + S[k]) * s, H[7 - k] = T(C[k] - S[k]) * s;
  return H;
}
QFX_STEPS(56, OutputsBitForBitAgainstTheFormulas) {
  expect_formulas<float>(56, 8, length56_k1_zero<float>);
  expect_formulas<double>(56, 8, length56_k1_zero<double>);
}

}  // namespace
