// The real inverse kernels of length 33 (GoodThomas_3x11_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(33, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_direct_rows::EveryOutputIsItsFormulaBitForBit(33);
}
QFX_STEPS(33, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_direct_rows::CancellingInputsMatchTheStepsBitForBit(33);
}
QFX_STEPS(33, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_direct_rows::FormatsAgreeBitForBitButTheNamedVariant(33);
}

}  // namespace
