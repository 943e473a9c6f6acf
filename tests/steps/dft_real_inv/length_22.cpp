// The real inverse kernels of length 22 (GoodThomas_11x2_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(22, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_prime_rows::EveryOutputIsItsFormulaBitForBit(22);
}
QFX_STEPS(22, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_prime_rows::CancellingInputsMatchTheStepsBitForBit(22);
}
QFX_STEPS(22, FormatsAgreeAndUnreadCcsElementsAreIgnored) {
  good_thomas_prime_rows::FormatsAgreeAndUnreadCcsElementsAreIgnored(22);
}
QFX_STEPS(22, ImpulseSpectraGiveTheirExactOrNearValues) {
  good_thomas_prime_rows::ImpulseSpectraGiveTheirExactOrNearValues(22);
}
QFX_STEPS(22, DoublingOverflowsAboveHalfTheLargestFloat) {
  good_thomas_prime_rows::DoublingOverflowsAboveHalfTheLargestFloat(22);
}

}  // namespace
