// Complex DFT of length 56, both directions and precisions, each with a twin
// for misaligned arrays.
//
// The 7-point module over y0..y6 (both precisions; c_m = |cos(2pi*m/7)|,
// s_m = sin(2pi*m/7)): t_j = y_j + y_(7-j), d_j = y_j - y_(7-j);
// A0 = ((t2 + t3) + t1) + y0; A1 = ((y0 + c1*t1) - c2*t2) - c3*t3,
// A2 = ((y0 - c2*t1) - c3*t2) + c1*t3, A3 = ((y0 - c3*t1) + c1*t2) - c2*t3;
// B1 = (s1*d1 + s2*d2) + s3*d3, B2 = s2*d1 - (s3*d2 + s1*d3),
// B3 = (s3*d1 - s1*d2) + s2*d3; the plain outputs Y[j], Y[7 - j] = A_j -/+
// i*B_j, and with the root w7^r output k is plain output r*k mod 7.
//
// 32fc: CooleyTukey_14x4 (FourLaneSplit), decimation in frequency.
// 1. In lane c = 0..3 the 14-point DFT of z_c[j] = x[c + 4j] in the form
//    GoodThomas_7x2: DirectSymmetric_7 with the root w7^2 (inverse w7^5) on
//    z[0], z[2], ..., z[12] and on z[7], z[9], z[11], z[13], z[1], z[3], z[5]
//    (the rows x[8m .. 8m+3] and x[(28 + 8m) mod 56 ..]), every output whole;
//    then Butterflies_2 on the outputs k1 of the two modules: the sum is bin
//    2*k1 mod 14, the difference bin (2*k1 + 7) mod 14.
// 2. 4x4 transposes into one vector per c and bin group 0-3, 4-7, 8-11 and
//    12-13 (lanes 2, 3 of the last: +0.0).
// 3. Twiddles w56^(c*k) (inverse: the conjugates) for c = 1, 2, 3 as full
//    complex products in every lane (re*C - im*S, re*S + im*C; bin 0 by 1
//    and 0); c = 0 is not multiplied except in the group 12-13, by the lane
//    mask (1, 1, 0, 0).
// 4. Butterflies_4 over c (root w4, inverse w4^3): u0 = T0 + T2, u1 = T0 - T2,
//    u2 = T1 + T3, u3 = T1 - T3; X[k] = u0 + u2, X[k + 28] = u0 - u2,
//    X[k + 14], X[k + 42] = u1 -/+ i*u3 (inverse +/-).
// Every run that is read starts at an even element, and every result vector
// holds four consecutive outputs (two of the last group): the aligned path
// reads and stores two elements per aligned 16-byte access.
// Table: c2, c3, c1, s2, s3, s1 (four lanes each); for each bin group
// 0-3, 4-7, 8-11 the rows of c = 2, 1, 3 (cosines, then sines with the sign
// of the direction: -sin forward, +sin inverse); (1, 1, 0, 0); the rows of
// c = 2, 1, 3 for the bins 12, 13 (lanes 2, 3: 0); 1/sqrt(56), 1/56, 1.
//
// 64fc: GoodThomas_7x8 (RealCoefficientForm). Row b = 0..7 of Good's map,
// x[(8*a + 7*b) mod 56], a = 0..6, goes through the 7-point module with the
// root w7 (inverse w7^6), which keeps A0 whole and A_j, B_j apart; the seven
// sequences A0..A3, B1..B3 over b go through CooleyTukey_2x4 with the root
// w8^7 (inverse w8): u_c, e_c = z[c] +/- z[c+4], t1 = h*e1, t3 = h*e3 (h =
// sqrt(1/2)); C0 = (u0 + u2) + (u1 + u3), C4 = (u0 + u2) - (u1 + u3),
// C2 = u0 - u2, S2 = u1 - u3, C1 = e0 + (t1 - t3), C3 = e0 - (t1 - t3),
// S1 = e2 + (t1 + t3), S3 = (t1 + t3) - e2. For the 7-point bins a = 1..3,
// P = C_A + S_B and Q = S_A - C_B (q = 1..3; the mirrored sums for q = 5..7;
// P = C_A, Q = -C_B for q = 0, 4); X[k], X[56 - k] = s*(P +/- i*Q) with
// k = (8*a + 7*q) mod 56, i*Q by the lane exchange and the sign mask; bin 0
// gives X[7q] = C + i*S of A0. Forward and inverse form the same sums: the
// inverse stores at k what the forward stores at 56 - k.
// Table: (1, 1), c1, c2, c3, then forward s2, s1 and inverse s1, s2, then
// s3, sqrt(1/2), the sign mask, 1/sqrt(56), 1/56.
#include <string>
#include <vector>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/cooley_tukey.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

