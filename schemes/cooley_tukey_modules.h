// CooleyTukey modules as values of the composite forms, and composite
// modules inside CooleyTukey chains:
// - cooley_tukey_3x3_module, cooley_tukey_2x4_module: the 9- and 8-point
//   CooleyTukey modules as GoodThomas modules (GtModule) in
//   RealCoefficientForm, with the root w_p^r of the stage they serve
//   (GoodThomas_9x2 and GoodThomas_8x3 of length 18 and 24 run them with the
//   cofactor roots w9^2 and w8^3 forward, w9^7 and w8^5 inverse). They
//   deliver each output as parts: whole values alone, every other output as
//   a real-coefficient part a and an imaginary-coefficient part b (output =
//   a + i*b, not yet joined), the mirror output p - k from the same two
//   values with the other sign.
// - good_thomas_3x2_module: the 6-point GoodThomas module of the four-lane
//   chains CooleyTukey_6x3 and CooleyTukey_4x6;
// - fl_module: any GtModule on whole four-lane vectors, every output joined,
//   as a level of a four-lane CooleyTukey chain.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_MODULES_H
#define QFX_SCHEMES_COOLEY_TUKEY_MODULES_H

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {

// A module output a + sign*i*b from real-coefficient values (a alone where b
// is absent): a must be held as itself, the sign b is held with goes into the
// output's sign. `what` names the module in errors.
OutPart<CVal> rcf_out_part(SV a, SV b, int sign, const std::string& what);

// CooleyTukey_3x3 with the root w9^r (r coprime to 9): three
// DirectSymmetric_3 with the root w3^(r mod 3) on (y_c, y_(c+3), y_(c+6)),
// c = 0, 1, 2 (A = y_(c+3) + y_(c+6), B = y_(c+3) - y_(c+6), Z0 = y_c + A,
// H = y_c - half*A, V = s3*B, Z1 = H -/+ i*V); chain 0 on the whole Z0
// (outputs 0, 3, 6: the sum whole, m and t of the 3-point level as the
// parts of outputs 3 and 6); chain 1 on Z1 = (H, +-V), output 1 of column c
// rotated by w9^(r*c) as a real 2x2 rotation of its two parts (four products
// by the table magnitudes of the angle, found by value), then the 3-point
// level on the real-coefficient parts and on the imaginary-coefficient parts
// apart, joined crosswise into the outputs 1, 4, 7; chain 2 (outputs 8, 5,
// 2) is their mirror. `half` and `s3` name (0.5, 0.5) and (sin(pi/3),
// sin(pi/3)). Double precision only.
GtModule cooley_tukey_3x3_module(const std::string& half, const std::string& s3);
// The same module, except that on whole values (the column sums of a
// GoodThomas form) the outputs 3 and 6 are formed as m -/+ i*s3*t from the
// exchanged difference t = Z0[1] - Z0[2] times the signed pair `is3`
// (-sin(pi/3), +sin(pi/3)): the product by s3 and the product by i in one.
GtModule cooley_tukey_3x3_module(const std::string& half, const std::string& s3, const std::string& is3);

// CooleyTukey_3x3 in four lanes (fl_ct_3x3), every output whole, as a
// GoodThomas module: with the root w9^power it runs on the twiddle rows
// rows(power) (the rows of w9^(power*e), e = 1, 2, 4).
using Ct3x3Rows = std::function<std::array<std::pair<std::string, std::string>, 3>(int power)>;
GtModule cooley_tukey_3x3_lanes(const std::string& half, const std::string& s3, const Ct3x3Rows& rows);

// CooleyTukey_2x4 with the root w8^r (r odd): Butterflies_2 on (y_c,
// y_(c+4)), the differences d1 and d3 times c8 = cos(pi/4) (the only
// products), d2 times a power of i carried into the imaginary-coefficient
// part, a 4-point level on the sums and one on the twiddled differences;
// outputs 0 and 4 whole. Output k is output r*k mod 8 of the plain module
// (rcf_ct_2x4 with the odd differences d2 - v), whose twiddle products and
// sums are those of every odd root. Double precision only.
GtModule cooley_tukey_2x4_module(const std::string& c8);

// GoodThomas_3x2 (length 6): DirectSymmetric_3 (t1 = y1 + y2, d1 = y1 - y2,
// Y0 = y0 + t1, A1 = y0 - C1*t1, B1 = S1*d1; `c3` names C1 = 0.5 and
// S1 = sin(pi/3)) on (u0, u2, u4) and (u3, u5, u1), then Butterflies_2:
// U[(2k' + 3k'') mod 6]. With the root w6^r the 3-point modules run with
// w3^(2r), the butterflies with w2^(3r).
GtModule good_thomas_3x2_module(const SymmetricConsts& c3);

// A module on four-lane vectors, its outputs joined, with the root power
// `power` of its forward root.
FlModule fl_module(const GtModule& m, int power);

}  // namespace qfxgen

#endif
