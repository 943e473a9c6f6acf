// The real inverse DFT kernels of lengths 14, 15, 18, 20, 21 and 22
// (GoodThomas_H with the first factor on the spectrum): every output bit for
// bit against the kernels' formulas written out here (operands, association,
// the rounding points of the single-precision steps, the undoubled imaginary
// parts met by sqrt(3), the Pack association of length 20, the raised
// multipliers of 22 and its one partial sum in double), in both precisions,
// every format and every flag; the
// formats agreeing bit for bit except where the Pack kernels of 20 and the
// single-precision Pack kernel of 22 depart; the ignored CCS slots; the
// accuracy against the inverse transform in extended precision; the values
// that impulse spectra fix; and the doubling that overflows in 32f.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_PRIME_ROWS_H
#define QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_PRIME_ROWS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "direct_rows.h"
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
namespace good_thomas_prime_rows {

using qfxtest::Packed;

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};
const int kLengths[] = {14, 15, 18, 20, 21, 22};
const int kWrittenOut[] = {14, 15, 18, 20, 21, 22};

// A half spectrum: re[k], im[k] for k = 0 .. N/2 (im[0] and, for even N,
// im[N/2] unused).
using qfxtest::Spectrum;

using qfxtest::inverse_kernel_name;
using qfxtest::inverse_scale;
using qfxtest::pack_spectrum;
using qfxtest::run_inverse;
using qfxtest::run_inverse_packed;

