// The real inverse DFT kernels of lengths 50, 54, 55, 56, 60 and 63
// (GoodThomas_H, the first factor on the spectrum): every output bit for bit
// against the kernels' steps written out here from their documentation
// (the columns or classes of the spectrum, the doubling at the read, the
// undoubled imaginary parts that meet sqrt(3), the association of every
// sum, the rounding points of the single-precision steps, the format
// variants), in both precisions, every format and every flag; the formats
// agreeing bit for bit but for the named variants; the accuracy against the
// inverse transform in extended precision; the values the kernels fix for
// spectra of a few bins; the ignored CCS slots; and the overflow of a bin
// at its doubling.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_CLASSES_H
#define QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_CLASSES_H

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
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace good_thomas_classes {

using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::inverse_kernel_name;
using qfxtest::inverse_scale;
using qfxtest::pack_spectrum;
using qfxtest::random_spectrum;
using qfxtest::real_bin;
using qfxtest::run_inverse;
using qfxtest::run_inverse_packed;
using qfxtest::same_bits;

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};

// ---------------------------------------------------------------- constants
//
// The magnitudes the tables print; the signs go into the formulas.

const double kHalf = 0.5, kSq3 = 1.7320508075688772, kH = 0.8660254037844386, kRho = 0.7071067811865476;
// cos(2*pi/5), cos(pi/5), sin(2*pi/5), sin(pi/5).
const double kC1 = 0.30901699437494745, kC2 = 0.8090169943749475, kS1 = 0.9510565162951535,
             kS2 = 0.5877852522924731;
// cos(2*pi/7), -cos(4*pi/7), -cos(6*pi/7), sin(2*pi*j/7).
const double kC7[3] = {0.6234898018587335, 0.2225209339563144, 0.9009688679024191},
             kS7[3] = {0.7818314824680298, 0.9749279121818236, 0.4338837391175581};

const long double kPi = 3.14159265358979323846264338327950288L;
double cos_of(long m, long n) { return static_cast<double>(qfxtest::cos_ext(2.0L * kPi * m / n)); }
double sin_of(long m, long n) { return static_cast<double>(qfxtest::sin_ext(2.0L * kPi * m / n)); }

// cos(2*pi*j/7) and sin(2*pi*j/7), signed, from the printed magnitudes.
double cos7(long j) {
  j = ((j % 7) + 7) % 7;
  const long m = j <= 3 ? j : 7 - j;
  return m == 1 ? kC7[0] : m == 2 ? -kC7[1] : -kC7[2];
}
double sin7(long j) {
  j = ((j % 7) + 7) % 7;
  return j <= 3 ? kS7[j - 1] : -kS7[7 - j - 1];
}

inline void WrittenOutConstantsAreThePrintedOnes() {
  for (long j = 1; j < 7; ++j) {
    EXPECT_EQ(cos7(j), cos_of(j, 7)) << j;
    EXPECT_EQ(sin7(j), sin_of(j, 7)) << j;
  }
  EXPECT_EQ(kC1, cos_of(1, 5));
  EXPECT_EQ(kC2, -cos_of(2, 5));
  EXPECT_EQ(kS1, sin_of(1, 5));
  EXPECT_EQ(kS2, sin_of(2, 5));
  EXPECT_EQ(kH, sin_of(1, 3));
  EXPECT_EQ(2 * kH, kSq3);
  EXPECT_EQ(kRho, cos_of(1, 8));
}

// ---------------------------------------------------------------- the arithmetic
//
// The step arithmetic and the bins as read (good_thomas_bins.h).

using good_thomas_bins::Bins;
using good_thomas_bins::C;
using good_thomas_bins::D;
using good_thomas_bins::R;
using good_thomas_bins::add;
using good_thomas_bins::conj;
using good_thomas_bins::sub;

// z * (c + i*s), each part one step: (c*Re z - s*Im z, s*Re z + c*Im z).
template <class E>
C<E> rot(C<E> z, double c, double s) {
  return {R<E>(c * D(z.re) - s * D(z.im)), R<E>(s * D(z.re) + c * D(z.im))};
}

// ------------------------------------------------------------ length 56

template <class E>
std::vector<E> formulas56(const Spectrum& X, E s) {
  const Bins<E> B(X, 56);
  const double r = kRho;
  // Class 0: CooleyTukey_8_H on X[0], X'[7], X'[14], X'[21], X[28].
  const C<E> x7 = B.at(7), x14 = B.at(14), x21 = B.at(21);
  const E p = B.re(0) + B.re(28), q = B.re(0) - B.re(28), g = x7.re + x21.re, h = R<E>(r * D(x7.re - x21.re)),
          l = x7.im - x21.im, m = R<E>(r * D(x7.im + x21.im));
  std::vector<E> A(8);
  A[0] = (p + x14.re) + g;
  A[4] = (p + x14.re) - g;
  A[2] = (p - x14.re) - l;
  A[6] = (p - x14.re) + l;
  A[1] = (q - x14.im) - (m - h);
  A[5] = (q - x14.im) + (m - h);
  A[7] = (q + x14.im) + (h + m);
  A[3] = (q + x14.im) - (h + m);
  // Classes 1, 2, 3: CooleyTukey_2x4 with exp(+2*pi*i/8).
  std::vector<std::vector<C<E>>> W(8, std::vector<C<E>>(4));
  for (int k2 = 1; k2 <= 3; ++k2) {
    std::vector<C<E>> x(8), u(4), d(4), t(4);
    for (int k1 = 0; k1 < 8; ++k1) x[k1] = B.at(7 * k1 + 8 * k2);
    for (int j = 0; j < 4; ++j) {
      u[j] = add(x[j], x[j + 4]);
      d[j] = sub(x[j], x[j + 4]);
    }
    const E r1 = R<E>(r * D(d[1].re)), i1 = R<E>(r * D(d[1].im)), r3 = R<E>(r * D(d[3].re)), i3 = R<E>(r * D(d[3].im));
    t[0] = d[0];
    t[1] = {r1 - i1, r1 + i1};
    t[2] = {-d[2].im, d[2].re};
    t[3] = {-r3 - i3, r3 - i3};
    auto b4 = [](const std::vector<C<E>>& v, C<E> out[4]) {
      const C<E> s02 = add(v[0], v[2]), d02 = sub(v[0], v[2]), s13 = add(v[1], v[3]), d13 = sub(v[1], v[3]);
      out[0] = add(s02, s13);
      out[2] = sub(s02, s13);
      out[1] = {d02.re - d13.im, d02.im + d13.re};
      out[3] = {d02.re + d13.im, d02.im - d13.re};
    };
    C<E> even[4], odd[4];
    b4(u, even);
    b4(t, odd);
    for (int i = 0; i < 4; ++i) {
      W[2 * i][k2] = even[i];
      W[2 * i + 1][k2] = odd[i];
    }
  }
  // Rows: DirectSymmetric_7_H with exp(+2*pi*i/7).
  std::vector<E> x(56);
  for (int a = 0; a < 8; ++a) {
    const E A0 = A[a];
    x[(49 * a) % 56] = (((A0 + W[a][1].re) + W[a][2].re) + W[a][3].re) * s;
    for (int b = 1; b <= 3; ++b) {
      double cs = D(A0);
      for (int j = 1; j <= 3; ++j) cs = cs + cos7(b * j) * D(W[a][j].re);
      const double sn = (sin7(b) * D(W[a][1].im) + sin7(2 * b) * D(W[a][2].im)) + sin7(3 * b) * D(W[a][3].im);
      const E Cb = R<E>(cs), Sb = R<E>(sn);
      x[(49 * a + 8 * b) % 56] = (Cb - Sb) * s;
      x[(49 * a + 8 * (7 - b)) % 56] = (Cb + Sb) * s;
    }
  }
  return x;
}

