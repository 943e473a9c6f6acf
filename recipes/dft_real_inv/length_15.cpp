// Real inverse DFT of length 15 from CCS, Pack and Perm: GoodThomas_3x5_H.
// Inner bins doubled first, except Im X[5]. Column 0 (X[0], X[5], conj X[5])
// through DirectSymmetric_3_H in the form of the length-3 kernel with the
// root raised to 5: Y[0,0] = r0 + a1, P = r0 - half*a1 (a1 = 2 Re X[5]),
// Q = sq3*Im X[5] (undoubled), Y[1,0] = P + Q, Y[2,0] = P - Q. Columns 1
// (X[3], conj X[7], conj X[2]) and 2 (X[6], conj X[4], X[1]) through the
// complex DirectSymmetric_3 with the root exp(-2*pi*i/3): A, D the pair sum
// and difference, Y[0] = E[0] + A, P = E[0] - half*A, Q = h*D,
// Y[1] = P - i*Q, Y[2] = P + i*Q. Rows: DirectSymmetric_5_H with the root
// raised to 3, output m to x[(5t + 3m) mod 15], in the form of the length-5
// kernel: y0 = (a1 + a2) + r0, cosine parts (c*a1 - c*a2) + r0 for
// frequency 1 and (r0 - c*a1) + c*a2 for frequency 2 (the written sums give
// the terms, not their association: our choice). In 32f P, Q, C(m) and S(m)
// are steps rounded once. Table: [2.0], half, sq3 = sqrt(3),
// h = sin(2*pi/3), C2 = -cos(4*pi/5), C1 = cos(2*pi/5), S2 = sin(4*pi/5),
// S1 = sin(2*pi/5), [2.0 in 32f], scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 15) {
  RealKernel K(Family::RealInverse, fmt, 15, p, QFX_RECIPE, "GoodThomas_3x5_H");
  const double h = sin2pi_f64(1, 3);
  real_inverse_table(K, {{"half", 0.5, "0.5"},
                         {"sq3", 2 * h, "1.7320508075688772"},
                         {"h", h, "0.8660254037844386"},
                         {"C2", -cos2pi_f64(2, 5), "0.8090169943749475"},
                         {"C1", cos2pi_f64(1, 5), "0.30901699437494745"},
                         {"S2", sin2pi_f64(2, 5), "0.5877852522924731"},
                         {"S1", sin2pi_f64(1, 5), "0.9510565162951535"}});
  // Column 0: Im X[5] undoubled, by sqrt(3).
  const GoodThomasH form{
      3, 5, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "sq3*b1"}}),
      direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)),
      direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123))};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K, {5})));
  InverseCounts want{64, 34, 13, 15, -1, -1, 22};
  want.split = p == Prec::F32 ? AddSubCounts{25, 16, 10, 13} : AddSubCounts{0, 0, 35, 29};
  return expect_inverse_counts(K.finish(), want);
}
