// Real forward DFT of length 54 into CCS, Pack and Perm: GoodThomas_2x27_R.
// Stage 1, Butterflies_2_R on the pairs f = x[2*m mod 54],
// t = x[(2*m + 27) mod 54]: u[m] = f + t, d[m] = f - t (both columns real).
// Stage 2, CooleyTukey_27_R with the root w27^2 on u (A[k]) and on d (B[k]):
// 3-point steps with the root w3^2 on (y[g], y[g + 9], y[g + 18]) (output 1
// K + i*L), the rotations w9^2 and w9^4 of the 9-point modules over the
// classes g mod 3, then w27^(2*j) and w27^(4*j) before the 3-point steps
// across the classes; Y[9] of each module left open for the scale in double.
// X[2*r] = A[r], X[27] = B[0], X[27 - 2*r] = conj B[r].
// Im X[1], X[3], X[5], X[7], X[9], X[10], X[12], X[13], X[16], X[19], X[21],
// X[23] and X[25] are written 0 - s*v. In 32f every K, L and rotation part
// is a step rounded once; Re X[9], Im X[9], Re X[18] and Im X[18] are scaled
// (Im X[9] negated) in double before their one rounding; in the module on d
// the outputs 1 of the 9-point modules of the classes 1 and 2 are double
// sums, unrounded, that enter their rotations by w27^2 and w27^4.
// Table: 0.5, r3 = sin(2*pi/3), cos(4*pi/9), sin(4*pi/9), sin(8*pi/9),
// |cos(8*pi/9)|, cos(4*pi/27), sin(4*pi/27), cos(8*pi/27), sin(8*pi/27),
// |cos(16*pi/27)|, sin(16*pi/27), |cos(32*pi/27)|, |sin(32*pi/27)|, then the
// scale values.
#include <cmath>

#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealForward, 54) {
  RealKernel K(Family::RealForward, fmt, 54, p, QFX_RECIPE, "GoodThomas_2x27_R");
  add_table_constants(K, {
      {"C1", 0.5, "0.5"},
      {"S1", sin2pi_f64(1, 3), "0.86602540378443860"},
      {"c2_9", cos2pi_f64(2, 9), "0.17364817766693036"},
      {"s2_9", sin2pi_f64(2, 9), "0.98480775301220802"},
      {"s4_9", sin2pi_f64(4, 9), "0.34202014332566871"},
      {"c4_9", -cos2pi_f64(4, 9), "0.93969262078590843"},
      {"c2_27", cos2pi_f64(2, 27), "0.89363264032341228"},
      {"s2_27", sin2pi_f64(2, 27), "0.44879918020046217"},
      {"c4_27", cos2pi_f64(4, 27), "0.59715859170278618"},
      {"s4_27", sin2pi_f64(4, 27), "0.80212319275504373"},
      {"c8_27", -cos2pi_f64(8, 27), "0.28680323271109026"},
      {"s8_27", sin2pi_f64(8, 27), "0.95798951231548890"},
      {"c16_27", -cos2pi_f64(16, 27), "0.83548781141293638"},
      {"s16_27", -sin2pi_f64(16, 27), "0.54950897807080601"},
  });
  real_scale_entries(K, {"0.13608276348795434", "0.018518518518518517"}, {"0.136082768", "0.0185185187"});
  run_real_forward(K, good_thomas_2_r(cooley_tukey_r_module(cooley_tukey_27_r()), cooley_tukey_27_r_double_sums()),
                   imag_slots({1, 3, 5, 7, 9, 10, 12, 13, 16, 19, 21, 23, 25}));
  // 220 products (110 per module); in 32f 164 roundings of steps, 4 of them
  // outputs scaled in double; 382 additions and 13 subtractions from zero,
  // 54 scale products.
  return expect_counts(expect_steps(K.finish(), 220, 164, 4), 382 + 13, 220 + 54);
}
