// Hartley transform of length 26: HartleyFromDFT over GoodThomas_13x2_R, the
// arrangement of the real forward kernel of length 26
// (modules/good_thomas/length_26.cpp; schemes/hartley.h).
// Column c = 0, 1 holds a_c[j] = x[(2*j + 13*c) mod 26]; each goes through
// RaderWinograd_13_R with the root w13^2, giving C_c[k1] (k1 = 0..6) and
// S_c[k1] (k1 = 1..6); then the 2-point stage on every bin k1:
//   C[0] = C_0 + C_1, C[13] = C_0 - C_1;
//   k = 2*k1:      C = C_0 + C_1, S = S_0 + S_1;
//   k = 2*k1 + 13: C = C_0 - C_1, S = S_0 - S_1;
// then H[0] = C[0], H[13] = C[13], H[k] = C[k] + S[k], H[26-k] = C[k] - S[k].
// The arrangement holds -S[k] (the real forward kernel's Im X[k]) at the
// bins 2, 4, 6, 8 and 10 and S[k] at the others, so there the addition and
// the subtraction change places.
// In 32f the 29 values of each module with a product are steps rounded
// once; the 2-point stage, the last step and the scale are single.
// Table: half = 1/2, c3 = sqrt(3)/2, k0 = 1/12, the pairs kr1, ki1, ..., kr5,
// ki5 (krk = 2*|Re B[k]|/12, kik = 2*|Im B[k]|/12, B the spectrum of
// w13^(2*2^-q)), k6 = sqrt(13)/12, t = c3*c3 (0.7499999999999999),
// h = sqrt(3)/4; then the scale values. kr1, ki1, ki5 and k6 lie one unit
// below the doubles nearest to their rules.
#include "modules/good_thomas/modules.h"
#include "schemes/hartley.h"

QFX_REAL_RECIPE(Hartley, 26) {
  HartleyFromDftForm h = hartley_from_dft_form(
      good_thomas_13x2_r(), {"half", "c3", "k0", "kr1", "ki1", "kr2", "ki2", "kr3", "ki3", "kr4", "ki4",
                             "kr5", "ki5", "k6", "t", "h"});
  h.formed = "SISISISISISS";
  // 82 products; 206 = 2*78 + 26 + 24 additions and subtractions; in 32f 58
  // steps rounded once, with 42 additions and subtractions in double.
  h.products = 82, h.sums = 206, h.steps = 58, h.double_sums = 42;
  return hartley_from_dft_kernel(h, p, QFX_RECIPE, "GoodThomas_13x2_R + HartleyFromDFT");
}
