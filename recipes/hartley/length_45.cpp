// Hartley transform of length 45: GoodThomasHartley 5 x 9.
// n = (9*j1 + 5*j2) mod 45, k = (9*k1 + 5*k2) mod 45. Stage 1 (root power
// 4, the conjugate root of length 5): class 0 (x0, x9, x18, x27, x36)
// through the Hartley 5 (DirectSymmetric_5_R and the last step); the class
// pairs 1/8 (x5, x14, x23, x32, x41), 2/7 (x10, x19, x28, x37, x1), 3/6
// (x15, x24, x33, x42, x6) and 4/5 (x20, x29, x38, x2, x11), partners
// x[45-n], through the complex DirectSymmetric_5 on p + i*q. Stage 2: for
// k1 = 0..4 a CooleyTukeyHartley_9 with the root power 5 (the conjugate
// root of length 3, sigma = -1; twiddle angles 2*pi*5/9 and 2*pi*10/9).
// Table: cos(2*pi/5), |cos(4*pi/5)|, sin(2*pi/5), sin(4*pi/5), 0.5, c3,
// cos(pi/9), sin(pi/9), cos(2*pi/9), sin(2*pi/9), and the products of the
// last four with c3 (double products of the stored doubles; c3*sin(pi/9)
// is one unit below the double nearest to the exact product), then the
// scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 45) {
  RealKernel K(Family::Hartley, Format::CCS, 45, p, QFX_RECIPE, "GoodThomasHartley_5x9");
  DirectSymmetricR::add_constants(K, 5, {"C1", "C2", "S1", "S2"},
                                  {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535",
                                   "0.5877852522924731"});
  K.constant("half", printed_f64("half", 0.5, "0.5"));
  trig_constant(K, "c3", true, 1, 3, "0.8660254037844386");
  trig_constant(K, "c9_5", false, 5, 9, "0.9396926207859084");
  trig_constant(K, "s9_5", true, 5, 9, "0.3420201433256687");
  trig_constant(K, "c9_1", false, 1, 9, "0.766044443118978");
  trig_constant(K, "s9_1", true, 1, 9, "0.6427876096865394");
  folded_constant(K, "c3s9_5", "c3", "s9_5", "0.2961981327260238");
  folded_constant(K, "c3c9_5", "c3", "c9_5", "0.8137976813493737");
  folded_constant(K, "c3c9_1", "c3", "c9_1", "0.6634139481689384");
  folded_constant(K, "c3s9_1", "c3", "s9_1", "0.5566703992264194");
  const GoodThomasHartley form{{5, 9},
                               hartley_of(direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Negated)),
                               direct_symmetric_5_complex(),
                               {cooley_tukey_hartley_9(direct_symmetric_3_complex("half", "c3"), "half", "c3")},
                               {}};
  run_good_thomas_hartley(K, form);
  // 162 products in 106 steps; 344 additions, 45 scale products.
  return expect_counts(expect_steps(K.finish(), 162, 106, 0), 344, 162 + 45);
}
