// The real inverse kernels of length 34 (GoodThomas_17x2_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(34)
QFX_STEPS(34, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(34);
}

}  // namespace
