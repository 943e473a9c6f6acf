// The real inverse kernels of length 16 (CooleyTukey_16_H): the cases of
// split_radix.h.
#include <gtest/gtest.h>

#include "split_radix.h"
#include "steps.h"

namespace {

QFX_SPLIT_RADIX_INVERSE_STEPS(16)
QFX_STEPS(16, RotationsAreOneStepPerPart) {
  split_radix::RotationsAreOneStepPerPart();
}

}  // namespace
