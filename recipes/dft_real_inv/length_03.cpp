// Real inverse DFT of length 3 from CCS, Pack and Perm: DirectSymmetric_3_H
// with the 2 of Im X[1] folded into its constant. a1 = 2*r1;
// x[0] = (a1 + r0)*s; t = r0 - 0.5*a1; u = sqrt(3)*i1 (i1 undoubled);
// x[1] = (t - u)*s, x[2] = (t + u)*s. In 32f t and u are the steps.
// Table: 2.0, 0.5, sqrt(3), the scale values (32f: 2.0 after the doubles).
#include "algebra/kernel.h"
#include "gen/constants.h"
#include "schemes/direct_symmetric.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 3) {
  RealKernel K(Family::RealInverse, fmt, 3, p, QFX_RECIPE, "DirectSymmetric_3_H");
  real_inverse_table(K, {{"half", 0.5, "0.5"}, {"sqrt3", 2 * sin2pi_f64(1, 3), "1.7320508075688772"}});
  const HermitianSpectrum Y = read_half_spectrum(K, {1});
  store_real_outputs(
      K, direct_symmetric_h(K, Y, direct_symmetric_h_form(direct_symmetric_3_h_form(DirectSymmetricHOrder::Bins123))));
  return expect_inverse_counts(K.finish(), {4, 2, 1, 3, 6, 3, 2});
}
