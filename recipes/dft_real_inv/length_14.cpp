// Real inverse DFT of length 14 from CCS, Pack and Perm: GoodThomas_2x7_H.
// Inner bins doubled first. Column 0 (X[0], X[7]) through Butterflies_2_H;
// columns 1, 2, 3 (X[2], conj X[5]; X[4], conj X[3]; X[6], conj X[1])
// through the complex Butterflies_2: Re parts a2 + a5, a2 - a5, Im parts
// b2 - b5, b2 + b5 and likewise. Rows: DirectSymmetric_7_H with the root
// raised to 2 on (Y[t,0]; Y[t,1], Y[t,2], Y[t,3]) as doubled bins 1, 2, 3,
// output m to x[(7t + 2m) mod 14]. The cosine parts C(m), the sine parts
// S(m) and output 0 take the bin terms in the order c = 1, 2, 3 of the
// 7-point module of the length-7 kernels (Pack and Perm order: y0 =
// ((a1 + a2) + a3) + r0, the real term last in the cosine part whose other
// terms after the first are all subtracted, first in the others); the
// association of these three- and four-term sums is our choice where the
// written sums give the terms only. In 32f each C(m) and S(m) is one step
// rounded once. Table: [2.0], C2 = -cos(4*pi/7), C3 = -cos(6*pi/7),
// C1 = cos(2*pi/7), S1 .. S3 = sin(2*pi*j/7), [2.0 in 32f], scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 14) {
  RealKernel K(Family::RealInverse, fmt, 14, p, QFX_RECIPE, "GoodThomas_2x7_H");
  real_inverse_table(K, {{"C2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                         {"C3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                         {"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                         {"S1", sin2pi_f64(1, 7), "0.7818314824680298"},
                         {"S2", sin2pi_f64(2, 7), "0.9749279121818236"},
                         {"S3", sin2pi_f64(3, 7), "0.4338837391175581"}});
  const GoodThomasH form{2, 7, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(),
                         direct_symmetric_h_module(direct_symmetric_7_h_form(DirectSymmetricHOrder::Bins123))};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  InverseCounts want{62, 36, 12, 14, -1, -1, 12};
  want.split = p == Prec::F32 ? AddSubCounts{19, 13, 12, 18} : AddSubCounts{0, 0, 31, 31};
  return expect_inverse_counts(K.finish(), want);
}
