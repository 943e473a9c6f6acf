// Hartley transform of length 60: GoodThomasHartley 4 x 15, the 15-point
// stage itself the prime-factor arrangement 3 x 5 over the class index; as
// three stages 4 x 3 x 5 with n = (15*j1 + 20*j2 + 12*j3) mod 60, likewise
// k, and the root powers 3, 2, 2. Stage 1: class 0 (x0, x15, x30, x45)
// through the Hartley 4 with the root cubed (Butterflies_4_R and the last
// step: H0 = a + b, H1 = a' - b', H2 = a - b, H3 = a' + b'); the class
// pairs (the classes n = c mod 15, c = 1..14 paired with 15 - c) through
// the complex Butterflies_4 with the root cubed on u + i*d; no products.
// Stage 2 (the conjugate root of length 3): the class of j3 = 0 through a
// Hartley 3 in PairInputForm (T = x0 + P, R = x0 - 0.5*P, J = h*Q;
// R - J, R + J); the pairs j3 = 1/4 and 2/3 through the complex
// DirectSymmetric_3. Stage 3: a Hartley 5 with the root power 2 in
// PairInputForm in its written order: C0 = (x0 + a1) + a2,
// Ca = ((c1*a1) + x0) - (c2*a2), Cb = (x0 - (c2*a1)) + (c1*a2),
// Sa = (s2*q1) - (s1*q2), Sb = (s1*q1) + (s2*q2); outputs C0, Cb + Sa,
// Ca - Sb, Ca + Sb, Cb - Sa. Table: 0.5, h = sin(pi/3), cos(2*pi/5),
// |cos(4*pi/5)|, sin(2*pi/5), sin(4*pi/5), then the scale values.
#include "schemes/butterflies.h"
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(Hartley, 60) {
  RealKernel K(Family::Hartley, Format::CCS, 60, p, QFX_RECIPE, "GoodThomasHartley_4x3x5");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  trig_constant(K, "c1", false, 1, 5, "0.30901699437494745");
  trig_constant(K, "c2", false, 2, 5, "0.80901699437494745");
  trig_constant(K, "s1", true, 1, 5, "0.95105651629515353");
  trig_constant(K, "s2", true, 2, 5, "0.58778525229247314");
  // With the root power 2, C_1 is Cb (x0 first) and C_2 is Ca (c1*a1 first).
  const HartleyOrder order{{{0, 1, 2}, {1, 0, 2}}, {}};
  const GoodThomasHartley form{{4, 3, 5},
                               hartley_of(butterflies_4_r()),
                               complex_of(butterflies_4_r()),
                               {hartley_pairs_direct(3), hartley_pairs_direct(5, order)},
                               {direct_symmetric_3_complex(), {}}};
  run_good_thomas_hartley(K, form);
  // 136 products in 88 steps; 432 additions, 60 scale products.
  return expect_counts(expect_steps(K.finish(), 136, 88, 0), 432, 136 + 60);
}
