// The real inverse DFT kernels of lengths 24, 28, 30, 33, 35 and 36
// (GoodThomas_H, the first factor on the spectrum): every output bit for bit
// against the kernels' formulas written out here from their documentation
// (columns by Good's map, the doubling at the read, the undoubled imaginary
// parts that meet sqrt(3), the term orders of the cosine and sine parts, the
// rounding points of the single-precision steps, the two sums of length 30
// that the CCS and Perm kernels form in double), in both precisions, every
// format and every flag; the formats agreeing bit for bit but for the one
// named variant; the accuracy against the inverse transform in extended
// precision; the values the kernels fix for spectra of a few bins; the
// ignored CCS slots; and the overflow of a bin at its doubling.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_DIRECT_ROWS_H
#define QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_DIRECT_ROWS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "exports.h"
#include "good_thomas_bins.h"
#include "packed.h"
#include "qfxsyn.h"
#include "rader_winograd_11.h"
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace good_thomas_direct_rows {

using qfxtest::Packed;

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};
const int kLengths[] = {24, 28, 30, 33, 35, 36};

// A half spectrum: re[k], im[k] for k = 0 .. N/2 (im of the real bins unused).
using qfxtest::Spectrum;

using qfxtest::real_bin;

using qfxtest::inverse_kernel_name;
using qfxtest::inverse_scale;
using qfxtest::pack_spectrum;
using qfxtest::run_inverse;
using qfxtest::run_inverse_packed;

