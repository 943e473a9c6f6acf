// Real forward DFT of length 49 into CCS, Pack and Perm: CooleyTukey_49_R.
// DirectSymmetric_7_R on x[c + 7*j] for c = 0 .. 6; the outputs 1 .. 3 of
// c = 1 .. 6 times w49^(c*k1) (the angles 15 and 18 with negative cosines
// held as magnitudes); DirectSymmetric_7_R on the outputs 0 with
// X[0] = ((g0 + A1) + A2) + A3 and Re X[7] = ((c1*A1 + g0) - c2*A2) - c3*A3
// (its six step outputs scaled in double in 32f); the complex
// DirectSymmetric_7 on the columns 1 .. 3, the imaginary part of P_1 of
// column 2 associated as ((g0 - c2*A2) + c1*A1) - c3*A3.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealForward, 49) {
  CooleyTukeyRKernel d;
  d.n = 49;
  d.scheme = "CooleyTukey_49_R";
  d.constants = {{"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                 {"C2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                 {"C3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                 {"S2", sin2pi_f64(2, 7), "0.9749279121818236"},
                 {"S1", sin2pi_f64(1, 7), "0.7818314824680298"},
                 {"S3", sin2pi_f64(3, 7), "0.4338837391175581"}};
  // The twiddle angles 2*pi*m/49 in table order, cosine then sine.
  const struct {
    int m;
    const char *c, *s;
  } pairs[] = {{1, "0.9917900138232462", "0.12787716168450602"}, {6, "0.7183493500977276", "0.6956825506034864"},
               {5, "0.8014136218679566", "0.598110530491216"},   {2, "0.9672948630390295", "0.2536545839095074"},
               {4, "0.8713187041233893", "0.4907175520039379"},  {3, "0.9269167573460217", "0.37526700487937414"},
               {12, "0.03205157757165517", "0.9994862162006879"}, {10, "0.28452758663103245", "0.9586678530366606"},
               {8, "0.518392568310525", "0.8551427630053462"}};
  for (const auto& e : pairs) {
    const std::string m = std::to_string(e.m);
    d.constants.push_back({"c" + m + "_49", cos2pi_f64(e.m, 49), e.c});
    d.constants.push_back({"s" + m + "_49", sin2pi_f64(e.m, 49), e.s});
  }
  d.constants.push_back({"s18_49", sin2pi_f64(18, 49), "0.7402779970753155"});
  d.constants.push_back({"c18_49", -cos2pi_f64(18, 49), "0.6723008902613168"});
  d.constants.push_back({"s15_49", sin2pi_f64(15, 49), "0.9384684220497604"});
  d.constants.push_back({"c15_49", -cos2pi_f64(15, 49), "0.3453650544213076"});
  d.constants.push_back({"c9_49", cos2pi_f64(9, 49), "0.40478334312239383"});
  d.constants.push_back({"s9_49", sin2pi_f64(9, 49), "0.9144126230158125"});
  d.module = cooley_tukey_49_r();
  d.negated_imag = {2, 4, 5, 6, 11, 12, 13, 14, 18, 19, 20};
  d.products = 324;
  d.steps = 120;
  d.double_scaled = 6;
  return cooley_tukey_r_kernel(d, fmt, p, QFX_RECIPE);
}
