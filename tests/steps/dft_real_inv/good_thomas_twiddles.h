// The real inverse DFT kernels of lengths 40, 42, 44, 45 and 48
// (GoodThomas_H, the first factor on the spectrum): every output bit for bit
// against the kernels' formulas written out here from their documentation
// (columns by Good's map, the doubling at the read, the association of every
// cosine and sine part, the rounding points of the single-precision steps,
// the Pack association of length 40, the raised multipliers of 44 with their
// printed values, the folded twiddles of 45, the twiddles of the complex
// 16-point column of 48), in both precisions, every format and every flag;
// the formats agreeing bit for bit but for the named variant; the accuracy
// against the inverse transform in extended precision within the stated
// bounds; the values the kernels fix for spectra of a few bins; and the
// overflow of a bin at its doubling; in place, the CCS elements past the
// outputs left as they were. (The flag relations, the ignored CCS slots and
// the contract checks are those of the table-driven suites.)
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_TWIDDLES_H
#define QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_TWIDDLES_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "exports.h"
#include "good_thomas_bins.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace good_thomas_twiddles {

using qfxtest::Packed;
using qfxtest::Spectrum;

using qfxtest::inverse_kernel_name;
using qfxtest::inverse_scale;
using qfxtest::random_spectrum;
using qfxtest::real_bin;
using qfxtest::run_inverse;

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};
const int kLengths[] = {40, 42, 44, 45, 48};

