// The real inverse kernels of length 24 (GoodThomas_8x3_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_STEPS(24, WrittenOutConstantsAreThePrintedOnes) {
  good_thomas_direct_rows::WrittenOutConstantsAreThePrintedOnes();
}
QFX_STEPS(24, EveryOutputIsItsFormulaBitForBit) {
  good_thomas_direct_rows::EveryOutputIsItsFormulaBitForBit(24);
}
QFX_STEPS(24, CancellingInputsMatchTheStepsBitForBit) {
  good_thomas_direct_rows::CancellingInputsMatchTheStepsBitForBit(24);
}
QFX_STEPS(24, FormatsAgreeBitForBitButTheNamedVariant) {
  good_thomas_direct_rows::FormatsAgreeBitForBitButTheNamedVariant(24);
}
QFX_STEPS(24, ColumnSpectraGiveTheirStatedValues) {
  good_thomas_direct_rows::ColumnSpectraGiveTheirStatedValues();
}
QFX_STEPS(24, OneBinOfAColumnReachesEveryOutput) {
  good_thomas_direct_rows::OneBinOfAColumnReachesEveryOutput();
}

}  // namespace