template <class E>
bool same_bits(E a, E b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---------------------------------------------------------------- the formulas
//
// A step is a double expression of widened element values and double
// constants, rounded to the element type once (in 64f the same double
// operations); everything else is element arithmetic.

using qfxtest::rows::D;

// The transform constants as the tables print them.
const double kHalf = 0.5, kSq3 = 1.7320508075688772, kH = 0.8660254037844386;
// 5-point: c1 = cos(2pi/5), c2 = -cos(4pi/5), s1 = sin(2pi/5), s2 = sin(4pi/5).
const double k5c1 = 0.30901699437494745, k5c2 = 0.8090169943749475, k5s1 = 0.9510565162951535,
             k5s2 = 0.5877852522924731;
// 7-point: C1 = cos(2pi/7), C2 = -cos(4pi/7), C3 = -cos(6pi/7), Sj = sin(2pi j/7).
const double k7C1 = 0.6234898018587335, k7C2 = 0.2225209339563144, k7C3 = 0.9009688679024191,
             k7S1 = 0.7818314824680298, k7S2 = 0.9749279121818236, k7S3 = 0.4338837391175581;
// 9-point with the root raised to 2: cos and sin of 4pi/9, -cos and sin of
// 8pi/9, and their products with sin(2pi/3).
const double k9c2 = 0.17364817766693036, k9s2 = 0.984807753012208, k9c4 = 0.9396926207859084,
             k9s4 = 0.3420201433256687, k9hs2 = 0.8528685319524432, k9hc2 = 0.1503837331804353,
             k9hs4 = 0.2961981327260238, k9hc4 = 0.8137976813493737;

template <class E>
using Cplx = good_thomas_bins::C<E>;
using good_thomas_bins::Read;

// The 2-point complex column: Y0 = E0 + E1, Y1 = E0 - E1 on each part.
template <class E>
void butterfly_column(const Cplx<E>& e0, const Cplx<E>& e1, Cplx<E>& y0, Cplx<E>& y1) {
  y0 = {e0.re + e1.re, e0.im + e1.im};
  y1 = {e0.re - e1.re, e0.im - e1.im};
}

// The complex 3-point column E0, E1, E2 with the root exp(+-2 pi i/3):
// A, D the pair sum and difference, Y0 = E0 + A, P = E0 - 0.5 A and
// Q = h D (steps), P + iQ and P - iQ; `plus` tells which is output 1.
template <class E>
void three_point_column(const Cplx<E> e[3], bool plus, Cplx<E> y[3]) {
  const Cplx<E> A{e[1].re + e[2].re, e[1].im + e[2].im}, Dd{e[1].re - e[2].re, e[1].im - e[2].im};
  y[0] = {e[0].re + A.re, e[0].im + A.im};
  const E Pr = static_cast<E>(D(e[0].re) - kHalf * D(A.re)), Pi = static_cast<E>(D(e[0].im) - kHalf * D(A.im));
  const E Qr = static_cast<E>(kH * D(Dd.re)), Qi = static_cast<E>(kH * D(Dd.im));
  const Cplx<E> zp{Pr - Qi, Pi + Qr}, zm{Pr + Qi, Pi - Qr};
  y[1] = plus ? zp : zm;
  y[2] = plus ? zm : zp;
}

// The Hermitian 3-point column X0, X[k] of lengths 15 and 21: Y0 = r0 + a,
// P = r0 - 0.5 a, Q = sqrt(3) Im X[k] undoubled; `plus`: output 1 is P - Q.
template <class E>
void three_point_hermitian(E r0, E a, E im_undoubled, bool plus, E y[3]) {
  y[0] = r0 + a;
  const E P = static_cast<E>(D(r0) - kHalf * D(a)), Q = static_cast<E>(D(im_undoubled) * kSq3);
  y[1] = plus ? P - Q : P + Q;
  y[2] = plus ? P + Q : P - Q;
}

// The columns of the factor 2 of length n = 2m on the spectrum: column 0
// X[0] +- X[m], column c = 1 .. C - 1 the 2-point column of the doubled
// bins 2c, m + 2c.
template <class E, int C>
void butterfly_columns(const Read<E>& v, int m, Cplx<E> (&Y)[2][C]) {
  Y[0][0] = {v.r[0] + v.r[m], 0};
  Y[1][0] = {v.r[0] - v.r[m], 0};
  for (int c = 1; c < C; ++c) butterfly_column(v.bin(2 * c, 2 * m), v.bin(m + 2 * c, 2 * m), Y[0][c], Y[1][c]);
}

// The columns of the factor 3 of length n = 3m on the spectrum: column 0
// the Hermitian 3-point column of X[0], X[m], column c = 1 .. C - 1 the
// 3-point column of the doubled bins 3c, m + 3c, 2m + 3c; `plus`: the root
// power m is 1 mod 3.
template <class E, int C>
void three_point_columns(const Read<E>& v, int m, bool plus, Cplx<E> (&Y)[3][C]) {
  E h0[3];
  three_point_hermitian(v.r[0], v.a[m], v.i[m], plus, h0);
  for (int t = 0; t < 3; ++t) Y[t][0] = {h0[t], 0};
  for (int c = 1; c < C; ++c) {
    const Cplx<E> e[3] = {v.bin(3 * c, 3 * m), v.bin(m + 3 * c, 3 * m), v.bin(2 * m + 3 * c, 3 * m)};
    Cplx<E> y[3];
    three_point_column(e, plus, y);
    for (int t = 0; t < 3; ++t) Y[t][c] = y[t];
  }
}

// The plain-root parts of the 7-point real-output module in the bin order
// 1, 2, 3 (the length-7 kernel's Pack and Perm form): T[j] the cosine part
// and U[j] the sine part of frequency j; y0 = ((a1 + a2) + a3) + r0.
template <class E>
struct Seven {
  E y0, T[4], U[4];
  Seven(E r0, const E a[4], const E b[4]) {
    const double R = D(r0), a1 = D(a[1]), a2 = D(a[2]), a3 = D(a[3]), b1 = D(b[1]), b2 = D(b[2]), b3 = D(b[3]);
    y0 = ((a[1] + a[2]) + a[3]) + r0;
    T[1] = static_cast<E>(((k7C1 * a1 - k7C2 * a2) - k7C3 * a3) + R);
    T[2] = static_cast<E>(((R - k7C2 * a1) - k7C3 * a2) + k7C1 * a3);
    T[3] = static_cast<E>(((R - k7C3 * a1) + k7C1 * a2) - k7C2 * a3);
    U[1] = static_cast<E>((k7S1 * b1 + k7S2 * b2) + k7S3 * b3);
    U[2] = static_cast<E>((k7S2 * b1 - k7S3 * b2) - k7S1 * b3);
    U[3] = static_cast<E>((k7S3 * b1 - k7S1 * b2) + k7S2 * b3);
  }
  // The output of frequency f = 0 .. 6: T[f] - U[f] up to 3, T[7-f] + U[7-f]
  // past it.
  E frequency(int f) const { return f == 0 ? y0 : f <= 3 ? T[f] - U[f] : T[7 - f] + U[7 - f]; }
};

// The rows t = 0 .. rows-1 of Y (Re Y[t][0] the real bin, Y[t][1 .. 3] the
// others) through the 7-point module with the root raised to r: output k of
// row t is the plain root's frequency r*k, to x[(7t + r*k) mod N], times s.
template <class E>
void seven_point_rows(const Cplx<E> (*Y)[4], int rows, int r, E s, std::vector<E>& x) {
  const int n = static_cast<int>(x.size());
  for (int t = 0; t < rows; ++t) {
    const E a[4] = {0, Y[t][1].re, Y[t][2].re, Y[t][3].re}, b[4] = {0, Y[t][1].im, Y[t][2].im, Y[t][3].im};
    const Seven<E> m(Y[t][0].re, a, b);
    for (int k = 0; k < 7; ++k) x[(7 * t + r * k) % n] = m.frequency(r * k % 7) * s;
  }
}

// The plain-root parts of the 5-point real-output module in the form of the
// length-5 kernel: y0 = (a1 + a2) + r0, T1 = (c1 a1 - c2 a2) + r0,
// T2 = (r0 - c2 a1) + c1 a2, U1 = s1 b1 + s2 b2, U2 = s2 b1 - s1 b2.
template <class E>
struct Five {
  E y0, T[3], U[3];
  Five(E r0, E a1, E a2, E b1, E b2) {
    y0 = (a1 + a2) + r0;
    T[1] = static_cast<E>((k5c1 * D(a1) - k5c2 * D(a2)) + D(r0));
    T[2] = static_cast<E>((D(r0) - k5c2 * D(a1)) + k5c1 * D(a2));
    U[1] = static_cast<E>(k5s1 * D(b1) + k5s2 * D(b2));
    U[2] = static_cast<E>(k5s2 * D(b1) - k5s1 * D(b2));
  }
};

template <class E>
std::vector<E> formulas14(const Spectrum& X, E s) {
  const Read<E> v(X, 14);
  // Columns: Y[t][c], t = 0, 1.
  Cplx<E> Y[2][4];
  butterfly_columns(v, 7, Y);
  std::vector<E> x(14);
  seven_point_rows<E>(Y, 2, 2, s, x);  // the root raised to 2
  return x;
}

template <class E>
std::vector<E> formulas21(const Spectrum& X, E s) {
  const Read<E> v(X, 21);
  Cplx<E> Y[3][4];
  three_point_columns(v, 7, true, Y);  // root power 7 = 1 mod 3
  std::vector<E> x(21);
  seven_point_rows<E>(Y, 3, 3, s, x);  // the root raised to 3
  return x;
}

template <class E>
std::vector<E> formulas15(const Spectrum& X, E s) {
  const Read<E> v(X, 15);
  Cplx<E> Y[3][3];
  three_point_columns(v, 5, false, Y);  // root power 5 = 2 mod 3
  std::vector<E> x(15);
  for (int t = 0; t < 3; ++t) {
    const Five<E> m(Y[t][0].re, Y[t][1].re, Y[t][2].re, Y[t][1].im, Y[t][2].im);
    // Root raised to 3: output 1 is frequency 3 (the pair 2 with its sign
    // exchanged), output 2 frequency 1.
    const E y[5] = {m.y0, m.T[2] + m.U[2], m.T[1] - m.U[1], m.T[1] + m.U[1], m.T[2] - m.U[2]};
    for (int k = 0; k < 5; ++k) x[(5 * t + 3 * k) % 15] = y[k] * s;
  }
  return x;
}

template <class E>
std::vector<E> formulas18(const Spectrum& X, E s) {
  const Read<E> v(X, 18);
  Cplx<E> Y[2][5];
  butterfly_columns(v, 9, Y);
  std::vector<E> x(18);
  for (int t = 0; t < 2; ++t) {
    const Cplx<E>* W = Y[t];
    // Class 0 on W[0], W[3]: U0 = W0 + Re W3, middle and product, U1 the sum.
    E U[3];
    U[0] = W[0].re + W[3].re;
    const E m0 = static_cast<E>(D(W[0].re) - kHalf * D(W[3].re)), q0 = static_cast<E>(kH * D(W[3].im));
    U[1] = m0 + q0;
    U[2] = m0 - q0;
    // Class 1 on W[1], W[4], conj W[2] with the root exp(-2 pi i/3).
    const Cplx<E> e[3] = {W[1], W[4], {W[2].re, -W[2].im}};
    Cplx<E> V[3];
    three_point_column(e, false, V);
    // Twiddles: Re Z and h Im Z; rho^2 has a negative cosine, so Re Z of
    // u = 2 is the negative of n2 = c4 Re V2 + s4 Im V2.
    const E z0i = static_cast<E>(kH * D(V[0].im));
    const E re1 = static_cast<E>(k9c2 * D(V[1].re) - k9s2 * D(V[1].im));
    const E hi1 = static_cast<E>(k9hs2 * D(V[1].re) + k9hc2 * D(V[1].im));
    const E n2 = static_cast<E>(k9c4 * D(V[2].re) + k9s4 * D(V[2].im));
    const E hi2 = static_cast<E>(k9hs4 * D(V[2].re) - k9hc4 * D(V[2].im));
    // Last stage, u = 0, 1, 2: outputs u, u + 3 (sum), u + 6 (difference).
    E y[9];
    const E t0 = static_cast<E>(D(U[0]) - kHalf * D(V[0].re));
    y[0] = U[0] + V[0].re;
    y[3] = t0 + z0i;
    y[6] = t0 - z0i;
    const E t1 = static_cast<E>(D(U[1]) - kHalf * D(re1));
    y[1] = U[1] + re1;
    y[4] = t1 + hi1;
    y[7] = t1 - hi1;
    const E t2 = static_cast<E>(D(U[2]) + kHalf * D(n2));
    y[2] = U[2] - n2;
    y[5] = t2 + hi2;
    y[8] = t2 - hi2;
    for (int k = 0; k < 9; ++k) x[(9 * t + 2 * k) % 18] = y[k] * s;
  }
  return x;
}

template <class E>
std::vector<E> formulas20(const Spectrum& X, E s, bool pack_form) {
  const Read<E> v(X, 20);
  // Hermitian columns 0 (X0; X4, X8) and 2 (X10; conj X6, conj X2), root
  // power 4: output t is frequency 4t of the plain root.
  E Y0[5], Y2[5];
  {
    const Five<E> m(v.r[0], v.a[4], v.a[8], v.b[4], v.b[8]);
    const E y[5] = {m.y0, m.T[1] + m.U[1], m.T[2] + m.U[2], m.T[2] - m.U[2], m.T[1] - m.U[1]};
    for (int t = 0; t < 5; ++t) Y0[t] = y[t];
  }
  {
    const Five<E> m(v.r[10], v.a[6], v.a[2], -v.b[6], -v.b[2]);
    E T1 = m.T[1], T2 = m.T[2];
    if (pack_form) {
      // The entries the other way round: (X10 - c2 a2) + c1 a6 and
      // (c1 a2 - c2 a6) + X10.
      T1 = static_cast<E>((D(v.r[10]) - k5c2 * D(v.a[2])) + k5c1 * D(v.a[6]));
      T2 = static_cast<E>((k5c1 * D(v.a[2]) - k5c2 * D(v.a[6])) + D(v.r[10]));
    }
    const E y[5] = {m.y0, T1 + m.U[1], T2 + m.U[2], T2 - m.U[2], T1 - m.U[1]};
    for (int t = 0; t < 5; ++t) Y2[t] = y[t];
  }
  // Complex column 1: X5, X9, conj X7, conj X3, X1 with the root
  // exp(-2 pi i/5): Y0 = E0 + (A1 + A2), C(t) from E0 left to right.
  const Cplx<E> e[5] = {v.bin(5, 20), v.bin(9, 20), v.bin(13, 20), v.bin(17, 20), v.bin(21, 20)};
  Cplx<E> Y1[5];
  {
    E A1[2], A2[2], D1[2], D2[2], C1[2], C2[2], S1[2], S2[2], y0[2];
    for (int p = 0; p < 2; ++p) {
      auto part = [p](const Cplx<E>& z) { return p ? z.im : z.re; };
      A1[p] = part(e[1]) + part(e[4]);
      A2[p] = part(e[2]) + part(e[3]);
      D1[p] = part(e[1]) - part(e[4]);
      D2[p] = part(e[2]) - part(e[3]);
      y0[p] = (A1[p] + A2[p]) + part(e[0]);
      C1[p] = static_cast<E>((D(part(e[0])) + k5c1 * D(A1[p])) - k5c2 * D(A2[p]));
      C2[p] = static_cast<E>((D(part(e[0])) - k5c2 * D(A1[p])) + k5c1 * D(A2[p]));
      S1[p] = static_cast<E>(k5s1 * D(D1[p]) + k5s2 * D(D2[p]));
      S2[p] = static_cast<E>(k5s2 * D(D1[p]) - k5s1 * D(D2[p]));
    }
    Y1[0] = {y0[0], y0[1]};
    // Output t = C(t) - i S(t), output 5 - t = C(t) + i S(t).
    Y1[1] = {C1[0] + S1[1], C1[1] - S1[0]};
    Y1[4] = {C1[0] - S1[1], C1[1] + S1[0]};
    Y1[2] = {C2[0] + S2[1], C2[1] - S2[0]};
    Y1[3] = {C2[0] - S2[1], C2[1] + S2[0]};
  }
  // Rows: Butterflies_4_H, outputs p + Re V, q - Im V, p - Re V, q + Im V.
  std::vector<E> x(20);
  for (int t = 0; t < 5; ++t) {
    const E p = Y0[t] + Y2[t], q = Y0[t] - Y2[t];
    const E y[4] = {p + Y1[t].re, q - Y1[t].im, p - Y1[t].re, q + Y1[t].im};
    for (int m = 0; m < 4; ++m) x[(4 * t + 5 * m) % 20] = y[m] * s;
  }
  return x;
}

// RaderWinograd_11_H with the root raised to 2, the program of the length-11
// kernel with the multipliers of the raised root, written with the signs of
// the components of its kernel spectrum B (Re B[1] > 0, Im B[1] > 0,
// Re B[2] > 0, Im B[2] < 0, Re B[3] < 0, Im B[3] > 0, Re B[4] < 0,
// Im B[4] < 0, Im B[5] < 0), which differ from the unraised root's in re1,
// im2, im3, re4, im4 and M5: those multipliers are negated (with M5, u and
// v exchange their formulas). The inputs r0, a[1..5], b[1..5] (doubled) in
// the kernel's input positions; `z0_in_step`: the sum of the imaginary
// parts by M5 with its last two additions in double. Returns Y[0 .. 10].
const double kM5 = 0.33166247903554, kIm1 = 0.6262008235209833, kRe1 = 0.2187979173155959,
             kRe2 = 0.5457579199356125, kIm2 = 0.3770255864361907, kIm3 = 0.6150936508690751,
             kRe3 = 0.24831391555962468, kRe4 = 0.030342906933726127, kIm4 = 0.6626305969383026;

template <class E>
std::vector<E> rader11_raised(E r0, const E a[6], const E b[6], bool z0_in_step) {
  const rader_winograd_11::Multipliers m{{0, -kRe1, kRe2, kRe3, -kRe4}, {0, kIm1, -kIm2, -kIm3, -kIm4}, -kM5};
  return rader_winograd_11::rader_winograd_11_h<E>(r0, a, b, m, z0_in_step);
}

// Length 22: the even bins (X0; X2, .., X10) and the odd bins (X11;
// conj X9, conj X7, .., conj X1) through the raised module, then
// x[2t] = Y[t,0] + Y[t,1], x[2t + 11] = Y[t,0] - Y[t,1]. The odd-bin module
// of the single-precision CCS and Perm kernels forms its imaginary-part sum
// inside the step.
template <class E>
std::vector<E> formulas22(const Spectrum& X, E s, bool pack_form) {
  const Read<E> v(X, 22);
  E a0[6], b0[6], a1[6], b1[6];
  for (int j = 1; j <= 5; ++j) {
    a0[j] = v.a[2 * j];
    b0[j] = v.b[2 * j];
    a1[j] = v.a[11 - 2 * j];
    b1[j] = -v.b[11 - 2 * j];
  }
  const std::vector<E> Y0 = rader11_raised<E>(v.r[0], a0, b0, false);
  const std::vector<E> Y1 = rader11_raised<E>(v.r[11], a1, b1, sizeof(E) == 4 && !pack_form);
  std::vector<E> x(22);
  for (int t = 0; t < 11; ++t) {
    x[2 * t] = (Y0[t] + Y1[t]) * s;
    x[(2 * t + 11) % 22] = (Y0[t] - Y1[t]) * s;
  }
  return x;
}

template <class E>
std::vector<E> formulas(int n, Packed f, const Spectrum& X, E s) {
  switch (n) {
    case 14: return formulas14<E>(X, s);
    case 15: return formulas15<E>(X, s);
    case 18: return formulas18<E>(X, s);
    case 20: return formulas20<E>(X, s, f == Packed::Pack);
    case 22: return formulas22<E>(X, s, f == Packed::Pack);
    default: return formulas21<E>(X, s);
  }
}

using qfxtest::random_spectrum;

// ---------------------------------------------------------------- formulas

// ---------------------------------------------------------------- every length

// Whether the Pack kernel of a length and precision may depart from CCS and
// Perm (20 in both precisions, 22 in single precision).
bool pack_departs(int n, bool f32) { return n == 20 || (n == 22 && f32); }

// CCS, Pack and Perm give the same bits, except the named Pack kernels,
// which agree to within rounding and on some of these spectra differ (the
// Pack kernel of 22 in 32f sums the odd bins' imaginary parts in single
// where CCS and Perm take the last two additions in double; those of 20
// associate two cosine parts otherwise); the elements Im X[0] and, for
// even N, Im X[N/2] of CCS are never read.
template <class E>
void expect_formats_agree(int n) {
  std::mt19937 rng(300 + n);
  const bool f32 = sizeof(E) == 4;
  int departures = 0;
  for (int trial = 0; trial < 60; ++trial) {
    const double scale = std::ldexp(1.0, trial % 11 - 5);
    const double tol = 16 * std::numeric_limits<E>::epsilon() * n * scale;
    const Spectrum X = random_spectrum(n, rng, scale);
    const std::vector<E> ccs = run_inverse<E>(Packed::CCS, n, X, 8);
    // CCS with NaN in its two unread elements.
    const std::vector<E> nan_ccs =
        run_inverse_packed<E>(Packed::CCS, n, pack_spectrum<E>(Packed::CCS, n, X, std::numeric_limits<E>::quiet_NaN()), 8);
    const std::vector<E> pk = run_inverse<E>(Packed::Pack, n, X, 8), pm = run_inverse<E>(Packed::Perm, n, X, 8);
    for (int i = 0; i < n; ++i) {
      const std::string at = inverse_kernel_name(Packed::CCS, n, f32) + " trial " + std::to_string(trial) + " x[" +
                             std::to_string(i) + "]";
      EXPECT_TRUE(same_bits(ccs[i], nan_ccs[i])) << at << ": a NaN in an unread CCS element";
      EXPECT_TRUE(same_bits(ccs[i], pm[i])) << at << ": Perm " << pm[i] << ", CCS " << ccs[i];
      if (n % 2) {
        EXPECT_TRUE(same_bits(pk[i], pm[i])) << at << ": odd length, Pack and Perm";
      }
      if (!pack_departs(n, f32)) {
        EXPECT_TRUE(same_bits(ccs[i], pk[i])) << at << ": Pack " << pk[i];
      } else {
        EXPECT_NEAR(static_cast<double>(pk[i]), static_cast<double>(ccs[i]), tol) << at;
        departures += !same_bits(ccs[i], pk[i]);
      }
    }
  }
  // (The single-precision Pack kernel of 20 rounds its double steps to
  // single, which hides the other association on nearly every input; its
  // formula test above fixes it.)
  if (pack_departs(n, f32) && !(n == 20 && f32)) {
    EXPECT_GT(departures, 0) << inverse_kernel_name(Packed::Pack, n, f32) << " never departs from CCS";
  }
}

inline void FormatsAgreeAndUnreadCcsElementsAreIgnored(int param) {
  expect_formats_agree<float>(param);
  expect_formats_agree<double>(param);
}

template <class E>
void expect_impulses(int n) {
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const E s = inverse_scale<E>(n, flag);
      const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
      // Only X[0] = 1; only X[N/2] = a: (-1)^n a s; X[0] = X[N/2] = a:
      // (1 + (-1)^n) a s.
      qfxtest::expect_lone_real_bins<E>(f, n, flag, 1.0, 0.75, name);
      if (n % 2 == 0) {
        Spectrum Z(n);
        Z.re[0] = Z.re[n / 2] = 0.75;
        const std::vector<E> z = run_inverse<E>(f, n, Z, flag);
        for (int i = 0; i < n; ++i)
          EXPECT_EQ(z[i], (i % 2 ? E(0) : E(1.5)) * s) << name << ": X[0] = X[N/2] gives x[" << i << "]";
      }
      // A unit real or imaginary part of one inner bin: 2 s cos, -2 s sin.
      qfxtest::expect_inner_bin_impulses<E>(f, n, flag, sizeof(E) == 4 ? 4e-7L : 1e-15L, name);
    }
}

