// Complex DFT of length 31.
// 32fc, both directions, with a twin for misaligned arrays: RaderComplex_31
// (g = 3, a[q] = x[3^q mod 31] = x1, x3, x9, x27, x19, x26, x16, x17, x20,
// x29, x25, x13, x8, x24, x10, x30, x28, x22, x4, x12, x5, x15, x14, x11, x2,
// x6, x18, x23, x7, x21). The first inner DFT is the single-precision kernel
// of length 30 (GoodThomas_5x2x3) on a, unscaled: a held as the three-lane
// columns (a[3h], a[3h + 10], a[3h + 20]), the 5-point and the 2-point
// modules in lanes 0..2, transposes, the 3-point modules over the bin groups;
// the bins leave it as (10*j + 3*i) mod 30 in the lane groups i = 0..3,
// 4..7, 8..9 of the classes j = 0, 1, 2. X0 = A0*1 + x0*1; Y = A*C with
// C = B/30 (inverse: (-1)^k*C[k]), the group of bins 0, 3, 6, 9 as
// Re A*Re C + Im A*(-Im C); Y0 += x0*1; the second inner DFT
// GoodThomas_3x5x2 on the products where they stand: the 3-point modules
// over the bins 3i, 3i + 10, 3i + 20 of one lane, transposes to one module
// per lane, the 5-point and the 2-point modules three to an operation;
// output m = (10*m3 + 6*m5 + 15*m2) mod 30 goes to X[3^m mod 31].
// Table: cos(2pi/5), cos(pi/5), sin(2pi/5), sin(pi/5), 0.5, sin(pi/3) (four
// lanes each), (1, 0, 0, 0), the spectrum vectors of the classes j = 0, 1, 2
// in turn (bins 0, 3, 6, 9: Re C, -Im C, Im C; the others Re C, Im C), then
// 1/sqrt(31), 1/31, 1.
// 64fc, both directions, with a twin for misaligned arrays: RaderWinograd_31
// (g = 3), GoodThomas_3x5x2 on both sides: for each class c = q mod 10 the
// 3-point fold over {1, 25, 5}, t0 = u0 + (u1 + u2), t1 = u0 - 0.5*(u1 +
// u2), t2 = sin(pi/3)*(u1 - u2); the 5-point modules over the classes
// 0, 6, 2, 8, 4 (squares) and 5, 1, 7, 3, 9 (non-squares) on t0, t1 and t2
// apart, their cosine sums and sine sums kept apart; the 2-point stage gives
// R_k and S_k (A[k] = R_k - i*S_k). Products: W = x0 - R_0/30,
// O = (Im B[15]/30)*R_15, E_k = (2/30)(Re B*R_k + Im B*S_k) and F_k =
// (2/30)(Im B*R_k - Re B*S_k) with the stored magnitudes and the signs in
// the additions; G_10 = sin(pi/3)*F_10 and G_5 = sin(pi/3)*E_5 by the merged
// constants. The 3-point modules over the bin groups {g, g + 10, g + 20}
// (group 0: W + E_10, W - 0.5*E_10 +/- G_10; group 5: O + F_5, O - 0.5*F_5
// +/- G_5; the groups g and 10 - g as one computation), the 5-point modules
// of the even and of the odd groups for each m3, and the output pairs
// X[3^m], X[31 - 3^m] = Ev +/- i*Od, i*Od formed once by the exchange and the
// sign mask; X0 = x0 + R_0. The inverse kernel computes the same values and
// stores at n what the forward kernel stores at 31 - n. Table: (1, 1), 0.5,
// sin(pi/3), cos(2pi/5), -cos(4pi/5), sin(4pi/5), sin(2pi/5), 1/30, for
// k = 1..14 the pair 2|Re B[k]|/30, 2|Im B[k]|/30 (the imaginary one first:
// forward for k = 1, 5, 8, 14, inverse for k = 3, 5, 8, 14), sqrt(31)/30,
// sin(pi/3) times 2|Im B[10]|/30 and 2|Re B[10]|/30, then times 2|Re B[5]|/30
// and 2|Im B[5]|/30 (inverse: Im before Re), the sign mask, 1/sqrt(31),
// 1/31.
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

