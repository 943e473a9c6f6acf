// Real forward DFT of length 33 into CCS, Pack and Perm: GoodThomas_11x3_R.
// n = (3*n1 + 11*n2) mod 33, k = (3*k1 + 11*k2) mod 33. Stage 1: three
// DirectSymmetric_11_R with the root w11^3 on u_m = x[(3*m + 11*n2) mod 33],
// the pairs in the order j = 1, 6, 3, 7, 9 (P_j = u_j + u_(11-j),
// D_j = u_j - u_(11-j); a0..a4 and b0..b4 below), with the orders of terms
//   Y[0] = ((((P1 + P6) + P3) + P7) + P9) + u0,
//   Re Y[1], Re Y[2], Re Y[5] from u0, then the pairs in order;
//   Re Y[3], Re Y[4] from the pairs in order, u0 last;
//   Im Y[1], Im Y[4] over D6, D1, D3, D7, D9; Im Y[2] over D1, D6, D3, D7,
//   D9; Im Y[5] over D7, D1, D6, D3, D9; and -Im Y[3] over D3, D1, D6, D7,
//   D9, carried negated.
// These are the plain module's own formulas (plain outputs 1, 2, 4 as they
// stand, 5 and 3 reversed) but for the plain Im 3 and Im 5, which take the
// other sign with their terms from the first positive one.
// Stage 2: DirectSymmetric_3_R (root w3^2) on column 0, the complex
// DirectSymmetric_3 (root w3^2) on columns 1..5; the carried parts of
// column 3 make its SI = G1 + G2, TI = 0.5*SI - G0, UI = h*(G2 - G1) and
// Im W[3, 0] carried as G0 + SI. Im X[2], X[5], X[7], X[8], X[9], X[10],
// X[13], X[16] are 0 - s*v. In 32f the ten product sums of each 11-point
// module and TR, TI, UR, UI of columns 1..5 are steps rounded once;
// Re X[11] and Im X[11] are scaled in double before their one rounding.
// Table: a5, a3, a4, a2, a1, b3, b5, b4, b2, b1 (a_m = cos(m*pi/11),
// b_m = sin(m*pi/11)), 0.5, h = sin(pi/3), then 1/sqrt(33), 1/33, 1. The
// module's constants C_j = |cos(2*pi*j/11)|, S_j = sin(2*pi*j/11) are a2,
// a4, a5, a3, a1 and b2, b4, b5, b3, b1.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 33) {
  RealKernel K(Family::RealForward, fmt, 33, p, QFX_RECIPE, "GoodThomas_11x3_R");
  DirectSymmetricR::add_constants(K, 11, {"C3", "C4", "C2", "C1", "C5", "S4", "S3", "S2", "S1", "S5"},
                                  {"0.14231483827328514", "0.6548607339452851", "0.41541501300188644",
                                   "0.8412535328311812", "0.9594929736144974", "0.7557495743542583",
                                   "0.9898214418809327", "0.9096319953545183", "0.5406408174555976",
                                   "0.28173255684142967"},
                                  "_11");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  DirectSymmetricRForm eleven = direct_symmetric_11_r_form().with(
      {"Im3 = S4*b1 - S3*b0 + S2*b2 + S1*b3 - S5*b4", "Im5 = -(S5*b0 - S3*b1 + S4*b2 + S2*b3 + S1*b4)"});
  eleven.constant_suffix = "_11";
  const GoodThomasR form{11,
                         3,
                         direct_symmetric_r(11, eleven, ConjugateForm::Negated),
                         direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated),
                         direct_symmetric_3_complex(),
                         {}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({2, 5, 7, 8, 9, 10, 13, 16}));
  // 172 products; in 32f 50 steps rounded once and 2 outputs scaled in
  // double; 244 additions and 8 subtractions from zero, 33 scale products.
  return expect_counts(expect_steps(K.finish(), 172, 52, 2), 244 + 8, 172 + 33);
}
