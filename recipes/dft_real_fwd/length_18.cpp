// Real forward DFT of length 18 into CCS, Pack and Perm: GoodThomas_2x9_R.
// n = (9*n1 + 2*n2) mod 18, k = (9*k1 + 2*k2) mod 18. Stage 1: nine
// Butterflies_2_R, y[n2] = x[2*n2] + x[2*n2 + 9], d[n2] = x[2*n2] - x[2*n2 + 9].
// Stage 2: both columns are real, each through CooleyTukey_9_R with the
// root w9^2: DirectSymmetric_3_R (root w3^2) on (u[m], u[m+3], u[m+6]):
// p = u[m+3] + u[m+6], e = u[m+3] - u[m+6], A[m] = u[m] + p,
// B[m] = (u[m] - 0.5*p) + i*(h*e); the twiddles B[1]*w9^2 =
// (c4*Re + s4*Im) + i*(c4*Im - s4*Re) and B[2]*w9^4 = t2r - i*g with
// t2r = s1*Im - c1*Re and g = s1*Re + c1*Im (the sine product first);
// the real 3-point module on A (outputs 0 and 3) and the complex one on
// B[0], t1, t2 (outputs 1, 4 and 7 = conj of 2). Column 0 gives X[0], X[2],
// X[6], X[8] and X[14] -> X[4]; column 1 X[9], X[5] and X[11], X[15], X[17]
// -> X[7], X[3], X[1]. Im X[1], X[3], X[4], X[7] are 0 - s*v. In 32f
// Re/Im B[m], t1r, t1i, t2r, g, dr, di, er, ei are steps rounded once;
// Re X[3], Im X[3], Re X[6], Im X[6] are scaled in double before their one
// rounding. Table: 0.5, h = sin(pi/3), cos(4*pi/9), sin(4*pi/9), sin(pi/9),
// cos(pi/9), then 1/sqrt(18), 1/18, 1.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealForward, 18) {
  RealKernel K(Family::RealForward, fmt, 18, p, QFX_RECIPE, "GoodThomas_2x9_R");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  K.constant("c4", printed_f64("cos(4*pi/9)", cos2pi_f64(2, 9), "0.17364817766693036"));
  K.constant("s4", printed_f64("sin(4*pi/9)", sin2pi_f64(2, 9), "0.984807753012208"));
  K.constant("s1", printed_f64("sin(pi/9)", sin2pi_f64(1, 18), "0.3420201433256687"));
  K.constant("c1", printed_f64("cos(pi/9)", cos2pi_f64(1, 18), "0.9396926207859084"));
  real_scale_entries(K, {"0.23570226039551587"});
  CooleyTukeyR nine = cooley_tukey_9_r();
  nine.twiddle_sine_first = true;
  const Module<RealInputForm> ct9 = cooley_tukey_r_module(nine);
  // Both columns of the 2-point stage are real: no complex module runs.
  const GoodThomasR form{2, 9, butterflies_2_r(), ct9, complex_of(ct9), {}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 3, 4, 7}));
  // 40 products (32 roundings in 32f, 4 outputs scaled in double); 82
  // additions and 4 subtractions from zero, 18 scale products.
  return expect_counts(expect_steps(K.finish(), 40, 32, 4), 82 + 4, 40 + 18);
}
