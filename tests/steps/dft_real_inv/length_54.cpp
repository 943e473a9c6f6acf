// The real inverse kernels of length 54 (GoodThomas_27x2_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

QFX_STEPS(54, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_classes::EveryOutputIsItsFormulaBitForBit(54);
}
QFX_STEPS(54, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_classes::CancellingInputsMatchTheStepsBitForBit(54);
}
QFX_STEPS(54, FormatsAgreeBitForBitButTheNamedVariants) {
  good_thomas_classes::FormatsAgreeBitForBitButTheNamedVariants(54);
}
QFX_STEPS(54, TheScaleIsTheLastOperation) {
  good_thomas_classes::TheScaleIsTheLastOperation(54);
}
QFX_STEPS(54, TheForwardTransformAndBackReturnTheSignal) {
  good_thomas_classes::TheForwardTransformAndBackReturnTheSignal(54);
}
QFX_STEPS(54, ImaginaryPartsThatMeetSqrt3GiveItExactly) {
  good_thomas_classes::ImaginaryPartsThatMeetSqrt3GiveItExactly();
}
QFX_STEPS(54, UndoubledImaginaryPartsDoNotOverflowAtTheDoubling) {
  good_thomas_classes::UndoubledImaginaryPartsDoNotOverflowAtTheDoubling();
}

}  // namespace
