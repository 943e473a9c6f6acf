// Complex DFT of length 34, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_2x17. Column j holds the pair
// x[2j mod 34], x[(2j + 17) mod 34] ((0, 17), (2, 19), ..., (32, 15)); its
// 2-point module gives u[j] (sum) and w[j] (difference). Module M0 on u and
// M1 on w compute the DFT of length 17 with the root w17^2 (inverse: w17^-2)
// by RaderWinograd_17; Z0[k] goes to X[2k mod 34], Z1[k] to
// X[(2k + 17) mod 34]. No twiddle factors. The multipliers rho_k, sigma_k
// are 2 Re B[k]/16 and 2 Im B[k]/16 of the kernel spectrum of the module's
// root (B[8] = +sqrt(17) for w17^2); the inverse kernels take the conjugate
// root, whose spectrum differs in the sign of the odd bins only.
//
// 32fc (FourLaneSplit): the pairs of the columns 0-3, 4-7, 8-11, 12-15 and
// 16 in lanes 0-3 (16 alone in lane 0), one 8-byte load per element; sums
// and differences; transposes into (u[j], w[j], 0, 0); the single-precision
// module form (modules/rader_winograd/length_17.cpp: the odd differences
// rotated by cos(pi/8) and sin(pi/8) directly) in lanes 0 and 1; outputs
// interleaved as (Z0[k], Z1[k]), scaled, stored as 8-byte halves. Table:
// eta = sqrt(1/2), -eta, g1 = cos(pi/8), -g3 = -sin(pi/8), g3, -g1, 1/16,
// the magnitudes |rho_k|, |sigma_k| in bin order (forward: bin 2 as sigma,
// rho; inverse: bins 1, 2, 3, 5 as sigma, rho), sqrt(17)/16; then
// 1/sqrt(34), 1/34, 1.
//
// 64fc (RealCoefficientForm): the 2-point stage, then the double-precision
// RaderWinograd_17 (schemes/rader_winograd.h: cos(pi/4) on d[3], d[7]
// before the rotations; i*Q of the odd outputs from the exchanged factors
// times (-g3, g3) and (-g1, g1)). Table: (1, 1), eta, g1, g3, 1/16, the
// magnitudes in bin order (forward: rho first; inverse: sigma first in the
// bins 1, 5, 7), sqrt(17)/16, the sign mask, (-g3, g3), (-g1, g1),
// 1/sqrt(34), 1/34.
#include <cmath>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "algebra/signed.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// |rho_k| and |sigma_k| of the root w17^(+-2), k = 1..7, as printed.
const char* const kSpectrum[7][2] = {{"0.09543059459065593", "0.506476062234015"},
                                     {"0.347088927763506", "0.3809911760447736"},
                                     {"0.3049677689722511", "0.4154752217498508"},
                                     {"0.31717619283272513", "0.40623178445333147"},
                                     {"0.4374199883186445", "0.27255963351038787"},
                                     {"0.5139020806887744", "0.039110758925753275"},
                                     {"0.4116323317536197", "0.3101351696520051"}};
const char* const kRoot17 = "0.2576941016011038";

// Whether bin k stands in the table as (sigma, rho).
bool sigma_first(Prec p, Direction dir, int k) {
  if (dir == Direction::Forward) return p == Prec::F32 && k == 2;
  if (p == Prec::F32) return k == 1 || k == 2 || k == 3 || k == 5;
  return k == 1 || k == 5 || k == 7;
}

