// The real inverse kernels of length 20 (GoodThomas_5x4_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(20, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_prime_rows::EveryOutputIsItsFormulaBitForBit(20);
}
QFX_STEPS(20, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_prime_rows::CancellingInputsMatchTheStepsBitForBit(20);
}
QFX_STEPS(20, FormatsAgreeAndUnreadCcsElementsAreIgnored) {
  good_thomas_prime_rows::FormatsAgreeAndUnreadCcsElementsAreIgnored(20);
}
QFX_STEPS(20, ImpulseSpectraGiveTheirExactOrNearValues) {
  good_thomas_prime_rows::ImpulseSpectraGiveTheirExactOrNearValues(20);
}
QFX_STEPS(20, DoublingOverflowsAboveHalfTheLargestFloat) {
  good_thomas_prime_rows::DoublingOverflowsAboveHalfTheLargestFloat(20);
}
QFX_STEPS(20, SingleBinGivesItsExactPattern) {
  for (const auto& row : good_thomas_prime_rows::kStatedRows)
    if (row.n == 20) good_thomas_prime_rows::SingleBinGivesItsExactPattern(row);
}
QFX_STEPS(20, Length20PackAssociatesColumnTwoOtherwise) {
  good_thomas_prime_rows::Length20PackAssociatesColumnTwoOtherwise();
}

}  // namespace
