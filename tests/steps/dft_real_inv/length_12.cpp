// The real inverse kernels of length 12 (GoodThomas_3x4_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COOLEY_TUKEY_INVERSE_STEPS(12)
QFX_STEPS(12, ImaginaryPartMeetsSqrt3Undoubled) {
  for (const auto& row : good_thomas_cooley_tukey::kUndoubledRows)
    if (row.n == 12) good_thomas_cooley_tukey::ImaginaryPartMeetsSqrt3Undoubled(row);
}

}  // namespace
