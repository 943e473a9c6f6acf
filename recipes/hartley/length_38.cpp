// Hartley transform of length 38: HartleyFromDFT over GoodThomas_19x2_R, the
// arrangement of the real forward kernel of length 38
// (modules/good_thomas/length_38.cpp; schemes/hartley.h).
// Column c = 0, 1 holds a_c[j] = x[(2*j + 19*c) mod 38]; each goes through
// RaderWinograd_19_R with the root w19^2, giving C_c[k1] (k1 = 0..9) and
// S_c[k1] (k1 = 1..9); then the 2-point stage on every bin k1:
//   C[0] = C_0 + C_1, C[19] = C_0 - C_1;
//   k = 2*k1:      C = C_0 + C_1, S = S_0 + S_1;
//   k = 19 - 2*k1: C = C_0 - C_1, S = S_1 - S_0;
// then H[0] = C[0], H[19] = C[19], H[k] = C[k] + S[k], H[38-k] = C[k] - S[k].
// The arrangement holds -S[k] (the real forward kernel's Im X[k]) at the
// bins 2, 4, 8, 12, 14 and 18 and S[k] at the others, so there the addition
// and the subtraction change places.
// In 32f the 76 steps of each module are rounded once; the 2-point stage,
// the last step and the scale are single.
// Table: the values of the real forward kernel's table, in its order but
// for q times the pair of bin 3, which stands imaginary part first: h, q,
// s10, c10, s20, c20, R0, R1, I1, R2, I2, I3, R3, R4, I4, R5, I5, R6, I6,
// R7, I7, I8, R8, I9, qR6, qI6, c40, s40, qc40, qs40, qs10, qc10, qI3,
// qR3, qc20, qs20; then the scale values.
#include "modules/good_thomas/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 38) {
  HartleyFromDftForm h = hartley_from_dft_form(
      good_thomas_19x2_r(), {"h",  "q",  "s10", "c10", "s20", "c20", "R0", "R1",   "I1",   "R2",   "I2",   "I3",
                             "R3", "R4", "I4",  "R5",  "I5",  "R6",  "I6", "R7",   "I7",   "I8",   "R8",   "I9",
                             "qR6", "qI6", "c40", "s40", "qc40", "qs40", "qs10", "qc10", "qI3", "qR3", "qc20", "qs20"});
  h.formed = "SISISSSISSSISISSSI";
  // 216 products; 402 = 2*164 + 38 + 36 additions and subtractions; in 32f
  // 152 steps rounded once, with 118 additions and subtractions in double.
  h.products = 216, h.sums = 402, h.steps = 152, h.double_sums = 118;
  return hartley_from_dft_kernel(h, p, QFX_RECIPE, "GoodThomas_19x2_R + HartleyFromDFT");
}
