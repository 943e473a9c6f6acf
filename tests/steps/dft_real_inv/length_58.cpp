// The real inverse kernels of length 58 (GoodThomas_29x2_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(58)
QFX_STEPS(58, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(58);
}

}  // namespace
