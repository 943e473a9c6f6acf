// Hartley transform of length 26: HartleyFromDFT over GoodThomas_13x2_R, the
// arrangement of the real forward kernel of length 26
// (modules/good_thomas/length_26.cpp; schemes/hartley.h).
// Column c = 0, 1 holds a_c[j] = x[(2*j + 13*c) mod 26]; each goes through
// RaderWinograd_13_R with the root w13^2, giving C_c[k1] (k1 = 0..6) and
// S_c[k1] (k1 = 1..6); then the 2-point stage on every bin k1:
//   C[0] = C_0 + C_1, C[13] = C_0 - C_1;
//   k = 2*k1:      C = C_0 + C_1, S = S_0 + S_1;
//   k = 2*k1 + 13: C = C_0 - C_1, S = S_0 - S_1;
// then H[0] = C[0], H[13] = C[13], H[k] = C[k] + S[k], H[26-k] = C[k] - S[k].
// The arrangement holds -S[k] (the real forward kernel's Im X[k]) at the
// bins 2, 4, 6, 8 and 10 and S[k] at the others, so there the addition and
// the subtraction change places.
// In 32f the 29 values of each module with a product are steps rounded
// once; the 2-point stage, the last step and the scale are single.
// Table: half = 1/2, c3 = sqrt(3)/2, k0 = 1/12, the pairs kr1, ki1, ..., kr5,
// ki5 (krk = 2*|Re B[k]|/12, kik = 2*|Im B[k]|/12, B the spectrum of
// w13^(2*2^-q)), k6 = sqrt(13)/12, t = c3*c3 (0.7499999999999999),
// h = sqrt(3)/4; then the scale values. kr1, ki1, ki5 and k6 lie one unit
// below the doubles nearest to their rules.
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
  auto c = [](const char* name, const char* printed, int ulps = 0) {
    return RaderRealConstant{name, rader_winograd_13_r_module_constant(2, name), printed, ulps};
  };
  return {
      c("half", "0.5"),
      c("c3", "0.8660254037844386"),
      c("k0", "0.08333333333333333"),
      c("kr1", "0.28694259545128514", -1),
      c("ki1", "0.5279915321544382", -1),
      c("kr2", "0.5242266395265821"),
      c("ki2", "0.29376443202296976"),
      c("kr3", "0.1741386011521359"),
      c("ki3", "0.5751407294740031"),
      c("kr4", "0.42763404682657274"),
      c("ki4", "0.42218506973345193"),
      c("kr5", "0.5316276774946329"),
      c("ki5", "0.28014839573478495", -1),
      c("k6", "0.3004626062886657", -1),
      c("t", "0.7499999999999999"),
      c("h", "0.4330127018922193"),
  };
}

KernelSpec length26(Format, Prec p) {
  HartleyFromDftForm h;
  h.n = 26;
  h.arrangement = good_thomas_rader_r_module(good_thomas_13x2_r());
  h.constants = constants();
  h.formed = "SISISISISISS";
  // 82 products; 206 = 2*78 + 26 + 24 additions and subtractions; in 32f 58
  // steps rounded once, with 42 additions and subtractions in double.
  h.products = 82, h.sums = 206, h.steps = 58, h.double_sums = 42;
  return hartley_from_dft_kernel(h, p, QFX_RECIPE, "GoodThomas_13x2_R + HartleyFromDFT");
}

const RealRecipeRegistrar kRecipes(Family::Hartley, 26, QFX_RECIPE, length26);

}  // namespace
}  // namespace qfxgen
