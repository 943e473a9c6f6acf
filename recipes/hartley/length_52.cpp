// Hartley transform of length 52: HartleyFromDFT over GoodThomas_13x4_R, the
// arrangement of the real forward kernel of length 52
// (modules/good_thomas/length_52.cpp; schemes/hartley.h).
// Column c = 0..3 holds a_c[j] = x[(4*j + 13*c) mod 52]; each goes through
// RaderWinograd_13_R with the root w13^4, giving C_c[k1] (k1 = 0..6) and
// S_c[k1] (k1 = 1..6); then the 4-point stage on every bin k1, with
// E = C_0 + C_2, F = C_1 + C_3, G = C_0 - C_2, J = C_1 - C_3 and E', F', G',
// J' the same of the S_c:
//   C[0] = E + F, C[26] = E - F, C[13] = G, S[13] = J;
//   k = 4*k1:             C = E + F,  S = E' + F';
//   k = 4*k1 + 26:        C = E - F,  S = E' - F';
//   k = 4*k1 + 13:        C = G - J', S = G' + J;
//   k = (4*k1 + 39) mod 52: C = G + J', S = G' - J;
// then H[0] = C[0], H[26] = C[26], H[k] = C[k] + S[k], H[52-k] = C[k] - S[k].
// The arrangement holds -S[k] (the real forward kernel's Im X[k]) at the
// bins 3, 4, 7, 8, 11, 12, 17, 20, 21, 24 and 25 and S[k] at the others, so
// there the addition and the subtraction change places.
// In 32f the 29 values of each module with a product are steps rounded
// once; the 4-point stage, the last step and the scale are single.
// Table: half = 1/2, c3 = sqrt(3)/2, k0 = 1/12, the pairs kr1, ki1, ..., kr5,
// ki5 (krk = 2*|Re B[k]|/12, kik = 2*|Im B[k]|/12, B the spectrum of
// w13^(4*2^-q)), k6 = sqrt(13)/12, h = sqrt(3)/4, t = c3*c3
// (0.7499999999999999); then the scale values. kr1, ki1, ki2, ki4, ki5 and
// k6 lie one unit below the doubles nearest to their rules, kr2 one unit
// above.
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
  auto c = [](const char* name, const char* printed, int ulps = 0) {
    return RaderRealConstant{name, rader_winograd_13_r_module_constant(4, name), printed, ulps};
  };
  return {
      c("half", "0.5"),
      c("c3", "0.8660254037844386"),
      c("k0", "0.08333333333333333"),
      c("kr1", "0.015496188988565052", -1),
      c("ki1", "0.6007253775544543", -1),
      c("kr2", "0.007705858903092427", +1),
      c("ki2", "0.6008758031820525", -1),
      c("kr3", "0.5751407294740031"),
      c("ki3", "0.1741386011521359"),
      c("kr4", "0.5794400189009605"),
      c("ki4", "0.15924941320823022", -1),
      c("kr5", "0.3203288761978803"),
      c("ki5", "0.5084294662830963", -1),
      c("k6", "0.3004626062886657", -1),
      c("h", "0.4330127018922193"),
      c("t", "0.7499999999999999"),
  };
}

KernelSpec length52(Format, Prec p) {
  HartleyFromDftForm h;
  h.n = 52;
  h.arrangement = good_thomas_rader_r_module(good_thomas_13x4_r());
  h.constants = constants();
  h.formed = "SSIISSIISSIISSSSISSIISSII";
  // 164 products; 464 = 4*78 + 102 + 50 additions and subtractions; in 32f
  // 116 steps rounded once, with 84 additions and subtractions in double.
  h.products = 164, h.sums = 464, h.steps = 116, h.double_sums = 84;
  return hartley_from_dft_kernel(h, p, QFX_RECIPE, "GoodThomas_13x4_R + HartleyFromDFT");
}

const RealRecipeRegistrar kRecipes(Family::Hartley, 52, QFX_RECIPE, length52);

}  // namespace
}  // namespace qfxgen
