// Real inverse DFT of length 2 from CCS, Pack and Perm: Butterflies_2_H.
// x[0] = (r0 + r1)*s, x[1] = (r0 - r1)*s. No inner bin, so no doubling and
// no transform constant: the table holds only the scale values.
#include "algebra/kernel.h"
#include "schemes/butterflies.h"

QFX_REAL_RECIPE(RealInverse, 2) {
  RealKernel K(Family::RealInverse, fmt, 2, p, QFX_RECIPE, "Butterflies_2_H");
  real_inverse_table(K, {});
  store_real_outputs(K, butterflies_2_h(K, read_half_spectrum(K)));
  return expect_inverse_counts(K.finish(), {2, 0, 0, 2, 3, 0, 0});
}
