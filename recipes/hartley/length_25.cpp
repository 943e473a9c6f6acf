// Hartley transform of length 25 by CooleyTukeyHartley, R = 5 classes of
// M = 5: class 0 (x[0], x[5], .., x[20]) by the 5-point Hartley computation
// (C1 = x0 + c1*a0 - c2*a1, C2 = x0 - c2*a0 + c1*a1, S1, S2, then C + S,
// C - S); the class pairs r = 1, 2 (p and q at 1, 6, .., 21 and 2, 7, .., 22)
// by the complex DirectSymmetric_5, its real-coefficient parts combined last;
// the twiddles w25^(r*j); the 5-point combination E1 = A0 + c1*P1 - c2*P2,
// F1 = s1*Q1 + s2*Q2, E2 = A0 - c2*P1 + c1*P2, F2 = s2*Q1 - s1*Q2.
// Order of the sums left free: X0 = (a0 + a1) + x0 and H[j] = (A0 + P1) + P2;
// the pair modules' Y0 = (u0 + a0) + a1.
// 112 products; in 32f 56 steps, each rounded once.
// Table: cos(2*pi/5), |cos(4*pi/5)|, sin(2*pi/5), sin(4*pi/5); cos and sin
// of 2*pi*j/25 for j = 1, 4, 2, 3; sin and |cos| of 2*pi*8/25; cos and sin
// of 2*pi*6/25; then 0.2, 0.04, 1.
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 25) {
  RealKernel K(Family::Hartley, Format::CCS, 25, p, QFX_RECIPE, "CooleyTukeyHartley");
  DirectSymmetricR::add_constants(K, 5, {"C1", "C2", "S1", "S2"},
                                  {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535",
                                   "0.5877852522924731"});
  const std::vector<TrigRow> table = {
      {"c1_25", true, 1, "0.9685831611286311"},  {"s1_25", false, 1, "0.2486898871648548"},
      {"c4_25", true, 4, "0.5358267949789967"},  {"s4_25", false, 4, "0.8443279255020151"},
      {"c2_25", true, 2, "0.8763066800438636"},  {"s2_25", false, 2, "0.48175367410171527"},
      {"c3_25", true, 3, "0.7289686274214116"},  {"s3_25", false, 3, "0.6845471059286887"},
      {"s8_25", false, 8, "0.9048270524660196"}, {"c8_25", true, 8, "0.42577929156507266"},
      {"c6_25", true, 6, "0.06279051952931337"}, {"s6_25", false, 6, "0.9980267284282716"},
  };
  trig_constants(K, 25, table);
  real_scale_entries(K, {"0.2"});
  write_hartley(K, cooley_tukey_hartley(K, cooley_tukey_hartley_25(), real_inputs(K)));
  // 176 additions and subtractions, 112 products, 25 scale products.
  return expect_counts(expect_steps(K.finish(), 112, 56, 0), 176, 112 + 25);
}
