// The real forward kernels of length 14: the checks of good_thomas_prime_rows.h,
// its scale values and the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_STEPS(14)

QFX_STEPS(14, ScaleValues) { expect_scale_values({14, 0, 0}); }

}  // namespace
