// Complex DFT of length 53.
// 64fc, both directions, with a twin for misaligned arrays: RaderWinograd_53
// (g = 2, a[q] = x[2^q mod 53]):
//   the DFT of length 52 of a by GoodThomas_13x4 without its last step (the
//   modules of the kernel of length 52, root w13^4, then the 4-point
//   butterflies on the parts): C_0..C_26, S_1..S_25;
//   U_k = (2 Re B[k]/52)*C_k + (2 Im B[k]/52)*S_k, V_k = (2 Im B[k]/52)*C_k -
//   (2 Re B[k]/52)*S_k, four products per bin k = 1..25; D = x[0] - C_0*(1/52),
//   W = C_26*(sqrt(53)/52); X[0] = x[0] + C_0;
//   even bins, Good-Thomas 2 x 13: R+-, I+- of the bins (4*kappa,
//   26 - 4*kappa), D +- W, two 13-point real-output modules with the root
//   w13^(-2), giving P_l (l = 0..25);
//   odd bins 1 + 4m: two RaderWinograd_13 with the root w13^(-1) on U' and
//   V', Zr_j = CU_j - SV_j, Zim_j = SU_j + CV_j, the twist by the 52nd roots
//   into i*R1_j, i*R2_j (the exchanged halves times (-v, +v) entries);
//   X[2^(-j)], X[53 - 2^(-j)] = P_j +- i*R1_j and X[2^(-(j+13))],
//   X[53 - 2^(-(j+13))] = P_(j+13) +- i*R2_j.
// The inverse kernel computes the same values and stores at k what the
// forward kernel stores at 53 - k. Table: (1, 1), the module entries of the
// kernel of length 52 (forward order), 1/52, the 25 pairs 2|Re B[k]|/52,
// 2|Im B[k]|/52 (the imaginary part first at k = 10, 13, 16, 21, 25 forward
// and at k = 1, 7, 10, 16 inverse), sqrt(53)/52, the pairs of the bins 1, 2,
// 4, 5 of B_2 and of B_1 (bin 3 and the other constants shared), the sign
// mask, the twelve twiddle pairs (-cos, +cos), (-sin, +sin) of 2*pi*t/52,
// t = 1, 4, 2, 8, 3, 6, then 1/sqrt(53), 1/53, 1 (inverse: 1/sqrt(53), 1,
// 1/53).
//
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_53
// (g = 2, a[q] = x[2^q mod 53]). The first inner DFT is the single-precision
// kernel of length 52 (GoodThomas_4x13) on a, unscaled: Butterflies_4 over
// i4 on the lane groups i13 = 0..3, 4..7, 8..11 and 12, transposes, four
// RaderWinograd_13 (root w13^4) in the lanes i4; vector pair j = 0..12
// holds the bins (13*l + 4*j) mod 52 in its lanes l. X0 = A0*1 + x0*1;
// Y = A*C with C = B/52 (inverse: (-1)^k*C[k]), pair 0 as
// Re A*Re C + Im A*(-Im C); Y0 += x0*1; the second inner DFT GoodThomas_13x4
// on the products where they stand: four RaderWinograd_13_PairsFirst
// (modules/rader_winograd/length_13.cpp, root w13^4) over j in each lane
// l, transposes to the lane groups m13 = 0..3, 4..7, 8..11 and 12,
// Butterflies_4 over l; output m = (13*m4 + 4*m13) mod 52 goes to
// X[2^m mod 53]. Table: the forward table of the single-precision kernel of
// length 52 (18 entries), (1, 0, 0, 0), pair 0: Re C, -Im C, Im C; pairs
// 1..12: Re C, Im C; then 1/sqrt(53), 1/53, 1.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// 2*|Re B[k]|/52 and 2*|Im B[k]|/52, k = 1..25, as the tables print them.
const PrintedValue kSpectrum[25][2] = {{{"0.25351105895921316", 1}, {"0.11888864474491956", 0}},
                                      {{"0.2471500091242084", 0}, {"0.13160258300584013", 0}},
                                      {{"0.01920483471835668", 0}, {"0.27934484277921784", 0}},
                                      {{"0.049641770378907886", 0}, {"0.2755686148630738", 0}},
                                      {{"0.08550180730497184", 1}, {"0.26663047052332334", 0}},
                                      {{"0.18509085703434766", 0}, {"0.21010412063116707", 0}},
                                      {{"0.02729324277461261", 0}, {"0.2786708556034366", 0}},
                                      {{"0.02515113381908794", 0}, {"0.278872349528453", 1}},
                                      {{"0.279269232645494", 1}, {"0.020274677839666994", 1}},
                                      {{"0.14060198882334973", 0}, {"0.2421434442697633", 0}},
                                      {{"0.23326162380743898", 0}, {"0.15489151598012768", 0}},
                                      {{"0.20532068893261132", 0}, {"0.1903832491584887", 0}},
                                      {{"0.2772977823164762", 1}, {"0.038836925551200704", 0}},
                                      {{"0.09172503255893467", 1}, {"0.26455412539963863", 1}},
                                      {{"0.10309300873453618", 1}, {"0.2603347814141748", 0}},
                                      {{"0.2755294685587938", 1}, {"0.04985858822323415", 0}},
                                      {{"0.062487064695808406", 0}, {"0.2729427295415784", 1}},
                                      {{"0.25193814696017813", 1}, {"0.12218648440059575", 0}},
                                      {{"0.0855629575860694", 0}, {"0.2666108534044138", 1}},
                                      {{"0.005568976607062611", 0}, {"0.279948840618166", 0}},
                                      {{"0.26086120632016074", 1}, {"0.10175361370042776", 0}},
                                      {{"0.17875918651855408", 0}, {"0.21551686731931247", 1}},
                                      {{"0.015387675100292096", 1}, {"0.2795810907749542", 0}},
                                      {{"0.04799540743714246", 1}, {"0.2758601234844355", 0}},
                                      {{"0.2681162790045891", 1}, {"0.08072191645791538", -1}}};