template <class E>
bool same_bits(E a, E b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---------------------------------------------------------------- constants
//
// The cosines and sines of the module roots, signed, from the magnitudes
// the tables print.

const double kHalf = 0.5, kSq3 = 1.7320508075688772, kH = 0.8660254037844386, kCos4 = 0.7071067811865476;
const double kC5[2] = {0.30901699437494745, 0.8090169943749475}, kS5[2] = {0.9510565162951535, 0.5877852522924731};
const double kC7[3] = {0.6234898018587335, 0.2225209339563144, 0.9009688679024191},
             kS7[3] = {0.7818314824680298, 0.9749279121818236, 0.4338837391175581};

// cos(2*pi*j/p) and sin(2*pi*j/p) for p = 3, 5, 7, j prime to p.
double cos_p(int p, long j) {
  j = ((j % p) + p) % p;
  const long m = j <= p / 2 ? j : p - j;
  if (p == 3) return -kHalf;
  if (p == 5) return m == 1 ? kC5[0] : -kC5[1];
  return m == 1 ? kC7[0] : m == 2 ? -kC7[1] : -kC7[2];
}
double sin_p(int p, long j) {
  j = ((j % p) + p) % p;
  const long m = j <= p / 2 ? j : p - j;
  const double s = p == 3 ? kH : p == 5 ? kS5[m - 1] : kS7[m - 1];
  return j <= p / 2 ? s : -s;
}

const long double kPi = 3.14159265358979323846264338327950288L;
double cos_of(long m, long n) { return static_cast<double>(qfxtest::cos_ext(2.0L * kPi * m / n)); }
double sin_of(long m, long n) { return static_cast<double>(qfxtest::sin_ext(2.0L * kPi * m / n)); }

inline void WrittenOutConstantsAreThePrintedOnes() {
  for (long j = 1; j < 7; ++j) {
    EXPECT_EQ(cos_p(7, j), cos_of(j, 7)) << j;
    EXPECT_EQ(sin_p(7, j), sin_of(j, 7)) << j;
  }
  for (long j = 1; j < 5; ++j) {
    EXPECT_EQ(cos_p(5, j), cos_of(j, 5)) << j;
    EXPECT_EQ(sin_p(5, j), sin_of(j, 5)) << j;
  }
  EXPECT_EQ(sin_of(1, 3), kH);
  EXPECT_EQ(2 * kH, kSq3);
  EXPECT_EQ(cos_of(1, 8), kCos4);
}

// ---------------------------------------------------------------- the formulas
//
// The step arithmetic and the bins as read (good_thomas_bins.h).

using good_thomas_bins::Bins;
using good_thomas_bins::C;
using good_thomas_bins::D;
using good_thomas_bins::conj;

// DirectSymmetric_p_H with the root power r from the real bin r0 and the
// inner bins w[1 .. (p-1)/2]: output 0 = r0 + Re w1 + Re w2 + ..; the cosine
// part C(t) = r0 + sum over c of cos(2*pi*r*t*c/p)*Re w_c and the sine part
// S(t) = sum over c of sin(2*pi*r*t*c/p)*Im w_c (the sines times
// `sine_factor`, 2 where Im w is undoubled), each a step; y[t] = C - S,
// y[p-t] = C + S. `wide_im`: imaginary parts the sine steps take as these
// double values.
template <class E>
std::vector<E> ds_h(int p, int r, E r0, const std::vector<C<E>>& w, double sine_factor = 1.0,
                    const std::map<int, double>& wide_im = {}) {
  const int m = (p - 1) / 2;
  std::vector<E> y(p);
  E y0 = r0;
  for (int c = 1; c <= m; ++c) y0 = y0 + w[c].re;
  y[0] = y0;
  for (int t = 1; t <= m; ++t) {
    double cs = D(r0);
    for (int c = 1; c <= m; ++c) cs += cos_p(p, static_cast<long>(r) * t * c) * D(w[c].re);
    double sn = 0;
    for (int c = 1; c <= m; ++c) {
      auto it = wide_im.find(c);
      const double b = it == wide_im.end() ? D(w[c].im) : it->second;
      const double term = sine_factor * sin_p(p, static_cast<long>(r) * t * c) * b;
      sn = c == 1 ? term : sn + term;
    }
    const E ct = static_cast<E>(cs), st = static_cast<E>(sn);
    y[t] = ct - st;
    y[p - t] = ct + st;
  }
  return y;
}

// The complex DirectSymmetric_p with the inverse root raised to r: pair sums
// s_j = z[j] + z[p-j], differences d_j = z[j] - z[p-j]; Y0 = z0 + s1 + ..;
// M(t) = z0 + sum of cos*s_j, T(t) = sum of sin*d_j (each part a step);
// Y[t] = M + i*T, Y[p-t] = M - i*T. `y0_im_wide`: Im Y0 as a double sum of
// its single terms.
template <class E>
std::vector<C<E>> ds_c(int p, int r, const std::vector<C<E>>& z, double* y0_im_wide = nullptr) {
  const int m = (p - 1) / 2;
  std::vector<C<E>> s(m + 1), d(m + 1), y(p);
  for (int j = 1; j <= m; ++j) {
    s[j] = {z[j].re + z[p - j].re, z[j].im + z[p - j].im};
    d[j] = {z[j].re - z[p - j].re, z[j].im - z[p - j].im};
  }
  C<E> y0 = z[0];
  double wide = D(z[0].im);
  for (int j = 1; j <= m; ++j) {
    y0 = {y0.re + s[j].re, y0.im + s[j].im};
    wide += D(s[j].im);
  }
  if (y0_im_wide) *y0_im_wide = wide;
  y[0] = y0;
  for (int t = 1; t <= m; ++t) {
    double mr = D(z[0].re), mi = D(z[0].im), tr = 0, ti = 0;
    for (int j = 1; j <= m; ++j) {
      const double c = cos_p(p, static_cast<long>(r) * t * j), sn = sin_p(p, static_cast<long>(r) * t * j);
      mr += c * D(s[j].re);
      mi += c * D(s[j].im);
      tr = j == 1 ? sn * D(d[j].re) : tr + sn * D(d[j].re);
      ti = j == 1 ? sn * D(d[j].im) : ti + sn * D(d[j].im);
    }
    const E Mr = static_cast<E>(mr), Mi = static_cast<E>(mi), Tr = static_cast<E>(tr), Ti = static_cast<E>(ti);
    y[t] = {Mr - Ti, Mi + Tr};
    y[p - t] = {Mr + Ti, Mi - Tr};
  }
  return y;
}

// Butterflies_4_H with the root i^r from R0, R2 and the doubled V.
template <class E>
std::vector<E> b4_h(int r, E r0, E r2, C<E> v) {
  const E p = r0 + r2, q = r0 - r2;
  std::vector<E> y{p + v.re, q - v.im, p - v.re, q + v.im};
  if (r % 4 == 3) std::swap(y[1], y[3]);
  return y;
}

// The complex Butterflies_4 with the root i^r.
template <class E>
std::vector<C<E>> b4_c(int r, const std::vector<C<E>>& z) {
  const C<E> A{z[0].re + z[2].re, z[0].im + z[2].im}, B{z[0].re - z[2].re, z[0].im - z[2].im};
  const C<E> Cc{z[1].re + z[3].re, z[1].im + z[3].im}, Dd{z[1].re - z[3].re, z[1].im - z[3].im};
  std::vector<C<E>> y{{A.re + Cc.re, A.im + Cc.im},
                      {B.re - Dd.im, B.im + Dd.re},
                      {A.re - Cc.re, A.im - Cc.im},
                      {B.re + Dd.im, B.im - Dd.re}};
  if (r % 4 == 3) std::swap(y[1], y[3]);
  return y;
}

// ------------------------------------------------------------ length 24

// CooleyTukey_8_H of the length-8 kernel (x0 .. x7 below) with the root
// raised to 3: output n is its output 3*n mod 8.
template <class E>
std::vector<E> ct8_h3(E x0, C<E> d1, C<E> d2, C<E> d3, E x4) {
  const E a = x0 + x4, b = x0 - x4;
  const E e0 = a + d2.re, e2 = a - d2.re, e1 = b - d2.im, e3 = b + d2.im;
  const E reo0 = d1.re + d3.re, imo0 = d1.im - d3.im, reo1 = d1.re - d3.re, imo1 = d1.im + d3.im;
  const E p = static_cast<E>(kCos4 * D(reo1)), q = static_cast<E>(kCos4 * D(imo1));
  const E plain[8] = {e0 + reo0, e1 + (p - q), e2 - imo0, e3 - (p + q),
                      e0 - reo0, e1 - (p - q), e2 + imo0, e3 + (p + q)};
  std::vector<E> y(8);
  for (int n = 0; n < 8; ++n) y[n] = plain[3 * n % 8];
  return y;
}

// CooleyTukey_2x4 with the root exp(+2*pi*i*3/8).
template <class E>
std::vector<C<E>> ct2x4_3(const std::vector<C<E>>& e) {
  std::vector<C<E>> S(4), Dd(4);
  for (int j = 0; j < 4; ++j) {
    S[j] = {e[j].re + e[j + 4].re, e[j].im + e[j + 4].im};
    Dd[j] = {e[j].re - e[j + 4].re, e[j].im - e[j + 4].im};
  }
  auto pq = [](C<E> v) {
    return C<E>{static_cast<E>(kCos4 * D(v.re)), static_cast<E>(kCos4 * D(v.im))};
  };
  const C<E> p1 = pq(Dd[1]), p3 = pq(Dd[3]);
  const std::vector<C<E>> T{Dd[0],
                            {-(p1.re + p1.im), p1.re - p1.im},  // exp(3*pi*i/4)
                            {Dd[2].im, -Dd[2].re},              // -i
                            {p3.re - p3.im, p3.re + p3.im}};    // exp(pi*i/4)
  const std::vector<C<E>> even = b4_c<E>(3, S), odd = b4_c<E>(3, T);
  std::vector<C<E>> y(8);
  for (int k2 = 0; k2 < 4; ++k2) {
    y[2 * k2] = even[k2];
    y[2 * k2 + 1] = odd[k2];
  }
  return y;
}

template <class E>
std::vector<E> formulas24(const Spectrum& X, E s) {
  const Bins<E> B(X, 24);
  const std::vector<E> c0 = ct8_h3<E>(B.v[0].re, B.at(3), B.at(6), B.at(9), B.v[12].re);
  std::vector<C<E>> e1;
  for (int j = 0; j < 8; ++j) e1.push_back(B.at(3 * j + 8));
  const std::vector<C<E>> c1 = ct2x4_3<E>(e1);
  std::vector<E> x(24);
  for (int t = 0; t < 8; ++t) {
    const std::vector<E> y = ds_h<E>(3, 2, c0[t], {C<E>{}, c1[t]});
    for (int m = 0; m < 3; ++m) x[(3 * t + 8 * m) % 24] = y[m] * s;
  }
  return x;
}

// ------------------------------------------------------------ lengths 28, 35

template <class E>
std::vector<E> formulas28(const Spectrum& X, E s) {
  const Bins<E> B(X, 28);
  std::vector<std::vector<C<E>>> Y(4, std::vector<C<E>>(4));
  const std::vector<E> c0 = b4_h<E>(3, B.v[0].re, B.v[14].re, B.at(7));
  for (int t = 0; t < 4; ++t) Y[t][0] = {c0[t], E(0)};
  for (int c = 1; c <= 3; ++c) {
    std::vector<C<E>> e;
    for (int j = 0; j < 4; ++j) e.push_back(B.at(7 * j + 4 * c));
    const std::vector<C<E>> y = b4_c<E>(3, e);
    for (int t = 0; t < 4; ++t) Y[t][c] = y[t];
  }
  std::vector<E> x(28);
  for (int t = 0; t < 4; ++t) {
    const std::vector<E> y = ds_h<E>(7, 4, Y[t][0].re, Y[t]);
    for (int m = 0; m < 7; ++m) x[(7 * t + 4 * m) % 28] = y[m] * s;
  }
  return x;
}

template <class E>
std::vector<E> formulas35(const Spectrum& X, E s) {
  const Bins<E> B(X, 35);
  std::vector<std::vector<C<E>>> Y(5, std::vector<C<E>>(4));
  const std::vector<E> c0 = ds_h<E>(5, 2, B.v[0].re, {C<E>{}, B.at(7), B.at(14)});
  for (int t = 0; t < 5; ++t) Y[t][0] = {c0[t], E(0)};
  for (int c = 1; c <= 3; ++c) {
    std::vector<C<E>> e;
    for (int j = 0; j < 5; ++j) e.push_back(B.at(7 * j + 5 * c));
    const std::vector<C<E>> y = ds_c<E>(5, 2, e);
    for (int t = 0; t < 5; ++t) Y[t][c] = y[t];
  }
  std::vector<E> x(35);
  for (int t = 0; t < 5; ++t) {
    const std::vector<E> y = ds_h<E>(7, 5, Y[t][0].re, Y[t]);
    for (int m = 0; m < 7; ++m) x[(7 * t + 5 * m) % 35] = y[m] * s;
  }
  return x;
}

// ------------------------------------------------------------ length 36

// CooleyTukey_9_H with the root rho = exp(+2*pi*i*4/9) on doubled bins
// W[0] (real), W[1 .. 4].
template <class E>
std::vector<E> ct9_h4(const std::vector<C<E>>& W) {
  // Class 0: DirectSymmetric_3_H on W[0], W[3].
  const E u0 = W[0].re + W[3].re;
  const E mid0 = static_cast<E>(D(W[0].re) - kHalf * D(W[3].re)), q0 = static_cast<E>(kH * D(W[3].im));
  const E U[3] = {u0, mid0 - q0, mid0 + q0};
  // Class 1: the complex DirectSymmetric_3 on W[1], W[4], conj W[2].
  const std::vector<C<E>> V = ds_c<E>(3, 1, {W[1], W[4], conj(W[2])});
  // Twiddles rho^u: cos, sin, h*cos, h*sin (signed, as printed).
  const double tw[3][4] = {{1, 0, 0, 0},
                           {-0.9396926207859084, 0.3420201433256687, -0.8137976813493737, 0.2961981327260238},
                           {0.766044443118978, -0.6427876096865394, 0.6634139481689384, -0.5566703992264194}};
  std::vector<E> y(9);
  for (int u = 0; u < 3; ++u) {
    E zr, hzi;
    if (u == 0) {
      zr = V[0].re;
      hzi = static_cast<E>(kH * D(V[0].im));
    } else {
      zr = static_cast<E>(tw[u][0] * D(V[u].re) - tw[u][1] * D(V[u].im));
      hzi = static_cast<E>(tw[u][3] * D(V[u].re) + tw[u][2] * D(V[u].im));
    }
    const E mid = static_cast<E>(D(U[u]) - kHalf * D(zr));
    y[u] = U[u] + zr;
    y[u + 3] = mid - hzi;
    y[u + 6] = mid + hzi;
  }
  return y;
}

template <class E>
std::vector<E> formulas36(const Spectrum& X, E s) {
  const Bins<E> B(X, 36);
  std::vector<std::vector<C<E>>> Y(4, std::vector<C<E>>(5));
  const std::vector<E> c0 = b4_h<E>(1, B.v[0].re, B.v[18].re, B.at(9));
  for (int t = 0; t < 4; ++t) Y[t][0] = {c0[t], E(0)};
  for (int c = 1; c <= 4; ++c) {
    std::vector<C<E>> e;
    for (int j = 0; j < 4; ++j) e.push_back(B.at(9 * j + 4 * c));
    const std::vector<C<E>> y = b4_c<E>(1, e);
    for (int t = 0; t < 4; ++t) Y[t][c] = y[t];
  }
  std::vector<E> x(36);
  for (int t = 0; t < 4; ++t) {
    const std::vector<E> y = ct9_h4<E>(Y[t]);
    for (int m = 0; m < 9; ++m) x[(9 * t + 4 * m) % 36] = y[m] * s;
  }
  return x;
}

// ------------------------------------------------------------ length 30

// `wide`: the CCS and Perm kernels in 32f, Im Y[0, 7] and Im Y[0, 9] formed
// in double inside the sine steps of row 0's b = 1 module.
template <class E>
std::vector<E> formulas30(const Spectrum& X, E s, bool wide) {
  const Bins<E> B(X, 30, {5, 10});
  std::vector<std::vector<C<E>>> Y(3, std::vector<C<E>>(10));
  const std::vector<E> c0 = ds_h<E>(3, 1, B.v[0].re, {C<E>{}, B.at(10)}, 2.0);
  const std::vector<E> c5 = ds_h<E>(3, 1, B.v[15].re, {C<E>{}, B.at(25)}, 2.0);
  for (int t = 0; t < 3; ++t) {
    Y[t][0] = {c0[t], E(0)};
    Y[t][5] = {c5[t], E(0)};
  }
  std::map<int, double> wide_im;  // by column
  for (int c : {2, 4, 7, 9}) {
    std::vector<C<E>> e;
    for (int j = 0; j < 3; ++j) e.push_back(B.at(10 * j + 3 * c));
    double w = 0;
    const std::vector<C<E>> y = ds_c<E>(3, 1, e, &w);
    for (int t = 0; t < 3; ++t) Y[t][c] = y[t];
    wide_im[c] = w;
  }
  std::vector<E> x(30);
  for (int t = 0; t < 3; ++t) {
    std::vector<E> Z[2];
    for (int b = 0; b < 2; ++b) {
      std::map<int, double> w;
      if (wide && t == 0 && b == 1) w = {{1, wide_im[7]}, {2, wide_im[9]}};
      Z[b] = ds_h<E>(5, 1, Y[t][5 * b].re, {C<E>{}, Y[t][2 + 5 * b], Y[t][4 + 5 * b]}, 1.0, w);
    }
    for (int p = 0; p < 5; ++p) {
      x[(10 * t + 6 * p) % 30] = (Z[0][p] + Z[1][p]) * s;
      x[(10 * t + 6 * p + 15) % 30] = (Z[0][p] - Z[1][p]) * s;
    }
  }
  return x;
}

// ------------------------------------------------------------ length 33

// The sign of Re or Im of the kernel spectrum of the 11-point module with
// the root raised to r: B_r[k] = sum over q of exp(+2*pi*i*r*h(q)/11) *
// exp(-2*pi*i*q*k/10), h(q) the inverse of 2^q modulo 11.
double spectrum_sign(int r, int k, bool imag) {
  long double sum = 0;
  long g = 1;  // 2^q mod 11
  for (int q = 0; q < 10; ++q) {
    long h = 1;
    while (h * g % 11 != 1) ++h;
    const long a = (10 * r * h - 11 * q * k) % 110;
    sum += imag ? qfxtest::sin_ext(2 * kPi * a / 110) : qfxtest::cos_ext(2 * kPi * a / 110);
    g = g * 2 % 11;
  }
  return sum > 0 ? 1.0 : -1.0;
}

// RaderWinograd_11_H in the schedule of the real inverse kernel of length 11
// on the real bin r0 and the doubled bins w[1 .. 5], with the multipliers of
// the root raised to 3 as length 33 prints them, each product taking the
// sign of its part of B_3 where that of B_1 stood.
template <class E>
std::vector<E> rw11_3(E r0, const std::vector<C<E>>& w) {
  const double M5 = 0.33166247903554;
  const double mag[2][5] = {{0, 0.6631646485033864, 0.6631375114867465, 0.16065279913205566, 0.6208226732134614},
                            {0, 0.014582488655234533, 0.015768349918910414, 0.6435764741901582, 0.23362193480940913}};
  rader_winograd_11::Multipliers m{};
  for (int k = 1; k <= 4; ++k) {
    m.re[k] = mag[0][k] * spectrum_sign(3, k, false) * spectrum_sign(1, k, false);
    m.im[k] = mag[1][k] * spectrum_sign(3, k, true) * spectrum_sign(1, k, true);
  }
  m.m5 = M5 * spectrum_sign(3, 5, true) * spectrum_sign(1, 5, true);
  E a[6], b[6];
  for (int k = 1; k <= 5; ++k) {
    a[k] = w[k].re;
    b[k] = w[k].im;
  }
  return rader_winograd_11::rader_winograd_11_h<E>(r0, a, b, m);
}

template <class E>
std::vector<E> formulas33(const Spectrum& X, E s) {
  const Bins<E> B(X, 33, {11});
  std::vector<std::vector<C<E>>> Y(3, std::vector<C<E>>(6));
  const std::vector<E> c0 = ds_h<E>(3, 2, B.v[0].re, {C<E>{}, B.at(11)}, 2.0);
  for (int t = 0; t < 3; ++t) Y[t][0] = {c0[t], E(0)};
  for (int c = 1; c <= 5; ++c) {
    std::vector<C<E>> e;
    for (int j = 0; j < 3; ++j) e.push_back(B.at(11 * j + 3 * c));
    const std::vector<C<E>> y = ds_c<E>(3, 2, e);
    for (int t = 0; t < 3; ++t) Y[t][c] = y[t];
  }
  std::vector<E> x(33);
  for (int t = 0; t < 3; ++t) {
    const std::vector<E> y = rw11_3<E>(Y[t][0].re, Y[t]);
    for (int m = 0; m < 11; ++m) x[(11 * t + 3 * m) % 33] = y[m] * s;
  }
  return x;
}

const int kFormulaLengths[] = {24, 28, 30, 33, 35, 36};

template <class E>
std::vector<E> formulas(int n, Packed f, const Spectrum& X, E s) {
  switch (n) {
    case 24: return formulas24<E>(X, s);
    case 28: return formulas28<E>(X, s);
    case 30: return formulas30<E>(X, s, sizeof(E) == 4 && f != Packed::Pack);
    case 33: return formulas33<E>(X, s);
    case 35: return formulas35<E>(X, s);
    default: return formulas36<E>(X, s);
  }
}

using qfxtest::random_spectrum;

// ---------------------------------------------------------------- formulas

// ---------------------------------------------------------------- every length

// The formats are one computation: CCS, Pack and Perm agree bit for bit,
// but for qfxsDFTInv_PackToR_30_32f, whose two single-precision partial
// sums make it differ in the last bit on some spectra.
inline void FormatsAgreeBitForBitButTheNamedVariant(int param) {
  const int n = param;
  std::mt19937 rng(11 + n);
  int pack30_differs = 0;
  for (int trial = 0; trial < 60; ++trial) {
    const Spectrum X = random_spectrum(n, rng, std::ldexp(1.0, trial % 5 - 2));
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<float> f_ccs = run_inverse<float>(Packed::CCS, n, X, flag);
      const std::vector<float> f_pack = run_inverse<float>(Packed::Pack, n, X, flag);
      const std::vector<float> f_perm = run_inverse<float>(Packed::Perm, n, X, flag);
      const std::vector<double> d_ccs = run_inverse<double>(Packed::CCS, n, X, flag);
      const std::vector<double> d_pack = run_inverse<double>(Packed::Pack, n, X, flag);
      const std::vector<double> d_perm = run_inverse<double>(Packed::Perm, n, X, flag);
      bool differs = false;
      float largest = 0;
      for (float v : f_ccs) largest = std::max(largest, std::fabs(v));
      for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(same_bits(f_ccs[i], f_perm[i])) << "32f CCS and Perm, N " << n << " x[" << i << "]";
        EXPECT_TRUE(same_bits(d_ccs[i], d_perm[i])) << "64f CCS and Perm, N " << n << " x[" << i << "]";
        EXPECT_TRUE(same_bits(d_ccs[i], d_pack[i])) << "64f CCS and Pack, N " << n << " x[" << i << "]";
        if (n == 30) {
          differs = differs || !same_bits(f_ccs[i], f_pack[i]);
          // A last-bit difference of a partial sum, carried to the output.
          EXPECT_NEAR(f_ccs[i], f_pack[i], 4 * FLT_EPSILON * largest) << "N 30 x[" << i << "]";
        } else {
          EXPECT_TRUE(same_bits(f_ccs[i], f_pack[i])) << "32f CCS and Pack, N " << n << " x[" << i << "]";
        }
      }
      pack30_differs += differs;
    }
  }
  if (n == 30) {
    EXPECT_GT(pack30_differs, 0) << "the Pack kernel of 30 in 32f is the CCS one";
  }
}

