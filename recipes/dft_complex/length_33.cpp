// Complex DFT of length 33, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_11x3. Three DirectSymmetric_11 on the
// columns (x[11*j2], x[11*j2 + 3], ..., x[11*j2 + 30]) (indices mod 33),
// then eleven DirectSymmetric_3, module k1 on the outputs k1 of the columns;
// output (k1, k2) is X[(3*k1 + 11*k2) mod 33] (module k1's first output is
// X[3*k1]). Forward roots w11^3 and w3^2; the inverse kernels conjugate
// them (w11^8, w3) and are otherwise the forward kernels: the same stages,
// lane groups and counts, the sine rows of the tables in another order.
// The 11-point module over y0..y10 (c_m = |cos(2pi*m/11)|,
// s_m = sin(2pi*m/11)); the order of the terms of each sum is free and is
// chosen as the building-block forward kernel of 11 adds them:
//   t_j = y_j + y_(11-j) (j = 1..5); Y0 = y0 + (t1 + (t5 + (t3 + (t4 + t2))));
//   A1 = c1*t1 + y0 - c5*t5 - c3*t3 - c4*t4 + c2*t2,
//   A2 = c2*t1 + c1*t5 + y0 - c5*t3 - c3*t4 - c4*t2,
//   A3 = y0 - c3*t1 - c4*t5 + (c2*t3 + c1*t4) - c5*t2,
//   A4 = y0 - c4*t1 + (c2*t5 + c1*t3) - c5*t4 - c3*t2,
//   A5 = y0 - c5*t1 - c3*t5 - c4*t3 + (c2*t4 + c1*t2).
// The forward kernels pair the slots (1, 10), (6, 5), (3, 8), (7, 4),
// (9, 2) as the building-block kernel does, d1 = y1 - y10, d3 = y3 - y8,
// e5 = y6 - y5, e4 = y7 - y4, e2 = y9 - y2, and take its sine sums
// (direct_symmetric_11_form):
//   -B1 = s5*e5 - s1*d1 - s3*d3 + (s4*e4 + s2*e2),
//   -B2 = s5*d3 - (s2*d1 + s1*e5) - s3*e4 + s4*e2,
//   B3 = s3*d1 - s4*e5 - s2*d3 - s1*e4 + s5*e2,
//   -B4 = s5*e4 - (s4*d1 + (s2*e5 + s1*d3)) - s3*e2,
//   -B5 = s3*e5 - s5*d1 - s4*d3 - s2*e4 - s1*e2.
// The inverse kernels take every difference in index order,
// d_j = y_j - y_(11-j), with the same sums, the terms of the reversed
// differences changing sign (direct_symmetric_11_index_pairs_form): the same
// operations on exactly negated values.
// The 3-point module: T = y1 + y2, U = y1 - y2; Z0 = y0 + T;
// E = y0 - 0.5*T; F = sin(pi/3)*U; Z1, Z2 = E -/+ i*F for the root w3.
// 32fc (FourLaneSplit): the 11-point modules in lanes 0..2 (lane 3: +0.0),
// every output whole; transposes; the 3-point modules k1 = 0..3, 4..7 in
// lanes 0..3 and 8..10 in lanes 0..2 of a third group (lane 3: +0.0);
// outputs paired by lanes, those of lane 2 of the third group one to a
// vector. Table: c3, c4, c2, c1, c5, then forward s3, s4, s2, s1, s5 and
// inverse s4, s3, s2, s1, s5, then 0.5, sin(pi/3) (four lanes each);
// 1/sqrt(33), 1/33, 1.
// 64fc (RealCoefficientForm): the column sums whole and A_k, B_k apart; the
// 3-point module on the sums (X[0], X[11], X[22]) with i*F from the
// exchanged U times (-sin(pi/3), +sin(pi/3)), and with real coefficients
// on the A and on the B of each pair: E = A0 + (A1 + A2),
// P = A0 - 0.5*(A1 + A2), R = sin(pi/3)*(A1 - A2) and the same of the B;
// the outputs (P -/+ S') -/+ i*(Q' +/- R) as the scheme forms them (S', Q'
// the values of the B), one product by i per output pair. Table: (1, 1),
// c3, c4, c2, c1, c5, then forward s4, s3, s2, s1, s5 and inverse s3, s4,
// s2, s1, s5, then 0.5, sin(pi/3), the sign mask,
// (-sin(pi/3), +sin(pi/3)), 1/sqrt(33), 1/33.
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

