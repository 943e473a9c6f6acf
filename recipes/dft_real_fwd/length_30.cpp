// Real forward DFT of length 30 into CCS, Pack and Perm: GoodThomas_5x3x2_R,
// every module with root 1. Input x[(6*n1 + 10*n2 + 15*n3) mod 30], output
// X[(6*k1 + 10*k2 + 15*k3) mod 30]; built as GoodThomas_R 5 x 6 whose
// 6-point stage is GoodThomas 3 x 2 (its root w6^5 gives the 3-point and
// the 2-point modules root 1).
// Stage 1, six DirectSymmetric_5_R on u_j = x[(c + 6*j) mod 30], with
// P = u1 + u4, Q = u3 + u2, D = u1 - u4, E = u3 - u2: Y0 = (P + Q) + u0,
// Re Y1 = c2*P - c1*Q + u0, Im Y1 = s1*E - s2*D, Re Y2 = u0 - c1*P + c2*Q,
// and G = s1*D + s2*E carried for -Im Y2.
// Stage 2, over n2 for each n3: column k1 = 0 through DirectSymmetric_3_R
// (Z0 = a0 + (a1 + a2), Re Z1 = a0 - 0.5*(a1 + a2), H = h*(a1 - a2) carried
// for -Im Z1); columns 1 and 2 through the complex DirectSymmetric_3
// (SR, SI, TR = Re a0 - 0.5*SR, TI, UR = h*(Re a1 - Re a2), UI;
// Z0 = a0 + S, Z1 = (TR + UI) + i*(TI - UR), Z2 = (TR - UI) + i*(TI + UR)),
// in column 2 on the carried G: SI = G1 + G2, TI = 0.5*SI - G0,
// UI = h*(G2 - G1), G0 + SI carried for -Im Z0.
// Stage 3, Butterflies_2_R on the real pair (0, 0), Butterflies_2 on the
// seven complex pairs. Im X[3], X[4], X[5], X[8], X[9], X[10], X[12], X[13],
// X[14] are written 0 - s*v.
// In 32f the four values of each 5-point module, Re Z1 and H, and TR, TI,
// UR, UI are steps rounded once; every output is a single value scaled in
// single precision.
// Table: c2 = cos(2*pi/5) (C1), c1 = cos(pi/5) (C2), s1 = sin(pi/5) (S2),
// s2 = sin(2*pi/5) (S1), 0.5 (C1_3), h = sin(pi/3) (S1_3), then the scale
// values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 30) {
  RealKernel K(Family::RealForward, fmt, 30, p, QFX_RECIPE, "GoodThomas_5x3x2_R");
  DirectSymmetricR::add_constants(
      K, 5, {"C1", "C2", "S2", "S1"},
      {"0.30901699437494745", "0.8090169943749475", "0.5877852522924731", "0.9510565162951535"});
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"}, "_3");
  DirectSymmetricRForm three = direct_symmetric_3_r_form();
  three.constant_suffix = "_3";
  const Module<ComplexForm> bf2 = complex_of(butterflies_2_r());
  const GoodThomasR six{3, 2, direct_symmetric_r(3, three, ConjugateForm::Negated), butterflies_2_r(), bf2,
                        {"Z", "V"}};
  const GoodThomasR form{5,
                         6,
                         direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Negated),
                         good_thomas_r_module(six),
                         good_thomas_complex(3, 2, direct_symmetric_3_complex("C1_3", "S1_3"), bf2),
                         {"A", "B", "C", "D", "E", "F"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({3, 4, 5, 8, 9, 10, 12, 13, 14}));
  // 68 products in 44 steps, 158 additions and 9 subtractions from zero, 30
  // scale products; nothing scaled in double.
  return expect_counts(expect_steps(K.finish(), 68, 44, 0), 158 + 9, 68 + 30);
}
