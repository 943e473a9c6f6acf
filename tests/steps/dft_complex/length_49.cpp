// Complex DFT of length 49: an input on the first
// subsequence gives period seven.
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

// With x nonzero only at n = 7j, the root w49^(7jk) equals w7^(jk), which depends on k mod 7
// alone, so the outputs repeat exactly.
QFX_STEPS(49, InputOnTheFirstSubsequenceGivesPeriodSeven) {
  for (bool inverse : {false, true})
    for (bool f32 : {true, false}) {
      const std::vector<double> r = random_input(7, f32, 49);
      std::vector<double> x(98, 0.0);
      for (int j = 0; j < 7; ++j) {
        // Values are interleaved re, im, so x[7j] starts at scalar 14j; j = 6 fills scalars 84 and
        // 85 of 98.
        x[14 * j] = r[2 * j];
        x[14 * j + 1] = r[2 * j + 1];
      }
      const std::vector<double> y = call(49, inverse, f32, x, 8);
      // The first seven outputs are the reference: k = 48 is compared with output 6. EXPECT_EQ
      // allows no rounding difference but accepts +0.0 against -0.0.
      for (int k = 7; k < 49; ++k) {
        EXPECT_EQ(y[2 * k], y[2 * (k % 7)]) << name(49, inverse, f32) << " " << k;
        EXPECT_EQ(y[2 * k + 1], y[2 * (k % 7) + 1]) << name(49, inverse, f32) << " " << k;
      }
    }
}

}  // namespace
