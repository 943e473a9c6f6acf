// The real inverse kernels of length 38 (GoodThomas_2x19_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(38, FormatsAgreeBitForBitButTheNamedVariant) {
  rader_factor::FormatsAgreeBitForBitButTheNamedVariant(38);
}
QFX_STEPS(38, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(38);
}
QFX_STEPS(38, ZerosAndLoneBinsGiveTheirValues) {
  rader_factor::ZerosAndLoneBinsGiveTheirValues(38);
}
QFX_STEPS(38, InPlaceGivesTheSameOutputs) {
  rader_factor::InPlaceGivesTheSameOutputs(38);
}

}  // namespace
