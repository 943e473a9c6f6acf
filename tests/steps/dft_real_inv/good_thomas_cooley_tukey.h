// The real inverse DFT kernels of lengths 6, 10 and 12 (GoodThomas_H) and 9
// and 27 (CooleyTukey_H in real-output form): every output bit for bit
// against the kernels' formulas written out here independently (operands,
// association, rounding points of the single-precision steps, the undoubled
// imaginary parts that are multiplied by sqrt(3), the one sum of length 27
// formed in double), in both precisions, every format and every flag; the
// accuracy against the inverse transform in extended precision; and the
// values that the transform fixes for impulse spectra, including the ones
// that tell an undoubled bin from a doubled one.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_COOLEY_TUKEY_H
#define QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_COOLEY_TUKEY_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "direct_rows.h"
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
namespace good_thomas_cooley_tukey {

using qfxtest::Packed;

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};
const int kLengths[] = {6, 10, 12, 9, 27};

// A half spectrum: re[k], im[k] for k = 0 .. N/2 (im[0] and, for even N,
// im[N/2] unused).
using qfxtest::Spectrum;

using qfxtest::inverse_kernel_name;
using qfxtest::inverse_scale;
using qfxtest::pack_spectrum;
using qfxtest::run_inverse;
using qfxtest::run_inverse_packed;

using qfxtest::same_bits;

// ---------------------------------------------------------------- the formulas
//
// One precision rule for both kernels: a step is a double expression of
// widened element values and double constants, rounded to the element type
// once (in 64f the same double operations); everything else is element
// arithmetic.

using qfxtest::rows::D;

// The transform constants as the tables print them.
const double kHalf = 0.5, kSq3 = 1.7320508075688772, kH = 0.8660254037844386;
const double kC1 = 0.30901699437494745, kC2 = 0.8090169943749475, kS1 = 0.9510565162951535,
             kS2 = 0.5877852522924731;

using good_thomas_bins::Read;

template <class E>
std::vector<E> formulas6(const Spectrum& X, E s) {
  const Read<E> v(X, 6);
  const E c0 = v.r[0] + v.r[3], d0 = v.r[0] - v.r[3];
  const E ce = v.a[2] + v.a[1], cf = v.b[2] - v.b[1], de = v.a[2] - v.a[1], df = v.b[2] + v.b[1];
  std::vector<E> x(6);
  x[0] = (c0 + ce) * s;
  const E t0 = static_cast<E>(D(c0) - kHalf * D(ce)), u0 = static_cast<E>(D(cf) * kH);
  x[4] = (t0 - u0) * s;
  x[2] = (t0 + u0) * s;
  x[3] = (d0 + de) * s;
  const E t1 = static_cast<E>(D(d0) - kHalf * D(de)), u1 = static_cast<E>(D(df) * kH);
  x[5] = (t1 + u1) * s;
  x[1] = (t1 - u1) * s;
  return x;
}

template <class E>
std::vector<E> formulas10(const Spectrum& X, E s) {
  const Read<E> v(X, 10);
  const E c0 = v.r[0] + v.r[5], d0 = v.r[0] - v.r[5];
  const E ce1 = v.a[2] + v.a[3], cf1 = v.b[2] - v.b[3], de1 = v.a[2] - v.a[3], df1 = v.b[2] + v.b[3];
  const E ce2 = v.a[4] + v.a[1], cf2 = v.b[4] - v.b[1], de2 = v.a[4] - v.a[1], df2 = v.b[4] + v.b[1];
  std::vector<E> x(10);
  x[0] = ((c0 + ce1) + ce2) * s;
  const E tA = static_cast<E>((D(c0) - kC2 * D(ce1)) + kC1 * D(ce2));
  const E uA = static_cast<E>(kS1 * D(cf2) - kS2 * D(cf1));
  const E tB = static_cast<E>((kC1 * D(ce1) + D(c0)) - kC2 * D(ce2));
  const E uB = static_cast<E>(kS1 * D(cf1) + kS2 * D(cf2));
  x[8] = (tA - uA) * s;
  x[2] = (tA + uA) * s;
  x[6] = (tB - uB) * s;
  x[4] = (tB + uB) * s;
  x[5] = ((d0 + de1) + de2) * s;
  const E tC = static_cast<E>((D(d0) - kC2 * D(de1)) + kC1 * D(de2));
  const E uC = static_cast<E>(kS1 * D(df2) - kS2 * D(df1));
  const E tD = static_cast<E>((kC1 * D(de1) + D(d0)) - kC2 * D(de2));
  const E uD = static_cast<E>(kS1 * D(df1) + kS2 * D(df2));
  x[7] = (tC + uC) * s;
  x[3] = (tC - uC) * s;
  x[1] = (tD - uD) * s;
  x[9] = (tD + uD) * s;
  return x;
}

