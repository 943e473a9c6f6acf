// The real inverse kernels of length 56 (GoodThomas_8x7_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

QFX_STEPS(56, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_classes::EveryOutputIsItsFormulaBitForBit(56);
}
QFX_STEPS(56, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_classes::CancellingInputsMatchTheStepsBitForBit(56);
}
QFX_STEPS(56, FormatsAgreeBitForBitButTheNamedVariants) {
  good_thomas_classes::FormatsAgreeBitForBitButTheNamedVariants(56);
}
QFX_STEPS(56, TheScaleIsTheLastOperation) {
  good_thomas_classes::TheScaleIsTheLastOperation(56);
}
QFX_STEPS(56, TheForwardTransformAndBackReturnTheSignal) {
  good_thomas_classes::TheForwardTransformAndBackReturnTheSignal(56);
}

}  // namespace
