// Hartley transform of length 49 from its cosine and sine sums by
// CooleyTukey_49_R, then the last step:
//   stage 1: DirectSymmetric_7_R on x[c + 7*j], c = 0..6 (pairs in the
//     order j = 1, 5, 4; each sine sum from its first positive term, so
//     S[3] = (s3*Q1 + s1*Q5) - s2*Q4);
//   rotations of the outputs k1 = 1, 2, 3 of the classes c = 1..6 by
//     w49^(c*k1), one step per component;
//   stage 2: DirectSymmetric_7_R on the outputs 0 (C[0] = ((A0 + AP1) +
//     AP5) + AP4, C[7*k2] from the class-0 term in pair order), the complex
//     DirectSymmetric_7 on the columns 1, 2, 3, its real- and
//     imaginary-coefficient parts apart until the last combination, every
//     cosine-type sum from the class-0 term in pair order (the form C1a in
//     every column and part), SR from its first positive term and ST of
//     k2 = 1 and 3 formed negated (for k2 = 3 the two associations of Q3
//     exchanged against the real forward kernel's module);
//   the last step on one bin of each pair, H[0] = C[0]*s.
// 324 products; in 32f 120 steps, each rounded once.
// Table: cos(2*pi/7), |cos(4*pi/7)|, |cos(6*pi/7)|, sin(2*pi/7), sin(4*pi/7),
// sin(6*pi/7); |cos| and sin of 2*pi*m/49 for m = 1, 6, 5, 2, 4, 3, 12,
// 10, 8, 18, 15, 9; then 1/7, 1/49, 1.
#include <cmath>

#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 49) {
  RealKernel K(Family::Hartley, Format::CCS, 49, p, QFX_RECIPE, "CooleyTukey_49_R");
  DirectSymmetricR::add_constants(K, 7, {"C1", "C2", "C3", "S1", "S2", "S3"},
                                  {"0.6234898018587335", "0.2225209339563144", "0.9009688679024191",
                                   "0.7818314824680298", "0.9749279121818236", "0.4338837391175581"});
  const struct {
    int m;
    const char *c, *s;
  } angles[] = {{1, "0.9917900138232462", "0.12787716168450602"}, {6, "0.7183493500977276", "0.6956825506034864"},
                {5, "0.8014136218679566", "0.598110530491216"},   {2, "0.9672948630390295", "0.2536545839095074"},
                {4, "0.8713187041233893", "0.4907175520039379"},  {3, "0.9269167573460217", "0.37526700487937414"},
                {12, "0.03205157757165517", "0.9994862162006879"}, {10, "0.28452758663103245", "0.9586678530366606"},
                {8, "0.518392568310525", "0.8551427630053462"},   {18, "0.6723008902613168", "0.7402779970753155"},
                {15, "0.3453650544213076", "0.9384684220497604"}, {9, "0.40478334312239383", "0.9144126230158125"}};
  for (const auto& a : angles) {
    const std::string m = std::to_string(a.m);
    K.constant("c" + m + "_49", printed_f64("|cos(2*pi*" + m + "/49)|", std::fabs(cos2pi_f64(a.m, 49)), a.c));
    K.constant("s" + m + "_49", printed_f64("sin(2*pi*" + m + "/49)", sin2pi_f64(a.m, 49), a.s));
  }
  real_scale_entries(K, {"0.14285714285714285"});
  // The sine sums of the 7-point modules start from their first positive
  // term: S[3] = (s3*b0 + s1*b1) - s2*b2 (pairs 1, 5, 4).
  const DirectSymmetricRForm stage1 = direct_symmetric_7_r_form().with({"Im3 = -(S3*b0 + S1*b1 - S2*b2)"});
  // Column 0 sums from the class-0 term: C[0] = ((A0 + AP1) + AP5) + AP4,
  // C[7] = ((c1*AP1 + A0) - c2*AP5) - c3*AP4.
  const DirectSymmetricRForm column0 = stage1.with({"X0 = x0 + a0 + a1 + a2", "Re1 = C1*a0 + x0 - C2*a1 - C3*a2"});
  CooleyTukeyR ct = cooley_tukey_49_r();
  ct.first = direct_symmetric_r(7, stage1, ConjugateForm::Negated);
  ct.column0 = direct_symmetric_r(7, column0, ConjugateForm::Negated);
  // C1a in every column and part; SR of k2 = 3 from its first positive
  // term, ST of k2 = 3 formed negated.
  ct.columns = direct_symmetric_7_complex(-1, true);
  run_hartley_of_spectrum(K, cooley_tukey_r_module(ct));
  // 408 additions and subtractions and 48 in the last step; 324 products,
  // 49 scale products; 120 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 324, 120, 0), 456, 324 + 49);
}
