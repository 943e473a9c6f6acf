// The real forward kernels of length 17: the checks of rader_winograd.h, its
// stated values, written forms and table constants.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_RADER_WINOGRAD_STEPS(17)

QFX_STEPS(17, Length17ConstantInputGivesExactZeros) {
  // Every coset difference is zero, A[0] = 16c exactly and t0 = c -
  // (1/16)*16c = 0: Re X[0] = s*(16c + c), every other element +0.0.
  for (bool f32 : {false, true})
    for (double c : {1.0, -3.0, 0.1, 1e30})
      for (int32_t flag : qfxtest::kFlags) {
        const double cc = f32 ? static_cast<float>(c) : c;
        const std::vector<double> y = ccs(17, f32, std::vector<double>(17, cc), flag);
        double want;
        if (f32) {
          const float v = static_cast<float>(cc);
          want = (16.0f * v + v) * scale<float>(17, flag);
        } else {
          want = (16.0 * cc + cc) * scale<double>(17, flag);
        }
        EXPECT_TRUE(same_bits(y[0], want)) << c << ", flag " << flag;
        for (int e = 1; e < 18; ++e) EXPECT_TRUE(positive_zero(y[e])) << c << ", element " << e << ", flag " << flag;
      }
}

QFX_STEPS(17, Length17ScalesTheFourRotatedOutputsInDouble) {
  // 32f: Im X[3], X[5], X[6] and X[7] take the single-precision scale,
  // widened, into their rotation step before its one rounding; rounding the
  // rotation first and scaling in single precision gives other bits for
  // some inputs with flags 1 and 4.
  EXPECT_GT(models.told_apart(17, true, Alt::ScaledSingle, {7, 11, 13, 15}), 0);
}

QFX_STEPS(17, Length17SpectrumAndTwiddles) {
  // Every value is the double nearest to its formula; the signs of the
  // spectrum are those the products absorb (Re B[k]: - + + + - + +, Im B[k]:
  // - - - + + + +), B[0] = -1 and B[8] = +sqrt(17).
  const Constants17 c;
  const long double pi = acosl(-1.0L);
  expect_printed(c.r, sqrtl(0.5L), 0, "r");
  expect_printed(c.co, qfxtest::cos_ext(pi / 8), 0, "co");
  expect_printed(c.si, qfxtest::sin_ext(pi / 8), 0, "si");
  const int re_sign[8] = {0, -1, 1, 1, 1, -1, 1, 1}, im_sign[8] = {0, -1, -1, -1, 1, 1, 1, 1};
  EXPECT_NEAR(static_cast<double>(spectrum(17, 6, 0).real()), -1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(spectrum(17, 6, 8).real()), std::sqrt(17.0), 1e-14);
  EXPECT_NEAR(static_cast<double>(spectrum(17, 6, 8).imag()), 0.0, 1e-14);
  expect_printed(c.k0, 1.0L / 16, 0, "k0");
  expect_printed(c.k8, sqrtl(17.0L) / 16, 0, "k8");
  for (int k = 1; k <= 7; ++k) {
    const qfxtest::Cx B = spectrum(17, 6, k);
    EXPECT_EQ(B.real() < 0 ? -1 : 1, re_sign[k]) << "Re B[" << k << "]";
    EXPECT_EQ(B.imag() < 0 ? -1 : 1, im_sign[k]) << "Im B[" << k << "]";
    expect_printed(c.kr[k], fabsl(B.real()) / 8, 0, "kr" + std::to_string(k));
    expect_printed(c.ki[k], fabsl(B.imag()) / 8, 0, "ki" + std::to_string(k));
  }
}

}  // namespace
