// Real forward DFT of length 35 into CCS, Pack and Perm: GoodThomas_7x5_R.
// Input x[(5*n1 + 7*n2) mod 35], output X[(5*k1 + 7*k2) mod 35].
// Stage 1, five DirectSymmetric_7_R with the root w7^5 on
// u_m = x[(5*m + 7*n2) mod 35], pairs P1 = u1 + u6, P5 = u5 + u2,
// P4 = u4 + u3, D1 = u1 - u6, D5 = u5 - u2, D4 = u4 - u3:
// Y0 = ((P1 + P5) + P4) + u0; Re Y1 = u0 - a3*P1 - a1*P5 + a2*P4,
// Im Y1 = b3*D1 + b1*D5 + b2*D4; Re Y2 = u0 - a1*P1 + a2*P5 - a3*P4,
// Im Y2 = b3*D4 - b1*D1 - b2*D5; Re Y3 = a2*P1 - a3*P5 - a1*P4 + u0,
// Im Y3 = b3*D5 - b2*D1 + b1*D4 (a_m = cos(m*pi/7), b_m = sin(m*pi/7)).
// Stage 2, root w5^2. Column 0, DirectSymmetric_5_R with P' = a1 + a4,
// Q' = a2 + a3, D' = a1 - a4, E' = a3 - a2: W00 = (a0 + P') + Q';
// Re W01 = a0 - c1*P' + c2*Q', G' = s1*D' + s2*E' carried for -Im W01;
// Re W02 = a0 + c2*P' - c1*Q', Im W02 = s2*D' - s1*E' (the conjugate of the
// plain output 1, its sine sum reordered from the first positive term).
// Columns 1 to 3, the complex DirectSymmetric_5: CR1 = Re a0 - c1*PR + c2*QR,
// CR2 = c2*PR + Re a0 - c1*QR, SR1 = s1*DR + s2*ER, SR2 = s2*DR - s1*ER,
// likewise on the imaginary parts but SI2 = s1*EI - s2*DI (the other way
// round); W1 = (CR1 + SI1) + i*(CI1 - SR1), W4 = (CR1 - SI1) + i*(CI1 + SR1),
// W2 = (CR2 + SI2) + i*(CI2 + SR2), W3 = (CR2 - SI2) + i*(CI2 - SR2).
// Im X[2], X[4], X[6], X[7], X[9], X[11], X[13], X[16] are written 0 - s*v.
// In 32f the six product values of each 7-point module and CR1, CR2, CI1,
// CI2, SR1, SR2, SI1, SI2 are steps rounded once; Re X[7], Im X[7], Re X[14]
// and Im X[14] are steps scaled in double (Im X[7] subtracted from zero in
// double) before their one rounding.
// Table: a3 (C2_7), a1 (C3_7), a2 (C1_7), b3 (S2_7), b1 (S3_7), b2 (S1_7),
// c1 = cos(pi/5) (C2), c2 = cos(2*pi/5) (C1), s1 = sin(pi/5) (S2),
// s2 = sin(2*pi/5) (S1), then the scale values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 35) {
  RealKernel K(Family::RealForward, fmt, 35, p, QFX_RECIPE, "GoodThomas_7x5_R");
  DirectSymmetricR::add_constants(K, 7, {"C2", "C3", "C1", "S2", "S3", "S1"},
                                  {"0.2225209339563144", "0.9009688679024191", "0.6234898018587335",
                                   "0.9749279121818236", "0.4338837391175581", "0.7818314824680298"},
                                  "_7");
  DirectSymmetricR::add_constants(
      K, 5, {"C2", "C1", "S2", "S1"},
      {"0.8090169943749475", "0.30901699437494745", "0.5877852522924731", "0.9510565162951535"});
  DirectSymmetricRForm seven = direct_symmetric_7_r_form();
  seven.constant_suffix = "_7";
  // Column 0 (the root w5^2 takes the plain outputs 2 and 4 = conj 1): X0
  // and Re X[14] = plain Re 1 from a0 first.
  const DirectSymmetricRForm five = direct_symmetric_5_r_form().with({"X0 = x0 + a0 + a1", "Re1 = x0 + C1*a0 - C2*a1"});
  const GoodThomasR form{7,
                         5,
                         direct_symmetric_r(7, seven, ConjugateForm::Negated),
                         direct_symmetric_r(5, five, ConjugateForm::Reordered),
                         direct_symmetric_5_complex(true),
                         {"A", "B", "C", "D", "E"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({2, 4, 6, 7, 9, 11, 13, 16}));
  // 146 products in 58 steps (4 scaled in double), 228 additions and 8
  // subtractions from zero, 35 scale products.
  return expect_counts(expect_steps(K.finish(), 146, 58, 4), 228 + 8, 146 + 35);
}
