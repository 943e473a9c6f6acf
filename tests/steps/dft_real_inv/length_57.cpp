// The real inverse kernels of length 57 (GoodThomas_3x19_H): the cases of
// rader_factor.h.
#include <gtest/gtest.h>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_INVERSE_STEPS(57)
QFX_STEPS(57, TheThirdBinGivesItsExactValues) {
  rader_factor::TheThirdBinGivesItsExactValues(57);
}

}  // namespace
