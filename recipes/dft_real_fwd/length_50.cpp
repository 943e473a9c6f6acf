// Real forward DFT of length 50 into CCS, Pack and Perm: GoodThomas_25x2_R.
// The even sequence e[m] = x[2*m] and the odd one o[m] = x[(2*m + 25) mod 50]
// through CooleyTukey_25_R with the root W = w25^2 (the scheme run with W in
// place of w25, so its twiddles are w25^(2*c*k1)): E[r], O[r], r = 0..12;
// then Butterflies_2_R on (E[0], O[0]) and Butterflies_2 on (E[r], O[r]):
// X[0] = E[0] + O[0], X[25] = E[0] - O[0], X[2r] = E[r] + O[r] and
// X[25 - 2r] = conj(E[r] - O[r]).
// The 25-point module: for c = 0..4, DirectSymmetric_5_R with the root w5^2
// on a_j = y[c + 5*j], with p1 = a1 + a4, d1 = a1 - a4, p2 = a2 + a3,
// d2 = a3 - a2: Z_c(0) = (p1 + p2) + a0; Re Z_c(1) = (a0 - c1*p1) + c2*p2,
// s2*d1 + s1*d2 carried for -Im Z_c(1); Re Z_c(2) = (c2*p1 - c1*p2) + a0,
// Im Z_c(2) = s1*d1 - s2*d2. Twiddles w25^e, e = 2*c*k1 mod 25 (2, 4, 6, 8
// for k1 = 1 and 4, 8, 12, 16 for k1 = 2), each part one product step, the
// constants held as magnitudes and the signs carried by the sums. Column 0,
// DirectSymmetric_5_R (root w5^2) with the Z_0(0) term first in Y[0] and in
// Re Y[10]: Y[0] = (Z_0(0) + q1) + q2, Re Y[5] = (Z_0(0) - c1*q1) + c2*q2,
// Re Y[10] = (Z_0(0) + c2*q1) - c1*q2. Columns 1 and 2, the complex
// DirectSymmetric_5 (root w5^2): A1 = (T0 - c1*P1) + c2*P2,
// A2 = (T0 + c2*P1) - c1*P2, B1 = s2*M1 + s1*M2, B2 = s1*M1 - s2*M2;
// outputs 1 = A1 - i*B1, 4 = A1 + i*B1, 2 = A2 + i*B2, 3 = A2 - i*B2.
// The module delivers the imaginary parts of Y[3], Y[4], Y[5], Y[6], Y[8]
// and Y[9] negated; the odd bins and X[6], X[8], X[10], X[12], X[16] and
// X[18] are written 0 - s*v.
// In 32f every weighted sum of a 5-point module and every twiddle component
// is a step rounded once; every output is a single value scaled in single
// precision.
// Table: c1 = cos(pi/5) (C2), c2 = cos(2*pi/5) (C1), s2 = sin(4*pi/5) (S2),
// s1 = sin(2*pi/5) (S1), the magnitudes of cos and sin of 2*pi*e/25 for
// e = 2, 8, 6, 4, 16 and sin, cos for e = 12, then the scale values.
#include "gen/constants.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 50) {
  RealKernel K(Family::RealForward, fmt, 50, p, QFX_RECIPE, "GoodThomas_25x2_R");
  DirectSymmetricR::add_constants(
      K, 5, {"C2", "C1", "S2", "S1"},
      {"0.80901699437494745", "0.30901699437494745", "0.58778525229247314", "0.95105651629515353"});
  K.constant("c2_25", printed_f64("cos(4*pi/25)", cos2pi_f64(2, 25), "0.87630668004386358"));
  K.constant("s2_25", printed_f64("sin(4*pi/25)", sin2pi_f64(2, 25), "0.48175367410171527"));
  K.constant("c8_25", printed_f64("-cos(16*pi/25)", -cos2pi_f64(8, 25), "0.42577929156507266"));
  K.constant("s8_25", printed_f64("sin(16*pi/25)", sin2pi_f64(8, 25), "0.90482705246601958"));
  K.constant("c6_25", printed_f64("cos(12*pi/25)", cos2pi_f64(6, 25), "0.062790519529313374"));
  K.constant("s6_25", printed_f64("sin(12*pi/25)", sin2pi_f64(6, 25), "0.99802672842827156"));
  K.constant("c4_25", printed_f64("cos(8*pi/25)", cos2pi_f64(4, 25), "0.53582679497899666"));
  K.constant("s4_25", printed_f64("sin(8*pi/25)", sin2pi_f64(4, 25), "0.84432792550201508"));
  K.constant("c16_25", printed_f64("-cos(32*pi/25)", -cos2pi_f64(16, 25), "0.63742398974868975"));
  K.constant("s16_25", printed_f64("-sin(32*pi/25)", -sin2pi_f64(16, 25), "0.77051324277578925"));
  K.constant("s12_25", printed_f64("sin(24*pi/25)", sin2pi_f64(12, 25), "0.12533323356430426"));
  K.constant("c12_25", printed_f64("-cos(24*pi/25)", -cos2pi_f64(12, 25), "0.99211470131447788"));
  real_scale_entries(K, {"0.14142135623730950", "0.02"}, {"0.141421363", "0.0199999996"});
  // The 25-point module: the imaginary parts of the conjugated 5-point
  // outputs (Im Z_c(2), Im Y[10]) formed from their first positive term,
  // s1*d1 - s2*d2; column 0 with its Z_0(0) term first.
  const DirectSymmetricRForm column0 =
      direct_symmetric_5_r_form().with({"X0 = x0 + a0 + a1", "Re1 = C1*a0 + x0 - C2*a1"});
  const CooleyTukeyR module25{5, 5, direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Reordered),
                              direct_symmetric_r(5, column0, ConjugateForm::Reordered), direct_symmetric_5_complex()};
  const GoodThomasR form{25,
                         2,
                         cooley_tukey_r_module(module25),
                         butterflies_2_r(),
                         complex_of(butterflies_2_r()),
                         {"E", "O"}};
  run_real_forward(K, good_thomas_r_module(form),
                   imag_slots({1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21, 23}));
  // 224 products in 112 steps, none scaled in double; 354 additions and 18
  // subtractions from zero, 50 scale products.
  return expect_counts(expect_steps(K.finish(), 224, 112, 0), 354 + 18, 224 + 50);
}
