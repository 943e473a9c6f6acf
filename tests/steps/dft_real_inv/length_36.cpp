// The real inverse kernels of length 36 (GoodThomas_4x9_H): the cases of
// good_thomas_direct_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_direct_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_DIRECT_ROWS_INVERSE_STEPS(36)

}  // namespace
