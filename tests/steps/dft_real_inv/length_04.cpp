// The real inverse kernels of length 4 (Butterflies_4_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_STEPS(4, SinglePrecisionKernelsFollowTheirStepsBitForBit) {
  one_module::SinglePrecisionKernelsFollowTheirStepsBitForBit(4);
}
QFX_STEPS(4, DoublePrecisionKernelsFollowTheirSumsBitForBit) {
  one_module::DoublePrecisionKernelsFollowTheirSumsBitForBit(4);
}

}  // namespace
