// Real forward DFT of length 19 into CCS, Pack and Perm: RaderWinograd_19_R
// (g = 2, g^-1 = 10; schemes/rader_winograd.h). The convolution of length
// 18 in three phases:
//   fold: stage F1 over the cosets (n; 7n, 11n) of {1, 7, 11}, a DFT of
//     length 3 each (n = 1, 4, 16 the squares Q, 18, 15, 3 the non-squares
//     N); stage F2 over the squares and the non-squares, two radix-3 steps
//     whose coset-difference branch keeps frequency 2 with the twiddles
//     s10 - i*c10 and -c20 - i*s20; stage F3 across the halves, giving
//     A[0 .. 9] (for k = 1, 3, 4, 5, 7 the negated imaginary part held);
//   products: 2*Y[k] for k = 1..8 by the spectrum magnitudes, bins 3 and 6
//     with one part by the constants premultiplied by q = sqrt(3)/2;
//   unfold: a real-output inverse DFT of length 9 in two radix-3 steps for
//     the real parts (even bins) and for the imaginary parts (odd bins), the
//     outputs in triples over the cosets of {1, 7, 11}.
// Im X[3], X[5], X[6], X[8] are formed as 0 - s*v. In 32f every formula
// with a product is one step in double rounded once (the sums P2i + F84
// and P1r + R57 formed in double inside the product by q that takes them);
// every other sum, and every output, is single. Table: h, q, s10, c10, s20,
// c20, R0, R1, I1, R2, I2, I3, R3, R4, I4, I5, R5, R6, I6, R7, I7, R8, I8,
// I9, qI6, qR6, c40, s40, qc40, qs40, qs10, qc10, qR3, qI3, qc20, qs20 (the
// q-products the double products of the stored values), then the scale
// values (1/sqrt(19) one unit below the nearest double). Eleven spectrum
// values are printed one unit from the double nearest to their formula:
// R1, I1, I3, R3, R4, I4, I6, I7, R8, I8 below it, I9 above it.
#include "modules/rader_winograd/modules.h"

#include <map>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealForward, 19) {
  RealKernel K(Family::RealForward, fmt, 19, p, QFX_RECIPE, "RaderWinograd_19_R");
  expect_spectrum_signs(19, "-+++--++", "-+++++--");
  add_table_constants(K, rader_winograd_19_r_constants());
  run_rader_winograd_r(K, rader_winograd_19_r_form(), imag_slots({3, 5, 6, 8}));
  // 108 products, 164 additions and 4 sign changes, 19 scale products; 76
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 108, 76, 0), 164 + 4, 108 + 19);
}
