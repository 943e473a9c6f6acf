// Complex DFT of length 51.
// 64fc, both directions, with a twin for misaligned arrays: GoodThomas_17x3,
// three RaderWinograd_17 modules with the root w17^3 (the cofactor) on the
// rows x[(3*j1 + 17*j2) mod 51] first, each handing on its cosine sums
// C[k1] (k1 = 0..8) and sine sums S[k1] (k1 = 1..8), Y[k1] = C - i*S: the
// module of the 17-point kernel with the multipliers of the rotated spectrum
// B_3 (their signs carried by the additions), its odd-bin network on c8 and
// s8 where the kernel forms i*c8, i*s8. Then DirectSymmetric_3 with the root
// w3^2 over j2 on the parts: column 0 T = C_1 + C_2, D = C_1 - C_2,
// X[0] = C_0 + T, M = C_0 - (1/2)*T, J = i*s3*D (exchange, (-s3, +s3)),
// X[17], X[34] = M +- J; columns k1 = 1..8: SC = C_0 + (C_1 + C_2),
// MC = C_0 - (1/2)*(C_1 + C_2), EC = s3*(C_1 - C_2), SS, MS, ES the same on
// S, R+- = MC +- ES, V+- = MS +- EC; X[3k1], X[51 - 3k1] = SC -+ i*SS,
// X[3k1 + 17], X[34 - 3k1] = R+ -+ i*V-, X[3k1 + 34], X[17 - 3k1] =
// R- -+ i*V+. The inverse kernel computes the same values and stores at k
// what the forward kernel stores at 51 - k. Table: (1, 1), cos(pi/4),
// cos(pi/8), sin(pi/8), 1/16, the pairs 2|Re B_3[k]|/16, 2|Im B_3[k]|/16
// (k = 1..7; the inverse holds the pair of k = 5 the other way round),
// sqrt(17)/16, 1/2, s3, the sign mask, (-s3, +s3), 1/sqrt(51), 1/51.
//
// 32fc, both directions, with a twin for misaligned arrays: GoodThomas_17x3
// (FourLaneSplit). Each column j1 loads (y_0[j1], y_1[j1], y_2[j1], 0) as
// 8-byte elements; the single-precision RaderWinograd_17
// (modules/rader_winograd/length_17.cpp: the odd differences rotated by
// cos(pi/8) and sin(pi/8) directly) with the root w17^3 (inverse: w17^-3)
// runs once on lanes 0..2; transposes regroup the outputs k1 = 0..3, 4..7,
// 8..11, 12..15 and 16 of each module; DirectSymmetric_3 with the root w3^2
// (inverse w3^-2) on four k1 at a time: t1 = Y1 + Y2, t2 = Y1 - Y2,
// Z0 = Y0 + t1, m = Y0 - (1/2)*t1, p = s3*t2, Z1, Z2 = m -+ i*p (forward
// m +- i*p); interleaved, scaled, stored as 8-byte elements. Table: eta =
// cos(pi/4), -eta, g1 = cos(pi/8), -g3 = -sin(pi/8), g3, -g1, 1/16, the
// magnitudes 2|Re B_3[k]|/16, 2|Im B_3[k]|/16 (k = 1..7; the imaginary part
// first at k = 2, 3, 4, 7 forward and k = 2, 4, 5 inverse), sqrt(17)/16,
// 1/2, s3; 1/sqrt(51), 1/51, 1.
#include <cmath>

#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

