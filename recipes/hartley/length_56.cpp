// Hartley transform of length 56: GoodThomasHartley 8 x 7.
// n = (7*j1 + 8*j2) mod 56, k = (7*k1 + 8*k2) mod 56; class c is the set of
// n = c mod 7. Stage 1 (root power 7): class 0 (x0, x7, ..., x49) through
// SplitRadixHartley_8 on real inputs over the index (its sums and
// differences those of the written 8-point module: e0 = y0 + y4, ...,
// p = r*(g1 - g3), q = r*(h1 + h3), each rounded); the class pairs c = 1,
// 2, 3 (with 6, 5, 4) through the written complex 8-point module with the
// root e^(+2*pi*i/8) on u + i*d, whose four products r*B1, r*B1', r*B3,
// r*B3' are rounded each. Stage 2: for k1 = 0..7 a Hartley 7 with the plain
// root in PairInputForm in its own order: C[0] = ((x0 + a1) + a2) + a3,
// C[1] = (((c1*a1) + x0) - (c2*a2)) - (c3*a3),
// C[2] = ((x0 - (c2*a1)) - (c3*a2)) + (c1*a3),
// C[3] = ((x0 - (c3*a1)) + (c1*a2)) - (c2*a3),
// S[1] = ((s1*q1) + (s2*q2)) + (s3*q3), S[2] = ((s2*q1) - (s1*q3)) - (s3*q2),
// S[3] = ((s3*q1) - (s1*q2)) + (s2*q3), each one step in 32f.
// Table: sqrt(1/2), cos(2*pi/7), |cos(4*pi/7)|, |cos(6*pi/7)|,
// sin(2*pi/7), sin(4*pi/7), sin(6*pi/7), then the scale values.
#include "modules/cooley_tukey/modules.h"
#include "modules/hartley/modules.h"

QFX_REAL_RECIPE(Hartley, 56) {
  RealKernel K(Family::Hartley, Format::CCS, 56, p, QFX_RECIPE, "GoodThomasHartley_8x7");
  trig_constant(K, "r", false, 1, 8, "0.70710678118654757");
  trig_constant(K, "c1", false, 1, 7, "0.62348980185873348");
  trig_constant(K, "c2", false, 2, 7, "0.22252093395631439");
  trig_constant(K, "c3", false, 3, 7, "0.90096886790241915");
  trig_constant(K, "s1", true, 1, 7, "0.7818314824680298");
  trig_constant(K, "s2", true, 2, 7, "0.97492791218182362");
  trig_constant(K, "s3", true, 3, 7, "0.43388373911755812");
  const HartleyOrder order{{{1, 0, 2, 3}, {}, {}}, {{}, {1, 3, 2}, {}}};
  const GoodThomasHartley form{{8, 7},
                               split_radix_hartley_8_real("r"),
                               cooley_tukey_8_root7("r"),
                               {hartley_pairs_direct(7, order)},
                               {}};
  run_good_thomas_hartley(K, form);
  // 158 products in 62 steps; 422 additions, 56 scale products.
  return expect_counts(expect_steps(K.finish(), 158, 62, 0), 422, 158 + 56);
}
