// The real forward kernels of length 44 (GoodThomas 11x4): the checks of
// good_thomas_inner_transforms.h, the values stated for it, and the written forms
// told apart from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_inner_transforms.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_INNER_TRANSFORMS_STEPS(44)

QFX_STEPS(44, Length44Column3RunsOnTheCarriedJ) {
  // Column 3 forms its sums and differences of the carried J = -Im Y[3];
  // of its outputs only the directly taken Im X[12] = 0 - s*v, v =
  // (J0 + J2) + (J1 + J3), tells the two forms apart: a zero is +0.0 there,
  // where s*((I0 + I2) + (I1 + I3)) keeps the sign of a zero sum.
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(44, f32, Alt::TrueImag, {25}), 0) << (f32 ? "32f" : "64f");
  }
}

}  // namespace