// ------------------------------------------------------------ length 60

template <class E>
std::vector<E> formulas60(const Spectrum& X, E s) {
  const Bins<E> B(X, 60);
  // Stage 1: classes (k3, k5), bins 15*k1 + 20*k3 + 12*k5.
  std::vector<E> A(4);
  {
    const C<E> x15 = B.at(15);
    const E sum = B.re(0) + B.re(30), dif = B.re(0) - B.re(30);
    A[0] = sum + x15.re;
    A[2] = sum - x15.re;
    A[1] = dif - x15.im;
    A[3] = dif + x15.im;
  }
  std::map<int, std::vector<C<E>>> W;  // by 3*k3 + k5 .. (k3, k5) -> W_a, a = 0 .. 3
  const int classes[7][2] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
  for (const auto& c : classes) {
    std::vector<C<E>> x(4);
    for (int k1 = 0; k1 < 4; ++k1) x[k1] = B.at(15 * k1 + 20 * c[0] + 12 * c[1]);
    const C<E> s02 = add(x[0], x[2]), d02 = sub(x[0], x[2]), s13 = add(x[1], x[3]), d13 = sub(x[1], x[3]);
    W[3 * c[1] + c[0]] = {add(s02, s13), {d02.re - d13.im, d02.im + d13.re}, sub(s02, s13),
                          {d02.re + d13.im, d02.im - d13.re}};
  }
  std::vector<E> x(60);
  for (int a = 0; a < 4; ++a) {
    // Stage 2.
    E V[3];
    {
      const C<E> b = W[1][a];
      V[0] = A[a] + b.re;
      const E t = R<E>(D(A[a]) - kHalf * D(b.re)), u = R<E>(kH * D(b.im));
      V[1] = t - u;
      V[2] = t + u;
    }
    C<E> U[3][3];  // U[b3][k5]
    for (int k5 = 1; k5 <= 2; ++k5) {
      const C<E> a0 = W[3 * k5][a], a1 = W[3 * k5 + 1][a], a2 = W[3 * k5 + 2][a];
      const C<E> sm = add(a1, a2), df = sub(a1, a2);
      const C<E> t{R<E>(D(a0.re) - kHalf * D(sm.re)), R<E>(D(a0.im) - kHalf * D(sm.im))};
      const C<E> u{R<E>(kH * D(df.re)), R<E>(kH * D(df.im))};
      U[0][k5] = add(a0, sm);
      U[1][k5] = {t.re - u.im, t.im + u.re};
      U[2][k5] = {t.re + u.im, t.im - u.re};
    }
    // Stage 3.
    for (int b3 = 0; b3 < 3; ++b3) {
      const E R0 = V[b3];
      const C<E> P = U[b3][1], Q = U[b3][2];
      const E C1 = R<E>((D(R0) + kC1 * D(P.re)) - kC2 * D(Q.re)), S1 = R<E>(kS1 * D(P.im) + kS2 * D(Q.im));
      const E C2 = R<E>((D(R0) - kC2 * D(P.re)) + kC1 * D(Q.re)), S2 = R<E>(kS2 * D(P.im) - kS1 * D(Q.im));
      const E out[5] = {(R0 + P.re) + Q.re, C1 - S1, C2 - S2, C2 + S2, C1 + S1};
      for (int b5 = 0; b5 < 5; ++b5) x[(45 * a + 40 * b3 + 36 * b5) % 60] = out[b5] * s;
    }
  }
  return x;
}

// ------------------------------------------------------------ length 63

