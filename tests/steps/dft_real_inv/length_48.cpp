// The real inverse kernels of length 48 (GoodThomas_16x3_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_TWIDDLES_INVERSE_STEPS(48)
QFX_STEPS(48, TheColumnBinsOf48GiveTheirStatedValues) {
  good_thomas_twiddles::TheColumnBinsOf48GiveTheirStatedValues();
}

}  // namespace