// The magnitudes of the bins 1, 2, 4, 5 of the 13-point spectra B_2 (even
// bins) and B_1 (odd bins), real part first.
const PrintedValue kEven13[4][2] = {{{"0.28694259545128514", -1}, {"0.5279915321544382", -1}},
                                    {{"0.5242266395265821", 0}, {"0.29376443202296976", 0}},
                                    {{"0.42763404682657274", 0}, {"0.42218506973345193", 0}},
                                    {{"0.5316276774946329", 0}, {"0.28014839573478495", -1}}};
const PrintedValue kOdd13[4][2] = {{{"0.5124953431658732", 0}, {"0.31378278210316923", 0}},
                                   {{"0.5165207806234897", 0}, {"0.30711137115908277", -1}},
                                   {{"0.15180597207438773", 0}, {"0.5814344829416822", 0}},
                                   {{"0.6004772719326652", -1}, {"0.02319821121153658", 0}}};

// cos and sin of 2*pi*t/52 in table order.
const int kTwiddles[6] = {1, 4, 2, 8, 3, 6};
const char* const kTwiddlePrinted[6][2] = {{"0.992708874098054", "0.12053668025532305"},
                                           {"0.8854560256532099", "0.46472317204376856"},
                                           {"0.970941817426052", "0.23931566428755777"},
                                           {"0.5680647467311558", "0.8229838658936564"},
                                           {"0.9350162426854148", "0.3546048870425356"},
                                           {"0.7485107481711011", "0.6631226582407952"}};

