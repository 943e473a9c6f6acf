// Real inverse DFT of length 40 from CCS, Pack and Perm: GoodThomas_5x8_H.
// Inner bins doubled first. The self-conjugate columns 0 (X[0]; X[8], X[16])
// and 4 (X[20]; conj X[12], conj X[4]) through DirectSymmetric_5_H with the
// root raised to 3, in the form of the length-5 kernel: out_0 =
// (R1 + R2) + Z0, A = (Z0 - c1*R1) + c2*R2, B = (c2*R1 - c1*R2) + Z0,
// S = s1*I1 - s2*I2, T = s2*I1 + s1*I2. The Pack kernels form the two cosine
// parts of column 4 the other way round: A = (c2*R2 - c1*R1) + Z0 and
// B = (Z0 - c1*R2) + c2*R1. Columns 1, 2, 3 (bins 8*k1 + 5*c mod 40) through
// the complex DirectSymmetric_5 with the inverse root raised to 3:
// out_0 = (P + Z0) + Q, Ca = (Z0 - c1*P) + c2*Q, Cb = (Z0 + c2*P) - c1*Q,
// the sine parts of two products each. Rows: CooleyTukey_8_H with the root
// raised to 5 (two products by 1/sqrt(2)), output m to x[(8r + 25m) mod 40].
// In 32f every cosine and sine part and each product by 1/sqrt(2) is a step
// rounded once. Table: [2.0], c1 = cos(pi/5), c2 = cos(2*pi/5),
// s1 = sin(pi/5), s2 = sin(2*pi/5), h = 1/sqrt(2), [2.0 in 32f], then the
// scale values.
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"
#include "schemes/split_radix.h"

QFX_REAL_RECIPE(RealInverse, 40) {
  RealKernel K(Family::RealInverse, fmt, 40, p, QFX_RECIPE, "GoodThomas_5x8_H");
  real_inverse_table(K, {{"c1", -cos2pi_f64(2, 5), "0.8090169943749475"},
                         {"c2", cos2pi_f64(1, 5), "0.30901699437494745"},
                         {"s1", sin2pi_f64(2, 5), "0.5877852522924731"},
                         {"s2", sin2pi_f64(1, 5), "0.9510565162951535"},
                         {"h", cos2pi_f64(1, 8), "0.7071067811865476"}});
  // The module's magnitudes of cos(2*pi/5), cos(4*pi/5), sin(2*pi/5) and
  // sin(4*pi/5) under this table's names.
  const std::map<std::string, std::string> names{{"C1", "c2"}, {"C2", "c1"}, {"S1", "s2"}, {"S2", "s1"}};
  GoodThomasH form{5, 8,
                   direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123), {}, names),
                   direct_symmetric_inverse(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123),
                                            {{"y0", "a1 + r0 + a2"}, {"t1", "r0 + C1*a1 - C2*a2"}}, names),
                   {"", 8, split_radix_h}};
  if (fmt == Format::Pack)
    form.first_real_at[4] =
        direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123),
                                  {{"t1", "r0 - C2*a2 + C1*a1"}, {"t2", "C1*a2 - C2*a1 + r0"}}, names);
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 220 additions and subtractions, 74 products, 38 doublings, 40 scale
  // products; in 32f 50 widenings and 42 steps rounded once.
  InverseCounts want{220, 74, 38, 40, -1, 50, 42};
  // The documented totals in each precision: 172 single and 48 double
  // additions and subtractions in 32f.
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 172 : 0,
                                         p == Prec::F32 ? 48 : 220);
}
