// Real inverse DFT of length 12 from CCS, Pack and Perm: GoodThomas_3x4_H.
// Every inner bin doubled first except Im X[2] and Im X[4]: the two
// self-conjugate columns (X[0], X[4]) and (X[6], conj X[2]) go through
// DirectSymmetric_3_H in the form of the length-3 kernel, real part doubled
// and times 0.5, imaginary part undoubled and times sqrt(3) (P0, Pt, Pu, P1,
// P2 and Q0 .. Q2). Column 1 (X[3], conj X[5], conj X[1]) through the
// complex DirectSymmetric_3 with the root exp(+2*pi*i/3), its output 0
// written G + z0 (Cr0 = ea + a3, Ci0 = b3 - eb). Last factor
// Butterflies_4_H with the rotation 3: Ps = P + Q, Pd = P - Q,
// outputs Cr + Ps, Ps - Cr, Ci + Pd, Pd - Ci. In 32f Pt, Pu, Qt, Qu, Ur, Us,
// Ui, Ud are steps rounded once. Table: [2.0], 0.5, sq3 = sqrt(3),
// h = sin(pi/3), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 12) {
  RealKernel K(Family::RealInverse, fmt, 12, p, QFX_RECIPE, "GoodThomas_3x4_H");
  const double h = sin2pi_f64(1, 6);
  real_inverse_table(K, {{"half", 0.5, "0.5"}, {"sq3", 2 * h, "1.7320508075688772"}, {"h", h, "0.8660254037844386"}});
  // Im X[2] and Im X[4] undoubled, by sqrt(3); the complex 3-point module
  // forms Z0 = G + z0.
  const GoodThomasH form{
      3, 4, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "sq3*b1"}}),
      direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"y0", "a1 + r0"}}),
      butterflies_4_h_module(butterflies_4_h_12())};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K, {2, 4})));
  return expect_inverse_counts(K.finish(), {38, 8, 8, 12, -1, -1, 8});
}
