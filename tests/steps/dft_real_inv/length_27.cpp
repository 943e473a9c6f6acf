// The real inverse kernels of length 27 (CooleyTukey_27_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_STEPS(27, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_cooley_tukey::EveryOutputIsItsFormulaBitForBit(27);
}
QFX_STEPS(27, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_cooley_tukey::CancellingInputsMatchTheStepsBitForBit(27);
}
QFX_STEPS(27, ImpulseSpectraGiveTheirExactOrNearValues) {
  good_thomas_cooley_tukey::ImpulseSpectraGiveTheirExactOrNearValues(27);
}
QFX_STEPS(27, ImaginaryPartMeetsSqrt3Undoubled) {
  for (const auto& row : good_thomas_cooley_tukey::kUndoubledRows)
    if (row.n == 27) good_thomas_cooley_tukey::ImaginaryPartMeetsSqrt3Undoubled(row);
}

}  // namespace
