// Hartley transform of length 15: GoodThomasHartley 3 x 5.
// n = (5*j1 + 3*j2) mod 15, k = (5*k1 + 3*k2) mod 15. Stage 1 (root power
// 2, the conjugate root of length 3: h(1) = C - c3*b, h(2) = C + c3*b):
// class 0 (x0, x5, x10) through the Hartley 3; the class pairs 1/4 (x3, x8,
// x13; partners x12, x7, x2) and 2/3 (x6, x11, x1; partners x9, x4, x14)
// through the complex DirectSymmetric_3 on p + i*q. Stage 2: for k1 = 0, 1,
// 2 a Hartley 5 with the root power 3 in PairInputForm: u0 the class-0
// value, the position pairs (1, 4) and (2, 3) the values of the pairs 1/4
// and 2/3; C_k = u0 + c(3k/5)*A_1 + c(6k/5)*A_2 and
// S_k = sn(3k/5)*B_1 + sn(6k/5)*B_2, u0 first, then the pairs in position
// order. Table: 0.5, c3, |cos(4*pi/5)|, cos(2*pi/5), sin(2*pi/5),
// sin(4*pi/5), then the scale values.
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 15) {
  RealKernel K(Family::Hartley, Format::CCS, 15, p, QFX_RECIPE, "GoodThomasHartley_3x5");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  trig_constant(K, "c5_2", false, 2, 5, "0.8090169943749475");
  trig_constant(K, "c5_1", false, 1, 5, "0.30901699437494745");
  trig_constant(K, "s5_1", true, 1, 5, "0.9510565162951535");
  trig_constant(K, "s5_2", true, 2, 5, "0.5877852522924731");
  const GoodThomasHartley form{{3, 5},
                               hartley_of(direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated)),
                               direct_symmetric_3_complex(),
                               {hartley_pairs_direct(5)},
                               {}};
  run_good_thomas_hartley(K, form);
  // 34 products in 22 steps; 78 additions, 15 scale products.
  return expect_counts(expect_steps(K.finish(), 34, 22, 0), 78, 34 + 15);
}
