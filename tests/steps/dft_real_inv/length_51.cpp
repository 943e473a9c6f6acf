// The real inverse kernels of length 51 (GoodThomas_3x17_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(51)
QFX_STEPS(51, TheThirdBinGivesItsExactValues) {
  rader_factor::TheThirdBinGivesItsExactValues(51);
}

}  // namespace
