// Real inverse DFT of length 25 from CCS, Pack and Perm: CooleyTukey_25_H.
// The 24 inner components doubled by the table's 2.0; DirectSymmetric_5_H in
// the form of the length-5 kernel on Y[0], 2Y[5], 2Y[10] (A[0..4]); the
// complex DirectSymmetric_5 with the inverse root on the residues 1 and 2
// (2Y[1], 2Y[6], 2Y[11], 2conj Y[9], 2conj Y[4] and 2Y[2], 2Y[7], 2Y[12],
// 2conj Y[8], 2conj Y[3]); their outputs m = 1 .. 4 rotated by
// exp(+2*pi*i*c*m/25) (the angle 8 with its negative cosine formed as the
// negated real part); DirectSymmetric_5_H in its column form,
// y[m] = (A[m] + Re C1) + Re C2 and t1 = (C1*Re C1 + A[m]) - C2*Re C2, on
// every column m, output q of column m being x[m + 5q].
//
// In the single-precision CCS kernel only, the sine sums of column 0 take
// Im B1(0) and Im B2(0) as the sums of their three terms added in double
// inside the steps (formed once, shared by both sine sums).
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealInverse, 25) {
  RealKernel K(Family::RealInverse, fmt, 25, p, QFX_RECIPE, "CooleyTukey_25_H");
  std::vector<TableConstant> constants = {{"C1", cos2pi_f64(1, 5), "0.30901699437494745"},
                                          {"C2", -cos2pi_f64(2, 5), "0.8090169943749475"},
                                          {"S1", sin2pi_f64(1, 5), "0.9510565162951535"},
                                          {"S2", sin2pi_f64(2, 5), "0.5877852522924731"},
                                          {"c1_25", cos2pi_f64(1, 25), "0.9685831611286311"},
                                          {"s1_25", sin2pi_f64(1, 25), "0.2486898871648548"},
                                          {"c4_25", cos2pi_f64(4, 25), "0.5358267949789967"},
                                          {"s4_25", sin2pi_f64(4, 25), "0.8443279255020151"},
                                          {"c2_25", cos2pi_f64(2, 25), "0.8763066800438636"},
                                          {"s2_25", sin2pi_f64(2, 25), "0.48175367410171527"},
                                          {"c3_25", cos2pi_f64(3, 25), "0.7289686274214116"},
                                          {"s3_25", sin2pi_f64(3, 25), "0.6845471059286887"},
                                          {"c8_25", -cos2pi_f64(8, 25), "0.42577929156507266"},
                                          {"s8_25", sin2pi_f64(8, 25), "0.9048270524660196"},
                                          {"c6_25", cos2pi_f64(6, 25), "0.06279051952931337"},
                                          {"s6_25", sin2pi_f64(6, 25), "0.9980267284282716"}};
  real_inverse_table(K, constants);
  const CooleyTukeyH ct = cooley_tukey_25_h(fmt == Format::CCS && p == Prec::F32);
  store_real_outputs(K, cooley_tukey_h(K, ct, read_half_spectrum(K)));
  return expect_inverse_counts(K.finish(), {152, 112, 24, 25, -1, -1, 56});
}
