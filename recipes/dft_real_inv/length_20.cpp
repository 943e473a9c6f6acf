// Real inverse DFT of length 20 from CCS, Pack and Perm: GoodThomas_5x4_H.
// Inner bins doubled first. The self-conjugate columns 0 (X[0]; X[4], X[8])
// and 2 (X[10]; conj X[6], conj X[2]) through DirectSymmetric_5_H with the
// root raised to 4, in the form of the length-5 kernel: y0 = (a1 + a2) + r0,
// t1 = (c1*a1 - c2*a2) + r0, t2 = (r0 - c2*a1) + c1*a2. The Pack kernels
// run column 2 with its inner entries the other way round, so that its two
// cosine parts are (r0 - c2*a2) + c1*a1 and (c1*a2 - c2*a1) + r0 (a1, a2
// the doubled real parts of X[6], X[2]); the sine parts, two products each,
// give the same bits in either order. Column 1 (X[5], X[9], conj X[7],
// conj X[3], X[1]) through the complex DirectSymmetric_5 with the root
// exp(-2*pi*i/5): Y[0] = E[0] + (A1 + A2), cosine parts from E[0] left to
// right, E[0] + c1*A1 - c2*A2 and E[0] - c2*A1 + c1*A2. Rows:
// Butterflies_4_H (root power 5 = 1 mod 4): p = Y[t,0] + Y[t,2],
// q = Y[t,0] - Y[t,2], outputs p + a1, q - b1, p - a1, q + b1 to
// x[(4t + 5m) mod 20]. In 32f every cosine and sine part is a step rounded
// once. Table: [2.0], c1 = cos(2*pi/5), c2 = -cos(4*pi/5), s1 = sin(2*pi/5),
// s2 = sin(4*pi/5), [2.0 in 32f], scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 20) {
  RealKernel K(Family::RealInverse, fmt, 20, p, QFX_RECIPE, "GoodThomas_5x4_H");
  real_inverse_table(K, {{"c1", cos2pi_f64(1, 5), "0.30901699437494745"},
                         {"c2", -cos2pi_f64(2, 5), "0.8090169943749475"},
                         {"s1", sin2pi_f64(1, 5), "0.9510565162951535"},
                         {"s2", sin2pi_f64(2, 5), "0.5877852522924731"}});
  const auto lower = direct_symmetric_5_lower_case();
  GoodThomasH form{5, 4,
                   direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123), {}, lower),
                   direct_symmetric_inverse(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123),
                                            {{"t1", "r0 + C1*a1 - C2*a2"}}, lower),
                   butterflies_4_h_module()};
  if (fmt == Format::Pack)
    form.first_real_at[2] =
        direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123),
                                  {{"t1", "r0 - C2*a2 + C1*a1"}, {"t2", "C1*a2 - C2*a1 + r0"}}, lower);
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  InverseCounts want{86, 32, 18, 20, -1, -1, 16};
  want.split = p == Prec::F32 ? AddSubCounts{34, 28, 12, 12} : AddSubCounts{0, 0, 46, 40};
  return expect_inverse_counts(K.finish(), want);
}