template <class E>
std::vector<E> formulas63(const Spectrum& X, E s) {
  const Bins<E> B(X, 63, {21});
  const double c80 = 0.17364817766693036, s80 = 0.984807753012208, s20 = 0.3420201433256687,
               c20 = 0.9396926207859084, c40 = 0.766044443118978, s40 = 0.6427876096865394;
  const double i9 = 0.1503837331804353, i10 = 0.8528685319524432, i11 = 0.2961981327260238,
               i12 = 0.8137976813493737;
  std::vector<std::vector<C<E>>> Z(9, std::vector<C<E>>(4));
  // Column 0 by CooleyTukey_9_H with W = exp(+2*pi*i*7/9).
  {
    const E x0 = B.re(0), a21 = B.at(21).re, b21 = B.at(21).im;
    E S0[3];
    S0[0] = x0 + a21;
    const E C0 = R<E>(D(x0) - kHalf * D(a21)), D0 = R<E>(kSq3 * D(b21));
    S0[1] = C0 - D0;
    S0[2] = C0 + D0;
    const C<E> H0 = B.at(7), H1 = B.at(28), H2 = conj(B.at(14));
    const C<E> hs = add(H1, H2), hd = sub(H1, H2);
    const C<E> Bv0 = add(H0, hs);
    const C<E> Cc{R<E>(D(H0.re) - kHalf * D(hs.re)), R<E>(D(H0.im) - kHalf * D(hs.im))};
    const C<E> Dd{R<E>(kH * D(hd.re)), R<E>(kH * D(hd.im))};
    const C<E> B1{Cc.re - Dd.im, Cc.im + Dd.re}, B2{Cc.re + Dd.im, Cc.im - Dd.re};
    // W = cos 80 - i sin 80, W^2 = -cos 20 - i sin 20.
    const E ReU[3] = {Bv0.re, R<E>(c80 * D(B1.re) + s80 * D(B1.im)), R<E>(-c20 * D(B2.re) + s20 * D(B2.im))};
    const E Em[3] = {R<E>(kH * D(Bv0.im)), R<E>(i9 * D(B1.im) - i10 * D(B1.re)),
                     R<E>(-(i11 * D(B2.re) + i12 * D(B2.im)))};
    for (int m = 0; m < 3; ++m) {
      const E Cm = R<E>(D(S0[m]) - kHalf * D(ReU[m]));
      Z[m][0] = {S0[m] + ReU[m], E(0)};
      Z[m + 3][0] = {Cm - Em[m], E(0)};
      Z[m + 6][0] = {Cm + Em[m], E(0)};
    }
  }
  // Columns 1, 2, 3 by CooleyTukey_3x3 with W.
  auto ds3 = [](C<E> a0, C<E> a1, C<E> a2, C<E> out[3]) {
    const C<E> p = add(a1, a2), d = sub(a1, a2);
    const C<E> Cc{R<E>(D(a0.re) - kHalf * D(p.re)), R<E>(D(a0.im) - kHalf * D(p.im))};
    const C<E> Dd{R<E>(kH * D(d.re)), R<E>(kH * D(d.im))};
    out[0] = add(a0, p);
    out[1] = {Cc.re - Dd.im, Cc.im + Dd.re};
    out[2] = {Cc.re + Dd.im, Cc.im - Dd.re};
  };
  for (int k2 = 1; k2 <= 3; ++k2) {
    std::vector<C<E>> A(9);
    for (int k1 = 0; k1 < 9; ++k1) A[k1] = B.at(7 * k1 + 9 * k2);
    C<E> S[3][3], T[3][3];
    for (int c = 0; c < 3; ++c) ds3(A[c], A[c + 3], A[c + 6], S[c]);
    for (int c = 0; c < 3; ++c)
      for (int m = 0; m < 3; ++m) T[c][m] = S[c][m];
    T[1][1] = rot(S[1][1], c80, -s80);
    T[1][2] = rot(S[1][2], -c20, -s20);
    T[2][1] = rot(S[2][1], -c20, -s20);
    T[2][2] = rot(S[2][2], c40, s40);
    for (int m = 0; m < 3; ++m) {
      C<E> Y[3];
      ds3(T[0][m], T[1][m], T[2][m], Y);
      Z[m][k2] = Y[0];
      Z[m + 3][k2] = Y[1];
      Z[m + 6][k2] = Y[2];
    }
  }
  // Rows: DirectSymmetric_7_H with V = exp(+2*pi*i*2/7).
  const double c1 = kC7[0], c2 = kC7[1], c3 = kC7[2], s1 = kS7[0], s2 = kS7[1], s3 = kS7[2];
  std::vector<E> x(63);
  for (int r = 0; r < 9; ++r) {
    const double z0 = D(Z[r][0].re);
    const double a1 = D(Z[r][1].re), a2 = D(Z[r][2].re), a3 = D(Z[r][3].re);
    const double b1 = D(Z[r][1].im), b2 = D(Z[r][2].im), b3 = D(Z[r][3].im);
    const E P[4] = {E(0), R<E>(((z0 - c2 * a1) - c3 * a2) + c1 * a3), R<E>(((z0 - c3 * a1) + c1 * a2) - c2 * a3),
                    R<E>(((z0 + c1 * a1) - c2 * a2) - c3 * a3)};
    const E Q[4] = {E(0), R<E>((s2 * b1 - s1 * b3) - s3 * b2), R<E>((s1 * b2 - s3 * b1) - s2 * b3),
                    R<E>((-s1 * b1 - s2 * b2) - s3 * b3)};
    x[(7 * r) % 63] = (((Z[r][0].re + Z[r][1].re) + Z[r][2].re) + Z[r][3].re) * s;
    for (int j = 1; j <= 3; ++j) {
      x[(7 * r + 9 * j) % 63] = (P[j] - Q[j]) * s;
      x[(7 * r + 63 - 9 * j) % 63] = (P[j] + Q[j]) * s;
    }
  }
  return x;
}

// ------------------------------------------------------------ length 50

// cos and sin of 2*pi*e/25 for the twiddle exponents e, signed, from the
// printed magnitudes.
void twiddle25(int e, double& c, double& sn) {
  switch (e) {
    case 2: c = 0.87630668004386358, sn = 0.48175367410171527; break;
    case 4: c = 0.53582679497899666, sn = 0.84432792550201508; break;
    case 6: c = 0.062790519529313374, sn = 0.99802672842827156; break;
    case 8: c = -0.42577929156507266, sn = 0.90482705246601958; break;
    case 12: c = -0.99211470131447788, sn = 0.12533323356430426; break;
    default: c = -0.63742398974868975, sn = -0.77051324277578925; break;  // 16
  }
}

