// The real forward kernels of length 42 (GoodThomas 7x3x2): the checks of
// good_thomas_inner_transforms.h, the values stated for it, and the written forms
// told apart from the algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "good_thomas_inner_transforms.h"
#include "steps.h"

namespace {

QFX_GOOD_THOMAS_INNER_TRANSFORMS_STEPS(42)

QFX_STEPS(42, ConstantAndAlternatingInputsGiveTheStatedValues) {
  for (const Stated& c : {
           // Six times the rounding residues of Re Y[2] and Re Y[3] of the
           // 7-point modules on a constant class.
           Stated{42, 1.0, false, {{0, 42.0}, {24, -1.3322676295501878e-15}, {36, -6.661338147750939e-16}}},
           Stated{42, 1.0, true, {{42, 42.0}, {6, -6.661338147750939e-16}, {18, -1.3322676295501878e-15}}},
       })
    expect_stated(c);
}

QFX_STEPS(42, ConstantInputAtFlag4GivesTheStatedBinZero) {
  expect_printed_bin_zero({42, 6.4807406984078604, 6.480741024017334f});
}

QFX_STEPS(42, AccurateWithinTheStatedBounds) { expect_accuracy(42, 3e-7L, 2e-15L, 42 * 3); }

QFX_STEPS(42, Length42Column0IsTheSixPointKernel) {
  // On column 0, stages 2 and 3 are the real forward kernel of length 6 on
  // the six class sums Y_(m,q)[0], taken in the order (2*m + 3*q) mod 6: its
  // bins 0 to 3 are bins 0, 7, 14 and 21 here, bit for bit (at the scale 1
  // both kernels share).
  for (bool f32 : {false, true}) {
    std::mt19937 gen(4206 + f32);
    for (int trial = 0; trial < 200; ++trial) {
      const std::vector<double> x = qfxtest::step_trial_input(42, f32, gen, trial);
      std::vector<double> six(6);
      for (int m = 0; m < 3; ++m)
        for (int q = 0; q < 2; ++q) {
          auto u = [&](int j) { return x[(6 * j + 14 * m + 21 * q) % 42]; };
          double y;
          if (f32) {
            auto e = [&](int j) { return static_cast<float>(u(j)); };
            y = static_cast<float>((((e(1) + e(6)) + (e(5) + e(2))) + (e(4) + e(3))) + e(0));
          } else {
            y = (((u(1) + u(6)) + (u(5) + u(2))) + (u(4) + u(3))) + u(0);
          }
          six[(2 * m + 3 * q) % 6] = y;
        }
      for (int32_t flag : {2, 8}) {
        const std::vector<double> big = ccs(42, f32, x, flag), small = ccs(6, f32, six, flag);
        for (int k = 0; k <= 3; ++k) {
          EXPECT_TRUE(same_bits(big[2 * 7 * k], small[2 * k])) << "Re X[" << 7 * k << "], trial " << trial;
          EXPECT_TRUE(same_bits(big[2 * 7 * k + 1], small[2 * k + 1])) << "Im X[" << 7 * k << "], trial " << trial;
        }
      }
    }
  }
}

QFX_STEPS(42, Length42ImY3AddsThePositiveProductsFirst) {
  // Im Y[3] = (s3*e1 + s1*e2) - s2*e3 is the negation of the standalone
  // 7-point sum (s2*e3 - s3*e1) - s1*e2 only up to rounding: the two
  // associations give other bits for some inputs, which reach the outputs
  // of column 3.
  for (bool f32 : {false, true}) {
    EXPECT_GT(models.told_apart(42, f32, Alt::StandaloneIm3, {}), 0) << (f32 ? "32f" : "64f");
  }
}

}  // namespace