template <class E>
std::vector<E> formulas12(const Spectrum& X, E s) {
  const Read<E> v(X, 12);
  const std::vector<E>&r = v.r, &i = v.i, &a = v.a, &b = v.b;
  // Column 0 and column 2: Im X[4] and Im X[2] undoubled, times sqrt(3).
  const E P0 = r[0] + a[4], Pt = static_cast<E>(D(r[0]) - D(a[4]) * kHalf), Pu = static_cast<E>(D(i[4]) * kSq3);
  const E P1 = Pt - Pu, P2 = Pt + Pu;
  const E Q0 = r[6] + a[2], Qt = static_cast<E>(D(r[6]) - D(a[2]) * kHalf), Qu = static_cast<E>(kSq3 * D(i[2]));
  const E Q1 = Qt + Qu, Q2 = Qt - Qu;
  // Column 1.
  const E ea = a[5] + a[1], Cr0 = ea + a[3], eb = b[5] + b[1], Ci0 = b[3] - eb;
  const E Ur = static_cast<E>(D(a[3]) - D(ea) * kHalf), db = b[1] - b[5], Us = static_cast<E>(D(db) * kH);
  const E Ui = static_cast<E>(D(b[3]) + D(eb) * kHalf), da = a[5] - a[1], Ud = static_cast<E>(D(da) * kH);
  const E Cr1 = Ur - Us, Ci1 = Ui + Ud, Cr2 = Ur + Us, Ci2 = Ui - Ud;
  const E Ps0 = P0 + Q0, Pd0 = P0 - Q0, Ps1 = P1 + Q1, Pd1 = P1 - Q1, Ps2 = P2 + Q2, Pd2 = P2 - Q2;
  std::vector<E> x(12);
  x[0] = (Cr0 + Ps0) * s;
  x[6] = (Ps0 - Cr0) * s;
  x[3] = (Ci0 + Pd0) * s;
  x[9] = (Pd0 - Ci0) * s;
  x[4] = (Cr1 + Ps1) * s;
  x[10] = (Ps1 - Cr1) * s;
  x[7] = (Ci1 + Pd1) * s;
  x[1] = (Pd1 - Ci1) * s;
  x[8] = (Cr2 + Ps2) * s;
  x[2] = (Ps2 - Cr2) * s;
  x[11] = (Ci2 + Pd2) * s;
  x[5] = (Pd2 - Ci2) * s;
  return x;
}

// Lengths 9 and 27, written with signed constants (the kernels hold
// magnitudes and exchange additions and subtractions; the results are the
// same bits).
template <class E>
struct C {
  E re, im;
};

// Signed cosine and sine of 2*pi*m/n as doubles: the printed values of the
// tables where given, else the long double value rounded to double (checked
// against the printed ones).
double cos_of(long m, long n) { return static_cast<double>(qfxtest::cos_ext(2.0L * 3.14159265358979323846264338327950288L * m / n)); }
double sin_of(long m, long n) { return static_cast<double>(qfxtest::sin_ext(2.0L * 3.14159265358979323846264338327950288L * m / n)); }

// z * exp(+2*pi*i*m/n): Re = C*Re - S*Im, Im = S*Re + C*Im, each one step.
template <class E>
C<E> rotate(C<E> z, long m, long n) {
  const double c = cos_of(m, n), s = sin_of(m, n);
  return {static_cast<E>(c * D(z.re) - s * D(z.im)), static_cast<E>(s * D(z.re) + c * D(z.im))};
}

// The complex 3-point inverse module: G, D, Z0 = U0 + G, T = U0 - 0.5*G,
// Z1 = T + i*h*D, Z2 = T - i*h*D (h*D one product per part).
template <class E>
void ds3_inverse(C<E> u0, C<E> u1, C<E> u2, C<E> out[3]) {
  const C<E> g{u1.re + u2.re, u1.im + u2.im}, d{u1.re - u2.re, u1.im - u2.im};
  const C<E> t{static_cast<E>(D(u0.re) - kHalf * D(g.re)), static_cast<E>(D(u0.im) - kHalf * D(g.im))};
  const E hi = static_cast<E>(kH * D(d.im)), hr = static_cast<E>(kH * D(d.re));
  out[0] = {u0.re + g.re, u0.im + g.im};
  out[1] = {t.re - hi, t.im + hr};
  out[2] = {t.re + hi, t.im - hr};
}