// CooleyTukey_25_H with the root raised to 2 on column `c` (0: the even
// bins, 1: the odd bins) of the doubled spectrum. `pack`: the Pack
// association of column 1's real-output module; `wide`: the imaginary parts
// of out_0 of the complex modules summed in double into the sine sums of the
// second-stage module of m = 0.
template <class E>
std::vector<E> ct25_h2(const Bins<E>& B, int c, bool pack, bool wide) {
  const double c1 = kC2, c2 = kC1, s1 = kS2, s2 = kS1;  // cos(pi/5), cos(2*pi/5), sin(pi/5), sin(2*pi/5)
  auto Y = [&](int k1) { return B.at(2 * k1 + 25 * c); };
  C<E> z[3][5];
  double wide_im[3] = {0, 0, 0};
  {
    const E Z0 = Y(0).re, R1 = Y(5).re, I1 = Y(5).im, R2 = Y(10).re, I2 = Y(10).im;
    E A, Bc;
    if (pack && c == 1) {
      A = R<E>((c2 * D(R2) - c1 * D(R1)) + D(Z0));
      Bc = R<E>((D(Z0) - c1 * D(R2)) + c2 * D(R1));
    } else {
      A = R<E>((D(Z0) - c1 * D(R1)) + c2 * D(R2));
      Bc = R<E>((c2 * D(R1) - c1 * D(R2)) + D(Z0));
    }
    const E S = R<E>(s1 * D(I1) - s2 * D(I2)), T = R<E>(s2 * D(I1) + s1 * D(I2));
    const E out[5] = {(R1 + R2) + Z0, Bc - T, A - S, A + S, Bc + T};
    for (int m = 0; m < 5; ++m) z[0][m] = {out[2 * m % 5], E(0)};
  }
  for (int a = 1; a <= 2; ++a) {
    C<E> Z[5];
    for (int b = 0; b < 5; ++b) Z[b] = Y(a + 5 * b);
    const C<E> P = add(Z[1], Z[4]), Q = add(Z[2], Z[3]), Dd = sub(Z[1], Z[4]), Ee = sub(Z[3], Z[2]);
    const C<E> Ca{R<E>((D(Z[0].re) - c1 * D(P.re)) + c2 * D(Q.re)),
                  c == 1 ? R<E>((D(Z[0].im) + c2 * D(Q.im)) - c1 * D(P.im))
                         : R<E>((D(Z[0].im) - c1 * D(P.im)) + c2 * D(Q.im))};
    const C<E> Cb{R<E>((D(Z[0].re) + c2 * D(P.re)) - c1 * D(Q.re)), R<E>((D(Z[0].im) + c2 * D(P.im)) - c1 * D(Q.im))};
    const E Ua = R<E>(s1 * D(Dd.im) + s2 * D(Ee.im)), Ub = R<E>(s1 * D(Ee.im) - s2 * D(Dd.im));
    const E Va = R<E>(s1 * D(Dd.re) + s2 * D(Ee.re)), Vb = R<E>(s2 * D(Dd.re) - s1 * D(Ee.re));
    C<E> out[5];
    out[0] = add(add(P, Z[0]), Q);
    wide_im[a] = (D(P.im) + D(Z[0].im)) + D(Q.im);
    out[1] = {Cb.re + Ub, Cb.im + Vb};
    out[4] = {Cb.re - Ub, Cb.im - Vb};
    out[2] = {Ca.re - Ua, Ca.im + Va};
    out[3] = {Ca.re + Ua, Ca.im - Va};
    for (int m = 0; m < 5; ++m) z[a][m] = out[2 * m % 5];
  }
  // Twiddles w^(2*a*m).
  for (int a = 1; a <= 2; ++a)
    for (int m = 1; m < 5; ++m) {
      double cw, sw;
      twiddle25(2 * a * m, cw, sw);
      z[a][m] = rot(z[a][m], cw, sw);
    }
  std::vector<E> y(25);
  for (int m = 0; m < 5; ++m) {
    const E Z0 = z[0][m].re, R1 = z[1][m].re, R2 = z[2][m].re;
    const double I1 = wide && m == 0 ? wide_im[1] : D(z[1][m].im), I2 = wide && m == 0 ? wide_im[2] : D(z[2][m].im);
    const E A = R<E>((D(Z0) - c1 * D(R1)) + c2 * D(R2)), Bc = R<E>((D(Z0) + c2 * D(R1)) - c1 * D(R2));
    const E S = R<E>(s1 * I1 - s2 * I2), T = R<E>(s2 * I1 + s1 * I2);
    const E out[5] = {(Z0 + R1) + R2, Bc - T, A - S, A + S, Bc + T};
    for (int j = 0; j < 5; ++j) y[m + 5 * j] = out[2 * j % 5];
  }
  return y;
}

template <class E>
std::vector<E> formulas50(Packed f, const Spectrum& X, E s) {
  const Bins<E> B(X, 50);
  const bool pack = f == Packed::Pack, wide = sizeof(E) == 4 && !pack;
  const std::vector<E> y0 = ct25_h2<E>(B, 0, pack, wide), y1 = ct25_h2<E>(B, 1, pack, wide);
  std::vector<E> x(50);
  for (int q = 0; q < 25; ++q) {
    x[2 * q % 50] = (y0[q] + y1[q]) * s;
    x[(2 * q + 25) % 50] = (y0[q] - y1[q]) * s;
  }
  return x;
}

// ------------------------------------------------------------ length 54

// A twiddle of the 27-point modules: cos and sin (signed) and the printed
// products of h with them.
struct Tw {
  double c, s, hs, hc;
};
const Tw kW9_2{0.17364817766693036, 0.984807753012208, 0.8528685319524432, 0.1503837331804353};
const Tw kW9_4{-0.9396926207859084, 0.3420201433256687, 0.2961981327260238, -0.8137976813493737};
const Tw kW9_8{0.766044443118978, -0.6427876096865394, 0, 0};
// w27^(2*e) for e = 1 .. 8 (e = 3, 6: w9^2, w9^4).
const Tw kW27[9] = {{1, 0, 0, 0},
                    {0.8936326403234123, 0.44879918020046217, 0.3886714912512303, 0.7739085681710371},
                    {0.5971585917027862, 0.8021231927550437, 0.6946590618905498, 0.5171545105027521},
                    kW9_2,
                    {-0.28680323271109026, 0.9579895123154889, 0.8296432542242786, -0.24837888541530426},
                    {-0.6862416378687336, 0.7273736415730487, 0.629924051645457, -0.5943026915289645},
                    kW9_4,
                    {-0.993238357741943, -0.11609291412523023, -0.10053941283181467, -0.8601696498176589},
                    {-0.8354878114129364, -0.549508978070806, -0.475888734616944, -0.7235536692358651}};

