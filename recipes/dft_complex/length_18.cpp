// Complex DFT of length 18, both directions and precisions, each with a twin
// for misaligned arrays.
//
// 32fc: CooleyTukey_6x3 (FourLaneSplit), decimation in frequency.
// 1. The 6-point level, GoodThomas_3x2 on y_c[j] = x[c + 3j], c = 0, 1, 2 in
//    lanes 0..2: two DirectSymmetric_3, centre first, on (x[c], x[c+6],
//    x[c+12]) and (x[c+9], x[c+15], x[c+3]) with the root w3^2 (inverse
//    w3), S = a1 + a2, D = a1 - a2, Y0 = a0 + S, t = a0 - 0.5*S,
//    u = sin(pi/3)*D, Y1, Y2 = t -/+ i*u (root w3), then Butterflies_2:
//    Y_c[(2k' + 3k'') mod 6] = E[k'] +/- O[k'] (the 6-point root w6, inverse
//    w6^5). Lane 3 runs the same steps on x[3 + 3j] (x[18] read as zero: the
//    middle input of its second module); it is never stored.
// 2. A 4x4 transpose per block: for each c one vector of bins k1 = 0..3 and
//    one of k1 = 4, 5 (lanes 2, 3 zero).
// 3. Twiddles as full complex products in every lane (re*C - im*S,
//    re*S + im*C): c = 1 and 2 by the rows below (bin 0 by 1 and 0), the
//    c = 0 vector of bins 4, 5 by (1, 1, 0, 0); the c = 0 vector of bins
//    0..3 is not multiplied.
// 4. DirectSymmetric_3 over c (root w3, inverse w3^2): X[k1 + 6*k2].
// Reads: runs of four consecutive elements; on the aligned path the runs
// from an odd element (x[3..6], x[9..12], x[15..17]) read their middle pair
// with an aligned 16-byte load and their ends as 8-byte pairs. Stores: two
// consecutive outputs per 16-byte store.
// Table: 0.5, sin(pi/3), the twiddle rows of c = 1 and c = 2 for bins 0..3
// (cosines, then sines with the sign of the direction: -sin forward,
// +sin inverse), (1, 1, 0, 0), the rows of bins 4, 5; 1/sqrt(18), 1/18, 1.
//
// 64fc: GoodThomas_9x2 (RealCoefficientForm). Columns j2 = 0, 1 take
// x[(2*j1 + 9*j2) mod 18]; each is CooleyTukey_3x3 with the root w9^2
// (inverse w9^7): the 3-point level with the root w3^2 (inverse w3), output
// 1 of column c = 1 rotated by w9^2 and of c = 2 by w9^4 (inverse w9^7,
// w9^5) on its two parts, the 3-point level across c on the chains 0 and 1
// (chain 2 is their mirror). Each module gives its sum whole and for the
// pairs (k1, 9 - k1) the parts C and S; Butterflies_2 on the sums and on C
// and on S apart, X[k], X[18 - k] = P -/+ i*Q (k = (2*k1 + 9*k2) mod 18),
// the product by i by the lane exchange and the sign mask. Forward and
// inverse form the same sums: inverse X[k] is forward X[18 - k].
// Table: (1, 1), 0.5, sin(pi/3), cos(4pi/9), sin(4pi/9), sin(pi/9),
// cos(pi/9), the sign mask, 1/sqrt(18), 1/18.
// Left free by the forms and chosen here: the grouping inside each module
// beyond the written formulas (the building-block forms: the 3-point sums
// above, the rotations as a' = C*a + S*b, b' = C*b - S*a with the signs in
// the choice of addition or subtraction); lane 3 of the first level reads
// on (the documented layout of the forward kernel; the inverse's is free).
#include "modules/cooley_tukey/modules.h"

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"

QFX_COMPLEX_RECIPE_FOR(18, F32) {
  ComplexKernel d(18, dir, Prec::F32);
  d.scheme = "CooleyTukey_6x3 (GoodThomas_3x2 of DirectSymmetric_3 and Butterflies_2; DirectSymmetric_3)";
  d.constants = cooley_tukey_6x3_f32_constants(dir);
  d.printed_rsqrt = "0.23570226";
  d.printed_recip = "0.055555556";
  const FourLaneChain ch = cooley_tukey_6x3_f32(dir);
  d.four_lane = four_lane_cooley_tukey_kernel(ch, aligned_loads);
  // 43 four-lane multiplications (9 of them the scale) and 68 four-lane
  // additions and subtractions.
  return d.counts(4 * 68, 4 * 43);
}

QFX_COMPLEX_RECIPE_FOR(18, F64) {
  ComplexKernel d(18, dir, Prec::F64);
  d.scheme = "GoodThomas_9x2 (CooleyTukey_3x3, Butterflies_2)";
  d.constants = {real_pair("half", 0.5),
                 real_pair("h", printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386")),
                 real_pair("cos(4pi/9)", printed_f64("cos(4pi/9)", cos2pi_f64(2, 9), "0.17364817766693036")),
                 real_pair("sin(4pi/9)", printed_f64("sin(4pi/9)", sin2pi_f64(2, 9), "0.984807753012208")),
                 real_pair("sin(pi/9)", printed_f64("sin(pi/9)", sin2pi_f64(1, 18), "0.3420201433256687")),
                 real_pair("cos(pi/9)", printed_f64("cos(pi/9)", cos2pi_f64(1, 18), "0.9396926207859084")),
                 sign_mask()};
  d.printed_rsqrt = "0.23570226039551587";
  d.printed_recip = "0.05555555555555555";
  GoodThomasForm f = good_thomas_form(cooley_tukey_3x3_module("half", "h"), butterflies_2_module());
  set_good_thomas(d, f);
  // 80 products by transform constants and 36 by s, 196 additions and
  // subtractions (58 and 98 two-lane operations).
  return d.counts(196, 80 + 36);
}
