// The real inverse kernels of length 42 (GoodThomas_2x3x7_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_TWIDDLES_INVERSE_STEPS(42)

}  // namespace
