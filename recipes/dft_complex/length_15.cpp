// Complex DFT of length 15, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_5x3. Three DirectSymmetric_5 on the
// columns (x0, x3, x6, x9, x12), (x5, x8, x11, x14, x2), (x10, x13, x1, x4,
// x7), then five DirectSymmetric_3, module k1 on the outputs k1 of the
// columns; output (k1, k2) is X[(3*k1 + 5*k2) mod 15]. Roots: forward w5^3
// and w3^2, inverse w5^2 and w3.
// The 5-point module over a0..a4 (c1 = cos(pi/5), c2 = cos(2pi/5),
// s1 = sin(pi/5), s2 = sin(2pi/5)): p = a1 + a4, q = a2 + a3, d = a1 - a4,
// e = a2 - a3; Y0 = (p + q) + a0; C1 = a0 - c1*p + c2*q,
// C2 = a0 + c2*p - c1*q; S1 = s2*e - s1*d, S2 = s2*d + s1*e; inverse
// Y1, Y4 = C1 +/- i*S1 and Y2, Y3 = C2 +/- i*S2, forward the signs of i
// exchanged.
// The 3-point module over y0, y1, y2 (h = sin(pi/3)): T = y1 + y2,
// U = y1 - y2; Z0 = y0 + T; E = y0 - 0.5*T; F = h*U; inverse Z1, Z2 =
// E -/+ i*F, forward E +/- i*F.
// The inverse kernel's order of every sum is fixed; the forward kernel's is
// free and is chosen the same.
// 32fc (FourLaneSplit): the 5-point modules in lanes 0..2 (lane 3: +0.0),
// every output whole; transposes; the 3-point modules k1 = 0..3 in lanes
// 0..3 and k1 = 4 in lane 0 of a second group; outputs paired by lanes
// (X[0], X[3]), (X[6], X[9]), ..., X[12], X[2], X[7] one to a vector.
// Table: c1, c2, s1, s2, 0.5, h (four lanes each), 1/sqrt(15), 1/15, 1.
// 64fc (RealCoefficientForm): the column sums whole and C1, S1, C2, S2 of
// every column apart; the 3-point module on the sums with i*F from the
// exchanged U times (-h, +h); on the Cj and on the Sj with real
// coefficients: CT, CU, CE0 = Cj(0) + CT, CE1 = Cj(0) - 0.5*CT, CF = h*CU
// and SE0, SE1, SF alike; P0 = CE0, Q0 = SE0, P1 = CE1 + SF, Q1 = SE1 - CF,
// P2 = CE1 - SF, Q2 = SE1 + CF; inverse X[3j + 5m], X[15 - that] =
// Pm +/- i*Qm (forward the other way round). Table: (1, 1), c1, c2, s1, s2,
// 0.5, h, the sign mask, (-h, +h), 1/sqrt(15), 1/15.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

SymmetricForm form5() {
  // Constants: C1 = cos(2pi/5) (c2), C2 = cos(pi/5) (c1), S1 = sin(2pi/5)
  // (s2), S2 = sin(pi/5) (s1).
  return {5,
          {"t1 = y1 + y4", "t2 = y2 + y3", "d1 = y1 - y4", "d2 = y2 - y3", "Y0 = t1 + t2 + y0",
           "A2 = y0 - C2*t1 + C1*t2",  // C1
           "A1 = y0 + C1*t1 - C2*t2",  // C2
           "B2 = S1*d2 - S2*d1",       // S1
           "B1 = S1*d1 + S2*d2"}};     // S2
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE(15) {
  ComplexKernel d(15, dir, p);
  d.scheme = "GoodThomas_5x3 (DirectSymmetric_5, DirectSymmetric_3)";
  const SymmetricConsts c5{{"c2", "c1"}, {"s2", "s1"}, {}};
  const SymmetricConsts c3{{"half"}, {"h"}, {}};
  GoodThomasForm f = good_thomas_form(direct_symmetric_module(form5(), c5),
                                      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), c3));
  if (p == Prec::F32) {
    d.constants = {lanes4("c1", -cos2pi_f32(2, 5)), lanes4("c2", cos2pi_f32(1, 5)), lanes4("s1", sin2pi_f32(2, 5)),
                   lanes4("s2", sin2pi_f32(1, 5)),  lanes4("half", 0.5f),          lanes4("h", sin2pi_f32(1, 3))};
    d.printed_rsqrt = "0.2581989";
    d.printed_recip = "0.06666667";
  } else {
    d.constants = {real_pair("c1", -cos2pi_f64(2, 5)),
                   real_pair("c2", cos2pi_f64(1, 5)),
                   real_pair("s1", sin2pi_f64(2, 5)),
                   real_pair("s2", sin2pi_f64(1, 5)),
                   real_pair("half", 0.5),
                   real_pair("h", sin2pi_f64(1, 3)),
                   sign_mask(),
                   signed_pair("ih", sin2pi_f64(1, 3))};
    f.second = with_whole_form(f.second, direct_symmetric_3_form(SineForm::SignedPair), {{"half"}, {}, {"ih"}});
    d.printed_rsqrt = "0.2581988897471611";
    d.printed_recip = "0.06666666666666667";
  }
  f.columns = {{0, 1, 2}};
  f.rows = {{0, 1, 2, 3}, {4}};
  set_good_thomas(d, f);
  // 68 products by transform constants, 30 by s, 156 additions; in four
  // lanes 33 multiplications (9 of them the scale) and 56 additions.
  return p == Prec::F32 ? d.counts(4 * 56, 4 * 33) : d.counts(156, 68 + 30);
}
