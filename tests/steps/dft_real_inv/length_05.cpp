// The real inverse kernels of length 5 (DirectSymmetric_5_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_ONE_MODULE_INVERSE_STEPS(5)

}  // namespace
