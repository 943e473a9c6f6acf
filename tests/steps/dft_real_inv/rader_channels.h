// The real inverse Rader kernels of lengths 29 and 41 (RaderWinograd_29_H: both
// transforms of length 28 prime-factor transforms 4 x 7 over a sum, a
// difference and a complex channel of 7-point modules, the complex channel
// with its shifted sequence turned back by the 7-point cosines and sines;
// RaderWinograd_41_H: 5-point modules, 4-point butterflies with the
// twiddles of 40 in the odd half, and the 8-point real-output modules of
// the inverse transform):
// every output bit for bit against the steps written out here from the
// kernel's documentation (index map, channel sequences, the 7-point modules,
// the rotation, the products with the printed kernel-spectrum pairs and
// their signs, the inverse modules and the joining into x[n] and x[29-n],
// with the rounding points of the single-precision steps), in every format
// and at every flag; the symmetries of real and of imaginary spectra bit for
// bit, the signs of zero outputs, the lone bins and the accuracy of random
// spectra.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_RADER_CHANNELS_H
#define QFX_TEST_STEPS_DFT_REAL_INV_RADER_CHANNELS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "direct_rows.h"
#include "real_spectrum.h"
#include "reference.h"
#include "steps.h"

namespace {
namespace rader_channels {

using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::rows::Cx;
using qfxtest::rows::D;
using qfxtest::rows::R;
using qfxtest::rows::Trig;
using qfxtest::rows::conj;

// The lengths of this file's kernels.
const int kLengths[] = {29, 41};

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

// ---------------------------------------------------------------- length 41

// The stored pairs 2 B[k]/(p-1) of a kernel spectrum (signed), k = 1 .. h-1.
struct SpectrumPairs {
  double re[21], im[21];
};
// A value rounded to double and moved by ulps units in the last place of its
// magnitude.
double moved(long double v, int ulps) {
  double m = static_cast<double>(fabsl(v));
  for (int i = 0; i < std::abs(ulps); ++i) m = std::nextafter(m, ulps > 0 ? INFINITY : 0.0);
  return v < 0 ? -m : m;
}

template <class T>
Cx<T> times_i(Cx<T> z) {
  return {-z.im, z.re};
}

// Signed cos and sin of a multiple of 9 degrees from the table's magnitudes.
double cos9(int a) {
  a = ((a % 360) + 360) % 360;
  const int q = a / 90, r = a % 90;
  auto mag = [](int d) {
    switch (d) {
      case 0: return 1.0;
      case 9: return 0.9876883405951378;
      case 18: return 0.9510565162951535;
      case 27: return 0.8910065241883679;
      case 36: return 0.8090169943749475;
      case 45: return 0.7071067811865476;
      case 54: return 0.5877852522924731;
      case 63: return 0.4539904997395468;
      case 72: return 0.30901699437494745;
      case 81: return 0.15643446504023087;
      default: return 0.0;
    }
  };
  switch (q) {
    case 0: return mag(r);
    case 1: return -mag(90 - r);
    case 2: return -mag(r);
    default: return mag(90 - r);
  }
}
double sin9(int a) { return cos9(90 - a); }

const double kC45 = 0.7071067811865476;
const Trig kTrig5{5, {0, 0.30901699437494745, 0.8090169943749475}, {0, 0.9510565162951535, 0.5877852522924731}};

// The kernel spectrum of 41 (b[q] = exp(+2 pi i 7^q/41)), the stored pairs
// 2 B[k]/40 moved by the offsets of the table.
SpectrumPairs pairs41() {
  const long double pi = 3.14159265358979323846264338327950288L;
  const int re_high[] = {6, 10, 11, 13, 14, 16, 19}, im_high[] = {14, 15, 16};
  SpectrumPairs P{};
  for (int k = 1; k <= 19; ++k) {
    long double sr = 0, si = 0;
    long g = 1;
    for (int q = 0; q < 40; ++q) {
      const long a = ((g * 40 - static_cast<long>(k) * q * 41) % (41 * 40) + 41 * 40) % (41 * 40);
      const long double ang = 2.0L * pi * a / (41 * 40);
      sr += qfxtest::cos_ext(ang);
      si += qfxtest::sin_ext(ang);
      g = g * 7 % 41;
    }
    int ur = 0, ui = 0;
    for (int j : re_high) ur += j == k;
    for (int j : im_high) ui += j == k;
    P.re[k] = moved(2 * sr / 40, ur);
    P.im[k] = moved(2 * si / 40, ui);
  }
  return P;
}

// The complex 4-point DFT Z[t] = sum over n of z[n] (-i)^(n t).
template <class T>
std::vector<Cx<T>> four(const std::vector<Cx<T>>& z) {
  const Cx<T> a{z[0].re + z[2].re, z[0].im + z[2].im}, b{z[0].re - z[2].re, z[0].im - z[2].im};
  const Cx<T> c{z[1].re + z[3].re, z[1].im + z[3].im}, d{z[1].re - z[3].re, z[1].im - z[3].im};
  return {{a.re + c.re, a.im + c.im}, {b.re + d.im, b.im - d.re}, {a.re - c.re, a.im - c.im}, {b.re - d.im, b.im + d.re}};
}

template <class T>
std::vector<T> model41(const std::vector<T>& re, const std::vector<T>& im) {
  const int p = 41;
  static const SpectrumPairs B = pairs41();
  std::vector<T> Rk(21), Ik(21);
  for (int k = 1; k <= 20; ++k) {
    Rk[k] = re[k] * T(2);
    Ik[k] = im[k] * T(2);
  }
  std::vector<T> ar(20), ai(20);
  int g = 1;
  for (int q = 0; q < 20; ++q) {
    ar[q] = g <= 20 ? Rk[g] : Rk[p - g];
    ai[q] = g <= 20 ? Ik[g] : -Ik[p - g];
    g = g * 6 % p;
  }
  auto aiq = [&](int q) { return q % 40 < 20 ? ai[q % 40] : T(-ai[q % 40 - 20]); };
  std::vector<Cx<T>> A(21);
  auto put = [&](int k, Cx<T> z) {
    if (k <= 20) A[k] = z;
    else A[40 - k] = conj(z);
  };
  // Even half: 5-point modules over j, 4-point DFTs over n.
  std::vector<std::vector<Cx<T>>> E(4), O(4);
  for (int n = 0; n < 4; ++n) {
    std::vector<T> x, y;
    for (int j = 0; j < 5; ++j) {
      x.push_back(ar[(5 * n + 8 * j) % 40 % 20]);
      y.push_back(aiq(n + 8 * j));
    }
    E[n] = qfxtest::rows::spectrum_r(kTrig5, x);
    O[n] = qfxtest::rows::spectrum_r(kTrig5, y);
  }
  const T s02 = E[0][0].re + E[2][0].re, d02 = E[0][0].re - E[2][0].re;
  const T s13 = E[1][0].re + E[3][0].re, d13 = E[1][0].re - E[3][0].re;
  A[0] = {s02 + s13, T(0)};
  A[20] = {s02 - s13, T(0)};
  A[10] = {d02, -d13};
  for (int k5 = 1; k5 <= 2; ++k5) {
    const std::vector<Cx<T>> Z = four(std::vector<Cx<T>>{E[0][k5], E[1][k5], E[2][k5], E[3][k5]});
    for (int t = 0; t < 4; ++t) {
      int k = 0;
      while (k % 5 != k5 || k % 8 != 2 * t) ++k;
      put(k, Z[t]);
    }
  }
  // Odd half: twiddles W^(c f), 4-point DFTs over c; A[40-k] = -conj A[k].
  for (int f : {1, 7}) {
    std::vector<Cx<T>> Tc{O[0][f % 5]};
    for (int c = 1; c < 4; ++c) {
      const Cx<T> u = O[c][f % 5];
      const double cs = cos9(9 * c * f), sn = sin9(9 * c * f);
      Tc.push_back({R<T>(cs * D(u.re) + sn * D(u.im)), R<T>(cs * D(u.im) - sn * D(u.re))});
    }
    const std::vector<Cx<T>> Z = four(Tc);
    for (int m = 0; m < 4; ++m) {
      const int k = f + 10 * m;
      const Cx<T> a = times_i(Z[m]);
      if (k <= 20) A[k] = a;
      else A[40 - k] = {-a.re, a.im};
    }
  }
  {
    const T p1 = R<T>(kC45 * D(O[1][0].re)), p3 = R<T>(kC45 * D(O[3][0].re));
    const T u = p1 + p3, w = p1 - p3, o0 = O[0][0].re, o2 = O[2][0].re;
    A[5] = {o2 + u, o0 + w};
    A[15] = {u - o2, o0 - w};
  }
  // Products.
  const T X0 = re[0];
  const T Z0 = R<T>(D(X0) - 0.025 * D(A[0].re));
  const T Yh = R<T>(0.16007810593582122 * D(A[20].re));  // B[20] = +sqrt(41)
  std::vector<Cx<T>> Y2(20);
  for (int k = 1; k <= 19; ++k)
    Y2[k] = {R<T>(B.re[k] * D(A[k].re) - B.im[k] * D(A[k].im)), R<T>(B.im[k] * D(A[k].re) + B.re[k] * D(A[k].im))};
  auto bin = [&](int k) {
    k %= 40;
    return k <= 20 ? Y2[k] : conj(Y2[40 - k]);
  };
  // Rows of the inverse transform, then an 8-point module per m5.
  const std::vector<T> r0 = qfxtest::rows::rows_h(kTrig5, Z0, std::vector<Cx<T>>{bin(8), bin(16)});
  const std::vector<T> r4 = qfxtest::rows::rows_h(kTrig5, Yh, std::vector<Cx<T>>{bin(28), bin(36)});
  std::vector<std::vector<Cx<T>>> U(4);
  for (int n = 1; n <= 3; ++n) {
    std::vector<Cx<T>> z;
    for (int j = 0; j < 5; ++j) z.push_back(bin(5 * n + 8 * j));
    U[n] = qfxtest::rows::rows_inverse(kTrig5, z);
  }
  std::vector<T> y(40);
  for (int m5 = 0; m5 < 5; ++m5) {
    const T P = r0[m5] + r4[m5], Q = r0[m5] - r4[m5];
    const T e[4] = {P + U[2][m5].re, Q - U[2][m5].im, P - U[2][m5].re, Q + U[2][m5].im};
    const T sr = U[1][m5].re + U[3][m5].re, dr = U[1][m5].re - U[3][m5].re;
    const T si = U[1][m5].im + U[3][m5].im, di = U[3][m5].im - U[1][m5].im;
    const T pr = R<T>(kC45 * D(dr)), ps = R<T>(kC45 * D(si));
    const T o[4] = {sr, pr - ps, di, -(pr + ps)};
    for (int m8 = 0; m8 < 4; ++m8) {
      int m = 0;
      while (m % 5 != m5 || m % 8 != m8) ++m;
      y[m] = e[m8] + o[m8];
      y[(m + 20) % 40] = e[m8] - o[m8];
    }
  }
  std::vector<T> x(p);
  x[0] = X0 + A[0].re;
  int n = 1;  // 7^m mod 41
  for (int m = 0; m < 40; ++m) {
    x[n] = y[m];
    n = n * 7 % p;
  }
  return x;
}

inline void TheComputedPairsMeetThePrintedOnes() {
  const SpectrumPairs P = pairs41();
  EXPECT_EQ(std::fabs(P.re[1]), 0.2620989421184033);
  EXPECT_EQ(std::fabs(P.im[1]), 0.1838590344269595);
  EXPECT_EQ(std::fabs(P.re[2]), 0.29985325557547343);
  EXPECT_EQ(std::fabs(P.im[2]), 0.11219636857220389);
  EXPECT_EQ(std::fabs(P.im[19]), 0.26991254618698857);
  EXPECT_EQ(std::fabs(P.re[19]), 0.17218367347358107);
}

}  // namespace rader_channels
}  // namespace

#endif
