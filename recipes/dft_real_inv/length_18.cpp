// Real inverse DFT of length 18 from CCS, Pack and Perm: GoodThomas_2x9_H.
// Inner bins doubled first. Column 0 (X[0], X[9]) through Butterflies_2_H;
// columns 1 to 4 (X[2c], conj X[9 - 2c]) through the complex Butterflies_2.
// Rows: CooleyTukey_9_H in the form of the length-9 kernel with the root
// raised to 2 (rho = exp(2*pi*i*2/9)) on bins that come doubled: class 0
// (W[0], W[3]) through DirectSymmetric_3_H with half and h on the doubled
// bin 3; class 1 (W[1], W[4], conj W[2]) through the complex
// DirectSymmetric_3 with the root rho^3 = exp(-2*pi*i/3); its outputs 1 and
// 2 twiddled by rho and rho^2, Re Z from the cosine and sine of the angles
// 4*pi/9 and 8*pi/9, h*Im Z from their products with h; then for each u a
// DirectSymmetric_3_H on U[u] and Z, outputs u, u + 3 (sum) and u + 6
// (difference); row t writes its output m to x[(9t + 2m) mod 18]. In 32f
// the middle values, the products by h and the twiddled parts are steps
// rounded once. Table: [2.0], half, h = sin(2*pi/3), cos(4*pi/9),
// sin(4*pi/9), -cos(8*pi/9), sin(8*pi/9), then h times sin(4*pi/9),
// cos(4*pi/9), sin(8*pi/9) and -cos(8*pi/9) (the double products of the
// stored values), [2.0 in 32f], scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealInverse, 18) {
  RealKernel K(Family::RealInverse, fmt, 18, p, QFX_RECIPE, "GoodThomas_2x9_H");
  const double h = sin2pi_f64(1, 3);
  const double c2 = cos2pi_f64(2, 9), s2 = sin2pi_f64(2, 9), c4 = -cos2pi_f64(4, 9), s4 = sin2pi_f64(4, 9);
  real_inverse_table(K, {{"half", 0.5, "0.5"},
                         {"h", h, "0.8660254037844386"},
                         {"c2_9", c2, "0.17364817766693036"},
                         {"s2_9", s2, "0.984807753012208"},
                         {"c4_9", c4, "0.9396926207859084"},
                         {"s4_9", s4, "0.3420201433256687"},
                         {"hs2_9", h * s2, "0.8528685319524432"},
                         {"hc2_9", h * c2, "0.1503837331804353"},
                         {"hs4_9", h * s4, "0.2961981327260238"},
                         {"hc4_9", h * c4, "0.8137976813493737"}});
  // The 9-point module of the length-9 kernel, its class 0 on a doubled
  // bin 3 (half and h, no sqrt(3)).
  CooleyTukeyH rows = cooley_tukey_9_h();
  rows.residue0 = direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns));
  const GoodThomasH form{2, 9, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(),
                         cooley_tukey_h_module(rows)};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  InverseCounts want{82, 36, 16, 18, -1, -1, 28};
  want.split = p == Prec::F32 ? AddSubCounts{35, 27, 6, 14} : AddSubCounts{0, 0, 41, 41};
  return expect_inverse_counts(K.finish(), want);
}
