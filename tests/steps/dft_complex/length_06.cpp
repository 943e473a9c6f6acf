// Complex DFT of length 6 (GoodThomas_3x2): the second impulse.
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

// X[3] is the third power of the root exp(-i*pi/3), which is exactly -1; flag 8 leaves it
// unscaled.
QFX_STEPS(6, SecondImpulseGivesMinusOneAtTheMiddle) {
  const std::vector<double> y64 = run_complex<double>(false, 6, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
  const std::vector<float> y32 = run_complex<float>(false, 6, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
  // Scalars 6 and 7 are Re and Im of X[3]. Outputs 1, 2, 4 and 5 carry +-sqrt(3)/2, which has no
  // exact value to compare with.
  EXPECT_EQ(y64[6], -1.0);
  EXPECT_EQ(y64[7], 0.0);
  EXPECT_EQ(y32[6], -1.0f);
  EXPECT_EQ(y32[7], 0.0f);
}

}  // namespace
