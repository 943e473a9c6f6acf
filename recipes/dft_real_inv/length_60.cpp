// Real inverse DFT of length 60 from CCS, Pack and Perm: GoodThomas_4x3x5_H,
// the 4-point modules on the spectrum first, then the 3-point and the
// 5-point real-output modules; every module with the unrotated inverse root
// of its length and the outputs by the Chinese remainder map
// n = (45*a + 40*b3 + 36*b5) mod 60 (the same operations as Good's map over
// the modules with their roots raised to the cofactors 15, 20 and 12: the
// modules below relabel their outputs for a raised root). No twiddles.
// Inner bins doubled first. Class (0, 0) (X[0], X'[15], X[30]) through
// Butterflies_4_H; the classes (k3, k5) = (1, 0), (0, 1), (1, 1), (2, 1),
// (0, 2), (1, 2), (2, 2) (bins 15*k1 + 20*k3 + 12*k5 mod 60; the other seven
// are their conjugates) through the complex Butterflies_4. For each a: the
// class k5 = 0 through DirectSymmetric_3_H (V_0 = A0 + Re B,
// t = A0 - 0.5*Re B, u = h*Im B), k5 = 1, 2 through the complex
// DirectSymmetric_3 (U_0 = a_0 + (a_1 + a_2), t = a_0 - 0.5*(a_1 + a_2),
// u = h*(a_1 - a_2)); then for each (a, b3) a DirectSymmetric_5_H on
// (V_b3; U_b3(1), U_b3(2)): output 0 = (R0 + Re P) + Re Q,
// C_1 = (R0 + c1*Re P) - c2*Re Q, C_2 = (R0 - c2*Re P) + c1*Re Q,
// S_1 = s1*Im P + s2*Im Q, S_2 = s2*Im P - s1*Im Q. In 32f every t, u, C and
// S is a step rounded once.
// Table: [2.0], 0.5, h = sqrt(3)/2, c2 = -cos(4*pi/5), c1 = cos(2*pi/5),
// s1 = sin(2*pi/5), s2 = sin(4*pi/5), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 60) {
  RealKernel K(Family::RealInverse, fmt, 60, p, QFX_RECIPE, "GoodThomas_4x3x5_H");
  real_inverse_table(K, {{"half", 0.5, "0.5"},
                         {"h", sin2pi_f64(1, 6), "0.8660254037844386"},
                         {"C2", -cos2pi_f64(2, 5), "0.8090169943749475"},
                         {"C1", cos2pi_f64(1, 5), "0.30901699437494745"},
                         {"S1", sin2pi_f64(1, 5), "0.9510565162951535"},
                         {"S2", sin2pi_f64(2, 5), "0.5877852522924731"}});
  // The 15-point rows: GoodThomas_3x5_H, its columns by the index
  // 5*k3 + 3*k5 mod 15.
  const GoodThomasH rows{3, 5, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)),
                         direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)),
                         direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                                                   {{"t1", "r0 + C1*a1 - C2*a2"}})};
  GoodThomasH form{4, 15, butterflies_4_h_module(), butterflies_4_inverse(), good_thomas_h_module(rows)};
  // The classes formed, by the column index 5*k3 + 3*k5 mod 15.
  form.complex_columns = {5, 3, 8, 13, 6, 11, 1};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 136 products by transform constants (40 + 96), 58 doublings, 60 scale
  // products, 10 table entries; in 32f 20 t, 20 u, 24 C and 24 S steps.
  return expect_inverse_counts(K.finish(), {-1, 136, 58, 60, 10, -1, 88});
}
