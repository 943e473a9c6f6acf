// Real forward DFT of length 44 into CCS, Pack and Perm: GoodThomas_11x4_R.
// Input class c: y[j] = x[(4*j + 11*c) mod 44]; output
// X[(4*m + 11*q) mod 44] = Z_m[q], a bin above 22 kept as the conjugate of
// bin 44 - k.
// Stage 1, DirectSymmetric_11_R with the root w11^4 on each class: the
// pairs a_j = y[j] + y[11 - j], b_j = y[j] - y[11 - j] in the order
// j = 1, 6, 3, 7, 9; R[0] = a1 + a6 + a3 + a7 + a9 + y[0]; the cosine sums
// R[1..5] and the sine sums I[1], I[2], I[4], I[5] and J = -Im Y[3], each
// with the multipliers cos(2*pi*e/11), -sin(2*pi*e/11), e = 4*m*j mod 11,
// in the term order of the real kernel of length 11: terms in pair order; a
// cosine sum whose first term is positive starts with it and adds y[0]
// last, else it starts from y[0]; a sine sum whose first term is negative
// starts with its first positive term.
// Stage 2, root w4^11 = +i. Column 0, Butterflies_4_R on u_c = R_c[0]:
// Z[0] = (u0 + u2) + (u1 + u3), Z[1] = (u0 - u2) + i*(u1 - u3),
// Z[2] = (u0 + u2) - (u1 + u3). Columns 1, 2, 4, 5, the complex
// Butterflies_4: Z[0] = ((R0 + R2) + (R1 + R3)) + i*((I0 + I2) + (I1 + I3)),
// Z[1] = ((R0 - R2) - (I1 - I3)) + i*((I0 - I2) + (R1 - R3)),
// Z[2] = ((R0 + R2) - (R1 + R3)) + i*((I0 + I2) - (I1 + I3)),
// Z[3] = ((R0 - R2) + (I1 - I3)) + i*((I0 - I2) - (R1 - R3)). Column 3 on
// the carried J: I1 - I3 formed as J3 - J1, Im Z[1] = (J2 - J0) + (R1 - R3),
// Im Z[3] = (J2 - J0) - (R1 - R3), Im Z[2] = (J1 + J3) - (J0 + J2), and
// (J0 + J2) + (J1 + J3) carried for -Im Z[0].
// Im X[2], X[3], X[6], X[7], X[10], X[12], X[13], X[14], X[17], X[18] and
// X[21] are written 0 - s*v.
// In 32f the ten weighted sums of each 11-point module are steps rounded
// once; every output is a single value scaled in single precision.
// Table: c4 = -cos(8*pi/11), c2 = cos(4*pi/11), c1 = cos(2*pi/11),
// c5 = -cos(10*pi/11), c3 = -cos(6*pi/11), s5, s4, s2, s1, s3
// (s_e = sin(2*pi*e/11)), then the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "algebra/network.h"

