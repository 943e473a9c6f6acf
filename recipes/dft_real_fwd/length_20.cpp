// Real forward DFT of length 20 into CCS, Pack and Perm: GoodThomas_5x4_R.
// Stage 1, DirectSymmetric_5_R with the root w5^4 on a_j = x[(4*j + 5*n2)
// mod 20], n2 = 0..3, with P = a1 + a4, Q = a3 + a2, D = a1 - a4,
// E = a3 - a2: A = (P + Q) + a0; R1 = (c2*P - c1*Q) + a0, I1 = s2*D - s1*E
// (output 1 = R1 + i*I1); R2 = (a0 - c1*P) + c2*Q, I2 = s1*D + s2*E
// (output 2 = R2 + i*I2): the formulas of the real forward kernel of
// length 5, the sine sums of the conjugate outputs reordered from their
// first added term.
// Column 0, Butterflies_4_R (root w4) over A0..A3: Re X[0] = (A0 + A2) +
// (A1 + A3), Re X[10] = (A0 + A2) - (A1 + A3), Re X[5] = A0 - A2, Im X[5]
// written 0 - s*(A1 - A3).
// Columns 1 (over B = R1 + i*I1) and 2 (over C = R2 + i*I2), the complex
// Butterflies_4 (root w4): Y0 = (z0 + z2) + (z1 + z3), Y2 = (z0 + z2) -
// (z1 + z3), Re Y1 = (r0 - r2) + (i1 - i3), Im Y1 = (i0 - i2) - (r1 - r3),
// Re Y3 = (r0 - r2) - (i1 - i3), Im Y3 = (i0 - i2) + (r1 - r3).
// Output k = (4*k1 + 5*k2) mod 20; above 10 the conjugate of X[20 - k]:
// Im X[1], Im X[2], Im X[5], Im X[6] and Im X[7] are written 0 - s*v.
// In 32f the four values R1, I1, R2, I2 of each stage-1 module are steps
// rounded once; all of stage 2 and the scaling are in single precision.
// Constants: c2 = cos(2*pi/5) (C1), c1 = cos(pi/5) (C2), s2 = sin(2*pi/5)
// (S1), s1 = sin(pi/5) (S2), in that order, then the scale values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 20) {
  RealKernel K(Family::RealForward, fmt, 20, p, QFX_RECIPE, "GoodThomas_5x4_R");
  DirectSymmetricR::add_constants(
      K, 5, {"C1", "C2", "S1", "S2"},
      {"0.30901699437494745", "0.8090169943749475", "0.9510565162951535", "0.5877852522924731"});
  real_scale_entries(K, {"0.22360679774997896"});
  GoodThomasR form;
  form.n1 = 5, form.n2 = 4;
  form.first = direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Reordered);
  form.second_real = butterflies_4_r();
  form.second_complex = complex_of(butterflies_4_r());
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 2, 5, 6, 7}));
  // 32 products, 86 additions and 5 subtractions from zero, 20 scale
  // products; in 32f 16 steps, none scaled in double.
  return expect_counts(expect_steps(K.finish(), 32, 16, 0), 86 + 5, 32 + 20);
}
