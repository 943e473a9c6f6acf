// The real forward kernels of length 22: the checks of good_thomas_prime_rows.h,
// its scale values and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_STEPS(22)

QFX_STEPS(22, ScaleValues) { expect_scale_values({22, 0.21320071635561041, 1}); }

QFX_STEPS(22, ConstantInputsLeaveCosineSumResidues) {
  expect_cosine_sum_residues({22, {{2, -4.4e-16}, {4, 1.1e-16}, {6, 4.4e-16}}});
}

}  // namespace
