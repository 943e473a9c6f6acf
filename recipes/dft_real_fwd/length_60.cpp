// Real forward DFT of length 60 into CCS, Pack and Perm: GoodThomas_3x5x4_R.
// n = (20*j + 12*m + 15*q) mod 60, k = (20*k1 + 12*k2 + 15*k3) mod 60; built
// as GoodThomas_R 3 x 20 whose 20-point stage is GoodThomas 5 x 4 (its root
// w20^3 gives the 5-point modules w5^2 and the 4-point modules w4^3 = +i).
// Stage 1, DirectSymmetric_3_R with the root w3^2 on (x[b], x[b + 20],
// x[b + 40]), b = (12*m + 15*q) mod 60: sg = x1 + x2, Y0 = x0 + sg,
// Re Y1 = x0 - 0.5*sg, Im Y1 = r3*(x1 - x2).
// Stage 2, the root w5^2 over m: column 0 through DirectSymmetric_5_R
// (A1 = y1 + y4, A2 = y3 + y2, B = y1 - y4, C = y3 - y2; F0 = (y0 + A1) + A2,
// Re F1 = (y0 - c2*A1) + c1*A2, M = sB*B + sA*C carried for -Im F1,
// Re F2 = (y0 + c1*A1) - c2*A2, Im F2 = sA*B - sB*C); column 1 through the
// complex DirectSymmetric_5 of those modules on the real parts and on the
// imaginary parts (there the sine sum of output 2 formed sB*Ci - sA*Bi and
// carried negated): F1 = (G1r + H1i, G1i - H1r), F2 = (G2r + H2i, G2i + H2r),
// F3 = (G2r - H2i, G2i - H2r), F4 = (G1r - H1i, G1i + H1r).
// Stage 3, the root +i over q: Butterflies_4_R on the real pair (0, 0), the
// complex Butterflies_4 of modules/cooley_tukey/length_04.cpp on the others; pair
// (0, 1) runs on the carried M, the pairs (1, 1), (1, 2) and (1, 3) take
// the differences of their imaginary parts the other way round.
// Im X[2], X[3], X[4], X[6], X[7], X[10], X[11], X[12], X[14], X[16], X[17],
// X[18], X[21], X[22], X[25], X[26], X[28] and X[29] are written 0 - s*v.
// In 32f the two product sums of every 3-point module, the four of every
// real 5-point module and the eight of every complex one are steps rounded
// once; every output is scaled in single precision.
// Table: 0.5, r3 = sin(pi/3), c2 = cos(pi/5), c1 = cos(2*pi/5),
// sB = sin(pi/5), sA = sin(2*pi/5), then the scale values.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

QFX_REAL_RECIPE(RealForward, 60) {
  RealKernel K(Family::RealForward, fmt, 60, p, QFX_RECIPE, "GoodThomas_3x5x4_R");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.86602540378443860"}, "_3");
  DirectSymmetricR::add_constants(
      K, 5, {"C2", "C1", "S2", "S1"},
      {"0.80901699437494745", "0.30901699437494745", "0.58778525229247314", "0.95105651629515353"}, "_5");
  real_scale_entries(K, {"0.12909944487358055", "0.016666666666666666"},
                     {"0.12909944355487823", "0.016666667535901070"});
  run_real_forward(K, good_thomas_3x5x4_r(),
                   imag_slots({2, 3, 4, 6, 7, 10, 11, 12, 14, 16, 17, 18, 21, 22, 25, 26, 28, 29}));
  // 136 products (40 in stage 1, 32 in the real and 64 in the complex
  // 5-point modules); in 32f 88 steps rounded once, nothing scaled in
  // double; 374 additions and 18 subtractions from zero, 60 scale products.
  return expect_counts(expect_steps(K.finish(), 136, 88, 0), 374 + 18, 136 + 60);
}