template <class E>
bool same_bits(E a, E b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---------------------------------------------------------------- constants
//
// The magnitudes the tables print.

// cos(2*pi/5), cos(pi/5), sin(2*pi/5), sin(pi/5).
const double kCos2pi5 = 0.30901699437494745, kCospi5 = 0.8090169943749475, kSin2pi5 = 0.9510565162951535,
             kSinpi5 = 0.5877852522924731;
const double kHalf = 0.5, kR3 = 0.8660254037844386;
const double kH4 = 0.70710678118654757, kSn8 = 0.38268343236508978, kCs8 = 0.92387953251128674;
// cos(2*pi*j/7) (signed) and sin(2*pi*j/7), j = 1, 2, 3.
const double kA7[3] = {0.6234898018587335, 0.2225209339563144, 0.9009688679024191},
             kB7[3] = {0.7818314824680298, 0.9749279121818236, 0.4338837391175581};
// The 11-point multipliers of length 44: beta_k = 2*B[k]/10 with their signs,
// as printed (Re beta1, Im beta2 and Im beta3 one unit above the nearest
// double to their rule), 1/10 and sqrt(11)/10 (also one unit above).
const double kBetaRe[5] = {0, +0.5450828424811973, -0.18992416871531467, +0.6617220446385197, -0.3649365652299704};
const double kBetaIm[5] = {0, +0.3780009190896476, -0.6355539395974167, +0.04608617622907071, +0.5539145271232301};
const double kTenth = 0.1, kTau = 0.33166247903554;

const long double kPi = 3.14159265358979323846264338327950288L;
double cos_of(long m, long n) { return static_cast<double>(qfxtest::cos_ext(2.0L * kPi * m / n)); }
double sin_of(long m, long n) { return static_cast<double>(qfxtest::sin_ext(2.0L * kPi * m / n)); }

// The 45 twiddles: sin and cos of pi/9 and 2*pi/9, and their products with
// sqrt(3)/2 as doubles.
const double kS18 = sin_of(1, 18), kC18 = cos_of(1, 18), kC9 = cos_of(1, 9), kS9 = sin_of(1, 9);

inline void WrittenOutConstantsAreTheNearestDoubles() {
  EXPECT_EQ(kCos2pi5, cos_of(1, 5));
  EXPECT_EQ(kCospi5, -cos_of(2, 5));
  EXPECT_EQ(kSin2pi5, sin_of(1, 5));
  EXPECT_EQ(kSinpi5, sin_of(2, 5));
  EXPECT_EQ(kR3, sin_of(1, 3));
  EXPECT_EQ(kH4, cos_of(1, 8));
  EXPECT_EQ(kSn8, sin_of(1, 16));
  EXPECT_EQ(kCs8, cos_of(1, 16));
  EXPECT_EQ(kA7[0], cos_of(1, 7));
  EXPECT_EQ(kA7[1], -cos_of(2, 7));
  EXPECT_EQ(kA7[2], -cos_of(3, 7));
  for (int j = 0; j < 3; ++j) EXPECT_EQ(kB7[j], sin_of(j + 1, 7)) << j;
}

// The printed multipliers of length 44 against B[k] = sum over q of
// exp(+2*pi*i*4*h(q)/11) * exp(-2*pi*i*q*k/10), h(q) = 2^(-q) mod 11: each
// within one unit of 2*B[k]/10, and the three named ones (and tau) exactly
// one unit above its magnitude's nearest double.
inline void TheMultipliersOf44AreThePrintedOnes() {
  auto spectrum = [](int k, bool imag) {
    long double sum = 0;
    for (int q = 0; q < 10; ++q) {
      long g = 1;
      for (int i = 0; i < q; ++i) g = g * 2 % 11;
      long h = 1;
      while (h * g % 11 != 1) ++h;
      const long a = (40 * h - 11 * q * k) % 110;
      sum += imag ? qfxtest::sin_ext(2 * kPi * a / 110) : qfxtest::cos_ext(2 * kPi * a / 110);
    }
    return sum;
  };
  auto ulps_above = [](double printed, long double exact) {
    const double nearest = static_cast<double>(std::fabs(exact));
    int64_t a, b;
    std::memcpy(&a, &printed, 8);
    std::memcpy(&b, &nearest, 8);
    return std::fabs(printed) == printed ? a - b : 99;
  };
  const int64_t re_off[5] = {0, 1, 0, 0, 0}, im_off[5] = {0, 0, 1, 1, 0};
  for (int k = 1; k <= 4; ++k) {
    const long double re = 2 * spectrum(k, false) / 10, im = 2 * spectrum(k, true) / 10;
    EXPECT_EQ(kBetaRe[k] > 0, re > 0) << k;
    EXPECT_EQ(kBetaIm[k] > 0, im > 0) << k;
    EXPECT_EQ(ulps_above(std::fabs(kBetaRe[k]), re), re_off[k]) << "Re beta" << k;
    EXPECT_EQ(ulps_above(std::fabs(kBetaIm[k]), im), im_off[k]) << "Im beta" << k;
  }
  EXPECT_EQ(ulps_above(kTau, spectrum(5, true) / 10), 1);
}

// ---------------------------------------------------------------- the formulas
//
// The step arithmetic and the bins as read (good_thomas_bins.h).

using good_thomas_bins::Bins;
using good_thomas_bins::C;
using good_thomas_bins::D;
using good_thomas_bins::add;
using good_thomas_bins::conj;
using good_thomas_bins::sub;

template <class E>
E step(double v) {
  return static_cast<E>(v);
}

// ------------------------------------------------------------ length 40

// DirectSymmetric_5_H with the root raised to 3 on Z0 and the doubled Z1,
// Z2; `pack`: the cosine parts in the Pack kernels' association.
template <class E>
std::vector<E> ds5_h3(E z0, C<E> z1, C<E> z2, bool pack) {
  const double c1 = kCospi5, c2 = kCos2pi5, s1 = kSinpi5, s2 = kSin2pi5;
  const E R1 = z1.re, I1 = z1.im, R2 = z2.re, I2 = z2.im;
  const E A = pack ? step<E>((c2 * D(R2) - c1 * D(R1)) + D(z0)) : step<E>((D(z0) - c1 * D(R1)) + c2 * D(R2));
  const E B = pack ? step<E>((D(z0) - c1 * D(R2)) + c2 * D(R1)) : step<E>((c2 * D(R1) - c1 * D(R2)) + D(z0));
  const E S = step<E>(s1 * D(I1) - s2 * D(I2)), T = step<E>(s2 * D(I1) + s1 * D(I2));
  const E out[5] = {(R1 + R2) + z0, B - T, A - S, A + S, B + T};
  std::vector<E> y(5);
  for (int r = 0; r < 5; ++r) y[r] = out[3 * r % 5];
  return y;
}

// The complex DirectSymmetric_5 with the inverse root raised to 3.
template <class E>
std::vector<C<E>> ds5_c3(const std::vector<C<E>>& Z) {
  const double c1 = kCospi5, c2 = kCos2pi5, s1 = kSinpi5, s2 = kSin2pi5;
  const C<E> P = add(Z[1], Z[4]), Q = add(Z[2], Z[3]), Dd = sub(Z[1], Z[4]), Ee = sub(Z[3], Z[2]);
  const C<E> Ca{step<E>((D(Z[0].re) - c1 * D(P.re)) + c2 * D(Q.re)), step<E>((D(Z[0].im) - c1 * D(P.im)) + c2 * D(Q.im))};
  const C<E> Cb{step<E>((D(Z[0].re) + c2 * D(P.re)) - c1 * D(Q.re)), step<E>((D(Z[0].im) + c2 * D(P.im)) - c1 * D(Q.im))};
  const E Ua = step<E>(s1 * D(Dd.im) + s2 * D(Ee.im)), Ub = step<E>(s1 * D(Ee.im) - s2 * D(Dd.im));
  const E Va = step<E>(s1 * D(Dd.re) + s2 * D(Ee.re)), Vb = step<E>(s2 * D(Dd.re) - s1 * D(Ee.re));
  const C<E> out[5] = {add(add(P, Z[0]), Q),
                       {Cb.re + Ub, Cb.im + Vb},
                       {Ca.re - Ua, Ca.im + Va},
                       {Ca.re + Ua, Ca.im - Va},
                       {Cb.re - Ub, Cb.im - Vb}};
  std::vector<C<E>> y(5);
  for (int r = 0; r < 5; ++r) y[r] = out[3 * r % 5];
  return y;
}

// CooleyTukey_8_H as its module computes out_0 .. out_7 (plain root).
template <class E>
std::vector<E> ct8_h(E y0, C<E> Y1, C<E> Y2, C<E> Y3, E y4) {
  const E a = y0 + y4, b = y0 - y4;
  const E p = step<E>(kH4 * D(Y1.re - Y3.re)), q = step<E>(kH4 * D(Y1.im + Y3.im));
  const E u = p + q, v = p - q;
  return {(a + Y2.re) + (Y1.re + Y3.re), (b - Y2.im) + v, (a - Y2.re) - (Y1.im - Y3.im), (b + Y2.im) - u,
          (a + Y2.re) - (Y1.re + Y3.re), (b - Y2.im) - v, (a - Y2.re) + (Y1.im - Y3.im), (b + Y2.im) + u};
}

template <class E>
std::vector<E> formulas40(const Spectrum& X, E s, bool pack) {
  const Bins<E> B(X, 40);
  std::vector<std::vector<C<E>>> y(5, std::vector<C<E>>(5));  // y[c][r]
  const std::vector<E> c0 = ds5_h3<E>(B.v[0].re, B.at(8), B.at(16), false);
  const std::vector<E> c4 = ds5_h3<E>(B.v[20].re, B.at(28), B.at(36), pack);
  for (int r = 0; r < 5; ++r) {
    y[0][r] = {c0[r], E(0)};
    y[4][r] = {c4[r], E(0)};
  }
  for (int c = 1; c <= 3; ++c) {
    std::vector<C<E>> Z;
    for (int k1 = 0; k1 < 5; ++k1) Z.push_back(B.at(8 * k1 + 5 * c));
    const std::vector<C<E>> o = ds5_c3<E>(Z);
    for (int r = 0; r < 5; ++r) y[c][r] = o[r];
  }
  std::vector<E> x(40);
  for (int r = 0; r < 5; ++r) {
    const std::vector<E> out = ct8_h<E>(y[0][r].re, y[1][r], y[2][r], y[3][r], y[4][r].re);
    for (int m = 0; m < 8; ++m) x[(8 * r + 25 * m) % 40] = out[m] * s;
  }
  return x;
}

// ------------------------------------------------------------ length 42

template <class E>
std::vector<E> formulas42(const Spectrum& X, E s) {
  const Bins<E> B(X, 42);
  auto bin = [](int k2, int k3, int k7) { return (21 * k2 + 14 * k3 + 6 * k7) % 42; };
  // Y[m2][k3][k7] of the formed columns.
  C<E> Y[2][3][4] = {};
  const E x0 = B.v[0].re, x21 = B.v[21].re;
  Y[0][0][0] = {x0 + x21, E(0)};
  Y[1][0][0] = {x0 - x21, E(0)};
  auto column = [&](int k3, int k7) {
    const C<E> p = B.at(bin(0, k3, k7)), q = B.at(bin(1, k3, k7));
    Y[0][k3][k7] = add(p, q);
    Y[1][k3][k7] = sub(p, q);
  };
  column(1, 0);
  for (int k3 = 0; k3 < 3; ++k3)
    for (int k7 = 1; k7 <= 3; ++k7) column(k3, k7);
  std::vector<E> x(42);
  for (int m2 = 0; m2 < 2; ++m2) {
    C<E> Z[3][4];  // Z[m3][k7]
    {
      const E a = Y[m2][0][0].re;
      const C<E> b = Y[m2][1][0];
      const E T = step<E>(D(a) - kHalf * D(b.re)), U = step<E>(kR3 * D(b.im));
      Z[0][0] = {a + b.re, E(0)};
      Z[1][0] = {T + U, E(0)};
      Z[2][0] = {T - U, E(0)};
    }
    for (int k7 = 1; k7 <= 3; ++k7) {
      const C<E> Y0 = Y[m2][0][k7], Y1 = Y[m2][1][k7], Y2 = Y[m2][2][k7];
      const C<E> P = add(Y1, Y2), Q = sub(Y1, Y2);
      const C<E> T{step<E>(D(Y0.re) - kHalf * D(P.re)), step<E>(D(Y0.im) - kHalf * D(P.im))};
      const C<E> U{step<E>(kR3 * D(Q.re)), step<E>(kR3 * D(Q.im))};
      Z[0][k7] = add(Y0, P);
      Z[1][k7] = {T.re + U.im, T.im - U.re};
      Z[2][k7] = {T.re - U.im, T.im + U.re};
    }
    for (int m3 = 0; m3 < 3; ++m3) {
      const E z0 = Z[m3][0].re;
      const E R1 = Z[m3][1].re, R2 = Z[m3][2].re, R3 = Z[m3][3].re;
      const E I1 = Z[m3][1].im, I2 = Z[m3][2].im, I3 = Z[m3][3].im;
      const double a1 = kA7[0], a2 = kA7[1], a3 = kA7[2], b1 = kB7[0], b2 = kB7[1], b3 = kB7[2];
      const E y0 = ((z0 + R1) + R2) + R3;
      const E C1 = step<E>(((a1 * D(R1) + D(z0)) - a2 * D(R2)) - a3 * D(R3));
      const E C2 = step<E>(((D(z0) - a2 * D(R1)) - a3 * D(R2)) + a1 * D(R3));
      const E C3 = step<E>(((D(z0) - a3 * D(R1)) + a1 * D(R2)) - a2 * D(R3));
      const E S1 = step<E>((b1 * D(I1) + b2 * D(I2)) + b3 * D(I3));
      const E S2 = step<E>((b1 * D(I3) - b2 * D(I1)) + b3 * D(I2));
      const E S3 = step<E>((b1 * D(I2) - b3 * D(I1)) - b2 * D(I3));
      const E out[7] = {y0, C1 + S1, C2 - S2, C3 - S3, C3 + S3, C2 + S2, C1 - S1};
      for (int m7 = 0; m7 < 7; ++m7) x[(21 * m2 + 14 * m3 + 6 * m7) % 42] = out[m7] * s;
    }
  }
  return x;
}

// ------------------------------------------------------------ length 44

// RaderWinograd_11_H as written for length 44: u real, the doubled
// a_j + i*b_j (j = 1 .. 5); y[m], m = 0 .. 10.
template <class E>
std::vector<E> rw11_44(E u, const std::vector<C<E>>& w) {
  const double c1 = kCos2pi5, c2 = kCospi5, s1 = kSin2pi5, s2 = kSinpi5;
  E a[6], b[6];
  for (int j = 1; j <= 5; ++j) {
    a[j] = w[j].re;
    b[j] = w[j].im;
  }
  const E e1 = a[2] + a[5], d1 = a[2] - a[5], e2 = a[3] + a[4], d2 = a[3] - a[4];
  const E f1 = b[5] - b[2], f3 = b[2] + b[5], f2 = b[3] + b[4], f4 = b[3] - b[4];
  const E S = (a[1] + e1) + e2, T = (b[1] + f1) + f2;
  const E P1 = step<E>((D(a[1]) + c1 * D(e1)) - c2 * D(e2)), Q1 = step<E>(s1 * D(d1) - s2 * D(d2));
  const E P2 = step<E>((D(a[1]) - c2 * D(e1)) + c1 * D(e2)), Q2 = step<E>(s2 * D(d1) + s1 * D(d2));
  const E U1 = step<E>((D(b[1]) + c1 * D(f1)) - c2 * D(f2)), V1 = step<E>(s1 * D(f3) + s2 * D(f4));
  const E U2 = step<E>((D(b[1]) - c2 * D(f1)) + c1 * D(f2)), V2 = step<E>(s1 * D(f4) - s2 * D(f3));
  // A1 = -V2 + i*U2, A2 = P1 - i*Q1, A3 = V1 + i*U1, A4 = P2 - i*Q2.
  const C<E> A[5] = {{}, {-V2, U2}, {P1, -Q1}, {V1, U1}, {P2, -Q2}};
  C<E> Cc[5];
  for (int k = 1; k <= 4; ++k)
    Cc[k] = {step<E>(D(A[k].re) * kBetaRe[k] - D(A[k].im) * kBetaIm[k]),
             step<E>(D(A[k].re) * kBetaIm[k] + D(A[k].im) * kBetaRe[k])};
  const E z0 = step<E>(D(u) - kTenth * D(S)), z5 = step<E>(kTau * D(T));
  const E wm = z0 - z5, wp = z0 + z5;
  const C<E> D2p{Cc[2].re + Cc[3].re, Cc[2].im - Cc[3].im}, D1p{Cc[1].re + Cc[4].re, Cc[1].im - Cc[4].im};
  const C<E> D2m{Cc[2].re - Cc[3].re, Cc[2].im + Cc[3].im}, D1m{Cc[1].re - Cc[4].re, Cc[1].im + Cc[4].im};
  std::vector<E> y(11);
  y[0] = u + S;
  y[1] = (wm + D2p.re) + D1p.re;
  y[10] = (wp + D2m.re) - D1m.re;
  long inv2 = 1;  // 2^(-p) mod 11
  for (int p = 1; p <= 4; ++p) {
    inv2 = inv2 * 6 % 11;
    long back = 1;  // 2^(p - 10) = 2^p mod 11
    for (int i = 0; i < p; ++i) back = back * 2 % 11;
    const bool even = p % 2 == 0;
    const E w0 = even ? wm : wp;
    const C<E> d2 = even ? D2p : D2m, d1 = even ? D1p : D1m;
    const E Xc = step<E>((D(w0) + cos_of(2 * p, 10) * D(d2.re)) + cos_of(p, 10) * D(d1.re));
    const E Ys = step<E>(-(sin_of(2 * p, 10) * D(d2.im) + sin_of(p, 10) * D(d1.im)));
    y[inv2] = Xc + Ys;
    y[back] = Xc - Ys;
  }
  return y;
}

template <class E>
std::vector<E> formulas44(const Spectrum& X, E s) {
  const Bins<E> B(X, 44);
  std::vector<std::vector<C<E>>> Z(4, std::vector<C<E>>(6));  // Z[t][k2]
  const E e = B.v[0].re + B.v[22].re, d = B.v[0].re - B.v[22].re;
  const C<E> x11 = B.at(11);
  const E u[4] = {e + x11.re, d + x11.im, e - x11.re, d - x11.im};
  for (int k2 = 1; k2 <= 5; ++k2) {
    C<E> h[4];
    for (int k1 = 0; k1 < 4; ++k1) h[k1] = B.at(11 * k1 + 4 * k2);
    const C<E> f0 = add(h[0], h[2]), f1 = sub(h[0], h[2]), f2 = add(h[1], h[3]), f3 = sub(h[1], h[3]);
    Z[0][k2] = add(f0, f2);
    Z[2][k2] = sub(f0, f2);
    Z[1][k2] = {f1.re + f3.im, f1.im - f3.re};
    Z[3][k2] = {f1.re - f3.im, f1.im + f3.re};
  }
  std::vector<E> x(44);
  for (int t = 0; t < 4; ++t) {
    const std::vector<E> y = rw11_44<E>(u[t], Z[t]);
    for (int m = 0; m < 11; ++m) x[(11 * t + 4 * m) % 44] = y[m] * s;
  }
  return x;
}

// ------------------------------------------------------------ length 45

template <class E>
std::vector<E> formulas45(const Spectrum& X, E s) {
  const Bins<E> B(X, 45);
  const double c1 = kCos2pi5, c2 = kCospi5, s1 = kSin2pi5, s2 = kSinpi5;
  std::vector<std::vector<C<E>>> Y(5, std::vector<C<E>>(5));  // Y[m][k2]
  {
    const E x0 = B.v[0].re;
    const C<E> b1 = B.at(9), b2 = B.at(18);
    const E C1 = step<E>((c1 * D(b1.re) - c2 * D(b2.re)) + D(x0)), C2 = step<E>((D(x0) - c2 * D(b1.re)) + c1 * D(b2.re));
    const E S1 = step<E>(s1 * D(b1.im) + s2 * D(b2.im)), S2 = step<E>(s1 * D(b2.im) - s2 * D(b1.im));
    Y[0][0] = {(b1.re + b2.re) + x0, E(0)};
    Y[1][0] = {C1 + S1, E(0)};
    Y[4][0] = {C1 - S1, E(0)};
    Y[2][0] = {C2 - S2, E(0)};
    Y[3][0] = {C2 + S2, E(0)};
  }
  for (int k2 = 1; k2 <= 4; ++k2) {
    C<E> a[5];
    for (int k1 = 0; k1 < 5; ++k1) a[k1] = B.at(9 * k1 + 5 * k2);
    const C<E> p1 = add(a[1], a[4]), d1 = sub(a[1], a[4]), p2 = add(a[2], a[3]), d2 = sub(a[2], a[3]);
    const C<E> C1{step<E>((c1 * D(p1.re) + D(a[0].re)) - c2 * D(p2.re)), step<E>((c1 * D(p1.im) + D(a[0].im)) - c2 * D(p2.im))};
    const C<E> C2{step<E>((D(a[0].re) - c2 * D(p1.re)) + c1 * D(p2.re)), step<E>((D(a[0].im) - c2 * D(p1.im)) + c1 * D(p2.im))};
    const C<E> S1{step<E>(s1 * D(d1.re) + s2 * D(d2.re)), step<E>(s1 * D(d1.im) + s2 * D(d2.im))};
    const C<E> S2{step<E>(s2 * D(d1.re) - s1 * D(d2.re)), step<E>(s2 * D(d1.im) - s1 * D(d2.im))};
    Y[0][k2] = add(add(p1, a[0]), p2);
    Y[1][k2] = {C1.re + S1.im, C1.im - S1.re};
    Y[4][k2] = {C1.re - S1.im, C1.im + S1.re};
    Y[2][k2] = {C2.re + S2.im, C2.im - S2.re};
    Y[3][k2] = {C2.re - S2.im, C2.im + S2.re};
  }
  const double h = kHalf, r = kR3;
  const double e12 = r * kS18, e13 = r * kC18, e14 = r * kS9, e15 = r * kC9;
  std::vector<E> x(45);
  for (int m = 0; m < 5; ++m) {
    const E y0 = Y[m][0].re;
    const C<E> Y1 = Y[m][1], Y2 = Y[m][2], Y3 = Y[m][3], Y4 = Y[m][4];
    const E U0 = y0 + Y3.re, H = step<E>(D(y0) - h * D(Y3.re)), G = step<E>(r * D(Y3.im));
    const E Uj[3] = {U0, H + G, H - G};
    const E P = Y2.re + Y4.re, Q = Y4.im - Y2.im, Qp = Y2.im + Y4.im, Dd = Y4.re - Y2.re;
    const C<E> V0{Y1.re + P, Y1.im + Q};
    const E R = step<E>(D(Y1.re) - h * D(P)), I = step<E>(D(Y1.im) - h * D(Q));
    const E Ee = step<E>(r * D(Qp)), F = step<E>(r * D(Dd));
    const C<E> V1{R + Ee, I - F}, V2{R - Ee, I + F};
    const E Tj[3] = {V0.re, step<E>(kS18 * D(V1.im) - kC18 * D(V1.re)), step<E>(kC9 * D(V2.re) - kS9 * D(V2.im))};
    const E Wj[3] = {step<E>(r * D(V0.im)), step<E>(-(e12 * D(V1.re) + e13 * D(V1.im))),
                     step<E>(e14 * D(V2.re) + e15 * D(V2.im))};
    E z[9];
    for (int j = 0; j < 3; ++j) {
      const E Hj = step<E>(D(Uj[j]) - h * D(Tj[j]));
      z[j] = Uj[j] + Tj[j];
      z[j + 3] = Hj + Wj[j];
      z[j + 6] = Hj - Wj[j];
    }
    for (int t = 0; t < 9; ++t) x[(9 * m + 5 * t) % 45] = z[t] * s;
  }
  return x;
}

// ------------------------------------------------------------ length 48

// v times w16^m, m mod 16, as the 48 kernels form it: +-1 and +-i without
// products, the odd multiples of pi/4 by two products by h, each rounded,
// every other angle one step per part.
template <class E>
C<E> w16(C<E> v, int m) {
  m = ((m % 16) + 16) % 16;
  switch (m) {
    case 0: return v;
    case 4: return {-v.im, v.re};
    case 8: return {-v.re, -v.im};
    case 12: return {v.im, -v.re};
    default: break;
  }
  if (m % 2 == 0) {
    const E p = step<E>(kH4 * D(v.re)), q = step<E>(kH4 * D(v.im));
    switch (m) {
      case 2: return {p - q, p + q};
      case 6: return {-(p + q), p - q};
      case 10: return {q - p, -(p + q)};
      default: return {p + q, q - p};  // 14
    }
  }
  // The signed cosine and sine of 2*pi*m/16 from the table's magnitudes.
  const int a = m % 8 <= 4 ? m % 8 : 8 - m % 8;  // folded into the first octants
  double c = a == 1 ? kCs8 : kSn8, sn = a == 1 ? kSn8 : kCs8;
  if (m > 4 && m < 12) c = -c;
  if (m > 8) sn = -sn;
  return {step<E>(c * D(v.re) - sn * D(v.im)), step<E>(sn * D(v.re) + c * D(v.im))};
}

template <class E>
std::vector<E> formulas48(const Spectrum& X, E s) {
  const Bins<E> B(X, 48);
  // Hermitian column: the loaded Z'[k1] = bin 3*k1.
  std::vector<C<E>> Z(9);
  for (int k1 = 0; k1 <= 8; ++k1) Z[k1] = B.at(3 * k1);
  const E e0 = Z[0].re + Z[8].re, e1 = Z[0].re - Z[8].re;
  const E P[4] = {e0 + Z[4].re, e1 + Z[4].im, e0 - Z[4].re, e1 - Z[4].im};
  const C<E> Sv = add(Z[2], conj(Z[6])), Dv = sub(Z[2], conj(Z[6]));
  const E hr = step<E>(kH4 * D(Dv.re)), hi = step<E>(kH4 * D(Dv.im));
  const E E8[8] = {P[0] + Sv.re, P[1] - (hr + hi), P[2] + Sv.im, P[3] + (hr - hi),
                   P[0] - Sv.re, P[1] + (hr + hi), P[2] - Sv.im, P[3] - (hr - hi)};
  const C<E> G1 = add(Z[1], conj(Z[7])), G2 = add(Z[5], conj(Z[3])), K1 = sub(Z[1], conj(Z[7])),
             K2 = sub(Z[5], conj(Z[3]));
  const C<E> U0 = add(G1, G2), U2 = sub(G1, G2);
  const C<E> U1{K1.re + K2.im, K1.im - K2.re}, U3{K1.re - K2.im, K1.im + K2.re};
  const E gr = step<E>(kH4 * D(U2.re)), gi = step<E>(kH4 * D(U2.im));
  const C<E> o1 = w16<E>(U1, 3), o3 = w16<E>(U3, 9);
  const E O[8] = {U0.re, o1.re, -(gr + gi), o3.re, U0.im, o1.im, gr - gi, o3.im};
  E a[16];
  for (int m = 0; m < 8; ++m) {
    a[m] = E8[m] + O[m];
    a[m + 8] = E8[m] - O[m];
  }
  // Complex column: CooleyTukey_2x2x4 with om = w16^3.
  std::vector<C<E>> W(16);
  for (int k1 = 0; k1 < 16; ++k1) W[k1] = B.at(3 * k1 + 16);
  C<E> A[8], Bv[8];
  for (int k = 0; k < 8; ++k) {
    A[k] = add(W[k], W[k + 8]);
    Bv[k] = w16<E>(sub(W[k], W[k + 8]), 3 * k);
  }
  C<E> g[4][4];
  for (int k = 0; k < 4; ++k) {
    g[0][k] = add(A[k], A[k + 4]);
    g[1][k] = w16<E>(sub(A[k], A[k + 4]), 6 * k);
    g[2][k] = add(Bv[k], Bv[k + 4]);
    g[3][k] = w16<E>(sub(Bv[k], Bv[k + 4]), 6 * k);
  }
  C<E> b[16];
  const int first[4] = {0, 2, 1, 3};
  for (int q = 0; q < 4; ++q) {
    const C<E> s0 = add(g[q][0], g[q][2]), d0 = sub(g[q][0], g[q][2]), s1 = add(g[q][1], g[q][3]),
               d1 = sub(g[q][1], g[q][3]);
    const C<E> out[4] = {add(s0, s1), {d0.re + d1.im, d0.im - d1.re}, sub(s0, s1), {d0.re - d1.im, d0.im + d1.re}};
    for (int j = 0; j < 4; ++j) b[4 * j + first[q]] = out[j];
  }
  std::vector<E> x(48);
  for (int m1 = 0; m1 < 16; ++m1) {
    const E t = step<E>(D(a[m1]) - kHalf * D(b[m1].re)), u = step<E>(kR3 * D(b[m1].im));
    x[3 * m1 % 48] = (a[m1] + b[m1].re) * s;
    x[(3 * m1 + 16) % 48] = (t - u) * s;
    x[(3 * m1 + 32) % 48] = (t + u) * s;
  }
  return x;
}

template <class E>
std::vector<E> formulas(int n, Packed f, const Spectrum& X, E s) {
  switch (n) {
    case 40: return formulas40<E>(X, s, f == Packed::Pack);
    case 42: return formulas42<E>(X, s);
    case 44: return formulas44<E>(X, s);
    case 45: return formulas45<E>(X, s);
    default: return formulas48<E>(X, s);
  }
}

// ---------------------------------------------------------------- formulas

// ---------------------------------------------------------------- formats, flags, accuracy

// The formats are one computation: CCS, Pack and Perm agree bit for bit,
// but for the Pack kernels of 40, whose column-4 cosine parts are
// associated otherwise: they stay within a few units of the others and
// differ in the last bit on some spectra in 64f.
inline void FormatsAgreeBitForBitButTheNamedVariant(int param) {
  const int n = param;
  std::mt19937 rng(13 + n);
  int pack40_differs = 0;
  auto check = [&](auto zero, const Spectrum& X) {
    using E = decltype(zero);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<E> ccs = run_inverse<E>(Packed::CCS, n, X, flag);
      const std::vector<E> pack = run_inverse<E>(Packed::Pack, n, X, flag);
      const std::vector<E> perm = run_inverse<E>(Packed::Perm, n, X, flag);
      E largest = 0;
      for (E v : ccs) largest = std::max(largest, std::fabs(v));
      for (int i = 0; i < n; ++i) {
        const std::string at = inverse_kernel_name(Packed::CCS, n, sizeof(E) == 4) + " flag " +
                               std::to_string(flag) + " x[" + std::to_string(i) + "]";
        EXPECT_TRUE(same_bits(ccs[i], perm[i])) << "CCS and Perm, " << at;
        if (n == 40) {
          pack40_differs += sizeof(E) == 8 && !same_bits(ccs[i], pack[i]);
          EXPECT_NEAR(ccs[i], pack[i], 4 * std::numeric_limits<E>::epsilon() * largest) << "Pack, " << at;
        } else {
          EXPECT_TRUE(same_bits(ccs[i], pack[i])) << "CCS and Pack, " << at;
        }
      }
    }
  };
  for (int trial = 0; trial < 60; ++trial) {
    const Spectrum X = trial % 2 ? random_spectrum(n, rng, std::ldexp(1.0, trial % 5 - 2))
                                 : qfxtest::cancelling_spectrum(n, rng);
    check(0.0f, X);
    check(0.0, X);
  }
  if (n == 40) {
    EXPECT_GT(pack40_differs, 0) << "the Pack kernel of 40 in 64f is the CCS one";
  }
}

