// Hartley transform of length 54 (GoodThomas 27 x 2): the two classes'
// 27-point modules.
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

#include "steps.h"
#include "good_thomas.h"

namespace {

// Length 54 runs the same 27-point module (root squared) on class 0 (the
// even elements) and on class 1 (x[(2j + 27) mod 54]), except that in 32f
// the class-1 module forms the inputs of its first two rotations as double
// sums. The same 27 values placed in either class therefore give the same
// even outputs bit for bit in 64f, and in 32f the same outputs up to
// rounding, with the last bits differing for some inputs.
QFX_STEPS(54, ClassOneRotationsTakeDoubleSums) {
  const int n = 54;
  int differing = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<double> y = values<float>(27, 100 + seed);
    std::vector<double> x0(n, 0.0), x1(n, 0.0);
    for (int j = 0; j < 27; ++j) {
      x0[2 * j] = y[j];
      x1[(2 * j + 27) % n] = y[j];
    }
    const std::vector<double> a0 = run<double>(n, x0, 8), a1 = run<double>(n, x1, 8);
    const std::vector<double> b0 = run<float>(n, x0, 8), b1 = run<float>(n, x1, 8);
    bool differs = false;
    for (int k = 0; k < n; k += 2) {
      EXPECT_TRUE(qfxtest::same_bits(a0[k], a1[k])) << "64f seed " << seed << " k " << k;
      EXPECT_NEAR(b0[k], b1[k], 4e-6) << "32f seed " << seed << " k " << k;
      differs = differs || !qfxtest::same_bits(b0[k], b1[k]);
    }
    differing += differs;
  }
  EXPECT_GT(differing, 0) << "the class-1 rotations round like the class-0 ones";
}

}  // namespace
