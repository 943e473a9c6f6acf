// Real inverse DFT of length 49 from CCS, Pack and Perm: CooleyTukey_49_H.
// The 48 inner components doubled by the table's 2.0; class 0 (X[0], 2X[7],
// 2X[14], 2X[21]) through DirectSymmetric_7_H exactly as the length-7 kernel
// of the same format forms its outputs (CCS: the bin terms in the order 1,
// 3, 2; Pack and Perm: 1, 2, 3); classes 1 .. 3 through the complex
// DirectSymmetric_7 with the inverse root in the CosSum/SinSum orders, the
// bins above 24 the conjugates of their mirrors; outputs m = 1 .. 6 of class
// c rotated by exp(+2*pi*i*c*m/49) (the angles 15 and 18 with their negative
// cosines formed as the negated real parts); DirectSymmetric_7_H with
// x[m] = ((Z0 + Re Z1) + Re Z2) + Re Z3 and the CosSum/SinSum orders on every
// column m, output q of column m being x[m + 7q].
//
// In the single-precision CCS kernel only, the sine sums of column 0 take
// Im Y1[0], Im Y2[0], Im Y3[0] as the sums ((w0 + P1) + P2) + P3 added in
// double inside the steps (formed once, shared by the three sine sums).
#include <cmath>

#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealInverse, 49) {
  RealKernel K(Family::RealInverse, fmt, 49, p, QFX_RECIPE, "CooleyTukey_49_H");
  std::vector<TableConstant> constants = {{"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                                          {"C2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                                          {"C3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                                          {"S1", sin2pi_f64(1, 7), "0.7818314824680298"},
                                          {"S2", sin2pi_f64(2, 7), "0.9749279121818236"},
                                          {"S3", sin2pi_f64(3, 7), "0.4338837391175581"}};
  // The twiddle angles 2*pi*e/49, cosine magnitude then sine.
  const struct {
    int e;
    const char *c, *s;
  } twiddles[] = {{1, "0.9917900138232462", "0.12787716168450602"}, {2, "0.9672948630390295", "0.2536545839095074"},
                  {3, "0.9269167573460217", "0.37526700487937414"}, {4, "0.8713187041233893", "0.4907175520039379"},
                  {5, "0.8014136218679566", "0.598110530491216"},   {6, "0.7183493500977276", "0.6956825506034864"},
                  {8, "0.518392568310525", "0.8551427630053462"},   {9, "0.40478334312239383", "0.9144126230158125"},
                  {10, "0.28452758663103245", "0.9586678530366606"}, {12, "0.03205157757165517", "0.9994862162006879"},
                  {15, "0.3453650544213076", "0.9384684220497604"}, {18, "0.6723008902613168", "0.7402779970753155"}};
  for (const auto& t : twiddles) {
    const std::string e = std::to_string(t.e);
    constants.push_back({"c" + e + "_49", std::fabs(cos2pi_f64(t.e, 49)), t.c});
    constants.push_back({"s" + e + "_49", sin2pi_f64(t.e, 49), t.s});
  }
  real_inverse_table(K, constants);
  const CooleyTukeyH ct = cooley_tukey_49_h(fmt == Format::CCS, fmt == Format::CCS && p == Prec::F32);
  store_real_outputs(K, cooley_tukey_h(K, ct, read_half_spectrum(K)));
  return expect_inverse_counts(K.finish(), {408, 324, 48, 49, -1, -1, 120});
}
