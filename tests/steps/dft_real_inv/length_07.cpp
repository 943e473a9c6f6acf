// The real inverse kernels of length 7 (DirectSymmetric_7_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_ONE_MODULE_INVERSE_STEPS(7)
QFX_STEPS(7, TheModelsSeparateTheVariants) {
  one_module::TheModelsSeparateTheVariants();
}
QFX_STEPS(7, Length7CcsDiffersFromPackInTheLastBitsOnly) {
  one_module::Length7CcsDiffersFromPackInTheLastBitsOnly();
}

}  // namespace