// ---------------------------------------------------------------- stated values

// Length 44, the bin X[11] alone (column 0, the 4-point module only, no
// product): Re X[11] = 1 gives 2s, +0.0, -2s, +0.0 by n mod 4, Im X[11] = 1
// gives +0.0, -2s, +0.0, 2s, exactly.
template <class E>
void expect_44_bin_11() {
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const E s = inverse_scale<E>(44, flag), two = E(2) * s;
      const std::string name = inverse_kernel_name(f, 44, sizeof(E) == 4) + " flag " + std::to_string(flag);
      Spectrum R(44), I(44);
      R.re[11] = 1;
      I.im[11] = 1;
      const std::vector<E> r = run_inverse<E>(f, 44, R, flag), i = run_inverse<E>(f, 44, I, flag);
      const E want_r[4] = {two, E(0), -two, E(0)}, want_i[4] = {E(0), -two, E(0), two};
      for (int n = 0; n < 44; ++n) {
        EXPECT_TRUE(same_bits(r[n], want_r[n % 4])) << name << ": Re X[11] = 1, x[" << n << "] = " << r[n];
        EXPECT_TRUE(same_bits(i[n], want_i[n % 4])) << name << ": Im X[11] = 1, x[" << n << "] = " << i[n];
      }
    }
}

