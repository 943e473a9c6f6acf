// Hartley transform of length 35: GoodThomasHartley 5 x 7.
// n = (7*j1 + 5*j2) mod 35, k = (7*k1 + 5*k2) mod 35. Stage 1 (root power
// 2): class 0 (x0, x7, x14, x21, x28) through the Hartley 5
// (DirectSymmetric_5_R and the last step); the class pairs 1/6 (x5, x12,
// x19, x26, x33), 2/5 (x10, x17, x24, x31, x3) and 3/4 (x15, x22, x29, x1,
// x8), partners x[35-n], through the complex DirectSymmetric_5 on p + i*q.
// Stage 2: for k1 = 0..4 a Hartley 7 with the root power 5 in
// PairInputForm, C_k = u0 + c(5k/7)*A_1 + c(10k/7)*A_2 + c(15k/7)*A_3 and
// S_k likewise on B_j, u0 first, then the pairs in position order. Table:
// |cos(4*pi/5)|, cos(2*pi/5), sin(4*pi/5), sin(2*pi/5), |cos(4*pi/7)|,
// |cos(6*pi/7)|, cos(2*pi/7), sin(2*pi/7), sin(4*pi/7), sin(6*pi/7), then
// the scale values.
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 35) {
  RealKernel K(Family::Hartley, Format::CCS, 35, p, QFX_RECIPE, "GoodThomasHartley_5x7");
  DirectSymmetricR::add_constants(K, 5, {"C2", "C1", "S2", "S1"},
                                  {"0.8090169943749475", "0.30901699437494745", "0.5877852522924731",
                                   "0.9510565162951535"});
  trig_constant(K, "c7_2", false, 2, 7, "0.2225209339563144");
  trig_constant(K, "c7_3", false, 3, 7, "0.9009688679024191");
  trig_constant(K, "c7_1", false, 1, 7, "0.6234898018587335");
  trig_constant(K, "s7_1", true, 1, 7, "0.7818314824680298");
  trig_constant(K, "s7_2", true, 2, 7, "0.9749279121818236");
  trig_constant(K, "s7_3", true, 3, 7, "0.4338837391175581");
  const GoodThomasHartley form{{5, 7},
                               hartley_of(direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Negated)),
                               direct_symmetric_5_complex(),
                               {hartley_pairs_direct(7)},
                               {}};
  run_good_thomas_hartley(K, form);
  // 146 products in 58 steps; 262 additions, 35 scale products.
  return expect_counts(expect_steps(K.finish(), 146, 58, 0), 262, 146 + 35);
}
