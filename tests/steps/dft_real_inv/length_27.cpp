// The real inverse kernels of length 27 (CooleyTukey_27_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COOLEY_TUKEY_INVERSE_STEPS(27)
QFX_STEPS(27, ImaginaryPartMeetsSqrt3Undoubled) {
  for (const auto& row : good_thomas_cooley_tukey::kUndoubledRows)
    if (row.n == 27) good_thomas_cooley_tukey::ImaginaryPartMeetsSqrt3Undoubled(row);
}

}  // namespace
