// Complex DFT of length 60, both directions and precisions, each with a twin
// for misaligned arrays.
//
// 32fc: CooleyTukey_4x15 (FourLaneSplit), decimation in frequency.
// 1. Butterflies_4 (root w4, inverse w4^3) on the subsequences x[c + 15j],
//    j = 0..3: p = x[c] + x[c+30], q = x[c] - x[c+30], r = x[c+15] + x[c+45],
//    t = x[c+15] - x[c+45]; Y0 = p + r, Y2 = p - r, Y1, Y3 = q -/+ i*t
//    (inverse +/-). The columns c = 0..3, 4..7, 8..11 and 12..14 in the lanes
//    of four groups (rows x[15j + 4g .. 15j + 4g + 3]); lane 3 of the last
//    group holds +0.0 and is never stored.
// 2. A 4x4 transpose per group: one vector per c whose lane k1 holds
//    Y[c][k1] (the spare column dropped).
// 3. Twiddles for c = 1..14 as full complex products in every lane
//    (re*C - im*S, re*S + im*C; lane 0 by 1 and 0); c = 0 is not multiplied.
// 4. GoodThomas_5x3 across c in every lane k1, exactly as the 15-point
//    single-precision kernels compute it: three DirectSymmetric_5 (root w5^3,
//    inverse w5^2) on (y0, y3, y6, y9, y12), (y5, y8, y11, y14, y2),
//    (y10, y13, y1, y4, y7) with s1 = z1 + z4, s2 = z2 + z3, d1 = z1 - z4,
//    d2 = z3 - z2, A0 = z0 + (s1 + s2), t1 = (z0 - cos(pi/5)*s1) +
//    cos(2pi/5)*s2, t2 = (z0 + cos(2pi/5)*s1) - cos(pi/5)*s2, u1 =
//    sin(pi/5)*d1 + sin(2pi/5)*d2, u2 = sin(2pi/5)*d1 - sin(pi/5)*d2, forward
//    A1, A4 = t1 +/- i*u1 and A2, A3 = t2 -/+ i*u2; then five DirectSymmetric_3
//    (root w3^2, inverse w3) over the three modules: s = A(1) + A(2),
//    d = A(1) - A(2), B0 = A(0) + s, t = A(0) - 0.5*s, forward B1, B2 =
//    t +/- i*(sin(pi/3)*d); output beta of module alpha is
//    Z[(3*alpha + 5*beta) mod 15], and lane k1 of Z[k2] is X[k1 + 4*k2], so
//    every result vector holds four consecutive outputs.
// Every run that is read starts at a multiple of 15 plus 0, 4, 8 or 12; the
// aligned path reads the runs from an odd element with a 16-byte load in the
// middle and 8-byte pairs at the ends.
// Table: the twiddle rows (cosines, then sines with the sign of the
// direction: -sin forward, +sin inverse) of c = 3, 12, 9, 6, then cos(pi/5),
// cos(2pi/5), sin(pi/5), sin(2pi/5), the rows of c = 5, 8, 2, 14, 11 and of
// c = 10, 13, 7, 4, 1, then 0.5 and sin(pi/3); 1/sqrt(60), 1/60, 1.
//
// 64fc: GoodThomas_3x5x4 (RealCoefficientForm), written as GoodThomas_15x4
// whose 15-point module is GoodThomas_3x5: element (20*n1 + 12*n2 + 15*n3)
// mod 60 is input n1 of the 3-point module of column (n2, n3); output
// (k1, k2, k3) is X[(20*k1 + 12*k2 + 15*k3) mod 60].
// - DirectSymmetric_3 (root w3^2, inverse w3): T = a + (b + d),
//   P = a - 0.5*(b + d), Q = sin(pi/3)*(b - d); outputs T, P + i*Q, P - i*Q.
// - The 5-point modules (root w5^2, inverse w5^3) over n2: on T
//   RaderWinograd_5 (m0 = y0 - 0.25*(e1 + e2), m1 = (sqrt(5)/4)*(e1 - e2),
//   A[1] = m0 - m1, A[2] = m0 + m1), on P and on Q DirectSymmetric_5
//   (A[1] = (y0 - cos(pi/5)*e1) + cos(2pi/5)*e2, A[2] = (y0 + cos(2pi/5)*e1)
//   - cos(pi/5)*e2); both with e1 = y1 + y4, e2 = y2 + y3, o1 = y1 - y4,
//   o2 = y2 - y3, the sum y0 + (e1 + e2), B[1] = sin(pi/5)*o1 -
//   sin(2pi/5)*o2, B[2] = -(sin(2pi/5)*o1 + sin(pi/5)*o2). The columns (1, k2)
//   and (2, 5 - k2) combine to R = A_P + B_Q, J = A_Q - B_P, and (1, 5 - k2),
//   (2, k2) to R = A_P - B_Q, J = A_Q + B_P (held in either sign).
// - Butterflies_4 (root w4^3, inverse w4) over n3 on the column (0, 0) and on
//   one column of each conjugate pair, on R and on J apart: k3 = 0: p + r,
//   2: p - r, 1: (q_R - t_J, q_J + t_R), 3: (q_R + t_J, q_J - t_R).
// - X[0], X[30] = s*R; every pair X[k], X[60 - k] = s*(R +/- i*J) with i*J
//   by the lane exchange and the sign mask. Forward and inverse form the
//   same sums: the inverse stores at k what the forward stores at 60 - k.
// Table: (1, 1), 0.5, sin(pi/3), 0.25, sin(2pi/5), sin(pi/5), sqrt(5)/4,
// cos(pi/5), cos(2pi/5), the sign mask, 1/sqrt(60) (1 divided by the double
// square root of 60), 1/60; the same in both directions.
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The 5-point modules of the 64fc form with the root w5^power: on whole
// values (the sums T of the 3-point modules) RaderWinograd_5, on the
// real-coefficient parts P and Q DirectSymmetric_5; the sine parts alike.
const SymmetricConsts kConsts5{{"cos(2pi/5)", "cos(pi/5)"}, {"sin(2pi/5)", "sin(pi/5)"}, {}};

