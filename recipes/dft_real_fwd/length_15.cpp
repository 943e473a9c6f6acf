// Real forward DFT of length 15 into CCS, Pack and Perm: GoodThomas_3x5_R.
// Stage 1, DirectSymmetric_3_R with the root w3^2 on (x[3*n2], x[3*n2 + 5],
// x[3*n2 + 10]) (indices mod 15), n2 = 0..4: A = a0 + (a1 + a2),
// R = a0 - 0.5*(a1 + a2), I = h*(a1 - a2) (output 1 = R + i*I).
// Column 0, DirectSymmetric_5_R with the root w5^3 over A0..A4, with
// P = A1 + A4, Q = A3 + A2, D = A1 - A4, E = A3 - A2:
//   Re X[0] = (A0 + P) + Q;
//   Re X[3] = A0 - c1*P + c2*Q, Im X[3] = s1*D + s2*E;
//   Re X[6] = A0 + c2*P - c1*Q, Im X[6] = s1*E - s2*D.
// Column 1, the complex DirectSymmetric_5 with the root w5^3 over B0..B4
// (B = R + i*I), PR, QR, DR, ER and PI, QI, DI, EI formed likewise:
//   CR1 = (R0 - c1*PR) + c2*QR, CR2 = (c2*PR + R0) - c1*QR (= R0 + c2*PR
//   - c1*QR: the first two terms of a sum commute bit for bit), CI1, CI2
//   likewise; SI1 = s1*DI + s2*EI, SI2 = s2*DI - s1*EI, SR1 likewise;
//   X[5] = ((R0 + PR) + QR) + i*((I0 + PI) + QI); X[2] = (CR1 + SI1) +
//   i*(CI1 - SR1); X[7] = conj of output 1: Re = CR1 - SI1, Im written
//   0 - s*(CI1 + SR1); X[4] and X[1] the conjugates of outputs 2 and 3:
//   Re = CR2 + SI2 and CR2 - SI2, Im written 0 - s*(CI2 + SR2) and
//   0 - s*(CI2 - SR2).
// The module forms SR2 = s1*ER - s2*DR as the difference the other way
// round, s2*DR - s1*ER, held negated (CI2 + SR2 becomes CI2 - (s2*DR -
// s1*ER)): the magnitudes are the same bits, and the only difference, the
// sign of a zero sum, is lost in the subtraction from zero that forms
// Im X[4] and Im X[1].
// In 32f R and I of stage 1, the column-1 values CR1 .. SR2 are steps
// rounded once; the four column-0 outputs with products are steps scaled in
// double before their one rounding; every other sum, scale product and
// subtraction from zero is in single precision.
// Constants: 0.5 (C1_3), h = sin(pi/3) (S1_3), c1 = cos(pi/5) (C2),
// c2 = cos(2*pi/5) (C1), s1 = sin(pi/5) (S2), s2 = sin(2*pi/5) (S1), in
// that order, then the scale values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealForward, 15) {
  RealKernel K(Family::RealForward, fmt, 15, p, QFX_RECIPE, "GoodThomas_3x5_R");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"}, "_3");
  DirectSymmetricR::add_constants(
      K, 5, {"C2", "C1", "S2", "S1"},
      {"0.8090169943749475", "0.30901699437494745", "0.5877852522924731", "0.9510565162951535"});
  real_scale_entries(K, {"0.2581988897471611"});
  DirectSymmetricRForm three = direct_symmetric_3_r_form();
  three.constant_suffix = "_3";
  // Column 0 (the root w5^3 takes the plain outputs 3 = conj 2 and 1):
  // Re X[0] from A0 first, Re X[6] = plain Re 1 from A0 first.
  const DirectSymmetricRForm five = direct_symmetric_5_r_form().with({"X0 = x0 + a0 + a1", "Re1 = x0 + C1*a0 - C2*a1"});
  GoodThomasR form;
  form.n1 = 3, form.n2 = 5;
  form.first = direct_symmetric_r(3, three, ConjugateForm::Negated);
  form.second_real = direct_symmetric_r(5, five, ConjugateForm::Negated);
  form.second_complex = direct_symmetric_5_complex();
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 4, 7}));
  // 34 products, 64 additions and 3 subtractions from zero, 15 scale
  // products; in 32f 22 steps, 4 of them scaled in double.
  return expect_counts(expect_steps(K.finish(), 34, 22, 4), 64 + 3, 34 + 15);
}
