// The real inverse kernels of length 21 (GoodThomas_3x7_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_INVERSE_STEPS(21)
QFX_STEPS(21, ImaginaryPartMeetsSqrt3Undoubled) {
  for (const auto& row : good_thomas_prime_rows::kUndoubledRows)
    if (row.n == 21) good_thomas_prime_rows::ImaginaryPartMeetsSqrt3Undoubled(row);
}
QFX_STEPS(21, SingleBinGivesItsExactPattern) {
  for (const auto& row : good_thomas_prime_rows::kStatedRows)
    if (row.n == 21) good_thomas_prime_rows::SingleBinGivesItsExactPattern(row);
}

}  // namespace
