// Hartley transform of length 63 from its cosine and sine sums by
// GoodThomas_R 7 x 9 (factor 7 on the input), then the last step:
//   stage 1: DirectSymmetric_7_R with the root w7^2 on the classes
//     y_r[j] = x[(9*j + 7*r) mod 63], r = 0..8 (its outputs the plain
//     outputs 2*k1 mod 7: C[2] - i*S[2], conj of 3, conj of 1);
//   column 0: CooleyTukey_9_R with the root w9^7 (3-point modules on the
//     classes c, c+3, c+6, twiddles w9^(7*c*k1), 3-point combinations);
//   columns 1, 2, 3: the complex 9-point DFT with the root w9^7 by
//     CooleyTukey 3 x 3 (complex DirectSymmetric_3, rotations by 14*pi/9,
//     10*pi/9 and 2*pi/9, DirectSymmetric_3 over c);
//   output j of column k1 is X[(9*k1 + 7*j) mod 63]; the last step on one
//   bin of each pair, H[0] = C[0]*s.
// 302 products; in 32f 166 steps, each rounded once.
// Table: cos(2*pi/7), |cos(4*pi/7)|, |cos(6*pi/7)|, sin(2*pi/7), sin(4*pi/7),
// sin(6*pi/7), 0.5, h = sin(pi/3), cos(4*pi/9), sin(4*pi/9), sin(pi/9),
// cos(pi/9), cos(2*pi/9), sin(2*pi/9), then 1/sqrt(63), 1/63, 1.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(Hartley, 63) {
  RealKernel K(Family::Hartley, Format::CCS, 63, p, QFX_RECIPE, "GoodThomas_R 7x9");
  DirectSymmetricR::add_constants(K, 7, {"C1", "C2", "C3", "S1", "S2", "S3"},
                                  {"0.62348980185873348", "0.22252093395631439", "0.90096886790241915",
                                   "0.7818314824680298", "0.97492791218182362", "0.43388373911755812"},
                                  "_7");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  const std::vector<TrigRow> table = {
      {"c2_9", true, 2, "0.17364817766693036"}, {"s2_9", false, 2, "0.98480775301220802"},
      {"s4_9", false, 4, "0.34202014332566871"}, {"c4_9", true, 4, "0.93969262078590843"},
      {"c1_9", true, 1, "0.76604444311897801"},  {"s1_9", false, 1, "0.64278760968653936"},
  };
  trig_constants(K, 9, table);
  real_scale_entries(K, {"0.12598815766974239", "0.015873015873015872"},
                     {"0.12598815560340881", "0.01587301678955555"});
  DirectSymmetricRForm seven = direct_symmetric_7_r_form();
  seven.constant_suffix = "_7";
  GoodThomasR form;
  form.n1 = 7, form.n2 = 9;
  form.first = direct_symmetric_r(7, seven, ConjugateForm::Negated);
  form.second_real = cooley_tukey_r_module(cooley_tukey_9_r());
  form.second_complex = {"", 9, [](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    return cooley_tukey_3x3_complex(call.power)(K, z).values;
  }};
  run_hartley_of_spectrum(K, good_thomas_r_module(form));
  // 488 additions and subtractions and 62 in the last step; 302 products,
  // 63 scale products; 166 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 302, 166, 0), 550, 302 + 63);
}
