// Complex DFT of length 48, both directions and precisions, each with a twin
// for misaligned arrays. All arithmetic in the element precision.
//
// 32fc: CooleyTukey_4x12 (FourLaneSplit), decimation in frequency; input
// n = c + 12*j, output X[k1 + 4*k].
// 1. Group g = 0, 1, 2 and row j = 0..3: x[4g + 12j] .. x[4g + 12j + 3] with
//    two 16-byte loads, lane L holding the column c = 4g + L.
// 2. Butterflies_4 over j (root w4, inverse w4^3), four columns per vector
//    operation: s1 = a + e, d1 = a - e, s2 = b + f, d2 = b - f; Y0 = s1 + s2,
//    Y2 = s1 - s2, Y1 = d1 - i*d2, Y3 = d1 + i*d2 (inverse Y1 and Y3
//    exchanged).
// 3. A 4x4 transpose per group: one vector pair per column c, lane k1.
// 4. Twiddles w48^(c*k1) (inverse conjugated) for c = 1..11 as full complex
//    products in every lane (re*C - im*S, re*S + im*C; the factors 1, -1,
//    +-i multiplied like the others); column 0 is not multiplied.
// 5. In every lane the DFT of length 12 over c by GoodThomas_3x4: four
//    DirectSymmetric_3 (root w3, inverse w3^2) on the columns (0, 4, 8),
//    (3, 7, 11), (6, 10, 2), (9, 1, 5): u = y1 + y2, d = y1 - y2,
//    D0 = y0 + u, m = y0 - 0.5*u, p = sin(pi/3)*d, D1, D2 = m -/+ i*p; then
//    three Butterflies_4 (root w4^3, inverse w4) over the four modules'
//    outputs t; output k2 of module t is k = (4t + 3*k2) mod 12.
// 6. The result of k holds X[4k] .. X[4k + 3]: two 16-byte stores, each
//    vector scaled in all four lanes.
// Table: the rows C, S of the columns 4 and 8, 0.5, sin(pi/3), the rows of
// the columns 3, 7, 11, 6, 10, 2, 9, 1, 5 (C = cos(2pi*c*k1/48), S = -sin
// forward, +sin inverse); 1/sqrt(48), 1/48, 1.
//
// 64fc: GoodThomas_16x3 (RealCoefficientForm), written with the inverse
// roots; the forward kernel forms the same sums and stores at k what the
// inverse stores at 48 - k.
// 1. Column m = 0, 1, 2: CooleyTukey_2x2x4 with the root e^(+2pi*i*3/16) on
//    y[j] = x[(3j + 16m) mod 48] (modules/cooley_tukey/length_16.cpp):
//    C_m[k1] (k1 = 0..8), S_m[k1] (k1 = 1..7).
// 2. DirectSymmetric_3 (root e^(+2pi*i/3)) over m for the rows k1 = 1..7:
//    tC = C1 + C2, dC = C1 - C2, tS = S1 + S2, dS = S1 - S2; X[3k1] from
//    P = C0 + tC, Q = S0 + tS; mC = C0 - 0.5*tC, mS = S0 - 0.5*tS,
//    rC = h*dC, rS = h*dS; X[3k1 + 16] from P = mC - rS, Q = mS + rC;
//    X[(3k1 + 32) mod 48] from P = mC + rS, Q = mS - rC; X[k], X[48 - k] =
//    P +/- i*Q (the lane exchange and the sign mask). Rows 0 and 8: tC, dC,
//    P = C0 + tC (X[0], X[24]), mC = C0 - 0.5*tC and i*Q = exchanged dC
//    times (-h, +h): X[16], X[32] = mC +/- i*Q (row 0), X[40], X[8] =
//    mC +/- i*Q (row 8).
// Table: (1, 1), sqrt(1/2), sin(pi/8), cos(pi/8), 0.5, sin(pi/3), the sign
// mask, (-sin(pi/3), +sin(pi/3)), 1/sqrt(48) (the double quotient of 1 by the
// double square root of 48, one unit above the nearest double), 1/48.
#include <string>
#include <vector>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

