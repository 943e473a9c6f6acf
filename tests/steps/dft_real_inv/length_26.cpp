// The real inverse kernels of length 26 (GoodThomas_2x13_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(26, EveryOutputIsItsWrittenStepsBitForBit) {
  rader_factor::EveryOutputIsItsWrittenStepsBitForBit(26);
}
QFX_STEPS(26, FormatsAgreeBitForBitButTheNamedVariant) {
  rader_factor::FormatsAgreeBitForBitButTheNamedVariant(26);
}
QFX_STEPS(26, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(26);
}
QFX_STEPS(26, ZerosAndLoneBinsGiveTheirValues) {
  rader_factor::ZerosAndLoneBinsGiveTheirValues(26);
}
QFX_STEPS(26, InPlaceGivesTheSameOutputs) {
  rader_factor::InPlaceGivesTheSameOutputs(26);
}

}  // namespace
