// Hartley transform of length 6: the real forward GoodThomas_3x2_R with the
// conjugate root, then the last step of HartleyFromDFT. DirectSymmetric_3_R
// on (x0; x2, x4) and (x3; x5, x1): p0 = x2 + x4, q0 = x2 - x4, p1 = x5 + x1,
// q1 = x5 - x1; T0 = x0 + p0, T1 = x3 + p1, R0 = x0 - 0.5*p0,
// R1 = x3 - 0.5*p1, J0 = h*q0, J1 = h*q1 (steps). Butterflies_2 over the
// groups: C[0] = T0 + T1, C[3] = T0 - T1, C[1] = R0 - R1, C[2] = R0 + R1,
// I[1] = J1 - J0, I[2] = J0 + J1; H[1] = C[1] - I[1], H[5] = C[1] + I[1],
// H[2] = C[2] - I[2], H[4] = C[2] + I[2]. Table: h = sin(pi/3), 0.5, then
// the scale values (in 64f 1/sqrt(6) is 0.40824829046386307).
#include "schemes/good_thomas.h"
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 6) {
  RealKernel K(Family::Hartley, Format::CCS, 6, p, QFX_RECIPE, "GoodThomas_3x2_R + HartleyFromDFT");
  DirectSymmetricR::add_constants(K, 3, {"S1", "C1"}, {"0.8660254037844386", "0.5"});
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.40824829046386307");
  const Module<RealInputForm> ds3 = direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Reordered);
  const GoodThomasR form{3, 2, ds3, butterflies_2_r(), complex_of(butterflies_2_r()), {"Y", "Z"}};
  run_hartley_from_dft(K, good_thomas_r_module(form), -1, "II");
  return expect_hartley_counts(K.finish(), 4, 18, 6, 4);
}
