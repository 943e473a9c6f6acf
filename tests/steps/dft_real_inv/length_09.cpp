// The real inverse kernels of length 9 (CooleyTukey_9_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COOLEY_TUKEY_INVERSE_STEPS(9)
QFX_STEPS(9, ImaginaryPartMeetsSqrt3Undoubled) {
  for (const auto& row : good_thomas_cooley_tukey::kUndoubledRows)
    if (row.n == 9) good_thomas_cooley_tukey::ImaginaryPartMeetsSqrt3Undoubled(row);
}

}  // namespace
