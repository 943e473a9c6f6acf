// Complex DFT of length 26, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_13x2. Module b = 0, 1 takes
// y_b[j] = x[(2j + 13b) mod 26] (x0, x2, ..., x24 and x13, x15, ..., x25, x1,
// ..., x11) and computes its DFT with the root w13^2 (inverse: w13^-2); the
// 2-point stage gives X[2k mod 26] = Y_0[k] + Y_1[k] and
// X[(2k + 13) mod 26] = Y_0[k] - Y_1[k]; no twiddle factors. The 13-point
// modules are RaderWinograd_13 (modules/rader_winograd/length_13.cpp) with
// the multipliers of the spectrum B_2 of the root w13^2; the inverse kernels
// conjugate every root and keep the magnitudes (B_-2[k] = (-1)^k*B_2[k]).
//
// 32fc (FourLaneSplit): each column j loads (y_0[j], y_1[j]) into lanes 0
// and 1 (lanes 2, 3 zero) with one 8-byte load each; the single-precision
// module form runs once on these vectors; transposes regroup the outputs
// k = 0..3, 4..7, 8..11 and 12 (lane 0) of each module; one sum and one
// difference per group; interleaved, scaled, stored as 8-byte elements.
// Table: 1/2, s = sin(pi/3), 1/12, beta1re, beta1im, beta2re, beta2im,
// beta3im, beta3re, beta4re, beta4im, beta5re, beta5im, sqrt(13)/12,
// s*beta4im, s*beta4re, s*beta2re, s*beta2im (inverse: beta1im, beta1re,
// and beta3re, beta3im, and beta5im, beta5re), then 1/sqrt(26), 1/26, 1.
//
// 64fc (RealCoefficientForm): the double-precision module form on each row
// delivers Y_b[0] whole and R_b, Q_b of every pair (k, 13 - k); the
// butterflies run on the R and on the Q of the two rows apart; X[2k] and
// X[26 - 2k] (and X[(2k + 13) mod 26], X[(13 - 2k) mod 26]) are R +/- i*Q,
// i*Q by the exchange and the sign mask. Table: (1, 1), 1/2, s, 1/12,
// beta1re, beta1im, beta2re, beta2im, beta3im, beta3re, beta4re, beta4im,
// beta5re, beta5im, sqrt(13)/12, s/2, s*s (inverse: beta3re before beta3im,
// s*s before s/2), the sign mask, 1/sqrt(26), 1/26.
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

std::vector<TableEntry> constants26(Prec p, Direction dir) {
  const bool fwd = dir == Direction::Forward;
  if (p == Prec::F32) {
    const PrintedW13 b1re{W13::B1re, "0.286942601", 0}, b1im{W13::B1im, "0.527991533", 0};
    const PrintedW13 b3re{W13::B3re, "0.174138606", 0}, b3im{W13::B3im, "0.575140715", 0};
    const PrintedW13 b5re{W13::B5re, "0.531627655", 0}, b5im{W13::B5im, "0.280148387", 0};
    std::vector<PrintedW13> rows = {
        {W13::Half, "0.5", 0}, {W13::S, "0.866025388", 0}, {W13::Inv12, "0.0833333358", 0}};
    if (fwd) rows.insert(rows.end(), {b1re, b1im}); else rows.insert(rows.end(), {b1im, b1re});
    rows.insert(rows.end(), {{W13::B2re, "0.524226665", 0}, {W13::B2im, "0.293764442", 0}});
    if (fwd) rows.insert(rows.end(), {b3im, b3re}); else rows.insert(rows.end(), {b3re, b3im});
    rows.insert(rows.end(), {{W13::B4re, "0.42763406", 0}, {W13::B4im, "0.422185063", 0}});
    if (fwd) rows.insert(rows.end(), {b5re, b5im}); else rows.insert(rows.end(), {b5im, b5re});
    rows.insert(rows.end(), {{W13::Root13, "0.300462604", 0},
                             {W13::SB4im, "0.365622997", 0},
                             {W13::SB4re, "0.370341957", 0},
                             {W13::SB2re, "0.453993589", 0},
                             {W13::SB2im, "0.254407465", 0}});
    return w13_entries(p, 2, rows);
  }
  // Four of the printed doubles lie one unit below the nearest value of
  // their formula: beta1re, beta1im, beta5im and sqrt(13)/12; s*s is the
  // double square of s, one unit below 3/4.
  const PrintedW13 b3re{W13::B3re, "0.17413860115213589", 0}, b3im{W13::B3im, "0.57514072947400308", 0};
  const PrintedW13 sh{W13::SHalf, "0.4330127018922193", 0}, ss{W13::SSq, "0.74999999999999989", 0};
  std::vector<PrintedW13> rows = {{W13::Half, "0.5", 0},
                                  {W13::S, "0.8660254037844386", 0},
                                  {W13::Inv12, "0.083333333333333329", 0},
                                  {W13::B1re, "0.28694259545128514", -1},
                                  {W13::B1im, "0.52799153215443817", -1},
                                  {W13::B2re, "0.52422663952658211", 0},
                                  {W13::B2im, "0.29376443202296976", 0}};
  if (fwd) rows.insert(rows.end(), {b3im, b3re}); else rows.insert(rows.end(), {b3re, b3im});
  rows.insert(rows.end(), {{W13::B4re, "0.42763404682657274", 0},
                           {W13::B4im, "0.42218506973345193", 0},
                           {W13::B5re, "0.53162767749463291", 0},
                           {W13::B5im, "0.28014839573478495", -1},
                           {W13::Root13, "0.30046260628866572", -1}});
  if (fwd) rows.insert(rows.end(), {sh, ss}); else rows.insert(rows.end(), {ss, sh});
  std::vector<TableEntry> t = w13_entries(p, 2, rows);
  t.push_back(sign_mask());
  return t;
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE(26) {
  ComplexKernel d(26, dir, p);
  d.scheme = "GoodThomas_13x2 (RaderWinograd_13 with the root w13^2, Butterflies_2)";
  d.constants = constants26(p, dir);
  GoodThomasForm f = good_thomas_form(rader_winograd_13_module(), butterflies_2_module());
  f.columns = {{0, 1}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12}};
  if (p == Prec::F32) {
    d.printed_rsqrt = "0.196116135";
    d.printed_recip = "0.0384615399";
  } else {
    d.printed_rsqrt = "0.19611613513818404";
    d.printed_recip = "0.038461538461538464";
  }
  set_good_thomas(d, f);
  // Single precision: 86 four-lane multiplications (72 in the modules, 14 by
  // the scale) and 192 four-lane additions. Double precision: 216 real
  // multiplications (164 in the modules, 52 by the scale) and 412 real
  // additions.
  return p == Prec::F32 ? d.counts(4 * 192, 4 * 86) : d.counts(412, 216);
}
