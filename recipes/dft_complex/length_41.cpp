// Complex DFT of length 41, both directions, with a twin for misaligned
// arrays.
//
// 32fc: RaderComplex_41 (FourLaneSplit), g = 6 (6^-1 = 7):
// a[q] = x[6^q mod 41] = x1, x6, x36, x11, x25, x27, x39, x29, x10, x19, x32,
// x28, x4, x24, x21, x3, x18, x26, x33, x34, x40, x35, x5, x30, x16, x14, x2,
// x12, x31, x22, x9, x13, x37, x17, x20, x38, x23, x15, x8, x7.
// 1. First inner DFT CooleyTukey_10x4, the operations of the single-precision
//    kernel of length 40 without its scale step: lane c of vector j holds
//    a[c + 4j]; GoodThomas_5x2 per lane; transposes to the lane groups
//    k1 = 0..3, 4..7, 8, 9; the twiddles w40^(c*k1) as full complex
//    products (c = 0 of the group 8, 9 times (1, 1, 0, 0)); Butterflies_4
//    over c: A[k1 + 10*k2] in lane k1 of the group (k2, k1 group).
// 2. x[0] read last; X[0] = A[0]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0).
// 3. Y[k] = A[k]*C[k] on the twelve bin groups in the order k2 = 0..3, then
//    the groups 0..3, 4..7, 8, 9; group 0 as Re A*Re C + Im A*(-Im C); then
//    Y[0] += x[0]*(1, 0, 0, 0).
// 4. Second inner DFT CooleyTukey_4x10: Butterflies_4 over the rows k2 of
//    each bin group, the twiddles w40^(k1*m1) from the same rows (lane k1;
//    m1 = 0 of the group 8, 9 times (1, 1, 0, 0)), transposes to lane m1,
//    GoodThomas_5x2 over k1 per lane: Z[m1 + 4*m2] in lane m1 of vector m2.
// 5. X[6^m mod 41] = s*Z[m], X[0] = s*(x[0] + A[0]), X[0] first.
// Table: cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5), the 19 further
// vectors of the kernel of length 40 (forward rows, both directions), the
// lane constant (1, 0, 0, 0), Re C, -Im C, Im C of the bins 0..3, then Re C
// and Im C of each further bin group (inverse: (-1)^k*C[k]); 1/sqrt(41),
// 1/41, 1.
//
// 64fc: RaderWinograd_41 (RealCoefficientForm,
// modules/rader_winograd/length_41.cpp), g = 6, a[q] = x[6^q mod 41].
// 1. GoodThomas_5x8 on a: eight RaderWinograd_5 modules (root w5^3) over the
//    cosets of {1, 10, 18, 16, 37}, first elements x1, x27, x32, x3, x40,
//    x14, x9, x38; five CooleyTukey_2x4 modules (root w8^5) over the cosets;
//    the cosine-part and sine-part outputs joined pairwise: C_0, C_20 and
//    C_k, S_k, A[k] = C_k - i*S_k.
// 2. X[0] = x[0] + C_0; T_0 = x[0] - C_0/40; T_20 = (sqrt(41)/40)*C_20;
//    U_k = rho*C_k + iota*S_k, V_k = iota*C_k - rho*S_k (k = 1..19).
// 3. Even bins: 4-point modules over j1 (class 0: T_0 +- T_20 with U_10,
//    V_10), DirectSymmetric_5 (root w5^4) over j2: P_m.
// 4. Odd bins: RaderWinograd_5 on Ut and Vt of the groups 1 + 8t and
//    19 + 8t, sums and differences of the two groups' parts, G and H by
//    (m mod 5, parity), exchanged once, times the signed pairs of 9*m
//    degrees and joined: Q_m = i*(cos*G - sin*H); m = 0, 10 by the sign mask,
//    m = 5, 15 one product by sqrt(2)/2.
// 5. X[6^m], X[41 - 6^m] = s*(P_m +- Q_m).
// The inverse kernel is the same graph with the outputs n and 41 - n
// exchanged.
// Table: (1, 1), 1/4, sin(2pi/5), sin(pi/5), sqrt(5)/4, sqrt(2)/2, 1/40, the
// pairs |rho[k]|, |iota[k]| for k = 1..19 (|iota| first: forward k = 1, 3, 5,
// 7, 9, 13, 18, 19; inverse k = 11, 18), sqrt(41)/40, cos(2pi/5), cos(pi/5),
// the sign mask, the signed pairs of sin 36, cos 36, sin 72, cos 72, cos 9,
// sin 9 and of 27 degrees (forward sin before cos, inverse cos before sin),
// 1/sqrt(41), 1/41, 1 (inverse 1/sqrt(41), 1, 1/41).
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "modules/cooley_tukey/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// |rho[k]| and |iota[k]| as the forward kernel's documentation prints them,
// with the units in the last place each lies from the nearest double: the
// printed |rho[10]| is one unit above it.
const std::vector<PrintedSpectrum> kMultipliers = {{1, "0.2620989421184033", 0, "0.1838590344269595", 0},
                                                   {2, "0.29985325557547343", 0, "0.11219636857220389", 0},
                                                   {10, "0.10597392847320844", 1, "0.30210846807720454", 0}};

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(41, F32) {
  ComplexKernel d(41, dir, Prec::F32);
  d.scheme = "RaderComplex_41 (CooleyTukey_10x4, CooleyTukey_4x10)";
  // The forward spectrum as printed (the exact values to eight decimals; C[20]
  // and the inverse values (-1)^k*C[k] as floats).
  check_rader_spectrum_decimals(41, {{0, "-0.025", ""},
                                     {1, "-0.13104947", "-0.09192952"},
                                     {2, "0.14992663", "0.05609818"},
                                     {5, "-0.06417448", "-0.14665141"},
                                     {8, "0.04460786", "0.15373724"},
                                     {39, "0.13104947", "-0.09192952"}});
  check_rader_spectrum_values(41, {{0, "-0.025", ""},
                                   {20, "0.160078108", ""},
                                   {1, "-0.131049469", "-0.091929518"},
                                   {2, "0.149926633", "0.056098185"},
                                   {19, "-0.086091839", "0.134956270"}});
  // The spectrum is documented as computed in double and rounded to float:
  // that equals the single rounding for every bin.
  for (int k = 0; k < 40; ++k)
    for (bool im : {false, true})
      if (static_cast<float>(rader_spectrum_f64(41, k, im, 1, 40)) != rader_spectrum_f32(41, k, im, 1, 40))
        throw std::runtime_error("C[" + std::to_string(k) + "] of 41 rounds twice to another float");
  d.constants = cooley_tukey_10x4_f32_constants(Direction::Forward);
  d.constants[0] = printed_lanes(d.constants[0], {"0.809017003", "0.809017003", "0.809017003", "0.809017003"});
  d.constants[1] = printed_lanes(d.constants[1], {"0.309017003", "0.309017003", "0.309017003", "0.309017003"});
  d.constants[2] = printed_lanes(d.constants[2], {"0.587785244", "0.587785244", "0.587785244", "0.587785244"});
  d.constants[3] = printed_lanes(d.constants[3], {"0.951056540", "0.951056540", "0.951056540", "0.951056540"});
  d.constants[6] = printed_lanes(d.constants[6], {"1", "0.987688363", "0.951056540", "0.891006529"});
  d.constants[7] = printed_lanes(d.constants[7], {"0", "-0.156434461", "-0.309017003", "-0.453990489"});
  d.constants.push_back(rader_complex_unit());
  // The inner DFTs of length 40: the kernel form, then its stages reversed;
  // the first's bin groups k2 = 0..3, each as k1 = 0..3, 4..7, 8, 9.
  const RaderFrame frame = rader_complex_chain_frame(cooley_tukey_10x4_f32(Direction::Forward),
                                                     {0, 4, 8, 10, 14, 18, 20, 24, 28, 30, 34, 38});
  set_rader_complex(d, frame);
  d.printed_rsqrt = "0.156173766";
  d.printed_recip = "0.0243902430";
  // 213 four-lane multiplications (70 in each inner DFT, 4 by the lane
  // constant, 48 in the spectrum products, 21 by s) and 328 additions and
  // subtractions (150 in each inner DFT, 28 in the products and x[0]).
  return d.counts(4 * 328, 4 * 213);
}

