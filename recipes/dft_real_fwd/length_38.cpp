// Real forward DFT of length 38 into CCS, Pack and Perm: GoodThomas_19x2_R
// (schemes/good_thomas.h). Module t = 0, 1 takes a[j] =
// x[(2*j + 19*t) mod 38] (the even and the odd samples) and runs
// RaderWinograd_19_R with the root w19^2 (g = 2; recipes/dft_real_fwd/length_19.cpp
// rotated by schemes/rader_winograd.h): the fold over the cosets of
// {1, 7, 11}, the products with the magnitudes of the spectrum B2 of
// w19^(2*2^-q) over 18, the unfold, the signs of B2 carried by the sums.
// Its value Z2 = Z3 + P3r is taken as Z3 - P3r and held negated, and with
// it Zi4 = h*M2 + Z2 as Z2 - h*M2, held negated, so that the module delivers
// Im A[3], A[5] and A[8] reversed and Im A[6] with its own sign. The 2-point
// stage: X[2m] = A_0[m] + A_1[m], X[19] = A_0[0] - A_1[0],
// X[19 - 2m] = conj(A_0[m] - A_1[m]), the reversed imaginary parts taken
// as they come. Im X[1], X[3], X[5], X[6], X[7], X[9], X[10], X[11], X[13],
// X[15], X[16] and X[17] are written 0 - s*v.
// In 32f the 76 steps of each module are rounded once (the sums P2i + F84
// and P1r + R57 formed in double inside their products by q); the 2-point
// stage and every output are single.
// Table: h = 1/2, q = sin(pi/3), s10, c10 = sin, cos(pi/18), s20, c20 =
// sin, cos(pi/9), R0 = 1/18, the pairs R1, I1, R2, I2, I3, R3, R4, I4, R5,
// I5, R6, I6, R7, I7, I8, R8 (2*|Re B2[k]|/18, 2*|Im B2[k]|/18), I9 =
// sqrt(19)/18, qR6, qI6, c40, s40 = cos, sin(2pi/9), qc40, qs40, qs10,
// qc10, qR3, qI3, qc20, qs20 (q times the value named, the double product
// of the stored values); then the scale values. I3, R3, R5, R6 and I8 lie
// one unit below the doubles nearest to their rules, I9 (the double
// quotient of the double square root of 19 by 18) one unit above.
#include "modules/good_thomas/modules.h"

QFX_REAL_RECIPE(RealForward, 38) {
  return good_thomas_rader_r_kernel(good_thomas_19x2_r(), fmt, p, QFX_RECIPE, "GoodThomas_19x2_R");
}
