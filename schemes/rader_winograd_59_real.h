// RaderWinograd_59_R: Rader's DFT of length 59 (g = 2, g^-1 = 30) on real
// input, in RealInputForm (X[0] to X[29]). The convolution of length 58 runs
// through the Good-Thomas map 58 = 2 x 29 of the Rader exponent
// (q = 29*q1 + 2*j, n = 2^q = (-1)^q1 * 4^j):
//   1. u0[j] = x[4^j mod 59] (the squares), u1[j] = x[59 - 4^j mod 59]
//      (the non-squares), j = 0 .. 28;
//   2. a forward transform of length 29 with the root w29^2 on each: four
//      input-side 7-point pieces in the DirectSymmetric form on the
//      positions 2^(7c + 4n) mod 29, a 4-point stage of additions giving the
//      spectrum V of length 28 of the Rader sequence, the bin-0 value
//      u[0] - V[0]/28, the bin-14 product V[14]*sqrt(29)/28 and 13 complex
//      products with the rotated kernel spectrum over 28, and four
//      output-side 7-point pieces (E1, E2 the real parts, O1, O2 the
//      imaginary parts, O2 after three rotations by 2*pi*j/7);
//   3. the 2-point stage A[2k] = U0[k] + U1[k], A[29 - 2k] =
//      conj(U0[k] - U1[k]), A[0] and A[29] from U0[0] and U1[0];
//   4. X[0] = A[0] + x[0];
//   5. the products with the kernel spectrum over 58: Q[k] = A[k]*2B[k]/58
//      (k = 1 .. 28), z0 = x[0] - A[0]/58 and zI = -(A[29]*sqrt(59)/58);
//   6. two backward transforms of length 29 (the core of RaderWinograd_29_H
//      on an undoubled half spectrum): a pair stage, input-side pieces P, M
//      on the s_j and D1, D2 on the d_j, the rotations of D2 and a 2-point
//      stage, the products with the kernel spectrum B29 over 28, output-side
//      pieces C1, C2 (cosine sums) and N1, N2 (sine sums), y[m] = C[m] -
//      S[m], y[29 - m] = C[m] + S[m]; yR from z0 and Q[2j], yI from zI and
//      (Im Q[29 - 2j], Re Q[29 - 2j]), the latter with eight sums taken in
//      another order;
//   7. X[29^m mod 59] = yR[m] + i*yI[m], a bin above 29 stored as the
//      conjugate of its mirror.
// Every sum of three or four terms is taken from the left as written; a
// value written with a leading minus is held negated and its sign goes into
// the sums that use it. In single precision each formula with a product is
// one DoubleProductRule step rounded once; in each backward transform the
// zero-frequency sums of the pieces M, D1 and D2 are formed in double and
// enter their products unrounded (the bin-7 step of both D sums has two
// results); every other sum is single.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_59_REAL_H
#define QFX_SCHEMES_RADER_WINOGRAD_59_REAL_H

#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// The signs of Re B[k] and Im B[k], k = 1 .. 28, of the kernel spectrum of
// length 58, and those of the rotated spectrum B29' of length 28 (k = 1 ..
// 13) of the forward transforms.
extern const char* const kRaderWinograd59ReSigns;
extern const char* const kRaderWinograd59ImSigns;
extern const char* const kRaderWinograd29Rotated2ReSigns;
extern const char* const kRaderWinograd29Rotated2ImSigns;

// The table names: c3, c1, c2, s3, s1, s2 (entries 0 to 5: |cos(6pi/7)|,
// cos(2pi/7), |cos(4pi/7)|, sin(6pi/7), sin(2pi/7), sin(4pi/7)) and T<n> for
// every other entry n of the table of 116 values.
std::string rader_winograd_59_r_entry(int n);
// The entries of the magnitudes of Re and Im of bin k of the spectrum of
// length 58 (k = 1 .. 28) and of the rotated spectrum of length 28 (k = 1 ..
// 13).
int rader_winograd_59_r_pair_entry(int k, bool imag);
int rader_winograd_29_r2_pair_entry(int k, bool imag);

// The module on x[0 .. 58] (plain root only). Im X[k] is held negative for
// the bins that are not squares modulo 59, k = 2, 6, 8, 10, 11, 13, 14, 18,
// 23, 24 (their 0 - s*v).
RealSpectrum rader_winograd_59_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);
// The module as the Hartley kernel runs it: the sine branch with the
// opposite sign, so that its nodes hold the sine sums S[q] of the squares q
// (Im X[k] held negative for the squares k, positive for the others).
RealSpectrum rader_winograd_59_r_sine_sums(RealKernel& K, const std::vector<HeldValue>& x);

}  // namespace qfxgen

#endif
