// Complex DFT of length 45, both directions and precisions, each with a twin
// for misaligned arrays. All arithmetic in the element precision.
//
// 32fc: CooleyTukey_15x3 (FourLaneSplit), decimation in frequency.
// 1. Row m = 0..14 holds x[3m], x[3m+1], x[3m+2] in lanes 0, 1, 2: lane c
//    carries the subsequence y_c[m] = x[c + 3m]. Lane 3 holds +0.0 (nothing
//    past x[44] is read, nothing of it is stored). On the aligned path a row
//    from an even element reads (x[3m], x[3m+1]) with one 16-byte load, a row
//    from an odd element (x[3m+1], x[3m+2]); the third element is an 8-byte
//    pair.
// 2. Each lane's DFT of length 15 by GoodThomas_5x3; forward with the
//    operations of the 15-point kernel before its scale, so that lane c holds
//    that kernel's unscaled output for y_c; inverse with the 5-point form of
//    the 64fc kernel below. DirectSymmetric_5 (root w5^3, inverse w5^2) on
//    the rows (0, 3, 6, 9, 12), (5, 8, 11, 14, 2), (10, 13, 1, 4, 7), then
//    DirectSymmetric_3 (root w3^2, inverse w3) over the three modules' outputs
//    k1; output (k1, k2) is V_c[(3*k1 + 5*k2) mod 15].
//    The forward 5-point module over a0..a4 (c1 = cos(pi/5),
//    c2 = cos(2pi/5), s1 = sin(pi/5), s2 = sin(2pi/5)): p = a1 + a4, q = a2 + a3,
//    d = a1 - a4, e = a2 - a3; Y0 = (p + q) + a0; C1 = a0 - c1*p + c2*q,
//    C2 = a0 + c2*p - c1*q; S1 = s2*e - s1*d, S2 = s2*d + s1*e.
//    The 3-point module over y0, y1, y2 (h = sin(pi/3)): T = y1 + y2,
//    U = y1 - y2; Z0 = y0 + T; E = y0 - 0.5*T; F = h*U.
// 3. 4x4 transposes into four groups of k = 0..3, 4..7, 8..11 and 12..14
//    (lane 3 of the last: +0.0), one vector pair per c; lane 3 of stage 1 is
//    dropped here.
// 4. Twiddles w45^(c*k) for c = 1, 2 as full complex products in every lane
//    (re*C - im*S, re*S + im*C; k = 0 by 1 and 0, the empty lane by 0 and
//    0); c = 0 of the last group times (1, 1, 1, 0).
// 5. DirectSymmetric_3 over c (root w3, inverse w3^2), the same module form:
//    outputs k3 = 0, 1, 2 are X[k + 15*k3] in the lane of k.
// 6. Two outputs to a vector, scaled in all four lanes; X[14], X[29], X[44]
//    stored as single elements.
// Table: c1, c2, s1, s2, 0.5, h in four lanes; for the groups 0, 1, 2 the
// rows C, S of c = 1, then of c = 2 (C = cos(2pi*e/45), S = -sin forward,
// +sin inverse, e = c*k); (1, 1, 1, 0); the rows of c = 1 and c = 2 of group
// 3 (lane 3: 0, 0); 1/sqrt(45), 1/45, 1.
//
// 64fc: GoodThomas_5x9 (RealCoefficientForm), written with the inverse
// roots; the forward kernel forms the same sums and stores at k what the
// inverse stores at 45 - k.
// 1. Column m = 0..8: DirectSymmetric_5 on b_p = x[(9p + 5m) mod 45]
//    (c1 = cos(2pi/5), c2 = cos(pi/5), s1 = sin(2pi/5), s2 = sin(pi/5)):
//    t14 = b1 + b4, d14 = b1 - b4, t23 = b3 + b2, d32 = b3 - b2;
//    A = (t14 + t23) + b0; P1 = (b0 + c1*t14) - c2*t23;
//    P2 = (b0 - c2*t14) + c1*t23; Q1 = s2*d32 - s1*d14;
//    Q2 = s2*d14 + s1*d32. The five values go on as five channels.
// 2. On each channel the 9-point CooleyTukey_3x3 with the root
//    e^(+2pi*i*5/9) (modules/cooley_tukey/length_09.cpp): E, R_t, J_t.
// 3. Output pairs (t = 1..4, indices mod 45), first + i*I or as shown:
//    X[0] = E^A; X[5t], X[45-5t] = R^A_t +/- i*J^A_t, except X[15], X[30] =
//    R^A_3 -/+ G with G = exchanged (sigma_1 - sigma_2) of channel A times
//    (-h, +h);
//    X[9], X[36] = E^P1 +/- i*E^Q1;
//    X[9+5t], X[36-5t] = R +/- i*I, R = R^P1_t - J^Q1_t, I = J^P1_t + R^Q1_t;
//    X[9-5t], X[36+5t] = R +/- i*I, R = R^P1_t + J^Q1_t, I = R^Q1_t - J^P1_t;
//    X[18], X[27] = E^P2 -/+ i*E^Q2;
//    X[18+5t], X[27-5t] = R +/- i*I, R = R^P2_t + J^Q2_t, I = J^P2_t - R^Q2_t;
//    X[18-5t], X[27+5t] = R -/+ i*I, R = R^P2_t - J^Q2_t, I = J^P2_t + R^Q2_t.
//    i*I by the lane exchange and the sign mask.
// Table: (1, 1); forward c1, c2, s1, s2, inverse c1, c2, s2, s1; 0.5, h,
// cos(pi/9), sin(pi/9), cos(2pi/9), sin(2pi/9), the sign mask, (-h, +h),
// 1/sqrt(45), 1/45.
#include <string>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

