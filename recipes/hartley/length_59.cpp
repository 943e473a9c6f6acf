// Hartley transform of length 59: RaderWinograd_59_R (g = 2;
// recipes/dft_real_fwd/length_59.cpp, modules/rader_winograd/length_59.cpp)
// for the cosine sums C[k] = Re X[k] and the sine sums S[k] = -Im X[k], then
// the last step of HartleyFromDFT, H[0] = C[0], H[q] = C[q] + S[q],
// H[59-q] = C[q] - S[q] for the squares q modulo 59, and ScaleStep. The
// module's values, products and sums are those of the real forward kernel,
// in its order and, in 32f, with its rounding points (386 roundings; in each
// transform of the output stage the zero-frequency sums of three input-side
// pieces formed in double inside their products), except that the sine
// branch runs with the opposite sign and ends in S[q]: the 14 products of
// its bins form their differences the other way round and the sums after
// them carry the sign through. No output is negated after the scale.
// Table: the values of the real forward kernel, the pairs of the spectrum of
// length 58 ordered Im first in bins 3, 7, 12, 19 and 20; then the scale
// values.
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 59) {
  RealKernel K(Family::Hartley, Format::CCS, 59, p, QFX_RECIPE, "RaderWinograd_59_R + HartleyFromDFT");
  std::vector<std::string> order;
  for (int n = 0; n <= 34; ++n) order.push_back(rader_winograd_59_r_entry(n));
  for (int k = 1; k <= 28; ++k) {
    const bool im_first = k == 3 || k == 7 || k == 12 || k == 19 || k == 20;
    order.push_back(rader_winograd_59_r_entry(rader_winograd_59_r_pair_entry(k, im_first)));
    order.push_back(rader_winograd_59_r_entry(rader_winograd_59_r_pair_entry(k, !im_first)));
  }
  for (int n = 91; n <= 115; ++n) order.push_back(rader_winograd_59_r_entry(n));
  add_table_constants(K, in_table_order(rader_winograd_59_r_constants(), order));
  real_scale_entries(K, {"0.13018891098082389", "0.01694915254237288"}, {"0.13018891", "0.016949153"});
  const RealSpectrum X = rader_winograd_59_r_sine_sums(K, real_inputs(K));
  hartley_last_step(K, cos_sine_of(X, 1), "SISSSISISIISIISSSISSSSIISSSSS");
  // 954 products, 1340 + 58 additions; in 32f 386 roundings and 687
  // additions in double.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 954, 386, 0), 1398, 954 + 59), 687);
}