inline void ImpulseSpectraGiveTheirExactOrNearValues(int param) {
  expect_impulses<float>(param);
  expect_impulses<double>(param);
}

// 32f: an inner part above half the largest float becomes infinite at its
// doubling, and no output that the bin reaches is finite (an infinity, or a
// NaN where two of its paths meet with opposite signs); just below half,
// nothing overflows. (The imaginary parts that meet sqrt(3) undoubled
// are the exception, below.)
inline void DoublingOverflowsAboveHalfTheLargestFloat(int param) {
  const int n = param;
  const float above = std::numeric_limits<float>::max() / 2 * 1.03125f;
  const float below = std::numeric_limits<float>::max() / 2 * 0.96875f;
  for (Packed f : kFormats)
    for (int k = 1; 2 * k < n; ++k)
      for (int part = 0; part < 2; ++part) {
        if (part == 1 && (n == 15 || n == 21) && 3 * k == n) continue;
        const std::string name = inverse_kernel_name(f, n, true) + (part ? " Im X[" : " Re X[") + std::to_string(k) + "]";
        Spectrum Big(n), Near(n);
        (part ? Big.im : Big.re)[k] = above;
        (part ? Near.im : Near.re)[k] = below;
        const std::vector<float> x = run_inverse<float>(f, n, Big, 8), y = run_inverse<float>(f, n, Near, 8);
        for (int i = 0; i < n; ++i) {
          const qfxtest::Cx w = qfxtest::root(static_cast<long>(k) * i, n, +1);
          const long double coef = part ? -w.imag() : w.real();
          EXPECT_TRUE(std::isfinite(y[i])) << name << " = " << below << ": x[" << i << "] = " << y[i];
          if (std::fabs(static_cast<double>(coef)) > 1e-3) {
            EXPECT_FALSE(std::isfinite(x[i])) << name << " = " << above << ": x[" << i << "] = " << x[i];
          }
        }
      }
}

