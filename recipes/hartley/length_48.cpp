// Hartley transform of length 48: GoodThomasHartley 16 x 3.
// n = (3*j1 + 16*j2) mod 48, k = (3*k1 + 16*k2) mod 48. Stage 1 (root power
// 3; the 16-point modules work over the index t = n mod 16): class 0
// (x[3*j1]) through SplitRadixHartley_16; the class pair 1/2 (x16, x1,
// x34, ... by index, partners x[48-n]) through the complex
// CooleyTukey_2x2x2x2 on p + i*q. Stage 2: for k1 = 0..15 a Hartley 3 with
// the plain root in PairInputForm: C = u0 - 0.5*A, S = c3*B,
// H[3*k1] = u0 + A, H[3*k1 + 16] = C + S, H[3*k1 + 32] = C - S (mod 48).
// In 32f a twiddle at an odd multiple of pi/8 is one step per part, and
// each product at pi/4 or 3*pi/4 is rounded on its own. Table: sqrt(1/2),
// sin(pi/8), cos(pi/8), 0.5, c3, then the scale values.
#include "modules/cooley_tukey/modules.h"
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 48) {
  RealKernel K(Family::Hartley, Format::CCS, 48, p, QFX_RECIPE, "GoodThomasHartley_16x3");
  trig_constant(K, "c8", false, 1, 8, "0.7071067811865476");
  trig_constant(K, "s16", true, 1, 16, "0.3826834323650898");
  trig_constant(K, "c16", false, 1, 16, "0.9238795325112867");
  DirectSymmetricR::add_constants(K, 3, {"C1", "S1"}, {"0.5", "0.8660254037844386"});
  const GoodThomasHartley form{{16, 3},
                               split_radix_hartley_16("c8"),
                               cooley_tukey_2x2x2x2("c8"),
                               {hartley_pairs_direct(3)},
                               {}};
  run_good_thomas_hartley(K, form);
  // 72 products in 60 steps; 316 additions, 48 scale products.
  return expect_counts(expect_steps(K.finish(), 72, 60, 0), 316, 72 + 48);
}
