// The real inverse kernels of length 3 (DirectSymmetric_3_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_ONE_MODULE_INVERSE_STEPS(3)
QFX_STEPS(3, ABinThatOverflowsWhenDoubledGivesInfinitiesAndNaNs) {
  one_module::ABinThatOverflowsWhenDoubledGivesInfinitiesAndNaNs();
}

}  // namespace
