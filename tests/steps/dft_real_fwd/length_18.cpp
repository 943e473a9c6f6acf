// The real forward kernels of length 18: the checks of good_thomas_composite.h
// and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_composite.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COMPOSITE_STEPS(18)

QFX_STEPS(18, Length18StatedScales) {
  // Flag 1, 2, 4 and 8 scale by 1/18, 1, 1/sqrt(18) and 1: the constant
  // input gives Re X[0] = 18*s; flags 2 and 8 give the same bits. The
  // double 1/sqrt(18) is 0.23570226039551587, one unit from the nearest.
  EXPECT_EQ(scale<double>(18, 4), 0.23570226039551587);
  EXPECT_NE(scale<double>(18, 4), static_cast<double>(1.0L / sqrtl(18.0L)));
  std::mt19937 gen(18);
  for (bool f32 : {false, true}) {
    const std::vector<double> x = input(18, f32, gen, 0);
    for (Fmt f : kFormats) {
      const std::vector<double> two = run(f, 18, f32, x, 2), eight = run(f, 18, f32, x, 8);
      for (size_t i = 0; i < two.size(); ++i) EXPECT_TRUE(same_bits(two[i], eight[i])) << "element " << i;
    }
    for (int32_t flag : {1, 2, 4, 8}) {
      const double s = f32 ? scale<float>(18, flag) : scale<double>(18, flag);
      const std::vector<double> y = run(Fmt::CCS, 18, f32, std::vector<double>(18, 1.0), flag);
      EXPECT_EQ(y[0], f32 ? static_cast<double>(18.0f * static_cast<float>(s)) : 18.0 * s) << flag;
    }
  }
}

}  // namespace
