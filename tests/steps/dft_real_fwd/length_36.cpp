// The real forward kernels of length 36 (GoodThomas 9x4): the checks of
// good_thomas_carried_negations.h, the written forms told apart from the
// algebraically equal ones, and the constants of its modules.
#include <gtest/gtest.h>

#include <vector>

#include "good_thomas_carried_negations.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_CARRIED_NEGATIONS_STEPS(36)

QFX_STEPS(36, Length36ImX15IsASubtractionFromZero) {
  // Im X[15] = 0 - s*v with v = -(F0' + F1r): a zero is stored +0.0, where
  // s*(F0' + F1r) keeps the sign of a zero sum.
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(36, f32, Alt::Im15Plain, {31}), 0) << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(36, Length36Column3RunsOnTheCarriedJ) {
  // The 4-point module of column k1 = 3 forms its sums and differences of
  // the carried J values (the negated imaginary parts), not of their true
  // values: the sign of a zero tells them apart in the outputs held as s*v
  // (Im X[3]).
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(36, f32, Alt::TrueJ, {6, 7, 13, 25, 30, 31}), 0) << (f32 ? "32f" : "64f");
  }
}

// The constants of the 9-point module that the steps use, against the
// values the kernels' documentation prints (to the digits it prints) and
// the sign-free forms.
QFX_STEPS(36, TableConstantsAreTheNearestDoubles) {
  EXPECT_EQ(cos_pi(1, 9), 0.9396926207859084);
  EXPECT_EQ(sin_pi(1, 9), 0.3420201433256687);
  EXPECT_EQ(cos_pi(2, 9), 0.766044443118978);
  EXPECT_EQ(sin_pi(2, 9), 0.6427876096865394);
}

}  // namespace
