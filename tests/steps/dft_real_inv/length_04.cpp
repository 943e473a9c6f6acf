// The real inverse kernels of length 4 (Butterflies_4_H): the cases of
// one_module.h.
#include <gtest/gtest.h>

#include "one_module.h"
#include "steps.h"

namespace {

QFX_ONE_MODULE_INVERSE_STEPS(4)

}  // namespace
