// The real inverse kernels of length 9 (CooleyTukey_9_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_STEPS(9, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_cooley_tukey::EveryOutputIsItsFormulaBitForBit(9);
}
QFX_STEPS(9, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_cooley_tukey::CancellingInputsMatchTheStepsBitForBit(9);
}
QFX_STEPS(9, ImpulseSpectraGiveTheirExactOrNearValues) {
  good_thomas_cooley_tukey::ImpulseSpectraGiveTheirExactOrNearValues(9);
}
QFX_STEPS(9, ImaginaryPartMeetsSqrt3Undoubled) {
  for (const auto& row : good_thomas_cooley_tukey::kUndoubledRows)
    if (row.n == 9) good_thomas_cooley_tukey::ImaginaryPartMeetsSqrt3Undoubled(row);
}

}  // namespace
