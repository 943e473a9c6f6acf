// The real forward kernels of length 45 (GoodThomas 5x9): the checks of
// good_thomas_inner_transforms.h, the values stated for it, and the written forms
// told apart from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_inner_transforms.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_INNER_TRANSFORMS_STEPS(45)

QFX_STEPS(45, ConstantAndAlternatingInputsGiveTheStatedValues) {
  for (const Stated& c : {
           Stated{45, 1.0, false, {{0, 45.0}}},
           Stated{45, 2.0, false, {{0, 90.0}}},
           Stated{45, -3.0, false, {{0, -135.0}}},
       })
    expect_stated(c);
}

QFX_STEPS(45, ConstantInputAtFlag4GivesTheStatedBinZero) {
  expect_printed_bin_zero({45, 6.7082039324993694, 6.7082042694091797f});
}

QFX_STEPS(45, AccurateWithinTheStatedBounds) { expect_accuracy(45, 2e-7L, 2e-14L, 45 * 3); }

QFX_STEPS(45, Length45ScalesZ3OfTheRealColumnInDouble) {
  // 32f: Re X[15] = (U_0 - 0.5*A)*s and Im X[15] = (r3*B)*s are scaled in
  // double before their one rounding.
  EXPECT_GT(models.told_apart(45, true, Alt::ScaledSingle, {30, 31}), 0);
}

}  // namespace
