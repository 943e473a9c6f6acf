// Hartley transform of length 61: RaderWinograd_61_R (g = 2;
// recipes/dft_real_fwd/length_61.cpp) for the cosine sums C[k] = Re X[k] and the
// sine sums S[k] = -Im X[k], then the last step of HartleyFromDFT,
// H[0] = X[0], H[k] = C[k] + S[k], H[61-k] = C[k] - S[k], and ScaleStep.
// The module's values, products and sums are those of the real forward
// kernel, in its order and, in 32f, with its rounding points; the signs of
// the sine sums the module holds negated go into the last step, and no
// output is negated after the scale.
// Table: 1/2, sqrt(3)/2, cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5),
// 1/60, the pairs of the bins 1 to 29 (Im first in bins 4, 9, 12, 14, 22
// and 26), sqrt(61)/60, sqrt(3)/2 times 2|Im B[20]|/60, 2|Re B[20]|/60,
// 2|Im B[10]|/60 and 2|Re B[10]|/60, cos and sin of 2pi*k/60 for k = 1, 7,
// 11, 13, (sqrt(3)/2)*(sqrt(3)/2) = 0.7499999999999999, sqrt(3)/4, then the
// scale values; the values are those of the real forward kernel.
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 61) {
  RealKernel K(Family::Hartley, Format::CCS, 61, p, QFX_RECIPE, "RaderWinograd_61_R + HartleyFromDFT");
  std::vector<std::string> order = {"C1_3", "S1_3", "C2_5", "C1_5", "S2_5", "S1_5", "K0"};
  for (int k = 1; k <= 29; ++k) {
    const std::string re = "Kr" + std::to_string(k), im = "Ki" + std::to_string(k);
    const bool im_first = k == 4 || k == 9 || k == 12 || k == 14 || k == 22 || k == 26;
    order.push_back(im_first ? im : re);
    order.push_back(im_first ? re : im);
  }
  order.insert(order.end(), {"K30", "qKi20", "qKr20", "qKi10", "qKr10", "C6", "S6", "C42", "S42", "C66", "S66",
                             "C78", "S78", "qq", "qh"});
  add_table_constants(K, in_table_order(rader_winograd_61_r_constants(), order));
  const RealSpectrum X = rader_winograd_61_r(K, real_inputs(K), ModuleCall{1});
  hartley_last_step(K, cos_sine_of(X, 1), "IISSSSISISSIISIISISISIIIIISSSI");
  // 415 products, 762 + 60 additions; in 32f 247 steps and 265 additions in
  // double.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 415, 247, 0), 822, 415 + 61), 265);
}
