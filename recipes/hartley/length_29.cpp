// Hartley transform of length 29: RaderWinograd_29_R (g = 2;
// recipes/dft_real_fwd/length_29.cpp) for the cosine sums C[k] = Re X[k] and the
// sine sums S[k] = -Im X[k], then the last step of HartleyFromDFT,
// H[k] = C[k] + S[k], H[29-k] = C[k] - S[k]. The module's values, products
// and sums are those of the real forward kernel, except the order of the
// last terms of seven sine sums, all in the real-output step OI (terms
// numbered in the module's order):
//   bin 2, OIy0 = ((t1 + t2) + t3) + t4: taken as ((t4 + t1) + t2) + t3;
//   bins 8 and 14, (((t1 + t2) + t3) + t4) +- t5 with t1 .. t4 the terms of
//     OIR2: (((t4 + t1) + t2) + t3) +- t5;
//   bins 10 and 12, the same over OIR1: (((t3 + t1) + t2) + t4) +- t5;
//   bins 3 and 11, t1 +- ((t2 + t3) + t4) with t2 .. t4 the terms of OIS3:
//     t1 +- ((t4 + t2) + t3).
// Table: -cos(6pi/7), cos(2pi/7), -cos(4pi/7), sin(6pi/7), sin(2pi/7),
// sin(4pi/7), 1/28, the pairs of the bins 1 to 13 (Im first in bin 9),
// sqrt(29)/28, then the scale values.
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

namespace qfxgen {
namespace {

RaderWinogradRForm form() {
  RaderWinogradRForm f = rader_winograd_29_r_form();
  regroup_value(f, "OIy0", {4, 1, 2, 3});
  regroup_value(f, "OIR2", {4, 1, 2, 3});
  regroup_value(f, "OIR1", {3, 1, 2, 4});
  regroup_value(f, "OIS3", {3, 1, 2});
  return f;
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 29) {
  RealKernel K(Family::Hartley, Format::CCS, 29, p, QFX_RECIPE, "RaderWinograd_29_R + HartleyFromDFT");
  std::vector<std::string> order = {"c3", "c1", "c2", "s3", "s1", "s2", "k0"};
  for (int k = 1; k <= 13; ++k) {
    const std::string re = "br" + std::to_string(k), im = "bi" + std::to_string(k);
    order.push_back(k == 9 ? im : re);
    order.push_back(k == 9 ? re : im);
  }
  order.push_back("k14");
  add_table_constants(K, in_table_order(rader_winograd_29_r_constants(), order));
  run_hartley_from_dft(K, form(), "IIISSSISSSISSI");
  // 210 products, 306 + 28 additions; in 32f 82 steps and 153 additions in
  // double.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 210, 82, 0), 334, 210 + 29), 153);
}