const SymmetricConsts kConsts7{{"cos1", "cos2", "cos3"}, {"sin1", "sin2", "sin3"}, {}};

// |cos(2pi*m/7)| and sin(2pi*m/7), m = 1..3, as printed (single, double).
const char* const kCos[3][2] = {{"0.6234898", "0.6234898018587335"},
                                {"0.22252093", "0.2225209339563144"},
                                {"0.90096885", "0.9009688679024191"}};
const char* const kSin[3][2] = {{"0.7818315", "0.7818314824680298"},
                                {"0.9749279", "0.9749279121818236"},
                                {"0.43388373", "0.4338837391175581"}};

TableEntry constant7(Prec p, bool sine, int m) {
  return module_magnitude(p, (sine ? "sin" : "cos") + std::to_string(m), sine, m, 7,
                          (sine ? kSin : kCos)[m - 1][p == Prec::F32 ? 0 : 1]);
}

std::string row(int c, int group, const char* part) {
  return "w" + std::to_string(c) + "g" + std::to_string(group) + part;
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(56, F32) {
  ComplexKernel d(56, dir, Prec::F32);
  d.scheme = "CooleyTukey_14x4 (GoodThomas_7x2 of DirectSymmetric_7 and Butterflies_2; Butterflies_4)";
  for (int m : {2, 3, 1}) d.constants.push_back(constant7(Prec::F32, false, m));
  for (int m : {2, 3, 1}) d.constants.push_back(constant7(Prec::F32, true, m));
  for (int g = 0; g < 4; ++g) {
    if (g == 3) d.constants.push_back({"mask", EntryKind::F32x4, {1.0, 1.0, 0.0, 0.0}});
    for (int c : {2, 1, 3}) {
      d.constants.push_back(fl_cos_row(row(c, g, "r"), 56, c, 4 * g, 14));
      d.constants.push_back(fl_sin_row(row(c, g, "i"), 56, c, 4 * g, dir, 14));
    }
  }
  d.printed_rsqrt = "0.13363062";
  d.printed_recip = "0.017857144";
  GoodThomasForm fourteen =
      good_thomas_form(direct_symmetric_module(direct_symmetric_7_form(), kConsts7), butterflies_2_module());
  FourLaneChain ch;
  ch.n = 56;
  ch.p = 14;
  ch.q = 4;
  ch.first = fl_module(good_thomas_module(fourteen), root_power(1, dir, 14));
  ch.second = fl_radix4(dir);
  ch.rows = [](int c, int block) { return std::make_pair(row(c, block, "r"), row(c, block, "i")); };
  ch.mask = "mask";
  d.four_lane = four_lane_cooley_tukey_kernel(ch, aligned_loads);
  // 150 four-lane multiplications (72 in the 7-point modules, 50 in the
  // twiddle stage, 28 the scale) and 236 four-lane additions and
  // subtractions (120 in the 7-point, 28 in the 2-point and 64 in the
  // 4-point modules, 24 in the twiddles).
  return d.counts(4 * 236, 4 * 150);
}

QFX_COMPLEX_RECIPE_FOR(56, F64) {
  ComplexKernel d(56, dir, Prec::F64);
  d.scheme = "GoodThomas_7x8 (DirectSymmetric_7, CooleyTukey_2x4)";
  for (int m : {1, 2, 3}) d.constants.push_back(constant7(Prec::F64, false, m));
  for (int m : dir == Direction::Forward ? std::vector<int>{2, 1} : std::vector<int>{1, 2})
    d.constants.push_back(constant7(Prec::F64, true, m));
  d.constants.push_back(constant7(Prec::F64, true, 3));
  d.constants.push_back(real_pair("c8", printed_f64("sqrt(1/2)", cos2pi_f64(1, 8), "0.7071067811865476")));
  d.constants.push_back(sign_mask());
  d.printed_rsqrt = "0.1336306209562122";
  d.printed_recip = "0.017857142857142856";
  GoodThomasForm f =
      good_thomas_form(direct_symmetric_module(direct_symmetric_7_form(), kConsts7), cooley_tukey_2x4_module("c8"));
  set_good_thomas(d, f);
  // 214 two-lane products (144 in the 7-point modules, 14 in the 8-point
  // networks, 56 the scale) and 422 two-lane additions and subtractions.
  return d.counts(2 * 422, 2 * 214);
}
