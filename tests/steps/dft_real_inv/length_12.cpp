// The real inverse kernels of length 12 (GoodThomas_3x4_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "step_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COOLEY_TUKEY_INVERSE_STEPS(12)
QFX_STEPS_ON_ROWS(12, good_thomas_cooley_tukey, kUndoubledRows, n, ImaginaryPartMeetsSqrt3Undoubled)

}  // namespace
