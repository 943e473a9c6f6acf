// Real inverse DFT of length 27 from CCS, Pack and Perm:
// CooleyTukey_27_H: residue 0 of k mod 3 (Y[0], Y[3], .., Y[12]) through
// CooleyTukey_9_H (Im X[9] undoubled and times sqrt(3)); residue 1 (X[1],
// X[4], .., conj X[2]) through the complex 9-point inverse DFT by 3 x 3; its
// outputs z[m] rotated by 2*pi*m/27 with the imaginary part folded into h
// (three rotations with a negative cosine held negated); nine 3-point
// real-output columns. In 32f H0 = h*(Im F_0(0) + (Im F_1(0) + Im F_2(0)))
// adds its two single summands in double; the 72 product steps are rounded
// once each. Table: 2.0, the 11 constants of length 9, |cos| and sin of
// 8*pi/9, |cos| and sin of 2*pi*m/27 (m = 1, 4, 7, 2, 5, 8), h*sin and h*|cos|
// of 2*pi*m/27 (m = 1, 2, 4, 5, 7, 8), then the scale values.
#include "modules/cooley_tukey/modules.h"

QFX_REAL_RECIPE(RealInverse, 27) {
  RealKernel K(Family::RealInverse, fmt, 27, p, QFX_RECIPE, "CooleyTukey_27_H");
  real_inverse_table(K, cooley_tukey_27_h_constants());
  store_real_outputs(K, cooley_tukey_h(K, cooley_tukey_27_h(), read_half_spectrum(K, {9})));
  return expect_inverse_counts(K.finish(), {164, 100, 25, 27, -1, -1, 72});
}
