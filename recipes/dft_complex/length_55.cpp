// Complex DFT of length 55, both directions and precisions, each with a twin
// for misaligned arrays. Good's map on input and output, no twiddle factors
// between the stages; forward roots w5 and w11^5 (the cofactors 11 and 5),
// the inverse kernels conjugate them (w5^4, w11^6).
// The 5-point module over y0..y4 (the order of its sums is free; chosen as
// in the building-block forms): t1 = y1 + y4, t2 = y2 + y3, d1 = y1 - y4,
// d2 = y3 - y2; Y0 = y0 + (t1 + t2); A1 = (y0 + cos(2pi/5)*t1) -
// |cos(4pi/5)|*t2, A2 = (y0 - |cos(4pi/5)|*t1) + cos(2pi/5)*t2;
// B1 = sin(2pi/5)*d1 - sin(4pi/5)*d2, B2 = sin(4pi/5)*d1 + sin(2pi/5)*d2;
// forward Y1, Y4 = A1 -/+ i*B1 and Y2, Y3 = A2 -/+ i*B2.
// The 11-point module over y0..y10 (c_m = |cos(2pi*m/11)|,
// s_m = sin(2pi*m/11)); the order of the terms of each sum is free and is
// chosen as the building-block forward kernel of 11 adds them:
//   t_j = y_j + y_(11-j) (j = 1..5); Y0 = y0 + (t1 + (t5 + (t3 + (t4 + t2))));
//   A1 = c1*t1 + y0 - c5*t5 - c3*t3 - c4*t4 + c2*t2,
//   A2 = c2*t1 + c1*t5 + y0 - c5*t3 - c3*t4 - c4*t2,
//   A3 = y0 - c3*t1 - c4*t5 + (c2*t3 + c1*t4) - c5*t2,
//   A4 = y0 - c4*t1 + (c2*t5 + c1*t3) - c5*t4 - c3*t2,
//   A5 = y0 - c5*t1 - c3*t5 - c4*t3 + (c2*t4 + c1*t2);
// the forward kernels with d1 = y1 - y10, d3 = y3 - y8, e5 = y6 - y5,
// e4 = y7 - y4, e2 = y9 - y2 and the sine sums
//   -B1 = s5*e5 - s1*d1 - s3*d3 + (s4*e4 + s2*e2),
//   -B2 = s5*d3 - (s2*d1 + s1*e5) - s3*e4 + s4*e2,
//   B3 = s3*d1 - s4*e5 - s2*d3 - s1*e4 + s5*e2,
//   -B4 = s5*e4 - (s4*d1 + (s2*e5 + s1*d3)) - s3*e2,
//   -B5 = s3*e5 - s5*d1 - s4*d3 - s2*e4 - s1*e2;
// the inverse kernels with every difference in index order,
// d_j = y_j - y_(11-j), and the same sums, the terms of the reversed
// differences changing sign. With the root w11^5 output k is plain output
// 5*k mod 11.
// 32fc GoodThomas_5x11 (FourLaneSplit): the 5-point modules of the columns
// n2 = 0..3, 4..7 and 8..10 (lane 3: +0.0), inputs x[(11*n1 + 5*n2) mod
// 55], every output whole; transposes; the 11-point modules k1 = 0..3 and
// k1 = 4 (lanes 1..3: +0.0); output k2 of module k1 is X[(11*k1 + 5*k2) mod
// 55]. Table (four lanes each): cos(2pi/5), -cos(4pi/5), then forward
// sin(2pi/5), sin(4pi/5) and inverse sin(4pi/5), sin(2pi/5); c5, c3, c4,
// c2, c1, then forward s5, s3, s4, s2, s1 and inverse s3, s5, s4, s2, s1;
// 1/sqrt(55), 1/55, 1.
// 64fc GoodThomas_11x5 (RealCoefficientForm): the 11-point modules of the
// columns b = 0..4, x[(5*a + 11*b) mod 55], keep the column sum T whole and
// the cosine sums C_u and sine sums S_u apart; the 5-point module on T with
// i*sin by the exchanged differences times the signed pairs
// (-sin, +sin), on C_u and on S_u with real coefficients; P = Cc - Ss,
// Q = Cs + Sc and X[k], X[55 - k] = P -/+ i*Q, i*Q by the lane exchange and
// the sign mask. Forward and inverse form the same sums: the inverse stores
// at k what the forward stores at 55 - k. Table: (1, 1), c5, c3, c4, c2, c1,
// then forward s3, s5 and inverse s5, s3, then s4, s2, s1, cos(2pi/5),
// -cos(4pi/5), then forward sin(4pi/5), sin(2pi/5) and inverse sin(2pi/5),
// sin(4pi/5), the sign mask, the signed pairs of sin(4pi/5) and sin(2pi/5)
// (inverse: the other order), 1/sqrt(55), 1/55.
#include <string>
#include <vector>

#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

