// Hartley transform of length 8: the real forward SplitRadixReal_8, then the
// last step of HartleyFromDFT. e_j = x_j + x_{j+4}, f_j = x_j - x_{j+4};
// P = r*f1, Q = r*f3 (r = sqrt(1/2), the only products, one step each);
// U = P - Q, V = P + Q; C[1] = f0 + U, C[3] = f0 - U, S[1] = f2 + V;
// C[2] = e0 - e2, S[2] = e1 - e3; E = e0 + e2, O = e1 + e3, C[0] = E + O,
// C[4] = E - O. The module forms the sine sum of bin 3 as S[3] = V - f2 (the
// real forward kernel's (u + v) - b1), so H[3] = C[3] + S[3] and
// H[5] = C[3] - S[3]; H[k] = C[k] + S[k], H[8-k] = C[k] - S[k] otherwise.
// Table: r, then the scale values (in 64f 1/sqrt(8) is 0.35355339059327373).
#include "schemes/hartley.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(Hartley, 8) {
  RealKernel K(Family::Hartley, Format::CCS, 8, p, QFX_RECIPE, "SplitRadixReal_8 + HartleyFromDFT");
  split_radix_r_constants(K, 8, {"cos_pi_4"}, {"0.70710678118654757"});
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.35355339059327373");
  const Module<RealInputForm> sr8{"SplitRadixReal_8", 8, split_radix_r};
  run_hartley_from_dft(K, sr8, 1, "SSS");
  return expect_hartley_counts(K.finish(), 2, 26, 2, 2);
}
