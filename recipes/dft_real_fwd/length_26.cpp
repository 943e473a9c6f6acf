// Real forward DFT of length 26 into CCS, Pack and Perm: GoodThomas_13x2_R
// (schemes/rader_factor_real.h). Module t = 0, 1 takes a[j] =
// x[(2*j + 13*t) mod 26]; both run RaderWinograd_13_R with the root w13^2
// (g = 2; schemes/rader_winograd_13_real_rotated.h): the cosets (a1; a3, a9),
// (a8; a11, a7), (a12; a10, a4), (a5; a2, a6) folded into S = u0 + sigma,
// D = u0 - half*sigma, E = c3*(u1 - u2); the 4-point combinations; the
// products with the magnitudes of the spectrum B of w13^(2*g^-q) over 12;
// the inverse 3-point and 4-point steps. The module delivers -Im A[6]
// (n = R + U). The 2-point stage: X[2m] = A_0[m] + A_1[m],
// X[13] = A_0[0] - A_1[0], X[13 - 2m] = conj(A_0[m] - A_1[m]); Im X[1],
// X[3], X[5], X[7], X[9], X[11] and X[12] are written 0 - s*v (X[12]:
// n_0 + n_1, X[1]: n_1 - n_0).
// In 32f the 29 values of each module with a product are steps rounded
// once; the 2-point stage and every output are single.
// Table: half = 1/2, c3 = sin(pi/3), k0 = 1/12, the pairs kr1, ki1, kr2,
// ki2, ki3, kr3, kr4, ki4, kr5, ki5 (krk = 2*|Re B[k]|/12,
// kik = 2*|Im B[k]|/12; bin 3 imaginary part first), k6 = sqrt(13)/12,
// h = c3/2, t = c3*c3 (0.7499999999999999); then the scale values. kr1,
// ki1, ki5 and k6 lie one unit below the doubles nearest to their rules.
#include "recipes/dft_real_fwd/length_26.h"
#include "schemes/rader_winograd_13_real_rotated.h"

namespace qfxgen {
namespace {

// The table as printed, each entry checked against its rule for the root
// w13^2 (rader_winograd_13_rotated_constant).
std::vector<RaderRealConstant> constants() {
  auto c = [](const char* name, const char* printed, int ulps = 0) {
    return RaderRealConstant{name, rader_winograd_13_rotated_constant(2, name), printed, ulps};
  };
  return {
      c("half", "0.5"),
      c("c3", "0.8660254037844386"),
      c("k0", "0.08333333333333333"),
      c("kr1", "0.28694259545128514", -1),
      c("ki1", "0.5279915321544382", -1),
      c("kr2", "0.5242266395265821"),
      c("ki2", "0.29376443202296976"),
      c("ki3", "0.5751407294740031"),
      c("kr3", "0.1741386011521359"),
      c("kr4", "0.42763404682657274"),
      c("ki4", "0.42218506973345193"),
      c("kr5", "0.5316276774946329"),
      c("ki5", "0.28014839573478495", -1),
      c("k6", "0.3004626062886657", -1),
      c("h", "0.4330127018922193"),
      c("t", "0.7499999999999999"),
  };
}

}  // namespace

RaderFactorReal good_thomas_13x2_r() {
  RaderFactorReal k;
  k.p = 13, k.q = 2;
  k.constants = constants();
  k.rsqrt64 = "0.19611613513818404", k.recip64 = "0.038461538461538464";
  k.rsqrt32 = "0.19611613", k.recip32 = "0.03846154";
  k.rader = rader_winograd_13_rotated(2, {6});
  k.column_real = butterflies_2_r();
  k.column_complex = complex_of(butterflies_2_r());
  k.groups = {"A", "B"};
  k.negated = {1, 3, 5, 7, 9, 11, 12};
  // 82 products, 182 additions and subtractions; in 32f 58 steps, no output
  // scaled in double.
  k.products = 82, k.sums = 182, k.steps = 58, k.double_scaled = 0;
  return k;
}

namespace {

KernelSpec length26(Format fmt, Prec p) {
  return rader_factor_real_kernel(good_thomas_13x2_r(), fmt, p, QFX_RECIPE, "GoodThomas_13x2_R");
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 26, QFX_RECIPE, length26);

}  // namespace
}  // namespace qfxgen
