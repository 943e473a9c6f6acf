// Complex DFT of length 20, both directions and precisions, each with a twin
// for misaligned arrays. Forward roots: Butterflies_4 w4, DirectSymmetric_5
// w5^4; the inverse kernels conjugate every root (w4^3, w5) and are
// otherwise the forward kernels: the same stages, module forms, lane groups
// and counts. Output (k1, k2) is X[(F2*k1 + F1*k2) mod 20].
// The 5-point module over y0..y4 (the order of its sums is free; chosen as
// in the building-block forms): t1 = y1 + y4, t2 = y2 + y3, d1 = y1 - y4,
// d2 = y3 - y2; Y0 = y0 + (t1 + t2); A1 = y0 + cos(2pi/5)*t1 -
// |cos(4pi/5)|*t2, A2 = y0 - |cos(4pi/5)|*t1 + cos(2pi/5)*t2;
// B1 = sin(2pi/5)*d1 - sin(4pi/5)*d2, B2 = sin(4pi/5)*d1 + sin(2pi/5)*d2.
// 32fc (FourLaneSplit): GoodThomas_4x5. The 4-point modules of the columns
// (x[4*j2], x[4*j2 + 5], x[4*j2 + 10], x[4*j2 + 15]) (indices mod 20),
// j2 = 0..3 in lanes 0..3 and j2 = 4 in lane 0 of a second group (lanes
// 1..3: +0.0); transposes; the four 5-point modules k1 = 0..3 in lanes 0..3;
// outputs paired by lanes (X[0], X[5]), (X[10], X[15]), ... Table:
// cos(2pi/5), -cos(4pi/5), then forward sin(4pi/5), sin(2pi/5) and inverse
// sin(2pi/5), sin(4pi/5) (four lanes each); 1/sqrt(20), 1/20, 1.
// 64fc (RealCoefficientForm): GoodThomas_5x4. The 5-point modules of the
// columns (x[5*j2], x[5*j2 + 4], ..., x[5*j2 + 16]) give the sums whole and
// A_k, B_k apart; the 4-point module on the sums and on C and S of each
// pair, P and Q as the scheme forms them, one product by i per output pair.
// Table: (1, 1), cos(2pi/5), -cos(4pi/5), then forward sin(2pi/5),
// sin(4pi/5) and inverse sin(4pi/5), sin(2pi/5), the sign mask, 1/sqrt(20),
// 1/20.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_COMPLEX_RECIPE(20) {
  ComplexKernel d(20, dir, p);
  const bool fwd = dir == Direction::Forward;
  const StageModule five = direct_symmetric_module(direct_symmetric_5_form(SineForm::Real, ZeroSum::PairsFirst),
                                                   SymmetricConsts{{"cos1", "cos2"}, {"sin1", "sin2"}, {}});
  GoodThomasForm f;
  if (p == Prec::F32) {
    d.scheme = "GoodThomas_4x5 (Butterflies_4, DirectSymmetric_5)";
    d.constants = {lanes4("cos1", cos2pi_f32(1, 5)), lanes4("cos2", -cos2pi_f32(2, 5))};
    if (fwd)
      d.constants.insert(d.constants.end(), {lanes4("sin2", sin2pi_f32(2, 5)), lanes4("sin1", sin2pi_f32(1, 5))});
    else
      d.constants.insert(d.constants.end(), {lanes4("sin1", sin2pi_f32(1, 5)), lanes4("sin2", sin2pi_f32(2, 5))});
    d.printed_rsqrt = "0.2236068";
    d.printed_recip = "0.05";
    f.f1 = 4;
    f.f2 = 5;
    f.first = butterflies_4_module();
    f.second = five;
    f.columns = {{0, 1, 2, 3}, {4}};
    f.rows = {{0, 1, 2, 3}};
  } else {
    d.scheme = "GoodThomas_5x4 (DirectSymmetric_5, Butterflies_4)";
    d.constants = {real_pair("cos1", cos2pi_f64(1, 5)), real_pair("cos2", -cos2pi_f64(2, 5))};
    if (fwd)
      d.constants.insert(d.constants.end(), {real_pair("sin1", sin2pi_f64(1, 5)), real_pair("sin2", sin2pi_f64(2, 5))});
    else
      d.constants.insert(d.constants.end(), {real_pair("sin2", sin2pi_f64(2, 5)), real_pair("sin1", sin2pi_f64(1, 5))});
    d.constants.push_back(sign_mask());
    d.printed_rsqrt = "0.22360679774997896";
    d.printed_recip = "0.05";
    f.f1 = 5;
    f.f2 = 4;
    f.first = five;
    f.second = butterflies_4_module();
  }
  set_good_thomas(d, f);
  // 64 products by transform constants, 40 by s, 208 additions; in four
  // lanes 26 multiplications (10 of them the scale) and 64 additions.
  return p == Prec::F32 ? d.counts(4 * 64, 4 * 26) : d.counts(208, 64 + 40);
}
