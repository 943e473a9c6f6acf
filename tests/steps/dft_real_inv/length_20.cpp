// The real inverse kernels of length 20 (GoodThomas_5x4_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "step_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_INVERSE_STEPS(20)
QFX_STEPS_ON_ROWS(20, good_thomas_prime_rows, kStatedRows, n, SingleBinGivesItsExactPattern)
QFX_STEPS(20, Length20PackAssociatesColumnTwoOtherwise) {
  good_thomas_prime_rows::Length20PackAssociatesColumnTwoOtherwise();
}

}  // namespace
