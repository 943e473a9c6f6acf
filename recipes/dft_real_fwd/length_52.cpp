// Real forward DFT of length 52 into CCS, Pack and Perm: GoodThomas_13x4_R
// (schemes/good_thomas.h). Module t = 0..3 takes a[j] =
// x[(4*j + 13*t) mod 52] and runs RaderWinograd_13_R with the root w13^4
// (g = 2; modules/rader_winograd/length_13.cpp): the operations of the plain
// module with the magnitudes of the spectrum B of w13^(4*g^-q) over 12, the
// signs carried by its sums; it delivers Im A[4] negated.
// The 4-point stage, root w4 = -i: on column 0 Butterflies_4_R,
// X[0] = (A0 + A2) + (A1 + A3), X[26] = (A0 + A2) - (A1 + A3),
// Re X[13] = A0 - A2, Im X[13] = -(A1 - A3); on columns 1 to 6
// Butterflies_4, Z0 = (y0 + y2) + (y1 + y3), Z2 = (y0 + y2) - (y1 + y3),
// Re Z1 = Re(y0 - y2) + Im(y1 - y3), Im Z1 = Im(y0 - y2) - Re(y1 - y3),
// Re Z3 = Re(y0 - y2) - Im(y1 - y3), Im Z3 = Im(y0 - y2) + Re(y1 - y3);
// column 4, whose imaginary parts J = -Im come negated, takes their
// differences the other way round (J2 - J0, J3 - J1, (J1 + J3) - (J0 + J2))
// and carries (J0 + J2) + (J1 + J3) for -Im Z0.
// X[(4*m + 13*h) mod 52] = Y_m[h], a bin above 26 the conjugate of
// X[52 - k]. Im X[1], X[2], X[5], X[6], X[9], X[10], X[13], X[14], X[15],
// X[16], X[18], X[19], X[22] and X[23] are written 0 - s*v.
// In 32f the 29 values of each module with a product are steps rounded
// once; the 4-point stage and every output are single.
// Table: half = 1/2, c3 = sin(pi/3), k0 = 1/12, the pairs ki1, kr1, kr2,
// ki2, kr3, ki3, kr4, ki4, kr5, ki5 (krk = 2*|Re B[k]|/12,
// kik = 2*|Im B[k]|/12), k6 = sqrt(13)/12, h = c3/2, t = c3*c3
// (0.7499999999999999); then the scale values. ki1, kr1, ki2, ki4, ki5 and
// k6 lie one unit below the doubles nearest to their rules, kr2 one unit
// above.
#include "modules/good_thomas/modules.h"

QFX_REAL_RECIPE(RealForward, 52) {
  return good_thomas_rader_r_kernel(good_thomas_13x4_r(), fmt, p, QFX_RECIPE, "GoodThomas_13x4_R");
}