SymmetricForm form5_64() {
  // A1 and A2 are the cosine parts of the plain root (A_y[2] and A_y[1] of
  // the root w5^2); B1 = -B_y[2], B2 = B_y[1].
  return {5,
          {"e1 = y1 + y4", "e2 = y2 + y3", "o1 = y1 - y4", "o2 = y2 - y3", "Y0 = y0 + (e1 + e2)",
           "A1 = y0 + C1*e1 - C2*e2", "A2 = y0 - C2*e1 + C1*e2", "B1 = S1*o1 + S2*o2", "B2 = S2*o1 - S1*o2"}};
}

std::vector<OutPart<CVal>> winograd5_parts(ComplexLayout& L, const std::vector<CVal>& y, int power) {
  const Winograd5Parts w =
      rader_winograd_5(L, {y[0], y[1], y[2], y[3], y[4]}, {"quarter", "sin(2pi/5)", "sin(pi/5)", "rt5q"});
  // The plain module: Y1, Y4 = m+ -/+ i*E, Y2, Y3 = m- +/- i*F.
  std::vector<OutPart<CVal>> plain(5);
  plain[0].cos = w.z0;
  plain[1] = {w.m_plus, w.e, true, -1, false};
  plain[4] = {w.m_plus, w.e, true, +1, false};
  plain[2] = {w.m_minus, w.f, true, +1, false};
  plain[3] = {w.m_minus, w.f, true, -1, false};
  std::vector<OutPart<CVal>> out(5);
  for (int k = 0; k < 5; ++k) out[k] = plain[(power * k) % 5];
  return out;
}

StageModule five_64() {
  check_form(form5_64());
  return custom_module(5, "RaderWinograd_5 / DirectSymmetric_5", {},
                       [](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
                         const int power = call.power;
                         if (power % 5 == 0) throw std::runtime_error("5-point module: root power not coprime to 5");
                         return call.whole ? winograd5_parts(L, y, power % 5)
                                           : direct_symmetric_output_parts(L, form5_64(), kConsts5, y, power);
                       });
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(60, F32) {
  ComplexKernel d(60, dir, Prec::F32);
  d.scheme = "CooleyTukey_4x15 (Butterflies_4; GoodThomas_5x3 of DirectSymmetric_5 and DirectSymmetric_3)";
  d.constants = cooley_tukey_4x15_f32_constants(dir);
  d.printed_rsqrt = "0.12909944";
  d.printed_recip = "0.016666668";
  const FourLaneChain ch = cooley_tukey_4x15_f32(dir);
  d.four_lane = four_lane_cooley_tukey_kernel(ch, aligned_loads);
  // 154 four-lane multiplications (56 twiddle products, 48 in the 5-point
  // and 20 in the 3-point modules, 30 the scale) and 248 four-lane
  // additions and subtractions.
  return d.counts(4 * 248, 4 * 154);
}

QFX_COMPLEX_RECIPE_FOR(60, F64) {
  ComplexKernel d(60, dir, Prec::F64);
  d.scheme = "GoodThomas_3x5x4 (DirectSymmetric_3; RaderWinograd_5 on the sums, DirectSymmetric_5; Butterflies_4)";
  d.constants = {real_pair("half", 0.5),
                 real_pair("h", printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386")),
                 real_pair("quarter", 0.25),
                 real_pair("sin(2pi/5)", printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.9510565162951535")),
                 real_pair("sin(pi/5)", printed_f64("sin(pi/5)", sin2pi_f64(2, 5), "0.5877852522924731")),
                 real_pair("rt5q", printed_f64("sqrt(5)/4", std::sqrt(5.0) * 0.25, "0.5590169943749475")),
                 real_pair("cos(pi/5)", printed_f64("cos(pi/5)", -cos2pi_f64(2, 5), "0.8090169943749475")),
                 real_pair("cos(2pi/5)", printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), "0.30901699437494745")),
                 sign_mask()};
  // 1/sqrt(60) is 1 divided by the double square root of 60, one unit below
  // the double nearest to 1/sqrt(60), as every kernel's scale is formed.
  d.printed_rsqrt = "0.12909944487358055";
  d.printed_recip = "0.016666666666666666";
  GoodThomasForm inner = good_thomas_form(
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), {{"half"}, {"h"}, {}}), five_64());
  GoodThomasForm f = good_thomas_form(good_thomas_module(inner), butterflies_4_module());
  set_good_thomas(d, f);
  // 188 two-lane products (40 in the 3-point, 24 in the RaderWinograd_5 and
  // 64 in the DirectSymmetric_5 modules, 60 the scale) and 432 two-lane
  // additions and subtractions.
  return d.counts(2 * 432, 2 * 188);
}
