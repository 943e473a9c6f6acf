// The real forward kernels of length 6 (GoodThomas_R): every output against
// its formula, the constant, impulse and alternating inputs, the outputs
// scaled in single precision.
#include <gtest/gtest.h>

#include <vector>

#include "written_formulas.h"
#include "steps.h"

namespace {

QFX_WRITTEN_FORMULAS_STEPS(6)

QFX_STEPS(6, OutputsAreScaledInSinglePrecision) { expect_scaled_in_single_but({6, {3}, {}}); }

}  // namespace
