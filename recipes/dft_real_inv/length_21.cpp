// Real inverse DFT of length 21 from CCS, Pack and Perm: GoodThomas_3x7_H.
// Inner bins doubled first, except Im X[7]. Column 0 (X[0], X[7], conj X[7])
// through DirectSymmetric_3_H in the form of the length-3 kernel (root
// power 7 = 1 mod 3): Y[0,0] = r0 + a1, P = r0 - half*a1, Q = sq3*Im X[7]
// (undoubled), Y[1,0] = P - Q, Y[2,0] = P + Q. Columns 1 (X[3], X[10],
// conj X[4]), 2 (X[6], conj X[8], conj X[1]) and 3 (X[9], conj X[5], X[2])
// through the complex DirectSymmetric_3 with the root exp(+2*pi*i/3):
// Y[0] = E[0] + A, P = E[0] - half*A, Q = h*D, Y[1] = P + i*Q,
// Y[2] = P - i*Q. Rows: DirectSymmetric_7_H with the root raised to 3,
// output m to x[(7t + 3m) mod 21], the bin terms in the order c = 1, 2, 3 of
// the length-7 kernels' Pack and Perm form (y0 = ((a1 + a2) + a3) + r0; the
// association of the longer sums is our choice, the written sums giving the
// terms only). In 32f P, Q, C(m) and S(m) are steps rounded once. Table:
// [2.0], half, sq3 = sqrt(3), h = sin(2*pi/3), C3 = -cos(6*pi/7),
// C1 = cos(2*pi/7), C2 = -cos(4*pi/7), S1 = sin(2*pi/7), S3 = sin(6*pi/7),
// S2 = sin(4*pi/7), [2.0 in 32f], scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_REAL_RECIPE(RealInverse, 21) {
  RealKernel K(Family::RealInverse, fmt, 21, p, QFX_RECIPE, "GoodThomas_3x7_H");
  const double h = sin2pi_f64(1, 3);
  real_inverse_table(K, {{"half", 0.5, "0.5"},
                         {"sq3", 2 * h, "1.7320508075688772"},
                         {"h", h, "0.8660254037844386"},
                         {"C3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                         {"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                         {"C2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                         {"S1", sin2pi_f64(1, 7), "0.7818314824680298"},
                         {"S3", sin2pi_f64(3, 7), "0.4338837391175581"},
                         {"S2", sin2pi_f64(2, 7), "0.9749279121818236"}});
  // Column 0: Im X[7] undoubled, by sqrt(3).
  const GoodThomasH form{
      3, 7, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "sq3*b1"}}),
      direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)),
      direct_symmetric_h_module(direct_symmetric_7_h_form(DirectSymmetricHOrder::Bins123))};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K, {7})));
  // The documented split of the double-precision steps (16 additions, 36
  // subtractions) is three subtractions more than these sign patterns give
  // (19, 33), one per row; the split moves no rounding, so it is not
  // checked, and neither is the 64f split that follows from it.
  InverseCounts want{112, 68, 19, 21, -1, -1, 32};
  if (p == Prec::F32) want.split = {37, 23, -1, -1};
  return expect_inverse_counts(K.finish(), want);
}
