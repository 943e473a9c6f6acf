// Hartley transform of length 57: HartleyFromDFT over GoodThomas_19x3_R, the
// arrangement of the real forward kernel of length 57
// (modules/good_thomas/length_57.cpp; schemes/hartley.h).
// Column c = 0, 1, 2 holds a_c[j] = x[(3*j + 19*c) mod 57]; each goes
// through RaderWinograd_19_R with the root w19^3, giving C_c[k1]
// (k1 = 0..9) and S_c[k1] (k1 = 1..9); then the 3-point stage on every bin
// k1, with P = C_1 + C_2, U = C_1 - C_2, Q = S_1 + S_2, V = S_1 - S_2:
//   C[0] = C_0 + P, C[19] = C_0 - h*P, S[19] = q*U;
//   k = 3*k1:             C = C_0 + P, S = S_0 + Q;
//   k = 3*k1 + 19:        C = (C_0 - h*P) - q*V, S = (S_0 - h*Q) + q*U;
//   k = (3*k1 + 38) mod 57: C = (C_0 - h*P) + q*V, S = (S_0 - h*Q) - q*U;
// then H[0] = C[0], H[k] = C[k] + S[k], H[57-k] = C[k] - S[k]. The
// arrangement holds -S[k] (the real forward kernel's Im X[k]) at the bins
// 2, 3, 5, 6, 8, 12, 18, 21, 22, 25, 27 and 28 and S[k] at the others, so
// there the addition and the subtraction change places.
// In 32f the 76 steps of each module and the values C_0 - h*P,
// S_0 - h*Q, q*U, q*V of every bin are steps rounded once (C[19] and
// S[19] too, before the last step); the sums that join them, the last step
// and the scale are single.
// Table: the values of the real forward kernel's table, with the pairs of
// the bins 1, 2, 3 and 7 imaginary part first and q times the pair of bin
// 3, cos and sin of pi/9 in the other order: h, q, s10, c10, s20, c20, R0,
// I1, R1, I2, R2, I3, R3, R4, I4, R5, I5, R6, I6, I7, R7, R8, I8, I9, qR6,
// qI6, c40, s40, qs40, qc40, qs10, qc10, qI3, qR3, qs20, qc20; then the
// scale values.
#include "modules/good_thomas/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 57) {
  HartleyFromDftForm h = hartley_from_dft_form(
      good_thomas_19x3_r(), {"h",  "q",  "s10", "c10", "s20", "c20", "R0", "I1",   "R1",   "I2",   "R2",   "I3",
                             "R3", "R4", "I4",  "R5",  "I5",  "R6",  "I6", "I7",   "R7",   "R8",   "I8",   "I9",
                             "qR6", "qI6", "c40", "s40", "qs40", "qc40", "qs10", "qc10", "qI3", "qR3", "qs20", "qc20"});
  h.formed = "SIISIISISSSISSSSSISSIISSISII";
  // 362 products; 660 = 3*164 + 112 + 56 additions and subtractions; in 32f
  // 266 steps rounded once, with 196 additions and subtractions in double.
  h.products = 362, h.sums = 660, h.steps = 266, h.double_sums = 196;
  return hartley_from_dft_kernel(h, p, QFX_RECIPE, "GoodThomas_19x3_R + HartleyFromDFT");
}
