// The real inverse kernels of length 62 (GoodThomas_31x2_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(62)
QFX_STEPS(62, EvenAndOddBinsGiveTheirHalfPeriodsBitForBit) {
  rader_factor::EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(62);
}

}  // namespace