std::string bin_name(const char* what, int k) { return std::string(what) + std::to_string(k) + "]|"; }

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(53, F32) {
  ComplexKernel d(53, dir, Prec::F32);
  d.scheme = "RaderComplex_53 (GoodThomas_4x13, GoodThomas_13x4 with RaderWinograd_13_PairsFirst)";
  // Both inner DFTs are forward DFTs of length 52: the forward kernel's
  // constants in its table order, in either direction.
  d.constants = rader_winograd_13_root4_f32_constants(Direction::Forward);
  d.constants.push_back(rader_complex_unit());
  const GoodThomasForm f = good_thomas_4x13_f32();
  GoodThomasForm r = reversed_good_thomas(f, {{0, 1, 2, 3}}, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12}});
  r.first = rader_winograd_13_module(PairsFirst13Consts{
      w13_name(W13::Half), w13_name(W13::S), w13_name(W13::Inv12), w13_name(W13::Root13),
      {w13_name(W13::B1re), w13_name(W13::B2re), w13_name(W13::B3re), w13_name(W13::B4re), w13_name(W13::B5re)},
      {w13_name(W13::B1im), w13_name(W13::B2im), w13_name(W13::B3im), w13_name(W13::B4im), w13_name(W13::B5im)}});
  RaderFrame frame;
  frame.first = [f](FourLane& F, const LaneSource& in) { return good_thomas_f32(F, in, f, Direction::Forward); };
  frame.second = [r](FourLane& F, const LaneBins& y) { return good_thomas_f32(F, held_lanes(y), r, Direction::Forward); };
  frame.rows.neg = "neg";
  const std::vector<std::array<int, 4>> bins = rader_first_bins(53, frame.first, d.constants);
  // The spectrum pairs by j, the vector whose lane 0 holds the bin 4*j.
  std::vector<int> order;
  for (int j = 0; j < 13; ++j)
    for (int v = 0; v < static_cast<int>(bins.size()); ++v)
      if (bins[v][0] == (4 * j) % 52) order.push_back(v);
  if (order.size() != 13) throw std::runtime_error("length 53: unexpected bins of the first inner DFT");
  const std::vector<TableEntry> spectrum = rader_spectrum_rows(53, dir, bins, order, frame.rows);
  // The printed pairs 0 (bins 0, 13, 26, 39) and 1 (bins 4, 17, 30, 43);
  // the inverse spectrum negates the odd bins, lanes 1 and 3.
  const bool fwd = dir == Direction::Forward;
  const std::vector<std::vector<std::string>> printed = {
      {"-0.0192307699", fwd ? "-0.138648897" : "0.138648897", "0.140002117", fwd ? "0.138648897" : "-0.138648897"},
      {"0", fwd ? "-0.0194184631" : "0.0194184631", "0", fwd ? "-0.0194184631" : "0.0194184631"},
      {"0", fwd ? "0.0194184631" : "-0.0194184631", "0", fwd ? "0.0194184631" : "-0.0194184631"},
      {"0.0248208847", fwd ? "0.0312435329" : "-0.0312435329", "0.0893795937", fwd ? "-0.139634609" : "0.139634609"},
      {"0.137784302", fwd ? "-0.136471361" : "0.136471361", "-0.107758433", fwd ? "0.0101373391" : "-0.0101373391"}};
  for (int i = 0; i < static_cast<int>(spectrum.size()); ++i)
    d.constants.push_back(i < 5 ? printed_lanes(spectrum[i], printed[i]) : spectrum[i]);
  d.printed_rsqrt = "0.137360558";
  d.printed_recip = "0.0188679248";
  d.four_lane = {d.scheme, d.length(), [frame](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return rader_complex_f32(F, 53, frame);
  }};
  // 233 four-lane products (72 in the first inner DFT, 76 in the second, 52
  // spectrum products, 4 by the lane mask, 29 by s) and 510 additions and
  // subtractions (240 in each inner DFT, 26 in the spectrum products, 4 for
  // x[0]).
  return d.counts(4 * 510, 4 * 233);
}

