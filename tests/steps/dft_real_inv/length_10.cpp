// The real inverse kernels of length 10 (GoodThomas_2x5_H): the cases of
// good_thomas_cooley_tukey.h.
#include <gtest/gtest.h>

#include "good_thomas_cooley_tukey.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COOLEY_TUKEY_INVERSE_STEPS(10)

}  // namespace
