// The real inverse kernels of length 62 (GoodThomas_31x2_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(62, FormatsAgreeBitForBitButTheNamedVariant) {
  rader_factor::FormatsAgreeBitForBitButTheNamedVariant(62);
}
QFX_STEPS(62, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(62);
}
QFX_STEPS(62, ZerosAndLoneBinsGiveTheirValues) {
  rader_factor::ZerosAndLoneBinsGiveTheirValues(62);
}
QFX_STEPS(62, InPlaceGivesTheSameOutputs) {
  rader_factor::InPlaceGivesTheSameOutputs(62);
}

}  // namespace
