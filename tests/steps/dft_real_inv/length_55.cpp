// The real inverse kernels of length 55 (GoodThomas_5x11_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

QFX_STEPS(55, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_classes::EveryOutputIsItsFormulaBitForBit(55);
}
QFX_STEPS(55, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_classes::CancellingInputsMatchTheStepsBitForBit(55);
}
QFX_STEPS(55, FormatsAgreeBitForBitButTheNamedVariants) {
  good_thomas_classes::FormatsAgreeBitForBitButTheNamedVariants(55);
}
QFX_STEPS(55, TheScaleIsTheLastOperation) {
  good_thomas_classes::TheScaleIsTheLastOperation(55);
}
QFX_STEPS(55, TheForwardTransformAndBackReturnTheSignal) {
  good_thomas_classes::TheForwardTransformAndBackReturnTheSignal(55);
}

}  // namespace
