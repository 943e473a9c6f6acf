// Complex DFT of length 24, both directions and precisions, each with a twin
// for misaligned arrays.
//
// 32fc: CooleyTukey_4x6 (FourLaneSplit), decimation in frequency.
// 1. Butterflies_4 (root w4, inverse w4^3) on the columns x[c + 6j],
//    j = 0..3: x[c] +/- x[c+12], x[c+6] +/- x[c+18], Y0 = (x[c] + x[c+12]) +
//    (x[c+6] + x[c+18]) and so on. Columns 0..3 in the lanes of one group
//    (rows x[6j..6j+3]), columns 4 and 5 in lanes 0, 1 of a second group
//    (x[6j+4], x[6j+5]; lanes 2, 3 zero).
// 2. A 4x4 transpose per group: one vector per c whose lane k1 holds
//    Y_c[k1].
// 3. Twiddles for c = 1..5 as full complex products in every lane
//    (re*C - im*S, re*S + im*C; bin 0 by 1 and 0); c = 0 is not multiplied.
// 4. GoodThomas_3x2 across c in every lane k1 (root w6, inverse w6^5): the
//    DirectSymmetric_3 (root w3^2, inverse w3; S = a1 + a2, D = a1 - a2,
//    Y0 = a0 + S, t = a0 - 0.5*S, u = sin(pi/3)*D, Y1, Y2 = t -/+ i*u for
//    the root w3) on (T_0, T_2, T_4) and (T_3, T_5, T_1), then Butterflies_2
//    into U[(2k' + 3k'') mod 6]; lane k1 of U[k6] is X[k1 + 4*k6], so every
//    result vector holds four consecutive outputs.
// Every run that is read starts at an even element: the aligned path reads
// two elements per aligned 16-byte load and stores two outputs per aligned
// 16-byte store.
// Table: the rows of c = 2 and c = 4 (cosines, then sines with the sign of
// the direction: -sin forward, +sin inverse), 0.5, sin(pi/3), the rows of
// c = 3, 5 and 1; 1/sqrt(24), 1/24, 1.
//
// 64fc: GoodThomas_8x3 (RealCoefficientForm). Columns j2 = 0, 1, 2 take
// x[(3*j1 + 8*j2) mod 24]; each is CooleyTukey_2x4 with the root w8^3
// (inverse w8^5): s_c, d_c = y_c +/- y_(c+4), g1 = c8*d1, g3 = c8*d3
// (c8 = sqrt(1/2)), u = g1 - g3, v = g1 + g3; outputs 0 = (s0 + s2) +
// (s1 + s3) and 4 = (s0 + s2) - (s1 + s3) whole, the pairs (1, 7) from
// d0 - u and d2 - v, (2, 6) from s0 - s2 and s1 - s3, (3, 5) from d0 + u
// and d2 + v (real-coefficient part, imaginary-coefficient part). Then
// DirectSymmetric_3 with the root w3^2 (inverse w3) across the columns: on
// the whole rows 0 and 4 with i*sin(pi/3)*D from the exchanged D times
// (-sin(pi/3), +sin(pi/3)); on C and on S of each pair apart, P = CC - SS,
// Q = SC + CS; X[k], X[24 - k] = P -/+ i*Q (k = (3*k1 + 8*k2) mod 24) by
// the lane exchange and the sign mask. Forward and inverse form the same
// sums: inverse X[k] is forward X[24 - k].
// Table: (1, 1), sqrt(1/2), 0.5, sin(pi/3), the sign mask,
// (-sin(pi/3), +sin(pi/3)), 1/sqrt(24), 1/24.
// Left free by the forms and chosen here: the grouping inside each module
// beyond the written formulas (the building-block forms above).
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

// The twiddle rows of c for the bins 0..3, checked against the forward
// table's printed lanes (the inverse holds the sines with the other sign).
std::vector<TableEntry> rows(int c, Direction dir, const std::vector<std::string>& cos,
                             const std::vector<std::string>& sin) {
  const std::string s = std::to_string(c);
  return {printed_lanes(fl_cos_row("C" + s, 24, c, 0), cos),
          printed_lanes(fl_sin_row("S" + s, 24, c, 0, dir), sin, dir == Direction::Inverse)};
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(24, F32) {
  ComplexKernel d(24, dir, Prec::F32);
  d.scheme = "CooleyTukey_4x6 (Butterflies_4; GoodThomas_3x2 of DirectSymmetric_3 and Butterflies_2)";
  auto add = [&d](const std::vector<TableEntry>& e) { d.constants.insert(d.constants.end(), e.begin(), e.end()); };
  add(rows(2, dir, {"1", "0.866025388", "0.5", "0"}, {"0", "-0.5", "-0.866025388", "-1"}));
  add(rows(4, dir, {"1", "0.5", "-0.5", "-1"}, {"0", "-0.866025388", "-0.866025388", "0"}));
  add({fl_broadcast("half", 0.5f), printed_lanes(fl_broadcast("h", sin2pi_f32(1, 6)),
                                                 {"0.866025388", "0.866025388", "0.866025388", "0.866025388"})});
  add(rows(3, dir, {"1", "0.707106769", "0", "-0.707106769"}, {"0", "-0.707106769", "-1", "-0.707106769"}));
  add(rows(5, dir, {"1", "0.258819044", "-0.866025388", "-0.707106769"}, {"0", "-0.965925813", "-0.5", "0.707106769"}));
  add(rows(1, dir, {"1", "0.965925813", "0.866025388", "0.707106769"}, {"0", "-0.258819044", "-0.5", "-0.707106769"}));
  d.printed_rsqrt = "0.20412415";
  d.printed_recip = "0.041666668";
  FourLaneChain ch;
  ch.n = 24;
  ch.p = 4;
  ch.q = 6;
  ch.first = fl_radix4(dir);
  ch.second = fl_module(good_thomas_3x2_module({{"half"}, {"h"}, {}}), root_power(1, dir, 6));
  ch.rows = [](int c, int) { return std::make_pair("C" + std::to_string(c), "S" + std::to_string(c)); };
  d.four_lane = four_lane_cooley_tukey_kernel(ch, aligned_loads);
  // 40 four-lane multiplications (20 twiddle products, 8 in the 3-point
  // modules, 12 the scale) and 78 four-lane additions and subtractions.
  return d.counts(4 * 78, 4 * 40);
}

QFX_COMPLEX_RECIPE_FOR(24, F64) {
  ComplexKernel d(24, dir, Prec::F64);
  d.scheme = "GoodThomas_8x3 (CooleyTukey_2x4, DirectSymmetric_3)";
  const double s3 = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  d.constants = {real_pair("c8", printed_f64("sqrt(1/2)", cos2pi_f64(1, 8), "0.7071067811865476")),
                 real_pair("half", 0.5),
                 real_pair("h", s3),
                 sign_mask(),
                 signed_pair("ih", s3)};
  d.printed_rsqrt = "0.20412414523193154";
  d.printed_recip = "0.041666666666666664";
  GoodThomasForm f = good_thomas_form(
      cooley_tukey_2x4_module("c8"),
      with_whole_form(direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), {{"half"}, {"h"}, {}}),
                      direct_symmetric_3_form(SineForm::SignedPair), {{"half"}, {}, {"ih"}}));
  set_good_thomas(d, f);
  // 44 products by transform constants and 48 by s, 252 additions and
  // subtractions.
  return d.counts(252, 44 + 48);
}
