// The real forward kernels of length 29: the checks of rader_winograd.h, its
// stated values, written forms and table constants.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_RADER_WINOGRAD_STEPS(29)

QFX_STEPS(29, Length29ConstantInput) {
  // x = 1: Re X[0] = s*(x[0] + A[0]) = 29*s exactly; the other outputs are
  // rounding residues below 1e-15. Other constants c: residues below
  // 2e-15*|c| (64f) and 2e-7*|c| (32f).
  for (bool f32 : {false, true})
    for (double c : {1.0, -0.3, 7.25}) {
      const double cc = f32 ? static_cast<float>(c) : c;
      const std::vector<double> y = ccs(29, f32, std::vector<double>(29, cc), 2);
      if (c == 1.0) {
        EXPECT_EQ(y[0], 29.0);
        EXPECT_EQ(ccs(29, f32, std::vector<double>(29, 1.0), 1)[0], 1.0);
      }
      const double bound = c == 1.0 ? 1e-15 : (f32 ? 2e-7 : 2e-15) * std::fabs(c);
      for (int e = 2; e < 30; ++e) EXPECT_LT(std::fabs(y[e]), bound) << c << ", element " << e;
    }
}

QFX_STEPS(29, Length29SpectrumAndTwiddles) {
  // The beta_k = 2*B[k]/28 magnitudes with the signs of the table, ten of
  // them printed one unit from the nearest double; B[14] = +sqrt(29).
  const Constants29 c;
  const long double pi = acosl(-1.0L);
  expect_printed(c.c3, -qfxtest::cos_ext(6 * pi / 7), 0, "c3");
  expect_printed(c.c1, qfxtest::cos_ext(2 * pi / 7), 0, "c1");
  expect_printed(c.c2, -qfxtest::cos_ext(4 * pi / 7), 0, "c2");
  expect_printed(c.s3, qfxtest::sin_ext(6 * pi / 7), 0, "s3");
  expect_printed(c.s1, qfxtest::sin_ext(2 * pi / 7), 0, "s1");
  expect_printed(c.s2, qfxtest::sin_ext(4 * pi / 7), 0, "s2");
  expect_printed(c.k0, 1.0L / 28, 0, "k0");
  const qfxtest::Cx B14 = spectrum(29, 15, 14);
  EXPECT_NEAR(static_cast<double>(B14.real()), std::sqrt(29.0), 1e-14);
  expect_printed(c.k14, sqrtl(29.0L) / 28, 0, "k14");
  const int re_ulps[14] = {0, 0, -1, 0, -1, 0, 0, -1, -1, 0, -1, 0, 1, 0};
  const int im_ulps[14] = {0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1, -1};
  for (int k = 1; k <= 13; ++k) {
    const qfxtest::Cx B = spectrum(29, 15, k);
    EXPECT_EQ(B.real() < 0 ? -1 : 1, c.rs[k]) << "Re B[" << k << "]";
    EXPECT_EQ(B.imag() < 0 ? -1 : 1, c.is[k]) << "Im B[" << k << "]";
    expect_printed(c.br[k], fabsl(B.real()) / 14, re_ulps[k], "Re beta " + std::to_string(k));
    expect_printed(c.bi[k], fabsl(B.imag()) / 14, im_ulps[k], "Im beta " + std::to_string(k));
  }
}

}  // namespace
