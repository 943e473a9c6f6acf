// The real forward kernels of length 19: the checks of rader_winograd.h, its
// stated values, written forms and table constants.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_RADER_WINOGRAD_STEPS(19)

QFX_STEPS(19, Length19ConstantOneGivesExactZeros) {
  // x = 1: Re X[0] = 19*s, every other element +0.0, in both precisions.
  for (bool f32 : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = ccs(19, f32, std::vector<double>(19, 1.0), flag);
      const double want = f32 ? static_cast<double>(19.0f * scale<float>(19, flag)) : 19.0 * scale<double>(19, flag);
      EXPECT_TRUE(same_bits(y[0], want)) << "flag " << flag;
      for (int e = 1; e < 20; ++e) EXPECT_TRUE(positive_zero(y[e])) << "element " << e << ", flag " << flag;
    }
}

QFX_STEPS(19, Length19ScalesOfTheFlags) {
  // An impulse 1 at x[0] stores the scale itself: 64f 1/sqrt(19) is
  // 0.22941573387056174, one unit below the double nearest to it, 1/19 is
  // 0.052631578947368418; 32f 0.229415730 and 0.0526315793.
  std::vector<double> x(19, 0.0);
  x[0] = 1.0;
  EXPECT_EQ(ccs(19, false, x, 4)[0], 0.22941573387056174);
  EXPECT_EQ(std::nextafter(0.22941573387056174, 1.0), static_cast<double>(1.0L / sqrtl(19.0L)));
  EXPECT_EQ(ccs(19, false, x, 1)[0], 0.052631578947368418);
  EXPECT_EQ(ccs(19, true, x, 4)[0], static_cast<double>(0.229415730f));
  EXPECT_EQ(ccs(19, true, x, 1)[0], static_cast<double>(0.0526315793f));
  EXPECT_EQ(ccs(19, false, x, 2)[0], 1.0);
  EXPECT_EQ(ccs(19, false, x, 8)[0], 1.0);
}

QFX_STEPS(19, Length19FormsTheSumsOfItsZZProductsInDouble) {
  // 32f: ZZ = q*(P2i + F84) and q*(P1r + R57) take the sums of the two
  // single values in double inside the product step; a sum rounded to
  // single first gives other bits in Re X[8], Re X[7], Im X[7], Im X[8].
  EXPECT_GT(models.told_apart(19, true, Alt::SumRounded, {14, 15, 16, 17}), 0);
}

QFX_STEPS(19, Length19SpectrumTwiddlesAndProducts) {
  // The spectrum constants are 2*|Re B[k]|/18 and 2*|Im B[k]|/18 (1/18 and
  // sqrt(19)/18 for bins 0 and 9) with the signs their formulas name, eleven
  // of them printed one unit from the nearest double; B[9] = -i*sqrt(19). The q-products are the double
  // products of the stored values.
  const Constants19 c;
  const long double pi = acosl(-1.0L);
  expect_printed(c.q, sqrtl(3.0L) / 2, 0, "q");
  expect_printed(c.s10, qfxtest::sin_ext(pi / 18), 0, "s10");
  expect_printed(c.c10, qfxtest::cos_ext(pi / 18), 0, "c10");
  expect_printed(c.s20, qfxtest::sin_ext(pi / 9), 0, "s20");
  expect_printed(c.c20, qfxtest::cos_ext(pi / 9), 0, "c20");
  expect_printed(c.c40, qfxtest::cos_ext(2 * pi / 9), 0, "c40");
  expect_printed(c.s40, qfxtest::sin_ext(2 * pi / 9), 0, "s40");
  expect_printed(c.R0, 1.0L / 18, 0, "R0");
  const qfxtest::Cx B9 = spectrum(19, 10, 9);
  EXPECT_NEAR(static_cast<double>(B9.real()), 0.0, 1e-14);
  EXPECT_NEAR(static_cast<double>(B9.imag()), -std::sqrt(19.0), 1e-14);
  expect_printed(c.I9, sqrtl(19.0L) / 18, 1, "I9");
  struct Bin {
    int k;
    double re, im;  // the stored magnitudes
    int re_sign, im_sign;
    int re_ulps, im_ulps;  // units the printed values lie from the nearest
  };
  const Bin bins[] = {{1, c.R1, c.I1, -1, -1, -1, -1}, {2, c.R2, c.I2, 1, 1, 0, 0},   {3, c.R3, c.I3, 1, 1, -1, -1},
                      {4, c.R4, c.I4, 1, 1, -1, -1},   {5, c.R5, c.I5, -1, 1, 0, 0},  {6, c.R6, c.I6, -1, 1, 0, -1},
                      {7, c.R7, c.I7, 1, -1, 0, -1},   {8, c.R8, c.I8, 1, -1, -1, -1}};
  for (const Bin& b : bins) {
    const qfxtest::Cx B = spectrum(19, 10, b.k);
    EXPECT_EQ(B.real() < 0 ? -1 : 1, b.re_sign) << "Re B[" << b.k << "]";
    EXPECT_EQ(B.imag() < 0 ? -1 : 1, b.im_sign) << "Im B[" << b.k << "]";
    expect_printed(b.re, fabsl(B.real()) / 9, b.re_ulps, "Re " + std::to_string(b.k));
    expect_printed(b.im, fabsl(B.imag()) / 9, b.im_ulps, "Im " + std::to_string(b.k));
  }
  EXPECT_EQ(c.qI6, c.q * c.I6);
  EXPECT_EQ(c.qR6, c.q * c.R6);
  EXPECT_EQ(c.qc40, c.q * c.c40);
  EXPECT_EQ(c.qs40, c.q * c.s40);
  EXPECT_EQ(c.qs10, c.q * c.s10);
  EXPECT_EQ(c.qc10, c.q * c.c10);
  EXPECT_EQ(c.qR3, c.q * c.R3);
  EXPECT_EQ(c.qI3, c.q * c.I3);
  EXPECT_EQ(c.qc20, c.q * c.c20);
  EXPECT_EQ(c.qs20, c.q * c.s20);
}

}  // namespace
