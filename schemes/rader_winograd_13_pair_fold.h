// RaderWinograd_13_PairFold: the complex inverse 13-point module of the
// conjugate-pair bin columns of the real inverse kernels of lengths 39 and
// 52, W[n] = sum over k of Z[k] * exp(+2*pi*i*r*k*n/13), any rotation r.
//
// Rader's algorithm with g = 2: a[q] = Z[2^q mod 13], the cyclic
// convolution of length 12 with b_r[t] = exp(+2*pi*i*r*7^t/13) through
// A[m] = sum over q of a[q] * exp(-2*pi*i*q*m/12) and K_r[m] = DFT(b_r)/12;
// W[7^p mod 13] = Z[0] + c[p], W[0] = Z[0] + A[0]. Every step acts on the
// real and on the imaginary part alike:
//   1. S_q, D_q = a[q] +- a[q+6] (q = 0 .. 5, the pairs Z[k] +- Z[13-k]);
//   2. E_q, F_q = S_q +- S_(q+3) (q = 0, 1, 2);
//   3. triple steps T(u, v, w): u + (v + w), u - 0.5*(v + w),
//      (sqrt(3)/2)*(v - w), on (E_0, E_1, E_2) -> A[0] = sE, hE, tE; on
//      (F_0, -F_1, F_2) -> A[6] = sF, hF, tF; on (D_0, D_4, -D_2) and
//      (D_3, -D_1, -D_5) -> s1, h1, t1 and s2, h2, t2;
//   4. the bin pairs (m, 12 - m) as P +- i*Q: (4, 8) hE, tE; (2, 10) hF,
//      tF; (3, 9) s1, s2; (1, 11) h1 - t2, h2 + t1; (5, 7) h1 + t2, h2 - t1;
//   5. products with a_m = 2|Re K_r[m]|, b_m = 2|Im K_r[m]|:
//      U = a_m*P +- b_m*Q, V = b_m*P +- a_m*Q (the pairs (4, 8) and (2, 10)
//      form V with sqrt(3)/2 folded into the constants); G0 = Z[0] -
//      sE*(1/12), G6 = sF*sqrt(13)/12;
//   6. the inverse triple steps x + U, (x - 0.5*U) +- V on (G0, U, V) of
//      (4, 8) and (G6, U, V) of (2, 10), joined by sum and difference; the
//      U and the V of (1, 11) and (5, 7) joined by sum and difference, then
//      the triple steps on x = V of (3, 9) and x = U of (3, 9), with
//      sqrt(3)/2 after the products; W[k], W[13 - k] the sum and the
//      difference of the two branches (the second turned by i).
// 72 products, 176 additions and subtractions. Signs of K_r are carried by
// the choice of addition or subtraction; the table holds magnitudes.
//
// Single precision (DoubleProductRule): every step with a product is formed
// in double and rounded once; the outer sums of the triples on F and on the
// differences are formed in double and enter their products unrounded
// (sF into G6, s1 and s2 into the products of (3, 9)); every other sum is
// single. Output 0 keeps the terms of Z[0] + sE.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_13_PAIR_FOLD_H
#define QFX_SCHEMES_RADER_WINOGRAD_13_PAIR_FOLD_H

#include "schemes/real_output.h"

namespace qfxgen {

// The module; the kernel holds the constants half, h (sqrt(3)/2), M0
// (1/12), M6 (sqrt(13)/12), re<m>, im<m> (a_m, b_m for m = 1 .. 5) and the
// folded hre2, him2, hre4, him4 (sqrt(3)/2 times a_m, b_m), for the root
// power the module runs with. The sign forms of U and V (which of the two
// orientations of a difference a step forms; the values and their
// roundings are the same): with `leading_positive` each U is formed as
// a_m*P -+ b_m*Q and each V as b_m*P +- a_m*Q and held with the sign of
// alpha or beta, else every product term carries the sign of its component
// of K_r (the kernels of 39 and 52 respectively).
InverseComplexModule rader_winograd_13_pair_fold(bool leading_positive);

}  // namespace qfxgen

#endif