// ---------------------------------------------------------------- stated values

// The imaginary part of the inner bin of the Hermitian column (Im X[5] of
// 15, Im X[7] of 21) is not doubled: it meets sqrt(3) as read, so a value
// whose double overflows gives finite outputs -2 b sin(2 pi k n/N) s, zero
// where n = 0 mod 3; the same value in a doubled bin overflows.
struct Undoubled {
  int n, k;
};

inline void ImaginaryPartMeetsSqrt3Undoubled(const Undoubled& param) {
  qfxtest::expect_undoubled_imaginary_part<float>(kFormats, param.n, param.k, 1.9e38, true);
  qfxtest::expect_undoubled_imaginary_part<double>(kFormats, param.n, param.k, 1.0e308, true);
}

const Undoubled kUndoubledRows[] = {Undoubled{15, 5}, Undoubled{21, 7}};

// Values the lengths' descriptions state exactly, for every format and flag:
// a real part of one bin that reaches the outputs through sums and products
// by 0.5 alone.
struct Stated {
  int n, k;
  std::vector<double> pattern;  // x[n] / (Re X[k] * s), by n mod pattern size
};

template <class E>
void expect_stated(const Stated& c) {
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const E s = inverse_scale<E>(c.n, flag);
      Spectrum X(c.n);
      X.re[c.k] = 0.625;
      const std::vector<E> x = run_inverse<E>(f, c.n, X, flag);
      for (int i = 0; i < c.n; ++i)
        EXPECT_EQ(x[i], static_cast<E>(c.pattern[i % c.pattern.size()] * 0.625) * s)
            << inverse_kernel_name(f, c.n, sizeof(E) == 4) << " flag " << flag << ": Re X[" << c.k << "], x[" << i << "]";
    }
}

