// Real inverse DFT of length 45 from CCS, Pack and Perm: GoodThomas_5x9_H.
// Inner bins doubled first. Columns k2 = 0 .. 4 hold the bins
// (9*k1 + 5*k2) mod 45; the 5-point modules run with the root
// exp(-2*pi*i/5) (the cofactor 9). Column 0 (X[0]; X'[9], X'[18]) through
// DirectSymmetric_5_H in the form of the length-5 kernel with its outputs
// 1 .. 4 reversed: Y0 = (a1 + a2) + X[0], C1 = (c1*a1 - c2*a2) + X[0],
// C2 = (X[0] - c2*a1) + c1*a2, S1 = s1*b1 + s2*b2, S2 = s1*b2 - s2*b1.
// Columns 1 .. 4 through the complex DirectSymmetric_5: Y0 = (p1 + a0) + p2,
// C1 = (c1*p1 + a0) - c2*p2, C2 = (a0 - c2*p1) + c1*p2, S1 = s1*d1 + s2*d2,
// S2 = s2*d1 - s1*d2. Rows: CooleyTukey_9_H with the root raised to 5
// (rho = exp(+2*pi*i*5/9), twiddles rho and rho^2) on doubled bins: its
// class-0 module takes 0.5 and sin(pi/3) on the doubled bin 3, the twiddled
// imaginary parts are formed with the premultiplied constants. In 32f every
// cosine and sine part and the 14 steps of every row are rounded once each.
// Table: [2.0], c1 = cos(2*pi/5), c2 = cos(pi/5), s1 = sin(2*pi/5),
// s2 = sin(4*pi/5), 0.5, h = sin(pi/3), sin(pi/9), cos(pi/9), cos(2*pi/9),
// sin(2*pi/9), then h times sin(pi/9), cos(pi/9), sin(2*pi/9) and
// cos(2*pi/9) (the double products of the stored values), [2.0 in 32f],
// then the scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealInverse, 45) {
  RealKernel K(Family::RealInverse, fmt, 45, p, QFX_RECIPE, "GoodThomas_5x9_H");
  const double h = sin2pi_f64(1, 6);
  const double s18 = sin2pi_f64(1, 18), c18 = cos2pi_f64(1, 18), c9 = cos2pi_f64(1, 9), s9 = sin2pi_f64(1, 9);
  real_inverse_table(K, {{"c1", cos2pi_f64(1, 5), ""},
                         {"c2", -cos2pi_f64(2, 5), ""},
                         {"s1", sin2pi_f64(1, 5), ""},
                         {"s2", sin2pi_f64(2, 5), ""},
                         {"half", 0.5, ""},
                         {"h", h, ""},
                         {"s1_18", s18, ""},
                         {"c1_18", c18, ""},
                         {"c1_9", c9, ""},
                         {"s1_9", s9, ""},
                         {"hs1_18", h * s18, ""},
                         {"hc1_18", h * c18, ""},
                         {"hs1_9", h * s9, ""},
                         {"hc1_9", h * c9, ""}});
  const auto lower = direct_symmetric_5_lower_case();
  // Column 0's second sine part is the negative of the plain root's
  // u2 = S2*b1 - S1*b2.
  CooleyTukeyH rows = cooley_tukey_9_h();
  rows.residue0 = direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns));
  const GoodThomasH form{5, 9,
                         direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123),
                                                   {{"u2", "-(S1*b2 - S2*b1)"}}, lower),
                         direct_symmetric_inverse(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                                                  {{"y0", "a1 + r0 + a2"}}, lower),
                         cooley_tukey_h_module(rows)};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 300 additions and subtractions, 162 products, 44 doublings, 45 scale
  // products; in 32f 145 widenings and 106 steps rounded once.
  InverseCounts want{300, 162, 44, 45, -1, 145, 106};
  // The additions and subtractions in each precision as documented.
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 156, 144} : AddSubCounts{119, 77, 37, 67};
  return expect_inverse_counts(K.finish(), want);
}
