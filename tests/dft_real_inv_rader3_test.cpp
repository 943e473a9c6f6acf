// The real inverse Rader kernels of length 29 (RaderWinograd_29_H: both
// transforms of length 28 prime-factor transforms 4 x 7 over a sum, a
// difference and a complex channel of 7-point modules, the complex channel
// with its shifted sequence turned back by the 7-point cosines and sines):
// every output bit for bit against the steps written out here from the
// kernel's documentation (index map, channel sequences, the 7-point modules,
// the rotation, the products with the printed kernel-spectrum pairs and
// their signs, the inverse modules and the joining into x[n] and x[29-n],
// with the rounding points of the single-precision steps), in every format
// and at every flag; the symmetries of real and of imaginary spectra bit for
// bit, the signs of zero outputs, the lone bins and the accuracy of random
// spectra.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "direct_rows.h"
#include "rader_inverse_checks.h"
#include "real_spectrum.h"

namespace {

using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::rows::Cx;
using qfxtest::rows::D;
using qfxtest::rows::R;
using qfxtest::rows::Trig;
using qfxtest::rows::conj;

// The lengths of this file's kernels.
const int kLengths[] = {29};

// ---------------------------------------------------------------- length 29

// |cos(2 pi u/7)| and sin(2 pi u/7), u = 1 .. 3, as the table prints them.
const Trig kTrig7{7, {0, 0.6234898018587335, 0.2225209339563144, 0.9009688679024191},
                  {0, 0.7818314824680298, 0.9749279121818236, 0.4338837391175581}};
const double kM0_29 = 0.03571428571428571, kMh29 = 0.192327314540518;
// The printed 2|Re B[k]|/28 and 2|Im B[k]|/28 with the signs of Re B[k] and
// Im B[k], k = 1 .. 13.
struct Pair {
  double re, im;
  int sre, sim;
};
const Pair kPairs29[13] = {
    {0.2768145884649087, 0.26708213584302604, -1, +1},  {0.21129297752958615, 0.32142566997698113, +1, +1},
    {0.29302504444220384, 0.2491897008367598, -1, -1},  {0.32905927019721765, 0.19919633623825483, +1, +1},
    {0.26862162181749166, 0.27532091814028564, -1, +1}, {0.13741940099767344, 0.3592702212860259, +1, +1},
    {0.07274108340629194, 0.3777140697119294, +1, -1},  {0.320511571304723, 0.21267702351981235, -1, +1},
    {0.035220206650882144, 0.38303879792644835, -1, +1}, {0.3756991728710603, 0.0825185747421179, +1, -1},
    {0.25511870438911255, 0.28787780453569184, +1, +1}, {0.08704827659303982, 0.3746755679459911, +1, +1},
    {0.0999373031094614, 0.3714454456857386, +1, -1},
};

// The 29 unscaled outputs from the spectrum as the kernel reads it.
template <class T>
std::vector<T> model29(const std::vector<T>& re, const std::vector<T>& im) {
  const int p = 29;
  std::vector<T> Rk(15), Ik(15);
  for (int k = 1; k <= 14; ++k) {
    Rk[k] = re[k] * T(2);
    Ik[k] = im[k] * T(2);
  }
  // 2 Re a[q] and 2 Im a[q], q = 0 .. 27, a[q] = X[2^q mod 29].
  std::vector<T> ar(28), ai(28);
  int g = 1;
  for (int q = 0; q < 28; ++q) {
    ar[q] = g <= 14 ? Rk[g] : Rk[p - g];
    ai[q] = g <= 14 ? Ik[g] : -Ik[p - g];
    g = g * 2 % p;
  }
  // The channels over u = 0 .. 6, q0(u) = 8u mod 28.
  std::vector<T> c(7), d(7), e(7), o(7);
  for (int u = 0; u < 7; ++u) {
    const int q0 = 8 * u % 28;
    c[u] = ar[q0] + ar[(q0 + 7) % 28];
    d[u] = ar[q0] - ar[(q0 + 7) % 28];
    e[u] = ai[q0];
    o[u] = ai[(q0 + 1) % 28];
  }
  const std::vector<Cx<T>> C = qfxtest::rows::spectrum_r(kTrig7, c), Dd = qfxtest::rows::spectrum_r(kTrig7, d);
  const std::vector<Cx<T>> E = qfxtest::rows::spectrum_r(kTrig7, e), O = qfxtest::rows::spectrum_r(kTrig7, o);
  // The rotation W[f] = O[f] exp(-2 pi i f/7) and xi = E + i W.
  std::vector<Cx<T>> xi(7);
  xi[0] = {E[0].re, O[0].re};
  for (int f = 1; f <= 3; ++f) {
    const Cx<T> W = qfxtest::rows::twiddle(kTrig7, O[f], f);
    xi[f] = {E[f].re - W.im, E[f].im + W.re};
    xi[7 - f] = {E[f].re + W.im, W.re - E[f].im};
  }
  std::vector<Cx<T>> A(15);
  for (int j = 0; j <= 3; ++j) {
    A[4 * j] = C[j];
    A[14 - 4 * j] = conj(Dd[j]);
  }
  for (int k = 1; k < 14; k += 2) {
    // i*xi[2k mod 7] or i*conj xi[-2k mod 7].
    const Cx<T> z = k % 4 == 1 ? xi[2 * k % 7] : conj(xi[(28 - 2 * k) % 7]);
    A[k] = {-z.im, z.re};
  }
  const T X0 = re[0];
  const T Z0 = R<T>(D(X0) - kM0_29 * D(A[0].re));
  const T Yh = R<T>(kMh29 * D(A[14].re));  // B[14] = +sqrt(29)
  std::vector<Cx<T>> Y2(14);
  for (int k = 1; k <= 13; ++k) {
    const Pair& b = kPairs29[k - 1];
    const double br = b.sre * b.re, bi = b.sim * b.im;
    Y2[k] = {R<T>(br * D(A[k].re) - bi * D(A[k].im)), R<T>(bi * D(A[k].re) + br * D(A[k].im))};
  }
  const std::vector<T> F0 = qfxtest::rows::rows_h(kTrig7, Z0, std::vector<Cx<T>>{Y2[4], Y2[8], Y2[12]});
  const std::vector<T> F2 =
      qfxtest::rows::rows_h(kTrig7, Yh, std::vector<Cx<T>>{conj(Y2[10]), conj(Y2[6]), conj(Y2[2])});
  const std::vector<Cx<T>> G = qfxtest::rows::rows_inverse(
      kTrig7, std::vector<Cx<T>>{Y2[7], Y2[11], conj(Y2[13]), conj(Y2[9]), conj(Y2[5]), conj(Y2[1]), Y2[3]});
  std::vector<T> x(p);
  x[0] = X0 + A[0].re;
  int n = 1;  // 15^m mod 29
  for (int m = 0; m < 14; ++m) {
    const int v = m % 7;
    const T P = m % 2 ? F0[v] - F2[v] : F0[v] + F2[v];
    const T Q = m % 4 == 0 ? G[v].re : m % 4 == 1 ? -G[v].im : m % 4 == 2 ? -G[v].re : G[v].im;
    x[n] = P + Q;
    x[p - n] = P - Q;
    n = n * 15 % p;
  }
  return x;
}

template <class T>
void expect_model29(const Spectrum& X, const std::string& what) {
  std::vector<T> re(15), im(15);
  for (int k = 0; k <= 14; ++k) {
    re[k] = static_cast<T>(X.re[k]);
    im[k] = static_cast<T>(X.im[k]);
  }
  const std::vector<T> u = model29(re, im);
  qfxtest::expect_inverse_outputs<T>(29, X, what, [&u](Packed, T s) {
    std::vector<T> want(29);
    for (int n = 0; n < 29; ++n) want[n] = u[n] * s;
    return want;
  });
}

TEST(RealInverse29, EveryOutputIsItsWrittenSteps) {
  qfxtest::for_random_spectra(29, 2901, [](const Spectrum& X, const std::string& what) {
    expect_model29<float>(X, what);
    expect_model29<double>(X, what);
  });
  qfxtest::for_cancelling_spectra(29, 2902, [](const Spectrum& X, const std::string& what) {
    expect_model29<float>(X, what);
    expect_model29<double>(X, what);
  });
}

// ---------------------------------------------------------------- every length

class RealInverseRader3 : public ::testing::TestWithParam<int> {};

TEST_P(RealInverseRader3, RealAndImaginarySpectraGiveTheirSymmetriesBitForBit) {
  qfxtest::expect_parity_symmetries<float>(GetParam(), 1700 + GetParam());
  qfxtest::expect_parity_symmetries<double>(GetParam(), 1800 + GetParam());
}

TEST_P(RealInverseRader3, ZeroSpectraGiveTheirZeroSigns) {
  qfxtest::expect_zero_output_signs<float>(GetParam());
  qfxtest::expect_zero_output_signs<double>(GetParam());
}

TEST_P(RealInverseRader3, LoneBinsGiveTheirCosinesAndSines) {
  qfxtest::expect_lone_bin_outputs<float>(GetParam(), 3e-7);
  qfxtest::expect_lone_bin_outputs<double>(GetParam(), 3e-14);
}

TEST_P(RealInverseRader3, RandomSpectraStayWithinTheirBounds) {
  // Values in [-1, 1]: within 3e-7 (32f) and 3e-14 (64f) of the exact
  // inverse, relative to its largest output, in every format and at every flag.
  qfxtest::expect_inverse_accurate<float>(GetParam(), 1900 + GetParam(), 3e-7L);
  qfxtest::expect_inverse_accurate<double>(GetParam(), 1950 + GetParam(), 3e-14L);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RealInverseRader3, ::testing::ValuesIn(kLengths),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
