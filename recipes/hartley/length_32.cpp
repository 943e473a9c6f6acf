// Hartley transform of length 32: SplitRadixHartley on the levels 32, 16, 8
// and 4, the pair sums and differences x[n] +- x[32-n] formed once.
//   level 4: the butterfly on x[0], x[16] and the pair 8;
//   level 8: pairs 4 and 20, Butterflies_2, Y[1] = w8*Z[1] by two products;
//   level 16: pairs 2, 10, 18, 26, Butterflies_4, twiddles w16^k (k = 2 by
//     two products, k = 1 and 3 rotations);
//   level 32: pairs 1, 5, .., 29, CooleyTukey_2x4 (d[1] and d[3] two
//     products each, d[2] an exchange), twiddles w32^k (k = 4 by two
//     products, the others rotations).
// 42 products; in 32f the ten products by cos(pi/4) are each rounded alone
// and each of the 16 rotation components is one step rounded once.
// Table: cos(pi/4), cos(pi/8), sin(pi/8), cos(pi/16), sin(pi/16),
// sin(3*pi/16), cos(3*pi/16), then 1/sqrt(32), 1/32, 1.
#include "schemes/hartley.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(Hartley, 32) {
  RealKernel K(Family::Hartley, Format::CCS, 32, p, QFX_RECIPE, "SplitRadixHartley");
  split_radix_r_constants(
      K, 32, {"cos_pi_4", "cos_pi_8", "sin_pi_8", "cos_pi_16", "sin_pi_16", "sin_3pi_16", "cos_3pi_16"},
      {"0.7071067811865476", "0.9238795325112867", "0.3826834323650898", "0.9807852804032304",
       "0.19509032201612828", "0.5555702330196022", "0.8314696123025452"});
  real_scale_entries(K, {"0.17677669529663687"});
  HartleyPairs pairs(real_inputs(K));
  write_hartley(K, split_radix_hartley(K, pairs, 32));
  // 186 additions and subtractions, 42 products and 32 scale products;
  // 26 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 42, 26, 0), 186, 42 + 32);
}
