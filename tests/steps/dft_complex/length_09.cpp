// Complex DFT of length 9: the single-precision kernels
// read nothing past the ninth element.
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

QFX_STEPS(9, SinglePrecisionReadsNothingPastTheNinthElement) {
  for (bool inverse : {false, true}) {
    std::vector<double> x = random_input(9, true, inverse ? 5 : 6);
    const std::vector<double> want = call(9, inverse, true, x, 8);
    // Unaligned path: the array ends where readable memory ends.
    Guarded src(9 * 8, Guarded::Side::End), dst(9 * 8, Guarded::Side::End);
    for (int i = 0; i < 18; ++i) src.as<float>()[i] = static_cast<float>(x[i]);
    src.read_only();
    ASSERT_EQ(kernel(9, inverse, true)(src.data(), dst.data(), 8), QFX_STATUS_OK);
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(same_bits(dst.as<float>()[i], want[i])) << i;
    // Aligned path: the scalars after x8 hold a NaN and an infinity.
    alignas(16) float in[20], out[18];
    for (int i = 0; i < 18; ++i) in[i] = static_cast<float>(x[i]);
    in[18] = std::numeric_limits<float>::quiet_NaN();
    in[19] = std::numeric_limits<float>::infinity();
    ASSERT_EQ(kernel(9, inverse, true)(in, out, 8), QFX_STATUS_OK);
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(same_bits(out[i], want[i])) << i;
  }
}

}  // namespace
