// The real inverse kernels of length 63 (GoodThomas_9x7_H): the cases of
// good_thomas_classes.h.
#include <gtest/gtest.h>

#include "good_thomas_classes.h"
#include "steps.h"

namespace {

// The factors 9 and 7 are coprime, as a Good-Thomas index map requires. As 63 is odd, there is no
// real middle bin: bins 1 to 31 all have imaginary parts.
QFX_STEPS(63, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_classes::EveryOutputIsItsFormulaBitForBit(63);
}
QFX_STEPS(63, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_classes::CancellingInputsMatchTheStepsBitForBit(63);
}
QFX_STEPS(63, FormatsAgreeBitForBitButTheNamedVariants) {
  good_thomas_classes::FormatsAgreeBitForBitButTheNamedVariants(63);
}
QFX_STEPS(63, TheScaleIsTheLastOperation) {
  good_thomas_classes::TheScaleIsTheLastOperation(63);
}
// The unscaled round trip gains a factor of 63, whose reciprocal has no exact binary value.
QFX_STEPS(63, TheForwardTransformAndBackReturnTheSignal) {
  good_thomas_classes::TheForwardTransformAndBackReturnTheSignal(63);
}

}  // namespace
