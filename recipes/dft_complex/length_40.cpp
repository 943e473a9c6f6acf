// Complex DFT of length 40, both directions and precisions, each with a twin
// for misaligned arrays. The inverse kernels are the forward kernels with
// every root conjugated: the same stages, module forms, lane groups and
// counts; the tables hold the sines with the sign of the direction (32fc)
// or the two signed pairs in the other order (64fc).
//
// The 5-point module over z0..z4, in both precisions (the building-block
// form, as the inverse kernels' documentation writes it; with the root
// w5^2 forward):
//   u1 = z1 + z4, d1 = z1 - z4, u2 = z2 + z3, d2 = z3 - z2;
//   V0 = z0 + (u1 + u2);
//   A1 = (z0 + cos(2pi/5)*u1) - cos(pi/5)*u2,
//   A2 = (z0 - cos(pi/5)*u1) + cos(2pi/5)*u2;
//   B1 = sin(2pi/5)*d1 - sin(pi/5)*d2, B2 = sin(pi/5)*d1 + sin(2pi/5)*d2;
// (A_j, B_j: the cosine and sine parts of output j of the plain module;
// a root w5^r only pairs them with other outputs).
//
// 32fc: CooleyTukey_10x4 (FourLaneSplit), decimation in frequency.
// 1. Loads: x[4j .. 4j + 3] for j = 0..9, two 16-byte loads each, lane c
//    holding x[4j + c].
// 2. Per lane c, the DFT of length 10 of x[c + 4j] by GoodThomas_5x2, the
//    operations of the kernel of length 10: the 5-point modules (root w5^2,
//    inverse w5^3) on j = 0, 2, 4, 6, 8 and on j = 5, 7, 9, 1, 3, then
//    Y_c[2e mod 10] = V0[e] + V1[e], Y_c[(2e + 5) mod 10] = V0[e] - V1[e].
// 3. 4x4 transposes into one vector per c over k1 = 0..3, 4..7 and 8, 9
//    (lanes 2, 3: +0.0).
// 4. Twiddles as full complex products in every lane, re*C - im*S,
//    re*S + im*C, factors 1 and -i (c = 2, k1 = 5) included; the c = 0
//    vectors of k1 = 8, 9 times (1, 1, 0, 0).
// 5. Butterflies_4 over c (root w4, inverse w4^3): X[k1 + 10*k2].
// 6. Two outputs per 16-byte store, scaled in all four lanes: 20 stores.
// Table: cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5) in four lanes; the
// rows of c = 2, 1, 3 (cosines, then -sin forward and +sin inverse) for
// k1 = 0..3 and 4..7; (1, 1, 0, 0); the rows of k1 = 8, 9; 1/sqrt(40),
// 1/40, 1.
//
// 64fc: GoodThomas_8x5 (RealCoefficientForm). Column m = 0..4 takes
// y_p = x[(5p + 8m) mod 40]; CooleyTukey_2x4 with the root w8^5 (inverse
// w8^3), the operations of the kernel of length 8: a_j, b_j = y_j +/- y_(j+4),
// e = h*b1 - h*b3, f = h*b1 + h*b3 (h = sqrt(1/2)); P0 = (a0 + a2) +
// (a1 + a3), P4 = (a0 + a2) - (a1 + a3), and the parts of the pairs
// (k1, 8 - k1): (a0 - a2, a1 - a3), (b0 - e, b2 - f), (b0 + e, b2 + f).
// Then the 5-point modules (root w5^3, inverse w5^2) over m: on the P0 and
// the P4 as on any complex values, with i*B1 = i*sin(2pi/5)*d1 -
// i*sin(pi/5)*d2 and i*B2 = i*sin(pi/5)*d1 + i*sin(2pi/5)*d2, each product
// from the exchanged difference and a signed pair; on the two parts of each
// pair row apart, joined crosswise, P = A(C) -/+ B(S), Q = A(S) +/- B(C),
// and X[k], X[40 - k] = P -/+ i*Q (k = (5*k1 + 8*k2) mod 40) with one lane
// exchange and the sign mask. Table: (1, 1), sqrt(1/2), cos(pi/5),
// cos(2pi/5), sin(pi/5), sin(2pi/5), the sign mask, then forward
// (-sin(pi/5), +sin(pi/5)), (-sin(2pi/5), +sin(2pi/5)) and inverse the two
// in the other order, 1/sqrt(40), 1/40.
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"

QFX_COMPLEX_RECIPE_FOR(40, F32) {
  ComplexKernel d(40, dir, Prec::F32);
  d.scheme = "CooleyTukey_10x4 (GoodThomas_5x2 of DirectSymmetric_5 and Butterflies_2; Butterflies_4)";
  d.constants = cooley_tukey_10x4_f32_constants(dir);
  d.printed_rsqrt = "0.158113882";
  d.printed_recip = "0.025";
  const FourLaneChain ch = cooley_tukey_10x4_f32(dir);
  d.four_lane = four_lane_cooley_tukey_kernel(ch, aligned_loads);
  // 90 four-lane multiplications (32 in the 5-point modules, 36 twiddle
  // products, 2 by (1, 1, 0, 0), 20 by s) and 150 four-lane additions and
  // subtractions (84 in the DFTs of 10, 18 in the twiddles, 48 in the
  // 4-point stage).
  return d.counts(4 * 150, 4 * 90);
}

QFX_COMPLEX_RECIPE_FOR(40, F64) {
  ComplexKernel d(40, dir, Prec::F64);
  d.scheme = "GoodThomas_8x5 (CooleyTukey_2x4, DirectSymmetric_5)";
  const double s1 = printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.9510565162951535");
  const double s2 = printed_f64("sin(pi/5)", sin2pi_f64(1, 10), "0.5877852522924731");
  d.constants = {real_pair("c8", printed_f64("sqrt(1/2)", cos2pi_f64(1, 8), "0.7071067811865476")),
                 real_pair("cos_pi5", printed_f64("cos(pi/5)", cos2pi_f64(1, 10), "0.8090169943749475")),
                 real_pair("cos_2pi5", printed_f64("cos(2pi/5)", cos2pi_f64(1, 5), "0.30901699437494745")),
                 real_pair("sin_pi5", s2),
                 real_pair("sin_2pi5", s1),
                 sign_mask()};
  if (dir == Direction::Forward)
    d.constants.insert(d.constants.end(), {signed_pair("isin_pi5", s2), signed_pair("isin_2pi5", s1)});
  else
    d.constants.insert(d.constants.end(), {signed_pair("isin_2pi5", s1), signed_pair("isin_pi5", s2)});
  d.printed_rsqrt = "0.15811388300841897";
  d.printed_recip = "0.025";
  GoodThomasForm f;
  f.f1 = 8;
  f.f2 = 5;
  f.first = cooley_tukey_2x4_module("c8");
  f.second =
      with_whole_form(cooley_tukey_10x4_direct_symmetric_5(),
                      direct_symmetric_5_form(SineForm::SignedPair, ZeroSum::PairsFirst).with({"B1 = iS1*d1 - iS2*d2"}),
                      SymmetricConsts{{"cos_2pi5", "cos_pi5"}, {}, {"isin_2pi5", "isin_pi5"}});
  set_good_thomas(d, f);
  // 114 two-lane multiplications (10 by sqrt(1/2), 64 in the 5-point
  // modules, 40 by s) and 258 two-lane additions and subtractions (100 in
  // the 8-point stage, 96 in the 5-point stage, 62 in the last step).
  return d.counts(2 * 258, 2 * 114);
}
