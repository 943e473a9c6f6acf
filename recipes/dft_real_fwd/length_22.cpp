// Real forward DFT of length 22 into CCS, Pack and Perm: GoodThomas_2x11_R.
// Stage 1, Butterflies_2_R on (x[2*n2], x[(2*n2 + 11) mod 22]), n2 =
// 0..10: e = sum (column 0), o = difference (column 1), both real.
// Stage 2, DirectSymmetric_11_R with the root w11^2 on e and on o: over
// u0..u10 the pairs in the order P1 = u1 + u10, P5 = u6 + u5, P3 = u3 + u8,
// P4 = u7 + u4, P2 = u9 + u2 (a0 .. a4 below) and D1 = u1 - u10,
// D5 = u6 - u5, D3 = u3 - u8, D4 = u7 - u4, D2 = u9 - u2 (b0 .. b4);
//   Y0 = u0 + P1 + P5 + P3 + P4 + P2;
//   Re Y1 = u0 + c4*P1 + c2*P5 - c1*P3 - c5*P4 - c3*P2;
//   Re Y2 = u0 - c3*P1 + c4*P5 + c2*P3 - c1*P4 - c5*P2;
//   Re Y3 = u0 - c1*P1 - c5*P5 - c3*P3 + c4*P4 + c2*P2;
//   Re Y4 = u0 - c5*P1 - c3*P5 + c4*P3 + c2*P4 - c1*P2;
//   Re Y5 = u0 + c2*P1 - c1*P5 - c5*P3 - c3*P4 + c4*P2;
//   Im Y1 = F1 = s1*D3 - s4*D1 - s2*D5 - s5*D4 + s3*D2;
//   Im Y2 = F2 = s1*D4 - s3*D1 - s4*D5 - s2*D3 - s5*D2;
//   Im Y3 = -G3, G3 = s5*D5 - s1*D1 - s3*D3 - s4*D4 - s2*D2;
//   Im Y4 = F4 = s5*D1 - s3*D5 - s4*D3 - s2*D4 + s1*D2;
//   Im Y5 = F5 = s2*D1 - s1*D5 + s5*D3 - s3*D4 - s4*D2;
// each evaluated left to right. Column 0 gives X[2*k2]; column 1 gives
// X[11] and, conjugated, X[11 - 2*k2]. Im X[1], Im X[3], Im X[6], Im X[7]
// and Im X[9] are written 0 - s*v. In 32f the twenty Re Y1..Re Y5, F and G
// values are steps in double, scaled (and negated) in double before their
// one rounding; Y0 is a single-precision sum scaled in single precision.
// The module's names, cj = cos(j*pi/11), sj = sin(j*pi/11): c1 = C5,
// c2 = C1, c3 = C4, c4 = C2, c5 = C3, s1 = S5, s2 = S1, s3 = S4, s4 = S2,
// s5 = S3 (C_i = |cos(2*pi*i/11)|, S_i = sin(2*pi*i/11)). Table: in CCS
// c4, c2, c1, c5, c3, s1, s4, s2, s5, s3; in Pack and Perm c2, c1, c5, c3,
// c4, s2, s1, s5, s3, s4; then the scale values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

// The 11-point module's formulas by plain output (the root w11^2 takes the
// plain outputs 2, 4, 6 = conj 5, 8 = conj 3 and 10 = conj 1): every cosine
// sum in its own order; the sine sums of plain outputs 2, 4, 5 and 3 are
// the module's own (F1, F2, G3 and -F4), that of plain output 1 is -F5.
DirectSymmetricRForm eleven_point() {
  return direct_symmetric_11_r_form().with({"X0 = x0 + a0 + a1 + a2 + a3 + a4",
                                            "Re2 = x0 + C2*a0 + C1*a1 - C5*a2 - C3*a3 - C4*a4",  // Re Y1
                                            "Re4 = x0 - C4*a0 + C2*a1 + C1*a2 - C5*a3 - C3*a4",  // Re Y2
                                            "Re5 = x0 - C5*a0 - C3*a1 - C4*a2 + C2*a3 + C1*a4",  // Re Y3
                                            "Re3 = x0 - C3*a0 - C4*a1 + C2*a2 + C1*a3 - C5*a4",  // Re Y4
                                            "Re1 = x0 + C1*a0 - C5*a1 - C3*a2 - C4*a3 + C2*a4",  // Re Y5
                                            "Im1 = -(S1*b0 - S5*b1 + S3*b2 - S4*b3 - S2*b4)"});  // F5
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 22) {
  RealKernel K(Family::RealForward, fmt, 22, p, QFX_RECIPE, "GoodThomas_2x11_R");
  if (fmt == Format::CCS)
    DirectSymmetricR::add_constants(K, 11, {"C2", "C1", "C5", "C3", "C4", "S5", "S2", "S1", "S3", "S4"},
                                    {"0.41541501300188644", "0.8412535328311812", "0.9594929736144974",
                                     "0.14231483827328514", "0.6548607339452851", "0.28173255684142967",
                                     "0.9096319953545183", "0.5406408174555976", "0.9898214418809327",
                                     "0.7557495743542583"});
  else
    DirectSymmetricR::add_constants(K, 11, {"C1", "C5", "C3", "C4", "C2", "S1", "S5", "S3", "S4", "S2"},
                                    {"0.8412535328311812", "0.9594929736144974", "0.14231483827328514",
                                     "0.6548607339452851", "0.41541501300188644", "0.5406408174555976",
                                     "0.28173255684142967", "0.9898214418809327", "0.7557495743542583",
                                     "0.9096319953545183"});
  real_scale_entries(K, {"0.21320071635561041"});
  GoodThomasR form;
  form.n1 = 2, form.n2 = 11;
  form.first = butterflies_2_r();
  form.second_real = direct_symmetric_r(11, eleven_point(), ConjugateForm::Negated);
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 3, 6, 7, 9}));
  // 100 products, 142 additions and 5 subtractions from zero, 22 scale
  // products; in 32f 20 steps, each scaled in double.
  return expect_counts(expect_steps(K.finish(), 100, 20, 20), 142 + 5, 100 + 22);
}
