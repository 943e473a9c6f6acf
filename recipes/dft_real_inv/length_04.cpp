// Real inverse DFT of length 4 from CCS, Pack and Perm: Butterflies_4_H.
// p = r0 + r2, q = r0 - r2, a1 = 2*r1, b1 = 2*i1; x[0] = (p + a1)*s,
// x[2] = (p - a1)*s, x[1] = (q - b1)*s, x[3] = (q + b1)*s. No transform
// constant: the table holds 2.0 and the scale values.
#include "algebra/kernel.h"
#include "schemes/butterflies.h"

QFX_REAL_RECIPE(RealInverse, 4) {
  RealKernel K(Family::RealInverse, fmt, 4, p, QFX_RECIPE, "Butterflies_4_H");
  real_inverse_table(K, {});
  store_real_outputs(K, butterflies_4_h(K, read_half_spectrum(K)));
  return expect_inverse_counts(K.finish(), {6, 0, 2, 4, 4, 0, 0});
}
