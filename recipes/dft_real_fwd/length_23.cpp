// Real forward DFT of length 23 into CCS, Pack and Perm: RaderWinograd_23_R
// (g = 5, g^-1 = 14; schemes/rader_winograd.h). The convolution of length
// 22 = 2 x 11: one fold over the pairs x[n], x[23 - n]; the pair sums s_q
// through a cyclic convolution of length 11 with the even bins of the
// spectrum (the real parts), the pair differences with alternating signs
// e_q through one with the odd bins (the imaginary parts). Each convolution
// of length 11:
//   a forward DFT of length 11 by direct evaluation over the symmetric
//     pairs A_t = c_t + c_(11-t), M_t = c_t - c_(11-t) (the products of
//     DirectSymmetric_11_R; cosine sums in the order t = 2, 1, 5, 3, 4 after
//     the data value, sine sums in an order of their own for each j);
//   the products Z_j = S_j*beta_(2j) and W_j = E_j*i*conj(beta_(11-2j)),
//     D_c = x[0] - S_0/22 and D_s = -(sqrt(23)/22)*E_0;
//   an inverse DFT of length 11 with real output by Rader's algorithm for 11
//     with generator 2 (RaderWinograd_11_H: fold, two DFTs of length 5, 18
//     products with the inner spectrum, recombination, an inverse step of
//     length 5), its F1 formed (T- + cA*h3) - cB*h1 in the sine transform.
// X[14^m mod 23] = y_c[m] + i*(-1)^m*y_s[m]; Im X[11], X[7], X[10], X[5]
// are formed as 0 - s*v. A value written with a leading minus is held
// negated and used with the opposite operation. In 32f every formula with a
// product is one step in double rounded once; every other sum, and every
// output, is single. Table: |cos| of 4pi/11, 2pi/11, 10pi/11, 6pi/11,
// 8pi/11, sin of 10pi/11, 4pi/11, 2pi/11, 6pi/11, 8pi/11, 1/22, the
// spectrum magnitudes of bins 1 to 10 (Im first for bins 8 and 9),
// sqrt(23)/22, cA, cB, sA, sB, 1/10, the inner spectrum magnitudes
// sigma1, rho1, rho2, sigma2, rho3, sigma3, rho4, sigma4, sqrt(11)/10, then
// the scale values. Seven values are printed one unit from the double
// nearest to their formula: |Im beta_5|, |Re beta_6|, |Im beta_9|, rho4 and
// sqrt(11)/10 above it, |Im beta_7| and rho2 below it.

#include <cmath>

#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

#include "gen/constants.h"

QFX_REAL_RECIPE(RealForward, 23) {
  RealKernel K(Family::RealForward, fmt, 23, p, QFX_RECIPE, "RaderWinograd_23_R");
  expect_spectrum_signs(23, kRaderWinograd23ReSigns, kRaderWinograd23ImSigns);
  add_table_constants(K, rader_winograd_23_r_constants());
  run_rader_winograd_r(K, rader_winograd_23_r_form(), imag_slots({5, 7, 10, 11}));
  // 242 products, 300 additions and 4 sign changes, 23 scale products; 94
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 242, 94, 0), 300 + 4, 242 + 23);
}