// The twiddle rows of column c for k1 = 0..3, checked against the printed
// lanes where the inverse table prints them.
void add_rows(std::vector<TableEntry>& t, int c, Direction dir, const std::vector<std::string>& cos = {},
              const std::vector<std::string>& sin = {}) {
  const std::string s = std::to_string(c);
  TableEntry C = fl_cos_row("W" + s + "r", 48, c, 0), S = fl_sin_row("W" + s + "i", 48, c, 0, dir);
  if (dir == Direction::Inverse && !cos.empty()) {
    C = printed_lanes(C, cos);
    S = printed_lanes(S, sin);
  }
  t.push_back(C);
  t.push_back(S);
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(48, F32) {
  ComplexKernel d(48, dir, Prec::F32);
  d.scheme = "CooleyTukey_4x12 (Butterflies_4; GoodThomas_3x4 of DirectSymmetric_3 and Butterflies_4)";
  std::vector<TableEntry>& t = d.constants;
  add_rows(t, 4, dir, {"1", "0.8660254", "0.5", "0"}, {"0", "0.5", "0.8660254", "1"});
  add_rows(t, 8, dir, {"1", "0.5", "-0.5", "-1"}, {"0", "0.8660254", "0.8660254", "0"});
  t.push_back(fl_broadcast("H", 0.5f));
  t.push_back(lanes4("R", printed_f32("sin(pi/3)", sin2pi_f32(1, 6),
                                      dir == Direction::Forward ? "0.866025388" : "0.8660254")));
  for (int c : {3, 7}) add_rows(t, c, dir);
  add_rows(t, 11, dir, {"1", "0.13052619", "-0.9659258", "-0.38268343"},
           {"0", "0.9914449", "0.25881904", "-0.9238795"});
  for (int c : {6, 10, 2, 9, 1, 5}) add_rows(t, c, dir);
  if (dir == Direction::Forward) {
    d.printed_rsqrt = "0.144337565";
    d.printed_recip = "0.020833334";
  } else {
    d.printed_rsqrt = "0.14433756";
    d.printed_recip = "0.020833334";
  }
  GoodThomasForm twelve = good_thomas_form(
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), {{"H"}, {"R"}, {}}), butterflies_4_module());
  FourLaneChain ch;
  ch.n = 48;
  ch.p = 4;
  ch.q = 12;
  ch.first = fl_radix4(dir);
  ch.second = fl_module(good_thomas_module(twelve), root_power(1, dir, 12));
  ch.rows = [](int c, int) { return std::make_pair("W" + std::to_string(c) + "r", "W" + std::to_string(c) + "i"); };
  d.four_lane = {d.scheme, d.length(), [ch](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return four_lane_cooley_tukey(F, ch);
  }};
  // Per lane 664 additions and subtractions and 336 products (96 of them
  // the scale): 166 and 84 four-lane operations.
  return d.counts(664, 336);
}

QFX_COMPLEX_RECIPE_FOR(48, F64) {
  ComplexKernel d(48, dir, Prec::F64);
  d.scheme = "GoodThomas_16x3 (CooleyTukey_2x2x4, DirectSymmetric_3)";
  const double h = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  d.constants = {real_pair("r2", printed_f64("sqrt(1/2)", cos2pi_f64(1, 8), "0.7071067811865476")),
                 real_pair("s8", printed_f64("sin(pi/8)", sin2pi_f64(1, 16), "0.3826834323650898")),
                 real_pair("c8", printed_f64("cos(pi/8)", cos2pi_f64(1, 16), "0.9238795325112867")),
                 real_pair("half", 0.5),
                 real_pair("h", h),
                 sign_mask(),
                 signed_pair("ih", h)};
  // 1/sqrt(48): the quotient, one unit in the last place above the nearest
  // double 0.14433756729740643.
  d.printed_rsqrt = "0.14433756729740646";
  d.printed_recip = "0.020833333333333332";
  const SixteenConsts k16{"r2", "s8", "c8"};
  d.transform = rcf_inverse_transform(48, dir, {"GoodThomas_16x3", 48,
                                                [k16](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    std::array<SixteenPoint, 3> Y;
    for (int m = 0; m < 3; ++m) {
      std::array<SV, 16> y;
      for (int j = 0; j < 16; ++j) y[j] = x[(3 * j + 16 * m) % 48];
      Y[m] = cooley_tukey_2x2x4_root3_f64(R, y, k16);
    }
    for (int k1 : {0, 8}) {
      const SV C0 = Y[0].C[k1], C1 = Y[1].C[k1], C2 = Y[2].C[k1];
      const SV tC = R.add(C1, C2), dC = R.sub(C1, C2);
      out.direct(3 * k1, R.add(C0, tC));
      const SV mC = R.sub(C0, R.mul(tC, "half"));
      if (dC.neg) throw std::runtime_error("GoodThomas_16x3: a real row held negated");
      const SV iQ = R.in(R.layout().mul_i_signed(CVal{-1, -1, dC.v.id}, "ih").pair);
      out.direct(3 * k1 + 16, R.add(mC, iQ));
      out.direct((3 * k1 + 32) % 48, R.sub(mC, iQ));
    }
    for (int k1 = 1; k1 <= 7; ++k1) {
      const SV C0 = Y[0].C[k1], C1 = Y[1].C[k1], C2 = Y[2].C[k1];
      const SV S0 = Y[0].S[k1], S1 = Y[1].S[k1], S2 = Y[2].S[k1];
      const SV tC = R.add(C1, C2), dC = R.sub(C1, C2), tS = R.add(S1, S2), dS = R.sub(S1, S2);
      out.pair(3 * k1, Pair{R.add(C0, tC), R.add(S0, tS)});
      const SV mC = R.sub(C0, R.mul(tC, "half")), mS = R.sub(S0, R.mul(tS, "half"));
      const SV rC = R.mul(dC, "h"), rS = R.mul(dS, "h");
      out.pair(3 * k1 + 16, Pair{R.sub(mC, rS), R.add(mS, rC)});
      out.pair((3 * k1 + 32) % 48, Pair{R.add(mC, rS), R.sub(mS, rC)});
    }
  }});
  // Per lane 624 additions and subtractions and 232 products (96 of them
  // the scale): 312 and 116 two-lane operations.
  return d.counts(624, 232);
}
