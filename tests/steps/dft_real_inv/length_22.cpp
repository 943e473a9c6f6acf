// The real inverse kernels of length 22 (GoodThomas_11x2_H): the cases of
// good_thomas_prime_rows.h.
#include <gtest/gtest.h>

#include "good_thomas_prime_rows.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_PRIME_ROWS_INVERSE_STEPS(22)

}  // namespace
