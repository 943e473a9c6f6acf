// Complex DFT of length 14, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_2x7. Seven Butterflies_2 on the columns
// (x0, x7), (x2, x9), (x4, x11), (x6, x13), (x8, x1), (x10, x3), (x12, x5),
// then two DirectSymmetric_7, module 0 on the sums and module 1 on the
// differences; output (k1, k2) is X[(7*k1 + 2*k2) mod 14]. Roots: the
// 7-point modules w7^2 forward, w7^5 inverse (the butterflies need none).
// The 7-point module, over u0..u6 (ca = cos(pi/7), cb = cos(2pi/7),
// cc = cos(3pi/7), sa = sin(pi/7), sb = sin(2pi/7), sc = sin(3pi/7)):
//   p1 = u1 + u6, p2 = u5 + u2, p3 = u4 + u3, m1 = u1 - u6, m2 = u5 - u2,
//   m3 = u4 - u3; U0 = u0 + (p1 + (p2 + p3));
//   C1 = u0 - cc*p1 - ca*p2 + cb*p3, C2 = u0 - ca*p1 + cb*p2 - cc*p3,
//   C3 = cb*p1 + u0 - cc*p2 - ca*p3;
//   S1 = sc*m1 + (sa*m2 + sb*m3), S2 = sc*m3 - (sa*m1 + sb*m2),
//   S3 = sc*m2 - sb*m1 + sa*m3;
// inverse U[j], U[7-j] = Cj +/- i*Sj, forward Cj -/+ i*Sj. The inverse
// kernel's order of every sum is fixed; the forward kernel's is free and
// is chosen the same.
// 32fc (FourLaneSplit): the butterflies of columns 0..3 in lanes 0..3 and of
// columns 4..6 in lanes 0..2 of a second group (lane 3: +0.0); transposes
// into vectors (sum, difference, 0, 0) per column; the two 7-point modules
// in lanes 0 and 1; output vectors (X[2*k2], X[2*k2 + 7]). Table: cc, ca,
// cb, sc, sa, sb (four lanes each), then 1/sqrt(14), 1/14, 1.
// 64fc (RealCoefficientForm): both butterfly outputs whole; each 7-point
// module forms its pairs from its cosine and sine sums, i*S by the exchange
// and the sign mask. Table: (1, 1), cc, ca, cb, then forward sb, sc, sa and
// inverse sc, sb, sa, the sign mask, 1/sqrt(14), 1/14.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

SymmetricForm form7() {
  return {7,
          {"t1 = y1 + y6", "t2 = y5 + y2", "t3 = y4 + y3", "d1 = y1 - y6", "d2 = y5 - y2", "d3 = y4 - y3",
           "Y0 = y0 + (t1 + (t2 + t3))",
           // C1, C2, C3 of the module with the root w7^5 (= w7^2 conjugated)
           "A2 = y0 - C2*t1 - C3*t2 + C1*t3", "A3 = y0 - C3*t1 + C1*t2 - C2*t3", "A1 = C1*t1 + y0 - C2*t2 - C3*t3",
           // S1, S2, S3
           "B2 = S2*d1 + (S3*d2 + S1*d3)", "B3 = S2*d3 - (S3*d1 + S1*d2)", "B1 = S2*d2 - S1*d1 + S3*d3"}};
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE(14) {
  ComplexKernel d(14, dir, p);
  d.scheme = "GoodThomas_2x7 (Butterflies_2, DirectSymmetric_7)";
  // Magnitudes: C1 = cos(2pi/7), C2 = -cos(4pi/7), C3 = -cos(6pi/7);
  // S_m = sin(2*pi*m/7).
  const SymmetricConsts c{{"cb", "cc", "ca"}, {"sb", "sc", "sa"}, {}};
  if (p == Prec::F32) {
    d.constants = {lanes4("cc", -cos2pi_f32(2, 7)), lanes4("ca", -cos2pi_f32(3, 7)), lanes4("cb", cos2pi_f32(1, 7)),
                   lanes4("sc", sin2pi_f32(2, 7)),  lanes4("sa", sin2pi_f32(3, 7)),  lanes4("sb", sin2pi_f32(1, 7))};
    d.printed_rsqrt = "0.26726124";
    d.printed_recip = "0.071428575";
  } else {
    d.constants = {real_pair("cc", -cos2pi_f64(2, 7)), real_pair("ca", -cos2pi_f64(3, 7)),
                   real_pair("cb", cos2pi_f64(1, 7))};
    if (dir == Direction::Forward)
      d.constants.insert(d.constants.end(), {real_pair("sb", sin2pi_f64(1, 7)), real_pair("sc", sin2pi_f64(2, 7)),
                                             real_pair("sa", sin2pi_f64(3, 7))});
    else
      d.constants.insert(d.constants.end(), {real_pair("sc", sin2pi_f64(2, 7)), real_pair("sb", sin2pi_f64(1, 7)),
                                             real_pair("sa", sin2pi_f64(3, 7))});
    d.constants.push_back(sign_mask());
    d.printed_rsqrt = "0.2672612419124244";
    d.printed_recip = "0.07142857142857142";
  }
  GoodThomasForm f = good_thomas_form(butterflies_2_module(), direct_symmetric_module(form7(), c));
  f.columns = {{0, 1, 2, 3}, {4, 5, 6}};
  f.rows = {{0, 1}};
  set_good_thomas(d, f);
  // 72 products by transform constants, 28 by s, 148 additions; in four
  // lanes 43 multiplications (7 of them the scale) and 68 additions.
  return p == Prec::F32 ? d.counts(4 * 68, 4 * 43) : d.counts(148, 72 + 28);
}
