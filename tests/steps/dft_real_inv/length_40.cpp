// The real inverse kernels of length 40 (GoodThomas_5x8_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_TWIDDLES_INVERSE_STEPS(40)
QFX_STEPS(40, WrittenOutConstantsAreTheNearestDoubles) {
  good_thomas_twiddles::WrittenOutConstantsAreTheNearestDoubles();
}
QFX_STEPS(40, OneColumnGivesOutputsOfItsPeriod) {
  good_thomas_twiddles::OneColumnGivesOutputsOfItsPeriod();
}

}  // namespace