// The 5-point form of the 15-point kernel: C1 = cos(2pi/5) ("c2"),
// C2 = cos(pi/5) ("c1"), S1 = sin(2pi/5) ("s2"), S2 = sin(pi/5) ("s1").
SymmetricForm fifteen_form5() {
  return {5,
          {"t1 = y1 + y4", "t2 = y2 + y3", "d1 = y1 - y4", "d2 = y2 - y3", "Y0 = t1 + t2 + y0",
           "A2 = y0 - C2*t1 + C1*t2", "A1 = y0 + C1*t1 - C2*t2", "B2 = S1*d2 - S2*d1", "B1 = S1*d1 + S2*d2"}};
}

// The 5-point form of the inverse kernels of length 45 (both precisions):
// t14 = b1 + b4, t23 = b3 + b2, d14 = b1 - b4, d32 = b3 - b2;
// A = (t14 + t23) + b0; P1 = (b0 + C1*t14) - C2*t23;
// P2 = (b0 - C2*t14) + C1*t23; Q1 = S2*d32 - S1*d14; Q2 = S2*d14 + S1*d32,
// with C1 = cos(2pi/5), C2 = cos(pi/5), S1 = sin(2pi/5), S2 = sin(pi/5).
// It differs from the 15-point kernel's form only in the orientation of
// the differences d32 and of the sine sums, that is in the sign of exact
// zeros.
SymmetricForm inverse_form5() {
  return direct_symmetric_5_form(SineForm::Real, ZeroSum::InOrder)
      .with({"t2 = y3 + y2", "Y0 = (t1 + t2) + y0", "A1 = y0 + C1*t1 - C2*t2", "A2 = y0 - C2*t1 + C1*t2",
             "B1 = S2*d2 - S1*d1", "B2 = S2*d1 + S1*d2"});
}

// GoodThomas_5x3 as a module: forward the 15-point kernel's form, inverse
// the inverse form of length 45.
StageModule fifteen_module(Direction dir) {
  GoodThomasForm f =
      good_thomas_form(direct_symmetric_module(dir == Direction::Forward ? fifteen_form5() : inverse_form5(),
                                               {{"c2", "c1"}, {"s2", "s1"}, {}}),
                       direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), {{"half"}, {"h"}, {}}));
  return good_thomas_module(f);
}