// A complex 3-point step of the 27-point module (root exp(-2*pi*i/3)); `w`
// receives out0 = a + x0 as the double sum of its two single operands.
template <class E>
void c3(C<E> x0, C<E> x1, C<E> x2, C<E> out[3], double w[2] = nullptr) {
  const C<E> a = add(x1, x2), d = sub(x1, x2);
  const C<E> t{R<E>(D(x0.re) - kHalf * D(a.re)), R<E>(D(x0.im) - kHalf * D(a.im))};
  const C<E> u{R<E>(kH * D(d.re)), R<E>(kH * D(d.im))};
  out[0] = add(a, x0);
  if (w) {
    w[0] = D(a.re) + D(x0.re);
    w[1] = D(a.im) + D(x0.im);
  }
  out[1] = {t.re + u.im, t.im - u.re};
  out[2] = {t.re - u.im, t.im + u.re};
}

// The Hermitian 3-point step on z0 and (R, V): out0, t + V, t - V.
template <class E>
void h3(E z0, E Rr, E V, E out[3]) {
  const E t = R<E>(D(z0) - kHalf * D(Rr));
  out[0] = z0 + Rr;
  out[1] = t + V;
  out[2] = t - V;
}

// CooleyTukey_27_H with the root w27^2 on the column C[k1] = X[(2*k1 +
// 27*col) mod 54] (doubled, Im C[9] as read). `f32`: the sums kept in double
// (Im Q[0][0]; in the odd module Q[1][0] and Q[2][0], and Im A3[0] where
// `a3_wide`).
template <class E>
std::vector<E> ct27_h2(const Bins<E>& B, int col, bool f32, bool a3_wide) {
  auto Cc = [&](int k1) { return B.at(2 * k1 + 27 * col); };
  const bool odd = col == 1;
  // a. Stage 1.
  E A0[3];
  {
    const C<E> d9 = Cc(9);
    h3<E>(Cc(0).re, d9.re, R<E>(kSq3 * D(d9.im)), A0);
  }
  C<E> A[8][3];
  double a3w[2];
  for (int c : {1, 3, 4, 7}) c3<E>(Cc(c), Cc(c + 9), Cc(c + 18), A[c], c == 3 ? a3w : nullptr);
  // b. Stage-1 twiddles.
  C<E> Z4[3], Z7[3];
  E R3[3], V3[3];
  Z4[0] = A[4][0];
  Z7[0] = A[7][0];
  R3[0] = A[3][0].re;
  V3[0] = R<E>(kH * (f32 && odd && a3_wide ? a3w[1] : D(A[3][0].im)));
  for (int m1 = 1; m1 <= 2; ++m1) {
    const Tw w3 = m1 == 1 ? kW9_2 : kW9_4, w6 = m1 == 1 ? kW9_4 : kW9_8;
    Z4[m1] = rot(A[4][m1], w3.c, w3.s);
    Z7[m1] = rot(A[7][m1], w6.c, w6.s);
    R3[m1] = R<E>(w3.c * D(A[3][m1].re) - w3.s * D(A[3][m1].im));
    V3[m1] = R<E>(D(A[3][m1].re) * w3.hs + D(A[3][m1].im) * w3.hc);
  }
  // c. Stage 2.
  E P[3][3];
  C<E> Q[3][3];
  double qw[3][2];
  for (int m1 = 0; m1 < 3; ++m1) {
    h3<E>(A0[m1], R3[m1], V3[m1], P[m1]);
    c3<E>(A[1][m1], Z4[m1], Z7[m1], Q[m1], qw[m1]);
  }
  // d, e. Second twiddles and stage 3.
  std::vector<E> y(27);
  for (int m1 = 0; m1 < 3; ++m1)
    for (int m2 = 0; m2 < 3; ++m2) {
      const int e = m1 + 3 * m2;
      E Rp, Vp;
      if (e == 0) {
        Rp = Q[0][0].re;
        Vp = R<E>(kH * (f32 ? qw[0][1] : D(Q[0][0].im)));
      } else {
        const bool wide = f32 && odd && m2 == 0;
        const double re = wide ? qw[m1][0] : D(Q[m1][m2].re), im = wide ? qw[m1][1] : D(Q[m1][m2].im);
        const Tw w = kW27[e];
        Rp = R<E>(w.c * re - w.s * im);
        Vp = R<E>(re * w.hs + im * w.hc);
      }
      E out[3];
      h3<E>(P[m1][m2], Rp, Vp, out);
      for (int m3 = 0; m3 < 3; ++m3) y[e + 9 * m3] = out[m3];
    }
  return y;
}

template <class E>
std::vector<E> formulas54(Packed f, const Spectrum& X, E s) {
  const Bins<E> B(X, 54, {9, 18});
  const bool f32 = sizeof(E) == 4;
  const std::vector<E> ye = ct27_h2<E>(B, 0, f32, false), yo = ct27_h2<E>(B, 1, f32, f != Packed::Pack);
  std::vector<E> x(54);
  for (int r = 0; r < 27; ++r) {
    x[2 * r % 54] = (ye[r] + yo[r]) * s;
    x[(2 * r + 27) % 54] = (ye[r] - yo[r]) * s;
  }
  return x;
}

// ------------------------------------------------------------ length 55

