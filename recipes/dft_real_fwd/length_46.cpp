// Real forward DFT of length 46 into CCS, Pack and Perm: GoodThomas_2x23_R
// (schemes/rader_factor_real.h). Stage 1, Butterflies_2_R on the pairs
// x[2j], x[(2j + 23) mod 46], j = 0..22: u[j] the sums, v[j] the
// differences. Stage 2, RaderWinograd_23_R with the root w23^2 on u and on
// v (g = 5; schemes/rader_winograd_23_real.h rotated by
// schemes/rader_real_rotated.h): the operations of the 23-point kernel with
// the magnitudes of the spectrum B2 of w23^(2*14^q) over 22, the signs
// carried by the sums; both modules deliver Im Z[5], Z[7], Z[10], Z[11]
// reversed. X[2m] = U[m], X[23] = V[0], X[23 - 2m] = conj(V[m]). Im X[5],
// X[7], X[10], X[11], X[14], X[15], X[17], X[19], X[20], X[21] and X[22]
// are written 0 - s*v.
// In 32f every formula with a product is one step in double rounded once;
// the module on the difference column completes three operands in double
// inside their steps: the bin-0 sum of its pair differences before the
// product by sqrt(23)/22, and the two three-value sums before the products
// by sqrt(11)/10. Table: the 11-point cosines and sines, 1/22, the
// magnitudes of B2 of bins 1 to 10 (Im first for bins 4, 5 and 9),
// sqrt(23)/22, the 5-point constants, 1/10, the inner spectrum magnitudes
// (Im first for bins 1 and 3), sqrt(11)/10; seven values printed one unit
// from their rules: |Re B2[2]|, |Im B2[5]|, |Re B2[7]|, |Re B2[10]|, the
// inner |Re C[4]| and sqrt(11)/10 above, the inner |Re C[2]| below.
#include <cmath>

#include "gen/constants.h"
#include "schemes/rader_factor_real.h"
#include "schemes/rader_winograd.h"
#include "schemes/rader_winograd_23_real.h"
#include "recipes/dft_real_fwd/length_46.h"

namespace qfxgen {

std::vector<RaderRealConstant> rader_winograd_23_r2_constants() {
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(23, 2, k, imag); };
  // The inner spectrum of 11 (generator 2, inverse direction), 2*|part|/10.
  auto C = [](int k, bool imag) { return std::fabs(rader_spectrum_root_f64(11, -1, k, imag, 2, 10)); };
  return {
      {"cs2", cos2pi_f64(2, 11), "0.41541501300188644"},
      {"cs1", cos2pi_f64(1, 11), "0.8412535328311812"},
      {"cs5", -cos2pi_f64(5, 11), "0.9594929736144974"},
      {"cs3", -cos2pi_f64(3, 11), "0.14231483827328514"},
      {"cs4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"sn5", sin2pi_f64(5, 11), "0.28173255684142967"},
      {"sn2", sin2pi_f64(2, 11), "0.9096319953545183"},
      {"sn1", sin2pi_f64(1, 11), "0.5406408174555976"},
      {"sn3", sin2pi_f64(3, 11), "0.9898214418809327"},
      {"sn4", sin2pi_f64(4, 11), "0.7557495743542583"},
      {"k0", B(0, false), "0.045454545454545456"},
      {"br1", B(1, false), "0.17418154463549565"},
      {"bi1", B(1, true), "0.39967916400094217"},
      {"br2", B(2, false), "0.41301011455623665", 1},
      {"bi2", B(2, true), "0.1396613400420585"},
      {"br3", B(3, false), "0.2936565344532715"},
      {"bi3", B(3, true), "0.3222553093449257"},
      {"bi4", B(4, true), "0.42985679697172136"},
      {"br4", B(4, false), "0.07284077652875139"},
      {"bi5", B(5, true), "0.12855275355334156", 1},
      {"br5", B(5, false), "0.4166015292602189"},
      {"br6", B(6, false), "0.2732012886111602"},
      {"bi6", B(6, true), "0.3397700700904962"},
      {"br7", B(7, false), "0.18636627460459212", 1},
      {"bi7", B(7, true), "0.3941449686576057"},
      {"br8", B(8, false), "0.4322477411542684"},
      {"bi8", B(8, true), "0.05696081894716527"},
      {"bi9", B(9, true), "0.15475065017493012"},
      {"br9", B(9, false), "0.4075964682115579"},
      {"br10", B(10, false), "0.40065815943044064", 1},
      {"bi10", B(10, true), "0.1719176660785936"},
      {"k11", B(11, true), "0.21799234196875997"},
      {"cA", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"cB", -cos2pi_f64(2, 5), "0.8090169943749475"},
      {"sA", sin2pi_f64(1, 5), "0.9510565162951535"},
      {"sB", sin2pi_f64(2, 5), "0.5877852522924731"},
      {"r0", recip_f64(10), "0.1"},
      {"sg1", C(1, true), "0.635213297150478"},
      {"rh1", C(1, false), "0.19106037559687397"},
      {"rh2", C(2, false), "0.527221112864967", -1},
      {"sg2", C(2, true), "0.4025393125514894"},
      {"sg3", C(3, true), "0.4262349587304204"},
      {"rh3", C(3, false), "0.5082556049431003"},
      {"rh4", C(4, false), "0.4140324199662142", 1},
      {"sg4", C(4, true), "0.5182443007085755"},
      {"i0", std::fabs(rader_spectrum_root_f64(11, -1, 5, true, 1, 10)), "0.33166247903554", 1},
  };
}

namespace {

KernelSpec length46(Format fmt, Prec p) {
  RaderFactorReal k;
  k.p = 23, k.q = 2, k.prime_first = false;
  k.constants = rader_winograd_23_r2_constants();
  k.rsqrt64 = "0.14744195615489714", k.recip64 = "0.021739130434782608";
  k.rsqrt32 = "0.14744195", k.recip32 = "0.02173913";
  // Im Z[5], Z[7], Z[10] and Z[11] delivered reversed, as with the root w23.
  const std::set<int> reversed = {5, 7, 10, 11};
  const RaderRealForm rotated =
      rotated_rader_real_form(rader_winograd_23_r_form(), 2, rader_winograd_23_r_spectrum(), reversed);
  k.rader = rader_real_rotated(rader_winograd_23_r_form(), 2, rader_winograd_23_r_spectrum(), reversed);
  k.rader_second = rader_real_rotated(rader_winograd_23_r_wide_operands(rotated), 2, {}, reversed);
  k.negated = {5, 7, 10, 11, 14, 15, 17, 19, 20, 21, 22};
  // 484 products; 46 additions and subtractions in the butterflies and 600
  // in the two modules; in 32f 94 steps per module, no output scaled in
  // double.
  k.products = 484, k.sums = 646, k.steps = 188, k.double_scaled = 0;
  return rader_factor_real_kernel(k, fmt, p, QFX_RECIPE, "GoodThomas_2x23_R");
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 46, QFX_RECIPE, length46);

}  // namespace
}  // namespace qfxgen
