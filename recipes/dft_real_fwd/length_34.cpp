// Real forward DFT of length 34 into CCS, Pack and Perm: GoodThomas_2x17_R
// (schemes/good_thomas.h). Stage 1, Butterflies_2_R on the pairs
// x[2j], x[(2j + 17) mod 34], j = 0..16: u[j] the sums, v[j] the
// differences. Stage 2, RaderWinograd_17_R with the root w17^2 on u and on
// v (g = 3; modules/rader_winograd/length_17.cpp rotated by
// schemes/rader_winograd.h): the operations of the 17-point kernel with
// the magnitudes of the spectrum B2 of w17^(2*3^-q) over 16, the signs
// carried by the sums. X[2h] = U[h], X[17] = V[0],
// X[17 - 2h] = conj(V[h]). Im X[4], X[8], X[10], X[11], X[12], X[14],
// X[15] and X[16] are written 0 - s*v.
// In 32f each product by r and k8, t0 = a[0] - k0*A0, the seven Rader
// products and the two forward rotations are steps rounded once; the two
// closing rotations of each module, the imaginary parts of X[6], X[10],
// X[12], X[14] (from U) and X[11], X[7], X[5], X[3] (from V), are steps
// scaled (and negated) in double before their one rounding.
// Table: r = cos(pi/4), co = cos(pi/8), si = sin(pi/8), k0 = 1/16, kr1,
// ki1, ..., kr7, ki7 (2*|Re B2[k]|/16, 2*|Im B2[k]|/16), k8 = sqrt(17)/16,
// each the double nearest to its rule; then the scale values (1/sqrt(34)
// the double quotient of 1 by the double square root of 34).
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

std::vector<TableConstant> constants() {
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(17, 2, k, imag); };
  return {
      {"r", cos2pi_f64(1, 8), "0.7071067811865476"},   {"co", cos2pi_f64(1, 16), "0.9238795325112867"},
      {"si", sin2pi_f64(1, 16), "0.3826834323650898"}, {"k0", B(0, false), "0.0625"},
      {"kr1", B(1, false), "0.09543059459065593"},     {"ki1", B(1, true), "0.506476062234015"},
      {"kr2", B(2, false), "0.347088927763506"},       {"ki2", B(2, true), "0.3809911760447736"},
      {"kr3", B(3, false), "0.3049677689722511"},      {"ki3", B(3, true), "0.4154752217498508"},
      {"kr4", B(4, false), "0.31717619283272513"},     {"ki4", B(4, true), "0.40623178445333147"},
      {"kr5", B(5, false), "0.4374199883186445"},      {"ki5", B(5, true), "0.27255963351038787"},
      {"kr6", B(6, false), "0.5139020806887744"},      {"ki6", B(6, true), "0.039110758925753275"},
      {"kr7", B(7, false), "0.4116323317536197"},      {"ki7", B(7, true), "0.3101351696520051"},
      {"k8", B(8, false), "0.2576941016011038"},
  };
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 34) {
  GoodThomasRaderR k;
  k.p = 17, k.q = 2, k.prime_first = false;
  k.constants = constants();
  k.rsqrt64 = "0.17149858514250882", k.recip64 = "0.029411764705882353";
  k.rsqrt32 = "0.17149858", k.recip32 = "0.029411765";
  // Im A[2], A[4], A[5], A[6], A[7] and A[8] delivered reversed.
  k.rader = rader_winograd_r_module(rader_winograd_17_r_form(), 2, rader_winograd_17_r_spectrum(), {2, 4, 5, 6, 7, 8});
  k.negated = {4, 8, 10, 11, 12, 14, 15, 16};
  // 108 products, 266 additions and subtractions; in 32f 64 steps, 8 of
  // them outputs scaled in double.
  k.products = 108, k.sums = 266, k.steps = 64, k.double_scaled = 8;
  return good_thomas_rader_r_kernel(k, fmt, p, QFX_RECIPE, "GoodThomas_2x17_R");
}
