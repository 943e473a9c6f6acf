// Real inverse DFT of length 10 from CCS, Pack and Perm: GoodThomas_2x5_H.
// Inner bins doubled first. Column 0 (X[0], X[5]) through Butterflies_2_H:
// c0, d0; column 1 (X[2], conj X[3]) and column 2 (X[4], conj X[1]) through
// the complex Butterflies_2: ce1, cf1, de1, df1 and ce2, cf2, de2, df2. Last
// factor DirectSymmetric_5_H with the rotation 2 in this kernel's own
// association: tA = (c0 - c2*ce1) + c1*ce2, uA = s1*cf2 - s2*cf1,
// tB = (c1*ce1 + c0) - c2*ce2, uB = s1*cf1 + s2*cf2 (likewise tC, uC, tD, uD
// on the d values); outputs t +- u. In 32f the eight t and u are steps
// rounded once. Table: [2.0], c1 = cos(2*pi/5), c2 = -cos(4*pi/5),
// s1 = sin(2*pi/5), s2 = sin(4*pi/5), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 10) {
  RealKernel K(Family::RealInverse, fmt, 10, p, QFX_RECIPE, "GoodThomas_2x5_H");
  real_inverse_table(K, {{"c1", cos2pi_f64(1, 5), "0.30901699437494745"},
                      {"c2", -cos2pi_f64(2, 5), "0.8090169943749475"},
                      {"s1", sin2pi_f64(1, 5), "0.9510565162951535"},
                      {"s2", sin2pi_f64(2, 5), "0.5877852522924731"}});
  // The 5-point modules in the column order, the sine sum of frequency 2
  // written as its negative.
  const GoodThomasH form{2, 5, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(),
                         direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                                                   {{"u2", "-(S1*b2 - S2*b1)"}}, direct_symmetric_5_lower_case())};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  return expect_inverse_counts(K.finish(), {34, 16, 8, 10, -1, -1, 8});
}
