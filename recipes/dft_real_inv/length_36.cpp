// Real inverse DFT of length 36 from CCS, Pack and Perm: GoodThomas_4x9_H.
// Inner bins doubled first. Column 0 (X[0], X'[9], X[18]) through
// Butterflies_4_H with the plain root i (9 mod 4 = 1): A = X[0] + X[18],
// B = X[0] - X[18]; Y[0] = A + a9, Y[2] = A - a9, Y[1] = B - b9,
// Y[3] = B + b9. Columns 1 to 4 (bins 9*j + 4*c mod 36) through the complex
// Butterflies_4 with the root i. Rows: CooleyTukey_9_H with the root raised
// to 4 (rho = exp(+2*pi*i*4/9), twiddles rho and rho^2) on doubled bins: its
// class-0 module takes 0.5 and sin(pi/3) on the doubled bin 3 (no sqrt(3)),
// the twiddled imaginary parts are formed with the premultiplied constants.
// In 32f the 14 steps of every row are rounded once each.
// Table: [2.0], 0.5, h = sin(pi/3), |cos(8*pi/9)|, sin(8*pi/9),
// cos(16*pi/9), |sin(16*pi/9)|, then the four of them times h (the double
// products of the stored values), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealInverse, 36) {
  RealKernel K(Family::RealInverse, fmt, 36, p, QFX_RECIPE, "GoodThomas_4x9_H");
  const double h = sin2pi_f64(1, 6);
  const double c4 = -cos2pi_f64(4, 9), s4 = sin2pi_f64(4, 9), c8 = cos2pi_f64(8, 9), s8 = -sin2pi_f64(8, 9);
  real_inverse_table(K, {{"half", 0.5, "0.5"},
                         {"h", h, "0.8660254037844386"},
                         {"c4_9", c4, "0.9396926207859084"},
                         {"s4_9", s4, "0.3420201433256687"},
                         {"c8_9", c8, "0.766044443118978"},
                         {"s8_9", s8, "0.6427876096865394"},
                         {"hs4_9", h * s4, "0.2961981327260238"},
                         {"hc4_9", h * c4, "0.8137976813493737"},
                         {"hc8_9", h * c8, "0.6634139481689384"},
                         {"hs8_9", h * s8, "0.5566703992264194"}});
  // The rows' class-0 module on the doubled bin 3: 0.5 and h.
  CooleyTukeyH rows = cooley_tukey_9_h();
  rows.residue0 = direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns));
  const GoodThomasH form{4, 9, butterflies_4_h_module(), butterflies_4_inverse(),
                         cooley_tukey_h_module(rows)};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 198 additions and subtractions, 72 products, 34 doublings, 36 scale
  // products; 56 steps in 32f.
  InverseCounts want{198, 72, 34, 36, -1, -1, 56};
  // The additions and subtractions in each precision as documented.
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 99, 99} : AddSubCounts{87, 71, 12, 28};
  return expect_inverse_counts(K.finish(), want);
}
