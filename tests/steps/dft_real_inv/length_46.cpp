// The real inverse kernels of length 46 (GoodThomas_23x2_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(46, FormatsAgreeBitForBitButTheNamedVariant) {
  rader_factor::FormatsAgreeBitForBitButTheNamedVariant(46);
}
QFX_STEPS(46, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(46);
}
QFX_STEPS(46, ZerosAndLoneBinsGiveTheirValues) {
  rader_factor::ZerosAndLoneBinsGiveTheirValues(46);
}
QFX_STEPS(46, InPlaceGivesTheSameOutputs) {
  rader_factor::InPlaceGivesTheSameOutputs(46);
}

}  // namespace
