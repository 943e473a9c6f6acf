// Real forward DFT of length 14 into CCS, Pack and Perm: GoodThomas_2x7_R.
// Stage 1, Butterflies_2_R on (x[2*n2], x[(2*n2 + 7) mod 14]), n2 = 0..6:
// y = sum (column 0), d = difference (column 1), both real.
// Stage 2, DirectSymmetric_7_R with the root w7^2 on y and on d: over
// u0..u6, the pairs a0 = u1 + u6, a1 = u5 + u2, a2 = u4 + u3 and
// b0 = u1 - u6, b1 = u5 - u2, b2 = u4 - u3;
//   U0 = ((u0 + a0) + a1) + a2;
//   output 1: R1 = u0 - cc*a0 - ca*a1 + cb*a2, Im = -T1,
//             T1 = sc*b0 + sa*b1 + sb*b2;
//   output 2: R2 = u0 - ca*a0 + cb*a1 - cc*a2, Im = T2,
//             T2 = sa*b0 + sb*b1 - sc*b2;
//   output 3: R3 = cb*a0 + u0 - cc*a1 - ca*a2, Im = T3,
//             T3 = sb*b0 - sc*b1 - sa*b2;
// each evaluated left to right. Column 0 gives X[0], X[2], X[4], X[6];
// column 1 gives X[7] and, conjugated, X[5], X[3], X[1]. Im X[1], Im X[2]
// and Im X[3] are written 0 - s*v. In 32f the R and T values are steps in
// double, scaled (and negated) in double before their one rounding; U0 is a
// single-precision sum scaled in single precision.
// The module's names: cc = |cos(4*pi/7)| (C2), ca = |cos(6*pi/7)| (C3),
// cb = cos(2*pi/7) (C1), sc = sin(4*pi/7) (S2), sa = sin(6*pi/7) (S3),
// sb = sin(2*pi/7) (S1). Table: cc, ca, cb, sc, sa, sb, then the scale
// values.
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

// The 7-point module's formulas by plain output (the root w7^2 takes the
// plain outputs 2, 4 = conj 3 and 6 = conj 1): U0 and R3 in their own
// orders, the imaginary parts as the sums T1, T2, T3.
DirectSymmetricRForm seven_point() {
  return direct_symmetric_7_r_form().with({"X0 = x0 + a0 + a1 + a2",
                                           "Re1 = C1*a0 + x0 - C2*a1 - C3*a2",  // R3
                                           "Im1 = -(S1*b0 - S2*b1 - S3*b2)",    // T3
                                           "Re2 = x0 - C2*a0 - C3*a1 + C1*a2",  // R1
                                           "Im2 = -(S2*b0 + S3*b1 + S1*b2)",    // -T1
                                           "Re3 = x0 - C3*a0 + C1*a1 - C2*a2",  // R2
                                           "Im3 = -(S3*b0 + S1*b1 - S2*b2)"});  // T2
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 14) {
  RealKernel K(Family::RealForward, fmt, 14, p, QFX_RECIPE, "GoodThomas_2x7_R");
  DirectSymmetricR::add_constants(K, 7, {"C2", "C3", "C1", "S2", "S3", "S1"},
                                  {"0.2225209339563144", "0.9009688679024191", "0.6234898018587335",
                                   "0.9749279121818236", "0.4338837391175581", "0.7818314824680298"});
  GoodThomasR form;
  form.n1 = 2, form.n2 = 7;
  form.first = butterflies_2_r();
  form.second_real = direct_symmetric_r(7, seven_point(), ConjugateForm::Negated);
  run_real_forward(K, good_thomas_r_module(form), imag_slots({1, 2, 3}));
  // 36 products, 62 additions and 3 subtractions from zero, 14 scale
  // products; in 32f 12 steps, each scaled in double.
  return expect_counts(expect_steps(K.finish(), 36, 12, 12), 62 + 3, 36 + 14);
}
