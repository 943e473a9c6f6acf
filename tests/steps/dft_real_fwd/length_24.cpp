// The real forward kernels of length 24: the checks of good_thomas_composite.h
// and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_composite.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COMPOSITE_STEPS(24)

QFX_STEPS(24, Length24ConstantAndAlternatingInputs) {
  // x = 1: Re X[0] = 24*s and exactly zero elsewhere; x[n] = (-1)^n:
  // Re X[12] = 24*s and exactly zero elsewhere; in both precisions.
  for (bool f32 : {false, true})
    for (bool alternating : {false, true}) {
      std::vector<double> x(24);
      for (int i = 0; i < 24; ++i) x[i] = alternating && i % 2 ? -1.0 : 1.0;
      for (int32_t flag : {1, 2, 4, 8}) {
        const double s = f32 ? scale<float>(24, flag) : scale<double>(24, flag);
        const double ns = f32 ? static_cast<double>(24.0f * static_cast<float>(s)) : 24.0 * s;
        const std::vector<double> y = run(Fmt::CCS, 24, f32, x, flag);
        for (int c = 0; c < 26; ++c) {
          const double want = c == (alternating ? 24 : 0) ? ns : 0.0;
          EXPECT_TRUE(same_bits(y[c], want)) << (f32 ? "32f" : "64f") << ", alternating " << alternating
                                             << ", element " << c << ", flag " << flag << ": " << y[c];
        }
      }
    }
}

}  // namespace
