// The real forward kernels of length 27 (CooleyTukey 9 x 3): the exact
// values of special inputs, a constant that leaves only X[0], and the real
// column against its forms.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cooley_tukey.h"
#include "steps.h"

namespace {

QFX_COOLEY_TUKEY_REAL_FORWARD_STEPS(27)

QFX_STEPS(27, ConstantInputLeavesOnlyX0) { constant_input_leaves_only_x0(27); }

QFX_STEPS(27, RealColumnFollowsItsFormsAndIsScaledInDouble) {
  int single_scale_differs = 0;
  real_column_follows_its_forms(27, &single_scale_differs);
  // Rounding before the scale would change the last bit for some inputs.
  EXPECT_GT(single_scale_differs, 0);
}

}  // namespace
