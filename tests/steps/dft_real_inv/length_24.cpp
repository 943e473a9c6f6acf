// The real inverse kernels of length 24 (GoodThomas_8x3_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_DIRECT_ROWS_INVERSE_STEPS(24)
QFX_STEPS(24, WrittenOutConstantsAreThePrintedOnes) {
  good_thomas_direct_rows::WrittenOutConstantsAreThePrintedOnes();
}
QFX_STEPS(24, ColumnSpectraGiveTheirStatedValues) {
  good_thomas_direct_rows::ColumnSpectraGiveTheirStatedValues();
}
QFX_STEPS(24, OneBinOfAColumnReachesEveryOutput) {
  good_thomas_direct_rows::OneBinOfAColumnReachesEveryOutput();
}

}  // namespace
