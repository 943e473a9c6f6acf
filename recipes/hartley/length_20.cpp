// Hartley transform of length 20: GoodThomasHartley 5 x 4.
// n = (4*j1 + 5*j2) mod 20, k = (4*k1 + 5*k2) mod 20. Stage 1 (root power
// 4, the conjugate root of length 5): the classes 0 (x0, x4, x8, x12, x16)
// and 2 (x10, x14, x18, x2, x6) through the Hartley 5 (DirectSymmetric_5_R
// and the last step); the class pair 1/3 (x5, x9, x13, x17, x1; partners
// x15, x11, x7, x3, x19) through the complex DirectSymmetric_5 on p + i*q.
// Stage 2: for k1 = 0..4 a Hartley 4 with the plain root in PairInputForm
// (h(1) = b + B, h(3) = b - B). In 32f every cosine and sine sum of the
// 5-point modules (per part in the complex one) is a step rounded once.
// Table: cos(2*pi/5), |cos(4*pi/5)|, sin(2*pi/5), sin(4*pi/5), then the
// scale values.
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 20) {
  RealKernel K(Family::Hartley, Format::CCS, 20, p, QFX_RECIPE, "GoodThomasHartley_5x4");
  DirectSymmetricR::add_constants(K, 5, {"C1", "C2", "S1", "S2"},
                                  {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535",
                                   "0.5877852522924731"});
  const GoodThomasHartley form{{5, 4},
                               hartley_of(direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Negated)),
                               direct_symmetric_5_complex(),
                               {hartley_pairs_4()},
                               {}};
  run_good_thomas_hartley(K, form);
  // 32 products in 16 steps; 104 additions, 20 scale products.
  return expect_counts(expect_steps(K.finish(), 32, 16, 0), 104, 32 + 20);
}
