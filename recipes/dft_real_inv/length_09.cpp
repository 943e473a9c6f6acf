// Real inverse DFT of length 9 from CCS, Pack and Perm:
// CooleyTukey_9_H: residue 0 of k mod 3 (Y[0], Y[3]) through DirectSymmetric_3_H with Im X[3]
// undoubled and times sqrt(3); residue 1 (X[1], X[4], conj X[2]) through
// the complex DirectSymmetric_3 (root exp(+2*pi*i/3)); its outputs 1 and 2
// rotated by 2*pi/9 and 4*pi/9 with the imaginary part folded into h*sin,
// h*cos; three 3-point real-output columns. In 32f the 14 product steps are
// rounded once each. Table: the doubling 2.0 (first in 64f, after the
// transform constants as a float in 32f), 0.5, sqrt(3), h, cos and sin of
// 2*pi/9 and 4*pi/9, their folded products with h, then the scale values.
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealInverse, 9) {
  RealKernel K(Family::RealInverse, fmt, 9, p, QFX_RECIPE, "CooleyTukey_9_H");
  real_inverse_table(K, cooley_tukey_9_h_constants());
  store_real_outputs(K, cooley_tukey_h(K, cooley_tukey_9_h(), read_half_spectrum(K, {3})));
  return expect_inverse_counts(K.finish(), {32, 18, 7, 9, -1, -1, 14});
}
