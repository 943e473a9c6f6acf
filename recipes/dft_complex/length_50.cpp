// Complex DFT of length 50, both directions and precisions, each with a twin
// for misaligned arrays. Every 5-point module uses s1 = y1 + y4,
// s2 = y2 + y3, d1 = y1 - y4, d2 = y2 - y3 and, as DirectSymmetric_5,
// Y0 = y0 + (s1 + s2), C1 = (y0 + cos(2pi/5)*s1) - cos(pi/5)*s2,
// C2 = (y0 - cos(pi/5)*s1) + cos(2pi/5)*s2, T1 = sin(2pi/5)*d1 + sin(4pi/5)*d2,
// T2 = sin(4pi/5)*d1 - sin(2pi/5)*d2; forward Y1, Y4 = C1 -/+ i*T1,
// Y2, Y3 = C2 -/+ i*T2 for the root w5 (a root w5^r only reorders them; the
// inverse uses the conjugate roots).
//
// 32fc: CooleyTukey_10x5 (FourLaneSplit), decimation in frequency.
// 1. The 10-point level on u_c[j] = x[c + 5j], GoodThomas_5x2: DirectSymmetric_5
//    with the root w5^2 on (u0, u2, u4, u6, u8) and on (u5, u7, u9, u1, u3),
//    then Butterflies_2: u_c[2a mod 10], u_c[(2a + 5) mod 10] = M0[a] +/- M1[a].
//    Columns 0..3 in lanes 0..3; column 4 in lane 0 of a second pass whose
//    lanes 1..3 hold +0.0 (nothing past x[49] is read). The aligned path
//    reads whole 16-byte blocks of two elements only: a run x[5j..5j+3] from
//    an odd element from the three blocks around it, a single x[4 + 5j]
//    from its block.
// 2. 4x4 transposes: per column the bins k1 = 0..3, 4..7 and 8, 9 (lanes 2,
//    3 zero).
// 3. Twiddles w50^(c*k1) on the columns 1..4 as full complex products in
//    every lane (re*C - im*S, re*S + im*C; bin 0 by 1 and +0.0). Column 0 is
//    not multiplied in the forward kernel; the inverse multiplies its vectors
//    of the bins 8, 9 by (1, 1, 0, 0).
// 4. DirectSymmetric_5 over c (root w5) per lane set: X[k1 + 10*k2].
// Table: cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5) in four lanes; the
// twiddle rows (cosines, then the sines with the sign of the direction) per
// lane set k1 = 0..3, 4..7, 8..9, forward for c = 1, 2, 3, 4; inverse for
// c = 1, 4, 3, 2 with (1, 1, 0, 0) before the last lane set; 1/sqrt(50),
// 1/50, 1.
//
// 64fc: GoodThomas_25x2 (RealCoefficientForm): CooleyTukey_5x5_W (the root
// w25^2, inverse w25^-2; modules/cooley_tukey/length_25.cpp) on y0[m] = x[2m] and
// y1[m] = x[(2m + 25) mod 50]; Butterflies_2 on the whole bins 0 and on the
// cosine parts and the sine parts apart; X[k], X[50 - k] = R -/+ i*J
// (inverse R +/- i*J) for k = (2*k1 + 25*k2) mod 50, i*J by the lane
// exchange and the sign mask. The inverse does not repeat the forward
// module operation for operation with conjugated roots: of the second-stage
// module on the sine parts of bin 2 it groups only the total as
// (V0 + s1) + s2, where the forward module also groups
// C1 = V0 + (cos(2pi/5)*s1 - cos(pi/5)*s2); so the two directions agree to
// rounding, not bit for bit.
// Table: (1, 1), 1/4, sin(2pi/5), sin(4pi/5), sqrt(5)/4, the rotation
// magnitudes, cos(pi/5), cos(2pi/5), the sign mask, 1/sqrt(50), 1/50; the
// magnitudes forward |cos|, |sin| of 2pi*m/25 for m = 2, 4, 6, 8, 12, 16,
// inverse for m = 2, 8, 6, 4, then after cos(2pi/5) m = 9 (serving 16) and
// m = 12 as |sin|, |cos|.
#include <cmath>
#include <string>
#include <vector>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