namespace qfxgen {
namespace {

// DirectSymmetric_11_R with the root w11^4.
WrittenModule direct_11_r_root4() {
  return {11,
          4,
          {"y0", "y1", "y2", "y3", "y4", "y5", "y6", "y7", "y8", "y9", "y10"},
          {"a1 = y1 + y10", "b1 = y1 - y10", "a6 = y6 + y5", "b6 = y6 - y5", "a3 = y3 + y8", "b3 = y3 - y8",
           "a7 = y7 + y4", "b7 = y7 - y4", "a9 = y9 + y2", "b9 = y9 - y2",
           "R0 = a1 + a6 + a3 + a7 + a9 + y0",
           "R1 = y0 - c4*a1 + c2*a6 + c1*a3 - c5*a7 - c3*a9",
           "R2 = y0 - c3*a1 - c4*a6 + c2*a3 + c1*a7 - c5*a9",
           "R3 = c1*a1 - c5*a6 - c3*a3 - c4*a7 + c2*a9 + y0",
           "R4 = y0 - c5*a1 - c3*a6 - c4*a3 + c2*a7 + c1*a9",
           "R5 = c2*a1 + c1*a6 - c5*a3 - c3*a7 - c4*a9 + y0",
           "I1 = s5*b7 - s4*b1 - s2*b6 - s1*b3 - s3*b9",
           "I2 = s3*b1 - s4*b6 - s2*b3 - s1*b7 + s5*b9",
           "J = s1*b1 - s5*b6 + s3*b3 - s4*b7 - s2*b9",
           "I4 = s3*b6 - s5*b1 - s4*b3 - s2*b7 - s1*b9",
           "I5 = s2*b1 + s1*b6 - s5*b3 + s3*b7 - s4*b9"},
          {"R0", "R1, I1", "R2, I2", "R3, -J", "R4, I4", "R5, I5"}};
}

// Butterflies_4_R with the root w4^3 = +i, on the real column.
WrittenModule butterflies_4_r_root3() {
  return {4,
          3,
          {"u0", "u1", "u2", "u3"},
          {"Z0 = (u0 + u2) + (u1 + u3)", "F0 = u0 - u2", "F1 = u1 - u3", "Z2 = (u0 + u2) - (u1 + u3)"},
          {"Z0", "F0, F1", "Z2"}};
}

// The complex Butterflies_4 with the root +i; `carried`: column 3, whose
// imaginary parts come negated (J = -Im).
WrittenModule butterflies_4_root3(bool carried) {
  if (!carried)
    return {4,
            3,
            {"R0, I0", "R1, I1", "R2, I2", "R3, I3"},
            {"Z0r = (R0 + R2) + (R1 + R3)", "Z0i = (I0 + I2) + (I1 + I3)", "Z1r = (R0 - R2) - (I1 - I3)",
             "Z1i = (I0 - I2) + (R1 - R3)", "Z2r = (R0 + R2) - (R1 + R3)", "Z2i = (I0 + I2) - (I1 + I3)",
             "Z3r = (R0 - R2) + (I1 - I3)", "Z3i = (I0 - I2) - (R1 - R3)"},
            {"Z0r, Z0i", "Z1r, Z1i", "Z2r, Z2i", "Z3r, Z3i"}};
  return {4,
          3,
          {"R0, -J0", "R1, -J1", "R2, -J2", "R3, -J3"},
          {"Z0r = (R0 + R2) + (R1 + R3)", "v = (J0 + J2) + (J1 + J3)", "Z1r = (R0 - R2) - (J3 - J1)",
           "Z1i = (J2 - J0) + (R1 - R3)", "Z2r = (R0 + R2) - (R1 + R3)", "Z2i = (J1 + J3) - (J0 + J2)",
           "Z3r = (R0 - R2) + (J3 - J1)", "Z3i = (J2 - J0) - (R1 - R3)"},
          {"Z0r, -v", "Z1r, Z1i", "Z2r, Z2i", "Z3r, Z3i"}};
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 44) {
  RealKernel K(Family::RealForward, fmt, 44, p, QFX_RECIPE, "GoodThomas_11x4_R");
  K.constant("c4", printed_f64("-cos(8*pi/11)", -cos2pi_f64(4, 11), "0.6548607339452851"));
  K.constant("c2", printed_f64("cos(4*pi/11)", cos2pi_f64(2, 11), "0.41541501300188644"));
  K.constant("c1", printed_f64("cos(2*pi/11)", cos2pi_f64(1, 11), "0.84125353283118121"));
  K.constant("c5", printed_f64("-cos(10*pi/11)", -cos2pi_f64(5, 11), "0.95949297361449737"));
  K.constant("c3", printed_f64("-cos(6*pi/11)", -cos2pi_f64(3, 11), "0.14231483827328514"));
  K.constant("s5", printed_f64("sin(10*pi/11)", sin2pi_f64(5, 11), "0.28173255684142967"));
  K.constant("s4", printed_f64("sin(8*pi/11)", sin2pi_f64(4, 11), "0.75574957435425827"));
  K.constant("s2", printed_f64("sin(4*pi/11)", sin2pi_f64(2, 11), "0.90963199535451833"));
  K.constant("s1", printed_f64("sin(2*pi/11)", sin2pi_f64(1, 11), "0.54064081745559756"));
  K.constant("s3", printed_f64("sin(6*pi/11)", sin2pi_f64(3, 11), "0.98982144188093268"));
  real_scale_entries(K, {"0.15075567228888181", "0.022727272727272728"},
                     {"0.15075567364692688", "0.022727273404598236"});
  const GoodThomasR form{11,
                         4,
                         written_real(direct_11_r_root4()),
                         written_real(butterflies_4_r_root3()),
                         written_complex(butterflies_4_root3(false), {{3, butterflies_4_root3(true)}}),
                         {"A", "B", "C", "D"}};
  run_real_forward(K, good_thomas_r_module(form), imag_slots({2, 3, 6, 7, 10, 12, 13, 14, 17, 18, 21}));
  // 200 products in 40 steps, none scaled in double; 326 additions and 11
  // subtractions from zero, 44 scale products.
  return expect_counts(expect_steps(K.finish(), 200, 40, 0), 326 + 11, 200 + 44);
}