// RaderWinograd_11_H (the program of the length-11 kernel) with the
// multipliers of the root exp(+2*pi*i*5/11), signed as printed.
template <class E>
std::vector<E> rw11_5(E Y0, const std::vector<C<E>>& Zk) {
  const double c1 = kC1, c2 = kC2, s1 = kS1, s2 = kS2, M0 = 0.1, M5 = 0.33166247903554;
  const double mu1 = -0.527940098934659, mu2 = -0.4015958813743768, mu3 = -0.2199173525985185,
               mu4 = 0.6258085634010284, mu5 = -0.35166595918026655, mu6 = 0.5624331543870997,
               mu7 = -0.639575621015979, mu8 = -0.1759062960840939;
  E a[6], b[6];
  for (int k = 1; k <= 5; ++k) {
    a[k] = Zk[k].re;
    b[k] = Zk[k].im;
  }
  // (1) real parts.
  const E P = a[2] + a[5], Q = a[3] + a[4], D1 = a[2] - a[5], D2 = a[3] - a[4], S = (a[1] + P) + Q;
  const E C1 = R<E>((D(a[1]) + c1 * D(P)) - c2 * D(Q)), C2 = R<E>((D(a[1]) - c2 * D(P)) + c1 * D(Q));
  const E E1 = R<E>(s1 * D(D1) - s2 * D(D2)), E2 = R<E>(s2 * D(D1) + s1 * D(D2));
  // (2) imaginary parts.
  const E F = b[5] - b[2], G = b[3] + b[4], K = b[2] + b[5], H = b[3] - b[4], T = (b[1] + F) + G;
  const E C3 = R<E>((D(b[1]) + c1 * D(F)) - c2 * D(G)), C4 = R<E>((D(b[1]) - c2 * D(F)) + c1 * D(G));
  const E E3 = R<E>(s1 * D(K) + s2 * D(H)), E4 = R<E>(s1 * D(H) - s2 * D(K));
  // (3) multipliers.
  const E p1 = R<E>(mu1 * D(C4) + mu2 * D(E4)), p2 = R<E>(mu1 * D(E4) - mu2 * D(C4));
  const E p3 = R<E>(mu3 * D(C1) + mu4 * D(E1)), p4 = R<E>(mu3 * D(E1) - mu4 * D(C1));
  const E p5 = R<E>(mu5 * D(C3) - mu6 * D(E3)), p6 = R<E>(mu6 * D(C3) + mu5 * D(E3));
  const E p7 = R<E>(mu7 * D(C2) + mu8 * D(E2)), p8 = R<E>(mu7 * D(E2) - mu8 * D(C2));
  const E Rr = R<E>(D(Y0) - M0 * D(S)), U = R<E>(M5 * D(T));
  // (4)
  const E q1 = p3 - p5, q2 = p3 + p5, q3 = p4 + p6, q4 = p4 - p6, q5 = p2 + p7, q6 = p7 - p2, q7 = p8 - p1,
          q8 = p1 + p8, Rm = Rr - U, Rp = Rr + U;
  // (5)
  std::vector<E> y(11);
  y[0] = Y0 + S;
  y[1] = (Rm + q2) + q5;
  const E ca = R<E>((D(Rm) + c1 * D(q2)) - c2 * D(q5)), sa = R<E>(s1 * D(q4) + s2 * D(q7));
  y[5] = ca + sa;
  y[9] = ca - sa;
  const E cb = R<E>((D(Rm) - c2 * D(q2)) + c1 * D(q5)), sb = R<E>(s1 * D(q7) - s2 * D(q4));
  y[4] = cb + sb;
  y[3] = cb - sb;
  y[10] = (Rp + q1) + q6;
  const E cc = R<E>((D(Rp) - c2 * D(q1)) + c1 * D(q6)), sc = R<E>(s1 * D(q8) - s2 * D(q3));
  y[7] = cc + sc;
  y[8] = cc - sc;
  const E cd = R<E>((D(Rp) + c1 * D(q1)) - c2 * D(q6)), sd = R<E>(s1 * D(q3) + s2 * D(q8));
  y[6] = cd + sd;
  y[2] = cd - sd;
  return y;
}

template <class E>
std::vector<E> formulas55(const Spectrum& X, E s) {
  const Bins<E> B(X, 55);
  std::vector<std::vector<C<E>>> Z(5, std::vector<C<E>>(6));
  // Column 0: DirectSymmetric_5_H on Re X[0], X'[11], X'[22].
  {
    const E u0 = B.re(0), a1 = B.at(11).re, b1 = B.at(11).im, a2 = B.at(22).re, b2 = B.at(22).im;
    const E Cc = R<E>((kC1 * D(a1) - kC2 * D(a2)) + D(u0)), Dd = R<E>((D(u0) - kC2 * D(a1)) + kC1 * D(a2));
    const E U = R<E>(kS1 * D(b1) + kS2 * D(b2)), V = R<E>(kS2 * D(b1) - kS1 * D(b2));
    const E z[5] = {(a1 + a2) + u0, Cc - U, Dd - V, Dd + V, Cc + U};
    for (int t5 = 0; t5 < 5; ++t5) Z[t5][0] = {z[t5], E(0)};
  }
  // Columns 1 .. 5: the complex DirectSymmetric_5 with exp(+2*pi*i/5).
  for (int k11 = 1; k11 <= 5; ++k11) {
    C<E> u[5];
    for (int k5 = 0; k5 < 5; ++k5) u[k5] = B.at(11 * k5 + 5 * k11);
    const C<E> s1 = add(u[1], u[4]), d1 = sub(u[1], u[4]), s2 = add(u[2], u[3]), d2 = sub(u[2], u[3]);
    auto cos1 = [&](E c0, E x, E y) { return R<E>((D(c0) + kC1 * D(x)) - kC2 * D(y)); };
    auto cos2 = [&](E c0, E x, E y) { return R<E>((D(c0) - kC2 * D(x)) + kC1 * D(y)); };
    const C<E> C1{cos1(u[0].re, s1.re, s2.re), cos1(u[0].im, s1.im, s2.im)};
    const C<E> C2{cos2(u[0].re, s1.re, s2.re), cos2(u[0].im, s1.im, s2.im)};
    const C<E> E1{R<E>(kS1 * D(d1.re) + kS2 * D(d2.re)), R<E>(kS1 * D(d1.im) + kS2 * D(d2.im))};
    const C<E> E2{R<E>(kS2 * D(d1.re) - kS1 * D(d2.re)), R<E>(kS2 * D(d1.im) - kS1 * D(d2.im))};
    Z[0][k11] = add(u[0], add(s1, s2));
    Z[1][k11] = {C1.re - E1.im, C1.im + E1.re};
    Z[4][k11] = {C1.re + E1.im, C1.im - E1.re};
    Z[2][k11] = {C2.re - E2.im, C2.im + E2.re};
    Z[3][k11] = {C2.re + E2.im, C2.im - E2.re};
  }
  std::vector<E> x(55);
  for (int t5 = 0; t5 < 5; ++t5) {
    const std::vector<E> y = rw11_5<E>(Z[t5][0].re, Z[t5]);
    for (int t11 = 0; t11 < 11; ++t11) x[(11 * t5 + 5 * t11) % 55] = y[t11] * s;
  }
  return x;
}

