// Hartley transform of length 34: GoodThomasHartley 17 x 2.
// n = (2*t1 + 17*t2) mod 34, k = (2*k1 + 17*k2) mod 34. Stage 1: for the
// even samples (t2 = 0: y[m] = x[2m]) and the odd ones (t2 = 1:
// y[m] = x[(2m + 17) mod 34]) the Hartley module of 17 with the root w17^2:
// the pairs y[m] + y[17-m], y[m] - y[17-m] (m = 1 .. 8; the pairs x[n],
// x[34-n] of n = 1 .. 16), RaderWinograd_17_R rotated to w17^2 (g = 3;
// modules/rader_winograd/length_17.cpp, the module of the real forward kernel
// of length 34, with the same reversed imaginary parts) for C[k] = Re X[k]
// and S[k] = -Im X[k], its outputs rounded, then T[0] = C[0],
// T[k] = C[k] + S[k], T[17-k] = C[k] - S[k]
// (schemes/hartley.h). Stage 2, Butterflies_2_R:
// H[2*k1 mod 34] = T0[k1] + T1[k1], H[(2*k1 + 17) mod 34] = T0[k1] - T1[k1].
// Table: cos(pi/4), cos(pi/8), sin(pi/8), 1/16, the pairs of the bins 1 to
// 7 of B2 (2*|Re B2[k]|/16, 2*|Im B2[k]|/16, Im first for odd k), then
// sqrt(17)/16, each the double nearest to its rule; then the scale values
// (1/sqrt(34) the double quotient of 1 by the double square root of 34).
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/hartley.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(Hartley, 34) {
  RealKernel K(Family::Hartley, Format::CCS, 34, p, QFX_RECIPE, "GoodThomasHartley_17x2");
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(17, 2, k, imag); };
  add_table_constants(K, {
                             {"r", cos2pi_f64(1, 8), "0.70710678118654757"},
                             {"co", cos2pi_f64(1, 16), "0.92387953251128674"},
                             {"si", sin2pi_f64(1, 16), "0.38268343236508978"},
                             {"k0", B(0, false), "0.0625"},
                             {"ki1", B(1, true), "0.50647606223401498"},
                             {"kr1", B(1, false), "0.095430594590655934"},
                             {"kr2", B(2, false), "0.34708892776350603"},
                             {"ki2", B(2, true), "0.38099117604477362"},
                             {"ki3", B(3, true), "0.4154752217498508"},
                             {"kr3", B(3, false), "0.30496776897225109"},
                             {"kr4", B(4, false), "0.31717619283272513"},
                             {"ki4", B(4, true), "0.40623178445333147"},
                             {"ki5", B(5, true), "0.27255963351038787"},
                             {"kr5", B(5, false), "0.43741998831864448"},
                             {"kr6", B(6, false), "0.51390208068877441"},
                             {"ki6", B(6, true), "0.039110758925753275"},
                             {"ki7", B(7, true), "0.3101351696520051"},
                             {"kr7", B(7, false), "0.41163233175361968"},
                             {"k8", B(8, false), "0.25769410160110379"},
                         });
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.17149858514250882", "0.029411764705882353");
  const RaderWinogradRForm seventeen =
      rader_winograd_r_form(rader_winograd_17_r_form(), 2, rader_winograd_17_r_spectrum(), {2, 4, 5, 6, 7, 8});
  const GoodThomasHartley form{{17, 2}, hartley_from_dft_values(seventeen, 2), {}, {hartley_pairs_direct(2)}, {}};
  run_good_thomas_hartley(K, form);
  // 108 products; 298 additions and subtractions, 46 of them in double in
  // 32f; 64 steps rounded once (32 per module); 34 scale products.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 108, 64, 0), 298, 108 + 34), 46);
}
