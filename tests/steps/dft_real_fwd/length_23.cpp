// The real forward kernels of length 23: the checks of rader_winograd.h, its
// stated values, written forms and table constants.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_winograd.h"
#include "steps.h"

namespace {

QFX_RADER_WINOGRAD_STEPS(23)

QFX_STEPS(23, Length23ConstantInput) {
  // x = c: every d_n is zero, so every Im X[k] is +0.0 exactly; Re X[0] =
  // s*(x[0] + S_0); the real parts Re X[1..11] are rounding residues of the
  // cosine convolution, below 2e-15*|c| (64f) and 2e-7*|c| (32f) for flags 2
  // and 8.
  for (bool f32 : {false, true})
    for (double c : {1.0, -0.3, 7.25})
      for (int32_t flag : qfxtest::kFlags) {
        const double cc = f32 ? static_cast<float>(c) : c;
        const std::vector<double> y = ccs(23, f32, std::vector<double>(23, cc), flag);
        // S_0 = u1 + A_2 + A_1 + A_5 + A_3 + A_4, u1 = 2c and A_t = 4c, from
        // the left in the element precision; Re X[0] = (x[0] + S_0)*s.
        double want;
        if (f32) {
          const float v = static_cast<float>(cc), u = v + v, A = u + u;
          float S0 = u;
          for (int t = 0; t < 5; ++t) S0 = S0 + A;
          want = (v + S0) * scale<float>(23, flag);
        } else {
          const double u = cc + cc, A = u + u;
          double S0 = u;
          for (int t = 0; t < 5; ++t) S0 = S0 + A;
          want = (cc + S0) * scale<double>(23, flag);
        }
        EXPECT_TRUE(same_bits(y[0], want)) << c << ", flag " << flag;
        for (int k = 1; k <= 11; ++k) {
          EXPECT_TRUE(positive_zero(y[2 * k + 1])) << c << ", Im X[" << k << "], flag " << flag;
          if (flag == 2 || flag == 8) {
            EXPECT_LT(std::fabs(y[2 * k]), (f32 ? 2e-7 : 2e-15) * std::fabs(c)) << c << ", Re X[" << k << "]";
          }
        }
      }
}

QFX_STEPS(23, Length23SpectrumTwiddlesAndInnerSpectrum) {
  // beta_k = 2*B[k]/22 with the signs of the table, B[11] = -i*sqrt(23);
  // the inner spectrum of 11 (generator 2, inverse root): B11[0] = -1,
  // B11[5] = i*sqrt(11); seven values printed one unit from the nearest
  // double.
  const Constants23 c;
  const long double pi = acosl(-1.0L);
  for (int m = 1; m <= 5; ++m) {
    expect_printed(c.cs[m], fabsl(qfxtest::cos_ext(2 * pi * m / 11)), 0, "cos " + std::to_string(m));
    expect_printed(c.sn[m], qfxtest::sin_ext(2 * pi * m / 11), 0, "sin " + std::to_string(m));
  }
  expect_printed(c.k0, 1.0L / 22, 0, "k0");
  const qfxtest::Cx B11 = spectrum(23, 14, 11);
  EXPECT_NEAR(static_cast<double>(B11.imag()), -std::sqrt(23.0), 1e-14);
  expect_printed(c.k11, sqrtl(23.0L) / 22, 0, "k11");
  const int re_ulps[11] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  const int im_ulps[11] = {0, 0, 0, 0, 0, 1, 0, -1, 0, 1, 0};
  for (int k = 1; k <= 10; ++k) {
    const qfxtest::Cx B = spectrum(23, 14, k);
    EXPECT_EQ(B.real() < 0 ? -1 : 1, c.rs[k]) << "Re B[" << k << "]";
    EXPECT_EQ(B.imag() < 0 ? -1 : 1, c.is[k]) << "Im B[" << k << "]";
    expect_printed(c.br[k], fabsl(B.real()) / 11, re_ulps[k], "Re beta " + std::to_string(k));
    expect_printed(c.bi[k], fabsl(B.imag()) / 11, im_ulps[k], "Im beta " + std::to_string(k));
  }
  expect_printed(c.cA, qfxtest::cos_ext(2 * pi / 5), 0, "cA");
  expect_printed(c.cB, -qfxtest::cos_ext(4 * pi / 5), 0, "cB");
  expect_printed(c.sA, qfxtest::sin_ext(2 * pi / 5), 0, "sA");
  expect_printed(c.sB, qfxtest::sin_ext(4 * pi / 5), 0, "sB");
  expect_printed(c.r0, 0.1L, 0, "1/10");
  // B11[k] = sum over q of exp(+2*pi*i*6^q/11)*exp(-2*pi*i*q*k/10).
  auto inner = [](int k) {
    qfxtest::Cx sum = 0;
    long g = 1;
    for (int q = 0; q < 10; ++q, g = g * 6 % 11) sum += qfxtest::root(10 * g - 11 * q * k, 110, 1);
    return sum;
  };
  EXPECT_NEAR(static_cast<double>(inner(0).real()), -1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(inner(5).imag()), std::sqrt(11.0), 1e-14);
  expect_printed(c.i0, sqrtl(11.0L) / 10, 1, "sqrt(11)/10");
  const int rho_ulps[5] = {0, 0, -1, 0, 1}, sig_ulps[5] = {0, 0, 0, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    expect_printed(c.rho[k], fabsl(inner(k).real()) / 5, rho_ulps[k], "rho " + std::to_string(k));
    expect_printed(c.sig[k], fabsl(inner(k).imag()) / 5, sig_ulps[k], "sigma " + std::to_string(k));
  }
}

}  // namespace
