// The real forward kernels of length 30 (GoodThomas 5x3x2): the checks of
// good_thomas_carried_negations.h, the written forms told apart from the
// algebraically equal ones, and the constants of its modules.
#include <gtest/gtest.h>

#include <vector>

#include "good_thomas_carried_negations.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_CARRIED_NEGATIONS_STEPS(30)

QFX_STEPS(30, Length30ImX5AndImX3AreSubtractionsFromZero) {
  // Im X[5] = 0 - s*(H1 - H0) and Im X[3] = 0 - s*(C1 - C0) from the carried
  // values of n3 = 1 and 0, not s*(H0 - H1): a zero is stored +0.0.
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(30, f32, Alt::Im5And3Plain, {7, 11}), 0) << (f32 ? "32f" : "64f");
  }
}

// The constants of the 3-point module that the steps use, against the
// values the kernels' documentation prints (to the digits it prints) and
// the sign-free forms.
QFX_STEPS(30, TableConstantsAreTheNearestDoubles) {
  EXPECT_EQ(sin_pi(1, 3), 0.8660254037844386);
}

}  // namespace
