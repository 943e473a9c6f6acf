// Hartley transform of length 24 from its cosine and sine sums by
// GoodThomas_R 3 x 8 (factor 3 on the input), then the last step:
//   stage 1: DirectSymmetric_3_R with the root w3^2 on (x[3m], x[3m+8],
//     x[3m+16]), m = 0..7 (indices mod 24): Y[0] = a + (b + c),
//     Re Y[1] = a - 0.5*(b + c), Im Y[1] = h*(b - c);
//   column 0: SplitRadixReal_8 with the root w8^3 (the plain module's
//     outputs 3k mod 8): X[0], X[3], X[6], X[9], X[12];
//   column 1: CooleyTukey_2x4 with the root w8^3 (t[n] = (z[n] - z[n+4])*
//     w8^(3n): t[2] a product by +i, t[1] and t[3] two products by c8
//     each; 4-point butterflies with the root w4^3): X[8], X[11], X[14],
//     X[17], X[20], X[23], X[2], X[5];
//   the last step on one bin of each pair (the bins above 12 by their
//     conjugates below), H[0] = X[0]*s, H[12] = X[12]*s.
// 22 products; in 32f 8 + 8 steps of stage 1 and the 6 products by c8, each
// rounded once. Table: 0.5, sin(2*pi/3), cos(pi/4), then 1/sqrt(24), 1/24, 1.
#include "gen/constants.h"
#include "modules/good_thomas/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(Hartley, 24) {
  RealKernel K(Family::Hartley, Format::CCS, 24, p, QFX_RECIPE, "GoodThomas_R 3x8");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  K.constant("cos_pi_4", printed_f64("cos(pi/4)", cos2pi_f64(1, 8), "0.7071067811865476"));
  real_scale_entries(K, {"0.20412414523193154"});
  const GoodThomasR form = good_thomas_3x8_r({"SplitRadixReal_8", 8, split_radix_r});
  run_hartley_of_spectrum(K, good_thomas_r_module(form));
  // 104 additions and subtractions and 22 in the last step; 22 products,
  // 24 scale products; 22 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 22, 22, 0), 126, 22 + 24);
}
