// Real forward DFT of length 46 into CCS, Pack and Perm: GoodThomas_2x23_R
// (schemes/good_thomas.h). Stage 1, Butterflies_2_R on the pairs
// x[2j], x[(2j + 23) mod 46], j = 0..22: u[j] the sums, v[j] the
// differences. Stage 2, RaderWinograd_23_R with the root w23^2 on u and on
// v (g = 5; modules/rader_winograd/length_23.cpp rotated by
// schemes/rader_winograd.h): the operations of the 23-point kernel with
// the magnitudes of the spectrum B2 of w23^(2*14^q) over 22, the signs
// carried by the sums; both modules deliver Im Z[5], Z[7], Z[10], Z[11]
// reversed. X[2m] = U[m], X[23] = V[0], X[23 - 2m] = conj(V[m]). Im X[5],
// X[7], X[10], X[11], X[14], X[15], X[17], X[19], X[20], X[21] and X[22]
// are written 0 - s*v.
// In 32f every formula with a product is one step in double rounded once;
// the module on the difference column completes three operands in double
// inside their steps: the bin-0 sum of its pair differences before the
// product by sqrt(23)/22, and the two three-value sums before the products
// by sqrt(11)/10. Table: the 11-point cosines and sines, 1/22, the
// magnitudes of B2 of bins 1 to 10 (Im first for bins 4, 5 and 9),
// sqrt(23)/22, the 5-point constants, 1/10, the inner spectrum magnitudes
// (Im first for bins 1 and 3), sqrt(11)/10; seven values printed one unit
// from their rules: |Re B2[2]|, |Im B2[5]|, |Re B2[7]|, |Re B2[10]|, the
// inner |Re C[4]| and sqrt(11)/10 above, the inner |Re C[2]| below.
#include <cmath>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

QFX_REAL_RECIPE(RealForward, 46) {
  GoodThomasRaderR k;
  k.p = 23, k.q = 2, k.prime_first = false;
  k.constants = rader_winograd_23_r2_constants();
  k.rsqrt64 = "0.14744195615489714", k.recip64 = "0.021739130434782608";
  k.rsqrt32 = "0.14744195", k.recip32 = "0.02173913";
  // Im Z[5], Z[7], Z[10] and Z[11] delivered reversed, as with the root w23.
  const std::set<int> reversed = {5, 7, 10, 11};
  const RaderWinogradRForm rotated =
      rader_winograd_r_form(rader_winograd_23_r_form(), 2, rader_winograd_23_r_spectrum(), reversed);
  k.rader = rader_winograd_r_module(rader_winograd_23_r_form(), 2, rader_winograd_23_r_spectrum(), reversed);
  k.rader_second = rader_winograd_r_module(rader_winograd_23_r_sums_in_steps(rotated), 2, {}, reversed);
  k.negated = {5, 7, 10, 11, 14, 15, 17, 19, 20, 21, 22};
  // 484 products; 46 additions and subtractions in the butterflies and 600
  // in the two modules; in 32f 94 steps per module, no output scaled in
  // double.
  k.products = 484, k.sums = 646, k.steps = 188, k.double_scaled = 0;
  return good_thomas_rader_r_kernel(k, fmt, p, QFX_RECIPE, "GoodThomas_2x23_R");
}
