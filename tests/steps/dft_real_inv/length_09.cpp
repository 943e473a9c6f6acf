// The real inverse kernels of length 9 (CooleyTukey_9_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "step_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COOLEY_TUKEY_INVERSE_STEPS(9)
QFX_STEPS_ON_ROWS(9, good_thomas_cooley_tukey, kUndoubledRows, n, ImaginaryPartMeetsSqrt3Undoubled)

}  // namespace