int sign_of(double v) { return v < 0 ? -1 : +1; }

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(51, F32) {
  ComplexKernel d(51, dir, Prec::F32);
  d.scheme = "GoodThomas_17x3 (RaderWinograd_17 with the root w17^3, DirectSymmetric_3)";
  const bool fwd = dir == Direction::Forward;
  const int r = fwd ? 3 : 14;
  d.constants = {w17_entry_f32("eta", r, "0.70710677"), w17_entry_f32("-eta", r, "-0.70710677"),
                 w17_entry_f32("g1", r, "0.9238795"),   w17_entry_f32("-g3", r, "-0.38268343"),
                 w17_entry_f32("g3", r, "0.38268343"),  w17_entry_f32("-g1", r, "-0.9238795"),
                 w17_entry_f32("inv16", r, "0.0625")};
  // 2|Re B_3[k]|/16 and 2|Im B_3[k]|/16 as printed; the magnitudes of the
  // inverse root are the same.
  const char* const spectrum[7][2] = {{"0.43140316", "0.2819864"},   {"0.02397251", "0.51483035"},
                                      {"0.44074896", "0.26714295"},  {"0.4062318", "0.3171762"},
                                      {"0.50842744", "0.084418885"}, {"0.33572817", "0.39103913"},
                                      {"0.4440524", "0.2616151"}};
  for (int k = 1; k <= 7; ++k) {
    const TableEntry rho = w17_entry_f32("rho" + std::to_string(k), r, spectrum[k - 1][0]);
    const TableEntry sigma = w17_entry_f32("sigma" + std::to_string(k), r, spectrum[k - 1][1]);
    const bool sigma_first = fwd ? (k == 2 || k == 3 || k == 4 || k == 7) : (k == 2 || k == 4 || k == 5);
    d.constants.push_back(sigma_first ? sigma : rho);
    d.constants.push_back(sigma_first ? rho : sigma);
  }
  d.constants.push_back(w17_entry_f32("sqrt17/16", r, "0.2576941"));
  d.constants.push_back(module_magnitude(Prec::F32, "half", false, 1, 6, "0.5"));
  d.constants.push_back(module_magnitude(Prec::F32, "s", true, 1, 6, "0.8660254"));
  d.printed_rsqrt = "0.14002801";
  d.printed_recip = "0.019607844";
  GoodThomasForm f = good_thomas_form(
      rader_winograd_17_module32(),
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"s"}, {}}));
  f.columns = {{0, 1, 2}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16}};
  set_good_thomas(d, f);
  // 324 four-lane additions and subtractions (264 in the modules, 60 in the
  // 3-point stage) and 155 four-lane multiplications (108 in the modules, 20
  // in the 3-point stage, 27 by the scale).
  return d.counts(4 * 324, 4 * 155);
}

QFX_COMPLEX_RECIPE_FOR(51, F64) {
  ComplexKernel d(51, dir, Prec::F64);
  d.scheme = "GoodThomas_17x3 (RaderWinograd_17, DirectSymmetric_3)";
  // The signed pairs name the products of the odd-bin network; a module
  // that hands on parts takes c8 and s8 for them.
  Winograd17Consts c = rader_winograd_17_constants(
      {"0.7071067811865476", "0.9238795325112867", "0.3826834323650898", "0.0625"}, d.constants);
  c.parts = true;
  // 2|Re B_3[k]|/16 and 2|Im B_3[k]|/16, k = 1..7, as the tables print them.
  const char* const printed[7][2] = {{"0.4314031601143256", "0.281986371024157"},
                                     {"0.023972509657154296", "0.51483037864984"},
                                     {"0.4407489637509731", "0.26714294104925057"},
                                     {"0.40623178445333147", "0.31717619283272513"},
                                     {"0.508427430394848", "0.08441888427414843"},
                                     {"0.33572816326715627", "0.39103912897466114"},
                                     {"0.4440524091413236", "0.2616150950075063"}};
  for (int k = 1; k <= 7; ++k) {
    const std::string re = "2|Re B3[" + std::to_string(k) + "]|/16", im = "2|Im B3[" + std::to_string(k) + "]|/16";
    const double bre = rader_spectrum_root_f64(17, 3, k, false, 2, 16);
    const double bim = rader_spectrum_root_f64(17, 3, k, true, 2, 16);
    const TableEntry ere = real_pair(re, printed_f64(re, std::fabs(bre), printed[k - 1][0]));
    const TableEntry eim = real_pair(im, printed_f64(im, std::fabs(bim), printed[k - 1][1]));
    const bool im_first = dir == Direction::Inverse && k == 5;
    d.constants.push_back(im_first ? eim : ere);
    d.constants.push_back(im_first ? ere : eim);
    // The forward spectrum's signs in both directions: the inverse kernel
    // mirrors the forward outputs.
    c.re[k - 1] = {re, sign_of(bre)};
    c.im[k - 1] = {im, sign_of(bim)};
  }
  const double b8 = rader_spectrum_root_f64(17, 3, 8, false, 1, 16);
  c.c_8.sign = sign_of(b8);
  d.constants.push_back(real_pair("C8", printed_f64("sqrt(17)/16", std::fabs(b8), "0.2576941016011038")));
  const double s3 = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  d.constants.push_back(real_pair("half", 0.5));
  d.constants.push_back(real_pair("s3", s3));
  d.constants.push_back(sign_mask());
  d.constants.push_back(signed_pair("(-s3, s3)", s3));
  d.printed_rsqrt = "0.14002800840280097";
  d.printed_recip = "0.0196078431372549";
  d.transform = rcf_good_thomas_px3_transform(
      17, dir, {"RaderWinograd_17", 17,
                [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
                  rader_winograd_17(R, io.out, io.x, c);
                }}, 2,
      {"half", "s3", "(-s3, s3)"});
  // 253 two-lane multiplications (3 x 56 in the modules, 34 in the 3-point
  // stage, 51 by the scale) and 504 two-lane additions and subtractions.
  return d.counts(2 * 504, 2 * 253);
}
