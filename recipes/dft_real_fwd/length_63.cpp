// Real forward DFT of length 63 into CCS, Pack and Perm: GoodThomas_7x9_R.
// n = (9*j + 7*p) mod 63, k = (9*k1 + 7*k2) mod 63.
// Stage 1, DirectSymmetric_7_R with the root w7^2 on each class p
// (a_j = x[(9*j + 7*p) mod 63]): s1 = a1 + a6, s2 = a5 + a2, s3 = a4 + a3
// and d1, d2, d3 their differences;
//   C0 = s1 + s2 + s3 + a0, C1 = cA*s1 - cB*s2 - cC*s3 + a0,
//   C2 = a0 - cB*s1 - cC*s2 + cA*s3, C3 = a0 - cC*s1 + cA*s2 - cB*s3,
//   S1 = sA*d1 - sB*d2 - sC*d3, S2 = sB*d1 + sC*d2 + sA*d3,
//   S3 = sC*d1 + sA*d2 - sB*d3;
// Y0 = C0, Y1 = C2 - i*S2 (S2 carried), Y2 = C3 + i*S3, Y3 = C1 + i*S1.
// Stage 2, root w9^7 over the classes: column 0 through CooleyTukey_9_R
// (3-point steps with the root w3, the twiddles w9^7 and w9^5; its Z[3] left
// open for the scale in double), columns 1 to 3 through the complex
// CooleyTukey_3x3 (DirectSymmetric_3 on (y[c], y[c+3], y[c+6]), the twiddles
// w9^7 at (1, 1), w9^5 at (1, 2) and (2, 1), w9 at (2, 2), DirectSymmetric_3
// over c).
// Im X[1], X[3], X[5], X[8], X[9], X[10], X[12], X[14], X[15], X[17], X[19],
// X[21], X[22], X[24], X[26], X[28], X[29] and X[31] are written 0 - s*v.
// In 32f the six product sums of every 7-point module, every 3-point product
// step and every twiddle part are steps rounded once; Re X[21] and Im X[21]
// are scaled (Im X[21] negated) in double before their one rounding.
// Table: cB = cos(3*pi/7), cC = cos(pi/7), cA = cos(2*pi/7), sB = sin(4*pi/7),
// sC = sin(6*pi/7), sA = sin(2*pi/7), 0.5, r3 = sin(pi/3), cos(4*pi/9),
// sin(4*pi/9), sin(pi/9), cos(pi/9), cos(2*pi/9), sin(2*pi/9), then the scale
// values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealForward, 63) {
  RealKernel K(Family::RealForward, fmt, 63, p, QFX_RECIPE, "GoodThomas_7x9_R");
  // The 7-point module's C_j = |cos(2*pi*j/7)|, S_j = sin(2*pi*j/7): cA, cB,
  // cC and sA, sB, sC.
  DirectSymmetricR::add_constants(K, 7, {"C2", "C3", "C1", "S2", "S3", "S1"},
                                  {"0.22252093395631439", "0.90096886790241915", "0.62348980185873348",
                                   "0.97492791218182362", "0.43388373911755812", "0.78183148246802980"},
                                  "_7");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.86602540378443860"});
  K.constant("c4pi_9", printed_f64("cos(4*pi/9) of length 63", cos2pi_f64(2, 9), "0.17364817766693036"));
  K.constant("s4pi_9", printed_f64("sin(4*pi/9) of length 63", sin2pi_f64(2, 9), "0.98480775301220802"));
  K.constant("spi_9", printed_f64("sin(pi/9) of length 63", sin2pi_f64(1, 18), "0.34202014332566871"));
  K.constant("cpi_9", printed_f64("cos(pi/9) of length 63", cos2pi_f64(1, 18), "0.93969262078590843"));
  K.constant("c2pi_9", printed_f64("cos(2*pi/9) of length 63", cos2pi_f64(1, 9), "0.76604444311897801"));
  K.constant("s2pi_9", printed_f64("sin(2*pi/9) of length 63", sin2pi_f64(1, 9), "0.64278760968653936"));
  real_scale_entries(K, {"0.12598815766974239", "0.015873015873015872"},
                     {"0.12598815560340881", "0.015873016789555550"});
  // The root w7^2 takes the plain outputs 2, 4 = conj 3 and 6 = conj 1; the
  // conjugates' sine sums are the plain ones reordered (S3, S1).
  DirectSymmetricRForm seven = direct_symmetric_7_r_form();
  seven.constant_suffix = "_7";
  const Module<ComplexForm> three = direct_symmetric_3_complex();
  const GoodThomasR form{7,
                         9,
                         direct_symmetric_r(7, seven, ConjugateForm::Reordered),
                         cooley_tukey_r_module(cooley_tukey_9_r()),
                         cooley_tukey_complex(3, 3, three, three),
                         {"A", "B", "C", "D", "E", "F", "G", "H", "I"}};
  run_real_forward(K, good_thomas_r_module(form),
                   imag_slots({1, 3, 5, 8, 9, 10, 12, 14, 15, 17, 19, 21, 22, 24, 26, 28, 29, 31}));
  // 302 products (162 in stage 1, 20 in column 0, 40 in each complex
  // column); in 32f 166 roundings of steps, 2 of them outputs scaled in
  // double; 488 additions and 18 subtractions from zero, 63 scale products.
  return expect_counts(expect_steps(K.finish(), 302, 166, 2), 488 + 18, 302 + 63);
}