QFX_COMPLEX_RECIPE_FOR(53, F64) {
  ComplexKernel d(53, dir, Prec::F64);
  d.scheme = "RaderWinograd_53 (GoodThomas_13x4, RaderWinograd_13)";
  d.constants = rader_winograd_13_root4_f64_constants(Direction::Forward);
  d.constants.push_back(real_pair("inv52", printed_f64("1/52", recip_f64(52), "0.019230769230769232")));

  Winograd53Consts c;
  c.forward = rader_winograd_13_root4_f64();
  c.inv52 = "inv52";
  c.c26 = "sqrt53/52";
  for (int k = 1; k <= 25; ++k) {
    const std::string re = bin_name("|Re B[", k), im = bin_name("|Im B[", k);
    const TableEntry ere = real_pair(
        re, printed_f64("2" + re + "/52", std::fabs(rader_spectrum_f64(53, k, false, 2, 52)), kSpectrum[k - 1][0].text,
                        kSpectrum[k - 1][0].ulps));
    const TableEntry eim = real_pair(
        im, printed_f64("2" + im + "/52", std::fabs(rader_spectrum_f64(53, k, true, 2, 52)), kSpectrum[k - 1][1].text,
                        kSpectrum[k - 1][1].ulps));
    const bool im_first = dir == Direction::Forward ? (k == 10 || k == 13 || k == 16 || k == 21 || k == 25)
                                                    : (k == 1 || k == 7 || k == 10 || k == 16);
    d.constants.push_back(im_first ? eim : ere);
    d.constants.push_back(im_first ? ere : eim);
    // The forward spectrum's signs in both directions: the inverse kernel
    // mirrors the forward outputs.
    c.re[k - 1] = TrigRef{re, rader_spectrum_sign(53, k, false, Direction::Forward)};
    c.im[k - 1] = TrigRef{im, rader_spectrum_sign(53, k, true, Direction::Forward)};
  }
  d.constants.push_back(real_pair(
      "sqrt53/52", printed_f64("sqrt(53)/52", rader_spectrum_f64(53, 26, false, 1, 52), "0.14000211325539458")));

  // The 13-point spectra of the roots w13^2 (magnitudes of the even-bin root
  // w13^(-2)) and w13 (of the odd-bin root w13^(-1)); bin 3 is the pair of
  // B_4 with its parts exchanged (B_2) or as it stands (B_1).
  auto spectrum13 = [&](long r, const PrintedValue printed[4][2], const std::string& tag) {
    std::array<std::string, 5> re, im;
    int row = 0;
    for (int k : {1, 2, 4, 5}) {
      re[k - 1] = "|Re " + tag + "[" + std::to_string(k) + "]|";
      im[k - 1] = "|Im " + tag + "[" + std::to_string(k) + "]|";
      d.constants.push_back(real_pair(
          re[k - 1], printed_f64("2" + re[k - 1] + "/12", std::fabs(rader_spectrum_root_f64(13, r, k, false, 2, 12)),
                                 printed[row][0].text, printed[row][0].ulps)));
      d.constants.push_back(real_pair(
          im[k - 1], printed_f64("2" + im[k - 1] + "/12", std::fabs(rader_spectrum_root_f64(13, r, k, true, 2, 12)),
                                 printed[row][1].text, printed[row][1].ulps)));
      ++row;
    }
    return std::make_pair(re, im);
  };
  auto even = spectrum13(2, kEven13, "B2");
  even.first[2] = "|Im B4[3]|";
  even.second[2] = "|Re B4[3]|";
  c.even = RealOutput13Consts{"half", "s3", "inv12", "sqrt13/12", even.first, even.second};
  auto odd = spectrum13(1, kOdd13, "B1");
  odd.first[2] = "|Re B4[3]|";
  odd.second[2] = "|Im B4[3]|";
  c.odd = winograd13_roots(12, "half", "s3", "inv12", "sqrt13/12", "s3/2", "s3*s3", odd.first, odd.second);

  d.constants.push_back(sign_mask());
  for (int i = 0; i < 6; ++i) {
    const int t = kTwiddles[i];
    c.icos[t] = "(-cos, cos)(2pi*" + std::to_string(t) + "/52)";
    c.isin[t] = "(-sin, sin)(2pi*" + std::to_string(t) + "/52)";
    d.constants.push_back(signed_pair(c.icos[t], printed_f64("cos(2pi*" + std::to_string(t) + "/52)",
                                                             cos2pi_f64(t, 52), kTwiddlePrinted[i][0])));
    d.constants.push_back(signed_pair(c.isin[t], printed_f64("sin(2pi*" + std::to_string(t) + "/52)",
                                                             sin2pi_f64(t, 52), kTwiddlePrinted[i][1])));
  }
  // The scale values end the table: 1/sqrt(53), 1/53 and 1 once more
  // (inverse: 1/sqrt(53), 1, 1/53); flag 8 takes the first 1, the other flag
  // of scale 1 (2 forward, 1 inverse) the last.
  d.second_one = true;
  d.printed_rsqrt = "0.13736056394868904";
  d.printed_recip = "0.018867924528301886";

  d.transform = rcf_transform(53, dir, {"RaderWinograd_53", 53, [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_53(R, io.out, io.x, c);
  }});
  // 541 two-lane multiplications (488 by transform constants, 53 by the
  // scale) and 908 two-lane additions and subtractions.
  return d.counts(2 * 908, 2 * 541);
}
