// Hartley transform of length 19: RaderWinograd_19_R (g = 2;
// recipes/dft_real_fwd/length_19.cpp) for the cosine sums C[k] = Re X[k] and the
// sine sums S[k] = -Im X[k], then the last step of HartleyFromDFT,
// H[k] = C[k] + S[k], H[19-k] = C[k] - S[k]. The module's values, products
// and sums are those of the real forward kernel, in its order; in 32f the
// two sums P2i + F84 and P1r + R57 are formed in double inside their
// products by sin(pi/3). Table: 1/2, sin(pi/3), cos(4pi/9), sin(4pi/9),
// sin(8pi/9), -cos(8pi/9), 1/18, the pairs of the bins 1 to 8 (Im first in
// bin 7), sqrt(19)/18, sin(pi/3) times the pair of bin 6 (Im first),
// cos(2pi/9), sin(2pi/9), sin(pi/3) times cos(2pi/9), sin(2pi/9),
// cos(4pi/9), sin(4pi/9), sin(pi/3) times the pair of bin 3 (Re first),
// sin(pi/3) times sin(8pi/9) and -cos(8pi/9), then the scale values.
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 19) {
  RealKernel K(Family::Hartley, Format::CCS, 19, p, QFX_RECIPE, "RaderWinograd_19_R + HartleyFromDFT");
  add_table_constants(
      K, in_table_order(rader_winograd_19_r_constants(),
                        {"h",    "q",   "s10", "c10", "s20", "c20", "R0",   "R1",   "I1",   "R2",   "I2",   "R3",
                         "I3",   "R4",  "I4",  "R5",  "I5",  "R6",  "I6",   "I7",   "R7",   "R8",   "I8",   "I9",
                         "qI6",  "qR6", "c40", "s40", "qc40", "qs40", "qs10", "qc10", "qR3", "qI3", "qs20", "qc20"}));
  run_hartley_from_dft(K, rader_winograd_19_r_form(), "IISISSISI");
  // 108 products, 164 + 18 additions; in 32f 76 steps and 59 additions in
  // double.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 108, 76, 0), 182, 108 + 19), 59);
}
