// The real inverse kernels of length 52 (GoodThomas_13x4_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(52)
QFX_STEPS(52, EveryOutputIsItsWrittenStepsBitForBit) {
  rader_factor::EveryOutputIsItsWrittenStepsBitForBit(52);
}
QFX_STEPS(52, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(52);
}
QFX_STEPS(52, TheQuarterBinOf52GivesItsExactValues) {
  rader_factor::TheQuarterBinOf52GivesItsExactValues();
}

}  // namespace
