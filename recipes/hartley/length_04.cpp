// Hartley transform of length 4: Butterflies_4_R (a = x0 + x2, b = x0 - x2,
// c = x1 + x3, d = x1 - x3; C[1] = b, S[1] = d), then the last step:
// H[0] = (a + c)*s, H[2] = (a - c)*s, H[1] = (b + d)*s, H[3] = (b - d)*s.
// No transform constant; table: 1/2, 1/4, 1.
#include "schemes/butterflies.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 4) {
  RealKernel K(Family::Hartley, Format::CCS, 4, p, QFX_RECIPE, "Butterflies_4_R + HartleyFromDFT");
  run_hartley_from_dft(K, butterflies_4_r(), -1, "S");
  return expect_hartley_counts(K.finish(), 0, 8, 0, 0);
}
