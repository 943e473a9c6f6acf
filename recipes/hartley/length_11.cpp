// Hartley transform of length 11: DirectSymmetric_11_R, then the last step of
// HartleyFromDFT. Pairs in the order m = 1, 6, 3, 7, 9 (the powers of 6
// modulo 11): a0 .. a4 = x[m] + x[11-m], b0 .. b4 = x[m] - x[11-m].
// Representatives k = 1, 2, 4, 8, 5. Each sum takes its terms in pair order;
// a cosine sum whose first coefficient is positive adds x0 last, one whose
// first coefficient is negative (k = 4, 8, 5) starts from x0; a sine sum
// starts from its first positively weighted term and continues in pair
// order. The module's cosine sums are these; its sine sums are replaced by
// the ones below (Im X[k] = -S[k], and Im X[3] = S[8]). H[0] is the pair
// sums added left to right, then x0; H[8] = C[8] + S[8], H[3] = C[8] - S[8];
// H[k] = C[k] + S[k], H[11-k] = C[k] - S[k] for k = 1, 2, 4, 5. Table:
// |cos(2*pi*j/11)| and then sin(2*pi*j/11) for j = 1, 5, 3, 4, 2, then the
// scale values.
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 11) {
  RealKernel K(Family::Hartley, Format::CCS, 11, p, QFX_RECIPE, "DirectSymmetric_11_R + HartleyFromDFT");
  DirectSymmetricR::add_constants(
      K, 11, {"C1", "C5", "C3", "C4", "C2", "S1", "S5", "S3", "S4", "S2"},
      {"0.8412535328311812", "0.9594929736144974", "0.14231483827328514", "0.6548607339452851",
       "0.41541501300188644", "0.5406408174555976", "0.28173255684142967", "0.9898214418809327",
       "0.7557495743542583", "0.9096319953545183"});
  const DirectSymmetricRForm form = direct_symmetric_11_r_form().with({
      "Im1 = -(S1*b0 - S5*b1 + S3*b2 - S4*b3 - S2*b4)",  // S[1]
      "Im2 = -(S2*b0 + S1*b1 - S5*b2 + S3*b3 - S4*b4)",  // S[2]
      "Im3 = S4*b1 - S3*b0 + S2*b2 + S1*b3 - S5*b4",     // S[8]
      "Im4 = -(S4*b0 + S2*b1 + S1*b2 - S5*b3 + S3*b4)",  // S[4]
      "Im5 = -(S5*b0 - S3*b1 + S4*b2 + S2*b3 + S1*b4)",  // S[5]
  });
  run_hartley_from_dft(K, direct_symmetric_r(11, form, ConjugateForm::Negated), 1, "SSISS");
  return expect_hartley_counts(K.finish(), 50, 70, 11, 10);
}