// The 11-point constants |cos(2pi*m/11)| and sin(2pi*m/11) of the module,
// m = 1..5, under this kernel's names.
TableEntry constant11(Prec p, bool sine, int m) {
  TableEntry e = direct_symmetric_11_constant(p, sine, m);
  e.name = (sine ? "sin11_" : "cos11_") + std::to_string(m);
  return e;
}

// The 5-point constants: cos(2pi/5), |cos(4pi/5)|, sin(2pi/5), sin(4pi/5).
TableEntry constant5(Prec p, bool sine, int m) {
  static const char* const kCos5[2][2] = {{"0.309017003", "0.30901699437494745"}, {"0.809017003", "0.8090169943749475"}};
  static const char* const kSin5[2][2] = {{"0.951056540", "0.9510565162951535"}, {"0.587785244", "0.5877852522924731"}};
  return module_magnitude(p, (sine ? "sin5_" : "cos5_") + std::to_string(m), sine, m, 5,
                          (sine ? kSin5 : kCos5)[m - 1][p == Prec::F64]);
}

const SymmetricConsts kConsts5{{"cos5_1", "cos5_2"}, {"sin5_1", "sin5_2"}, {}};
const SymmetricConsts kConsts11{{"cos11_1", "cos11_2", "cos11_3", "cos11_4", "cos11_5"},
                                {"sin11_1", "sin11_2", "sin11_3", "sin11_4", "sin11_5"},
                                {}};

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE(55) {
  ComplexKernel d(55, dir, p);
  const bool fwd = dir == Direction::Forward;
  const StageModule five =
      direct_symmetric_module(direct_symmetric_5_form(SineForm::Real, ZeroSum::PairsFirst), kConsts5);
  const StageModule eleven = direct_symmetric_module(
      fwd ? direct_symmetric_11_form(Direction::Forward) : direct_symmetric_11_index_pairs_form(), kConsts11);
  GoodThomasForm f;
  if (p == Prec::F32) {
    d.scheme = "GoodThomas_5x11 (DirectSymmetric_5, DirectSymmetric_11)";
    d.constants = {constant5(p, false, 1), constant5(p, false, 2)};
    for (int m : fwd ? std::vector<int>{1, 2} : std::vector<int>{2, 1}) d.constants.push_back(constant5(p, true, m));
    for (int m : {5, 3, 4, 2, 1}) d.constants.push_back(constant11(p, false, m));
    for (int m : fwd ? std::vector<int>{5, 3, 4, 2, 1} : std::vector<int>{3, 5, 4, 2, 1})
      d.constants.push_back(constant11(p, true, m));
    d.printed_rsqrt = "0.134839967";
    d.printed_recip = "0.0181818176";
    f.f1 = 5;
    f.f2 = 11;
    f.first = five;
    f.second = eleven;
    f.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10}};
    f.rows = {{0, 1, 2, 3}, {4}};
  } else {
    d.scheme = "GoodThomas_11x5 (DirectSymmetric_11, DirectSymmetric_5)";
    for (int m : {5, 3, 4, 2, 1}) d.constants.push_back(constant11(p, false, m));
    for (int m : fwd ? std::vector<int>{3, 5} : std::vector<int>{5, 3}) d.constants.push_back(constant11(p, true, m));
    for (int m : {4, 2, 1}) d.constants.push_back(constant11(p, true, m));
    d.constants.insert(d.constants.end(), {constant5(p, false, 1), constant5(p, false, 2)});
    for (int m : fwd ? std::vector<int>{2, 1} : std::vector<int>{1, 2}) d.constants.push_back(constant5(p, true, m));
    d.constants.push_back(sign_mask());
    const double s1 = sin2pi_f64(1, 5), s2 = sin2pi_f64(2, 5);
    const TableEntry i1 = signed_pair("isin5_1", s1), i2 = signed_pair("isin5_2", s2);
    d.constants.push_back(fwd ? i2 : i1);
    d.constants.push_back(fwd ? i1 : i2);
    d.printed_rsqrt = "0.13483997249264842";
    d.printed_recip = "0.01818181818181818";
    f.f1 = 11;
    f.f2 = 5;
    f.first = eleven;
    f.second = with_whole_form(five, direct_symmetric_5_form(SineForm::SignedPair, ZeroSum::PairsFirst),
                               {{"cos5_1", "cos5_2"}, {}, {"isin5_1", "isin5_2"}});
  }
  set_good_thomas(d, f);
  // 32fc: 281 four-lane multiplications (48 in the 5-point and 200 in the
  // 11-point modules, 33 the scale) and 376 four-lane additions and
  // subtractions (96 and 280). 64fc: 393 two-lane multiplications (250 in
  // the 11-point and 88 in the 5-point stage, 55 the scale) and 526 two-lane
  // additions and subtractions.
  return p == Prec::F32 ? d.counts(4 * 376, 4 * 281) : d.counts(2 * 526, 2 * 393);
}
