// The real inverse kernels of length 64 (CooleyTukey_64_H): the cases of
// split_radix.h.
#include <gtest/gtest.h>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_SPLIT_RADIX_INVERSE_STEPS(64)

}  // namespace
