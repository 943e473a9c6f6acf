// Complex DFT of length 59: the rows of the squares in double precision.
#include <gtest/gtest.h>

#include "square_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(59, DoubleEqualRowsCancelTheSineParts) { expect_equal_rows_cancel_the_sine_parts(59); }

QFX_STEPS(59, DoubleSquaresGiveTheGaussSums) { expect_squares_give_the_gauss_sums(59); }

}  // namespace
