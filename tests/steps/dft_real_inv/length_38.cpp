// The real inverse kernels of length 38 (GoodThomas_2x19_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(38)
QFX_STEPS(38, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(38);
}

}  // namespace
