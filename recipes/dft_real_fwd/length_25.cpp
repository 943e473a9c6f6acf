// Real forward DFT of length 25 into CCS, Pack and Perm: CooleyTukey_25_R.
// DirectSymmetric_5_R on x[c + 5*j] for c = 0 .. 4; the outputs 1 and 2 of
// c = 1 .. 4 times w25^(c*k1) (w25^8 with its negative cosine held as a
// magnitude); DirectSymmetric_5_R in its column-0 form, Y0 = (y0 + a0) + a1
// and Re Y1 = (C1*a0 + y0) - C2*a1, on the outputs 0 (Z[0], Z[5], Z[10], the
// last two scaled in double in 32f); the complex DirectSymmetric_5 on the
// columns 1 and 2 (Z[k1], Z[k1 + 5], Z[k1 + 10], and Z[k1 + 15], Z[k1 + 20]
// taken as the conjugates of Z[10 - k1], Z[5 - k1]).
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealForward, 25) {
  CooleyTukeyRKernel d;
  d.n = 25;
  d.scheme = "CooleyTukey_25_R";
  d.constants = {{"C1", cos2pi_f64(1, 5), "0.30901699437494745"},
                 {"C2", -cos2pi_f64(2, 5), "0.8090169943749475"},
                 {"S2", sin2pi_f64(2, 5), "0.5877852522924731"},
                 {"S1", sin2pi_f64(1, 5), "0.9510565162951535"},
                 {"c1_25", cos2pi_f64(1, 25), "0.9685831611286311"},
                 {"s1_25", sin2pi_f64(1, 25), "0.2486898871648548"},
                 {"c4_25", cos2pi_f64(4, 25), "0.5358267949789967"},
                 {"s4_25", sin2pi_f64(4, 25), "0.8443279255020151"},
                 {"c3_25", cos2pi_f64(3, 25), "0.7289686274214116"},
                 {"s3_25", sin2pi_f64(3, 25), "0.6845471059286887"},
                 {"c2_25", cos2pi_f64(2, 25), "0.8763066800438636"},
                 {"s2_25", sin2pi_f64(2, 25), "0.48175367410171527"},
                 {"c8_25", -cos2pi_f64(8, 25), "0.42577929156507266"},
                 {"s8_25", sin2pi_f64(8, 25), "0.9048270524660196"},
                 {"c6_25", cos2pi_f64(6, 25), "0.06279051952931337"},
                 {"s6_25", sin2pi_f64(6, 25), "0.9980267284282716"}};
  d.module = cooley_tukey_25_r();
  d.negated_imag = {3, 4, 8, 9, 10, 12};
  d.products = 112;
  d.steps = 56;
  d.double_scaled = 4;
  return cooley_tukey_r_kernel(d, fmt, p, QFX_RECIPE);
}
