// Hartley transform of length 36: GoodThomasHartley 4 x 9.
// n = (9*j1 + 4*j2) mod 36, k = (9*k1 + 4*k2) mod 36. Stage 1 (plain root:
// h(1) = b + f, Z(1) = b - i*f): class 0 (x0, x9, x18, x27) through the
// Hartley 4 (Butterflies_4_R and the last step); the class pairs 1/8 (x4,
// x13, x22, x31), 2/7 (x8, x17, x26, x35), 3/6 (x12, x21, x30, x3) and 4/5
// (x16, x25, x34, x7), partners x[36-n], through the complex Butterflies_4
// on p + i*q. Stage 2: for k1 = 0..3 a CooleyTukeyHartley_9 with the root
// power 4 (plain root of length 3, sigma = +1; twiddle angles 2*pi*4/9 and
// 2*pi*8/9). Table: 0.5, c3, sin(8*pi/9), |cos(8*pi/9)|, cos(16*pi/9),
// |sin(16*pi/9)|, the products of the last four with c3 (double products
// of the stored doubles), then the scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"
#include "schemes/butterflies.h"

QFX_REAL_RECIPE(Hartley, 36) {
  RealKernel K(Family::Hartley, Format::CCS, 36, p, QFX_RECIPE, "GoodThomasHartley_4x9");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  trig_constant(K, "s9_4", true, 4, 9, "0.3420201433256687");
  trig_constant(K, "c9_4", false, 4, 9, "0.9396926207859084");
  trig_constant(K, "c9_8", false, 8, 9, "0.766044443118978");
  trig_constant(K, "s9_8", true, 8, 9, "0.6427876096865394");
  folded_constant(K, "c3s9_4", "S1", "s9_4", "0.2961981327260238");
  folded_constant(K, "c3c9_4", "S1", "c9_4", "0.8137976813493737");
  folded_constant(K, "c3s9_8", "S1", "s9_8", "0.5566703992264194");
  folded_constant(K, "c3c9_8", "S1", "c9_8", "0.6634139481689384");
  const GoodThomasHartley form{{4, 9},
                               hartley_of(butterflies_4_r()),
                               complex_of(butterflies_4_r()),
                               {cooley_tukey_hartley_9(direct_symmetric_3_complex(), "C1", "S1")},
                               {}};
  run_good_thomas_hartley(K, form);
  // 72 products in 56 steps; 232 additions, 36 scale products.
  return expect_counts(expect_steps(K.finish(), 72, 56, 0), 232, 72 + 36);
}
