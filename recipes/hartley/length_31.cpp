// Hartley transform of length 31: the module RaderHartley_31 (g = 3,
// g^-1 = 21, M = 30; schemes/hartley.h), then ScaleStep. Both
// transforms of length 30 use the maps q = (15*j1 + 10*j2 + 6*j3) mod 30 and
// k = (15*k1 + 10*k2 + 6*k3) mod 30, every module with the plain root:
//   forward GoodThomas_2x3x5_R: Butterflies_2_R on (a[q], a[q+15]), then on
//     each of the two real columns GoodThomas_3x5_R: DirectSymmetric_3_R on
//     the five groups, DirectSymmetric_5_R on column 0 and the complex
//     DirectSymmetric_5 on column 1;
//   products P[15] = (sqrt(31)/30)*A[15], P[k] = A[k]*C[k];
//   inverse GoodThomas_2x3x5_H: a real Butterflies_2 on (z, P[15]) and the
//     complex Butterflies_2 on (P[k], conj P[15-k]) for k = 1 .. 7 (the
//     columns 1, 2, 3, 8, 9, 10, 11 of the map); then on each half
//     GoodThomas_3x5_H: DirectSymmetric_3_H on column 0, the complex
//     DirectSymmetric_3 on columns 1 and 2, and DirectSymmetric_5_H on each
//     row. In 32f the last modules of the rows j = 0 take the imaginary
//     parts of the complex columns' outputs 0 as sums formed in double
//     inside their sine steps.
// Table: 0.5, sqrt(3)/2, |cos(2*pi*t/5)| and then sin(2*pi*t/5) for
// t = 2, 1, 1/30, the pairs |Re C[k]|, |Im C[k]| of the bins 1 to 14 (Im
// first for k = 1, 7, 9), sqrt(31)/30, then the scale values.
#include "modules/hartley/modules.h"

#include "gen/constants.h"

namespace qfxgen {
namespace {

void add_constants(RealKernel& K) {
  auto C = [](const std::string& name) { return rader_hartley_constant(31, name); };
  std::vector<TableConstant> c = {
      {"C1_3", 0.5, "0.5"},
      {"S1_3", sin2pi_f64(1, 3), "0.8660254037844386"},
      {"C2", -cos2pi_f64(2, 5), "0.8090169943749475"},
      {"C1", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"S2", sin2pi_f64(2, 5), "0.5877852522924731"},
      {"S1", sin2pi_f64(1, 5), "0.9510565162951535"},
      {"k0", C("k0"), ""},
  };
  add_spectrum_pairs(c, 14, "cr", "ci", {1, 7, 9}, C,
                     {{"cr1", "0.03988273291964531"}, {"ci1", "0.3690354256607867"},
                      {"cr2", "0.3711833750943932"}, {"ci2", "0.0008245188371257438"}});
  c.push_back({"kn", C("kn"), "0.1855921454276674"});
  add_table_constants(K, c);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 31) {
  RealKernel K(Family::Hartley, Format::CCS, 31, p, QFX_RECIPE, "RaderHartley_31");
  add_constants(K);
  run_rader_hartley(K, rader_hartley_31_form(p));
  // 194 products and 346 additions; in 32f 194 products and 125 additions
  // in double, 118 steps rounded once (the cosine and sine parts of the
  // modules, both parts of each product, z and P[15]).
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 194, 118, 0), 346, 194 + 31), 125);
}
