// Complex DFT of length 29.
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_29
// (g = 2, a[q] = x[2^q mod 29] = x1, x2, x4, x8, x16, x3, x6, x12, x24, x19,
// x9, x18, x7, x14, x28, x27, x25, x21, x13, x26, x23, x17, x5, x10, x20, x11,
// x22, x15). The first inner DFT is the single-precision kernel of length 28
// (GoodThomas_4x7) on a, unscaled: seven Butterflies_4 on the columns
// q2 = 0..3 and 4..6 (root i), transposes, four DirectSymmetric_7 (root
// w7^4) in the lanes k1; group k2 = 0..6 holds the bins (7*k1 + 4*k2) mod 28
// in its lanes k1. X0 = A0*1 + x0*1; Y = A*C group by group with C = B/28
// (inverse: (-1)^k*C[k], the odd bins negated), group 0 as
// Re A*Re C + Im A*(-Im C); Y0 += x0*1; the second inner DFT GoodThomas_7x4
// on the groups as they stand: the same DirectSymmetric_7 modules over the
// groups in each lane k1, transposes to the lanes m2 = 0..3 and 4..6, the
// Butterflies_4 with the root i over k1; output m = (4*m1 + 7*m2) mod 28
// goes to X[2^m mod 29]. Table: |cos(6pi/7)|, cos(2pi/7), |cos(4pi/7)|,
// sin(4pi/7), sin(6pi/7), sin(2pi/7) (four lanes each), (1, 0, 0, 0), group
// 0: Re C, -Im C, Im C; groups 1..6: Re C, Im C; then 1/sqrt(29), 1/29, 1.
// 64fc, both directions, with a twin for misaligned arrays: RaderWinograd_29
// (g = 2): s, d = a[q] +/- a[q + 14]; u[t] = s[t] + s[t + 7], v[q] = s[q] -
// s[(q + 7) mod 14] (q even); the cosine and sine sums P_k, S_k (A[k] =
// P_k - i*S_k) as four sets of 7-point sums over opposite pairs: bins 0, 4,
// 8, 12 from u, bins 2, 6, 10, 14 from v, the odd bins from d as an even set
// (E, E') and an odd set (O, O'), P_7 and S_7 from the pair values without
// products; Y0 = x0 - A0/28, Y14 = (sqrt(29)/28)*P_14, G_k = 2Re C*P_k +
// 2Im C*S_k, H_k = 2Im C*P_k - 2Re C*S_k with the stored magnitudes and the
// signs in the additions; the synthesis by the butterflies of the bins k and
// 14 - k, transposed 7-point sums for the even and the odd m, the odd bins
// at odd m rotated by pi*k/14 first; X[2^m], X[29 - 2^m] = R_m +/- i*I_m,
// i*I_m formed once by the exchange and the sign mask; X0 = x0 + A0. The
// inverse kernel computes the same values and stores at n what the forward
// kernel stores at 29 - n. Table: (1, 1), |cos(6pi/7)|, cos(2pi/7),
// |cos(4pi/7)|, sin(6pi/7), sin(2pi/7), sin(4pi/7), 1/28, 2|Re C[k]| and
// 2|Im C[k]| for k = 1..13 (forward: the imaginary one first for k = 11, 13;
// inverse: for k = 1, 3, 5, 9), sqrt(29)/28, the sign mask, 1/sqrt(29), 1/29.
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/good_thomas/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(29, F32) {
  ComplexKernel d(29, dir, Prec::F32);
  d.scheme = "RaderComplex_29 (GoodThomas_4x7, GoodThomas_7x4)";
  // Both inner DFTs are forward DFTs of length 28: the forward kernel's
  // constants in its table order, in either direction.
  const std::vector<TableEntry> seven = good_thomas_4x7_constants(Prec::F32, Direction::Forward);
  const char* printed[6] = {"0.90096885", "0.62348980", "0.22252093", "0.97492790", "0.43388373", "0.78183150"};
  for (int i = 0; i < 6; ++i) d.constants.push_back(printed_lanes(seven[i], {printed[i], printed[i], printed[i], printed[i]}));
  d.constants.push_back(rader_complex_unit());
  const GoodThomasForm f = good_thomas_4x7_f32();
  const GoodThomasForm r = reversed_good_thomas(f, {{0, 1, 2, 3}}, {{0, 1, 2, 3}, {4, 5, 6}});
  RaderFrame frame;
  frame.first = [f](FourLane& F, const LaneSource& in) { return good_thomas_f32(F, in, f, Direction::Forward); };
  frame.second = [r](FourLane& F, const LaneBins& y) { return good_thomas_f32(F, held_lanes(y), r, Direction::Forward); };
  frame.rows.neg = "neg";
  const std::vector<std::array<int, 4>> bins = rader_first_bins(29, frame.first, d.constants);
  for (const TableEntry& e : rader_spectrum_rows(29, dir, bins, {0, 1, 2, 3, 4, 5, 6}, frame.rows))
    d.constants.push_back(e);
  // C[0] = -1/28 and C[14] = sqrt(29)/28 in both directions; the inverse
  // group 0 holds -Im C = (0, 0.188857034, 0, 0.188857034).
  if (static_cast<float>(d.constants[7].value[0]) != -recip_f32(28)) throw std::runtime_error("C[0] of 29 is not -1/28");
  printed_f32("C[14] of 29", static_cast<float>(d.constants[7].value[2]), "0.192327321");
  if (dir == Direction::Inverse) printed_lanes(d.constants[8], {"0", "0.188857034", "0", "0.188857034"});
  d.printed_rsqrt = "0.18569534";
  d.printed_recip = "0.034482758";
  d.four_lane = {d.scheme, d.length(), [frame](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return rader_complex_f32(F, 29, frame);
  }};
  // 121 four-lane products (36 in each 7-point stage, 28 spectrum products,
  // 4 by the lane mask, 17 by s) and 202 additions and subtractions.
  return d.counts(4 * 202, 4 * 121);
}

