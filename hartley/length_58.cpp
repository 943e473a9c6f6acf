// Hartley transform of length 58: HartleyFromDFT over GoodThomas_2x29_R, the
// arrangement of the real forward kernel of length 58
// (dft_real_fwd/length_58.cpp; schemes/hartley_from_real_forward.h).
// Stage 1, the butterflies a[j] = x[2j] + x[(2j + 29) mod 58] and
// b[j] = x[2j] - x[(2j + 29) mod 58], j = 0..28; stage 2, RaderWinograd_29_R
// with the root w29^2 on a and on b, giving A[m] and B[m], m = 0..14, with
// the eleven sums of each module in the order of the real forward kernel.
// C[2m] = Re A[m], S[2m] = -Im A[m]; C[29 - 2m] = Re B[m], S[29 - 2m] =
// Im B[m]; then H[0] = C[0], H[29] = C[29], H[k] = C[k] + S[k],
// H[58-k] = C[k] - S[k]. The arrangement holds -S[k] (the real forward
// kernel's Im X[k]) at the bins whose Im X[k] that kernel stores as s*v, and
// S[k] at the others, where the addition and the subtraction change places.
// In 32f the 82 values of each module with a product are steps rounded once;
// the butterflies, the other sums of the modules, the last step and the
// scale are single.
// Table: cos(pi/7), cos(2pi/7), cos(3pi/7), sin(pi/7), sin(2pi/7),
// sin(3pi/7), 1/28, the pairs of the bins 1 to 13 of the spectrum B2 of
// w29^(2*15^q) (2*|Re B2[k]|/28, 2*|Im B2[k]|/28; Im first for k = 7, 11 and
// 13), sqrt(29)/28; then the scale values. |Re B2[1]|, |Re B2[5]|,
// |Im B2[7]|, |Re B2[10]|, |Im B2[11]| and |Re B2[13]| lie one unit below the
// doubles nearest to their rules.
#include "dft_real_fwd/length_58.h"
#include "gen/constants.h"
#include "schemes/hartley_from_real_forward.h"

namespace qfxgen {
namespace {

const char* kFile = "hartley/length_58.cpp";

std::vector<RaderRealConstant> constants() {
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(29, 2, k, imag); };
  return {
      {"c3", -cos2pi_f64(3, 7), "0.90096886790241915"},
      {"c1", cos2pi_f64(1, 7), "0.6234898018587335"},
      {"c2", -cos2pi_f64(2, 7), "0.2225209339563144"},
      {"s3", sin2pi_f64(3, 7), "0.4338837391175581"},
      {"s1", sin2pi_f64(1, 7), "0.7818314824680298"},
      {"s2", sin2pi_f64(2, 7), "0.9749279121818236"},
      {"k0", B(0, false), "0.035714285714285712"},
      {"br1", B(1, false), "0.21044290248272671", -1},
      {"bi1", B(1, true), "0.32198286983644792"},
      {"br2", B(2, false), "0.3298297662985413"},
      {"bi2", B(2, true), "0.19791793485411824"},
      {"br3", B(3, false), "0.384463442096457"},
      {"bi3", B(3, true), "0.012126226322052493"},
      {"br4", B(4, false), "0.3609030660383976"},
      {"bi4", B(4, true), "0.1330720128259635"},
      {"br5", B(5, false), "0.13150502224471183", -1},
      {"bi5", B(5, true), "0.36147698792300353"},
      {"br6", B(6, false), "0.38084126020120657"},
      {"bi6", B(6, true), "0.054028864524680344"},
      {"bi7", B(7, true), "0.072741083406291943", -1},
      {"br7", B(7, false), "0.37771406971192939"},
      {"br8", B(8, false), "0.2786653006997481"},
      {"bi8", B(8, true), "0.26515058713755163"},
      {"br9", B(9, false), "0.3603875070846735"},
      {"bi9", B(9, true), "0.13446199615788765"},
      {"br10", B(10, false), "0.2987602224736464", -1},
      {"bi10", B(10, true), "0.24228395147216553"},
      {"bi11", B(11, true), "0.3841358411398062", -1},
      {"br11", B(11, false), "0.019970959548377194"},
      {"br12", B(12, false), "0.08413784916151361"},
      {"bi12", B(12, true), "0.3753398540149231"},
      {"bi13", B(13, true), "0.3398943908268515"},
      {"br13", B(13, false), "0.18008605375739928", -1},
      {"k14", B(14, false), "0.19232731454051799"},
  };
}

KernelSpec length58(Format, Prec p) {
  HartleyFromRealForward h;
  h.n = 58;
  h.arrangement = rader_factor_real_module(good_thomas_2x29_r());
  h.constants = constants();
  h.formed = "IIIIIISSISISIISSISISIISSSSSS";
  // 420 products; 726 = 58 + 2*306 + 56 additions and subtractions; in 32f
  // 164 steps rounded once, with 306 additions and subtractions in double.
  h.products = 420, h.sums = 726, h.steps = 164, h.double_sums = 306;
  return hartley_from_real_forward_kernel(h, p, kFile, "GoodThomas_2x29_R + HartleyFromDFT");
}

const RealRecipeRegistrar kRecipes(Family::Hartley, 58, kFile, length58);

}  // namespace
}  // namespace qfxgen
