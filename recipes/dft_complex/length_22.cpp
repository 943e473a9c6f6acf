// Complex DFT of length 22, both directions and precisions, each with a twin
// for misaligned arrays. Forward roots: the 11-point modules w11^2, the
// butterflies w2; the inverse kernels conjugate every root (w11^9) and are
// otherwise the forward kernels: the same stages, module forms, lane groups
// and counts, the sine rows of the tables in another order.
// The 11-point module over y0..y10, with the pairs in index order,
// t_j = y_j + y_(11-j), d_j = y_j - y_(11-j) (j = 1..5), c_m = |cos(2pi*m/11)|,
// s_m = sin(2pi*m/11). The order of the terms of each sum is free; chosen as
// the building-block forward kernel of 11 adds them, with its reversed
// differences turned into d_j (direct_symmetric_11_index_pairs_form):
//   Y0 = y0 + (t1 + (t5 + (t3 + (t4 + t2))));
//   A1 = c1*t1 + y0 - c5*t5 - c3*t3 - c4*t4 + c2*t2,
//   A2 = c2*t1 + c1*t5 + y0 - c5*t3 - c3*t4 - c4*t2,
//   A3 = y0 - c3*t1 - c4*t5 + (c2*t3 + c1*t4) - c5*t2,
//   A4 = y0 - c4*t1 + (c2*t5 + c1*t3) - c5*t4 - c3*t2,
//   A5 = y0 - c5*t1 - c3*t5 - c4*t3 + (c2*t4 + c1*t2);
//   B1 = s5*d5 + s1*d1 + s3*d3 + (s4*d4 + s2*d2),
//   -B2 = s5*d3 - (s2*d1 - s1*d5) + s3*d4 - s4*d2,
//   B3 = s3*d1 + s4*d5 - s2*d3 + s1*d4 - s5*d2,
//   B4 = s5*d4 + (s4*d1 - (s2*d5 - s1*d3)) - s3*d2,
//   B5 = s3*d5 + s5*d1 + s4*d3 - s2*d4 - s1*d2
// (B_k = sum_j sin(2pi*j*k/11)*d_j; the join takes the sign of -B2).
// 32fc (FourLaneSplit): GoodThomas_2x11. The butterflies of the columns
// (x[2*j2], x[2*j2 + 11]) (indices mod 22), j2 = 0..3, 4..7 and 8..10 in
// lanes 0..3 of three groups (lane 3 of the third: +0.0); transposes into
// vectors (sum, difference, 0, 0) per column; the two 11-point modules in
// lanes 0 and 1; output vectors (X[2*k2], X[2*k2 + 11]). Table: c2, c1, c5,
// c3, c4, then forward s2, s1, s5, s3, s4 and inverse s5, s2, s1, s3, s4
// (four lanes each); 1/sqrt(22), 1/22, 1.
// 64fc (RealCoefficientForm): GoodThomas_11x2. The 11-point modules of the
// even elements x[0], x[2], ..., x[20] and of x[11], x[13], ..., x[9] give
// their sums whole and A_k, B_k apart; the butterflies on the sums (X[0],
// X[11]) and on the A and the B of each pair, P = A(0) +/- A(1),
// Q = B(0) +/- B(1), one product by i per output pair. Table: (1, 1), c2,
// c1, c5, c3, c4, then forward s5, s2, s1, s3, s4 and inverse s2, s1, s5,
// s3, s4, the sign mask, 1/sqrt(22), 1/22.
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"

QFX_COMPLEX_RECIPE(22) {
  ComplexKernel d(22, dir, p);
  d.constants = good_thomas_2x11_constants(p, dir);
  GoodThomasForm f;
  if (p == Prec::F32) {
    d.scheme = "GoodThomas_2x11 (Butterflies_2, DirectSymmetric_11)";
    f = good_thomas_2x11_f32();
    d.printed_rsqrt = "0.21320072";
    d.printed_recip = "0.045454547";
  } else {
    d.scheme = "GoodThomas_11x2 (DirectSymmetric_11, Butterflies_2)";
    f = good_thomas_11x2_f64();
    d.printed_rsqrt = "0.21320071635561041";
    d.printed_recip = "0.045454545454545456";
  }
  set_good_thomas(d, f);
  // 200 products by transform constants, 44 by s, 324 additions; in four
  // lanes 111 multiplications (11 of them the scale) and 152 additions.
  return p == Prec::F32 ? d.counts(4 * 152, 4 * 111) : d.counts(324, 200 + 44);
}
