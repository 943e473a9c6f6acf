// The real inverse kernels of length 26 (GoodThomas_2x13_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(26)
QFX_STEPS(26, EveryOutputIsItsWrittenStepsBitForBit) {
  rader_factor::EveryOutputIsItsWrittenStepsBitForBit(26);
}
QFX_STEPS(26, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(26);
}

}  // namespace
