// The real forward kernels of length 49 (CooleyTukey 7 x 7): the exact
// values of special inputs and the real column against its forms.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cooley_tukey.h"
#include "steps.h"

namespace {

QFX_COOLEY_TUKEY_REAL_FORWARD_STEPS(49)

QFX_STEPS(49, RealColumnFollowsItsFormsAndIsScaledInDouble) {
  int single_scale_differs = 0;
  real_column_follows_its_forms(49, &single_scale_differs);
  // Rounding before the scale would change the last bit for some inputs.
  EXPECT_GT(single_scale_differs, 0);
}

}  // namespace
