// The real forward kernels of length 10 (GoodThomas_R): every output
// against its formula, the constant, impulse and alternating inputs, the
// outputs scaled in single precision.
#include <gtest/gtest.h>

#include <vector>

#include "written_formulas.h"
#include "steps.h"

namespace {

QFX_WRITTEN_FORMULAS_STEPS(10)

QFX_STEPS(10, OutputsAreScaledInSinglePrecision) { expect_scaled_in_single_but({10, {3, 5, 7}, {}}); }

}  // namespace
