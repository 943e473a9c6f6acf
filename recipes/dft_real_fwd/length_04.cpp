// Real forward DFT of length 4 into CCS, Pack and Perm: Butterflies_4_R.
// a = x0 + x2, b = x0 - x2, c = x1 + x3, d = x1 - x3; X[0] = (a + c)*s,
// X[2] = (a - c)*s, Re X[1] = b*s, Im X[1] = 0 - s*d (the product by -i of the
// second radix-2 level as a sign change). No constant products.
#include "schemes/butterflies.h"

QFX_REAL_RECIPE(RealForward, 4) {
  RealKernel K(Family::RealForward, fmt, 4, p, QFX_RECIPE, "Butterflies_4_R");
  run_real_forward(K, butterflies_4_r(), imag_slots({1}));
  return expect_steps(K.finish(), 0, 0, 0);
}
