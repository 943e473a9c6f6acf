// Complex DFT of length 21, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_7x3. Three DirectSymmetric_7 on the
// columns (x[7*j2], x[7*j2 + 3], ..., x[7*j2 + 18]) (indices mod 21), then
// seven DirectSymmetric_3, module k1 on the outputs k1 of the columns;
// output (k1, k2) is X[(3*k1 + 7*k2) mod 21]. Forward roots w7^3 and w3; the
// inverse kernels conjugate them (w7^4, w3^2) and are otherwise the forward
// kernels: the same stages, module forms, lane groups and counts.
// The 7-point module (the order of its sums is free; chosen as in the
// building-block kernel of length 7): t_j = y_j + y_(7-j), d_j = y_j -
// y_(7-j); Y0 = y0 + (t1 + (t2 + t3)); A1 = y0 + c1*t1 - c2*t2 - c3*t3,
// A2 = y0 - c2*t1 - c3*t2 + c1*t3, A3 = y0 - c3*t1 + c1*t2 - c2*t3;
// B1 = s1*d1 + s2*d2 + s3*d3, B2 = s2*d1 - (s3*d2 + s1*d3),
// B3 = s3*d1 - s1*d2 + s2*d3 (c_m = |cos(2*pi*m/7)|, s_m = sin(2*pi*m/7)).
// The 3-point module: T = y1 + y2, U = y1 - y2; Z0 = y0 + T; E = y0 -
// 0.5*T; F = sin(pi/3)*U; Z1, Z2 = E -/+ i*F for the root w3.
// 32fc (FourLaneSplit): the 7-point modules in lanes 0..2 (lane 3: +0.0),
// every output whole; transposes; the 3-point modules k1 = 0..3 in lanes
// 0..3 and k1 = 4..6 in lanes 0..2 of a second group; outputs paired by
// lanes, those of module 6 one to a vector. Table: c3, c1, c2, then forward
// s3, s1, s2 and inverse s2, s3, s1, then 0.5, sin(2pi/3) (four lanes
// each); 1/sqrt(21), 1/21, 1.
// 64fc (RealCoefficientForm): the column sums whole and A_k, B_k apart; the
// 3-point module on the sums with i*F from the exchanged U times
// (-sin(2pi/3), +sin(2pi/3)), and with real coefficients on C and S of each
// pair; P and Q as the scheme forms them, one product by i per output pair.
// Table: (1, 1), c3, c1, c2, then forward s2, s3, s1 and inverse s3, s1,
// s2, then 0.5, sin(2pi/3), the sign mask, (-sin(2pi/3), +sin(2pi/3)),
// 1/sqrt(21), 1/21.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

QFX_COMPLEX_RECIPE(21) {
  ComplexKernel d(21, dir, p);
  d.scheme = "GoodThomas_7x3 (DirectSymmetric_7, DirectSymmetric_3)";
  const bool fwd = dir == Direction::Forward;
  GoodThomasForm f;
  f.f1 = 7;
  f.f2 = 3;
  f.first =
      direct_symmetric_module(direct_symmetric_7_form(), SymmetricConsts{{"c1", "c2", "c3"}, {"s1", "s2", "s3"}, {}});
  f.second = direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"h"}, {}});
  if (p == Prec::F32) {
    auto c = [](const char* name, float v) { return lanes4(name, v); };
    d.constants = {c("c3", -cos2pi_f32(3, 7)), c("c1", cos2pi_f32(1, 7)), c("c2", -cos2pi_f32(2, 7))};
    const TableEntry s1 = c("s1", sin2pi_f32(1, 7)), s2 = c("s2", sin2pi_f32(2, 7)), s3 = c("s3", sin2pi_f32(3, 7));
    if (fwd)
      d.constants.insert(d.constants.end(), {s3, s1, s2});
    else
      d.constants.insert(d.constants.end(), {s2, s3, s1});
    d.constants.insert(d.constants.end(), {c("half", 0.5f), c("h", sin2pi_f32(1, 3))});
    d.printed_rsqrt = "0.2182179";
    d.printed_recip = "0.04761905";
  } else {
    d.constants = {real_pair("c3", -cos2pi_f64(3, 7)), real_pair("c1", cos2pi_f64(1, 7)),
                   real_pair("c2", -cos2pi_f64(2, 7))};
    const TableEntry s1 = real_pair("s1", sin2pi_f64(1, 7)), s2 = real_pair("s2", sin2pi_f64(2, 7)),
                     s3 = real_pair("s3", sin2pi_f64(3, 7));
    if (fwd)
      d.constants.insert(d.constants.end(), {s2, s3, s1});
    else
      d.constants.insert(d.constants.end(), {s3, s1, s2});
    d.constants.insert(d.constants.end(), {real_pair("half", 0.5), real_pair("h", sin2pi_f64(1, 3)), sign_mask(),
                                           signed_pair("ih", sin2pi_f64(1, 3))});
    f.second = with_whole_form(f.second, direct_symmetric_3_form(SineForm::SignedPair), {{"half"}, {}, {"ih"}});
    d.printed_rsqrt = "0.2182178902359924";
    d.printed_recip = "0.047619047619047616";
  }
  f.columns = {{0, 1, 2}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6}};
  set_good_thomas(d, f);
  // 136 products by transform constants, 42 by s, 264 additions; in four
  // lanes 56 multiplications (12 of them the scale) and 84 additions.
  return p == Prec::F32 ? d.counts(4 * 84, 4 * 56) : d.counts(264, 136 + 42);
}
