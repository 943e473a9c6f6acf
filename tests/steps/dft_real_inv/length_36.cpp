// The real inverse kernels of length 36 (GoodThomas_4x9_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(36, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_direct_rows::EveryOutputIsItsFormulaBitForBit(36);
}
QFX_STEPS(36, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_direct_rows::CancellingInputsMatchTheStepsBitForBit(36);
}
QFX_STEPS(36, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_direct_rows::FormatsAgreeBitForBitButTheNamedVariant(36);
}

}  // namespace