QFX_COMPLEX_RECIPE_FOR(41, F64) {
  ComplexKernel d(41, dir, Prec::F64);
  d.scheme = "RaderWinograd_41 (GoodThomas_5x8, Good-Thomas 4 x 5 on the even bins, 5-point modules on the odd bins)";
  const bool fwd = dir == Direction::Forward;
  const double s72 = printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.95105651629515353");
  const double s36 = printed_f64("sin(pi/5)", sin2pi_f64(1, 10), "0.58778525229247314");
  const double c72 = printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), "0.30901699437494745");
  const double c36 = printed_f64("cos(pi/5)", cos2pi_f64(1, 10), "0.80901699437494745");
  d.constants = {real_pair("quarter", 0.25),
                 real_pair("s72", s72),
                 real_pair("s36", s36),
                 real_pair("ch", printed_f64("sqrt(5)/4", std::sqrt(5.0) / 4, "0.55901699437494745")),
                 real_pair("r2", printed_f64("sqrt(2)/2", cos2pi_f64(1, 8), "0.70710678118654757")),
                 real_pair("inv40", printed_f64("1/40", recip_f64(40), "0.025"))};
  Winograd41Consts c{"quarter", "s72", "s36", "ch", "r2", "inv40", "root41", "c72", "c36", {}, {}};
  for (int k = 1; k <= 19; ++k) {
    const std::string rho = "|rho[" + std::to_string(k) + "]|", iota = "|iota[" + std::to_string(k) + "]|";
    const auto [vr, vi] = printed_spectrum_f64(41, k, 2, 40, kMultipliers, rho, iota);
    const bool iota_first = fwd ? (k == 1 || k == 3 || k == 5 || k == 7 || k == 9 || k == 13 || k == 18 || k == 19)
                                : (k == 11 || k == 18);
    const TableEntry er = real_pair(rho, vr), ei = real_pair(iota, vi);
    d.constants.push_back(iota_first ? ei : er);
    d.constants.push_back(iota_first ? er : ei);
    // The forward signs in both directions: the inverse mirrors the outputs.
    c.rho[k - 1] = TrigRef{rho, rader_spectrum_sign(41, k, false, Direction::Forward)};
    c.iota[k - 1] = TrigRef{iota, rader_spectrum_sign(41, k, true, Direction::Forward)};
  }
  if (rader_spectrum_f64(41, 20, true, 1, 40) != 0.0 || rader_spectrum_f64(41, 20, false, 1, 40) <= 0)
    throw std::runtime_error("41: B[20] is not +sqrt(41)");
  d.constants.push_back(real_pair(
      "root41", printed_f64("sqrt(41)/40", rader_spectrum_f64(41, 20, false, 1, 40), "0.16007810593582122")));
  d.constants.push_back(real_pair("c72", c72));
  d.constants.push_back(real_pair("c36", c36));
  d.constants.push_back(sign_mask());
  d.constants.push_back(signed_pair("(-s36, s36)", s36));
  d.constants.push_back(signed_pair("(-c36, c36)", c36));
  d.constants.push_back(signed_pair("(-s72, s72)", s72));
  d.constants.push_back(signed_pair("(-c72, c72)", c72));
  d.constants.push_back(
      signed_pair("(-c9, c9)", printed_f64("cos(pi/20)", cos2pi_f64(1, 40), "0.98768834059513777")));
  d.constants.push_back(
      signed_pair("(-s9, s9)", printed_f64("sin(pi/20)", sin2pi_f64(1, 40), "0.15643446504023087")));
  const TableEntry c27 =
      signed_pair("(-c27, c27)", printed_f64("cos(3pi/20)", cos2pi_f64(3, 40), "0.8910065241883679"));
  const TableEntry s27 =
      signed_pair("(-s27, s27)", printed_f64("sin(3pi/20)", sin2pi_f64(3, 40), "0.4539904997395468"));
  d.constants.push_back(fwd ? s27 : c27);
  d.constants.push_back(fwd ? c27 : s27);
  // The scale values end the table: 1/sqrt(41), 1/41 and 1 once more
  // (inverse: 1/sqrt(41), 1, 1/41); flag 8 takes the first 1, the other flag
  // of scale 1 (2 forward, 1 inverse) the last.
  d.second_one = true;
  d.printed_rsqrt = "0.15617376188860607";
  d.printed_recip = "0.024390243902439025";
  d.transform = rcf_transform(41, dir, {"RaderWinograd_41", 41, [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_41(R, io.out, io.x, c);
  }});
  // 267 two-lane multiplications (58 in the input transform, 78 products,
  // 32 in the even-bin and 58 in the odd-bin stage, 41 by s) and 488
  // additions and subtractions (220, 1 for X[0], 39, 86, 102, 40 in the
  // output pairs).
  return d.counts(2 * 488, 2 * 267);
}
