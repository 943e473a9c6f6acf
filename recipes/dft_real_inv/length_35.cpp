// Real inverse DFT of length 35 from CCS, Pack and Perm: GoodThomas_5x7_H.
// Inner bins doubled first. Column 0 (X[0], X'[7], X'[14]) through
// DirectSymmetric_5_H, columns 1, 2, 3 (bins 7*j + 5*c mod 35) through the
// complex DirectSymmetric_5, both with the root raised to 2 (7 mod 5);
// rows: DirectSymmetric_7_H with the root raised to 5. Every output 0 and
// every cosine part (or middle value) starts from the real bin (E[0]) and
// adds the terms of the bins (pair sums) in the order 1, 2 (1, 2, 3); every
// sine part takes its products in that order. In 32f each cosine part,
// middle value and sine part is a step rounded once. The Pack and Perm
// kernels are one kernel (odd N).
// Table: [2.0], c2 = -cos(4*pi/5), c1 = cos(2*pi/5), s1 = sin(2*pi/5),
// s2 = sin(4*pi/5), C2 = -cos(4*pi/7), C3 = -cos(6*pi/7), C1 = cos(2*pi/7),
// S2 = sin(4*pi/7), S3 = sin(6*pi/7), S1 = sin(2*pi/7), [2.0 in 32f], then
// the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 35) {
  RealKernel K(Family::RealInverse, fmt, 35, p, QFX_RECIPE, "GoodThomas_5x7_H");
  real_inverse_table(K, {{"c2", -cos2pi_f64(2, 5), "0.8090169943749475"},
                         {"c1", cos2pi_f64(1, 5), "0.30901699437494745"},
                         {"s1", sin2pi_f64(1, 5), "0.9510565162951535"},
                         {"s2", sin2pi_f64(2, 5), "0.5877852522924731"},
                         {"C2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                         {"C3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                         {"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                         {"S2", sin2pi_f64(2, 7), "0.9749279121818236"},
                         {"S3", sin2pi_f64(3, 7), "0.4338837391175581"},
                         {"S1", sin2pi_f64(1, 7), "0.7818314824680298"}});
  const FormOverrides real_bin_first5{{"t1", "r0 + C1*a1 - C2*a2"}};
  const GoodThomasH form{5, 7,
                         direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                                                   real_bin_first5, direct_symmetric_5_lower_case()),
                         direct_symmetric_inverse(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                                                  real_bin_first5, direct_symmetric_5_lower_case()),
                         direct_symmetric_h_module(direct_symmetric_7_h_form(DirectSymmetricHOrder::Columns),
                                                   {{"t1", "r0 + C1*a1 - C2*a2 - C3*a3"}})};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 228 additions and subtractions, 146 products, 34 doublings, 35 scale
  // products; 58 steps in 32f.
  InverseCounts want{228, 146, 34, 35, -1, -1, 58};
  // The additions and subtractions in each precision as documented.
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 119, 109} : AddSubCounts{68, 43, 51, 66};
  return expect_inverse_counts(K.finish(), want);
}
