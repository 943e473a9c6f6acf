// Complex DFT of length 47: the rows of the squares in double precision.
#include <gtest/gtest.h>

#include "square_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(47, DoubleEqualRowsCancelTheSineParts) { expect_equal_rows_cancel_the_sine_parts(47); }

QFX_STEPS(47, DoubleSquaresGiveTheGaussSums) { expect_squares_give_the_gauss_sums(47); }

}  // namespace
