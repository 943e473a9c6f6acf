// Real forward DFT of length 59 into CCS, Pack and Perm: RaderWinograd_59_R
// (g = 2, g^-1 = 30; modules/rader_winograd/length_59.cpp). The Rader sequence
// split into the squares u0[j] = x[4^j] and the non-squares
// u1[j] = x[59 - 4^j] modulo 59; on each a forward transform of length 29
// with the root w29^2 (the 7-point pieces of RaderWinograd_29_R over a
// convolution of length 28 = 4 x 7, with the magnitudes of the spectrum of
// w29^(2*15^t) over 28); the 2-point stage, X[0] = A[0] + x[0], the 114
// products with the kernel spectrum over 58; two backward transforms of
// length 29 with the root w29 on the undoubled bins (the core of
// RaderWinograd_29_H): yR from z0 = x[0] - A[0]/58 and Q[2j], yI from
// zI = -A[29]*sqrt(59)/58 and (Im Q[29 - 2j], Re Q[29 - 2j]), the latter
// with eight sums taken in another order. X[29^m mod 59] = yR[m] + i*yI[m];
// Im X[2], X[6], X[8], X[10], X[11], X[13], X[14], X[18], X[23] and X[24]
// are stored as 0 - s*v.
// In 32f every formula with a product is one step in double rounded once,
// every other sum is single, and every output is a single value scaled in
// single precision, except the zero-frequency sums of the pieces M, D1 and
// D2 of each backward transform, formed in double: the one of M enters its
// product by sqrt(29)/28 unrounded, those of D1 and D2 both products of the
// bin-7 step, which has two results.
// Table: the 7-point constants, 1/28, the magnitudes of bins 1 to 13 of the
// rotated spectrum of length 28 (Im first in bins 5 and 9), sqrt(29)/28,
// 1/58, the magnitudes of bins 1 to 28 of the spectrum of length 58 (Im
// first in bins 5, 11, 12, 13 and 20), sqrt(59)/58, the magnitudes of bins
// 1 to 13 but 7 of the plain spectrum of length 28 (Im first in bins 1, 5,
// 8, 9, 11 and 13; bin 7 takes entries 19 and 20), then the scale values.
// 28 values are printed one unit from the double nearest to their formula
// (declared below); the double 1/sqrt(59) is 1/sqrt(59.0) in double
// arithmetic, one unit above the nearest double.
#include <vector>

#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"
#include "modules/rader_winograd/modules.h"

QFX_REAL_RECIPE(RealForward, 59) {
  expect_spectrum_signs(59, kRaderWinograd59ReSigns, kRaderWinograd59ImSigns);
  RealKernel K(Family::RealForward, fmt, 59, p, QFX_RECIPE, "RaderWinograd_59_R");
  add_table_constants(K, rader_winograd_59_r_constants());
  real_scale_entries(K, {"0.13018891098082389", "0.01694915254237288"}, {"0.130188912", "0.0169491526"});
  run_real_forward(K, {"RaderWinograd_59_R", 59, rader_winograd_59_r},
                   imag_slots({2, 6, 8, 10, 11, 13, 14, 18, 23, 24}));
  // 954 products, 1340 additions and 10 sign changes, 59 scale products;
  // in 32f 384 steps with 386 roundings, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 954, 386, 0), 1340 + 10, 954 + 59);
}