// The 3-point real-output column on (A, Re Z, H): A + Re Z, t - H, t + H.
template <class E>
void column3(E A, E re, E H, E y[3]) {
  const E t = static_cast<E>(D(A) - kHalf * D(re));
  y[0] = A + re;
  y[1] = t - H;
  y[2] = t + H;
}

// The folded rotation by 2*pi*m/n: Re Z and H = (h*S)*Re + (h*C)*Im.
template <class E>
void rotate_folded(C<E> z, long m, long n, E& re, E& H) {
  const double c = cos_of(m, n), s = sin_of(m, n);
  re = static_cast<E>(c * D(z.re) - s * D(z.im));
  H = static_cast<E>((kH * s) * D(z.re) + (kH * c) * D(z.im));
}

// CooleyTukey_9_H on Y[0] (real), Y[1 .. 4] (doubled; Im Y[3] undoubled).
template <class E>
std::vector<E> ct9(E y0, const C<E> Y[5]) {
  const E A0 = y0 + Y[3].re;
  const E a = static_cast<E>(D(y0) - D(Y[3].re) * kHalf), b = static_cast<E>(D(Y[3].im) * kSq3);
  const E A[3] = {A0, a - b, a + b};
  C<E> P[3];
  ds3_inverse<E>(Y[1], Y[4], {Y[2].re, -Y[2].im}, P);
  std::vector<E> y(9);
  E col[3];
  column3(A[0], P[0].re, static_cast<E>(kH * D(P[0].im)), col);
  for (int q = 0; q < 3; ++q) y[3 * q] = col[q];
  for (int m = 1; m < 3; ++m) {
    E re, H;
    rotate_folded(P[m], m, 9, re, H);
    column3(A[m], re, H, col);
    for (int q = 0; q < 3; ++q) y[m + 3 * q] = col[q];
  }
  return y;
}

template <class E>
std::vector<E> formulas9(const Spectrum& X, E s) {
  const Read<E> v(X, 9);
  C<E> Y[5];
  for (int k = 1; k <= 4; ++k) Y[k] = {v.a[k], k == 3 ? v.i[3] : v.b[k]};
  std::vector<E> y = ct9(v.r[0], Y);
  for (E& e : y) e = e * s;
  return y;
}

template <class E>
std::vector<E> formulas27(const Spectrum& X, E s) {
  const Read<E> v(X, 27);
  auto bin = [&](int k) -> C<E> {
    if (k <= 13) return {v.a[k], k == 9 ? v.i[9] : v.b[k]};
    return {v.a[27 - k], -v.b[27 - k]};
  };
  // Residue 0: the 9-point module on Y[0], Y[3], .., Y[12].
  C<E> Y9[5];
  for (int j = 1; j <= 4; ++j) Y9[j] = bin(3 * j);
  const std::vector<E> a = ct9(v.r[0], Y9);
  // Residue 1: the 9-point complex inverse DFT of V[j] = Y[1 + 3j] by 3 x 3.
  C<E> F[3][3];
  for (int c = 0; c < 3; ++c) ds3_inverse<E>(bin(1 + 3 * c), bin(1 + 3 * (c + 3)), bin(1 + 3 * (c + 6)), F[c]);
  F[1][1] = rotate(F[1][1], 1, 9);
  F[1][2] = rotate(F[1][2], 2, 9);
  F[2][1] = rotate(F[2][1], 2, 9);
  F[2][2] = rotate(F[2][2], 4, 9);
  C<E> z[9];
  for (int mu = 0; mu < 3; ++mu) {
    C<E> out[3];
    ds3_inverse<E>(F[0][mu], F[1][mu], F[2][mu], out);
    for (int q = 0; q < 3; ++q) z[mu + 3 * q] = out[q];
  }
  // H0 = h*(Im F_0(0) + (Im F_1(0) + Im F_2(0))): the outer sum in double.
  const E g0 = F[1][0].im + F[2][0].im;
  const E H0 = static_cast<E>(kH * (D(F[0][0].im) + D(g0)));
  std::vector<E> y(27);
  E col[3];
  column3(a[0], z[0].re, H0, col);
  for (int q = 0; q < 3; ++q) y[9 * q] = col[q] * s;
  for (int m = 1; m < 9; ++m) {
    E re, H;
    rotate_folded(z[m], m, 27, re, H);
    column3(a[m], re, H, col);
    for (int q = 0; q < 3; ++q) y[m + 9 * q] = col[q] * s;
  }
  return y;
}

