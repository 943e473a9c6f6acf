// Hartley transform of length 22 from its cosine and sine sums by
// GoodThomas_R 2 x 11 (factor 2 on the input), then the last step:
//   stage 1: Butterflies_2_R on (x[2*m2], x[(2*m2 + 11) mod 22]):
//     b0[m2] = e + f, b1[m2] = e - f;
//   stage 2: DirectSymmetric_11_R with the root w11^2 on b0 (column 0,
//     X[2*j2]) and on b1 (column 1, X[(11 + 2*j2) mod 22]);
//   the last step on X[2], .., X[10] and on X[13], .., X[21] (taken as the
//     conjugates of X[9], .., X[1]); H[0] = X[0]*s, H[11] = X[11]*s.
// Order of the 11-point sums (left free), fixed here: every sum takes its
// pairs in the order of their smaller index, P_1 = b[1] + b[10], .., P_5 =
// b[5] + b[6] (the differences alike), left to right; a cosine sum starts
// from b[0] (Re Y[1] = b[0] + C2*P_1 - C4*P_2 - C5*P_3 - C3*P_4 + C1*P_5),
// Y[0] = ((((P_1 + P_2) + P_3) + P_4) + P_5) + b[0]; a sine sum whose first
// term is negative is formed with all its signs changed, and the negation
// carried into the sign of the value.
// 100 products; in 32f 20 steps, each rounded once.
// Table: |cos(2*pi*j/11)| and sin(2*pi*j/11) for j = 2, 1, 5, 3, 4; then
// 1/sqrt(22), 1/22, 1.
#include <cmath>

#include "gen/constants.h"
#include "schemes/direct_symmetric.h"
#include "schemes/good_thomas.h"
#include "schemes/hartley.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

// DirectSymmetric_11_R's plain formulas with the pairs taken in the order
// of their smaller index (the pair q of leader 6^q mod 11).
DirectSymmetricRForm index_order_form() {
  const int p = 11, m = 5;
  std::vector<int> leader{1};
  for (int q = 1; q < m; ++q) leader.push_back(leader.back() * 6 % p);
  std::vector<int> order;  // q by smaller index 1..5
  for (int i = 1; i <= m; ++i)
    for (int q = 0; q < m; ++q)
      if (leader[q] == i || p - leader[q] == i) order.push_back(q);
  DirectSymmetricRForm f = direct_symmetric_11_r_form();
  std::string x0;
  for (int q : order) x0 += (x0.empty() ? "a" : " + a") + std::to_string(q);
  f.x0 = x0 + " + x0";
  for (int j = 1; j <= m; ++j) {
    std::string re = "x0", im;
    std::vector<std::pair<int, std::string>> sines;
    for (int q : order) {
      const Folded a = fold_angle(static_cast<long>(j) * leader[q], p);
      re += (a.cos_sign > 0 ? " + C" : " - C") + std::to_string(a.index) + "*a" + std::to_string(q);
      sines.push_back({a.sin_sign, "S" + std::to_string(a.index) + "*b" + std::to_string(q)});
    }
    // Im X[j] = -(sum of sin*b): written as that sum, or as its negation
    // when its first term is negative.
    const int flip = sines[0].first;
    for (size_t i = 0; i < sines.size(); ++i) {
      const int sign = sines[i].first * flip;
      im += i == 0 ? sines[i].second : (sign > 0 ? " + " : " - ") + sines[i].second;
    }
    f.re[j - 1] = re;
    f.im[j - 1] = im;
    f.im_neg[j - 1] = flip > 0;
  }
  return f;
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 22) {
  RealKernel K(Family::Hartley, Format::CCS, 22, p, QFX_RECIPE, "GoodThomas_R 2x11");
  DirectSymmetricR::add_constants(K, 11, {"C2", "C1", "C5", "C3", "C4", "S2", "S1", "S5", "S3", "S4"},
                                  {"0.41541501300188644", "0.8412535328311812", "0.9594929736144974",
                                   "0.14231483827328514", "0.6548607339452851", "0.9096319953545183",
                                   "0.5406408174555976", "0.28173255684142967", "0.9898214418809327",
                                   "0.7557495743542583"});
  real_scale_entries(K, {"0.21320071635561041"});
  GoodThomasR form;
  form.n1 = 2, form.n2 = 11;
  form.first = butterflies_2_r();
  form.second_real = direct_symmetric_r(11, index_order_form(), ConjugateForm::Negated);
  run_hartley_of_spectrum(K, good_thomas_r_module(form));
  // 142 additions and subtractions and 20 in the last step; 100 products,
  // 22 scale products; 20 roundings in 32f.
  return expect_counts(expect_steps(K.finish(), 100, 20, 0), 162, 100 + 22);
}