// The 11-point rows of the documented tables, in the single-precision
// forward order: name, sine, m, printed single and double values.
struct Row11 {
  const char* name;
  bool sine;
  int m;
  const char* f32;
  const char* f64;
};
const Row11 kRows[10] = {
    {"cos3", false, 3, "0.142314836", "0.14231483827328514"}, {"cos4", false, 4, "0.654860735", "0.6548607339452851"},
    {"cos2", false, 2, "0.415415019", "0.41541501300188644"}, {"cos1", false, 1, "0.841253519", "0.8412535328311812"},
    {"cos5", false, 5, "0.959492981", "0.9594929736144974"},  {"sin3", true, 3, "0.989821434", "0.9898214418809327"},
    {"sin4", true, 4, "0.755749583", "0.7557495743542583"},   {"sin2", true, 2, "0.909631968", "0.9096319953545183"},
    {"sin1", true, 1, "0.540640831", "0.5406408174555976"},   {"sin5", true, 5, "0.281732559", "0.28173255684142967"}};

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE(33) {
  ComplexKernel d(33, dir, p);
  d.scheme = "GoodThomas_11x3 (DirectSymmetric_11, DirectSymmetric_3)";
  const bool fwd = dir == Direction::Forward;
  // The sine rows 3 and 4 (sin3, sin4) stand exchanged in the forward
  // double and the inverse single-precision tables.
  const bool exchanged = fwd == (p == Prec::F64);
  for (int i = 0; i < 10; ++i) {
    const Row11& r = kRows[exchanged && (i == 5 || i == 6) ? 11 - i : i];
    d.constants.push_back(module_magnitude(p, r.name, r.sine, r.m, 11, p == Prec::F32 ? r.f32 : r.f64));
  }
  GoodThomasForm f = good_thomas_form(
      direct_symmetric_module(
          fwd ? direct_symmetric_11_form(Direction::Forward) : direct_symmetric_11_index_pairs_form(),
          SymmetricConsts{{"cos1", "cos2", "cos3", "cos4", "cos5"}, {"sin1", "sin2", "sin3", "sin4", "sin5"}, {}}),
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"h"}, {}}));
  if (p == Prec::F32) {
    d.constants.insert(d.constants.end(), {lanes4("half", printed_f32("1/2", 0.5f, "0.5")),
                                           lanes4("h", printed_f32("sin(pi/3)", sin2pi_f32(1, 3), "0.866025388"))});
    d.printed_rsqrt = "0.17407766";
    d.printed_recip = "0.030303031";
  } else {
    const double h = printed_f64("sin(pi/3)", sin2pi_f64(1, 3), "0.8660254037844386");
    d.constants.insert(d.constants.end(),
                       {real_pair("half", printed_f64("1/2", 0.5, "0.5")), real_pair("h", h), sign_mask(),
                        signed_pair("ih", h)});
    f.second = with_whole_form(f.second, direct_symmetric_3_form(SineForm::SignedPair), {{"half"}, {}, {"ih"}});
    d.printed_rsqrt = "0.17407765595569785";
    d.printed_recip = "0.030303030303030304";
  }
  f.columns = {{0, 1, 2}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10}};
  set_good_thomas(d, f);
  // 344 products by transform constants, 66 by s, 552 additions; in four
  // lanes 130 multiplications (18 of them the scale) and 176 additions.
  return p == Prec::F32 ? d.counts(4 * 176, 4 * 130) : d.counts(552, 344 + 66);
}