inline void SingleBinGivesItsExactPattern(const Stated& param) {
  expect_stated<float>(param);
  expect_stated<double>(param);
}

const Stated kStatedRows[] = {Stated{15, 5, {2, -1, -1}}, Stated{21, 7, {2, -1, -1}}, Stated{20, 5, {2, 0, -2, 0}}};

// Only X[0] and X[N/2] set (14 and 18): (X[0] + X[N/2]) s in the even
// outputs, (X[0] - X[N/2]) s in the odd ones, bit for bit.
inline void RealBinsGiveSumAndDifference() {
  for (int n : {14, 18})
    for (Packed f : kFormats) {
      Spectrum X(n);
      X.re[0] = 0.8125;
      X.re[n / 2] = -0.3125;
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<float> x = run_inverse<float>(f, n, X, flag);
        const std::vector<double> y = run_inverse<double>(f, n, X, flag);
        const float sf = inverse_scale<float>(n, flag);
        const double sd = inverse_scale<double>(n, flag);
        for (int i = 0; i < n; ++i) {
          EXPECT_TRUE(same_bits(x[i], (i % 2 ? 0.8125f + 0.3125f : 0.8125f - 0.3125f) * sf))
              << inverse_kernel_name(f, n, true) << " x[" << i << "]";
          EXPECT_TRUE(same_bits(y[i], (i % 2 ? 0.8125 + 0.3125 : 0.8125 - 0.3125) * sd))
              << inverse_kernel_name(f, n, false) << " x[" << i << "]";
        }
      }
    }
}

