// The real inverse kernels of length 45 (GoodThomas_5x9_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_STEPS(45, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_twiddles::EveryOutputIsItsFormulaBitForBit(45);
}
QFX_STEPS(45, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_twiddles::CancellingInputsMatchTheStepsBitForBit(45);
}
QFX_STEPS(45, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_twiddles::FormatsAgreeBitForBitButTheNamedVariant(45);
}

}  // namespace
