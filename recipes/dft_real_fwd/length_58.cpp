// Real forward DFT of length 58 into CCS, Pack and Perm: GoodThomas_2x29_R
// (schemes/good_thomas.h). Stage 1, Butterflies_2_R on the pairs
// x[2j], x[(2j + 29) mod 58], j = 0..28: u[j] the sums, v[j] the
// differences. Stage 2, RaderWinograd_29_R with the root w29^2 on u and on
// v (g = 2; recipes/dft_real_fwd/length_29.cpp rotated by
// schemes/rader_winograd.h): the operations of the 29-point kernel with
// the magnitudes of the spectrum B2 of w29^(2*15^q) over 28, the signs
// carried by the sums; both modules deliver Im Z[4], Z[5], Z[6], Z[8],
// Z[9], Z[10], Z[12], Z[13] and Z[14] reversed. X[2m] = U[m], X[29] = V[0],
// X[29 - 2m] = conj(V[m]). Im X[7], X[8], X[10], X[12], X[15], X[16],
// X[18], X[20], X[23], X[24], X[25], X[26], X[27] and X[28] are written
// 0 - s*v.
// Eleven sums of each module are accumulated in another order than in the
// 29-point kernel (e the coset leader, h1, h2, h3 its pair sums z[16^m e] +
// z[16^-m e]; A, B, C the rotations of the step OI by 3pi/7, 2pi/7, pi/7):
//   in each of the four cosets the sum ((e + h1) + h2) + h3 and the cosine
//     row ((e + cos(2pi/7)*h1) - cos(3pi/7)*h2) - cos(pi/7)*h3;
//   in OI, the cosine row of Im Z[3] and Z[11] in the order C, a', A, B,
//     that of Im Z[10] and Z[12] in the order C, a', A, B and its sine row
//     in the order C', A', B' (a' the real part of the bin-7 product).
// In 32f every formula with a product is one step in double rounded once;
// every other sum, and every output, is single.
// Table: cos(pi/7), cos(2pi/7), cos(3pi/7), sin(pi/7), sin(2pi/7),
// sin(3pi/7), 1/28, the magnitudes of B2 of bins 1 to 13 (Im first for bins
// 5 and 9), sqrt(29)/28; six values printed one unit below the double
// nearest to their rules: |Re B2[1]|, |Re B2[5]|, |Im B2[7]|, |Re B2[10]|,
// |Im B2[11]| and |Re B2[13]|.
#include "modules/good_thomas/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(RealForward, 58) {
  // In 32f 153 additions and subtractions of each module in double.
  return expect_double_additions(
      good_thomas_rader_r_kernel(good_thomas_2x29_r(), fmt, p, QFX_RECIPE, "GoodThomas_2x29_R"), 306);
}
