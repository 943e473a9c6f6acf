// The real forward kernels of length 48 (GoodThomas 16x3): the checks of
// good_thomas_inner_transforms.h, the values stated for it, and the written forms
// told apart from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_inner_transforms.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_INNER_TRANSFORMS_STEPS(48)

QFX_STEPS(48, ConstantAndAlternatingInputsGiveTheStatedValues) {
  for (const Stated& c : {
           Stated{48, 1.0, false, {{0, 48.0}}},
           Stated{48, 1.0, true, {{48, 48.0}}},
       })
    expect_stated(c);
}

QFX_STEPS(48, ConstantInputAtFlag4GivesTheStatedBinZero) {
  expect_printed_bin_zero({48, 6.9282032302755105, 6.92820311f});
}

QFX_STEPS(48, Length48ScalesTheRealColumnsWeightedSumsInDouble) {
  // 32f: Re and Im of X[8] and X[16] are scaled in double before their one
  // rounding (Im X[16] subtracted from zero there).
  EXPECT_GT(models.told_apart(48, true, Alt::ScaledSingle, {16, 17, 32, 33}), 0);
}

QFX_STEPS(48, Length48Columns3To7RunOnTheCarriedImaginaryParts) {
  // Columns 3, 6 and 7 take the negated imaginary parts the 16-point
  // modules deliver; their Y0 is stored 0 - s*(n_0 + si'), a zero +0.0,
  // where the true sum scaled keeps the sign of a zero (Im X[9], X[18],
  // X[21]).
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(48, f32, Alt::TrueImag, {19, 37, 43}), 0) << (f32 ? "32f" : "64f");
  }
}

}  // namespace
