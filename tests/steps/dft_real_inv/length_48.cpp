// The real inverse kernels of length 48 (GoodThomas_16x3_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_STEPS(48, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_twiddles::EveryOutputIsItsFormulaBitForBit(48);
}
QFX_STEPS(48, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_twiddles::CancellingInputsMatchTheStepsBitForBit(48);
}
QFX_STEPS(48, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_twiddles::FormatsAgreeBitForBitButTheNamedVariant(48);
}
QFX_STEPS(48, TheColumnBinsOf48GiveTheirStatedValues) {
  good_thomas_twiddles::TheColumnBinsOf48GiveTheirStatedValues();
}

}  // namespace
