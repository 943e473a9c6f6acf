// Complex DFT of length 5 (DirectSymmetric_5): single-precision sums of
// products rounded once.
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

namespace {

using qfxtest::complex_dft_name;
using qfxtest::run_complex;
using qfxtest::ScaleFamily;

// The input is symmetric (x[1] = x[4], x[2] = x[3]), so the sines cancel: outputs are real, X[k] =
// X[5-k], and both directions agree. With pair sums 0 and 2, A_1 = 2 + 2cos(4pi/5), about 0.382,
// and A_2 = 2 + 2cos(2pi/5), about 2.618.
QFX_STEPS(5, SinglePrecisionSumsOfProductsAreRoundedOnce) {
  // x = (2, 0, 1, 1, 0): A_1 evaluated in single precision would give
  // 0.3819659948348999.
  const std::vector<float> x{2, 0, 0, 0, 1, 0, 1, 0, 0, 0};
  // a1 is one float step above the single-precision result, so the comparison must stay exact.
  const float a1 = 0.3819660246372223f, a2 = 2.6180338859558105f;
  const std::vector<float> want{4, 0, a1, 0, a2, 0, a2, 0, a1, 0};
  for (bool inverse : {false, true}) {
    const std::vector<float> y = run_complex<float>(inverse, 5, x, 8);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(y[i], want[i]) << (inverse ? "inverse " : "forward ") << i;
  }
}

}  // namespace
