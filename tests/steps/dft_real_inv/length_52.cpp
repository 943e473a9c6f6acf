// The real inverse kernels of length 52 (GoodThomas_13x4_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(52, EveryOutputIsItsWrittenStepsBitForBit) {
  rader_factor::EveryOutputIsItsWrittenStepsBitForBit(52);
}
QFX_STEPS(52, FormatsAgreeBitForBitButTheNamedVariant) {
  rader_factor::FormatsAgreeBitForBitButTheNamedVariant(52);
}
QFX_STEPS(52, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(52);
}
QFX_STEPS(52, ZerosAndLoneBinsGiveTheirValues) {
  rader_factor::ZerosAndLoneBinsGiveTheirValues(52);
}
QFX_STEPS(52, TheQuarterBinOf52GivesItsExactValues) {
  rader_factor::TheQuarterBinOf52GivesItsExactValues();
}
QFX_STEPS(52, InPlaceGivesTheSameOutputs) {
  rader_factor::InPlaceGivesTheSameOutputs(52);
}

}  // namespace
