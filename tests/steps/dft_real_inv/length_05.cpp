// The real inverse kernels of length 5 (DirectSymmetric_5_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_STEPS(5, SinglePrecisionKernelsFollowTheirStepsBitForBit) {
  one_module::SinglePrecisionKernelsFollowTheirStepsBitForBit(5);
}
QFX_STEPS(5, DoublePrecisionKernelsFollowTheirSumsBitForBit) {
  one_module::DoublePrecisionKernelsFollowTheirSumsBitForBit(5);
}

}  // namespace
