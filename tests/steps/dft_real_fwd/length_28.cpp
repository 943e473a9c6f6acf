// The real forward kernels of length 28: the checks of good_thomas_composite.h
// and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_composite.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COMPOSITE_STEPS(28)

QFX_STEPS(28, Length28ConstantInputLeavesTheCosineSumRoundings) {
  // Twenty-eight ones, flag 8: Re X[0] = 28; Re X[4], Re X[8], Re X[12] are
  // the roundings of the cosine sums of column 0 (about -4.4e-16, -8.9e-16,
  // -8.9e-16, in both precisions); every other element exactly zero.
  for (bool f32 : {false, true}) {
    const std::vector<double> y = run(Fmt::CCS, 28, f32, std::vector<double>(28, 1.0), 8);
    EXPECT_EQ(y[0], 28.0);
    const double about[] = {-4.4e-16, -8.9e-16, -8.9e-16};
    for (int i = 0; i < 3; ++i) {
      const double v = y[8 + 8 * i];
      EXPECT_NEAR(v, about[i], 0.05e-15) << (f32 ? "32f" : "64f") << " Re X[" << 4 + 4 * i << "]";
    }
    for (int c = 1; c < 30; ++c) {
      if (c == 8 || c == 16 || c == 24) continue;
      EXPECT_TRUE(same_bits(y[c], 0.0)) << (f32 ? "32f" : "64f") << " element " << c << ": " << y[c];
    }
  }
}

}  // namespace
