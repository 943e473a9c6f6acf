// Complex DFT of length 30, both directions and precisions, each with a twin
// for misaligned arrays, over the coprime factors 2, 5 and 3 without twiddle
// factors. Every cofactor is 1 modulo its factor (15, 6, 10), so the input
// and output triples are (n mod 2, n mod 5, n mod 3) and every module runs
// with its plain root (inverse: the conjugate root).
// The three factors are written as a two-factor form 10 x 3 whose first
// module is itself a two-factor form: x[(3*j1 + 10*j2) mod 30] is input j1 of
// column j2 (= n mod 3), the 10-point column output k1 goes to the 3-point
// module k1, whose output k2 is X[(3*k1 + 10*k2) mod 30].
// - 32fc GoodThomas_5x2x3 (FourLaneSplit): inside each column the 5-point
//   modules first, then the 2-point modules; the three columns in lanes
//   0, 1, 2 (lane 3: +0.0) through both; every output whole; transposes; the
//   3-point modules k1 = 0..3, 4..7, 8, 9 in three lane groups (lanes 2, 3 of
//   the last: +0.0). Module k1 takes (k_2, k_5) = (k1 mod 2, 3*k1 mod 5).
// - 64fc GoodThomas_2x5x3 (RealCoefficientForm): the 2-point modules on
//   (x[n], x[n + 15]) first, then the 5-point modules keeping their cosine
//   sums T and sine sums U apart; the 3-point module on the column sums whole
//   (i*sin(pi/3) from the exchanged difference times (-h, +h)) and on the T
//   and on the U apart: E = T0 + (T1 + T2), P = T0 - (T1 + T2)*0.5,
//   R = (T1 - T2)*h and F, Q, S from the U alike; forward X[K(k_2, k_5, 1)]
//   = (P - S) - i*(Q + R) and so on, inverse the signs of i exchanged (the
//   same sums: the inverse kernel stores at k what the forward kernel stores
//   at 30 - k).
// The 5-point module (c1 = cos(2pi/5), c2 = -cos(4pi/5), s1 = sin(2pi/5),
// s2 = sin(4pi/5)): t1 = y1 + y4, t2 = y2 + y3, d1 = y1 - y4, d2 = y3 - y2;
// Y0 = y0 + (t1 + t2); A1 = (y0 + c1*t1) - c2*t2, A2 = (y0 - c2*t1) + c1*t2;
// B1 = s1*d1 - s2*d2, B2 = s2*d1 + s1*d2; forward Y1, Y4 = A1 -/+ i*B1,
// Y2, Y3 = A2 -/+ i*B2. The 3-point module (h = sin(pi/3)): t = y1 + y2,
// d = y1 - y2, Z0 = y0 + t, m = y0 - 0.5*t, v = h*d; forward Z1, Z2 =
// m -/+ i*v. The order of the cosine and sine sums is free; the same module
// forms serve both directions (the inverse kernels differ only in the sign
// of every sine term).
// Tables (each value the nearest float or double):
// 32fc forward: c1, c2, s1, s2, 0.5, h; inverse: c1, c2, s2, s1, 0.5, h;
// then 1/sqrt(30), 1/30, 1.
// 64fc forward: (1, 1), c1, c2, s2, s1, 0.5, h, the sign mask, (-h, +h),
// 1/sqrt(30), 1/30; inverse the same with s1 before s2.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"

QFX_COMPLEX_RECIPE(30) {
  ComplexKernel d(30, dir, p);
  const bool fwd = dir == Direction::Forward;
  const StageModule five = direct_symmetric_module(direct_symmetric_5_form(SineForm::Real, ZeroSum::PairsFirst),
                                                   SymmetricConsts{{"c1", "c2"}, {"s1", "s2"}, {}});
  GoodThomasForm inner;
  GoodThomasForm f;
  f.f1 = 10;
  f.f2 = 3;
  f.second = direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"h"}, {}});
  if (p == Prec::F32) {
    d.scheme = "GoodThomas_5x2x3 (DirectSymmetric_5, Butterflies_2, DirectSymmetric_3)";
    d.constants = good_thomas_5x2x3_f32_constants(dir);
    d.printed_rsqrt = "0.18257418";
    d.printed_recip = "0.033333335";
    f = good_thomas_5x2x3_f32();
  } else {
    d.scheme = "GoodThomas_2x5x3 (Butterflies_2, DirectSymmetric_5, DirectSymmetric_3)";
    const TableEntry s1 = real_pair("s1", sin2pi_f64(1, 5)), s2 = real_pair("s2", sin2pi_f64(2, 5));
    d.constants = {real_pair("c1", cos2pi_f64(1, 5)),
                   real_pair("c2", -cos2pi_f64(2, 5)),
                   fwd ? s2 : s1,
                   fwd ? s1 : s2,
                   real_pair("half", 0.5),
                   real_pair("h", sin2pi_f64(1, 3)),
                   sign_mask(),
                   signed_pair("ih", sin2pi_f64(1, 3))};
    d.printed_rsqrt = "0.18257418583505536";
    d.printed_recip = "0.03333333333333333";
    inner.f1 = 2;
    inner.f2 = 5;
    inner.first = butterflies_2_module();
    inner.second = five;
    f.second = with_whole_form(f.second, direct_symmetric_3_form(SineForm::SignedPair), {{"half"}, {}, {"ih"}});
    f.first = good_thomas_module(inner);
  }
  set_good_thomas(d, f);
  // 32fc: 120 four-lane additions and 59 multiplications (32 in the 5-point
  // stage, 12 in the 3-point stage, 15 by s). 64fc: 372 real additions,
  // 136 products by transform constants and 60 by s.
  return p == Prec::F32 ? d.counts(4 * 120, 4 * 59) : d.counts(372, 136 + 60);
}
