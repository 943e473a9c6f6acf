// The real inverse kernels of length 58 (GoodThomas_29x2_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(58, FormatsAgreeBitForBitButTheNamedVariant) {
  rader_factor::FormatsAgreeBitForBitButTheNamedVariant(58);
}
QFX_STEPS(58, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(58);
}
QFX_STEPS(58, ZerosAndLoneBinsGiveTheirValues) {
  rader_factor::ZerosAndLoneBinsGiveTheirValues(58);
}
QFX_STEPS(58, InPlaceGivesTheSameOutputs) {
  rader_factor::InPlaceGivesTheSameOutputs(58);
}

}  // namespace
