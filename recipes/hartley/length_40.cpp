// Hartley transform of length 40: GoodThomasHartley 5 x 8.
// n = (8*j1 + 5*j2) mod 40, k = (8*k1 + 5*k2) mod 40. Stage 1 (root power
// 3): the classes 0 (x0, x8, x16, x24, x32) and 4 (x20, x28, x36, x4, x12)
// through the Hartley 5 (DirectSymmetric_5_R and the last step); the class
// pairs 1/7 (x5, x13, x21, x29, x37), 2/6 (x10, x18, x26, x34, x2) and 3/5
// (x15, x23, x31, x39, x7), partners x[40-n], through the complex
// DirectSymmetric_5 on p + i*q. Stage 2: for k1 = 0..4 a SplitRadixHartley_8
// with the root power 5 in PairInputForm: the position pairs (1, 7),
// (2, 6), (3, 5) are the index pairs (5, 3), (2, 6), (7, 1), so A_1 = a3,
// B_1 = -b3, A_2 = a2, B_2 = b2, A_3 = a1, B_3 = -b1. In 32f m1 and m2 are
// each one product rounded on its own. Table: |cos(4*pi/5)|, cos(2*pi/5),
// sin(2*pi/5), sin(4*pi/5), sqrt(1/2), then the scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 40) {
  RealKernel K(Family::Hartley, Format::CCS, 40, p, QFX_RECIPE, "GoodThomasHartley_5x8");
  DirectSymmetricR::add_constants(K, 5, {"C2", "C1", "S1", "S2"},
                                  {"0.8090169943749475", "0.30901699437494745", "0.9510565162951535",
                                   "0.5877852522924731"});
  trig_constant(K, "c8", false, 1, 8, "0.7071067811865476");
  const GoodThomasHartley form{{5, 8},
                               hartley_of(direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Negated)),
                               direct_symmetric_5_complex(),
                               {split_radix_hartley_8("c8")},
                               {}};
  run_good_thomas_hartley(K, form);
  // 74 products in 42 steps; 258 additions, 40 scale products.
  return expect_counts(expect_steps(K.finish(), 74, 42, 0), 258, 74 + 40);
}
