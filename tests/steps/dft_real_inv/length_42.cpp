// The real inverse kernels of length 42 (GoodThomas_2x3x7_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_STEPS(42, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_twiddles::EveryOutputIsItsFormulaBitForBit(42);
}
QFX_STEPS(42, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_twiddles::CancellingInputsMatchTheStepsBitForBit(42);
}
QFX_STEPS(42, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_twiddles::FormatsAgreeBitForBitButTheNamedVariant(42);
}

}  // namespace
