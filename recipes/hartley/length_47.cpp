// Hartley transform of length 47: RaderWinograd_47_R (g = 5;
// recipes/dft_real_fwd/length_47.cpp, modules/rader_winograd/length_47.cpp)
// for the cosine sums C[k] = Re X[k] and the sine sums S[k] = -Im X[k], then
// the last step of HartleyFromDFT, H[0] = C[0], H[q] = C[q] + S[q],
// H[47-q] = C[q] - S[q] for the squares q modulo 47, and ScaleStep. The
// module's values, products and sums are those of the real forward kernel,
// in its order and, in 32f, with its rounding points (358 steps; the sums of
// the pair differences of the non-squares' transform, of the three-value
// sums of its inner 11-point transforms and of the doubled imaginary parts
// of both backward transforms formed in double inside their products),
// except that the sine branch runs with the opposite sign and ends in S[q]
// (its differences the other way round); no output is negated after the
// scale.
// Table: the values of the real forward kernel, the pairs of the spectrum of
// length 46 ordered Im first in bins 1, 2, 5, 9 and 13; then the scale
// values.
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 47) {
  RealKernel K(Family::Hartley, Format::CCS, 47, p, QFX_RECIPE, "RaderWinograd_47_R + HartleyFromDFT");
  const std::vector<TableConstant> c = rader_winograd_47_r_constants();
  std::vector<std::string> order;
  for (const TableConstant& e : c) {
    if (e.name.compare(0, 2, "Kr") == 0 || e.name.compare(0, 2, "Ki") == 0) continue;
    order.push_back(e.name);
    if (e.name != "K0") continue;
    for (int k = 1; k <= 22; ++k) {
      const bool im_first = k == 1 || k == 2 || k == 5 || k == 9 || k == 13;
      order.push_back(rader_winograd_47_r_pair(k, im_first));
      order.push_back(rader_winograd_47_r_pair(k, !im_first));
    }
  }
  add_table_constants(K, in_table_order(c, order));
  real_scale_entries(K, {"0.14586499149789456", "0.02127659574468085"}, {"0.14586499", "0.021276595"});
  const RealSpectrum X = rader_winograd_47_r_module(true)(K, real_inputs(K), ModuleCall{1});
  hartley_last_step(K, cos_sine_of(X, 1), "SSSSISSSSIISISISSSIISII");
  // 1058 products, 1260 + 46 additions; in 32f 358 steps and 820 additions
  // in double.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 1058, 358, 0), 1306, 1058 + 47), 820);
}
