// Real inverse DFT of length 6 from CCS, Pack and Perm: GoodThomas_2x3_H.
// Inner bins doubled first (a_k, b_k). Column 0 (X[0], X[3]) through
// Butterflies_2_H: c0 = r0 + r3, d0 = r0 - r3; column 1 (X[2], conj X[1])
// through the complex Butterflies_2: ce = a2 + a1, cf = b2 - b1,
// de = a2 - a1, df = b2 + b1. Last factor DirectSymmetric_3_H with the
// rotation 2 on doubled values: t = c - 0.5*e, u = f*h, outputs t +- u. In
// 32f the four t and u are steps rounded once. Table: [2.0], 0.5,
// h = sin(pi/3), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 6) {
  RealKernel K(Family::RealInverse, fmt, 6, p, QFX_RECIPE, "GoodThomas_2x3_H");
  real_inverse_table(K, {{"half", 0.5, "0.5"}, {"h", sin2pi_f64(1, 6), "0.8660254037844386"}});
  const GoodThomasH form{2, 3, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(),
                         direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns))};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  return expect_inverse_counts(K.finish(), {14, 4, 4, 6, -1, -1, 4});
}
