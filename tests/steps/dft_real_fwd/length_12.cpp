// The real forward kernels of length 12 (GoodThomas_R): every output
// against its formula, the constant, impulse and alternating inputs, and
// Re X[2], Im X[2], Re X[4], Im X[4] the only outputs scaled in double.
#include <gtest/gtest.h>

#include <vector>

#include "written_formulas.h"
#include "steps.h"

namespace {

QFX_WRITTEN_FORMULAS_STEPS(12)

QFX_STEPS(12, OnlyTheFourStepsOfLength12AreScaledInDouble) {
  expect_scaled_in_single_but({12, {3, 9, 11}, {4, 5, 8, 9}});
}

}  // namespace
