// Real inverse DFT of length 42 from CCS, Pack and Perm: GoodThomas_2x3x7_H,
// that is GoodThomas_2x21_H whose 21-point rows are GoodThomas_3x7_H; bin
// k = (21*k2 + 14*k3 + 6*k7) mod 42, sample n likewise.
// Inner bins doubled first. First stage, Butterflies_2 along k2 on the
// eleven formed columns (k3, k7) = (0, 0), (1, 0) and k3 = 0 .. 2,
// k7 = 1 .. 3: column (0, 0) gives X[0] + X[21] and X[0] - X[21], the others
// are complex. Second stage, 3-point modules along k3 with the root
// exp(-2*pi*i/3): on column k7 = 0 DirectSymmetric_3_H (Z0 = a + Re b,
// T = a - h*Re b, U = r*Im b on the doubled b), on k7 = 1, 2, 3 the complex
// DirectSymmetric_3 (P = Y1 + Y2, Q = Y1 - Y2, Z0 = Y0 + P, T = Y0 - h*P,
// U = r*Q). Third stage, DirectSymmetric_7_H with the root exp(-2*pi*i/7):
// y0 = ((Z0 + R1) + R2) + R3, the cosine parts C1 = ((a1*R1 + Z0) - a2*R2)
// - a3*R3, C2 = ((Z0 - a2*R1) - a3*R2) + a1*R3, C3 = ((Z0 - a3*R1) + a1*R2)
// - a2*R3 and the sine parts S1 = (b1*I1 + b2*I2) + b3*I3,
// S2 = (b1*I3 - b2*I1) + b3*I2, S3 = (b1*I2 - b3*I1) - b2*I3 (a_j, b_j the
// table's cosines and sines of 2*pi*j/7). In 32f every T, U and every
// cosine and sine part is a step rounded once. Table: [2.0], 0.5,
// sin(pi/3), cos(2*pi/7), -cos(4*pi/7), -cos(6*pi/7), sin(2*pi/7),
// sin(4*pi/7), sin(6*pi/7), [2.0 in 32f], then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 42) {
  RealKernel K(Family::RealInverse, fmt, 42, p, QFX_RECIPE, "GoodThomas_2x3x7_H");
  real_inverse_table(K, {{"half", 0.5, "0.5"},
                         {"h", sin2pi_f64(1, 6), "0.8660254037844386"},
                         {"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                         {"C2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                         {"C3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                         {"S1", sin2pi_f64(1, 7), "0.7818314824680298"},
                         {"S2", sin2pi_f64(2, 7), "0.9749279121818236"},
                         {"S3", sin2pi_f64(3, 7), "0.4338837391175581"}});
  // The 7-point sine parts S2 and S3 are the negatives of the plain root's
  // u2 = S2*b1 - S3*b2 - S1*b3 and u3 = S3*b1 - S1*b2 + S2*b3.
  GoodThomasH rows{3, 7, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)),
                   direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)),
                   direct_symmetric_h_module(direct_symmetric_7_h_form(DirectSymmetricHOrder::Columns),
                                             {{"u2", "-(S1*b3 - S2*b1 + S3*b2)"}, {"u3", "-(S1*b2 - S3*b1 - S2*b3)"}})};
  GoodThomasH form{2, 21, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(), good_thomas_h_module(rows)};
  // The formed columns (k3, k7): (1, 0), (0, 1 .. 3), (1, 1 .. 3) and
  // (2, 1 .. 3), as column c = 7*k3 + 3*k7 mod 21 of the 2-point stage.
  form.complex_columns = {7, 3, 6, 9, 10, 13, 16, 17, 20, 2};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 266 additions and subtractions, 136 products, 40 doublings, 42 scale
  // products; in 32f 84 widenings and 64 steps rounded once.
  InverseCounts want{266, 136, 40, 42, -1, 84, 64};
  // The additions and subtractions in each precision as documented: in 64f
  // 133 and 133, in 32f 162 single and 104 double in all.
  if (p == Prec::F64) want.split = AddSubCounts{0, 0, 133, 133};
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 162 : 0,
                                         p == Prec::F32 ? 104 : 266);
}
