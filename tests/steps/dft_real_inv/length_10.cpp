// The real inverse kernels of length 10 (GoodThomas_2x5_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_STEPS(10, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_cooley_tukey::EveryOutputIsItsFormulaBitForBit(10);
}
QFX_STEPS(10, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_cooley_tukey::CancellingInputsMatchTheStepsBitForBit(10);
}
QFX_STEPS(10, ImpulseSpectraGiveTheirExactOrNearValues) {
  good_thomas_cooley_tukey::ImpulseSpectraGiveTheirExactOrNearValues(10);
}

}  // namespace
