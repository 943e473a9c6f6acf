// Real inverse DFT of length 48 from CCS, Pack and Perm: GoodThomas_16x3_H.
// Inner bins doubled first. Column 0 (the bins 3*k1: X[0], X'[3], ..,
// X'[21], X[24]) through CooleyTukey_16_H with the root raised to 3 (split
// radix on the bin index: the even bins through the 8-point part, four
// products by cos(pi/4); the odd bins through the 4-point complex DFT and
// the rotations by w16^3 and w16^9, four products by cos(pi/8) and sin(pi/8)
// each). Column 1 (the bins 3*k1 + 16 mod 48) through the complex inverse
// CooleyTukey_2x2x4 with the root om = w16^3: stage 1 A[k] = W[k] + W[k+8],
// B[k] = (W[k] - W[k+8])*om^k; stage 2 the same on each half with om^(2k);
// stage 3 Butterflies_4 with om^4 = -i. Rows: DirectSymmetric_3_H with the
// plain root exp(+2*pi*i/3) (16 mod 3 = 1) on the doubled bin:
// x[3m] = a + B, t = a - 0.5*B, u = sin(pi/3)*C, x[3m + 16] = t - u,
// x[3m + 32] = t + u. In 32f each product by cos(pi/4) and each u is rounded
// on its own, each part of a four-product rotation and each t is a step
// rounded once. Table: [2.0], cos(pi/4), sin(pi/8), cos(pi/8), 0.5,
// sin(pi/3), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealInverse, 48) {
  RealKernel K(Family::RealInverse, fmt, 48, p, QFX_RECIPE, "GoodThomas_16x3_H");
  real_inverse_table(K, {{"cos_pi_4", cos2pi_f64(1, 8), "0.70710678118654757"},
                         {"sin_pi_8", sin2pi_f64(1, 16), "0.38268343236508978"},
                         {"cos_pi_8", cos2pi_f64(1, 16), "0.92387953251128674"},
                         {"half", 0.5, "0.5"},
                         {"h", sin2pi_f64(1, 6), "0.8660254037844386"}});
  const GoodThomasH form{16, 3, {"", 16, split_radix_h}, cooley_tukey_2x2x4_inverse(),
                         direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns))};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 270 additions and subtractions, 72 products, 46 doublings, 48 scale
  // products; in 32f 76 widenings and 60 values rounded from double.
  InverseCounts want{270, 72, 46, 48, -1, 76, 60};
  // The additions and subtractions in each precision as documented.
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 135, 135} : AddSubCounts{129, 113, 6, 22};
  return expect_inverse_counts(K.finish(), want);
}