inline void TheBinElevenOf44GivesItsExactValues() {
  expect_44_bin_11<float>();
  expect_44_bin_11<double>();
}

// Length 48: Re X[16] = 1 alone (a bin of the complex column only) gives
// exactly 2s at every n that is a multiple of 3 and -s at every other n;
// Re X[3] = 1 alone (the Hermitian column only) gives 2s cos(2*pi*n/16)
// within a few units in the last place.
template <class E>
void expect_48_column_bins() {
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const E s = inverse_scale<E>(48, flag);
      const std::string name = inverse_kernel_name(f, 48, sizeof(E) == 4) + " flag " + std::to_string(flag);
      Spectrum X(48), Y(48);
      X.re[16] = 1;
      Y.re[3] = 1;
      const std::vector<E> x = run_inverse<E>(f, 48, X, flag), y = run_inverse<E>(f, 48, Y, flag);
      for (int n = 0; n < 48; ++n) {
        EXPECT_TRUE(same_bits(x[n], n % 3 == 0 ? E(2) * s : -s)) << name << ": Re X[16] = 1, x[" << n << "] = " << x[n];
        const long double want = 2.0L * s * qfxtest::cos_ext(2 * kPi * n / 16);
        EXPECT_NEAR(static_cast<double>(y[n]), static_cast<double>(want), 8 * std::numeric_limits<E>::epsilon() * s)
            << name << ": Re X[3] = 1, x[" << n << "]";
      }
    }
}

