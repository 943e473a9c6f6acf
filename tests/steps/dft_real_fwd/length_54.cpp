// The real forward kernels of length 54 (GoodThomas 2x27): the checks of
// good_thomas_coprime_factors.h, its fixed inputs, and the written forms told apart
// from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_coprime_factors.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COPRIME_FACTORS_STEPS(54)

QFX_STEPS(54, AccuracyAgainstTheExactTransform) { expect_accuracy(54, 2e-7, 2e-15, 54 * 17); }

QFX_STEPS(54, Length54DifferenceModuleRotatesUnroundedSums) {
  // 32f: in the module on the differences the outputs 1 of the 9-point
  // modules of the classes 1 and 2 enter their rotations by w27^2 and
  // w27^4 as double sums; rounding them first (as the module on the sums
  // does) gives other bits in the bins that rotation feeds (X[25], X[7],
  // X[11]).
  EXPECT_GT(models.told_apart(54, true, Alt::RoundedSums, {50, 51, 14, 15, 22, 23}), 0);
}

QFX_STEPS(54, Length54ImpulseAtX27AndScaledOnes) {
  // x[27] = 1: Re X[k] = (-1)^k * s, every imaginary part +0.0. x = 1 at
  // flag 4: 54 times the stored 1/sqrt(54).
  for (bool f32 : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      std::vector<double> x(54, 0.0);
      x[27] = 1.0;
      const double s = f32 ? scale<float>(54, flag) : scale<double>(54, flag);
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, 54, f32, x, flag).ccs;
        for (int k = 0; k <= 27; ++k) {
          EXPECT_TRUE(same_bits(y[2 * k], k % 2 ? -s : s)) << "Re X[" << k << "], flag " << flag;
          if (f == Fmt::CCS || (k != 0 && k != 27)) {
            EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << "Im X[" << k << "], flag " << flag;
          }
        }
      }
    }
  const std::vector<double> ones(54, 1.0);
  EXPECT_TRUE(same_bits(ccs(54, false, ones, 4)[0], 7.3484692283495345));
  EXPECT_TRUE(same_bits(ccs(54, true, ones, 4)[0], 7.3484697341918945));
}

QFX_STEPS(54, TableConstantsAreTheNearestDoubles) {
  // The constants the steps of 54 to 63 use, against the values the
  // kernels' documentation prints.
  EXPECT_EQ(cos_pi(1, 11), 0.95949297361449737);
  EXPECT_EQ(cos_pi(5, 11), 0.14231483827328514);
  EXPECT_EQ(cos_pi(3, 11), 0.6548607339452851);
  EXPECT_EQ(cos_pi(4, 11), 0.41541501300188644);
  EXPECT_EQ(cos_pi(2, 11), 0.84125353283118121);
  EXPECT_EQ(sin_pi(6, 11), 0.98982144188093268);
  EXPECT_EQ(sin_pi(10, 11), 0.28173255684142967);
  EXPECT_EQ(sin_pi(8, 11), 0.75574957435425827);
  EXPECT_EQ(sin_pi(4, 11), 0.90963199535451833);
  EXPECT_EQ(sin_pi(2, 11), 0.54064081745559756);
  EXPECT_EQ(cos_pi(2, 5), 0.30901699437494745);
  EXPECT_EQ(cos_pi(1, 5), 0.80901699437494745);
  EXPECT_EQ(sin_pi(1, 5), 0.58778525229247314);
  EXPECT_EQ(sin_pi(2, 5), 0.95105651629515353);
  EXPECT_EQ(sin_pi(1, 3), 0.86602540378443860);
  EXPECT_EQ(cos_pi(4, 9), 0.17364817766693036);
  EXPECT_EQ(sin_pi(4, 9), 0.98480775301220802);
  EXPECT_EQ(sin_pi(1, 9), 0.34202014332566871);
  EXPECT_EQ(cos_pi(1, 9), 0.93969262078590843);
  EXPECT_EQ(cos_pi(2, 9), 0.76604444311897801);
  EXPECT_EQ(sin_pi(2, 9), 0.64278760968653936);
  EXPECT_EQ(cos_pi(2, 7), 0.62348980185873348);
  EXPECT_EQ(cos_pi(3, 7), 0.22252093395631439);
  EXPECT_EQ(cos_pi(1, 7), 0.90096886790241915);
  EXPECT_EQ(sin_pi(3, 7), 0.97492791218182362);
  EXPECT_EQ(sin_pi(2, 7), 0.7818314824680298);
  EXPECT_EQ(sin_pi(1, 7), 0.43388373911755812);
  EXPECT_EQ(cos_pi(1, 4), 0.70710678118654757);
}

}  // namespace
