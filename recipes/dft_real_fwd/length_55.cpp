// Real forward DFT of length 55 into CCS, Pack and Perm: GoodThomas_11x5_R.
// n = (5*j + 11*c) mod 55, k = (5*m + 11*q) mod 55.
// Stage 1, DirectSymmetric_11_R with the root w11^5 on each class c
// (y[j] = x[(5*j + 11*c) mod 55]): pairs in the order j = 1, 6, 3, 7, 9,
// a_j = y[j] + y[11 - j], b_j = y[j] - y[11 - j]; with e = 5*m*j mod 11 the
// multipliers cos(2*pi*e/11) and -sin(2*pi*e/11) as table magnitudes:
//   R[0] = a1 + a6 + a3 + a7 + a9 + y0,
//   R[1] = y0 - c5*a1 - c3*a6 - c4*a3 + c2*a7 + c1*a9,
//   R[2] = c1*a1 - c5*a6 - c3*a3 - c4*a7 + c2*a9 + y0,
//   R[3] = y0 - c4*a1 + c2*a6 + c1*a3 - c5*a7 - c3*a9,
//   R[4] = c2*a1 + c1*a6 - c5*a3 - c3*a7 - c4*a9 + y0,
//   R[5] = y0 - c3*a1 - c4*a6 + c2*a3 + c1*a7 - c5*a9,
//   I[1] = s3*b6 - s5*b1 - s4*b3 - s2*b7 - s1*b9,
//   I[2] = s1*b1 - s5*b6 + s3*b3 - s4*b7 - s2*b9,
//   J = s4*b1 + s2*b6 + s1*b3 - s5*b7 + s3*b9 carried for -Im Y[3],
//   I[4] = s2*b1 + s1*b6 - s5*b3 + s3*b7 - s4*b9,
//   I[5] = s4*b6 - s3*b1 + s2*b3 + s1*b7 - s5*b9,
// each evaluated from left to right.
// Stage 2, root w5^11 = w5 over the classes: column 0 through
// DirectSymmetric_5_R (A1 = u1 + u4, A2 = u3 + u2, B1 = u1 - u4,
// B2 = u3 - u2; Z0 = (u0 + A1) + A2, Re Z1 = f1*A1 + u0 - f2*A2,
// Im Z1 = g2*B2 - g1*B1, Re Z2 = u0 - f2*A1 + f1*A2 and v = g2*B1 + g1*B2
// carried for -Im Z2); columns 1 to 5 through the complex DirectSymmetric_5
// by columns (modules/direct_symmetric/), column 3 on the carried J (there
// Im P1 = f2*(J2 + J3) - J0 - f1*(J1 + J4)).
// Im X[1], X[2], X[6], X[7], X[8], X[12], X[13], X[15], X[17], X[18], X[19],
// X[22], X[23] and X[24] are written 0 - s*v; Im X[11] is s*(g2*B2 - g1*B1),
// the true value, in every format. In 32f the ten sums of every 11-point
// module and the P, T, U parts of the complex columns are steps rounded
// once; Re X[11], Im X[11], Re X[22] and Im X[22] are scaled (and Im X[22]
// negated) in double before their one rounding.
// Table: c5, c3, c4, c2, c1 (|cos(2*pi*e/11)|), s3, s5, s4, s2, s1
// (sin(2*pi*e/11)), f1 = cos(2*pi/5), f2 = |cos(4*pi/5)|, then g2, g1 (CCS)
// or g1, g2 (Pack, Perm) with g1 = sin(2*pi/5), g2 = sin(4*pi/5), then the
// scale values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

// The 11-point module's formulas by plain output: the root w11^5 takes the
// plain outputs 5, 1 (conjugated), 4, 2 (conjugated) and 3; the conjugates'
// sine sums are the plain ones reordered. Plain bin 4 is carried negated
// (J), plain bin 3 is held as it stands.
DirectSymmetricRForm eleven_point() {
  return direct_symmetric_11_r_form().with(
      {"Im4 = -(S4*b0 + S2*b1 + S1*b2 - S5*b3 + S3*b4)", "Im3 = S4*b1 - S3*b0 + S2*b2 + S1*b3 - S5*b4"});
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 55) {
  RealKernel K(Family::RealForward, fmt, 55, p, QFX_RECIPE, "GoodThomas_11x5_R");
  DirectSymmetricR::add_constants(K, 11, {"C5", "C3", "C4", "C2", "C1", "S3", "S5", "S4", "S2", "S1"},
                                  {"0.95949297361449737", "0.14231483827328514", "0.6548607339452851",
                                   "0.41541501300188644", "0.84125353283118121", "0.98982144188093268",
                                   "0.28173255684142967", "0.75574957435425827", "0.90963199535451833",
                                   "0.54064081745559756"});
  if (fmt == Format::CCS)
    DirectSymmetricR::add_constants(K, 5, {"C1", "C2", "S2", "S1"},
                                    {"0.30901699437494745", "0.80901699437494745", "0.58778525229247314",
                                     "0.95105651629515353"},
                                    "_5");
  else
    DirectSymmetricR::add_constants(K, 5, {"C1", "C2", "S1", "S2"},
                                    {"0.30901699437494745", "0.80901699437494745", "0.95105651629515353",
                                     "0.58778525229247314"},
                                    "_5");
  real_scale_entries(K, {"0.13483997249264842", "0.018181818181818181"},
                     {"0.13483996689319611", "0.018181817606091499"});
  DirectSymmetricRForm five = direct_symmetric_5_r_form().with({"X0 = x0 + a0 + a1", "Re1 = C1*a0 + x0 - C2*a1"});
  five.constant_suffix = "_5";
  const GoodThomasR form{11,
                         5,
                         direct_symmetric_r(11, eleven_point(), ConjugateForm::Reordered),
                         direct_symmetric_r(5, five, ConjugateForm::Negated),
                         direct_symmetric_5_columns({"C1_5", "C2_5", "S1_5", "S2_5"}, 3),
                         {"A", "B", "C", "D", "E"}};
  run_real_forward(K, good_thomas_r_module(form),
                   imag_slots({1, 2, 6, 7, 8, 12, 13, 15, 17, 18, 19, 22, 23, 24}));
  // 338 products (250 in stage 1, 8 in column 0, 80 in the complex
  // columns); in 32f 94 roundings of steps, 4 of them outputs scaled in
  // double; 472 additions and 14 subtractions from zero, 55 scale products.
  return expect_counts(expect_steps(K.finish(), 338, 94, 4), 472 + 14, 338 + 55);
}
