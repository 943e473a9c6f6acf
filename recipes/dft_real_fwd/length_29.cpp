// Real forward DFT of length 29 into CCS, Pack and Perm: RaderWinograd_29_R
// (g = 2, g^-1 = 15; schemes/rader_winograd.h). The convolution of length
// 28 = 7 x 4 through a real DFT of length 28 split by its prime factors
// without twiddle factors:
//   stage 1: the inputs as the grid u_c[r] = a[(21c + 8r) mod 28] (row c the
//     coset 2^c*H_7, by r), a real DFT of length 7 over each row in the form
//     of DirectSymmetric_7_R (pair sums s_r, differences d_r; the sine sums
//     taking d_3, d_1, d_2 in that order);
//   stage 2: radix 4 across the rows, giving A[0 .. 14], some as the
//     conjugate of their mirror bin;
//   stage 3: X[0] = x[0] + A[0], t0, P_14 = (sqrt(29)/28)*A[14] and the
//     complex products P_k = beta_k*A[k] (k = 1..13);
//   stage 4: four real-output steps of length 7: ER and OR (real parts at
//     the residues and non-residues), EI and OI (imaginary parts; OI on the
//     P values rotated by exp(-2*pi*i*j/7) to centre it on X[2]).
// Every constant a magnitude: the signs of cos(4pi/7), cos(6pi/7) and of
// the spectrum go into the choice of addition or subtraction; a value
// written with a leading minus is held negated and used with the opposite
// operation, never negated by an operation of its own. Im X[4], X[5], X[6],
// X[8], X[9], X[10], X[12], X[13] are formed as 0 - s*v. In 32f every
// formula with a product is one step in double rounded once; every other
// sum, and every output, is single. Table: c3, c1, c2, s3, s1, s2, k0, then
// |Re beta_k| and |Im beta_k| for k = 1..13 (Im first for k = 11 and 13),
// k14, then the scale values. Ten values are printed one unit from the
// double nearest to their formula: |Im beta_1|, |Re beta_2|, |Re beta_4|,
// |Re beta_7|, |Re beta_8|, |Re beta_10|, |Im beta_12|, |Im beta_13| below
// it, |Im beta_6| and |Re beta_12| above it.
#include "modules/rader_winograd/modules.h"

#include <cctype>

#include "gen/constants.h"

QFX_REAL_RECIPE(RealForward, 29) {
  RealKernel K(Family::RealForward, fmt, 29, p, QFX_RECIPE, "RaderWinograd_29_R");
  expect_spectrum_signs(29, kRaderWinograd29ReSigns, kRaderWinograd29ImSigns);
  add_table_constants(K, rader_winograd_29_r_constants());
  run_rader_winograd_r(K, rader_winograd_29_r_form(), imag_slots({4, 5, 6, 8, 9, 10, 12, 13}));
  // 210 products, 306 additions and 8 sign changes, 29 scale products; 82
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 210, 82, 0), 306 + 8, 210 + 29);
}
