// The real inverse kernels of length 18 (GoodThomas_2x9_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(18, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_prime_rows::EveryOutputIsItsFormulaBitForBit(18);
}
QFX_STEPS(18, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_prime_rows::CancellingInputsMatchTheStepsBitForBit(18);
}
// As 18 is even, CCS stores imaginary parts for bins 0 and 9, which are zero for a real signal and
// have no place in Pack.
QFX_STEPS(18, FormatsAgreeAndUnreadCcsElementsAreIgnored) {
  good_thomas_prime_rows::FormatsAgreeAndUnreadCcsElementsAreIgnored(18);
}
QFX_STEPS(18, ImpulseSpectraGiveTheirExactOrNearValues) {
  good_thomas_prime_rows::ImpulseSpectraGiveTheirExactOrNearValues(18);
}
// A float of 2e38 doubles to 4e38, past the largest float of about 3.4e38, and so becomes
// infinity.
QFX_STEPS(18, DoublingOverflowsAboveHalfTheLargestFloat) {
  good_thomas_prime_rows::DoublingOverflowsAboveHalfTheLargestFloat(18);
}

}  // namespace
