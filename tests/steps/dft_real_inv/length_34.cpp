// The real inverse kernels of length 34 (GoodThomas_17x2_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(34, FormatsAgreeBitForBitButTheNamedVariant) {
  rader_factor::FormatsAgreeBitForBitButTheNamedVariant(34);
}
QFX_STEPS(34, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(34);
}
QFX_STEPS(34, ZerosAndLoneBinsGiveTheirValues) {
  rader_factor::ZerosAndLoneBinsGiveTheirValues(34);
}
QFX_STEPS(34, InPlaceGivesTheSameOutputs) {
  rader_factor::InPlaceGivesTheSameOutputs(34);
}

}  // namespace
