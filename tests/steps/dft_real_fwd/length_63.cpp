// The real forward kernels of length 63 (GoodThomas 7x9): the checks of
// good_thomas_coprime_factors.h, its fixed inputs, and the written forms told apart
// from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_coprime_factors.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COPRIME_FACTORS_STEPS(63)

QFX_STEPS(63, AccuracyAgainstTheExactTransform) { expect_accuracy(63, 2e-7, 2e-14, 63 * 17); }

QFX_STEPS(63, Length63S3TakesItsTermsInItsOwnOrder) {
  // S3 = (sC*d1 + sA*d2) - sB*d3, not the length-7 kernel's order: the two
  // differ in the last bit for some inputs, in the bins of column 2.
  std::vector<int> bins;
  for (int k : {18, 25, 31, 24, 17, 10, 3, 4, 11}) bins.push_back(2 * k), bins.push_back(2 * k + 1);
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(63, f32, Alt::S3Standalone, bins), 0) << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(63, Length63ScalesX21InDouble) {
  // 32f: Re X[21] = (U0 - 0.5*A)*s and Im X[21] = 0 - s*(r3*B) are scaled in
  // double before their one rounding.
  EXPECT_GT(models.told_apart(63, true, Alt::ScaledSingle, {42, 43}), 0);
}

QFX_STEPS(63, Length63ScalesByTheStoredValues) {
  // x = 1 at flag 1 gives exactly 1.0; at flag 4 63 times the stored
  // 1/sqrt(63) (in 64f the double quotient, one unit below the nearest).
  const std::vector<double> x(63, 1.0);
  for (bool f32 : {false, true}) EXPECT_TRUE(same_bits(ccs(63, f32, x, 1)[0], 1.0));
  EXPECT_TRUE(same_bits(ccs(63, false, x, 4)[0], 7.9372539331937704));
  EXPECT_TRUE(same_bits(ccs(63, true, x, 4)[0], 7.9372539520263672));
}

}  // namespace
