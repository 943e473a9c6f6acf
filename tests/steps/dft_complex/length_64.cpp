// Complex DFT of length 64: exact values of impulses and
// constants, periodic inputs, real inputs and the inverse flags.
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
#include "guarded.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "call.h"

namespace {

// Checks the 64-point complex transform through results that must hold exactly, so no comparison
// has a tolerance. Each case builds 128 interleaved scalars, real part of element n at 2n and
// imaginary part at 2n + 1, passes them to call with a direction, precision and flag, and compares
// the output as doubles. Zeros tested with same_bits must also carry the right sign, while
// EXPECT_EQ accepts either zero.
QFX_STEPS(64, ForwardImpulseAndConstantGiveExactValues) {
  for (bool f32 : {true, false}) {
    std::vector<double> impulse(128, 0.0), ones(128, 0.0);
    impulse[0] = 1.0;
    for (int n = 0; n < 64; ++n) ones[2 * n] = 1.0;
    for (int32_t flag : {2, 8}) {
      const std::vector<double> y = call(64, false, f32, impulse, flag);
      for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(y[2 * k], 1.0) << k;
        EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << k;
      }
    }
    // Bin 0 sums to 64 before scaling, so flag 1 gives 64/64 = 1 and flag 4 gives 64/8 = 8.
    for (auto [flag, x0] : {std::pair{1, 1.0}, {2, 64.0}, {4, 8.0}, {8, 64.0}}) {
      const std::vector<double> y = call(64, false, f32, ones, flag);
      EXPECT_EQ(y[0], x0) << flag;
      for (int i = 1; i < 128; ++i) EXPECT_TRUE(same_bits(y[i], 0.0)) << "flag " << flag << ", scalar " << i;
    }
  }
}

QFX_STEPS(64, InverseOfTheSecondImpulseWithFlag1) {
  for (bool f32 : {true, false}) {
    std::vector<double> x(128, 0.0);
    x[2] = 1.0;
    const double r = f32 ? 0.70710677f : 0.7071067811865476;
    const std::vector<double> y = call(64, true, f32, x, 1);
    // Rows are k, real, imaginary of exp(+2*pi*i*k/64); k = 16 is a quarter turn and must give +i,
    // where the forward sign would give -i.
    const double want[][3] = {{0, 1, 0}, {16, 0, 1}, {32, -1, 0}, {48, 0, -1}, {8, r, r}};
    for (const auto& w : want) {
      const int k = static_cast<int>(w[0]);
      EXPECT_EQ(y[2 * k], w[1]) << k;
      EXPECT_EQ(y[2 * k + 1], w[2]) << k;
    }
  }
}

QFX_STEPS(64, InverseOfAPeriodicInputIsZeroOffTheMultiples) {
  for (bool f32 : {true, false})
    for (int m : {2, 4, 8, 16}) {
      const int period = 64 / m;
      const std::vector<double> base = random_input(period, f32, 40 + m);
      std::vector<double> x(128);
      // The wrap is in scalars, two per element: m = 16 repeats 4 elements, or 8 scalars, and only
      // bins 0, 16, 32 and 48 may be nonzero.
      for (int i = 0; i < 128; ++i) x[i] = base[i % (2 * period)];
      const std::vector<double> y = call(64, true, f32, x, 1);
      for (int k = 0; k < 64; ++k) {
        if (k % m == 0) continue;
        EXPECT_EQ(y[2 * k], 0.0) << "M " << m << ", k " << k;
        EXPECT_EQ(y[2 * k + 1], 0.0) << "M " << m << ", k " << k;
      }
    }
}

QFX_STEPS(64, DoublePrecisionInverseOfARealInputIsHermitianBitForBit) {
  std::vector<double> x = random_input(64, false, 64);
  for (int n = 0; n < 64; ++n) x[2 * n + 1] = 0.0;
  const std::vector<double> y = call(64, true, false, x, 8);
  EXPECT_EQ(y[1], 0.0);
  EXPECT_EQ(y[65], 0.0);
  for (int k = 1; k < 64; ++k) {
    // Bin 32 is its own mirror, and its zero imaginary part would differ in sign bit from its
    // negation.
    if (k == 32) continue;
    EXPECT_TRUE(same_bits(y[2 * (64 - k)], y[2 * k])) << k;
    EXPECT_TRUE(same_bits(y[2 * (64 - k) + 1], -y[2 * k + 1])) << k;
  }
}

QFX_STEPS(64, InverseFlag2IsFlag1TimesTheStoredReciprocal) {
  for (bool f32 : {true, false}) {
    const std::vector<double> x = random_input(64, f32, 3);
    const std::vector<double> one = call(64, true, f32, x, 1), two = call(64, true, f32, x, 2),
                              four = call(64, true, f32, x, 4);
    for (int i = 0; i < 128; ++i) {
      // Dividing by a power of two only shifts the exponent, so equality holds without rounding.
      EXPECT_EQ(two[i], one[i] / 64) << i;
      EXPECT_EQ(four[i], one[i] / 8) << i;
    }
  }
}

}  // namespace
