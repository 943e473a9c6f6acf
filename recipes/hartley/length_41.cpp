// Hartley transform of length 41: RaderWinograd_41_R (g = 6;
// recipes/dft_real_fwd/length_41.cpp) for the cosine sums C[k] = Re X[k] and the
// sine sums S[k] = -Im X[k], then the last step of HartleyFromDFT,
// H[k] = C[k] + S[k], H[41-k] = C[k] - S[k]. The module's values, products
// and sums are those of the real forward kernel, except the order of the
// three terms of Cb = (t1 + t2) + t3 in three classes of its odd-bin step
// (the sine sums Cb -+ Sa, whose last term t4 = -+Sa keeps its place):
//   classes m0 = -2 (bins 2 and 8) and -3 (bins 7 and 12),
//     Cb = (P5 - c2*P1) + c1*P3: taken as (c1*P3 - c2*P1) + P5;
//   class m0 = -1 (bins 14 and 15), Cb = (c1*P3 - c2*P1) + P5: taken as
//     (P5 + c1*P3) - c2*P1.
// Table: cos(pi/5) = -cos(4pi/5), cos(2pi/5), sin(pi/5) = sin(4pi/5),
// sin(2pi/5), cos(pi/4), 1/40, the pairs of the bins 1 to 19 (Im first in
// bins 11 and 18), sqrt(41)/40, cos(pi/20), sin(pi/20), cos(3pi/20),
// sin(3pi/20), then the scale values; the values are those of the real
// forward kernel.
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 41) {
  RealKernel K(Family::Hartley, Format::CCS, 41, p, QFX_RECIPE, "RaderWinograd_41_R + HartleyFromDFT");
  std::vector<std::string> order = {"c2", "c1", "s2", "s1", "r", "K0"};
  for (int k = 1; k <= 19; ++k) {
    const std::string re = "Kr" + std::to_string(k), im = "Ki" + std::to_string(k);
    const bool im_first = k == 11 || k == 18;
    order.push_back(im_first ? im : re);
    order.push_back(im_first ? re : im);
  }
  order.insert(order.end(), {"K20", "C9", "S9", "C27", "S27"});
  add_table_constants(K, in_table_order(rader_winograd_41_r_constants(), order));
  const RealSpectrum X =
      rader_winograd_41_r_reordered(K, real_inputs(K), {{-2, {3, 2, 1}}, {-3, {3, 2, 1}}, {-1, {3, 1, 2}}});
  hartley_last_step(K, cos_sine_of(X, 1), "IISSSISSSIIISISIIISI");
  // 242 products, 444 + 40 additions; in 32f 128 steps (13 single products,
  // 82 sums of two products, x0 - A/40, 32 of one value and two products)
  // and 147 additions in double.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 242, 128, 0), 484, 242 + 41), 147);
}
