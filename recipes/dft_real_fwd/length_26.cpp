// Real forward DFT of length 26 into CCS, Pack and Perm: GoodThomas_13x2_R
// (schemes/good_thomas.h). Module t = 0, 1 takes a[j] =
// x[(2*j + 13*t) mod 26]; both run RaderWinograd_13_R with the root w13^2
// (g = 2; modules/rader_winograd/length_13.cpp): the cosets (a1; a3, a9),
// (a8; a11, a7), (a12; a10, a4), (a5; a2, a6) folded into S = u0 + sigma,
// D = u0 - half*sigma, E = c3*(u1 - u2); the 4-point combinations; the
// products with the magnitudes of the spectrum B of w13^(2*g^-q) over 12;
// the inverse 3-point and 4-point steps. The module delivers -Im A[6]
// (n = R + U). The 2-point stage: X[2m] = A_0[m] + A_1[m],
// X[13] = A_0[0] - A_1[0], X[13 - 2m] = conj(A_0[m] - A_1[m]); Im X[1],
// X[3], X[5], X[7], X[9], X[11] and X[12] are written 0 - s*v (X[12]:
// n_0 + n_1, X[1]: n_1 - n_0).
// In 32f the 29 values of each module with a product are steps rounded
// once; the 2-point stage and every output are single.
// Table: half = 1/2, c3 = sin(pi/3), k0 = 1/12, the pairs kr1, ki1, kr2,
// ki2, ki3, kr3, kr4, ki4, kr5, ki5 (krk = 2*|Re B[k]|/12,
// kik = 2*|Im B[k]|/12; bin 3 imaginary part first), k6 = sqrt(13)/12,
// h = c3/2, t = c3*c3 (0.7499999999999999); then the scale values. kr1,
// ki1, ki5 and k6 lie one unit below the doubles nearest to their rules.
#include "modules/good_thomas/modules.h"

QFX_REAL_RECIPE(RealForward, 26) {
  return good_thomas_rader_r_kernel(good_thomas_13x2_r(), fmt, p, QFX_RECIPE, "GoodThomas_13x2_R");
}
