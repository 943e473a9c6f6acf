// The real inverse kernels of length 57 (GoodThomas_3x19_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_STEPS(57, FormatsAgreeBitForBitButTheNamedVariant) {
  rader_factor::FormatsAgreeBitForBitButTheNamedVariant(57);
}
QFX_STEPS(57, ZerosAndLoneBinsGiveTheirValues) {
  rader_factor::ZerosAndLoneBinsGiveTheirValues(57);
}
QFX_STEPS(57, TheThirdBinGivesItsExactValues) {
  rader_factor::TheThirdBinGivesItsExactValues(57);
}
QFX_STEPS(57, InPlaceGivesTheSameOutputs) {
  rader_factor::InPlaceGivesTheSameOutputs(57);
}

}  // namespace
