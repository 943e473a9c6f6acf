// Real forward DFT of length 28 into CCS, Pack and Perm: GoodThomas_4x7_R.
// n = (7*n1 + 4*n2) mod 28, k = (7*k1 + 4*k2) mod 28. Stage 1: seven
// Butterflies_4_R with the root w4^3 on (x[4*n2], x[4*n2 + 7], x[4*n2 + 14],
// x[4*n2 + 21]): A = (a0 + a2) + (a1 + a3), B = (a0 + a2) - (a1 + a3),
// R = a0 - a2, I = a1 - a3. Stage 2, the root w7^4, over u0..u6 with
// P1 = u1 + u6, P2 = u2 + u5, P3 = u3 + u4 (the lower index first),
// D1 = u1 - u6, D2 = u5 - u2, D3 = u4 - u3, and c_j = cos(j*pi/7),
// s_j = sin(j*pi/7):
//   columns 0 (over A) and 2 (over B), DirectSymmetric_7_R:
//     Y0 = u0 + P1 + P2 + P3,
//     Re Y1 = u0 - c1*P1 + c2*P2 - c3*P3, F1 = s1*D1 + s2*D2 - s3*D3,
//     Re Y2 = u0 + c2*P1 - c3*P2 - c1*P3, F2 = s3*D2 - s2*D1 + s1*D3,
//     Re Y3 = u0 - c3*P1 - c1*P2 + c2*P3, F3 = s3*D1 + s1*D2 + s2*D3
//   (F_k = Im Y_k; each conjugate output's sine sum from its first positive
//   term in pair order);
//   column 1, the complex DirectSymmetric_7 over R + i*I: CR_k, CI_k as
//   Re Y_k on R and on I, SR_k = F_k on R, SI_k = -F_k on I from its first
//   positive term (SI3 = F3 on I, carried negated), Y_k = (CR_k + SI_k) +
//   i*(CI_k + SR_k), Y_(7-k) = (CR_k - SI_k) + i*(CI_k - SR_k).
// Im X[1], X[2], X[5], X[6], X[9], X[10], X[13] are 0 - s*v. In 32f the
// twelve product sums of columns 0 and 2 are scaled in double before their
// one rounding; CR, CI, SR, SI of column 1 are steps rounded once. Table:
// c1, c2, c3, s1, s2, s3 (CCS) or c1, c2, c3, s3, s1, s2 (Pack, Perm), then
// 1/sqrt(28), 1/28, 1. The module's constants C_j = |cos(2*pi*j/7)|,
// S_j = sin(2*pi*j/7) are c2, c3, c1 and s2, s3, s1.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 28) {
  RealKernel K(Family::RealForward, fmt, 28, p, QFX_RECIPE, "GoodThomas_4x7_R");
  const std::vector<std::string> cosines{"C3", "C1", "C2"};
  const std::vector<std::string> cos_printed{"0.9009688679024191", "0.6234898018587335", "0.2225209339563144"};
  DirectSymmetricR::add_constants(K, 7, cosines, cos_printed);
  if (fmt == Format::CCS)
    DirectSymmetricR::add_constants(K, 7, {"S3", "S1", "S2"},
                                    {"0.4338837391175581", "0.7818314824680298", "0.9749279121818236"});
  else
    DirectSymmetricR::add_constants(K, 7, {"S2", "S3", "S1"},
                                    {"0.9749279121818236", "0.4338837391175581", "0.7818314824680298"});
  real_scale_entries(K, {"0.1889822365046136"});
  // Plain outputs 1, 2, 3 are the root-4 outputs 2, 3 (conjugated) and 1
  // (conjugated).
  DirectSymmetricRForm seven =
      direct_symmetric_7_r_form().with({"X0 = x0 + a0 + a1 + a2", "Re1 = x0 + C1*a0 - C2*a1 - C3*a2"});
  seven.sums_in_index_order = true;
  const Module<RealInputForm> on_re = direct_symmetric_r(7, seven, ConjugateForm::Reordered);
  // On the imaginary parts the sine sums are formed negated: SI1 is the
  // plain Im 3 as it stands, SI2 = s2*D1 - s3*D2 - s1*D3, SI3 = F3 carried.
  const Module<RealInputForm> on_im =
      direct_symmetric_r(7, seven.with({"Im1 = -(S1*b0 - S2*b1 - S3*b2)"}), ConjugateForm::Negated);
  const GoodThomasR form{4, 7, butterflies_4_r(), on_re, complex_of(on_re, on_im), {}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 2, 5, 6, 9, 10, 13}));
  // 72 products; in 32f 12 steps rounded once and 12 outputs scaled in
  // double; 150 additions and 7 subtractions from zero, 28 scale products.
  return expect_counts(expect_steps(K.finish(), 72, 24, 12), 150 + 7, 72 + 28);
}
