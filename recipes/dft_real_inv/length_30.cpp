// Real inverse DFT of length 30 from CCS, Pack and Perm: GoodThomas_3x10_H,
// the 10-point rows themselves GoodThomas_5x2_H; every module with the plain
// root of its length (10 mod 3, 6 mod 5, 15 mod 2 are 1).
// Inner bins doubled first, except Im X[5] and Im X[10]. The Hermitian
// columns 0 (X[0], X[10]) and 5 (X[15], conj X[5]) through
// DirectSymmetric_3_H in the form of the length-3 kernel written with the
// real bin first: y0 = r + d, P = r - 0.5*d, Q = sqrt(3)*Im v (undoubled).
// The complex columns 2, 4, 7 and 9 (bins 10*j + 3*c mod 30; 1, 3, 6, 8
// are their conjugates) through the complex DirectSymmetric_3:
// Y0 = E0 + P, M = E0 - 0.5*P, R = h*D. Each row: two DirectSymmetric_5_H
// (b = 0 on Y[5b], Y[2+5b], Y[4+5b]), every output 0 and cosine part from
// the real bin, then the terms of a = 1, 2; then Butterflies_2_H. In 32f the
// middle values, the products by sqrt(3) and h, and every cosine and sine
// part of the 5-point modules are steps rounded once; in the CCS and Perm
// kernels (only) Im Y[0, 7] and Im Y[0, 9] are formed in double inside the
// two sine steps of row 0's b = 1 module, from their single terms.
// Table: [2.0], 0.5, sq3 = sqrt(3), h = sin(pi/3), c1 = cos(2*pi/5),
// c2 = -cos(4*pi/5), s1 = sin(2*pi/5), s2 = sin(4*pi/5), [2.0 in 32f], then
// the scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 30) {
  RealKernel K(Family::RealInverse, fmt, 30, p, QFX_RECIPE, "GoodThomas_3x10_H");
  const double h = sin2pi_f64(1, 6);
  real_inverse_table(K, {{"half", 0.5, "0.5"},
                         {"sq3", 2 * h, "1.7320508075688772"},
                         {"h", h, "0.8660254037844386"},
                         {"c1", cos2pi_f64(1, 5), "0.30901699437494745"},
                         {"c2", -cos2pi_f64(2, 5), "0.8090169943749475"},
                         {"s1", sin2pi_f64(1, 5), "0.9510565162951535"},
                         {"s2", sin2pi_f64(2, 5), "0.5877852522924731"}});
  GoodThomasH rows{5, 2,
                   direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                                             {{"t1", "r0 + C1*a1 - C2*a2"}}, direct_symmetric_5_lower_case()),
                   butterflies_2_inverse(), {"Butterflies_2_H", 2, butterflies_2_h}};
  GoodThomasH form{
      3, 10, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "sq3*b1"}}),
      direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)), good_thomas_h_module(rows)};
  form.complex_columns = {2, 4, 7, 9};
  if (p == Prec::F32 && fmt != Format::Pack) form.dc_imag_in_steps = {7, 9};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K, {5, 10})));
  // 158 additions and subtractions, 68 products, 26 doublings, 30 scale
  // products; 44 steps in 32f.
  InverseCounts want{158, 68, 26, 30, -1, -1, 44};
  // The additions and subtractions in each precision as documented.
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 85, 73}
               : fmt == Format::Pack ? AddSubCounts{64, 48, 21, 25} : AddSubCounts{64, 46, 21, 27};
  return expect_inverse_counts(K.finish(), want);
}
