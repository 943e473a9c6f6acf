// Real forward DFT of length 10 into CCS, Pack and Perm: GoodThomas_5x2_R.
// Groups (x0, x2, x4, x6, x8) -> Y and (x5, x7, x9, x1, x3) -> Z through
// DirectSymmetric_5_R with the root squared: the pairs a0 = y1 + y4,
// a1 = y3 + y2, b0 = y1 - y4, b1 = y3 - y2; Y0 = (a0 + a1) + y0;
// Re Y1 = (y0 - C2*a0) + C1*a1 and Im Y1 = -F, F = S2*b0 + S1*b1 (the plain
// output 2, F carried with its sign); Re Y2 = (C1*a0 - C2*a1) + y0 and
// Im Y2 = S1*b0 - S2*b1 (the conjugate of the plain output 1). Column 0
// through Butterflies_2_R (X[0], X[5]), columns 1 and 2 through Butterflies_2
// (X[2], X[7] -> X[3]; X[4], X[9] -> X[1]); Im X[2] = 0 - s*(F_Y + F_Z),
// Im X[3] = 0 - s*(F_Z - F_Y), Im X[1] = 0 - s*(Im Y2 - Im Z2). In 32f the
// four values of each group are steps rounded once; every output is a single
// value scaled in single precision. Table: C2, C1, S2, S1, then the scale
// values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 10) {
  RealKernel K(Family::RealForward, fmt, 10, p, QFX_RECIPE, "GoodThomas_5x2_R");
  DirectSymmetricR::add_constants(
      K, 5, {"C2", "C1", "S2", "S1"},
      {"0.8090169943749475", "0.30901699437494745", "0.5877852522924731", "0.9510565162951535"});
  const Module<RealInputForm> ds5 = direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Reordered);
  const GoodThomasR form{5, 2, ds5, butterflies_2_r(), complex_of(butterflies_2_r()), {"Y", "Z"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 2, 3}));
  // 16 products, 34 additions and 3 sign changes, 10 scale products.
  return expect_counts(expect_steps(K.finish(), 16, 8, 0), 34 + 3, 16 + 10);
}
