// Hartley transform of length 3: DirectSymmetric_3_R with the conjugate root,
// whose imaginary part is the sine sum, then the last step of HartleyFromDFT.
// a0 = x1 + x2, b0 = x1 - x2; H[0] = (x0 + a0)*s; C = x0 - 0.5*a0 and
// S = sin(2*pi/3)*b0, each one step (in 32f in double, rounded once);
// H[1] = (C + S)*s, H[2] = (C - S)*s in the element precision. Table: 0.5,
// 0.8660254037844386, then the scale values.
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 3) {
  RealKernel K(Family::Hartley, Format::CCS, 3, p, QFX_RECIPE, "DirectSymmetric_3_R + HartleyFromDFT");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  run_hartley_from_dft(K, direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Reordered), -1, "S");
  return expect_hartley_counts(K.finish(), 2, 6, 3, 2);
}
