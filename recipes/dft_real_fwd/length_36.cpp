// Real forward DFT of length 36 into CCS, Pack and Perm: GoodThomas_9x4_R.
// Input x[(4*n1 + 9*n2) mod 36], output X[(4*k1 + 9*k2) mod 36].
// Stage 1, four CooleyTukey_9_R with the root w9^4 on
// u_m = x[(4*m + 9*n2) mod 36]: rows r = 0, 1, 2 through DirectSymmetric_3_R
// (S_r = u[r+3] + u[r+6], A_r = u[r] + S_r, R_r = u[r] - 0.5*S_r,
// H_r = h*(u[r+3] - u[r+6]), output 1 = R_r - i*H_r); the twiddles
// w9^4 = -c1 - i*s1 on row 1 (B1r = c1*R1 + s1*H1 carried for the negated
// real part, B1i = c1*H1 - s1*R1) and w9^8 = c2 + i*s2 on row 2
// (B2r = c2*R2 + s2*H2, B2i = s2*R2 - c2*H2); DirectSymmetric_3_R over
// A0, A1, A2 (Y0, Re Y3, J = h*(A1 - A2) carried for -Im Y3) and the
// complex DirectSymmetric_3 over the outputs 1: SR = B2r - B1r,
// SI = B1i + B2i, V = h*(B1r + B2r), U = h*(B1i - B2i), TR = R0 - 0.5*SR,
// TT = H0 + 0.5*SI; Y1 = (R0 + SR) + i*(SI - H0), Y4 = (TR + U) +
// i*(V - TT), Re Y7 = TR - U with K = TT + V carried for -Im Y7. The module
// keeps Y7 as its output 2, the conjugate (Re Y7, K).
// Stage 2, Butterflies_4_R over the outputs 0 (E0 = a0 + a2, E1 = a1 + a3,
// F0 = a0 - a2, F1 = a1 - a3; X[0] = E0 + E1, X[18] = E0 - E1, X[9] = F0 -
// i*F1) and the complex Butterflies_4 over the outputs 1, 3, 4 and 2 (= conj
// 7): W0 = E0 + E1, W2 = E0 - E1, W1 = (Re F0 + Im F1) + i*(Im F0 - Re F1),
// W3 = (Re F0 - Im F1) + i*(Im F0 + Re F1). Column 3 takes the carried J
// values: the same sums and differences of them, carried negated as well.
// Im X[1], X[2], X[5], X[6], X[9], X[10], X[11], X[12], X[14] are written
// 0 - s*v, and Im X[15] = 0 - s*v with v = Im W[3, 1] = -(F0' + F1r)
// (F0' = J0 - J2, the carried Im F0) the exact negation of the carried sum:
// formed as (+0.0) + s*(F0' + F1r), the same bits (a zero is +0.0).
// In 32f R_r, H_r, the four twiddle parts, Re Y3, J, V, U, TR and TT are
// steps rounded once; every output is a single value scaled in single
// precision.
// Table: 0.5 (C1), h = sin(pi/3) (S1), c1 = cos(pi/9), s1 = sin(pi/9),
// c2 = cos(2*pi/9), s2 = sin(2*pi/9), then the scale values.
#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealForward, 36) {
  RealKernel K(Family::RealForward, fmt, 36, p, QFX_RECIPE, "GoodThomas_9x4_R");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  K.constant("c1_9", printed_f64("cos(pi/9)", -cos2pi_f64(4, 9), "0.9396926207859084"));
  K.constant("s1_9", printed_f64("sin(pi/9)", sin2pi_f64(4, 9), "0.3420201433256687"));
  K.constant("c2_9", printed_f64("cos(2*pi/9)", cos2pi_f64(1, 9), "0.766044443118978"));
  K.constant("s2_9", printed_f64("sin(2*pi/9)", sin2pi_f64(1, 9), "0.6427876096865394"));
  const GoodThomasR form{9,
                         4,
                         cooley_tukey_r_module(cooley_tukey_9_r()),
                         butterflies_4_r(),
                         complex_of(butterflies_4_r()),
                         {"A", "B", "C", "D"}};
  // Im X[15] = 0 - s*v with v = Im W[3, 1] = -(F0' + F1r): the carried sum
  // F0' + F1r, negated exactly.
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 2, 5, 6, 9, 10, 11, 12, 14, 15}),
                   imag_slots({15}));
  // 80 products in 64 steps, 198 additions and 10 subtractions from zero,
  // 36 scale products; nothing scaled in double.
  return expect_counts(expect_steps(K.finish(), 80, 64, 0), 198 + 10, 80 + 36);
}
