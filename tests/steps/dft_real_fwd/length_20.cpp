// The real forward kernels of length 20: the checks of good_thomas_prime_rows.h,
// its scale values and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_STEPS(20)

QFX_STEPS(20, ScaleValues) { expect_scale_values({20, 0.22360679774997896, 0}); }

QFX_STEPS(20, Length20ConstantAndAlternatingInputs) {
  // Twenty equal inputs 1.0 give Re X[0] = 20*s and exactly zero in every
  // other element; x[n] = (-1)^n gives Re X[10] = 20*s likewise; both
  // precisions, every flag.
  for (bool f32 : {true, false})
    for (bool alternating : {false, true})
      for (int32_t flag : {1, 2, 4, 8}) {
        std::vector<double> x(20);
        for (int i = 0; i < 20; ++i) x[i] = alternating && i % 2 ? -1.0 : 1.0;
        const double s = f32 ? scale<float>(20, flag) : scale<double>(20, flag);
        const double ns = f32 ? static_cast<double>(20.0f * static_cast<float>(s)) : 20.0 * s;
        const std::vector<double> y = ccs(20, f32, x, flag);
        const int bin = alternating ? 20 : 0;
        for (int c = 0; c < 22; ++c)
          EXPECT_EQ(y[c], c == bin ? ns : 0.0) << (f32 ? "32f" : "64f") << " element " << c << ", flag " << flag
                                               << (alternating ? ", alternating" : ", constant");
      }
}

}  // namespace