int power_of(Direction dir) { return dir == Direction::Forward ? 2 : 15; }

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(34, F32) {
  ComplexKernel d(34, dir, Prec::F32);
  d.scheme = "GoodThomas_2x17 (Butterflies_2, RaderWinograd_17 with the root w17^2)";
  const int r = power_of(dir);
  const std::string eta = "0.70710678", g1 = "0.92387953", g3 = "0.38268343";
  d.constants = {w17_entry_f32("eta", r, eta),        w17_entry_f32("-eta", r, "-" + eta),
                 w17_entry_f32("g1", r, g1),          w17_entry_f32("-g3", r, "-" + g3),
                 w17_entry_f32("g3", r, g3),          w17_entry_f32("-g1", r, "-" + g1),
                 w17_entry_f32("inv16", r, "0.0625")};
  for (int k = 1; k <= 7; ++k) {
    const TableEntry rho = w17_entry_f32("rho" + std::to_string(k), r, kSpectrum[k - 1][0]);
    const TableEntry sigma = w17_entry_f32("sigma" + std::to_string(k), r, kSpectrum[k - 1][1]);
    const bool sf = sigma_first(Prec::F32, dir, k);
    d.constants.push_back(sf ? sigma : rho);
    d.constants.push_back(sf ? rho : sigma);
  }
  d.constants.push_back(w17_entry_f32("sqrt17/16", r, kRoot17));
  d.printed_rsqrt = "0.171498582";
  d.printed_recip = "0.0294117648";
  GoodThomasForm f = good_thomas_form(butterflies_2_module(), rader_winograd_17_module32());
  f.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16}};
  f.rows = {{0, 1}};
  set_good_thomas(d, f);
  // 125 four-lane multiplications (17 of them the scale) and 284 four-lane
  // additions and subtractions.
  return d.counts(4 * 284, 4 * 125);
}

QFX_COMPLEX_RECIPE_FOR(34, F64) {
  ComplexKernel d(34, dir, Prec::F64);
  d.scheme = "GoodThomas_2x17 (Butterflies_2, RaderWinograd_17 with the root w17^2)";
  const int r = power_of(dir);
  const double eta = printed_f64("sqrt(1/2)", cos2pi_f64(1, 8), "0.7071067811865476");
  const double g1 = printed_f64("cos(pi/8)", cos2pi_f64(1, 16), "0.9238795325112867");
  const double g3 = printed_f64("sin(pi/8)", sin2pi_f64(1, 16), "0.3826834323650898");
  d.constants = {real_pair("eta", eta), real_pair("g1", g1), real_pair("g3", g3),
                 real_pair("inv16", printed_f64("1/16", recip_f64(16), "0.0625"))};
  Winograd17Consts c{"eta", "g1", "g3", "inv16", "(-g1, g1)", "(-g3, g3)", {"sqrt17/16", +1}, {}, {}};
  auto sign = [r](int k, bool imag) { return rader_spectrum_root_f64(17, r, k, imag, 1, 1) < 0 ? -1 : +1; };
  for (int k = 1; k <= 7; ++k) {
    const std::string rn = "rho" + std::to_string(k), sn = "sigma" + std::to_string(k);
    const TableEntry rho = real_pair(
        rn, printed_f64(rn, std::fabs(rader_spectrum_root_f64(17, r, k, false, 2, 16)), kSpectrum[k - 1][0]));
    const TableEntry sigma = real_pair(
        sn, printed_f64(sn, std::fabs(rader_spectrum_root_f64(17, r, k, true, 2, 16)), kSpectrum[k - 1][1]));
    const bool sf = sigma_first(Prec::F64, dir, k);
    d.constants.push_back(sf ? sigma : rho);
    d.constants.push_back(sf ? rho : sigma);
    c.re[k - 1] = {rn, sign(k, false)};
    c.im[k - 1] = {sn, sign(k, true)};
  }
  c.c_8.sign = sign(8, false);
  d.constants.push_back(real_pair(
      "sqrt17/16", printed_f64("sqrt(17)/16", std::fabs(rader_spectrum_root_f64(17, r, 8, false, 1, 16)), kRoot17)));
  d.constants.push_back(sign_mask());
  d.constants.push_back(signed_pair("(-g3, g3)", g3));
  d.constants.push_back(signed_pair("(-g1, g1)", g1));
  // 1/sqrt(34) one unit below the double nearest to it: 1 over the double
  // square root of 34.
  d.printed_rsqrt = "0.17149858514250882";
  d.printed_recip = "0.029411764705882353";
  // The spectrum of each direction carries its own signs: both directions
  // join their pairs the same way.
  d.transform = rcf_good_thomas_2xp_transform(17, Direction::Forward,
                                               {"RaderWinograd_17", 17,
                                                [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
                                                 rader_winograd_17(R, io.out, io.x, c);
                                               }});
  // 146 two-lane multiplications (34 of them the scale) and 302 two-lane
  // additions and subtractions.
  return d.counts(604, 292);
}
