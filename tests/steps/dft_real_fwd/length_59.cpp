// The real forward kernels of length 59 (RaderWinograd_59_R): the checks
// of rader_squares.h, the even and odd inputs in both precisions, and the
// single-precision outputs at the largest single value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "rader_squares.h"
#include "steps.h"

namespace {

QFX_RADER_SQUARES_STEPS(59)

QFX_STEPS(59, EvenAndOddInputs) {
  each_precision([](bool f32) { even_and_odd_inputs(59, f32); });
}

// All elements at the largest single value: +infinity in Re X[0] and NaN
// in every other output; x[0] at the largest value and the rest 0: s*x[0]
// in every real part.
QFX_STEPS(59, TheLargestSingleValue) {
  const double inf = std::numeric_limits<double>::infinity();
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<double> m = run32(59, FLT_MAX, flag, FLT_MAX);
    EXPECT_EQ(m[0], inf) << flag;
    for (int c = 2; c < ccs_size(59); ++c) EXPECT_TRUE(std::isnan(m[c])) << "element " << c << ", flag " << flag;
    const std::vector<double> one = run32(59, 0.0, flag, FLT_MAX);
    const double want = static_cast<double>(FLT_MAX * scale<float>(59, flag));
    for (int k = 0; k <= 29; ++k) {
      EXPECT_TRUE(same_bits(one[2 * k], want)) << "Re X[" << k << "], flag " << flag;
      if (k > 0) {
        EXPECT_TRUE(same_bits(one[2 * k + 1], 0.0)) << "Im X[" << k << "], flag " << flag;
      }
    }
  }
}

}  // namespace
