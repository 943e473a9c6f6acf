// Hartley transform of length 51: GoodThomasHartley 3 x 17.
// n = (17*t1 + 3*t2) mod 51, k = (17*k1 + 3*k2) mod 51. Stage 1 (root power
// 2): the class of 0 (x0, x17, x34) through the Hartley 3, g = x17 + x34,
// e = x0 - 0.5*g, h = sin(pi/3)*(x17 - x34): module 0 takes x0 + g,
// module 1 e - h, module 2 e + h; for m = 1 .. 8 the classes
// (a, b, c) = (3m, 3m + 17, 3m + 34) mod 51, partners x[51-n], through the
// complex DirectSymmetric_3 on p + i*d: A0 = p(a) + (p(b) + p(c)),
// A1 = p(a) - 0.5*(p(b) + p(c)), A2 = sin(pi/3)*(p(b) - p(c)), B0, B1, B2
// the same on d; module 0 takes P[m] = A0, D[m] = B0, module 1
// P[m] = A1 - B2, D[m] = B1 + A2, module 2 P[m] = A1 + B2, D[m] = B1 - A2.
// Stage 2: for k1 = 0, 1, 2 the Hartley module of 17 with the root w17^3
// on these pairs: RaderWinograd_17_R rotated to w17^3 (g = 3;
// modules/rader_winograd/length_17.cpp, the module of the real forward kernel
// of length 51, with the same reversed imaginary parts) for
// C[k] = Re X[k] and S[k] = -Im X[k], its outputs rounded, then
// T[0] = C[0], T[k] = C[k] + S[k], T[17-k] = C[k] - S[k]
// (schemes/hartley.h); H[(17*k1 + 3*k2) mod 51] = T[k2].
// Table: 0.5, sin(pi/3), cos(pi/4), cos(pi/8), sin(pi/8), 1/16, the pairs
// of the bins 1 to 7 of B3 (2*|Re B3[k]|/16, 2*|Im B3[k]|/16, Im first for
// odd k), then sqrt(17)/16, each the double nearest to its rule; then the
// scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/hartley.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(Hartley, 51) {
  RealKernel K(Family::Hartley, Format::CCS, 51, p, QFX_RECIPE, "GoodThomasHartley_3x17");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"}, "_3");
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(17, 3, k, imag); };
  add_table_constants(K, {
                             {"r", cos2pi_f64(1, 8), "0.70710678118654757"},
                             {"co", cos2pi_f64(1, 16), "0.92387953251128674"},
                             {"si", sin2pi_f64(1, 16), "0.38268343236508978"},
                             {"k0", B(0, false), "0.0625"},
                             {"ki1", B(1, true), "0.28198637102415702"},
                             {"kr1", B(1, false), "0.43140316011432561"},
                             {"kr2", B(2, false), "0.023972509657154296"},
                             {"ki2", B(2, true), "0.51483037864984005"},
                             {"ki3", B(3, true), "0.26714294104925057"},
                             {"kr3", B(3, false), "0.44074896375097311"},
                             {"kr4", B(4, false), "0.40623178445333147"},
                             {"ki4", B(4, true), "0.31717619283272513"},
                             {"ki5", B(5, true), "0.084418884274148426"},
                             {"kr5", B(5, false), "0.50842743039484795"},
                             {"kr6", B(6, false), "0.33572816326715627"},
                             {"ki6", B(6, true), "0.39103912897466114"},
                             {"ki7", B(7, true), "0.26161509500750629"},
                             {"kr7", B(7, false), "0.4440524091413236"},
                             {"k8", B(8, false), "0.25769410160110379"},
                         });
  const RaderWinogradRForm seventeen =
      rader_winograd_r_form(rader_winograd_17_r_form(), 3, rader_winograd_17_r_spectrum(), {2, 4, 6, 7, 8});
  DirectSymmetricRForm three = direct_symmetric_3_r_form();
  three.constant_suffix = "_3";
  const GoodThomasHartley form{{3, 17},
                               hartley_of(direct_symmetric_r(3, three, ConjugateForm::Negated)),
                               direct_symmetric_3_complex("C1_3", "S1_3"),
                               {hartley_from_dft_pairs(seventeen, 3)},
                               {}};
  run_good_thomas_hartley(K, form);
  // 196 products; 498 additions and subtractions, 86 of them in double in
  // 32f; 130 steps rounded once (34 in the 3-point stage, 32 per module);
  // 51 scale products.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 196, 130, 0), 498, 196 + 51), 86);
}
