// The real inverse kernels of length 3 (DirectSymmetric_3_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_STEPS(3, SinglePrecisionKernelsFollowTheirStepsBitForBit) {
  one_module::SinglePrecisionKernelsFollowTheirStepsBitForBit(3);
}
QFX_STEPS(3, DoublePrecisionKernelsFollowTheirSumsBitForBit) {
  one_module::DoublePrecisionKernelsFollowTheirSumsBitForBit(3);
}
QFX_STEPS(3, ABinThatOverflowsWhenDoubledGivesInfinitiesAndNaNs) {
  one_module::ABinThatOverflowsWhenDoubledGivesInfinitiesAndNaNs();
}

}  // namespace