// ---------------------------------------------------------------- the stated cases

// Spectra of the bins of one column: outputs that depend on n modulo the
// column's length only, bit for bit, formed without products but the
// doublings and the scale where the column's module has none.
template <class E>
void expect_column_spectra() {
  std::mt19937 rng(29);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const E s24 = inverse_scale<E>(24, flag), s28 = inverse_scale<E>(28, flag), s30 = inverse_scale<E>(30, flag),
              s36 = inverse_scale<E>(36, flag);
      const std::string fl = " flag " + std::to_string(flag);
      // 28: X[0], X[7], X[14]: x[n] by n mod 4.
      {
        Spectrum X(28);
        X.re[0] = u(rng), X.re[7] = u(rng), X.im[7] = u(rng), X.re[14] = u(rng);
        const E r0 = E(X.re[0]), r14 = E(X.re[14]), a = E(X.re[7]) * E(2), b = E(X.im[7]) * E(2);
        const E want[4] = {(r0 + r14) + a, (r0 - r14) - b, (r0 + r14) - a, (r0 - r14) + b};
        const std::vector<E> x = run_inverse<E>(f, 28, X, flag);
        for (int i = 0; i < 28; ++i)
          EXPECT_TRUE(same_bits(x[i], want[i % 4] * s28)) << inverse_kernel_name(f, 28, sizeof(E) == 4) << fl << " x[" << i << "]";
      }
      // 36: X[0], X[9], X[18]: x[n] = X[0] + (-1)^n X[18] + 2 Re(X[9] i^n).
      {
        Spectrum X(36);
        X.re[0] = u(rng), X.re[9] = u(rng), X.im[9] = u(rng), X.re[18] = u(rng);
        const E r0 = E(X.re[0]), r18 = E(X.re[18]), a = E(X.re[9]) * E(2), b = E(X.im[9]) * E(2);
        const E want[4] = {(r0 + r18) + a, (r0 - r18) - b, (r0 + r18) - a, (r0 - r18) + b};
        const std::vector<E> x = run_inverse<E>(f, 36, X, flag);
        for (int i = 0; i < 36; ++i)
          EXPECT_TRUE(same_bits(x[i], want[i % 4] * s36)) << inverse_kernel_name(f, 36, sizeof(E) == 4) << fl << " x[" << i << "]";
      }
      // 36: X[12] alone (class-0 bin 3 of every row): period 3.
      {
        Spectrum X(36);
        X.re[12] = u(rng), X.im[12] = u(rng);
        const std::vector<E> x = run_inverse<E>(f, 36, X, flag);
        for (int i = 3; i < 36; ++i)
          EXPECT_TRUE(same_bits(x[i], x[i % 3])) << inverse_kernel_name(f, 36, sizeof(E) == 4) << fl << " X[12], x[" << i << "]";
      }
      // 24: X[12] alone: (-1)^n X[12]*s; 30: X[0] and X[15] alone.
      {
        Spectrum X(24);
        X.re[12] = u(rng);
        const std::vector<E> x = run_inverse<E>(f, 24, X, flag);
        for (int i = 0; i < 24; ++i)
          EXPECT_TRUE(same_bits(x[i], (i % 2 ? -E(X.re[12]) : E(X.re[12])) * s24)) << "24" << fl << " x[" << i << "]";
        Spectrum Y(30);
        Y.re[0] = u(rng), Y.re[15] = u(rng);
        const E r0 = E(Y.re[0]), r15 = E(Y.re[15]);
        const std::vector<E> y = run_inverse<E>(f, 30, Y, flag);
        for (int i = 0; i < 30; ++i)
          EXPECT_TRUE(same_bits(y[i], (i % 2 ? r0 - r15 : r0 + r15) * s30)) << "30" << fl << " x[" << i << "]";
      }
      // 35: X[0], X[7], X[14] (column 0): x[n] depends on n mod 5 only; 30
      // and 33: X[0] and X[N/3] (column 0): period 3.
      {
        Spectrum X(35);
        X.re[0] = u(rng), X.re[7] = u(rng), X.im[7] = u(rng), X.re[14] = u(rng), X.im[14] = u(rng);
        const std::vector<E> x = run_inverse<E>(f, 35, X, flag);
        for (int i = 5; i < 35; ++i)
          EXPECT_TRUE(same_bits(x[i], x[i % 5])) << inverse_kernel_name(f, 35, sizeof(E) == 4) << fl << " x[" << i << "]";
        for (int n : {30, 33}) {
          Spectrum Y(n);
          Y.re[0] = u(rng), Y.re[n / 3] = u(rng), Y.im[n / 3] = u(rng);
          const std::vector<E> y = run_inverse<E>(f, n, Y, flag);
          for (int i = 3; i < n; ++i)
            EXPECT_TRUE(same_bits(y[i], y[i % 3])) << inverse_kernel_name(f, n, sizeof(E) == 4) << fl << " x[" << i << "]";
          // x[n] = (X[0] + 2 Re X[N/3] cos(2 pi n/3) - 2 Im X[N/3] sin(2 pi n/3)) s.
          const long double s = static_cast<long double>(inverse_scale<E>(n, flag));
          for (int i = 0; i < 3; ++i) {
            const long double want = (static_cast<E>(Y.re[0]) + 2.0L * static_cast<E>(Y.re[n / 3]) * qfxtest::cos_ext(2 * kPi * i / 3) -
                                      2.0L * static_cast<E>(Y.im[n / 3]) * qfxtest::sin_ext(2 * kPi * i / 3)) *
                                     s;
            EXPECT_NEAR(static_cast<double>(y[i]), static_cast<double>(want), sizeof(E) == 4 ? 2e-6 : 4e-15)
                << inverse_kernel_name(f, n, sizeof(E) == 4) << fl << " x[" << i << "]";
          }
        }
      }
    }
}