QFX_COMPLEX_RECIPE_FOR(31, F32) {
  ComplexKernel d(31, dir, Prec::F32);
  d.scheme = "RaderComplex_31 (GoodThomas_5x2x3, GoodThomas_3x5x2)";
  // Both inner DFTs are forward DFTs of length 30: the forward kernel's
  // constants in its table order, in either direction.
  const std::vector<TableEntry> modules = good_thomas_5x2x3_f32_constants(Direction::Forward);
  const char* printed[6] = {"0.309017003", "0.809017003", "0.95105654", "0.587785244", "0.5", "0.866025388"};
  for (int i = 0; i < 6; ++i)
    d.constants.push_back(printed_lanes(modules[i], {printed[i], printed[i], printed[i], printed[i]}));
  d.constants.push_back(rader_complex_unit());
  const GoodThomasForm f = good_thomas_5x2x3_f32();
  const GoodThomasForm r = reversed_good_thomas(f, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}}, {{0, 1, 2}});
  const RaderFrame frame = rader_complex_good_thomas_frame(f, r);
  const std::vector<std::array<int, 4>> bins = rader_first_bins(31, frame.first, d.constants);
  // The first DFT delivers the lane groups i = 0..3, 4..7, 8..9 with the
  // classes j = 0, 1, 2 inside each; the table takes the classes in turn.
  for (const TableEntry& e : rader_spectrum_rows(31, dir, bins, {0, 3, 6, 1, 4, 7, 2, 5, 8}, frame.rows))
    d.constants.push_back(e);
  // C[0] = -1/30 and C[15] = -i*sqrt(31)/30.
  printed_f32("C[0] of 31", rader_spectrum_f32(31, 0, false, 1, 30), "-0.0333333351");
  printed_f32("Im C[15] of 31", rader_spectrum_f32(31, 15, true, 1, 30), "-0.185592145");
  d.printed_rsqrt = "0.179605305";
  d.printed_recip = "0.0322580636";
  d.four_lane = {d.scheme, d.length(), [frame](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return rader_complex_f32(F, 31, frame);
  }};
  // 149 four-lane products (44 in each inner DFT, 36 spectrum products, 4 by
  // the lane mask, 21 by s) and 262 additions and subtractions.
  return d.counts(4 * 262, 4 * 149);
}

QFX_COMPLEX_RECIPE_FOR(31, F64) {
  ComplexKernel d(31, dir, Prec::F64);
  d.scheme = "RaderWinograd_31 (GoodThomas_3x5x2)";
  Winograd31Printed printed;
  printed.h = "0.8660254037844386";
  printed.c1 = "0.30901699437494745";
  printed.c2 = "0.80901699437494745";
  printed.s2 = "0.58778525229247314";
  printed.s1 = "0.95105651629515353";
  printed.inv30 = "0.033333333333333333";
  printed.magnitudes = {{"im1", {"0.039882732919645308", 0}}, {"re1", {"0.36903542566078668", 0}}};
  printed.c15 = "0.18559214542766739";
  printed.him10 = "0.12551343646454707";
  printed.hre10 = "0.29593869398947042";
  printed.hre5 = "0.23110095991255428";
  printed.him5 = "0.22344055061879281";
  const std::set<int> imag_first = dir == Direction::Forward ? std::set<int>{1, 5, 8, 14} : std::set<int>{3, 5, 8, 14};
  const Winograd31Consts c = rader_winograd_31_constants(1, dir, imag_first, printed, d.constants);
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.17960530202677491";
  d.printed_recip = "0.032258064516129031";
  d.transform = {d.scheme, d.length(), [dir, c](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    return in_direction(dir, rader_winograd_31(L, x, c));
  }};
  // 223 two-lane products (20 and 48 in the input stages, 58 spectrum
  // products, 18 and 48 in the output stages, 31 by s) and 346 additions
  // and subtractions.
  return d.counts(2 * 346, 2 * 223);
}