// The Pack kernels of 20 associate the cosine parts of column 2 the other
// way: on spectra where X[10], Re X[2] and Re X[6] cancel, the 64f Pack
// kernel differs from CCS and Perm in the last bits, and both stay close.
inline void Length20PackAssociatesColumnTwoOtherwise() {
  std::mt19937 rng(2020);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int differ = 0;
  for (int trial = 0; trial < 50; ++trial) {
    Spectrum X(20);
    X.re[10] = 1.0 + u(rng) * 1e-3;
    X.re[6] = u(rng);
    X.re[2] = u(rng);
    const std::vector<double> ccs = run_inverse<double>(Packed::CCS, 20, X, 8), pk = run_inverse<double>(Packed::Pack, 20, X, 8);
    for (int i = 0; i < 20; ++i) {
      differ += !same_bits(ccs[i], pk[i]);
      EXPECT_NEAR(ccs[i], pk[i], 1e-15) << "x[" << i << "]";
    }
  }
  EXPECT_GT(differ, 0);
}

// Flag 4 scales by 1/sqrt(N): in 64f the quotient of 1 by the double square
// root of N (for 14 the printed 0.2672612419124244; for 15, 18 and 22 one
// unit from the double nearest to 1/sqrt(N): above it for 18, below it for
// 15 and 22), in 32f the float nearest to 1/sqrt(N). Flag 2 by 1/N of the element precision. Seen through X[0] = 1.
inline void ScaleValuesOfFlagsFourAndTwo() {
  for (int n : kLengths)
    for (Packed f : kFormats) {
      Spectrum X(n);
      X.re[0] = 1;
      const double d = run_inverse<double>(f, n, X, 4)[0];
      const float s = run_inverse<float>(f, n, X, 4)[0];
      const long double exact = 1.0L / sqrtl(static_cast<long double>(n));
      const double nearest = static_cast<double>(exact);
      const double want = n == 18 ? std::nextafter(nearest, 1.0) : n == 15 || n == 22 ? std::nextafter(nearest, 0.0)
                                                                                      : nearest;
      EXPECT_EQ(d, want) << inverse_kernel_name(f, n, false);
      EXPECT_EQ(d, 1.0 / std::sqrt(static_cast<double>(n))) << inverse_kernel_name(f, n, false);
      EXPECT_EQ(s, static_cast<float>(exact)) << inverse_kernel_name(f, n, true);
      EXPECT_EQ(run_inverse<double>(f, n, X, 2)[0], 1.0 / n) << inverse_kernel_name(f, n, false);
      EXPECT_EQ(run_inverse<float>(f, n, X, 2)[0], 1.0f / static_cast<float>(n)) << inverse_kernel_name(f, n, true);
    }
  Spectrum X(14);
  X.re[0] = 1;
  EXPECT_EQ(run_inverse<double>(Packed::CCS, 14, X, 4)[0], 0.2672612419124244);
}

}  // namespace good_thomas_prime_rows
}  // namespace

// The cases every length of this header runs, registered by its file.
#define QFX_GOOD_THOMAS_PRIME_ROWS_INVERSE_STEPS(n)                                   \
  QFX_FORMULA_STEPS_OF(n, good_thomas_prime_rows, 2000, 88)                           \
  QFX_STEPS_OF(n, good_thomas_prime_rows, FormatsAgreeAndUnreadCcsElementsAreIgnored) \
  QFX_STEPS_OF(n, good_thomas_prime_rows, ImpulseSpectraGiveTheirExactOrNearValues)   \
  QFX_STEPS_OF(n, good_thomas_prime_rows, DoublingOverflowsAboveHalfTheLargestFloat)

#endif
