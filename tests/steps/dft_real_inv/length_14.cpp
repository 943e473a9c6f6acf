// The real inverse kernels of length 14 (GoodThomas_2x7_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(14, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_prime_rows::EveryOutputIsItsFormulaBitForBit(14);
}
QFX_STEPS(14, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_prime_rows::CancellingInputsMatchTheStepsBitForBit(14);
}
QFX_STEPS(14, FormatsAgreeAndUnreadCcsElementsAreIgnored) {
  good_thomas_prime_rows::FormatsAgreeAndUnreadCcsElementsAreIgnored(14);
}
QFX_STEPS(14, ImpulseSpectraGiveTheirExactOrNearValues) {
  good_thomas_prime_rows::ImpulseSpectraGiveTheirExactOrNearValues(14);
}
QFX_STEPS(14, DoublingOverflowsAboveHalfTheLargestFloat) {
  good_thomas_prime_rows::DoublingOverflowsAboveHalfTheLargestFloat(14);
}
QFX_STEPS(14, RealBinsGiveSumAndDifference) {
  good_thomas_prime_rows::RealBinsGiveSumAndDifference();
}
QFX_STEPS(14, ScaleValuesOfFlagsFourAndTwo) {
  good_thomas_prime_rows::ScaleValuesOfFlagsFourAndTwo();
}

}  // namespace
