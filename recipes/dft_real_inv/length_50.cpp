// Real inverse DFT of length 50 from CCS, Pack and Perm: GoodThomas_25x2_H.
// Inner bins doubled first. Column 0 (the even bins X[2*k1]) and column 1
// (the odd bins X[(2*k1 + 25) mod 50], a bin above 25 the conjugate of its
// mirror) are both Hermitian; each goes through its own CooleyTukey_25_H
// with the root raised to 2, k1 = a + 5*b, q = m + 5*j:
//  - a = 0: DirectSymmetric_5_H in the form of the length-5 kernel,
//    out_0 = (R1 + R2) + Z0, A = (Z0 - c1*R1) + c2*R2,
//    B = (c2*R1 - c1*R2) + Z0, S = s1*I1 - s2*I2, T = s2*I1 + s1*I2
//    (c1 = cos(pi/5), c2 = cos(2*pi/5), s1 = sin(pi/5), s2 = sin(2*pi/5));
//    the Pack kernels form column 1's two cosine sums in the other
//    association, A = (c2*R2 - c1*R1) + Z0 and B = (Z0 - c1*R2) + c2*R1;
//  - a = 1, 2: the complex DirectSymmetric_5 with the inverse root,
//    out_0 = (P + Z0) + Q, Ca = (Z0 - c1*P) + c2*Q, Cb = (Z0 + c2*P) - c1*Q,
//    except Im Ca = (Im Z0 + c2*Im Q) - c1*Im P in column 1;
//  - every module of the first stage relabelled z_a[m] = out_(2m mod 5);
//  - the twiddles w^(2*a*m), w = exp(+2*pi*i/25), four products each;
//  - the second stage, DirectSymmetric_5_H on (t_0[m]; t_1[m], t_2[m]),
//    out_0 = (Z0 + R1) + R2, A = (Z0 - c1*R1) + c2*R2,
//    B = (Z0 + c2*R1) - c1*R2, relabelled y[m + 5*j] = out_(2j mod 5).
// Then Butterflies_2_H: x[2q] = y_0[q] + y_1[q], x[2q + 25] = y_0[q] - y_1[q].
// In 32f A, B, S, T, Ca, Cb, the sine sums and every twiddled part are steps
// rounded once; in the CCS and Perm kernels the imaginary part of out_0 of
// each complex module, (Im P + Im Z0) + Im Q, is summed in double inside the
// sine steps of the second-stage module of m = 0 from its three single
// terms.
// Table: [2.0], cos(pi/5), cos(2*pi/5), sin(2*pi/5), sin(pi/5), the
// magnitudes of the cosines and sines of w^2, w^8, w^4, w^6, w^16 (sine
// first), w^12, [2.0 in 32f], then the scale values.

#include "gen/constants.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

// The 25-point module of column `column`.
CooleyTukeyH module25(Format fmt, Prec p, int column) {
  CooleyTukeyH ct;
  ct.n1 = ct.n2 = 5;
  const bool pack = fmt == Format::Pack;
  // In the names of the modules: C1 = cos(2*pi/5), C2 = cos(pi/5),
  // S1 = sin(2*pi/5), S2 = sin(pi/5); t1 is B, t2 is A.
  ct.residue0 = direct_symmetric_h_module(
      direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123),
      pack && column == 1 ? FormOverrides{{"t1", "r0 - C2*a2 + C1*a1"}, {"t2", "C1*a2 - C2*a1 + r0"}}
                          : FormOverrides{});
  ct.residues = direct_symmetric_inverse(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                                         {{"y0", "a1 + r0 + a2"}, {"t1", "r0 + C1*a1 - C2*a2"}}, {},
                                         column == 1 ? FormOverrides{{"t2", "r0 + C1*a2 - C2*a1"}} : FormOverrides{});
  ct.columns = direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                                         {{"t1", "r0 + C1*a1 - C2*a2"}});
  ct.dc_imag_in_steps = p == Prec::F32 && !pack;
  return ct;
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 50) {
  RealKernel K(Family::RealInverse, fmt, 50, p, QFX_RECIPE, "GoodThomas_25x2_H");
  real_inverse_table(K, {{"C2", -cos2pi_f64(2, 5), "0.80901699437494745"},
                         {"C1", cos2pi_f64(1, 5), "0.30901699437494745"},
                         {"S1", sin2pi_f64(1, 5), "0.95105651629515353"},
                         {"S2", sin2pi_f64(2, 5), "0.58778525229247314"},
                         {"c2_25", cos2pi_f64(2, 25), "0.87630668004386358"},
                         {"s2_25", sin2pi_f64(2, 25), "0.48175367410171527"},
                         {"c8_25", -cos2pi_f64(8, 25), "0.42577929156507266"},
                         {"s8_25", sin2pi_f64(8, 25), "0.90482705246601958"},
                         {"c4_25", cos2pi_f64(4, 25), "0.53582679497899666"},
                         {"s4_25", sin2pi_f64(4, 25), "0.84432792550201508"},
                         {"c6_25", cos2pi_f64(6, 25), "0.062790519529313374"},
                         {"s6_25", sin2pi_f64(6, 25), "0.99802672842827156"},
                         {"s16_25", -sin2pi_f64(16, 25), "0.77051324277578925"},
                         {"c16_25", -cos2pi_f64(16, 25), "0.63742398974868975"},
                         {"c12_25", -cos2pi_f64(12, 25), "0.99211470131447788"},
                         {"s12_25", sin2pi_f64(12, 25), "0.12533323356430426"}});
  GoodThomasH form{25, 2, cooley_tukey_h_module(module25(fmt, p, 0)), {}, {"Butterflies_2_H", 2, butterflies_2_h}};
  form.first_real_at[1] = cooley_tukey_h_module(module25(fmt, p, 1));
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 354 additions and subtractions, 224 products by transform constants,
  // 48 doublings, 50 scale products, 20 table entries; in 32f 112 steps,
  // 128 widenings (132 in Pack) and 160 (152) of the additions and
  // subtractions in double.
  const bool pack = fmt == Format::Pack;
  const KernelSpec k = expect_inverse_counts(K.finish(), {354, 224, 48, 50, 20, pack ? 132 : 128, 112});
  return expect_inverse_precision_totals(k, -1, p == Prec::F32 ? (pack ? 152 : 160) : -1);
}
