// The real inverse kernels of length 40 (GoodThomas_5x8_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_STEPS(40, WrittenOutConstantsAreTheNearestDoubles) {
  good_thomas_twiddles::WrittenOutConstantsAreTheNearestDoubles();
}
QFX_STEPS(40, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_twiddles::EveryOutputIsItsFormulaBitForBit(40);
}
QFX_STEPS(40, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_twiddles::CancellingInputsMatchTheStepsBitForBit(40);
}
QFX_STEPS(40, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_twiddles::FormatsAgreeBitForBitButTheNamedVariant(40);
}
QFX_STEPS(40, OneColumnGivesOutputsOfItsPeriod) {
  good_thomas_twiddles::OneColumnGivesOutputsOfItsPeriod();
}

}  // namespace
