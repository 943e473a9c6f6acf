// Complex DFT of length 39, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_13x3. Module b = 0, 1, 2 takes
// y_b[j] = x[(3j + 13b) mod 39] and computes its DFT with the root w13^3
// (inverse: w13^-3) by RaderWinograd_13 (modules/rader_winograd/length_13.cpp,
// the multipliers of the spectrum B_3); the 3-point stage (DirectSymmetric_3,
// root w3, inverse w3^-1) gives X[(3k + 13d) mod 39] from Y_0[k], Y_1[k],
// Y_2[k]: p = t1 + t2, X = t0 + p, u = t0 - 0.5*p, v = s*(t1 - t2), the
// outputs d = 1, 2 as u -/+ i*v. No twiddle factors.
//
// 32fc (FourLaneSplit): each column j loads (y_0[j], y_1[j], y_2[j], 0) as
// 8-byte elements; the single-precision module form runs once on lanes
// 0..2; transposes regroup the outputs k = 0..3, 4..7, 8..11 and 12 of each
// module; the 3-point stage on four k at a time; interleaved, scaled, stored
// as 8-byte elements. Table: 1/2, s = sin(pi/3), 1/12, beta1re, beta1im,
// beta2re, beta2im, beta3re, beta3im, beta4re, beta4im, beta5re, beta5im,
// sqrt(13)/12, s*beta4im, s*beta4re, s*beta2im, s*beta2re; 1/sqrt(39), 1/39,
// 1.
//
// 64fc (RealCoefficientForm): the double-precision module form delivers
// Y_b[0] whole and R_b, Q_b of every pair; the 3-point stage runs on the
// whole values of k = 0 (i*s*(t1 - t2) from the exchanged difference times
// (-s, s)) and on the R and the Q of each pair apart; each output pair is
// P +/- i*Q' by the exchange and the sign mask. Table: (1, 1), 1/2, s, 1/12,
// beta1im, beta1re, beta2im, beta2re, beta3re, beta3im, beta4re, beta4im,
// beta5re, beta5im (inverse: beta5im, beta5re), sqrt(13)/12, s/2, s*s
// (inverse: s*s, s/2), the sign mask, (-s, s), 1/sqrt(39), 1/39.
#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

std::vector<TableEntry> constants39(Prec p, Direction dir) {
  const bool fwd = dir == Direction::Forward;
  std::vector<PrintedW13> rows;
  if (p == Prec::F32) {
    rows = {{W13::Half, "0.5", 0},          {W13::S, "0.866025388", 0},       {W13::Inv12, "0.0833333358", 0},
            {W13::B1re, "0.527991533", 0},  {W13::B1im, "0.286942601", 0},    {W13::B2re, "0.524226665", 0},
            {W13::B2im, "0.293764442", 0},  {W13::B3re, "0.575140715", 0},    {W13::B3im, "0.174138606", 0},
            {W13::B4re, "0.42763406", 0},   {W13::B4im, "0.422185063", 0},    {W13::B5re, "0.280148387", 0},
            {W13::B5im, "0.531627655", 0},  {W13::Root13, "0.300462604", 0},  {W13::SB4im, "0.365622997", 0},
            {W13::SB4re, "0.370341957", 0}, {W13::SB2im, "0.254407465", 0},   {W13::SB2re, "0.453993589", 0}};
  } else {
    // Four of the printed doubles lie one unit below the nearest value of
    // their formula: beta1im, beta1re, beta5re and sqrt(13)/12; s*s is the
    // double square of s.
    const PrintedW13 b5re{W13::B5re, "0.28014839573478495", -1}, b5im{W13::B5im, "0.53162767749463291", 0};
    const PrintedW13 sh{W13::SHalf, "0.4330127018922193", 0}, ss{W13::SSq, "0.74999999999999989", 0};
    rows = {{W13::Half, "0.5", 0},
            {W13::S, "0.8660254037844386", 0},
            {W13::Inv12, "0.083333333333333329", 0},
            {W13::B1im, "0.28694259545128514", -1},
            {W13::B1re, "0.52799153215443817", -1},
            {W13::B2im, "0.29376443202296976", 0},
            {W13::B2re, "0.52422663952658211", 0},
            {W13::B3re, "0.57514072947400308", 0},
            {W13::B3im, "0.17413860115213589", 0},
            {W13::B4re, "0.42763404682657274", 0},
            {W13::B4im, "0.42218506973345193", 0}};
    if (fwd) rows.insert(rows.end(), {b5re, b5im}); else rows.insert(rows.end(), {b5im, b5re});
    rows.push_back({W13::Root13, "0.30046260628866572", -1});
    if (fwd) rows.insert(rows.end(), {sh, ss}); else rows.insert(rows.end(), {ss, sh});
  }
  std::vector<TableEntry> t = w13_entries(p, 3, rows);
  if (p == Prec::F64) {
    t.push_back(sign_mask());
    t.push_back(signed_pair("(-s, s)", w13_f64(W13::S, 3)));
  }
  return t;
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE(39) {
  ComplexKernel d(39, dir, p);
  d.scheme = "GoodThomas_13x3 (RaderWinograd_13 with the root w13^3, DirectSymmetric_3)";
  d.constants = constants39(p, dir);
  GoodThomasForm f = good_thomas_form(
      rader_winograd_13_module(),
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"s"}, {}}));
  if (p == Prec::F32) {
    d.printed_rsqrt = "0.160128146";
    d.printed_recip = "0.025641026";
  } else {
    f.second = with_whole_form(f.second, direct_symmetric_3_form(SineForm::SignedPair), {{"half"}, {}, {"(-s, s)"}});
    d.printed_rsqrt = "0.16012815380508713";
    d.printed_recip = "0.02564102564102564";
  }
  f.columns = {{0, 1, 2}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12}};
  set_good_thomas(d, f);
  // Single precision: 109 four-lane multiplications (72 in the modules, 16
  // in the 3-point stage, 21 by the scale) and 224 four-lane additions.
  // Double precision: 376 real multiplications and 696 real additions.
  return p == Prec::F32 ? d.counts(4 * 224, 4 * 109) : d.counts(696, 376);
}
