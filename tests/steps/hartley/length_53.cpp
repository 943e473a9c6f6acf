// Hartley transform of length 53: flag 4 scales by the stored 1/sqrt(53).
#include <gtest/gtest.h>

#include <vector>

#include "hartley_kernels.h"
#include "steps.h"

namespace {

// An impulse x[0] = 1 gives the stored value in every output,
// 1/sqrt(53) = 0.13736056394868904 in double precision.
QFX_STEPS(53, Flag4IsTheReciprocalSquareRoot) {
  std::vector<double> x(53, 0.0);
  x[0] = 1;
  const std::vector<double> y = qfxtest::hartley::run<double>(53, x, 4);
  for (int k = 0; k < 53; ++k) EXPECT_EQ(y[k], 0.13736056394868904) << "H[" << k << "]";
}

}  // namespace