// ------------------------------------------------------------ the table

const int kLengths[] = {50, 54, 55, 56, 60, 63};

template <class E>
std::vector<E> formulas(int n, Packed f, const Spectrum& X, E s) {
  switch (n) {
    case 50: return formulas50<E>(f, X, s);
    case 54: return formulas54<E>(f, X, s);
    case 55: return formulas55<E>(X, s);
    case 56: return formulas56<E>(X, s);
    case 60: return formulas60<E>(X, s);
    default: return formulas63<E>(X, s);
  }
}

// ---------------------------------------------------------------- formulas

// ---------------------------------------------------------------- every length

// The outputs of a kernel that may differ from those of the CCS kernel of
// its length and precision for the same bins: the Pack kernels of 50, whose
// column-1 cosine sums are associated the other way (and whose 32f kernel
// rounds four sums the others keep in double), at any output; the Pack 32f
// kernel of 54, whose Im A3[0] of the odd module is rounded, at the twelve
// outputs n with r = 14*n mod 27 = 3*m2 + 9*m3, m2 != 0.
bool may_differ_from_ccs(int n, Packed f, bool f32, int i) {
  if (f != Packed::Pack) return false;
  if (n == 50) return true;
  if (n == 54 && f32) {
    const int r = 14 * i % 27;
    return r % 3 == 0 && (r / 3) % 3 != 0;
  }
  return false;
}
bool named_variant(int n, Packed f, bool f32) {
  for (int i = 0; i < n; ++i)
    if (may_differ_from_ccs(n, f, f32, i)) return true;
  return false;
}

// The formats are one computation: CCS, Pack and Perm agree bit for bit,
// but for the named variants, which differ in the last bits of a partial
// sum and do differ on some spectra.
inline void FormatsAgreeBitForBitButTheNamedVariants(int param) {
  const int n = param;
  std::mt19937 rng(11 + n);
  std::map<std::string, int> differs;
  for (int trial = 0; trial < 60; ++trial) {
    const Spectrum X = random_spectrum(n, rng, std::ldexp(1.0, trial % 5 - 2));
    for (int32_t flag : qfxtest::kFlags) {
      auto check = [&](auto zero) {
        using E = decltype(zero);
        const bool f32 = sizeof(E) == 4;
        const std::vector<E> ccs = run_inverse<E>(Packed::CCS, n, X, flag);
        E largest = 0;
        for (E v : ccs) largest = std::max(largest, std::fabs(v));
        for (Packed f : {Packed::Pack, Packed::Perm}) {
          const std::vector<E> y = run_inverse<E>(f, n, X, flag);
          const std::string name = inverse_kernel_name(f, n, f32);
          bool any = false;
          for (int i = 0; i < n; ++i) {
            if (may_differ_from_ccs(n, f, f32, i)) {
              any = any || !same_bits(ccs[i], y[i]);
              EXPECT_NEAR(ccs[i], y[i], 8 * std::numeric_limits<E>::epsilon() * largest) << name << " x[" << i << "]";
            } else {
              EXPECT_TRUE(same_bits(ccs[i], y[i])) << name << " x[" << i << "]";
            }
          }
          differs[name] += any;
        }
      };
      check(0.0f);
      check(0.0);
    }
  }
  for (Packed f : {Packed::Pack, Packed::Perm})
    for (bool f32 : {true, false})
      if (named_variant(n, f, f32)) {
        EXPECT_GT(differs[inverse_kernel_name(f, n, f32)], 0) << inverse_kernel_name(f, n, f32) << " is the CCS one";
      }
}

// Flags 1 and 8 give the same bits; flags 2 and 4 the flag-1 outputs times
// the stored 1/N and 1/sqrt(N), rounded once in the element precision (the
// scale is the last operation of every output).
template <class E>
void expect_scale_last(int n) {
  std::mt19937 rng(23 + n);
  const Spectrum X = random_spectrum(n, rng);
  for (Packed f : kFormats) {
    const std::vector<E> one = run_inverse<E>(f, n, X, 1), eight = run_inverse<E>(f, n, X, 8);
    for (int32_t flag : {2, 4}) {
      const E s = inverse_scale<E>(n, flag);
      const std::vector<E> y = run_inverse<E>(f, n, X, flag);
      for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(same_bits(one[i], eight[i])) << inverse_kernel_name(f, n, sizeof(E) == 4) << " x[" << i << "]";
        EXPECT_TRUE(same_bits(y[i], one[i] * s))
            << inverse_kernel_name(f, n, sizeof(E) == 4) << " flag " << flag << " x[" << i << "]";
      }
    }
  }
}

inline void TheScaleIsTheLastOperation(int param) {
  expect_scale_last<float>(param);
  expect_scale_last<double>(param);
}

// The unscaled forward transform (flag 2) into a format and the inverse
// from it with flag 2 (1/N) return the signal to within rounding; run where
// the forward kernel of the length is built.
template <class E>
void expect_round_trip(int n, Packed f, bool& ran) {
  const std::string fwd = qfxtest::export_name(qfxtest::forward_family(f), n, sizeof(E) == 4 ? "32f" : "64f");
  if (!qfxtest::is_built(fwd)) return;
  ran = true;
  std::mt19937 rng(41 + n);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 10; ++trial) {
    std::vector<E> x(n);
    for (E& v : x) v = static_cast<E>(u(rng));
    std::vector<E> spectrum(qfxtest::packed_scalars(f, n), E(0));
    ASSERT_EQ(reinterpret_cast<qfxtest::KernelFn>(qfxtest::export_address(fwd))(x.data(), spectrum.data(), 2),
              QFX_STATUS_OK)
        << fwd;
    const std::vector<E> y = run_inverse_packed<E>(f, n, spectrum, 2);
    const double tol = sizeof(E) == 4 ? 4e-6 : 1e-14;
    for (int i = 0; i < n; ++i)
      EXPECT_NEAR(static_cast<double>(y[i]), static_cast<double>(x[i]), tol) << fwd << " and back, x[" << i << "]";
  }
}

