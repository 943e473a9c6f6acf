// The real forward kernels of length 33: the checks of good_thomas_composite.h
// and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_composite.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COMPOSITE_STEPS(33)

QFX_STEPS(33, Length33ConstantInputAndImpulseAtX1) {
  for (bool f32 : {false, true}) {
    // Ones, flag 2: Re X[0] = 33 exactly, the rest zero to within the
    // rounding of the double sums of products.
    const std::vector<double> y = run(Fmt::CCS, 33, f32, std::vector<double>(33, 1.0), 2);
    EXPECT_EQ(y[0], 33.0);
    for (int c = 1; c < 34; ++c) EXPECT_LT(std::fabs(y[c]), 1e-14) << (f32 ? "32f" : "64f") << " element " << c;
    // x[1] = 1, flag 2: X[k] = w33^k to within the rounding of the precision.
    std::vector<double> x(33, 0.0);
    x[1] = 1.0;
    const std::vector<double> z = run(Fmt::CCS, 33, f32, x, 2);
    const double tol = f32 ? 3e-7 : 1e-15;
    for (int k = 0; k <= 16; ++k) {
      const qfxtest::Cx w = qfxtest::root(k, 33, -1);
      EXPECT_NEAR(z[2 * k], static_cast<double>(w.real()), tol) << "Re X[" << k << "]";
      EXPECT_NEAR(z[2 * k + 1], static_cast<double>(w.imag()), tol) << "Im X[" << k << "]";
    }
  }
}

}  // namespace