std::string row(const char* part, int c, int set) { return part + std::to_string(c) + "_" + std::to_string(set); }

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(50, F32) {
  ComplexKernel d(50, dir, Prec::F32);
  d.scheme = "CooleyTukey_10x5 (GoodThomas_5x2 of DirectSymmetric_5 and Butterflies_2; DirectSymmetric_5)";
  const bool fwd = dir == Direction::Forward;
  d.constants = {fl_broadcast("c2", -cos2pi_f32(2, 5)), fl_broadcast("c1", cos2pi_f32(1, 5)),
                 fl_broadcast("s2", sin2pi_f32(2, 5)), fl_broadcast("s1", sin2pi_f32(1, 5))};
  // The inverse table prints cos(2pi*16/50) (c = 2, k1 = 8 and c = 4, k1 = 4).
  if (!fwd) printed_f32("cos(2pi*16/50)", cos2pi_f32(16, 50), "-0.42577928");
  for (int set = 0; set < 3; ++set) {
    if (!fwd && set == 2) d.constants.push_back({"mask", EntryKind::F32x4, {1.0, 1.0, 0.0, 0.0}});
    for (int c : fwd ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 4, 3, 2}) {
      d.constants.push_back(fl_cos_row(row("C", c, set), 50, c, 4 * set, 10));
      d.constants.push_back(fl_sin_row(row("S", c, set), 50, c, 4 * set, dir, 10));
    }
  }
  const StageModule five =
      direct_symmetric_module(cooley_tukey_5x5_w_form_5(), SymmetricConsts{{"c1", "c2"}, {"s1", "s2"}, {}});
  GoodThomasForm ten = good_thomas_form(five, butterflies_2_module());
  FourLaneChain ch;
  ch.n = 50;
  ch.p = 10;
  ch.q = 5;
  ch.first = fl_module(good_thomas_module(ten), root_power(1, dir, 10));
  ch.second = fl_module(five, root_power(1, dir, 5));
  ch.rows = [](int c, int set) { return std::make_pair(row("C", c, set), row("S", c, set)); };
  ch.mask = fwd ? "" : "mask";
  d.four_lane = four_lane_cooley_tukey_kernel(ch, aligned_blocks);
  // Four-lane operations: 288 additions and subtractions (stage 1 168,
  // twiddles 24, stage 2 96); 185 multiplications (stage 1 64, twiddles 48,
  // stage 2 48, scale 25), the inverse 2 more by (1, 1, 0, 0).
  return d.counts(4 * 288, 4 * (fwd ? 185 : 187));
}

QFX_COMPLEX_RECIPE_FOR(50, F64) {
  ComplexKernel d(50, dir, Prec::F64);
  d.scheme = "GoodThomas_25x2 (CooleyTukey_5x5_W of RaderWinograd_5 and DirectSymmetric_5; Butterflies_2)";
  const bool fwd = dir == Direction::Forward;
  const TableEntry c1 = real_pair("c1", printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), "0.30901699437494745"));
  const TableEntry c2 = real_pair("c2", printed_f64("cos(pi/5)", -cos2pi_f64(2, 5), "0.8090169943749475"));
  d.constants = {real_pair("quarter", 0.25),
                 real_pair("s1", printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.9510565162951535")),
                 real_pair("s2", printed_f64("sin(4pi/5)", sin2pi_f64(2, 5), "0.5877852522924731")),
                 real_pair("root5", printed_f64("sqrt(5)/4", std::sqrt(5.0) / 4, "0.5590169943749475"))};
  if (fwd) {
    for (int m : {2, 4, 6, 8, 12, 16}) {
      d.constants.push_back(rcf_cos(m, 25));
      d.constants.push_back(rcf_sin(m, 25));
    }
    d.constants.insert(d.constants.end(), {c2, c1});
  } else {
    for (int m : {2, 8, 6, 4}) {
      d.constants.push_back(rcf_cos(m, 25));
      d.constants.push_back(rcf_sin(m, 25));
    }
    d.constants.insert(d.constants.end(), {c2, c1, rcf_cos(9, 25), rcf_sin(9, 25), rcf_sin(12, 25), rcf_cos(12, 25)});
  }
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.1414213562373095";
  d.printed_recip = "0.02";
  GoodThomasForm f =
      good_thomas_form(cooley_tukey_5x5_w_module({"quarter", "root5", "s1", "s2", "c1", "c2"}), butterflies_2_module());
  set_good_thomas(d, f);
  // Two-lane operations: 402 additions and subtractions (modules 304, the
  // two-point stage 50, the output pairs 48) and 250 multiplications
  // (modules 200, scale 50).
  return d.counts(2 * 402, 2 * 250);
}
