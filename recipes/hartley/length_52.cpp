// Hartley transform of length 52: HartleyFromDFT over GoodThomas_13x4_R, the
// arrangement of the real forward kernel of length 52
// (modules/good_thomas/length_52.cpp; schemes/hartley.h).
// Column c = 0..3 holds a_c[j] = x[(4*j + 13*c) mod 52]; each goes through
// RaderWinograd_13_R with the root w13^4, giving C_c[k1] (k1 = 0..6) and
// S_c[k1] (k1 = 1..6); then the 4-point stage on every bin k1, with
// E = C_0 + C_2, F = C_1 + C_3, G = C_0 - C_2, J = C_1 - C_3 and E', F', G',
// J' the same of the S_c:
//   C[0] = E + F, C[26] = E - F, C[13] = G, S[13] = J;
//   k = 4*k1:             C = E + F,  S = E' + F';
//   k = 4*k1 + 26:        C = E - F,  S = E' - F';
//   k = 4*k1 + 13:        C = G - J', S = G' + J;
//   k = (4*k1 + 39) mod 52: C = G + J', S = G' - J;
// then H[0] = C[0], H[26] = C[26], H[k] = C[k] + S[k], H[52-k] = C[k] - S[k].
// The arrangement holds -S[k] (the real forward kernel's Im X[k]) at the
// bins 3, 4, 7, 8, 11, 12, 17, 20, 21, 24 and 25 and S[k] at the others, so
// there the addition and the subtraction change places.
// In 32f the 29 values of each module with a product are steps rounded
// once; the 4-point stage, the last step and the scale are single.
// Table: half = 1/2, c3 = sqrt(3)/2, k0 = 1/12, the pairs kr1, ki1, ..., kr5,
// ki5 (krk = 2*|Re B[k]|/12, kik = 2*|Im B[k]|/12, B the spectrum of
// w13^(4*2^-q)), k6 = sqrt(13)/12, h = sqrt(3)/4, t = c3*c3
// (0.7499999999999999); then the scale values. kr1, ki1, ki2, ki4, ki5 and
// k6 lie one unit below the doubles nearest to their rules, kr2 one unit
// above.
#include "modules/good_thomas/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 52) {
  HartleyFromDftForm h = hartley_from_dft_form(
      good_thomas_13x4_r(), {"half", "c3", "k0", "kr1", "ki1", "kr2", "ki2", "kr3", "ki3", "kr4", "ki4",
                             "kr5", "ki5", "k6", "h", "t"});
  h.formed = "SSIISSIISSIISSSSISSIISSII";
  // 164 products; 464 = 4*78 + 102 + 50 additions and subtractions; in 32f
  // 116 steps rounded once, with 84 additions and subtractions in double.
  h.products = 164, h.sums = 464, h.steps = 116, h.double_sums = 84;
  return hartley_from_dft_kernel(h, p, QFX_RECIPE, "GoodThomas_13x4_R + HartleyFromDFT");
}
