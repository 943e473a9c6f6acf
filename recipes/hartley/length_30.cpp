// Hartley transform of length 30: GoodThomasHartley 3 x 5 x 2, every root
// power 1. n = (10*j1 + 6*j2 + 15*j3) mod 30, likewise k. Stage 1: the
// self-symmetric classes (0, 0) = (x0, x10, x20) and (0, 1) = (x15, x25,
// x5) through the Hartley 3 (DirectSymmetric_3_R and the last step); the
// class pairs (1, 0)/(4, 0) (x6, x16, x26), (1, 1)/(4, 1) (x21, x1, x11),
// (2, 0)/(3, 0) (x12, x22, x2) and (2, 1)/(3, 1) (x27, x7, x17), partners
// x[30-n], through the complex DirectSymmetric_3 on p + i*q. Stage 2: for
// each k1 and j3 a Hartley 5 in PairInputForm (all its classes are
// self-symmetric): C_k = u0 + c(k/5)*A_1 + c(2k/5)*A_2,
// S_k = sn(k/5)*B_1 + sn(2k/5)*B_2. Stage 3: for each (k1, k2) a Hartley 2
// of the outputs of j3 = 0 and j3 = 1. Table: 0.5, c3, cos(2*pi/5),
// |cos(4*pi/5)|, sin(2*pi/5), sin(4*pi/5), then the scale values.
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 30) {
  RealKernel K(Family::Hartley, Format::CCS, 30, p, QFX_RECIPE, "GoodThomasHartley_3x5x2");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  trig_constant(K, "c5_1", false, 1, 5, "0.30901699437494745");
  trig_constant(K, "c5_2", false, 2, 5, "0.8090169943749475");
  trig_constant(K, "s5_1", true, 1, 5, "0.9510565162951535");
  trig_constant(K, "s5_2", true, 2, 5, "0.5877852522924731");
  const GoodThomasHartley form{{3, 5, 2},
                               hartley_of(direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated)),
                               direct_symmetric_3_complex(),
                               {hartley_pairs_direct(5), hartley_pairs_direct(2)},
                               {}};
  run_good_thomas_hartley(K, form);
  // 68 products in 44 steps; 186 additions, 30 scale products.
  return expect_counts(expect_steps(K.finish(), 68, 44, 0), 186, 68 + 30);
}
