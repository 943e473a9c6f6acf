// Hartley transform of length 42: GoodThomasHartley 2 x 3 x 7, root powers
// 1, 2, 6. n = (21*j1 + 14*j2 + 6*j3) mod 42, likewise k. Stage 1: the
// class (0, 0) (x0, x21) through the Hartley 2; the ten class pairs, each
// under its representative ((0, 1) x6, x27; (0, 2) x12, x33; (0, 3) x18,
// x39; (1, 0) x14, x35; (1, 1) x20, x41; (1, 2) x26, x5; (1, 3) x32, x11;
// (1, 4) x38, x17; (1, 5) x2, x23; (1, 6) x8, x29; partners x[42-n])
// through the complex Butterflies_2 on p + i*q. Stage 2 (the conjugate
// root of length 3): for k1 = 0, 1 the self-symmetric class j3 = 0 through
// a Hartley 3 in PairInputForm and the pairs j3/(7-j3), j3 = 1, 2, 3,
// through the complex DirectSymmetric_3 on the values of (0, j3), (1, j3)
// and the conjugate of (1, 7-j3). Stage 3: for each (k1, k2) a Hartley 7
// with the root power 6 in PairInputForm, u0 first, then the pairs in
// position order. Table: 0.5, c3, cos(2*pi/7), |cos(4*pi/7)|,
// |cos(6*pi/7)|, sin(2*pi/7), sin(4*pi/7), sin(6*pi/7), then the scale
// values.
#include "schemes/butterflies.h"
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 42) {
  RealKernel K(Family::Hartley, Format::CCS, 42, p, QFX_RECIPE, "GoodThomasHartley_2x3x7");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  trig_constant(K, "c7_1", false, 1, 7, "0.6234898018587335");
  trig_constant(K, "c7_2", false, 2, 7, "0.2225209339563144");
  trig_constant(K, "c7_3", false, 3, 7, "0.9009688679024191");
  trig_constant(K, "s7_1", true, 1, 7, "0.7818314824680298");
  trig_constant(K, "s7_2", true, 2, 7, "0.9749279121818236");
  trig_constant(K, "s7_3", true, 3, 7, "0.4338837391175581");
  const GoodThomasHartley form{{2, 3, 7},
                               hartley_of(butterflies_2_r()),
                               complex_of(butterflies_2_r()),
                               {hartley_pairs_direct(3), hartley_pairs_direct(7)},
                               {direct_symmetric_3_complex(), {}}};
  run_good_thomas_hartley(K, form);
  // 136 products in 64 steps; 306 additions, 42 scale products.
  return expect_counts(expect_steps(K.finish(), 136, 64, 0), 306, 136 + 42);
}
