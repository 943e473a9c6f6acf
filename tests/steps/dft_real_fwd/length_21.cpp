// The real forward kernels of length 21: the checks of good_thomas_prime_rows.h,
// its scale values and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_STEPS(21)

QFX_STEPS(21, ScaleValues) { expect_scale_values({21, 0.2182178902359924, 0}); }

QFX_STEPS(21, ConstantInputsLeaveCosineSumResidues) {
  expect_cosine_sum_residues({21, {{3, -3.3e-16}, {9, -6.7e-16}}});
}

}  // namespace
