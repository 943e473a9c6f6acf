// Real forward DFT of length 47 into CCS, Pack and Perm: RaderWinograd_47_R
// (g = 5, g^-1 = 19; modules/rader_winograd/length_47.cpp). The Rader sequence
// split into the squares u0[j] = x[25^j] and the non-squares
// u1[j] = x[47 - 25^j] modulo 47; on each RaderWinograd_23_R with the root
// w23^2 (the module of the real forward kernel of length 23 with the
// magnitudes of the spectrum of w23^(2*14^q) over 22, as in the kernel of
// length 46; modules/rader_winograd/length_23.cpp rotated by
// schemes/rader_winograd.h), Im U[5], U[7], U[10], U[11] delivered
// reversed; the 2-point stage, X[0] = A[0] + x[0], the 90 products with the
// kernel spectrum over 46; two backward transforms of length 23, each the
// core of RaderWinograd_23_H (recipes/dft_real_inv/length_23.h) on the undoubled
// bins: yR from z0 = x[0] - A[0]/46 and Q[2j], yI from
// zI = -A[23]*sqrt(47)/46 and (Im Q[23 - 2j], Re Q[23 - 2j]).
// X[28^m mod 47] = yR[m] + i*yI[m]; Im X[5], X[10], X[11], X[13], X[15],
// X[19], X[20], X[22] and X[23] are stored as 0 - s*v.
// In 32f every formula with a product is one step in double rounded once,
// every other sum is single, and every output is a single value scaled in
// single precision, except five sums that enter their products unrounded:
// in the transform of the non-squares the sum of its pair differences
// (times sqrt(23)/22) and the two three-value sums of its inner 11-point
// transforms (times sqrt(11)/10); in each backward transform the sum of its
// doubled imaginary parts (times sqrt(23)/22). The transform of the squares
// forms the same three sums in single precision.
// Table: entries 0 to 45 as in the kernel of length 46, 1/46, the
// magnitudes of the bins 1 to 22 of the spectrum of length 46 (Im first in
// bins 2, 11, 17, 19 and 21), sqrt(47)/46, the magnitudes of the bins 1 to
// 10 of the spectrum of length 22 of the backward transforms (Im first in
// bins 1, 3 and 7), then the scale values. 24 values are printed one unit
// from the double nearest to their formula (declared below and in the
// table of length 46).

#include <iterator>

#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

QFX_REAL_RECIPE(RealForward, 47) {
  expect_spectrum_signs(47, kRaderWinograd47ReSigns, kRaderWinograd47ImSigns);
  RealKernel K(Family::RealForward, fmt, 47, p, QFX_RECIPE, "RaderWinograd_47_R");
  add_table_constants(K, rader_winograd_47_r_constants());
  real_scale_entries(K, {"0.14586499149789456", "0.02127659574468085"}, {"0.145865", "0.021276595"});
  run_real_forward(K, rader_winograd_47_r_module(), imag_slots({5, 10, 11, 13, 15, 19, 20, 22, 23}));
  // 1058 products, 1260 additions and 9 sign changes, 47 scale products;
  // in 32f 358 steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 1058, 358, 0), 1260 + 9, 1058 + 47);
}
