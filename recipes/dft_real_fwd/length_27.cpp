// Real forward DFT of length 27 into CCS, Pack and Perm: CooleyTukey_27_R.
// CooleyTukey_9_R on x[c + 3*m] (m = 0 .. 8) for c = 0, 1, 2, each with its
// column 0 rounded where it is formed; the outputs k1 = 1 .. 4 of c = 1, 2
// times w27^(c*k1) (w27^3 and w27^6 from the length-9 entries, w27^8 with its
// negative cosine held as a magnitude); DirectSymmetric_3_R on the outputs 0
// (Z[0], Z[9], the latter scaled in double in 32f); the complex
// DirectSymmetric_3 on the columns k1 = 1 .. 4 (Z[k1], Z[k1 + 9], and
// Z[k1 + 18] taken as the conjugate of Z[9 - k1]).
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealForward, 27) {
  CooleyTukeyRKernel d;
  d.n = 27;
  d.scheme = "CooleyTukey_27_R";
  d.constants = {{"C1", 0.5, "0.5"},
                 {"S1", sin2pi_f64(1, 3), "0.8660254037844386"},
                 {"c1_9", cos2pi_f64(1, 9), "0.766044443118978"},
                 {"s1_9", sin2pi_f64(1, 9), "0.6427876096865394"},
                 {"c2_9", cos2pi_f64(2, 9), "0.17364817766693036"},
                 {"s2_9", sin2pi_f64(2, 9), "0.984807753012208"},
                 {"c1_27", cos2pi_f64(1, 27), "0.9730448705798238"},
                 {"s1_27", sin2pi_f64(1, 27), "0.23061587074244017"},
                 {"c2_27", cos2pi_f64(2, 27), "0.8936326403234123"},
                 {"s2_27", sin2pi_f64(2, 27), "0.44879918020046217"},
                 {"c4_27", cos2pi_f64(4, 27), "0.5971585917027862"},
                 {"s4_27", sin2pi_f64(4, 27), "0.8021231927550437"},
                 {"s8_27", sin2pi_f64(8, 27), "0.9579895123154889"},
                 {"c8_27", -cos2pi_f64(8, 27), "0.28680323271109026"}};
  d.module = cooley_tukey_27_r();
  d.negated_imag = {1, 2, 3, 5, 6, 7, 8, 9};
  d.products = 110;
  d.steps = 82;
  d.double_scaled = 2;
  return cooley_tukey_r_kernel(d, fmt, p, QFX_RECIPE);
}
