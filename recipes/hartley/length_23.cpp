// Hartley transform of length 23: the module RaderCosSin_23 (g = 5, n = 11;
// schemes/hartley.h), then the last step of HartleyFromDFT.
// Rader order r = 1, 5, 2, 10, 4, 3, 8, 6, 7, 11, 9 with sigma negative at
// q = 5, 7, 8. Because n is odd the sine half takes the sign-alternated
// sequence f[q] = (-1)^q*e[q], whose DFT F of length 11 gives E[k] =
// conj F[(11-k)/2] for k = 1, 3, 5, 7, 9 and E[11] = F[0].
//   A and F: DirectSymmetric_11_R, pair sums s_t = v[t] + v[11-t] and
//     differences d_t = v[t] - v[11-t]; V0 = v0 + s1 + ... + s5;
//     Re V[k] = v0 + sum_t cos(2*pi*tk/11)*s_t, Im V[k] = -sum_t
//     sin(2*pi*tk/11)*d_t, each one step with its terms in t order.
//   Products P[k] = B[2k]*A[k] (k = 1..5), Q[k] = i*B[k]*E[k] (k odd),
//     Q11 = (sqrt(23)/22)*F0.
//   Cosine inverse DirectSymmetric_11_H: C(0) = z + sum Re P[k];
//     X = z + sum_k cos(2*pi*mk/11)*Re P[k], Y = sum_k sin(2*pi*mk/11)*Im P[k],
//     C(m) = X - Y, C(11-m) = X + Y. Sine inverse the same with Q11 for z
//     and G[j] = conj Q[11-2j] for P[j]; its S'(m) = (-1)^m*S(m).
//   Output, k = 5^-m mod 23: even m, H[k] = C(m) + S'(m),
//     H[23-k] = C(m) - S'(m); odd m, H[23-k] = C(m) + S'(m), H[k] = C(m) - S'(m).
// In 32f each output of a direct symmetric evaluation with products is one
// step in double rounded once, as are z, Q11 and each part of a product.
// Table: |cos(2*pi*t/11)| and then sin(2*pi*t/11) for t = 1, 5, 3, 4, 2,
// 1/22, the pairs of the bins 1 to 10 (Im first for k = 1, 3, 7),
// sqrt(23)/22, then the scale values.
#include "modules/hartley/modules.h"

#include "gen/constants.h"

namespace qfxgen {
namespace {

void add_constants(RealKernel& K) {
  auto B = [](const std::string& name) { return rader_cos_sin_constant(23, name); };
  std::vector<TableConstant> c = {
      {"C1", cos2pi_f64(1, 11), "0.8412535328311812"},  {"C5", -cos2pi_f64(5, 11), "0.9594929736144974"},
      {"C3", -cos2pi_f64(3, 11), "0.14231483827328514"},       {"C4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"C2", cos2pi_f64(2, 11), "0.41541501300188644"},        {"S1", sin2pi_f64(1, 11), "0.5406408174555976"},
      {"S5", sin2pi_f64(5, 11), "0.28173255684142967"},        {"S3", sin2pi_f64(3, 11), "0.9898214418809327"},
      {"S4", sin2pi_f64(4, 11), "0.7557495743542583"},         {"S2", sin2pi_f64(2, 11), "0.9096319953545183"},
      {"k0", B("k0"), ""},
  };
  add_spectrum_pairs(c, 10, "kr", "ki", {1, 3, 7}, B, {{"kr1", "0.06955203016683642"}, {"ki1", "0.4304011613922187"}});
  c.push_back({"kn", B("kn"), "0.21799234196875997"});
  add_table_constants(K, c);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 23) {
  RealKernel K(Family::Hartley, Format::CCS, 23, p, QFX_RECIPE, "RaderCosSin_23 + HartleyFromDFT");
  add_constants(K);
  run_rader_cos_sin(K, rader_cos_sin_23_form(K));
  // 242 products and 306 additions; in 32f 242 products and 201 additions
  // in double, 62 steps rounded once.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 242, 62, 0), 306, 242 + 23), 201);
}
