// The real forward kernels of length 60 (GoodThomas 3x5x4): the checks of
// good_thomas_coprime_factors.h, its fixed inputs, and the written forms told apart
// from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_coprime_factors.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COPRIME_FACTORS_STEPS(60)

QFX_STEPS(60, AccuracyAgainstTheExactTransform) { expect_accuracy(60, 3e-7, 2e-15, 60 * 17); }

QFX_STEPS(60, Length60PairsOneToThreeOfColumn1TakeTheirDifferencesReversed) {
  // The 4-point modules of the pairs (1, 1), (1, 2) and (1, 3) form
  // Im z2 - Im z0 and Im z3 - Im z1 and carry -Im W[1], -Im W[2], -Im W[3],
  // stored 0 - s*v or s*v as their bins take them; the plain form gives
  // other zero signs in those bins.
  std::vector<int> bins;
  for (int k : {1, 2, 4, 11, 13, 14, 16, 17, 19, 26, 28, 29}) bins.push_back(2 * k), bins.push_back(2 * k + 1);
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(60, f32, Alt::PlainPairs, bins), 0) << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(60, Length60Pair01RunsOnTheCarriedM) {
  // The pair (0, 1) takes M = -Im F[1] of the real 5-point modules: its
  // sums stay negated (Im X[12] = 0 - s*(M0 + M2 + M1 + M3)), its
  // differences are taken the other way round.
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(60, f32, Alt::TrueM, {2 * 12, 2 * 12 + 1, 2 * 27, 2 * 27 + 1, 2 * 18, 2 * 18 + 1, 2 * 3,
                                                2 * 3 + 1}),
              0)
        << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(60, Length60ScalesByTheStoredValues) {
  // x = 1 at flag 4: 60 times the stored 1/sqrt(60), the double quotient
  // 1/sqrt(60) one unit below the nearest double in 64f.
  const std::vector<double> x(60, 1.0);
  EXPECT_TRUE(same_bits(ccs(60, false, x, 4)[0], 7.7459666924148332));
  EXPECT_TRUE(same_bits(ccs(60, true, x, 4)[0], 7.7459664344787598));
}

}  // namespace
