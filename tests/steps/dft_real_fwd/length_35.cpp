// The real forward kernels of length 35 (GoodThomas 7x5): the checks of
// good_thomas_carried_negations.h, the written forms told apart from the
// algebraically equal ones, and the constants of its modules.
#include <gtest/gtest.h>

#include <vector>

#include "good_thomas_carried_negations.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_CARRIED_NEGATIONS_STEPS(35)

QFX_STEPS(35, Length35SI2IsS1TimesEIMinusS2TimesDI) {
  // The imaginary sine sum SI2 = s1*EI - s2*DI, not the difference the
  // other way round: they differ in the sign of a zero, which reaches the
  // real parts CR2 + SI2 and CR2 - SI2 (Re X[4], X[9], X[11], X[16] and
  // their kin in the columns k1 = 1..3).
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(35, f32, Alt::Si2Reversed, {2 * 1, 2 * 4, 2 * 6, 2 * 9, 2 * 11, 2 * 16}), 0)
        << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(35, Length35ScalesTheFourOutputsOfColumn0InDouble) {
  // 32f: Re X[7], Im X[7], Re X[14] and Im X[14] are scaled in double before
  // their one rounding; rounding them first and scaling in single precision
  // gives other bits for some inputs with flag 1.
  EXPECT_GT(models.told_apart(35, true, Alt::ScaledSingle, {14, 15, 28, 29}), 0);
}

// The constants of the 5- and 7-point modules that the steps use, against the
// values the kernels' documentation prints (to the digits it prints) and
// the sign-free forms.
QFX_STEPS(35, TableConstantsAreTheNearestDoubles) {
  EXPECT_NEAR(cos_pi(3, 7), 0.2225, 1e-4);
  EXPECT_NEAR(cos_pi(1, 7), 0.9009, 1e-4);
  EXPECT_NEAR(cos_pi(2, 7), 0.6234, 1e-4);
  EXPECT_NEAR(sin_pi(3, 7), 0.9749, 1e-4);
  EXPECT_NEAR(sin_pi(1, 7), 0.4338, 1e-4);
  EXPECT_NEAR(sin_pi(2, 7), 0.7818, 1e-4);
  EXPECT_EQ(cos_pi(1, 5), 0.8090169943749475);
  EXPECT_EQ(cos_pi(2, 5), 0.30901699437494745);
  EXPECT_EQ(sin_pi(1, 5), 0.5877852522924731);
  EXPECT_EQ(sin_pi(2, 5), 0.9510565162951535);
}

}  // namespace
