// Real forward DFT of length 56 into CCS, Pack and Perm: GoodThomas_7x8_R.
// n = (8*j + 7*b) mod 56, k = (8*m + 7*r) mod 56.
// Stage 1, DirectSymmetric_7_R with the root w7^8 = w7 on each class b
// (a_j = x[(8*j + 7*b) mod 56]), the length-7 kernel's own formulas: with
// p1 = a1 + a6, p2 = a5 + a2, p3 = a4 + a3 and d1, d2, d3 their differences,
//   Y0 = ((p1 + p2) + p3) + a0,
//   Re Y1 = ((c1*p1 - c2*p2) - c3*p3) + a0, Im Y1 = (s2*d2 - s1*d1) + s3*d3,
//   Re Y2 = ((a0 - c2*p1) - c3*p2) + c1*p3, W = (s2*d1 + s3*d2) + s1*d3
//   carried for -Im Y2,
//   Re Y3 = ((a0 - c3*p1) + c1*p2) - c2*p3, Im Y3 = (s2*d3 - s3*d1) - s1*d2.
// Stage 2, root w8^7 over the class index: column 0 through SplitRadixReal_8
// (its bin 3's imaginary part carried negated), columns 1, 2 and 3 through
// the complex CooleyTukey_2x4 (column 2 on the carried W, each difference of
// them taken the other way round); modules/cooley_tukey/length_08.cpp writes
// both modules out.
// Im X[4], X[5], X[6], X[11], X[12], X[13], X[16], X[18], X[19], X[20],
// X[21], X[25], X[26] and X[27] are written 0 - s*v. In 32f the six product
// sums of every 7-point module and the fourteen products by cos(pi/4) are
// steps rounded once; every output is scaled in single precision.
// Table: c1 = cos(2*pi/7), c2 = cos(3*pi/7), c3 = cos(pi/7), s2 = sin(3*pi/7),
// s1 = sin(2*pi/7), s3 = sin(pi/7), c = cos(pi/4), then the scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "modules/split_radix/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealForward, 56) {
  RealKernel K(Family::RealForward, fmt, 56, p, QFX_RECIPE, "GoodThomas_7x8_R");
  // The module's C_j = |cos(2*pi*j/7)|, S_j = sin(2*pi*j/7) are c1, c2, c3
  // and s1, s2, s3.
  DirectSymmetricR::add_constants(K, 7, {"C1", "C2", "C3", "S2", "S1", "S3"},
                                  {"0.62348980185873348", "0.22252093395631439", "0.90096886790241915",
                                   "0.97492791218182362", "0.7818314824680298", "0.43388373911755812"});
  K.constant("c", printed_f64("cos(pi/4) of length 56", cos2pi_f64(1, 8), "0.70710678118654757"));
  real_scale_entries(K, {"0.1336306209562122", "0.017857142857142856"}, {"0.133630618", "0.0178571437"});
  const GoodThomasR form{7,
                         8,
                         direct_symmetric_r(7, direct_symmetric_7_r_form(), ConjugateForm::Negated),
                         split_radix_8_r_conjugate("c"),
                         cooley_tukey_2x4_conjugate("c"),
                         {"A", "B", "C", "D", "E", "F", "G", "H"}};
  run_real_forward(K, good_thomas_r_module(form),
                   imag_slots({4, 5, 6, 11, 12, 13, 16, 18, 19, 20, 21, 25, 26, 27}));
  // 158 products (144 in stage 1, 14 by cos(pi/4)); in 32f 62 steps rounded
  // once (6 per 7-point module and the 14 products), nothing scaled in
  // double; 368 additions and 14 subtractions from zero, 56 scale products.
  return expect_counts(expect_steps(K.finish(), 158, 62, 0), 368 + 14, 158 + 56);
}
