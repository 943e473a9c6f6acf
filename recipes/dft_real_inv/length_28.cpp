// Real inverse DFT of length 28 from CCS, Pack and Perm: GoodThomas_4x7_H.
// Inner bins doubled first. Column 0 (X[0], X'[7], X[14]) through
// Butterflies_4_H with the root i raised to 7 (-i): p = X[0] + X[14],
// q = X[0] - X[14]; Y[0] = p + a7, Y[2] = p - a7, Y[1] = q + b7,
// Y[3] = q - b7. Columns 1, 2, 3 (bins 7*j + 4*c mod 28) through the complex
// Butterflies_4 with the root -i. Rows: DirectSymmetric_7_H with the root
// raised to 4, every cosine part starting from the real bin and adding the
// terms of c = 1, 2, 3 in this order, every sine part in the order
// c = 1, 2, 3. In 32f each cosine and sine part is a step rounded once.
// Table: [2.0], -cos(6*pi/7), cos(2*pi/7), -cos(4*pi/7), sin(6*pi/7),
// sin(2*pi/7), sin(4*pi/7), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 28) {
  RealKernel K(Family::RealInverse, fmt, 28, p, QFX_RECIPE, "GoodThomas_4x7_H");
  real_inverse_table(K, {{"C3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                         {"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                         {"C2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                         {"S3", sin2pi_f64(3, 7), "0.4338837391175581"},
                         {"S1", sin2pi_f64(1, 7), "0.7818314824680298"},
                         {"S2", sin2pi_f64(2, 7), "0.9749279121818236"}});
  // The 7-point rows in the column order with the real bin first in t1. The
  // sine part S(3) of the root power 4, -S2*b1 + S3*b2 + S1*b3, is held
  // positive as (S3*b2 - S2*b1) + S1*b3 (one subtraction, one addition, as
  // the documented counts have it), not as the negative of
  // (S2*b1 - S3*b2) - S1*b3.
  const GoodThomasH form{
      4, 7, butterflies_4_h_module(), butterflies_4_inverse(),
      direct_symmetric_h_module(direct_symmetric_7_h_form(DirectSymmetricHOrder::Columns),
                                {{"t1", "r0 + C1*a1 - C2*a2 - C3*a3"}, {"u2", "-(S3*b2 - S2*b1 + S1*b3)"}})};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 150 additions and subtractions, 72 products, 26 doublings, 28 scale
  // products; 24 steps in 32f.
  InverseCounts want{150, 72, 26, 28, -1, -1, 24};
  // The additions and subtractions in each precision as documented.
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 79, 71} : AddSubCounts{51, 39, 28, 32};
  return expect_inverse_counts(K.finish(), want);
}
