// The real inverse kernels of length 35 (GoodThomas_5x7_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_DIRECT_ROWS_INVERSE_STEPS(35)

}  // namespace
