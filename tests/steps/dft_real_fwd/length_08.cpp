// The real forward split-radix kernels of length 8: the exact values of
// special inputs, every output against the scheme and against its formulas
// step by step, and u and v rounded before their difference in single
// precision.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_SPLIT_RADIX_REAL_FORWARD_STEPS(8, kNegated8)

// Length 8 into CCS, flag 1 (s = 1/8, exact in both precisions).
template <class T>
std::vector<double> formulas8(const std::vector<double>& xd) {
  using P = Steps<T>;
  std::vector<T> y(xd.begin(), xd.end());
  const T s = static_cast<T>(0.125);
  const T a0 = y[0] + y[4], a1 = y[0] - y[4], b0 = y[2] + y[6], b1 = y[2] - y[6];
  const T p0 = y[1] + y[5], p1 = y[1] - y[5], q0 = y[3] + y[7], q1 = y[3] - y[7];
  const T u = P::prod(kC4, p1), v = P::prod(kC4, q1);
  const T A = a0 + b0, G = p0 + q0;
  const T z = 0;
  std::vector<T> X(10, z);
  X[0] = (A + G) * s;
  X[8] = (A - G) * s;
  X[4] = (a0 - b0) * s;
  X[5] = z - s * (p0 - q0);
  X[2] = (a1 + (u - v)) * s;
  X[3] = z - s * (b1 + (u + v));
  X[6] = (a1 - (u - v)) * s;
  X[7] = z - s * ((u + v) - b1);
  return std::vector<double>(X.begin(), X.end());
}

QFX_STEPS(8, EveryOutputIsItsFormulaStepByStep) {
  expect_formulas<float>(8, formulas8<float>);
  expect_formulas<double>(8, formulas8<double>);
}

QFX_STEPS(8, Length8RoundsUAndVBeforeTheirDifference) {
  // u = c*1 and v = c*(1 + 2^-23) are rounded to single precision first, so
  // u - v is exactly -2^-23.
  std::vector<double> x(8, 0.0);
  x[1] = 1.0;
  x[3] = 1.0 + std::ldexp(1.0, -23);
  const std::vector<double> y = ccs(8, true, x, 2);
  EXPECT_EQ(y[2], -std::ldexp(1.0, -23));
  EXPECT_EQ(y[6], std::ldexp(1.0, -23));
}

}  // namespace
