// Hartley transform of length 12: GoodThomasHartley 3 x 4.
// n = (4*j1 + 3*j2) mod 12, k = (4*k1 + 3*k2) mod 12. Stage 1 (root power
// 1): the classes 0 (x0, x4, x8) and 2 (x6, x10, x2) through the Hartley 3
// (DirectSymmetric_3_R and the last step: C = u0 - 0.5*(u1 + u2),
// S = c3*(u1 - u2)); the class pair 1/3 (x3, x7, x11 with the partners x9,
// x5, x1) through the complex DirectSymmetric_3 on p + i*q. Stage 2: for
// k1 = 0, 1, 2 a Hartley 4 with the root cubed in PairInputForm:
// h(1) = b - B, h(3) = b + B. In 32f C, S and the real and imaginary parts
// of the complex module's C and E are steps rounded once; all else single.
// Table: 0.5, c3 = sin(2*pi/3), then the scale values.
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 12) {
  RealKernel K(Family::Hartley, Format::CCS, 12, p, QFX_RECIPE, "GoodThomasHartley_3x4");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  const GoodThomasHartley form{{3, 4},
                               hartley_of(direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated)),
                               direct_symmetric_3_complex(),
                               {hartley_pairs_4()},
                               {}};
  run_good_thomas_hartley(K, form);
  // 8 products in 8 steps; 48 additions, 12 scale products.
  return expect_counts(expect_steps(K.finish(), 8, 8, 0), 48, 8 + 12);
}
