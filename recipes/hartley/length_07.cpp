// Hartley transform of length 7: DirectSymmetric_7_R with the conjugate root,
// then the last step of HartleyFromDFT. Pairs a0 = x1 + x6, a1 = x5 + x2,
// a2 = x4 + x3 and b0, b1, b2 the differences; C[0] = ((a0 + a1) + a2) + x0;
// C[1] = ((C1*a0 - C2*a1) - C3*a2) + x0, C[2] = ((x0 - C2*a0) - C3*a1) + C1*a2,
// C[3] = ((x0 - C3*a0) + C1*a1) - C2*a2; the conjugate root takes each
// sine sum with its terms in pair order, the first positive one in front:
// S[1] = (S1*b0 - S2*b1) - S3*b2, S[2] = (S2*b0 + S3*b1) + S1*b2,
// S[3] = (S3*b0 + S1*b1) - S2*b2; each one step. H[k] = C[k] + S[k],
// H[7-k] = C[k] - S[k]. Table: c1, c2, c3, s1, s2, s3, then the scale
// values (in 64f 1/sqrt(7) is 0.3779644730092272).
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 7) {
  RealKernel K(Family::Hartley, Format::CCS, 7, p, QFX_RECIPE, "DirectSymmetric_7_R + HartleyFromDFT");
  DirectSymmetricR::add_constants(K, 7, {"C1", "C2", "C3", "S1", "S2", "S3"},
                                  {"0.62348980185873348", "0.22252093395631439", "0.90096886790241915",
                                   "0.7818314824680298", "0.97492791218182362", "0.43388373911755812"});
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.3779644730092272");
  run_hartley_from_dft(K, direct_symmetric_r(7, direct_symmetric_7_r_form(), ConjugateForm::Reordered), -1, "SSS");
  return expect_hartley_counts(K.finish(), 18, 30, 7, 6);
}
