// Complex DFT of length 8 (CooleyTukey_2x4): the inverse of the second
// impulse on the imaginary axis.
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

QFX_STEPS(8, InverseOfTheSecondImpulseHitsTheImaginaryAxisExactly) {
  // x[1] = 1: X[k] = s*w8^k with X[2] = s*i and X[6] = -s*i exactly.
  for (bool f32 : {true, false}) {
    std::vector<double> x(16, 0.0);
    x[2] = 1.0;
    for (int32_t flag : {1, 2, 4, 8}) {
      const double s = scale(8, true, f32, flag);
      const std::vector<double> y = call(8, true, f32, x, flag);
      EXPECT_EQ(y[4], 0.0) << flag;
      EXPECT_EQ(y[5], s) << flag;
      EXPECT_EQ(y[12], 0.0) << flag;
      EXPECT_EQ(y[13], -s) << flag;
      EXPECT_EQ(y[0], s);
      EXPECT_EQ(y[8], -s);
    }
  }
}

}  // namespace
