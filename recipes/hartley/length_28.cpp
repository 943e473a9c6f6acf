// Hartley transform of length 28: GoodThomasHartley 4 x 7.
// n = (7*j1 + 4*j2) mod 28, k = (7*k1 + 4*k2) mod 28. Stage 1 (root power
// 3, the conjugate root of length 4: h(1) = b - f, h(3) = b + f;
// Z(1) = b + i*f, Z(3) = b - i*f): class 0 (x0, x7, x14, x21) through the
// Hartley 4 (Butterflies_4_R and the last step); the class pairs 1/6 (x4,
// x11, x18, x25), 2/5 (x8, x15, x22, x1) and 3/4 (x12, x19, x26, x5), with
// the partners x[28-n], through the complex Butterflies_4 on p + i*q.
// Stage 2: for k1 = 0..3 a Hartley 7 with the root power 4 in
// PairInputForm: C_k = u0 + c(4k/7)*A_1 + c(8k/7)*A_2 + c(12k/7)*A_3 and
// S_k = sn(4k/7)*B_1 + sn(8k/7)*B_2 + sn(12k/7)*B_3, u0 first, then the
// pairs in position order; each one step in 32f. Table: |cos(6*pi/7)|,
// cos(2*pi/7), |cos(4*pi/7)|, sin(2*pi/7), sin(6*pi/7), sin(4*pi/7), then
// the scale values.
#include "schemes/butterflies.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 28) {
  RealKernel K(Family::Hartley, Format::CCS, 28, p, QFX_RECIPE, "GoodThomasHartley_4x7");
  trig_constant(K, "c7_3", false, 3, 7, "0.9009688679024191");
  trig_constant(K, "c7_1", false, 1, 7, "0.6234898018587335");
  trig_constant(K, "c7_2", false, 2, 7, "0.2225209339563144");
  trig_constant(K, "s7_1", true, 1, 7, "0.7818314824680298");
  trig_constant(K, "s7_3", true, 3, 7, "0.4338837391175581");
  trig_constant(K, "s7_2", true, 2, 7, "0.9749279121818236");
  const GoodThomasHartley form{{4, 7},
                               hartley_of(butterflies_4_r()),
                               complex_of(butterflies_4_r()),
                               {hartley_pairs_direct(7)},
                               {}};
  run_good_thomas_hartley(K, form);
  // 72 products in 24 steps; 176 additions, 28 scale products.
  return expect_counts(expect_steps(K.finish(), 72, 24, 0), 176, 72 + 28);
}