inline void ColumnSpectraGiveTheirStatedValues() {
  expect_column_spectra<float>();
  expect_column_spectra<double>();
}

// One bin of a column (24: X[8] of the complex column and X[3] of column 0,
// whose odd outputs pass through the products by cos(pi/4); 30: X[5] of the
// Hermitian column 5; 33: X[3]; 35: X[5]; 36: X[4]):
// 2 Re(X[k] exp(+2 pi i k n/N)) s through every row module.
inline void OneBinOfAColumnReachesEveryOutput() {
  struct Case {
    int n, k;
  };
  std::mt19937 rng(31);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (Case c : {Case{24, 8}, Case{30, 5}, Case{33, 3}, Case{35, 5}, Case{36, 4}, Case{24, 3}})
    for (Packed f : kFormats) {
      Spectrum X(c.n);
      X.re[c.k] = u(rng), X.im[c.k] = u(rng);
      const std::vector<float> xf = run_inverse<float>(f, c.n, X, 1);
      const std::vector<double> xd = run_inverse<double>(f, c.n, X, 1);
      for (int i = 0; i < c.n; ++i) {
        const qfxtest::Cx w = qfxtest::root(static_cast<long>(c.k) * i, c.n, +1);
        const long double want = 2 * (static_cast<long double>(X.re[c.k]) * w.real() -
                                      static_cast<long double>(X.im[c.k]) * w.imag());
        const long double wantf = 2 * (static_cast<long double>(static_cast<float>(X.re[c.k])) * w.real() -
                                       static_cast<long double>(static_cast<float>(X.im[c.k])) * w.imag());
        EXPECT_NEAR(xd[i], static_cast<double>(want), 4e-15) << inverse_kernel_name(f, c.n, false) << " x[" << i << "]";
        EXPECT_NEAR(xf[i], static_cast<double>(wantf), 1e-6) << inverse_kernel_name(f, c.n, true) << " x[" << i << "]";
      }
    }
}

// The imaginary parts of the inner bins of the Hermitian 3-point columns
// (30: X[5], X[10]; 33: X[11]) are not doubled: a value whose double
// overflows gives finite outputs -2 Im sin(2 pi k n/N) there, while the
// same value in a doubled bin overflows.
inline void UndoubledImaginaryPartsMeetSqrt3() {
  struct Case {
    int n, k;
  };
  for (Case c : {Case{30, 5}, Case{30, 10}, Case{33, 11}}) {
    qfxtest::expect_undoubled_imaginary_part<float>(kFormats, c.n, c.k, 1.9e38);
    qfxtest::expect_undoubled_imaginary_part<double>(kFormats, c.n, c.k, 1.0e308);
  }
}

}  // namespace good_thomas_direct_rows
}  // namespace

// The cases every length of this header runs, registered by its file.
#define QFX_GOOD_THOMAS_DIRECT_ROWS_INVERSE_STEPS(n)                                \
  QFX_FORMULA_STEPS_OF(n, good_thomas_direct_rows, 3000, 91)                        \
  QFX_STEPS_OF(n, good_thomas_direct_rows, FormatsAgreeBitForBitButTheNamedVariant)

#endif
