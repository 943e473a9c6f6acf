// Real inverse DFT of length 56 from CCS, Pack and Perm: GoodThomas_8x7_H,
// every module with the unrotated inverse root of its length, the outputs
// by the Chinese remainder map n = (49*a + 8*b) mod 56 (the same operations
// as Good's map over the modules with their roots raised to the cofactors,
// 7 and 1: only the labels of the 8-point outputs differ).
// Inner bins doubled first. Class 0 (X[0], X'[7], X'[14], X'[21], X[28])
// through CooleyTukey_8_H: p = X[0] + X[28], q = X[0] - X[28], two products
// by r = sqrt(1/2); classes 1, 2, 3 (bins 7*k1 + 8*k2 mod 56) through the
// complex CooleyTukey_2x4: u_j, d_j on the pairs (j, j + 4), d_1 and d_3
// rotated by pi/4 and 3*pi/4 through the four products r*Re d, r*Im d, d_2
// by i, then the inverse 4-point butterflies. Rows: DirectSymmetric_7_H on
// (A_a; W_a[1], W_a[2], W_a[3]): y0 = ((A0 + Re W1) + Re W2) + Re W3, every
// cosine part from A0 then the terms j = 1, 2, 3, every sine part in the
// order j = 1, 2, 3; output b = C_b - S_b, 7 - b = C_b + S_b. In 32f every
// product by r, every C_b and every S_b is a step rounded once.
// Table: [2.0], r, c1 = cos(2*pi/7), c2 = -cos(4*pi/7), c3 = -cos(6*pi/7),
// s1, s2, s3 = sin(2*pi*j/7), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/split_radix/modules.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealInverse, 56) {
  RealKernel K(Family::RealInverse, fmt, 56, p, QFX_RECIPE, "GoodThomas_8x7_H");
  std::vector<TableConstant> table = split_radix_8_h_constants();
  table.push_back({"C1", cos2pi_f64(1, 7), "0.6234898018587335"});
  table.push_back({"C2", -cos2pi_f64(2, 7), "0.2225209339563144"});
  table.push_back({"C3", -cos2pi_f64(3, 7), "0.9009688679024191"});
  table.push_back({"S1", sin2pi_f64(1, 7), "0.7818314824680298"});
  table.push_back({"S2", sin2pi_f64(2, 7), "0.9749279121818236"});
  table.push_back({"S3", sin2pi_f64(3, 7), "0.4338837391175581"});
  real_inverse_table(K, table);
  // CooleyTukey_8_H relabels its outputs for the root power 7 by itself; the
  // complex 8-point module is run on its plain root and relabelled.
  const GoodThomasH form{8, 7, {"", 8, split_radix_h}, relabelled_inverse(cooley_tukey_2x4_inverse(), 8),
                         direct_symmetric_h_module(direct_symmetric_7_h_form(DirectSymmetricHOrder::Columns),
                                                   {{"t1", "r0 + C1*a1 - C2*a2 - C3*a3"}})};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 158 products by transform constants (14 + 8*18), 54 doublings, 56 scale
  // products, 11 table entries; in 32f 14 + 48 steps rounded once.
  return expect_inverse_counts(K.finish(), {-1, 158, 54, 56, 11, -1, 62});
}
