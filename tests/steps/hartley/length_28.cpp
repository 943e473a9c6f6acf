// Hartley transform of length 28 (GoodThomas): the outputs of k1 = 0 against the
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

// Length 28, the outputs of k1 = 0 (H[4*k2]): the stage-1 values at k1 = 0
// are plain sums; then the Hartley 7 with the root power 4, u0 first and
// the pairs in position order.
template <class T>
std::vector<T> length28_k1_zero(const std::vector<T>& x, T s) {
  using M = Model<T>;
  const int pairs[3][4] = {{4, 11, 18, 25}, {8, 15, 22, 1}, {12, 19, 26, 5}};
  const T u0 = (x[0] + x[14]) + (x[7] + x[21]);
  T a[4], b[4];
  for (int c = 0; c < 3; ++c) {
    T p[4], q[4];
    for (int j = 0; j < 4; ++j) p[j] = x[pairs[c][j]] + x[28 - pairs[c][j]], q[j] = x[pairs[c][j]] - x[28 - pairs[c][j]];
    a[c + 1] = (p[0] + p[2]) + (p[1] + p[3]);
    b[c + 1] = (q[0] + q[2]) + (q[1] + q[3]);
  }
  const double c1 = 0.6234898018587335, c2 = 0.2225209339563144, c3 = 0.9009688679024191;
  const double s1 = 0.7818314824680298, s2 = 0.9749279121818236, s3 = 0.4338837391175581;
  const double ua = M::d(u0);
  const double A1 = M::d(a[1]), A2 = M::d(a[2]), A3 = M::d(a[3]), B1 = M::d(b[1]), B2 = M::d(b[2]), B3 = M::d(b[3]);
  // c(4jk/7), sn(4jk/7) for k = 1, 2, 3.
  const T C[4] = {T(), M::r(((ua - c3 * A1) + c1 * A2) - c2 * A3), M::r(((ua + c1 * A1) - c2 * A2) - c3 * A3),
                  M::r(((ua - c2 * A1) - c3 * A2) + c1 * A3)};
  const T S[4] = {T(), M::r((-s3 * B1 + s1 * B2) - s2 * B3), M::r((s1 * B1 + s2 * B2) + s3 * B3),
                  M::r((-s2 * B1 + s3 * B2) + s1 * B3)};
  std::vector<T> H(7);
  H[0] = T(T(T(u0 + a[1]) + a[2]) + a[3]) * s;
  for (int k = 1; k <= 3; ++k) H[k] = T(C[k] + S[k]) * s, H[7 - k] = T(C[k] - S[k]) * s;
  return H;
}
QFX_STEPS(28, OutputsBitForBitAgainstTheFormulas) {
  expect_formulas<float>(28, 4, length28_k1_zero<float>);
  expect_formulas<double>(28, 4, length28_k1_zero<double>);
}

}  // namespace
