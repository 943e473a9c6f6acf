// The real forward kernels of length 55 (GoodThomas 11x5): the checks of
// good_thomas_coprime_factors.h, its fixed inputs, and the written forms told apart
// from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_coprime_factors.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COPRIME_FACTORS_STEPS(55)

QFX_STEPS(55, Length55ImX11HasTheSignOfTheTransformInEveryFormat) {
  // Im X[11] is Im Z_0[1] = g2*(u3 - u2) - g1*(u1 - u4) of the real 5-point
  // column, stored s*v (scaled in double in 32f), in CCS, Pack and Perm
  // alike. The impulse x[1] = 1 gives Im X[11] = -sin(2*pi*11/55); scaling
  // the sine sum of bin 1 without its sign change would give +sin(2*pi/5).
  for (bool f32 : {false, true}) {
    std::vector<double> x(55, 0.0);
    x[1] = 1.0;
    for (Fmt f : kFormats) {
      const double im11 = run(f, 55, f32, x, 2).ccs[23];
      EXPECT_NEAR(im11, -sin_pi(2, 5), f32 ? 4e-7 : 2e-15) << qfxtest::packed_name(f);
      EXPECT_TRUE(same_bits(im11, models.written(55, f32, x, 2)[23])) << qfxtest::packed_name(f);
      EXPECT_FALSE(same_bits(im11, models.written(55, f32, x, 2, Alt::Im11Unnegated)[23])) << qfxtest::packed_name(f);
    }
    // On random inputs the unnegated form differs in Im X[11] only.
    EXPECT_GT(models.told_apart(55, f32, Alt::Im11Unnegated, {23}), 0) << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(55, Length55Column3RunsOnTheCarriedJ) {
  // The complex 5-point module of column 3 forms its sums and differences
  // of the carried J = -Im Y_c[3] (the differences the other way round, the
  // imaginary cosine parts (f2*(J2 + J3) - J0) - f1*(J1 + J4)) and stores
  // Im X[15] as 0 - s*v: on the true imaginary parts the sign of a zero
  // differs in the bins of that column.
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(55, f32, Alt::TrueJ,
                         {2 * 15, 2 * 15 + 1, 2 * 26, 2 * 26 + 1, 2 * 18, 2 * 18 + 1, 2 * 7, 2 * 7 + 1, 2 * 4,
                          2 * 4 + 1}),
              0)
        << (f32 ? "32f" : "64f");
  }
}

}  // namespace
