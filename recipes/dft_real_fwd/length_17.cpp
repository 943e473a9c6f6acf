// Real forward DFT of length 17 into CCS, Pack and Perm: RaderWinograd_17_R
// (g = 3, g^-1 = 6; schemes/rader_winograd.h). The convolution of length
// 16 runs through a real DFT of length 16 of a[q] = x[3^q mod 17] by four
// radix-2 decimation-in-frequency stages (fold chain 2, 4, 8, the whole
// group), 30 products with the spectrum magnitudes, and radix-2 stages back:
// the real parts from the even bins, the imaginary parts from the odd bins,
// for m = 0..7 (X[1], X[6], X[2], X[12] = conj X[5], X[4], X[7], X[8],
// X[14] = conj X[3]). Rk = Re A[k]; Jk = -Im A[k] except J5 = +Im A[5].
// Im X[2], X[4], X[6], X[7], X[8] are formed as 0 - s*v. In 32f every
// product is a step in double rounded once; the rotations of the outputs
// Im X[3], X[5], X[6], X[7] are steps scaled (and negated) in double before
// their one rounding; all other sums are single. Table: r, co, si, k0, kr1,
// ki1, ..., kr7, ki7, k8 (each the double nearest to its formula), then the
// scale values.

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"

QFX_REAL_RECIPE(RealForward, 17) {
  RealKernel K(Family::RealForward, fmt, 17, p, QFX_RECIPE, "RaderWinograd_17_R");
  expect_spectrum_signs(17, "-+++-++", "---++++");
  add_table_constants(K, rader_winograd_17_r_constants());
  run_rader_winograd_r(K, rader_winograd_17_r_form(), imag_slots({2, 4, 6, 7, 8}));
  // 54 products, 116 additions and 5 sign changes, 17 scale products; 32
  // steps, four of them outputs scaled in double.
  return expect_counts(expect_steps(K.finish(), 54, 32, 4), 116 + 5, 54 + 17);
}
