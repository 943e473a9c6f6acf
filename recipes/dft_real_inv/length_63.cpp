// Real inverse DFT of length 63 from CCS, Pack and Perm: GoodThomas_9x7_H,
// Good's map on both sides; the 9-point modules with the root
// W = exp(+2*pi*i*7/9), the 7-point modules with V = exp(+2*pi*i*2/7).
// Inner bins doubled first, except Im X[21], which enters only as
// sqrt(3)*Im X[21]. Column 0 (X[0], X'[7], X'[14], X'[21], X'[28]) through
// CooleyTukey_9_H with the root W: S0 from X[0] and X[21]; B from
// 2X[7], 2X[28], conj 2X[14]; the twiddles 280 and 200 degrees with Re U
// from the cosine and sine and E = h*Im U from their products with h;
// C = S0[m] - 0.5*Re U[m], outputs S0 + Re U, C - E, C + E. Columns 1, 2,
// 3 (bins 7*k1 + 9*k2 mod 63) through the complex CooleyTukey_3x3 with the
// root W: 3-point modules over (A[c], A[c+3], A[c+6]), the four twiddles
// 280, 200, 200 and 40 degrees as full complex products, 3-point modules
// over c. Rows: DirectSymmetric_7_H with the root V on (Z[r][0]; Y[r] of
// the columns 1, 2, 3): y0 = ((Z0 + a1) + a2) + a3, P_j from Z0 and then
// the terms k = 1, 2, 3, Q1 = (s2*b1 - s1*b3) - s3*b2,
// Q2 = (s1*b2 - s3*b1) - s2*b3, Q3 = (-s1*b1 - s2*b2) - s3*b3; output
// 7r + 9j is P_j - Q_j, 7r - 9j is P_j + Q_j. In 32f every C, D, E, twiddled
// part, P_j and Q_j is a step rounded once.
// Table: [2.0], 0.5, sqrt(3), h = sqrt(3)/2, cos 80, sin 80, sin 20,
// cos 20 (degrees), h times each of these four (the double products of the
// stored values), cos 40, sin 40, c2 = -cos(4*pi/7), c3 = -cos(6*pi/7),
// c1 = cos(2*pi/7), s1, s2, s3 = sin(2*pi*j/7), [2.0 in 32f], then the
// scale values.

#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/good_thomas.h"

QFX_REAL_RECIPE(RealInverse, 63) {
  RealKernel K(Family::RealInverse, fmt, 63, p, QFX_RECIPE, "GoodThomas_9x7_H");
  const double h = sin2pi_f64(1, 6);
  const double c80 = cos2pi_f64(2, 9), s80 = sin2pi_f64(2, 9), s20 = sin2pi_f64(1, 18), c20 = cos2pi_f64(1, 18);
  real_inverse_table(K, {{"half", 0.5, "0.5"},
                         {"sq3", 2 * h, "1.7320508075688772"},
                         {"h", h, "0.8660254037844386"},
                         {"c80", c80, "0.17364817766693036"},
                         {"s80", s80, "0.984807753012208"},
                         {"s20", s20, "0.3420201433256687"},
                         {"c20", c20, "0.9396926207859084"},
                         {"hc80", h * c80, "0.1503837331804353"},
                         {"hs80", h * s80, "0.8528685319524432"},
                         {"hs20", h * s20, "0.2961981327260238"},
                         {"hc20", h * c20, "0.8137976813493737"},
                         {"c40", cos2pi_f64(1, 9), "0.766044443118978"},
                         {"s40", sin2pi_f64(1, 9), "0.6427876096865394"},
                         {"C2", -cos2pi_f64(2, 7), "0.2225209339563144"},
                         {"C3", -cos2pi_f64(3, 7), "0.9009688679024191"},
                         {"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
                         {"S1", sin2pi_f64(1, 7), "0.7818314824680298"},
                         {"S2", sin2pi_f64(2, 7), "0.9749279121818236"},
                         {"S3", sin2pi_f64(3, 7), "0.4338837391175581"}});
  // The rows' sums are written for the root V; by name they are the sums of
  // the plain root's pairs 2 (P1, Q1), 3 (P2, Q2 negated) and 1 (P3, Q3
  // negated).
  const GoodThomasH form{
      9, 7, cooley_tukey_h_module(cooley_tukey_9_h()), cooley_tukey_3x3_inverse(),
      direct_symmetric_h_module(
          direct_symmetric_7_h_form(DirectSymmetricHOrder::Columns),
          {{"t1", "r0 + C1*a1 - C2*a2 - C3*a3"}, {"u2", "S2*b1 - S1*b3 - S3*b2"}, {"u3", "-(S1*b2 - S3*b1 - S2*b3)"}})};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K, {21})));
  // 488 additions and subtractions, 300 products by transform constants, 61
  // doublings, 63 scale products, 23 table entries; in 32f 164 steps and
  // 205 of the additions and subtractions in double.
  const KernelSpec k = expect_inverse_counts(K.finish(), {488, 300, 61, 63, 23, -1, 164});
  return expect_inverse_precision_totals(k, -1, p == Prec::F32 ? 205 : -1);
}
