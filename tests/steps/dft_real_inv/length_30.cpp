// The real inverse kernels of length 30 (GoodThomas_3x10_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(30, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_direct_rows::EveryOutputIsItsFormulaBitForBit(30);
}
QFX_STEPS(30, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_direct_rows::CancellingInputsMatchTheStepsBitForBit(30);
}
QFX_STEPS(30, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_direct_rows::FormatsAgreeBitForBitButTheNamedVariant(30);
}
QFX_STEPS(30, UndoubledImaginaryPartsMeetSqrt3) {
  good_thomas_direct_rows::UndoubledImaginaryPartsMeetSqrt3();
}

}  // namespace
