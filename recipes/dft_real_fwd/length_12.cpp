// Real forward DFT of length 12 into CCS, Pack and Perm: GoodThomas_4x3_R.
// Groups (x0, x3, x6, x9) -> A, (x4, x7, x10, x1) -> B and
// (x8, x11, x2, x5) -> D through Butterflies_4_R with the root cubed:
// A0 = (y0 + y2) + (y1 + y3), A2 = (y0 + y2) - (y1 + y3), Re A1 = y0 - y2,
// Im A1 = y1 - y3 (the conjugate of the plain output 1). Columns 0 and 2
// through DirectSymmetric_3_R: X[0] = A0 + (B0 + D0),
// Re X[4] = A0 - 0.5*(B0 + D0), Im X[4] = 0 - (c3*(B0 - D0))*s; X[6], and
// X[10] written conjugated as X[2]: Re X[2] = A2 - 0.5*(B2 + D2),
// Im X[2] = s*(c3*(B2 - D2)). Column 1 through DirectSymmetric_3:
// X[3] = A1 + (B1 + D1); R = Re A1 - 0.5*(Re B1 + Re D1), Q likewise on the
// imaginary parts, Mr = c3*(Re B1 - Re D1), Mi = c3*(Im B1 - Im D1);
// X[7] = (R + Mi) + i*(Q - Mr) and X[11] = (R - Mi) + i*(Q + Mr), written
// conjugated as X[5] and X[1] (Im as 0 - s*v). In 32f R, Q, Mr and Mi are
// steps rounded once; Re X[4], Im X[4], Re X[2] and Im X[2] are still steps
// when scaled and are scaled in double before their one rounding.
// Table: 0.5 (C1), c3 = sin(pi/3) (S1), then the scale values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 12) {
  RealKernel K(Family::RealForward, fmt, 12, p, QFX_RECIPE, "GoodThomas_4x3_R");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  const Module<RealInputForm> ds3 = direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Reordered);
  const GoodThomasR form{4, 3, butterflies_4_r(), ds3, complex_of(ds3), {"A", "B", "D"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 4, 5}));
  // 8 products, 38 additions and 3 sign changes, 12 scale products.
  return expect_counts(expect_steps(K.finish(), 8, 8, 4), 38 + 3, 8 + 12);
}
