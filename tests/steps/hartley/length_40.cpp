// Hartley transform of length 40 (GoodThomas): the outputs of k1 = 0 against the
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

// Length 40, the outputs of k1 = 0 (H[5*k2]): the stage-1 values at k1 = 0
// are plain sums (the 5-point modules' output 0); then SplitRadixHartley_8
// with the root power 5: the position pairs (1, 7), (2, 6), (3, 5) are the
// index pairs (5, 3), (2, 6), (7, 1).
template <class T>
std::vector<T> length40_k1_zero(const std::vector<T>& x, T s) {
  using M = Model<T>;
  auto real5 = [&](int n0) {  // the elements n0 + 8*j, j = 0..4
    auto v = [&](int j) { return x[(n0 + 8 * j) % 40]; };
    return T(T(T(v(1) + v(4)) + T(v(3) + v(2))) + v(0));
  };
  auto pair5 = [&](int n0, T& re, T& im) {
    T p[5], q[5];
    for (int j = 0; j < 5; ++j) {
      const int n = (n0 + 8 * j) % 40;
      p[j] = x[n] + x[40 - n], q[j] = x[n] - x[40 - n];
    }
    re = T(p[0] + T(p[1] + p[4])) + T(p[3] + p[2]);
    im = T(q[0] + T(q[1] + q[4])) + T(q[3] + q[2]);
  };
  const T v0 = real5(0), v4 = real5(20);
  T a[4], b[4];
  pair5(5, a[1], b[1]);
  pair5(10, a[2], b[2]);
  pair5(15, a[3], b[3]);
  const T A1 = a[3], B1 = -b[3], A2 = a[2], B2 = b[2], A3 = a[1], B3 = -b[1];
  const T e0 = v0 + v4, e1 = v0 - v4;
  const T E0 = e0 + A2, E2 = e0 - A2, E1 = e1 + B2, E3 = e1 - B2;
  const T O0 = A1 + A3, O2 = B1 - B3;
  const double c8 = 0.7071067811865476;
  const T m1 = M::r(c8 * M::d(T(A1 - A3))), m2 = M::r(c8 * M::d(T(B1 + B3)));
  const T g = m1 + m2, g2 = m1 - m2;
  const T h[8] = {T(E0 + O0), T(E1 + g), T(E2 + O2), T(E3 - g2), T(E0 - O0), T(E1 - g), T(E2 - O2), T(E3 + g2)};
  std::vector<T> H(8);
  for (int k = 0; k < 8; ++k) H[k] = h[k] * s;
  return H;
}
QFX_STEPS(40, OutputsBitForBitAgainstTheFormulas) {
  expect_formulas<float>(40, 5, length40_k1_zero<float>);
  expect_formulas<double>(40, 5, length40_k1_zero<double>);
}

}  // namespace
