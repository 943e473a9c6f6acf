// CooleyTukey_3x3x3 as the 27-point module of GoodThomas_2x27 (length 54,
// double precision): the DFT of length 27 with the root rho = w27^2
// (inverse w27^-2) on whole values, in RealCoefficientForm, forming only
// what the output pairs (K, 27 - K) need:
//   1. DirectSymmetric_3 on (u[c], u[c+9], u[c+18]), c = 0..8:
//      A = u[c] + (u[c+9] + u[c+18]), t = u[c] - 0.5*(u[c+9] + u[c+18]),
//      d = sin(pi/3)*(u[c+9] - u[c+18]); output 1 (root rho^9 = w3^2) is
//      t + i*d, output 2 is not formed.
//   2. W[c] = (t + i*d)*rho^c for c = 1..8: P = cos*t + sin*d,
//      Q = cos*d - sin*t (the four products by the table's first-quadrant
//      magnitudes, found by value, the signs in the additions).
//   3. Column 0 (K = 3K'): CooleyTukey_3x3 with the root rho^3 over A: the
//      3-point level over (A[c2], A[c2+3], A[c2+6]), output 1 of c2 = 1, 2
//      rotated by w9^2 and w9^4, then row 0 (K' = 0, 3, 6; K = 9 and 18 take
//      i*sin(pi/3)*(T1 - T2) from the exchanged difference and the pair
//      (-sin(pi/3), +sin(pi/3))) and row 1 (K' = 1, 4, 7) on the parts apart.
//   4. Column 1 (K = 1 + 3K'): CooleyTukey_3x3 with the root rho^3 over
//      W = P + i*Q, the 3-point level on P and on Q apart; row 0 gives
//      Z[0], Z[3], Z[6]; row 1 rotates the outputs 1 of c2 = 1, 2 of the P
//      and of the Q sequence (each a real-coefficient sequence), runs the
//      final 3-point module on each and joins D_P = a_P + i*b_P,
//      D_Q = a_Q + i*b_Q crosswise: Z[K'] = (a_P - b_Q) + i*(b_P + a_Q),
//      Z[9 - K'] = (a_P + b_Q) + i*(a_Q - b_P), K' = 1, 4, 7.
// Every output is given as its parts Y[K] = R + i*I (forward) with the
// partner Y[27 - K] = R - i*I; the inverse module forms the same values and
// gives at K what the forward one gives at 27 - K.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_3X3X3_MODULE_H
#define QFX_SCHEMES_COOLEY_TUKEY_3X3X3_MODULE_H

#include <string>

#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// `half`, `s3`: (0.5, 0.5), (sin(pi/3), sin(pi/3)); `is3`: the signed pair
// (-sin(pi/3), +sin(pi/3)). Root powers 2 and 25 of w27.
GtModule cooley_tukey_3x3x3_module(const std::string& half, const std::string& s3, const std::string& is3);

}  // namespace qfxgen

#endif
