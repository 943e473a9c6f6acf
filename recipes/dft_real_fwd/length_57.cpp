// Real forward DFT of length 57 into CCS, Pack and Perm: GoodThomas_19x3_R
// (schemes/good_thomas.h). Module t = 0, 1, 2 takes a[j] =
// x[(3*j + 19*t) mod 57] and runs RaderWinograd_19_R with the root w19^3
// (g = 2; recipes/dft_real_fwd/length_19.cpp rotated by
// schemes/rader_winograd.h): the operations of the 19-point kernel with
// the magnitudes of the spectrum B3 of w19^(3*2^-q) over 18, the signs
// carried by the sums. Three of its differences are taken the other way
// round and held negated: P1r (I1*A1i - R1*A1r as R1*A1r - I1*A1i, so that
// Rh = h*R57 - P1r and q*(P1r + R57) is a product of a sum), Z2 = Z3 + P3r
// (as Z3 - P3r) and Zi4 = h*M2 + Z2 (as Z2 - h*M2); the module delivers
// Im A[3], A[5] and A[8] reversed.
// The 3-point stage, root w3: on column 0 DirectSymmetric_3_R,
// X[0] = a + (b + e), Re X[19] = a - h*(b + e), Im X[19] = -(q*(b - e));
// on columns 1 to 9 the complex DirectSymmetric_3, z = a - h*(b + e),
// d = q*(b - e), Y[1] = z - i*d, Y[2] = z + i*d, the reversed imaginary
// parts of columns 3, 5 and 8 taken as they come. X[(3*m + 19*h) mod 57] =
// Y_m[h], a bin above 28 the conjugate of X[57 - k]. Im X[1], X[4], X[7],
// X[9], X[10], X[11], X[13], X[14], X[15], X[16], X[17], X[19], X[20],
// X[23], X[24] and X[26] are written 0 - s*v.
// In 32f the 76 steps of each module and z, d of the complex columns are
// rounded once; Re X[19] and Im X[19] are steps scaled (and negated) in
// double before their one rounding.
// Table: h, q, s10, c10, s20, c20, R0, the pairs R1, I1, I2, R2, I3, R3,
// R4, I4, R5, I5, R6, I6, R7, I7, R8, I8 (2*|Re B3[k]|/18,
// 2*|Im B3[k]|/18), I9 = sqrt(19)/18, qR6, qI6, c40, s40, qs40, qc40, qs10,
// qc10, qR3, qI3, qc20, qs20 (as in length 38); then the scale values. I2,
// I3, R3, I5, R6, I7 and R8 lie one unit below the doubles nearest to
// their rules, I9 one unit above.
#include "modules/good_thomas/modules.h"

QFX_REAL_RECIPE(RealForward, 57) {
  return good_thomas_rader_r_kernel(good_thomas_19x3_r(), fmt, p, QFX_RECIPE, "GoodThomas_19x3_R");
}
