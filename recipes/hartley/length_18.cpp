// Hartley transform of length 18: GoodThomasHartley 2 x 9.
// n = (9*j1 + 2*j2) mod 18, k = (9*k1 + 2*k2) mod 18. Stage 1: class 0
// (x0, x9) through the Hartley 2; the class pairs 1/8, 2/7, 3/6, 4/5 (x2,
// x11; x4, x13; x6, x15; x8, x17, with the partners x16, x7; x14, x5; x12,
// x3; x10, x1) through the complex Butterflies_2 on p + i*q. Stage 2: for
// k1 = 0, 1 a CooleyTukeyHartley_9 with the root power 2 (sigma = -1,
// twiddle angles 2*pi*2/9 and 2*pi*4/9); k1 = 0 gives the even outputs,
// k1 = 1 the odd ones. In 32f each of Cg, Sg, the complex 3's C and E
// parts, Re T(m), R(m) and V is a step rounded once. Table: 0.5, c3,
// cos(4*pi/9), sin(4*pi/9), sin(8*pi/9), |cos(8*pi/9)|, and their products
// with c3 (double products of the stored doubles), then the scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"
#include "schemes/butterflies.h"

QFX_REAL_RECIPE(Hartley, 18) {
  RealKernel K(Family::Hartley, Format::CCS, 18, p, QFX_RECIPE, "GoodThomasHartley_2x9");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  trig_constant(K, "c9_2", false, 2, 9, "0.17364817766693036");
  trig_constant(K, "s9_2", true, 2, 9, "0.984807753012208");
  trig_constant(K, "s9_4", true, 4, 9, "0.3420201433256687");
  trig_constant(K, "c9_4", false, 4, 9, "0.9396926207859084");
  folded_constant(K, "c3c9_2", "S1", "c9_2", "0.1503837331804353");
  folded_constant(K, "c3s9_2", "S1", "s9_2", "0.8528685319524432");
  folded_constant(K, "c3s9_4", "S1", "s9_4", "0.2961981327260238");
  folded_constant(K, "c3c9_4", "S1", "c9_4", "0.8137976813493737");
  const GoodThomasHartley form{{2, 9},
                               hartley_of(butterflies_2_r()),
                               complex_of(butterflies_2_r()),
                               {cooley_tukey_hartley_9(direct_symmetric_3_complex(), "C1", "S1")},
                               {}};
  run_good_thomas_hartley(K, form);
  // 36 products in 28 steps; 98 additions, 18 scale products.
  return expect_counts(expect_steps(K.finish(), 36, 28, 0), 98, 36 + 18);
}
