// The real forward kernels of length 56 (GoodThomas 7x8): the checks of
// good_thomas_coprime_factors.h, its fixed inputs, and the written forms told apart
// from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_coprime_factors.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_COPRIME_FACTORS_STEPS(56)

QFX_STEPS(56, ScaledConstantInputs) {
  // x = 1 at flag 1 gives exactly 1.0 in Re X[0]; at flag 4, 56 times the
  // stored 1/sqrt(56) of the element precision.
  for (bool f32 : {false, true}) {
    const std::vector<double> x(56, 1.0);
    EXPECT_TRUE(same_bits(ccs(56, f32, x, 1)[0], 1.0));
    const double four = ccs(56, f32, x, 4)[0];
    if (f32) {
      EXPECT_TRUE(same_bits(four, static_cast<double>(56.0f * scale<float>(56, 4))));
    } else {
      EXPECT_TRUE(same_bits(four, 7.4833147735478835));
    }
  }
}

QFX_STEPS(56, Length56ImX21IsASubtractionFromZero) {
  // Bin 3 of the real 8-point column: its imaginary part is formed as
  // (y2 - y6) - u and stored 0 - s*v, so a zero is +0.0, where s*(u - (y2 -
  // y6)) keeps the sign of a zero difference. The fixture: the classes 1
  // and 3 (x[(8*j + 7*b) mod 56], b = 1, 3) all -0.0, every other sample
  // +0.0, gives u = -0.0 and y2 - y6 = +0.0.
  std::vector<double> x(56, 0.0);
  for (int b : {1, 3})
    for (int j = 0; j < 7; ++j) x[(8 * j + 7 * b) % 56] = -0.0;
  for (bool f32 : {false, true}) {
    EXPECT_TRUE(same_bits(ccs(56, f32, x, 2)[43], 0.0));
    EXPECT_TRUE(same_bits(models.written(56, f32, x, 2, Alt::Im21Plain)[43], -0.0));
    EXPECT_GT(models.told_apart(56, f32, Alt::Im21Plain, {43}, {x}), 0) << (f32 ? "32f" : "64f");
  }
}

QFX_STEPS(56, Length56Column2RunsOnTheCarriedW) {
  // The complex 8-point module of column 2 forms its sums and differences
  // of the carried W = -Im Y_b[2], each difference the other way round, and
  // stores Im X[16] as 0 - s*v; on the true imaginary parts the sign of a
  // zero differs in the bins of that column.
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(56, f32, Alt::TrueW, {2 * 16 + 1, 2 * 23 + 1, 2 * 26 + 1, 2 * 19 + 1, 2 * 12 + 1,
                                               2 * 5 + 1, 2 * 2 + 1, 2 * 9 + 1, 2 * 16, 2 * 23, 2 * 26, 2 * 19,
                                               2 * 12, 2 * 5, 2 * 2, 2 * 9}),
              0)
        << (f32 ? "32f" : "64f");
  }
}

}  // namespace