// The formats are one computation: the formulas are those of every format.
template <class E>
std::vector<E> formulas(int n, Packed, const Spectrum& X, E s) {
  switch (n) {
    case 6: return formulas6<E>(X, s);
    case 10: return formulas10<E>(X, s);
    case 12: return formulas12<E>(X, s);
    case 9: return formulas9<E>(X, s);
    default: return formulas27<E>(X, s);
  }
}

using qfxtest::random_spectrum;

// ---------------------------------------------------------------- tests

// The rounding of the long double constants of the written-out formulas
// against the values the tables print.
inline void WrittenOutConstantsAreThePrintedOnes() {
  EXPECT_EQ(cos_of(1, 9), 0.766044443118978);
  EXPECT_EQ(sin_of(1, 9), 0.6427876096865394);
  EXPECT_EQ(cos_of(2, 9), 0.17364817766693036);
  EXPECT_EQ(sin_of(2, 9), 0.984807753012208);
  EXPECT_EQ(-cos_of(4, 9), 0.9396926207859084);
  EXPECT_EQ(sin_of(4, 9), 0.3420201433256687);
  EXPECT_EQ(cos_of(1, 27), 0.9730448705798238);
  EXPECT_EQ(sin_of(1, 27), 0.23061587074244017);
  EXPECT_EQ(-cos_of(7, 27), 0.05814482891047583);
  EXPECT_EQ(sin_of(7, 27), 0.9983081582712682);
  EXPECT_EQ(kH * sin_of(1, 9), 0.5566703992264194);
  EXPECT_EQ(kH * cos_of(1, 9), 0.6634139481689384);
  EXPECT_EQ(kH * sin_of(2, 9), 0.8528685319524432);
  EXPECT_EQ(kH * cos_of(2, 9), 0.1503837331804353);
  EXPECT_EQ(kH * sin_of(1, 27), 0.19971920257882164);
  EXPECT_EQ(kH * cos_of(1, 27), 0.8426815769442687);
  EXPECT_EQ(kH * sin_of(8, 27), 0.8296432542242786);
  EXPECT_EQ(-kH * cos_of(8, 27), 0.24837888541530426);
  EXPECT_EQ(2 * kH, kSq3);
}

template <class E>
void expect_impulses(int n) {
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
      qfxtest::expect_lone_real_bins<E>(f, n, flag, 1.0, 1.0, name);
      // A unit real or imaginary part of one inner bin: 2*s*cos, -2*s*sin.
      qfxtest::expect_inner_bin_impulses<E>(f, n, flag, sizeof(E) == 4 ? 4e-7L : 1e-15L, name);
    }
}

inline void ImpulseSpectraGiveTheirExactOrNearValues(int param) {
  expect_impulses<float>(param);
  expect_impulses<double>(param);
}

// The imaginary parts of X[N/3] (lengths 9 and 27) and of X[2] and X[4]
// (length 12) are not doubled: they meet sqrt(3) undoubled. A value whose
// double overflows but whose product by sqrt(3) does not gives finite
// outputs -2*Im*sin(2*pi*k*n/N) there, while the same value in a doubled
// bin overflows.
struct Undoubled {
  int n, k;
};

inline void ImaginaryPartMeetsSqrt3Undoubled(const Undoubled& param) {
  qfxtest::expect_undoubled_imaginary_part<float>(kFormats, param.n, param.k, 1.9e38);
  qfxtest::expect_undoubled_imaginary_part<double>(kFormats, param.n, param.k, 1.0e308);
}

const Undoubled kUndoubledRows[] = {Undoubled{12, 2}, Undoubled{12, 4}, Undoubled{9, 3}, Undoubled{27, 9}};

}  // namespace good_thomas_cooley_tukey
}  // namespace

// The cases every length of this header runs, registered by its file. The
// formula cases also hold the formats to each other and flags 1 and 8 to
// each other; the cancelling spectra catch the two-term sums of the
// rotations and the H0 sum of length 27 rounded early.
#define QFX_GOOD_THOMAS_COOLEY_TUKEY_INVERSE_STEPS(n)                                 \
  QFX_FORMULA_STEPS_OF(n, good_thomas_cooley_tukey, 1000, 77)                         \
  QFX_STEPS_OF(n, good_thomas_cooley_tukey, ImpulseSpectraGiveTheirExactOrNearValues)

#endif
