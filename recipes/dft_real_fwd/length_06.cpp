// Real forward DFT of length 6 into CCS, Pack and Perm: GoodThomas_3x2_R.
// Groups (x0, x2, x4) -> Y and (x3, x5, x1) -> Z through DirectSymmetric_3_R
// with the root squared: Y0 = u + (v + w), Re Y1 = u - 0.5*(v + w),
// Im Y1 = c3*(v - w) (the conjugate of the plain output 1). Column 0 through
// Butterflies_2_R: X[0] = Y0 + Z0, X[3] = Y0 - Z0; column 1 through
// Butterflies_2: X[2] = Y1 + Z1, and X[1] the conjugate of Y1 - Z1, its
// imaginary part written 0 - s*(Im Y1 - Im Z1). In 32f Re Y1 and Im Y1 are
// steps rounded once; every output is a single value scaled in single
// precision. Table: 0.5 (C1), c3 = sin(pi/3) (S1), then the scale values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 6) {
  RealKernel K(Family::RealForward, fmt, 6, p, QFX_RECIPE, "GoodThomas_3x2_R");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  const Module<RealInputForm> ds3 = direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Reordered);
  const GoodThomasR form{3, 2, ds3, butterflies_2_r(), complex_of(butterflies_2_r()), {"Y", "Z"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1}));
  // 4 products, 14 additions and 1 sign change, 6 scale products.
  return expect_counts(expect_steps(K.finish(), 4, 4, 0), 14 + 1, 4 + 6);
}