std::string row(const char* part, int c, int g) {
  return std::string(part) + std::to_string(c) + "_" + std::to_string(g);
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(45, F32) {
  ComplexKernel d(45, dir, Prec::F32);
  d.scheme = "CooleyTukey_15x3 (GoodThomas_5x3 of DirectSymmetric_5 and DirectSymmetric_3; DirectSymmetric_3)";
  d.constants = {lanes4("c1", cos2pi_f32(1, 10)), lanes4("c2", cos2pi_f32(1, 5)), lanes4("s1", sin2pi_f32(1, 10)),
                 lanes4("s2", sin2pi_f32(1, 5)),  lanes4("half", 0.5f),           lanes4("h", sin2pi_f32(1, 3))};
  for (int g = 0; g < 4; ++g) {
    if (g == 3) d.constants.push_back({"mask", EntryKind::F32x4, {1.0, 1.0, 1.0, 0.0}});
    for (int c = 1; c <= 2; ++c) {
      d.constants.push_back(fl_cos_row(row("C", c, g), 45, c, 4 * g, 15));
      d.constants.push_back(fl_sin_row(row("S", c, g), 45, c, 4 * g, dir, 15));
    }
  }
  FourLaneChain ch;
  ch.n = 45;
  ch.p = 15;
  ch.q = 3;
  ch.first = fl_module(fifteen_module(dir), root_power(1, dir, 15));
  ch.second = fl_direct_symmetric(direct_symmetric_3_form(SineForm::Real), {{"half"}, {"h"}, {}}, dir);
  ch.rows = [](int c, int g) { return std::make_pair(row("C", c, g), row("S", c, g)); };
  ch.mask = "mask";
  d.four_lane = four_lane_cooley_tukey_kernel(ch, aligned_loads);
  // Every lane counted: 568 products (96 of them the scale) and 880
  // additions and subtractions.
  return d.counts(880, 568);
}

QFX_COMPLEX_RECIPE_FOR(45, F64) {
  ComplexKernel d(45, dir, Prec::F64);
  d.scheme = "GoodThomas_5x9 (DirectSymmetric_5, CooleyTukey_3x3)";
  const bool fwd = dir == Direction::Forward;
  const TableEntry c1 = real_pair("c1", printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), "0.30901699437494745"));
  const TableEntry c2 = real_pair("c2", printed_f64("cos(pi/5)", cos2pi_f64(1, 10), "0.80901699437494745"));
  const TableEntry s1 = real_pair("s1", printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.95105651629515353"));
  const TableEntry s2 = real_pair("s2", printed_f64("sin(pi/5)", sin2pi_f64(1, 10), "0.58778525229247314"));
  const double h = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  d.constants = {c1, c2, fwd ? s1 : s2, fwd ? s2 : s1, real_pair("half", 0.5), real_pair("h", h),
                 real_pair("g1", printed_f64("cos(pi/9)", cos2pi_f64(1, 18), "0.93969262078590843")),
                 real_pair("d1", printed_f64("sin(pi/9)", sin2pi_f64(1, 18), "0.34202014332566871")),
                 real_pair("g2", printed_f64("cos(2pi/9)", cos2pi_f64(1, 9), "0.76604444311897801")),
                 real_pair("d2", printed_f64("sin(2pi/9)", sin2pi_f64(1, 9), "0.64278760968653936")),
                 sign_mask(), signed_pair("ih", h)};
  d.printed_rsqrt = "0.14907119849998599";
  d.printed_recip = "0.022222222222222223";
  // C1 = c1, C2 = c2, S1 = s1, S2 = s2 in the form's names.
  const SymmetricForm five = inverse_form5();
  check_form(five);
  const std::map<std::string, std::string> k5 = {{"C1", "c1"}, {"C2", "c2"}, {"S1", "s1"}, {"S2", "s2"}};
  const NineConsts k9{"half", "h", "g1", "d1", "g2", "d2"};
  d.transform = rcf_inverse_transform(45, dir, {"GoodThomas_5x9", 45,
                                                [five, k5, k9](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    // Stage 1: the channels A, P1, Q1, P2, Q2 of the nine columns.
    enum { A, P1, Q1, P2, Q2 };
    const char* names[5] = {"Y0", "A1", "B1", "A2", "B2"};
    std::array<std::array<SV, 9>, 5> ch;
    for (int m = 0; m < 9; ++m) {
      std::vector<SV> b(5);
      for (int p = 0; p < 5; ++p) b[p] = x[(9 * p + 5 * m) % 45];
      const SymmetricParts<SV> P = symmetric_parts(R, b, five, k5);
      for (int c = 0; c < 5; ++c) ch[c][m] = P.values.at(names[c]);
    }
    // Stage 2: one 9-point module per channel.
    std::array<NinePoint, 5> F;
    for (int c = 0; c < 5; ++c) F[c] = cooley_tukey_3x3_root5_f64(R, ch[c], k9, c == A);
    // Output pairs; out.pair(k, {R, I}) sets X[k] = R + i*I and
    // X[45 - k] = R - i*I.
    const NinePoint &a = F[A], &p1 = F[P1], &q1 = F[Q1], &p2 = F[P2], &q2 = F[Q2];
    out.real(0, a.E);
    for (int t : {1, 2, 4}) out.pair(5 * t, Pair{a.R[t], a.J[t]});
    const SV G = R.in(R.layout().mul_i_signed(CVal{-1, -1, a.d12.v.id}, "ih").pair);
    out.direct(15, R.sub(a.R[3], G));
    out.direct(30, R.add(a.R[3], G));
    out.pair(9, Pair{p1.E, q1.E});
    out.pair(27, Pair{p2.E, q2.E});  // X[18] = E^P2 - i*E^Q2
    for (int t = 1; t <= 4; ++t) {
      out.pair(9 + 5 * t, Pair{R.sub(p1.R[t], q1.J[t]), R.add(p1.J[t], q1.R[t])});
      out.pair((9 - 5 * t + 45) % 45, Pair{R.add(p1.R[t], q1.J[t]), R.sub(q1.R[t], p1.J[t])});
      out.pair(18 + 5 * t, Pair{R.add(p2.R[t], q2.J[t]), R.sub(p2.J[t], q2.R[t])});
      out.pair((27 + 5 * t) % 45, Pair{R.sub(p2.R[t], q2.J[t]), R.add(p2.J[t], q2.R[t])});
    }
  }});
  // 434 products (90 of them the scale) and 688 additions and subtractions,
  // per lane.
  return d.counts(688, 434);
}
