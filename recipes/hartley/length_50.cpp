// Hartley transform of length 50 from its cosine and sine sums by
// GoodThomas_R 25 x 2 (factor 25 on the input), then the last step:
//   stage 1: CooleyTukey_25_R with the root w25^2 on the even samples
//     x[2n] and on x[(2n + 25) mod 50]: the 5-point modules at the
//     frequencies 2 and 4 (pairs in the order 1, 3), the rotations
//     w25^(2*c*f), then one real and two complex 5-point modules over the
//     classes, every cosine-type sum from the class-0 term in pair order;
//   stage 2: Butterflies_2 on each column (no rotations);
//   the last step on one bin of each pair, H[0] = C[0]*s, H[25] = C[25]*s.
// 224 products; in 32f 112 steps, each rounded once.
// Table: |cos(4*pi/5)|, cos(2*pi/5), sin(4*pi/5), sin(2*pi/5); the rotation
// constants of 2*pi*m/25 for m = 2, 8, 6, 4, 16 (sine first), 12; then
// 1/sqrt(50), 1/50, 1.
#include "modules/cooley_tukey/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 50) {
  RealKernel K(Family::Hartley, Format::CCS, 50, p, QFX_RECIPE, "GoodThomas_R 25x2");
  DirectSymmetricR::add_constants(K, 5, {"C2", "C1", "S2", "S1"},
                                  {"0.8090169943749475", "0.30901699437494745", "0.5877852522924731",
                                   "0.9510565162951535"});
  const std::vector<TrigRow> table = {
      {"c2_25", true, 2, "0.8763066800438636"},   {"s2_25", false, 2, "0.48175367410171527"},
      {"c8_25", true, 8, "0.42577929156507266"},  {"s8_25", false, 8, "0.9048270524660196"},
      {"c6_25", true, 6, "0.06279051952931337"},  {"s6_25", false, 6, "0.9980267284282716"},
      {"c4_25", true, 4, "0.5358267949789967"},   {"s4_25", false, 4, "0.8443279255020151"},
      {"s16_25", false, 16, "0.7705132427757893"}, {"c16_25", true, 16, "0.6374239897486897"},
      {"c12_25", true, 12, "0.9921147013144779"}, {"s12_25", false, 12, "0.12533323356430426"},
  };
  trig_constants(K, 25, table);
  real_scale_entries(K, {"0.1414213562373095"});
  GoodThomasR form;
  form.n1 = 25, form.n2 = 2;
  form.first = cooley_tukey_r_module(cooley_tukey_25_r());
  form.second_real = butterflies_2_r();
  form.second_complex = complex_of(butterflies_2_r());
  run_hartley_of_spectrum(K, good_thomas_r_module(form));
  // 354 additions and subtractions and 48 in the last step; 224 products,
  // 50 scale products; 112 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 224, 112, 0), 402, 224 + 50);
}
