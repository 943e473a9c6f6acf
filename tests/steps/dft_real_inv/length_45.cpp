// The real inverse kernels of length 45 (GoodThomas_5x9_H): the cases of
// good_thomas_twiddles.h.
#include <gtest/gtest.h>

#include "good_thomas_twiddles.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_TWIDDLES_INVERSE_STEPS(45)

}  // namespace
