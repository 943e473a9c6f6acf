// Complex DFT of length 63, both directions and precisions, each with a twin
// for misaligned arrays. Good's map on input and output, no twiddle factors
// between the stages; the 9-point modules run CooleyTukey_3x3 with the root
// W = w9^7 (inverse w9^2), the 7-point modules DirectSymmetric_7 with the
// root w7^2 (inverse w7^5).
// The 7-point module over y0..y6 (c_m = |cos(2pi*m/7)|, s_m = sin(2pi*m/7);
// the order of its sums is free and chosen as in the building-block form):
// t_j = y_j + y_(7-j), d_j = y_j - y_(7-j); Y0 = y0 + (t1 + (t2 + t3));
// A1 = ((y0 + c1*t1) - c2*t2) - c3*t3, A2 = ((y0 - c2*t1) - c3*t2) + c1*t3,
// A3 = ((y0 - c3*t1) + c1*t2) - c2*t3; B1 = (s1*d1 + s2*d2) + s3*d3,
// B2 = s2*d1 - (s3*d2 + s1*d3), B3 = (s3*d1 - s1*d2) + s2*d3; plain outputs
// Y[j], Y[7 - j] = A_j -/+ i*B_j, and with the root w7^r output k is plain
// output r*k mod 7.
//
// 32fc: GoodThomas_9x7 (FourLaneSplit). The 9-point modules of the columns
// n2 = 0..3 and 4..6 (lane 3: +0.0), inputs x[(7*n1 + 9*n2) mod 63], each
// element with one 8-byte load: for c = 0, 1, 2 the 3-point module on
// (y[c], y[c+3], y[c+6]), p = y[c+3] + y[c+6], q = y[c+3] - y[c+6],
// A0 = y[c] + p, t = y[c] - 0.5*p, A1, A2 = t -/+ i*(sin(pi/3)*q) (inverse
// +/-); the outputs 1 and 2 of c = 1 and 2 times W, W^2, W^2, W^4 as full
// complex products (re*C - im*S, re*S + im*C); the same 3-point module over
// c gives the outputs a, a + 3, a + 6. Transposes; the 7-point modules
// k1 = 0..3, 4..7 and 8 (lanes 1..3: +0.0); output k2 of module k1 is
// X[(7*k1 + 9*k2) mod 63], each stored with one 8-byte store.
// Table (four lanes each): 0.5, sin(pi/3), Re W, Im W, Re W^2, Im W^2,
// Re W^4, Im W^4 (the inverse holds the conjugates), c2, c3, c1, s2, s3,
// s1; 1/sqrt(63), 1/63, 1.
//
// 64fc: GoodThomas_7x9 (RealCoefficientForm). The 7-point modules of the
// columns b = 0..8, x[(9*a + 7*b) mod 63], keep the column sum T whole and
// the cosine and sine parts apart; CooleyTukey_3x3 on T and on every part:
// u_c = Z[c] + (Z[c+3] + Z[c+6]), m_c = Z[c] - 0.5*(Z[c+3] + Z[c+6]),
// e_c = h*(Z[c+3] - Z[c+6]); output 1 of c = 1 rotated by w9^7 and of c = 2
// by w9^5 (four products each, the stored magnitudes with the signs in the
// additions); the 3-point level across c on the sums and on the rotated
// parts of output 1; outputs 8, 5, 2 the mirrors of 1, 4, 7. On T the
// outputs 3 and 6 take i*h*(u1 - u2) from the exchanged difference times
// (-h, +h). The parts join as A = C_P - Q_S, B = Q_P + C_S and X[K],
// X[63 - K] = A -/+ i*B (K = (9*k1 + 7*k2) mod 63), i*B by the lane
// exchange and the sign mask. Forward and inverse form the same sums: the
// inverse stores at k what the forward stores at 63 - k.
// Table: (1, 1), c2, c3, c1, s2, s3, s1, 0.5, sin(pi/3), cos(4pi/9),
// sin(4pi/9), sin(pi/9), cos(pi/9), the sign mask, (-h, +h), 1/sqrt(63)
// (1 divided by the double square root of 63), 1/63; the same in both
// directions.
#include <stdexcept>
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
const char* const kCos[3][2] = {{"0.623489797", "0.6234898018587335"},
                                {"0.222520933", "0.2225209339563144"},
                                {"0.900968850", "0.9009688679024191"}};
const char* const kSin[3][2] = {{"0.781831503", "0.7818314824680298"},
                                {"0.974927902", "0.9749279121818236"},
                                {"0.433883727", "0.4338837391175581"}};

std::vector<TableEntry> constants7(Prec p) {
  std::vector<TableEntry> t;
  for (int m : {2, 3, 1}) t.push_back(module_magnitude(p, "cos" + std::to_string(m), false, m, 7, kCos[m - 1][p == Prec::F64]));
  for (int m : {2, 3, 1}) t.push_back(module_magnitude(p, "sin" + std::to_string(m), true, m, 7, kSin[m - 1][p == Prec::F64]));
  return t;
}

