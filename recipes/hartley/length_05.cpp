// Hartley transform of length 5: DirectSymmetric_5_R with the conjugate root,
// then the last step of HartleyFromDFT. Pairs a0 = x1 + x4, a1 = x3 + x2,
// b0 = x1 - x4, b1 = x3 - x2; C[0] = (a0 + a1) + x0;
// C[1] = (C1*a0 - C2*a1) + x0, C[2] = (x0 - C2*a0) + C1*a1;
// S[1] = S1*b0 - S2*b1, S[2] = S2*b0 + S1*b1 (the conjugate root takes the
// negation of the module's Im X[1] with its terms in pair order); each one
// step. H[1] = C[1] + S[1], H[4] = C[1] - S[1], H[2] = C[2] + S[2],
// H[3] = C[2] - S[2]. Table: c1, c2, s1, s2, then the scale values (in 32f
// 1/5 is the single 0.20000000298023224).
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 5) {
  RealKernel K(Family::Hartley, Format::CCS, 5, p, QFX_RECIPE, "DirectSymmetric_5_R + HartleyFromDFT");
  DirectSymmetricR::add_constants(
      K, 5, {"C1", "C2", "S1", "S2"},
      {"0.30901699437494745", "0.80901699437494745", "0.95105651629515353", "0.58778525229247314"});
  if (p == Prec::F32) K.scale_entries(EntryKind::F32x1, "", "0.20000000298023224");
  run_hartley_from_dft(K, direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Reordered), -1, "SS");
  return expect_hartley_counts(K.finish(), 8, 16, 5, 4);
}
