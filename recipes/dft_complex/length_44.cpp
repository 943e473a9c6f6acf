// Complex DFT of length 44, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_4x11, eleven 4-point modules on the
// input first, then four 11-point modules, no twiddle factors. Column n2
// takes x[(11*n1 + 4*n2) mod 44] as its input n1; output k2 of the module of
// row k1 is X[(11*k1 + 4*k2) mod 44]. Forward roots: Butterflies_4 w4^11 =
// w4^3 (+i), DirectSymmetric_11 w11^4; the inverse kernels conjugate every
// root (w4, w11^7) and are otherwise the forward kernels: the same stages,
// module forms, lane groups and counts (and a table of their own order).
// The 4-point module: S = a + c, P = a - c, T = b + d, Q = b - d;
// Y0 = S + T, Y2 = S - T, Y1, Y3 = P +/- i*Q (forward; the inverse
// exchanges Y1 and Y3).
// The 11-point module over y0..y10, with the pairs in index order,
// t_j = y_j + y_(11-j), d_j = y_j - y_(11-j) (j = 1..5), c_m =
// |cos(2pi*m/11)|, s_m = sin(2pi*m/11). The order of the terms of each sum
// is free; chosen as in the kernels of 22 (direct_symmetric_11_index_pairs_form):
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
// (B_k = sum_j sin(2pi*j*k/11)*d_j; the join takes the sign of -B2); bin j
// of the module is A_j -/+ i*B_j for j <= 5 and its mirror, output k2 of the
// root w11^4 is bin 4*k2 mod 11.
// 32fc (FourLaneSplit): the 4-point modules of the columns 0..3, 4..7 and
// 8..10 in the lanes of three passes (lane 3 of the third: +0.0), every
// element read with one 8-byte load; 4x4 transposes into one vector per
// column with lane k1 = row; one 11-point module whose lanes are the four
// rows; the outputs of rows 0, 1 and 2, 3 interleaved, scaled and stored
// one element at a time (22 products by s). Table: forward c1..c5, s1..s5,
// inverse c4, c2, c1, c5, c3, s5, s4, s2, s1, s3 (four lanes each);
// 1/sqrt(44), 1/44, 1.
// 64fc (RealCoefficientForm): the 4-point modules keep Y0, Y2 whole and P, Q
// apart; the 11-point modules on the Y0 and on the Y2 as on any complex
// values; on the P and on the Q apart, joined crosswise into the rows 1 and
// 3, R = A(P) -/+ B(Q), I = A(Q) +/- B(P); every output pair X[k], X[44 - k]
// = R -/+ i*I with one lane exchange and the sign mask. Table: (1, 1),
// forward c1..c5, s1..s5, inverse c4, c2, c1, c5, c3, s4, s2, s1, s5, s3; the
// sign mask, 1/sqrt(44), 1/44.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

std::vector<TableEntry> constants44(Prec p, Direction dir) {
  std::vector<int> cosines{1, 2, 3, 4, 5}, sines{1, 2, 3, 4, 5};
  if (dir == Direction::Inverse) {
    cosines = {4, 2, 1, 5, 3};
    sines = p == Prec::F32 ? std::vector<int>{5, 4, 2, 1, 3} : std::vector<int>{4, 2, 1, 5, 3};
  }
  std::vector<TableEntry> t;
  for (int m : cosines) t.push_back(direct_symmetric_11_constant(p, false, m));
  for (int m : sines) t.push_back(direct_symmetric_11_constant(p, true, m));
  if (p == Prec::F64) t.push_back(sign_mask());
  return t;
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE(44) {
  ComplexKernel d(44, dir, p);
  d.scheme = "GoodThomas_4x11 (Butterflies_4, DirectSymmetric_11)";
  d.constants = constants44(p, dir);
  if (p == Prec::F32) {
    d.printed_rsqrt = "0.15075567364692688";
    d.printed_recip = "0.022727273404598236";
  } else {
    d.printed_rsqrt = "0.15075567228888181";
    d.printed_recip = "0.022727272727272728";
  }
  GoodThomasForm f = good_thomas_form(
      butterflies_4_module(),
      direct_symmetric_module(
          direct_symmetric_11_index_pairs_form(),
          SymmetricConsts{{"cos1", "cos2", "cos3", "cos4", "cos5"}, {"sin1", "sin2", "sin3", "sin4", "sin5"}, {}}));
  f.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10}};
  f.rows = {{0, 1, 2, 3}};
  set_good_thomas(d, f);
  // 400 products by transform constants and 88 by s in both precisions;
  // 32fc: 188 four-lane additions and subtractions (48 in stage 1, one lane
  // of the third pass idle, 140 in stage 2), 122 multiplications; 64fc: 368
  // two-lane additions and subtractions (66 in stage 1), 244 multiplications.
  return p == Prec::F32 ? d.counts(4 * 188, 4 * 122) : d.counts(2 * 368, 2 * 244);
}
