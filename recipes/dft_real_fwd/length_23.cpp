// Real forward DFT of length 23 into CCS, Pack and Perm: RaderWinograd_23_R
// (g = 5, g^-1 = 14; schemes/rader_real_prime.h). The convolution of length
// 22 = 2 x 11: one fold over the pairs x[n], x[23 - n]; the pair sums s_q
// through a cyclic convolution of length 11 with the even bins of the
// spectrum (the real parts), the pair differences with alternating signs
// e_q through one with the odd bins (the imaginary parts). Each convolution
// of length 11:
//   a forward DFT of length 11 by direct evaluation over the symmetric
//     pairs A_t = c_t + c_(11-t), M_t = c_t - c_(11-t) (the products of
//     DirectSymmetric_11_R; cosine sums in the order t = 2, 1, 5, 3, 4 after
//     the data value, sine sums in an order of their own for each j);
//   the products Z_j = S_j*beta_(2j) and W_j = E_j*i*conj(beta_(11-2j)),
//     D_c = x[0] - S_0/22 and D_s = -(sqrt(23)/22)*E_0;
//   an inverse DFT of length 11 with real output by Rader's algorithm for 11
//     with generator 2 (RaderWinograd_11_H: fold, two DFTs of length 5, 18
//     products with the inner spectrum, recombination, an inverse step of
//     length 5), its F1 formed (T- + cA*h3) - cB*h1 in the sine transform.
// X[14^m mod 23] = y_c[m] + i*(-1)^m*y_s[m]; Im X[11], X[7], X[10], X[5]
// are formed as 0 - s*v. A value written with a leading minus is held
// negated and used with the opposite operation. In 32f every formula with a
// product is one step in double rounded once; every other sum, and every
// output, is single. Table: |cos| of 4pi/11, 2pi/11, 10pi/11, 6pi/11,
// 8pi/11, sin of 10pi/11, 4pi/11, 2pi/11, 6pi/11, 8pi/11, 1/22, the
// spectrum magnitudes of bins 1 to 10 (Im first for bins 8 and 9),
// sqrt(23)/22, cA, cB, sA, sB, 1/10, the inner spectrum magnitudes
// sigma1, rho1, rho2, sigma2, rho3, sigma3, rho4, sigma4, sqrt(11)/10, then
// the scale values. Seven values are printed one unit from the double
// nearest to their formula: |Im beta_5|, |Re beta_6|, |Im beta_9|, rho4 and
// sqrt(11)/10 above it, |Im beta_7| and rho2 below it.
#include "recipes/dft_real_fwd/length_23.h"

#include <cmath>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd_23_real.h"
#include "schemes/rader_winograd.h"

#include "gen/constants.h"

namespace qfxgen {
namespace {

std::vector<RaderRealConstant> constants() {
  auto B = [](int k, bool imag) { return rader_real_spectrum(23, k, imag); };
  // The inner spectrum of 11 (generator 2, inverse direction), 2*|part|/10.
  auto B11 = [](int k, bool imag) { return std::fabs(rader_spectrum_root_f64(11, -1, k, imag, 2, 10)); };
  return {
      {"cs2", cos2pi_f64(2, 11), "0.41541501300188644"},
      {"cs1", cos2pi_f64(1, 11), "0.84125353283118121"},
      {"cs5", -cos2pi_f64(5, 11), "0.95949297361449737"},
      {"cs3", -cos2pi_f64(3, 11), "0.14231483827328514"},
      {"cs4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"sn5", sin2pi_f64(5, 11), "0.28173255684142967"},
      {"sn2", sin2pi_f64(2, 11), "0.90963199535451833"},
      {"sn1", sin2pi_f64(1, 11), "0.54064081745559756"},
      {"sn3", sin2pi_f64(3, 11), "0.98982144188093268"},
      {"sn4", sin2pi_f64(4, 11), "0.75574957435425827"},
      {"k0", B(0, false), "0.045454545454545456"},
      {"br1", B(1, false), "0.06955203016683642"},
      {"bi1", B(1, true), "0.43040116139221868"},
      {"br2", B(2, false), "0.044530178691946067"},
      {"bi2", B(2, true), "0.43370463199482034"},
      {"br3", B(3, false), "0.27718353274096963"},
      {"bi3", B(3, true), "0.33652924658242556"},
      {"br4", B(4, false), "0.37256465572342584"},
      {"bi4", B(4, true), "0.22644695169903334"},
      {"br5", B(5, false), "0.43594373606982356"},
      {"bi5", B(5, true), "0.0059752497506961677", 1},
      {"br6", B(6, false), "0.1664104262200474", 1},
      {"bi6", B(6, true), "0.40297669246913193"},
      {"br7", B(7, false), "0.17583093692664623"},
      {"bi7", B(7, true), "0.39895629616237027", -1},
      {"bi8", B(8, true), "0.43595445213547385"},
      {"br8", B(8, false), "0.0051342274353606459"},
      {"bi9", B(9, true), "0.43504853203320298", 1},
      {"br9", B(9, false), "0.028555549440596593"},
      {"br10", B(10, false), "0.4300007996022861"},
      {"bi10", B(10, true), "0.071985810890020374"},
      {"k11", B(11, true), "0.21799234196875997"},
      {"cA", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"cB", -cos2pi_f64(2, 5), "0.80901699437494745"},
      {"sA", sin2pi_f64(1, 5), "0.95105651629515353"},
      {"sB", sin2pi_f64(2, 5), "0.58778525229247314"},
      {"r0", recip_f64(10), "0.10000000000000001"},
      {"sg1", B11(1, true), "0.63521329715047803"},
      {"rh1", B11(1, false), "0.19106037559687397"},
      {"rh2", B11(2, false), "0.52722111286496698", -1},
      {"sg2", B11(2, true), "0.40253931255148939"},
      {"rh3", B11(3, false), "0.50825560494310029"},
      {"sg3", B11(3, true), "0.42623495873042039"},
      {"rh4", B11(4, false), "0.4140324199662142", 1},
      {"sg4", B11(4, true), "0.51824430070857552"},
      {"i0", std::fabs(rader_spectrum_root_f64(11, -1, 5, true, 1, 10)), "0.33166247903554003", 1},
  };
}

KernelSpec length23(Format fmt, Prec p) {
  RealKernel K(Family::RealForward, fmt, 23, p, QFX_RECIPE, "RaderWinograd_23_R");
  expect_spectrum_signs(23, kRaderWinograd23ReSigns, kRaderWinograd23ImSigns);
  add_rader_real_constants(K, constants());
  run_rader_real_prime(K, rader_winograd_23_r_form(), imag_slots({5, 7, 10, 11}));
  // 242 products, 300 additions and 4 sign changes, 23 scale products; 94
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 242, 94, 0), 300 + 4, 242 + 23);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 23, QFX_RECIPE, length23);

}  // namespace

std::vector<RaderRealConstant> rader_winograd_23_r_constants() { return constants(); }

}  // namespace qfxgen