inline void TheColumnBinsOf48GiveTheirStatedValues() {
  expect_48_column_bins<float>();
  expect_48_column_bins<double>();
}

// Spectra of the bins of one column: outputs that depend on n modulo the
// column's module length only (40: the bins 8*k1 of column 0, period 5; 42:
// X[0], X[14] of column (0, 0), (1, 0) period 3; 45: X[0], X[9], X[18] of
// column 0, period 5).
inline void OneColumnGivesOutputsOfItsPeriod() {
  const good_thomas_bins::PeriodCase cases[] = {
      {40, 5, {0, 8, 16}}, {42, 3, {0, 14}}, {45, 5, {0, 9, 18}}, {44, 4, {0, 11, 22}}};
  std::mt19937 rng(37);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (const auto& c : cases)
    for (Packed f : kFormats) good_thomas_bins::expect_period(c, f, 1, rng, u);
}

}  // namespace good_thomas_twiddles
}  // namespace

// The cases every length of this header runs, registered by its file.
#define QFX_GOOD_THOMAS_TWIDDLES_INVERSE_STEPS(n)                                \
  QFX_FORMULA_STEPS_OF(n, good_thomas_twiddles, 4000, 97)                        \
  QFX_STEPS_OF(n, good_thomas_twiddles, FormatsAgreeBitForBitButTheNamedVariant)

#endif
