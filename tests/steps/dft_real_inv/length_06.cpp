// The real inverse kernels of length 6 (GoodThomas_2x3_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_STEPS(6, WrittenOutConstantsAreThePrintedOnes) {
  good_thomas_cooley_tukey::WrittenOutConstantsAreThePrintedOnes();
}
QFX_STEPS(6, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_cooley_tukey::EveryOutputIsItsFormulaBitForBit(6);
}
QFX_STEPS(6, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_cooley_tukey::CancellingInputsMatchTheStepsBitForBit(6);
}
QFX_STEPS(6, ImpulseSpectraGiveTheirExactOrNearValues) {
  good_thomas_cooley_tukey::ImpulseSpectraGiveTheirExactOrNearValues(6);
}

}  // namespace
