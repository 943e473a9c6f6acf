// Hartley transform of length 55: GoodThomasHartley 5 x 11.
// n = (11*i + 5*j) mod 55, k = (11*u + 5*v) mod 55. Stage 1 (the plain root
// of length 5): class 0 (x0, x11, x22, x33, x44) through the Hartley 5,
// DirectSymmetric_5_R in its own order, P1 = x11 + x44, P2 = x22 + x33,
// Q1 = x11 - x44, Q2 = x22 - x33, C0 = (P1 + P2) + x0,
// C1 = (c1*P1 - c2*P2) + x0, C2 = (x0 - c2*P1) + c1*P2,
// S1 = s1*Q1 + s2*Q2, S2 = s2*Q1 - s1*Q2: modules 0, 1, 4, 2, 3 take C0,
// C1 + S1, C1 - S1, C2 + S2, C2 - S2; the class pairs j = 1 .. 5 (x[5j],
// x[5j + 11], .., x[5j + 44] mod 55, partners x[55-n]) through the complex
// DirectSymmetric_5 on p + i*q, the centre value first:
// F0 = (e0 + P1) + P2, Re F1 = (e0 + c1*P1) - c2*P2,
// Re F2 = (e0 - c2*P1) + c1*P2 and the sine sums, on p and on q; module u
// takes s = Re Fp[u] - Im Fq[u], d = Re Fq[u] + Im Fp[u]. Stage 2: for
// u = 0 .. 4 RaderHartley_11 with the root power 5
// (modules/hartley/length_11.cpp), whose outputs are the transform's; the
// five-point constants serve both stages. Table: c1, c2, s1, s2, 0.1, the
// multipliers of r = 5 (|2*Re B[k]/10|, |2*Im B[k]/10|, Im before Re for
// k = 1, 2), sqrt(11)/10 as printed, then the scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 55) {
  RealKernel K(Family::Hartley, Format::CCS, 55, p, QFX_RECIPE, "GoodThomasHartley_5x11");
  DirectSymmetricR::add_constants(K, 5, {"C1", "C2", "S1", "S2"},
                                  {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535",
                                   "0.5877852522924731"});
  // Four of the printed multipliers lie one unit above the nearest double.
  add_rader_hartley_11_constants(K, 5,
                                 {{"k0", "0.1"},
                                  {"bi1", "0.527940098934659"},
                                  {"br1", "0.4015958813743768"},
                                  {"bi2", "0.6258085634010284", 1},
                                  {"br2", "0.2199173525985185", 1},
                                  {"br3", "0.35166595918026655"},
                                  {"bi3", "0.5624331543870997"},
                                  {"br4", "0.639575621015979", 1},
                                  {"bi4", "0.1759062960840939"},
                                  {"k5", "0.33166247903554", 1}});
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.13483997249264842", "0.01818181818181818");
  const GoodThomasHartley form{{5, 11},
                               hartley_of(direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Negated)),
                               direct_symmetric_5_complex(),
                               {rader_hartley_11()},
                               {}};
  run_good_thomas_hartley(K, form);
  // 338 products; 566 additions and subtractions, 231 of them in double in
  // 32f; 174 steps rounded once (4 on class 0, 8 on each class pair, 26 per
  // module); 55 scale products.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 338, 174, 0), 566, 338 + 55), 231);
}
