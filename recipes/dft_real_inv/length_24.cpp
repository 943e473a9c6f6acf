// Real inverse DFT of length 24 from CCS, Pack and Perm: GoodThomas_8x3_H.
// Inner bins doubled first. Column 0 (X[0], X'[3], X'[6], X'[9], X[12])
// through CooleyTukey_8_H with the root raised to 3 (two products by
// cos(pi/4)); column 1 (bins 3*j + 8 mod 24) through the complex
// CooleyTukey_2x4 with the root exp(+2*pi*i*3/8): butterflies on the pairs
// (j, j + 4), the differences 1 and 3 times exp(3*pi*i/4) and exp(pi*i/4)
// by two products by cos(pi/4) each, difference 2 times -i, then
// Butterflies_4 with the root -i. Rows: DirectSymmetric_3_H with the root
// raised to 8 (exp(-2*pi*i/3)) on doubled bins: y0 = r0 + a1,
// P = r0 - 0.5*a1, Q = sin(2*pi/3)*b1, outputs P + Q, P - Q. In 32f every
// product by cos(pi/4) and every P and Q is a step rounded once.
// Table: [2.0], cos(pi/4), 0.5, sin(2*pi/3), [2.0 in 32f], then the scale
// values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/split_radix/modules.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealInverse, 24) {
  RealKernel K(Family::RealInverse, fmt, 24, p, QFX_RECIPE, "GoodThomas_8x3_H");
  std::vector<TableConstant> table = split_radix_8_h_constants();
  table.push_back({"half", 0.5, "0.5"});
  table.push_back({"h", sin2pi_f64(1, 3), "0.8660254037844386"});
  real_inverse_table(K, table);
  const GoodThomasH form{8, 3, {"", 8, split_radix_h}, cooley_tukey_2x4_inverse(),
                         direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns))};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 104 additions and subtractions, 22 products, 22 doublings, 24 scale
  // products; 22 steps in 32f.
  InverseCounts want{104, 22, 22, 24, -1, -1, 22};
  // The additions and subtractions in each precision as documented.
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 52, 52} : AddSubCounts{52, 44, 0, 8};
  return expect_inverse_counts(K.finish(), want);
}
