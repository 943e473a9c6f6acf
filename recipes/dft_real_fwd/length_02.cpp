// Real forward DFT of length 2 into CCS, Pack and Perm: Butterflies_2_R.
// u = x0 + x1, v = x0 - x1; X[0] = u*s, X[1] = s*v, both real. No constant
// products: every operation in the element precision.
#include "schemes/butterflies.h"

QFX_REAL_RECIPE(RealForward, 2) {
  RealKernel K(Family::RealForward, fmt, 2, p, QFX_RECIPE, "Butterflies_2_R");
  run_real_forward(K, butterflies_2_r(), {});
  return expect_steps(K.finish(), 0, 0, 0);
}
