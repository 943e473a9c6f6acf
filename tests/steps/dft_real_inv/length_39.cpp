// The real inverse kernels of length 39 (GoodThomas_13x3_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(39)
QFX_STEPS(39, EveryOutputIsItsWrittenStepsBitForBit) {
  rader_factor::EveryOutputIsItsWrittenStepsBitForBit(39);
}
QFX_STEPS(39, TheThirdBinGivesItsExactValues) {
  rader_factor::TheThirdBinGivesItsExactValues(39);
}

}  // namespace
