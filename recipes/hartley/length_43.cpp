// Hartley transform of length 43: the module RaderHartley_43 (g = 3,
// g^-1 = 29, M = 42; schemes/hartley.h), then ScaleStep. Both
// transforms of length 42 use the maps q = (21*j1 + 6*j2 + 14*j3) mod 42 and
// k = (21*k1 + 6*k2 + 14*k3) mod 42 (j1, k1 of the factor 2, j2, k2 of 7,
// j3, k3 of 3); the 7-point and 3-point modules run with the conjugates of
// their plain roots:
//   forward GoodThomas_2x7x3_R: Butterflies_2_R on (a[q], a[q+21]), then on
//     each of the two real columns GoodThomas_7x3_R: DirectSymmetric_7_R on
//     the three groups, DirectSymmetric_3_R on column 0 and the complex
//     DirectSymmetric_3 on columns 1 to 3;
//   products P[21] = (sqrt(43)/42)*A[21], P[k] = A[k]*C[k], the imaginary
//     parts of P[7] and P[14] formed by their pairs times sqrt(3)/2;
//   inverse GoodThomas_3x2x7_H: DirectSymmetric_3_H on the bin triples
//     (0, 14, 28) and (21, 35, 7) (multiplying by 0.5 only), the complex
//     DirectSymmetric_3 on (k, k+14, k+28) for k = 1 .. 6 (the columns 5, 10,
//     1, 6, 11, 2 of the map); then on each row GoodThomas_2x7_H:
//     Butterflies_2 (real on column 0, complex on 1 to 3) and
//     DirectSymmetric_7_H on each half.
// Table: |cos(2*pi*t/7)| and then sin(2*pi*t/7) for t = 3, 1, 2, 0.5,
// sqrt(3)/2, 1/42, the pairs |Re C[k]|, |Im C[k]| of the bins 1 to 20 (Im
// first for k = 1, 5, 11, 15, 16), sqrt(43)/42, sqrt(3)/2 times |Re C[14]|,
// |Im C[14]|, |Im C[7]|, |Re C[7]| (the double products of the stored
// values), then the scale values. The stored |Im C[1]|, s3*|Im C[14]| and
// s3*|Im C[7]| lie one unit below the doubles nearest to their formulas.
#include "gen/constants.h"
#include "schemes/butterflies.h"
#include "schemes/good_thomas.h"
#include "schemes/hartley.h"
#include "algebra/network.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

void add_constants(RealKernel& K) {
  auto C = [](const std::string& name) { return rader_hartley_constant(43, name); };
  const double s3 = sin2pi_f64(1, 3);
  std::vector<TableConstant> c = {
      {"C3", -cos2pi_f64(3, 7), "0.9009688679024191"}, {"C1", cos2pi_f64(1, 7), "0.6234898018587335"},
      {"C2", -cos2pi_f64(2, 7), "0.2225209339563144"}, {"S3", sin2pi_f64(3, 7), "0.4338837391175581"},
      {"S1", sin2pi_f64(1, 7), "0.7818314824680298"},  {"S2", sin2pi_f64(2, 7), "0.9749279121818236"},
      {"C1_3", 0.5, ""},                               {"S1_3", s3, ""},
      {"k0", C("k0"), ""},
  };
  add_spectrum_pairs(c, 20, "cr", "ci", {1, 5, 11, 15, 16}, C,
                     {{"cr1", "0.08222826754004824"}, {"ci1", "0.30123774821825133", -1}});
  c.push_back({"kn", C("kn"), "0.15612948867385715"});
  c.push_back({"qcr14", s3 * C("cr14"), "0.19928292074129883"});
  c.push_back({"qci14", s3 * C("ci14"), "0.18279925930237645", -1});
  c.push_back({"qci7", s3 * C("ci7"), "0.26941944816959057", -1});
  c.push_back({"qcr7", s3 * C("cr7"), "0.023289754156571713"});
  add_table_constants(K, c);
}

RaderHartleyForm form() {
  RaderHartleyForm f;
  f.p = 43;
  f.g = 3;
  DirectSymmetricRForm three = direct_symmetric_3_r_form();
  three.constant_suffix = "_3";
  const GoodThomasR twentyone{7,
                              3,
                              direct_symmetric_r(7, direct_symmetric_7_r_form(), ConjugateForm::Negated),
                              direct_symmetric_r(3, three, ConjugateForm::Negated),
                              direct_symmetric_3_complex("C1_3", "S1_3"),
                              {}};
  const GoodThomasR fortytwo{
      2,
      21,
      butterflies_2_r(),
      good_thomas_r_module(twentyone),
      good_thomas_complex(7, 3, complex_of(direct_symmetric_r(7, direct_symmetric_7_r_form(), ConjugateForm::Negated)),
                          direct_symmetric_3_complex("C1_3", "S1_3")),
      {}};
  f.forward = good_thomas_r_module(fortytwo);
  f.folded = {7, 14};
  const std::map<std::string, std::string> c3 = {{"half", "C1_3"}, {"h", "S1_3"}};
  const GoodThomasH rows{2, 7, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(),
                         direct_symmetric_h_module(direct_symmetric_7_h_form(DirectSymmetricHOrder::Columns))};
  GoodThomasH outer{
      3, 14, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "b1"}}, c3),
      direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {}, c3),
      good_thomas_h_module(rows)};
  outer.complex_columns = {5, 10, 1, 6, 11, 2};
  f.inverse = good_thomas_h_module(outer);
  return f;
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 43) {
  RealKernel K(Family::Hartley, Format::CCS, 43, p, QFX_RECIPE, "RaderHartley_43");
  add_constants(K);
  run_rader_hartley(K, form());
  // 352 products and 574 additions; in 32f 352 products and 249 additions
  // in double, 168 steps rounded once (the cosine and sine parts of the
  // modules, both parts of each product, z and P[21]).
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 352, 168, 0), 574, 352 + 43), 249);
}
