// Complex DFT of length 3 (DirectSymmetric_3): the single-precision product
// formed in double, and the stored sine.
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

QFX_STEPS(3, SinglePrecisionProductIsFormedInDouble) {
  // x = (0, 5, 0): the magnitude 4.330127239227295 is 5*sin(pi/3) formed in
  // double and rounded once (a single product would give 4.330126762390137).
  const std::vector<float> x{0, 0, 5, 0, 0, 0};
  for (bool inverse : {false, true}) {
    const std::vector<float> y = run_complex<float>(inverse, 3, x, 8);
    const float s = inverse ? 1.0f : -1.0f;
    const std::vector<float> want{5, 0, -2.5f, s * 4.330127239227295f, -2.5f, -s * 4.330127239227295f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(y[i], want[i]) << (inverse ? "inverse " : "forward ") << i;
  }
}

QFX_STEPS(3, SecondImpulseGivesTheStoredSine) {
  const double s3 = 0.8660254037844386;
  const std::vector<double> want{1, 0, -0.5, -s3, -0.5, s3};
  const std::vector<double> y64 = run_complex<double>(false, 3, {0, 0, 1, 0, 0, 0}, 8);
  const std::vector<float> y32 = run_complex<float>(false, 3, {0, 0, 1, 0, 0, 0}, 8);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(y64[i], want[i]) << i;
    EXPECT_EQ(y32[i], static_cast<float>(want[i])) << i;
  }
}

}  // namespace
