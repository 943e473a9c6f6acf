// The real forward split-radix kernels of length 16: the exact values of
// special inputs, every output against the scheme and against its formulas
// step by step, and a rotation component rounded once in single precision.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_SPLIT_RADIX_REAL_FORWARD_STEPS(16, kNegated16)

// Length 16 into CCS, flag 1 (s = 1/16).
template <class T>
std::vector<double> formulas16(const std::vector<double>& xd) {
  using P = Steps<T>;
  std::vector<T> y(xd.begin(), xd.end());
  const T s = static_cast<T>(0.0625);
  const T a0 = y[0] + y[8], a1 = y[0] - y[8], a2 = y[4] + y[12], a3 = y[4] - y[12];
  const T b0 = y[2] + y[10], b1 = y[2] - y[10], b2 = y[6] + y[14], b3 = y[6] - y[14];
  const T d0 = y[1] + y[9], d1 = y[1] - y[9], d2 = y[5] + y[13], d3 = y[5] - y[13];
  const T e0 = y[3] + y[11], e1 = y[3] - y[11], e2 = y[7] + y[15], e3 = y[7] - y[15];
  const T M00 = a0 + a2, M02 = a0 - a2, M20 = b0 + b2, M22 = b0 - b2;
  const T M10 = d0 + d2, M12 = d0 - d2, M30 = e0 + e2, M32 = e0 - e2;
  const T p = P::prod(kC4, b1), q = P::prod(kC4, b3);
  const T T1r = P::rot_sub(kC8, d1, kS8, d3), T1n = P::rot_add(kS8, d1, kC8, d3);
  const T T3r = P::rot_sub(kS8, e1, kC8, e3), T3n = P::rot_add(kC8, e1, kS8, e3);
  const T u = P::prod(kC4, M12), v = P::prod(kC4, M32);
  const T A = M00 + M20, G = M10 + M30;
  const T Ar = a1 + (p - q), An = a3 + (p + q), Br = a1 - (p - q), Bn = (p + q) - a3;
  const T Gr = T1r + T3r, Gn = T1n + T3n, Hr = T1r - T3r, Hn = T3n - T1n;
  const T z = 0;
  std::vector<T> X(18, z);
  X[0] = (A + G) * s;
  X[16] = (A - G) * s;
  X[8] = (M00 - M20) * s;
  X[9] = z - s * (M10 - M30);
  X[4] = (M02 + (u - v)) * s;
  X[5] = z - s * (M22 + (u + v));
  X[12] = (M02 - (u - v)) * s;
  X[13] = z - s * ((u + v) - M22);
  X[2] = (Ar + Gr) * s;
  X[3] = z - s * (An + Gn);
  X[14] = (Ar - Gr) * s;
  X[15] = z - s * (Gn - An);
  X[10] = (Br + Hn) * s;
  X[11] = s * (Bn - Hr);
  X[6] = (Br - Hn) * s;
  X[7] = z - s * (Bn + Hr);
  return std::vector<double>(X.begin(), X.end());
}

QFX_STEPS(16, EveryOutputIsItsFormulaStepByStep) {
  expect_formulas<float>(16, formulas16<float>);
  expect_formulas<double>(16, formulas16<double>);
}

QFX_STEPS(16, Length16RoundsARotationComponentOnce) {
  // Re X[1] with x[1] = 1, x[5] = 3 is T1r = C*1 - S*3, one step in double
  // rounded once; the two products rounded apart would give another value.
  std::vector<double> x(16, 0.0);
  x[1] = 1.0;
  x[5] = 3.0;
  EXPECT_EQ(ccs(16, true, x, 2)[2], -0.2241707593202591);
  EXPECT_EQ(static_cast<float>(kC8) - static_cast<float>(3.0 * kS8), -0.22417080402374268f);
}

}  // namespace
