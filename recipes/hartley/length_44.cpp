// Hartley transform of length 44: GoodThomasHartley 4 x 11.
// n = (11*i + 4*j) mod 44, k = (11*u + 4*v) mod 44. Stage 1 (root power 3,
// the conjugate root of length 4): class 0 (x0, x11, x22, x33) through the
// Hartley 4, e = x0 + x22, f = x0 - x22, p = x11 + x33, m = x11 - x33:
// module 0 takes p + e, module 2 e - p, module 1 f - m, module 3 m + f;
// the class pairs j = 1 .. 5 (x[4j], x[4j + 11], x[4j + 22], x[4j + 33]
// mod 44, partners x[44-n]) through the complex Butterflies_4 on p + i*q:
// ep = p0 + p2, fp = p0 - p2, gp = p1 + p3, hp = p1 - p3, the same on q;
// module 0 takes s = ep + gp, d = eq + gq, module 2 s = ep - gp,
// d = eq - gq, module 1 s = fp - hq, d = fq + hp, module 3 s = fp + hq,
// d = fq - hp. Stage 2: for u = 0 .. 3 RaderHartley_11 with the root
// power 4 (modules/hartley/length_11.cpp), whose outputs are the transform's.
// Table: c1, c2, s1, s2, 0.1, the multipliers of r = 4 (|2*Re B[k]/10|,
// |2*Im B[k]/10|, Im before Re for k = 4), sqrt(11)/10 as printed, then the
// scale values.
#include "modules/hartley/modules.h"
#include "schemes/butterflies.h"

QFX_REAL_RECIPE(Hartley, 44) {
  RealKernel K(Family::Hartley, Format::CCS, 44, p, QFX_RECIPE, "GoodThomasHartley_4x11");
  DirectSymmetricR::add_constants(K, 5, {"C1", "C2", "S1", "S2"},
                                  {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535",
                                   "0.5877852522924731"});
  // Four of the printed multipliers lie one unit above the nearest double.
  add_rader_hartley_11_constants(K, 4,
                                 {{"k0", "0.1"},
                                  {"br1", "0.3780009190896476"},
                                  {"bi1", "0.5450828424811973", 1},
                                  {"br2", "0.18992416871531467"},
                                  {"bi2", "0.6355539395974167", 1},
                                  {"br3", "0.04608617622907071", 1},
                                  {"bi3", "0.6617220446385197"},
                                  {"bi4", "0.5539145271232301"},
                                  {"br4", "0.3649365652299704"},
                                  {"k5", "0.33166247903554", 1}});
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.15075567228888181", "0.022727272727272728");
  const GoodThomasHartley form{{4, 11},
                               hartley_of(butterflies_4_r()),
                               complex_of(butterflies_4_r()),
                               {rader_hartley_11()},
                               {}};
  run_good_thomas_hartley(K, form);
  // 200 products, all in the modules; 400 additions and subtractions, 132
  // of them in double in 32f; 104 steps rounded once (26 per module); 44
  // scale products.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 200, 104, 0), 400, 200 + 44), 132);
}
