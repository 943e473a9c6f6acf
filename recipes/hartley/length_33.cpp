// Hartley transform of length 33: GoodThomasHartley 3 x 11.
// n = (11*i + 3*j) mod 33, k = (11*u + 3*v) mod 33. Stage 1 (root power 2):
// class 0 (x0, x11, x22) through the Hartley 3, P = x11 + x22,
// C = x0 - 0.5*P, T = sin(pi/3)*(x11 - x22): module 0 takes x0 + P,
// module 1 C - T, module 2 C + T; the class pairs j = 1 .. 5 (x[3j],
// x[3j + 11], x[3j + 22] mod 33, partners x[33-n]) through the complex
// DirectSymmetric_3 on p + i*q: Pp = p1 + p2, Cp0 = p0 + Pp,
// Cp1 = p0 - 0.5*Pp, Tp = sin(pi/3)*(p1 - p2), the same on q; module 1
// takes s = Cp1 - Tq, d = Cq1 + Tp, module 2 s = Cp1 + Tq, d = Cq1 - Tp.
// Stage 2: for u = 0, 1, 2 RaderHartley_11 with the root power 3
// (modules/hartley/length_11.cpp), whose outputs are the transform's.
// Table: 0.5, sin(pi/3), c1, c2, s1, s2, 0.1, the multipliers of r = 3
// (|2*Re B[k]/10|, |2*Im B[k]/10| for k = 1 .. 4), sqrt(11)/10 as printed,
// then the scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 33) {
  RealKernel K(Family::Hartley, Format::CCS, 33, p, QFX_RECIPE, "GoodThomasHartley_3x11");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"}, "_3");
  DirectSymmetricR::add_constants(K, 5, {"C1", "C2", "S1", "S2"},
                                  {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535",
                                   "0.5877852522924731"});
  // Five of the printed multipliers lie one unit above the nearest double.
  add_rader_hartley_11_constants(K, 3,
                                 {{"k0", "0.1"},
                                  {"br1", "0.014582488655234533"},
                                  {"bi1", "0.6631646485033864", 1},
                                  {"br2", "0.6631375114867465"},
                                  {"bi2", "0.015768349918910414", 1},
                                  {"br3", "0.6435764741901582"},
                                  {"bi3", "0.16065279913205566", 1},
                                  {"br4", "0.6208226732134614", 1},
                                  {"bi4", "0.23362193480940913"},
                                  {"k5", "0.33166247903554", 1}});
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.17407765595569785", "0.030303030303030304");
  DirectSymmetricRForm three = direct_symmetric_3_r_form();
  three.constant_suffix = "_3";
  const GoodThomasHartley form{{3, 11},
                               hartley_of(direct_symmetric_r(3, three, ConjugateForm::Negated)),
                               direct_symmetric_3_complex("C1_3", "S1_3"),
                               {rader_hartley_11()},
                               {}};
  run_good_thomas_hartley(K, form);
  // 172 products; 300 additions and subtractions, 110 of them in double in
  // 32f; 33 scale products.
  // In 32f 100 steps rounded once: 22 in the 3-point stage, 26 per module.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 172, 100, 0), 300, 172 + 33), 110);
}
