// The real forward kernels of length 15: the checks of good_thomas_prime_rows.h,
// its scale values and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_STEPS(15)

QFX_STEPS(15, ScaleValues) { expect_scale_values({15, 0.2581988897471611, 1}); }

QFX_STEPS(15, Length15Column0ProductsAreFormedInDouble) {
  // Forming the products and their sums of Re X[3], Im X[3], Re X[6] and
  // Im X[6] in single precision instead changes at least one of them for
  // most random inputs.
  std::mt19937 gen(1515);
  int differs = 0;
  const int trials = 400;
  for (int trial = 0; trial < trials; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(15, true, gen, 0);
    const std::vector<float> x(xd.begin(), xd.end());
    const std::vector<double> y = ccs(15, true, xd, 2);
    const Spectrum<float> single = steps15(x, Rule<float>{1.0f}, true);
    bool any = false;
    for (int c : {6, 7, 12, 13}) any |= !same_bits(y[c], static_cast<double>(single[c]));
    differs += any;
  }
  EXPECT_GT(differs, trials / 2);
}

}  // namespace
