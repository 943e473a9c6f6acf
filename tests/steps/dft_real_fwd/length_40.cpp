// The real forward kernels of length 40 (GoodThomas 8x5): the checks of
// good_thomas_inner_transforms.h, the values stated for it, and the written forms
// told apart from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_inner_transforms.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_INNER_TRANSFORMS_STEPS(40)

QFX_STEPS(40, ConstantAndAlternatingInputsGiveTheStatedValues) {
  for (const Stated& c : {
           Stated{40, 1.0, false, {{0, 40.0}}},
       })
    expect_stated(c);
}

QFX_STEPS(40, ConstantInputAtFlag4GivesTheStatedBinZero) { expect_printed_bin_zero({40, 6.324555320336759, 0.0f}); }

QFX_STEPS(40, Length40ScalesTheColumn0And4WeightedSumsInDouble) {
  // 32f: Re and Im of X[4], X[8], X[12], X[16] are scaled in double before
  // their one rounding (Im X[4] and Im X[12] subtracted from zero there);
  // rounding first and scaling in single precision gives other bits.
  EXPECT_GT(models.told_apart(40, true, Alt::ScaledSingle, {8, 9, 16, 17, 24, 25, 32, 33}), 0);
}

QFX_STEPS(40, Length40TwiddleDifferenceIsG3MinusG1) {
  // The rotated 8-point module forms g3 - g1, added in Re Y[1] and
  // subtracted in Re Y[3]; the standalone orientation g1 - g3 differs in
  // the sign of a zero.
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(40, f32, Alt::StandaloneTwiddle, {}), 0) << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(40, Length40Column2RunsOnTheCarriedImaginaryParts) {
  // Column 2 takes Q = -Im Y[2] as delivered: its differences, its Ai1,
  // Ai2 and its negated Im Z[0] formed from Q differ from the column-1 form
  // on the true imaginary parts in the sign of a zero (imaginary parts of
  // the column's bins 2, 6, 10, 14, 18 only).
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(40, f32, Alt::TrueImag, {5, 13, 21, 29, 37}), 0) << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(40, TableConstantsAreTheNearestDoubles) {
  // The constants the steps of 40 to 50 use, against the values the
  // kernels' documentation prints.
  EXPECT_EQ(cos_pi(1, 4), 0.70710678118654757);
  EXPECT_EQ(cos_pi(1, 5), 0.80901699437494745);
  EXPECT_EQ(cos_pi(2, 5), 0.30901699437494745);
  EXPECT_EQ(sin_pi(1, 5), 0.58778525229247314);
  EXPECT_EQ(sin_pi(2, 5), 0.95105651629515353);
  EXPECT_EQ(sin_pi(1, 8), 0.38268343236508978);
  EXPECT_EQ(cos_pi(1, 8), 0.92387953251128674);
  EXPECT_EQ(sin_pi(1, 3), 0.86602540378443860);
  EXPECT_EQ(cos_pi(1, 9), 0.93969262078590843);
  EXPECT_EQ(sin_pi(1, 9), 0.34202014332566871);
  EXPECT_EQ(cos_pi(2, 9), 0.76604444311897801);
  EXPECT_EQ(sin_pi(2, 9), 0.64278760968653936);
  EXPECT_EQ(cos_pi(4, 9), 0.17364817766693036);
  EXPECT_EQ(sin_pi(4, 9), 0.98480775301220802);
  const double c11[] = {0.84125353283118121, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                        0.95949297361449737};
  const double s11[] = {0.54064081745559756, 0.90963199535451833, 0.98982144188093268, 0.75574957435425827,
                        0.28173255684142967};
  for (int e = 1; e <= 5; ++e) {
    EXPECT_EQ(std::fabs(cos_pi(2 * e, 11)), c11[e - 1]) << "cos(2*pi*" << e << "/11)";
    EXPECT_EQ(sin_pi(2 * e, 11), s11[e - 1]) << "sin(2*pi*" << e << "/11)";
  }
}

}  // namespace
