// The real inverse kernels of length 15 (GoodThomas_3x5_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "step_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_INVERSE_STEPS(15)
QFX_STEPS_ON_ROWS(15, good_thomas_prime_rows, kUndoubledRows, n, ImaginaryPartMeetsSqrt3Undoubled)
QFX_STEPS_ON_ROWS(15, good_thomas_prime_rows, kStatedRows, n, SingleBinGivesItsExactPattern)

}  // namespace
