// Hartley transform of length 39: HartleyFromDFT over GoodThomas_13x3_R, the
// arrangement of the real forward kernel of length 39
// (modules/good_thomas/length_39.cpp; schemes/hartley.h).
// Column c = 0, 1, 2 holds a_c[j] = x[(3*j + 13*c) mod 39]; each goes
// through RaderWinograd_13_R with the root w13^3, giving C_c[k1] (k1 = 0..6)
// and S_c[k1] (k1 = 1..6); then the 3-point stage on every bin k1, with
// P = C_1 + C_2, U = C_1 - C_2, Q = S_1 + S_2, V = S_1 - S_2:
//   C[0] = C_0 + P, C[13] = C_0 - 0.5*P, S[13] = (sqrt(3)/2)*U;
//   k = 3*k1:             C = C_0 + P, S = S_0 + Q;
//   k = 3*k1 + 13:        C = (C_0 - 0.5*P) - (sqrt(3)/2)*V,
//                         S = (S_0 - 0.5*Q) + (sqrt(3)/2)*U;
//   k = (3*k1 + 26) mod 39: C = (C_0 - 0.5*P) + (sqrt(3)/2)*V,
//                         S = (S_0 - 0.5*Q) - (sqrt(3)/2)*U;
// then H[0] = C[0], H[k] = C[k] + S[k], H[39-k] = C[k] - S[k]. The
// arrangement holds -S[k] (the real forward kernel's Im X[k]) at the bins 2,
// 3, 5, 6, 9, 15, 16 and 19 and S[k] at the others, so there the addition
// and the subtraction change places.
// In 32f the 29 values of each module with a product and the values
// C_0 - 0.5*P, S_0 - 0.5*Q, (sqrt(3)/2)*U, (sqrt(3)/2)*V of every bin are
// steps rounded once (C[13] and S[13] too, before the last step); the sums
// that join them, the last step and the scale are single.
// Table: half = 1/2, c3 = sqrt(3)/2, k0 = 1/12, the pairs kr1, ki1, ki2,
// kr2, kr3, ki3, kr4, ki4, ki5, kr5 (krk = 2*|Re B[k]|/12,
// kik = 2*|Im B[k]|/12, B the spectrum of w13^(3*2^-q); bins 2 and 5
// imaginary part first), k6 = sqrt(13)/12, h = sqrt(3)/4, t = c3*c3
// (0.7499999999999999); then the scale values. kr1, ki1, kr5 and k6 lie one
// unit below the doubles nearest to their rules.
#include "modules/good_thomas/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 39) {
  HartleyFromDftForm h = hartley_from_dft_form(
      good_thomas_13x3_r(), {"half", "c3", "k0", "kr1", "ki1", "ki2", "kr2", "kr3", "ki3", "kr4", "ki4",
                             "ki5", "kr5", "k6", "h", "t"});
  h.formed = "SIISIISSISSSSSIISSI";
  // 149 products; 348 = 3*78 + 76 + 38 additions and subtractions; in 32f
  // 113 steps rounded once, with 76 additions and subtractions in double.
  h.products = 149, h.sums = 348, h.steps = 113, h.double_sums = 76;
  return hartley_from_dft_kernel(h, p, QFX_RECIPE, "GoodThomas_13x3_R + HartleyFromDFT");
}
