// The real inverse kernels of length 2 (Butterflies_2_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_STEPS(2, SinglePrecisionKernelsFollowTheirStepsBitForBit) {
  one_module::SinglePrecisionKernelsFollowTheirStepsBitForBit(2);
}
QFX_STEPS(2, DoublePrecisionKernelsFollowTheirSumsBitForBit) {
  one_module::DoublePrecisionKernelsFollowTheirSumsBitForBit(2);
}

}  // namespace
