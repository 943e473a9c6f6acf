// Hartley transform of length 17: RaderWinograd_17_R (g = 3;
// recipes/dft_real_fwd/length_17.cpp) for the cosine sums C[k] = Re X[k] and the
// sine sums S[k] = -Im X[k], then the last step of HartleyFromDFT,
// H[k] = C[k] + S[k], H[17-k] = C[k] - S[k]. The module's values, products
// and sums are those of the real forward kernel; its outputs are rounded
// (in 32f the rotations of Im X[3], X[5], X[6], X[7] are steps rounded once)
// and every sum keeps the module's order. Table: cos(pi/4), cos(pi/8),
// sin(pi/8), 1/16, the pairs of the bins 1 to 7 (Im first in bins 1, 3, 5),
// sqrt(17)/16, then the scale values.
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 17) {
  RealKernel K(Family::Hartley, Format::CCS, 17, p, QFX_RECIPE, "RaderWinograd_17_R + HartleyFromDFT");
  add_table_constants(K, in_table_order(rader_winograd_17_r_constants(),
                                        {"r", "co", "si", "k0", "ki1", "kr1", "kr2", "ki2", "ki3", "kr3", "kr4",
                                         "ki4", "ki5", "kr5", "kr6", "ki6", "kr7", "ki7", "k8"}));
  run_hartley_from_dft(K, rader_winograd_17_r_form(), "ISISISSS");
  // 54 products, 116 + 16 additions; in 32f 32 steps (9 single products, 22
  // sums of two products, x0 - A/16) and 23 additions in double.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 54, 32, 0), 132, 54 + 17), 23);
}