// The twiddle W^e (e = 1, 2, 4) of the 9-point module as (real part,
// imaginary part) in four lanes: forward W = w9^7, inverse its conjugate.
std::vector<TableEntry> w9_rows(int e, Direction dir, const char* re, const char* im) {
  const long m = 7L * e;
  const float c = cos2pi_f32(m, 9), s = sin2pi_f32(m, 9);
  const std::string n = "W" + std::to_string(e);
  const TableEntry r = printed_lanes(fl_broadcast(n + "r", c), {re, re, re, re});
  const TableEntry i = printed_lanes(fl_broadcast(n + "i", dir == Direction::Forward ? -s : s), {im, im, im, im},
                                     dir == Direction::Inverse);
  return {r, i};
}

// CooleyTukey_3x3 with the root w9^r (r = 7 or 2) in four lanes, every
// output whole; the twiddle rows hold W, W^2, W^4 of that root.
StageModule nine_32() {
  return cooley_tukey_3x3_f32_module("half", "h", [](int power) {
    if (power != 7 && power != 2) throw std::runtime_error("CooleyTukey_3x3 here runs with the root w9^7 or w9^2");
    return std::array<std::pair<std::string, std::string>, 3>{{{"W1r", "W1i"}, {"W2r", "W2i"}, {"W4r", "W4i"}}};
  });
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE_FOR(63, F32) {
  ComplexKernel d(63, dir, Prec::F32);
  d.scheme = "GoodThomas_9x7 (CooleyTukey_3x3, DirectSymmetric_7)";
  d.constants = {fl_broadcast("half", 0.5f), module_magnitude(Prec::F32, "h", true, 1, 6, "0.866025388")};
  for (const auto& r : {w9_rows(1, dir, "0.173648179", "0.984807730"), w9_rows(2, dir, "-0.939692616", "0.342020154"),
                        w9_rows(4, dir, "0.766044438", "-0.642787635")})
    d.constants.insert(d.constants.end(), r.begin(), r.end());
  for (const TableEntry& e : constants7(Prec::F32)) d.constants.push_back(e);
  d.printed_rsqrt = "0.125988156";
  d.printed_recip = "0.0158730168";
  GoodThomasForm f = good_thomas_form(nine_32(), direct_symmetric_module(direct_symmetric_7_form(), kConsts7));
  f.columns = {{0, 1, 2, 3}, {4, 5, 6}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8}};
  set_good_thomas(d, f);
  // 223 four-lane multiplications (80 in the 9-point modules, 108 in the
  // 7-point modules, 35 the scale) and 340 four-lane additions and
  // subtractions (160 and 180).
  return d.counts(4 * 340, 4 * 223);
}

QFX_COMPLEX_RECIPE_FOR(63, F64) {
  ComplexKernel d(63, dir, Prec::F64);
  d.scheme = "GoodThomas_7x9 (DirectSymmetric_7, CooleyTukey_3x3)";
  d.constants = constants7(Prec::F64);
  const double h = printed_f64("sin(2pi/3)", sin2pi_f64(1, 3), "0.8660254037844386");
  d.constants.insert(
      d.constants.end(),
      {real_pair("half", 0.5), real_pair("h", h),
       real_pair("cos(4pi/9)", printed_f64("cos(2pi*7/9)", cos2pi_f64(7, 9), "0.17364817766693036")),
       real_pair("sin(4pi/9)", printed_f64("-sin(2pi*7/9)", -sin2pi_f64(7, 9), "0.984807753012208")),
       real_pair("sin(pi/9)", printed_f64("-sin(2pi*5/9)", -sin2pi_f64(5, 9), "0.3420201433256687")),
       real_pair("cos(pi/9)", printed_f64("-cos(2pi*5/9)", -cos2pi_f64(5, 9), "0.9396926207859084")), sign_mask(),
       signed_pair("ih", h)});
  // 1/sqrt(63) is 1 divided by the double square root of 63, one unit below
  // the double nearest to 1/sqrt(63), as every kernel's scale is formed.
  d.printed_rsqrt = "0.1259881576697424";
  d.printed_recip = "0.015873015873015872";
  GoodThomasForm f = good_thomas_form(direct_symmetric_module(direct_symmetric_7_form(), kConsts7),
                                      cooley_tukey_3x3_module("half", "h", "ih"));
  set_good_thomas(d, f);
  // 365 two-lane products (162 in the 7-point modules, 139 in the 9-point
  // evaluations, 1 in the joining step, 63 the scale) and 550 two-lane
  // additions and subtractions.
  return d.counts(2 * 550, 2 * 365);
}
