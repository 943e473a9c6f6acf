// Real forward DFT of length 9 into CCS, Pack and Perm: CooleyTukey_9_R.
// DirectSymmetric_3_R on (x[c], x[c+3], x[c+6]) for c = 0, 1, 2; the
// outputs 1 of c = 1, 2 times w9 and w9^2; DirectSymmetric_3_R on the three
// outputs 0 (Z[0], Z[3]); the complex DirectSymmetric_3 on the three outputs 1
// (Z[1], Z[4], and Z[7] taken as the conjugate of Z[2]). Re X[3] and Im X[3]
// are scaled in double in 32f; Im X[1], Im X[2], Im X[3] are 0 - s*v.
// Table: 0.5, sin(pi/3), cos and sin of 2*pi/9 and 4*pi/9, then the scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealForward, 9) {
  CooleyTukeyRKernel d;
  d.n = 9;
  d.scheme = "CooleyTukey_9_R";
  d.constants = {{"C1", 0.5, "0.5"},
                 {"S1", sin2pi_f64(1, 3), "0.8660254037844386"},
                 {"c1_9", cos2pi_f64(1, 9), "0.766044443118978"},
                 {"s1_9", sin2pi_f64(1, 9), "0.6427876096865394"},
                 {"c2_9", cos2pi_f64(2, 9), "0.17364817766693036"},
                 {"s2_9", sin2pi_f64(2, 9), "0.984807753012208"}};
  d.module = cooley_tukey_9_r();
  d.negated_imag = {1, 2, 3};
  d.products = 20;
  d.steps = 16;
  d.double_scaled = 2;
  return cooley_tukey_r_kernel(d, fmt, p, QFX_RECIPE);
}
