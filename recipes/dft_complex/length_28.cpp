// Complex DFT of length 28, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_4x7. Seven Butterflies_4 on the columns
// (x[4*j2], x[4*j2 + 7], x[4*j2 + 14], x[4*j2 + 21]) (indices mod 28), then
// four DirectSymmetric_7, module k1 on the outputs k1 of the columns;
// output (k1, k2) is X[(7*k1 + 4*k2) mod 28]. Forward roots w4^3 and w7^4;
// the inverse kernels conjugate them (w4, w7^3) and are otherwise the
// forward kernels: the same stages, module forms, lane groups and counts,
// the sine rows of the tables in another order.
// The 4-point module over a0..a3: p = a0 + a2, m = a0 - a2, q = a1 + a3,
// d = a1 - a3; Y0 = p + q, Y2 = p - q, Y1, Y3 = m +/- i*d (root w4^3) or
// m -/+ i*d (root w4).
// The 7-point module over y0..y6 (the order of its sums is free; chosen as
// in the building-block kernel of length 7): t_j = y_j + y_(7-j),
// d_j = y_j - y_(7-j); Y0 = y0 + (t1 + (t2 + t3)); A1 = y0 + c1*t1 - c2*t2 -
// c3*t3, A2 = y0 - c2*t1 - c3*t2 + c1*t3, A3 = y0 - c3*t1 + c1*t2 - c2*t3;
// B1 = s1*d1 + s2*d2 + s3*d3, B2 = s2*d1 - (s3*d2 + s1*d3),
// B3 = s3*d1 - s1*d2 + s2*d3 (c_m = |cos(2*pi*m/7)|, s_m = sin(2*pi*m/7)).
// 32fc (FourLaneSplit): the 4-point modules of columns 0..3 in lanes 0..3
// and of columns 4..6 in lanes 0..2 of a second group (lane 3: +0.0), every
// output whole; transposes; the four 7-point modules in lanes 0..3; output
// vectors pair modules 0 and 1, 2 and 3 for the same k2. Table: c3, c1,
// c2, then forward s2, s3, s1 and inverse s3, s1, s2 (four lanes each);
// 1/sqrt(28), 1/28, 1.
// 64fc (RealCoefficientForm): the 4-point modules give Y0 and Y2 whole and
// C = m, S = d of the pair (1, 3) apart; the 7-point module on the whole
// values and on C and on S; P = CC -/+ SS and Q = CS +/- SC as the scheme
// forms them, one product by i per output pair. Table: (1, 1), c3, c1, c2,
// then forward s3, s1, s2 and inverse s2, s3, s1, the sign mask,
// 1/sqrt(28), 1/28.
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"

QFX_COMPLEX_RECIPE(28) {
  ComplexKernel d(28, dir, p);
  d.scheme = "GoodThomas_4x7 (Butterflies_4, DirectSymmetric_7)";
  d.constants = good_thomas_4x7_constants(p, dir);
  // One form in both precisions; the lane groups serve only FourLaneSplit.
  const GoodThomasForm f = good_thomas_4x7_f32();
  if (p == Prec::F32) {
    d.printed_rsqrt = "0.18898223";
    d.printed_recip = "0.035714287";
  } else {
    d.printed_rsqrt = "0.1889822365046136";
    d.printed_recip = "0.03571428571428571";
  }
  set_good_thomas(d, f);
  // 144 products by transform constants, 56 by s, 352 additions; in four
  // lanes 50 multiplications (14 of them the scale) and 92 additions.
  return p == Prec::F32 ? d.counts(4 * 92, 4 * 50) : d.counts(352, 144 + 56);
}