QFX_COMPLEX_RECIPE_FOR(29, F64) {
  ComplexKernel d(29, dir, Prec::F64);
  d.scheme = "RaderWinograd_29";
  Winograd29Printed printed;
  printed.cos = {"", "0.6234898018587335", "0.2225209339563144", "0.9009688679024191"};
  printed.sin = {"", "0.7818314824680298", "0.9749279121818236", "0.4338837391175581"};
  printed.inv28 = "0.03571428571428571";
  // 2|Re C[k]| and 2|Im C[k]|, the nearest doubles except where the
  // kernels' documentation prints another value: 2|Im C[1]|, 2|Re C[7]| and
  // 2|Im C[13]| are stored one unit below the nearest double, as printed.
  printed.magnitudes = {{"re1", {"0.2768145884649087", 0}},    {"im1", {"0.26708213584302604", -1}},
                        {"re7", {"0.072741083406291943", -1}}, {"im7", {"0.37771406971192939", 0}},
                        {"re13", {"0.099937303109461403", 0}}, {"im13", {"0.37144544568573862", -1}}};
  printed.c14 = "0.19232731454051799";
  const std::set<int> imag_first = dir == Direction::Forward ? std::set<int>{11, 13} : std::set<int>{1, 3, 5, 9};
  const Winograd29Consts c = rader_winograd_29_constants(1, imag_first, printed, d.constants);
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.18569533817705186";
  d.printed_recip = "0.034482758620689655";
  d.transform = {d.scheme, d.length(), [dir, c](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    return in_direction(dir, rader_winograd_29(L, x, c));
  }};
  // 239 two-lane products (72 in the analysis, 54 spectrum products, 84 in
  // the synthesis, 29 by s) and 334 additions and subtractions.
  return d.counts(2 * 334, 2 * 239);
}
