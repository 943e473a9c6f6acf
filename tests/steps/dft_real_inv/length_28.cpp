// The real inverse kernels of length 28 (GoodThomas_4x7_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(28, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_direct_rows::EveryOutputIsItsFormulaBitForBit(28);
}
QFX_STEPS(28, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_direct_rows::CancellingInputsMatchTheStepsBitForBit(28);
}
QFX_STEPS(28, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_direct_rows::FormatsAgreeBitForBitButTheNamedVariant(28);
}

}  // namespace