inline void TheForwardTransformAndBackReturnTheSignal(int param) {
  bool ran = false;
  for (Packed f : kFormats) {
    expect_round_trip<float>(param, f, ran);
    expect_round_trip<double>(param, f, ran);
  }
  if (!ran) GTEST_SKIP() << "no forward kernel of length " << param << " is built";
}

// ---------------------------------------------------------------- the stated cases

// A spectrum of negative zeros: -0.0 in x[0] (the sum of the real bins and
// the doubled real parts without a product, all -0.0) and +0.0 in every
// other output, at every flag (the lengths whose documentation states it).
inline void NegativeZerosGiveMinusZeroInTheFirstOutputOnly() {
  for (int n : {50, 54, 63}) {
    Spectrum X(n);
    for (int k = 0; k <= n / 2; ++k) {
      X.re[k] = -0.0;
      if (!real_bin(n, k)) X.im[k] = -0.0;
    }
    for (Packed f : kFormats)
      for (int32_t flag : qfxtest::kFlags) {
        auto check = [&](auto zero) {
          using E = decltype(zero);
          const std::vector<E> x = run_inverse<E>(f, n, X, flag);
          const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
          EXPECT_TRUE(same_bits(x[0], E(-0.0))) << name << " x[0] = " << x[0];
          for (int i = 1; i < n; ++i) EXPECT_TRUE(same_bits(x[i], E(0))) << name << " x[" << i << "]";
        };
        check(0.0f);
        check(0.0);
      }
  }
}

// The imaginary parts that meet sqrt(3) instead of the doubling (54:
// Im X[9] and Im X[18]; 63: Im X[21]): one of them = 1 alone with flag 1
// gives x[n] = -2 sin(2 pi k n/N), that is 0 or -+sqrt(3), sqrt(3) exactly
// the table's value (rounded to single in 32f); length 63 states +0 where
// the sine is 0.
inline void ImaginaryPartsThatMeetSqrt3GiveItExactly() {
  struct Case {
    int n, k;
  };
  for (Case c : {Case{54, 9}, Case{54, 18}, Case{63, 21}}) {
    Spectrum X(c.n);
    X.im[c.k] = 1;
    for (Packed f : kFormats) {
      const std::vector<float> xf = run_inverse<float>(f, c.n, X, 1);
      const std::vector<double> xd = run_inverse<double>(f, c.n, X, 1);
      for (int i = 0; i < c.n; ++i) {
        const double sine = -sin_of(static_cast<long>(c.k) * i, c.n);
        const double want = std::fabs(sine) < 0.1 ? 0.0 : sine < 0 ? -kSq3 : kSq3;
        EXPECT_EQ(xd[i], want) << inverse_kernel_name(f, c.n, false) << " Im X[" << c.k << "], x[" << i << "]";
        EXPECT_EQ(xf[i], static_cast<float>(want)) << inverse_kernel_name(f, c.n, true) << " Im X[" << c.k << "], x[" << i << "]";
        if (c.n == 63 && want == 0) {
          EXPECT_TRUE(same_bits(xd[i], 0.0) && same_bits(xf[i], 0.0f)) << inverse_kernel_name(f, c.n, false) << " x[" << i << "]";
        }
      }
    }
  }
}

// The imaginary parts that meet sqrt(3) are not doubled (54: Im X[9],
// Im X[18]; 63: Im X[21]): a value whose double overflows gives finite
// outputs -2 Im sin(2 pi k n/N) there, while the same value in a doubled
// bin overflows.
inline void UndoubledImaginaryPartsDoNotOverflowAtTheDoubling() {
  struct Case {
    int n, k;
  };
  for (Case c : {Case{54, 9}, Case{54, 18}, Case{63, 21}}) {
    qfxtest::expect_undoubled_imaginary_part<float>(kFormats, c.n, c.k, 1.9e38);
    qfxtest::expect_undoubled_imaginary_part<double>(kFormats, c.n, c.k, 1.0e308);
  }
}

// Spectra of the bins of one class or column: outputs that repeat with the
// period of the module that takes them, bit for bit (50 and 54: the even
// bins, column 0, by n mod N/2; 55: column 0, X[0],
// X[11], X[22], by n mod 5; 56: X[0], X[7], X[14],
// X[21], X[28] give x[n] by n mod 8; 60: X[0], X[15], X[30] by n mod 4;
// 63: column 0, X[0], X[7], .., X[28], by n mod 9).
inline void ClassSpectraRepeatWithTheirModulesPeriod() {
  auto evens = [](int n) {
    std::vector<int> k;
    for (int j = 0; 2 * j <= n / 2; ++j) k.push_back(2 * j);
    return k;
  };
  const good_thomas_bins::PeriodCase cases[] = {{50, 25, evens(50)},         {54, 27, evens(54)},
                                                {55, 5, {0, 11, 22}},        {56, 8, {0, 7, 14, 21, 28}},
                                                {60, 4, {0, 15, 30}},        {63, 9, {0, 7, 14, 21, 28}}};
  std::mt19937 rng(29);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (const auto& c : cases)
    for (Packed f : kFormats)
      for (int32_t flag : qfxtest::kFlags) good_thomas_bins::expect_period(c, f, flag, rng, u);
}

}  // namespace good_thomas_classes
}  // namespace

// The cases every length of this header runs, registered by its file.
#define QFX_GOOD_THOMAS_CLASSES_INVERSE_STEPS(n)                                  \
  QFX_FORMULA_STEPS_OF(n, good_thomas_classes, 5000, 191)                         \
  QFX_STEPS_OF(n, good_thomas_classes, FormatsAgreeBitForBitButTheNamedVariants)  \
  QFX_STEPS_OF(n, good_thomas_classes, TheScaleIsTheLastOperation)                \
  QFX_STEPS_OF(n, good_thomas_classes, TheForwardTransformAndBackReturnTheSignal)

#endif
