// The real inverse kernels of length 60 (GoodThomas_4x3x5_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

// The length stands twice in each case, in the registration and in the call, and the two must
// agree: the body passes its own 60.
QFX_STEPS(60, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_classes::EveryOutputIsItsFormulaBitForBit(60);
}
QFX_STEPS(60, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_classes::CancellingInputsMatchTheStepsBitForBit(60);
}
QFX_STEPS(60, FormatsAgreeBitForBitButTheNamedVariants) {
  good_thomas_classes::FormatsAgreeBitForBitButTheNamedVariants(60);
}
QFX_STEPS(60, TheScaleIsTheLastOperation) {
  good_thomas_classes::TheScaleIsTheLastOperation(60);
}
// Unscaled, a forward and an inverse transform of length 60 return 60 times the signal, so the
// round trip needs a factor of 1/60.
QFX_STEPS(60, TheForwardTransformAndBackReturnTheSignal) {
  good_thomas_classes::TheForwardTransformAndBackReturnTheSignal(60);
}

}  // namespace
