// The real inverse kernels of length 32 (CooleyTukey_32_H): the cases of
// split_radix.h.
#include <gtest/gtest.h>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_SPLIT_RADIX_INVERSE_STEPS(32)

}  // namespace
