// Real forward DFT of length 24 into CCS, Pack and Perm: GoodThomas_3x8_R.
// n = (8*n1 + 3*n2) mod 24, k = (8*k1 + 3*k2) mod 24. Stage 1: eight
// DirectSymmetric_3_R with the root w3^2 on (x[3*n2], x[3*n2 + 8],
// x[3*n2 + 16]) (indices mod 24): A = a0 + (a1 + a2),
// R = a0 - (a1 + a2)*0.5, I = (a1 - a2)*h. Column 0: SplitRadixReal_8 with
// the rotated root w8^3 (the root on its twiddles): X[0], X[3], X[6], X[9],
// X[12] with V = F3*c - F1*c and W = F3*c + F1*c, Re X[3] = F0 + V,
// Im X[3] = F2 - W, Re X[9] = F0 - V, Im X[9] = -(F2 + W). Column 1: the
// complex CooleyTukey_2x4 with the root w8^3 (twiddles w8^(3n) on the
// radix-2 differences, 4-point modules with w4^3 = +i): Y0..Y7 are X[8],
// X[11], X[14] -> X[10], X[17] -> X[7], X[20] -> X[4], X[23] -> X[1], X[2],
// X[5]. Im X[1], X[4], X[7], X[9], X[10] are 0 - s*v. In 32f R, I and the
// six products by c are steps rounded once; every output is a single value
// scaled in single precision. Table: 0.5, h = sin(pi/3), c = cos(pi/4),
// then 1/sqrt(24), 1/24, 1.
#include "gen/constants.h"
#include "modules/split_radix/modules.h"
#include "modules/good_thomas/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 24) {
  RealKernel K(Family::RealForward, fmt, 24, p, QFX_RECIPE, "GoodThomas_3x8_R");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  K.constant("cos_pi_4", printed_f64("cos(pi/4)", cos2pi_f64(1, 8), "0.7071067811865476"));
  real_scale_entries(K, {"0.20412414523193154"});
  const GoodThomasR form = good_thomas_3x8_r({"SplitRadixReal_8", 8, split_radix_8_r});
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 4, 7, 9, 10}));
  // 22 products, 22 roundings in 32f; 104 additions and 5 subtractions
  // from zero, 24 scale products.
  return expect_counts(expect_steps(K.finish(), 22, 22, 0), 104 + 5, 22 + 24);
}
