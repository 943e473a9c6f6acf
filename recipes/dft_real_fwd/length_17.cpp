// Real forward DFT of length 17 into CCS, Pack and Perm: RaderWinograd_17_R
// (g = 3, g^-1 = 6; schemes/rader_real_prime.h). The convolution of length
// 16 runs through a real DFT of length 16 of a[q] = x[3^q mod 17] by four
// radix-2 decimation-in-frequency stages (fold chain 2, 4, 8, the whole
// group), 30 products with the spectrum magnitudes, and radix-2 stages back:
// the real parts from the even bins, the imaginary parts from the odd bins,
// for m = 0..7 (X[1], X[6], X[2], X[12] = conj X[5], X[4], X[7], X[8],
// X[14] = conj X[3]). Rk = Re A[k]; Jk = -Im A[k] except J5 = +Im A[5].
// Im X[2], X[4], X[6], X[7], X[8] are formed as 0 - s*v. In 32f every
// product is a step in double rounded once; the rotations of the outputs
// Im X[3], X[5], X[6], X[7] are steps scaled (and negated) in double before
// their one rounding; all other sums are single. Table: r, co, si, k0, kr1,
// ki1, ..., kr7, ki7, k8 (each the double nearest to its formula), then the
// scale values.
#include "recipes/dft_real_fwd/length_17.h"
#include "schemes/rader_winograd_17_real.h"

#include "gen/constants.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
  auto B = [](int k, bool imag) { return rader_real_spectrum(17, k, imag); };
  return {
      {"r", cos2pi_f64(1, 8), "0.70710678118654757"},   {"co", cos2pi_f64(1, 16), "0.92387953251128674"},
      {"si", sin2pi_f64(1, 16), "0.38268343236508978"}, {"k0", B(0, false), "0.0625"},
      {"kr1", B(1, false), "0.29065303754661481"},      {"ki1", B(1, true), "0.42561227868204898"},
      {"kr2", B(2, false), "0.38099117604477362"},      {"ki2", B(2, true), "0.34708892776350603"},
      {"kr3", B(3, false), "0.078140569230692930"},     {"ki3", B(3, true), "0.50943012419791522"},
      {"kr4", B(4, false), "0.31717619283272513"},      {"ki4", B(4, true), "0.40623178445333147"},
      {"kr5", B(5, false), "0.11657387483373850"},      {"ki5", B(5, true), "0.50203140509956934"},
      {"kr6", B(6, false), "0.039110758925753275"},     {"ki6", B(6, true), "0.51390208068877441"},
      {"kr7", B(7, false), "0.51036669468398821"},      {"ki7", B(7, true), "0.071769331593241892"},
      {"k8", B(8, false), "0.25769410160110379"},
  };
}

KernelSpec length17(Format fmt, Prec p) {
  RealKernel K(Family::RealForward, fmt, 17, p, QFX_RECIPE, "RaderWinograd_17_R");
  expect_spectrum_signs(17, "-+++-++", "---++++");
  add_rader_real_constants(K, constants());
  run_rader_real_prime(K, rader_winograd_17_r_form(), imag_slots({2, 4, 6, 7, 8}));
  // 54 products, 116 additions and 5 sign changes, 17 scale products; 32
  // steps, four of them outputs scaled in double.
  return expect_counts(expect_steps(K.finish(), 54, 32, 4), 116 + 5, 54 + 17);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 17, QFX_RECIPE, length17);

}  // namespace

std::vector<RaderRealConstant> rader_winograd_17_r_constants() { return constants(); }

}  // namespace qfxgen
