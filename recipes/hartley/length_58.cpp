// Hartley transform of length 58: HartleyFromDFT over GoodThomas_2x29_R, the
// arrangement of the real forward kernel of length 58
// (modules/good_thomas/length_58.cpp; schemes/hartley.h).
// Stage 1, the butterflies a[j] = x[2j] + x[(2j + 29) mod 58] and
// b[j] = x[2j] - x[(2j + 29) mod 58], j = 0..28; stage 2, RaderWinograd_29_R
// with the root w29^2 on a and on b, giving A[m] and B[m], m = 0..14, with
// the eleven sums of each module in the order of the real forward kernel.
// C[2m] = Re A[m], S[2m] = -Im A[m]; C[29 - 2m] = Re B[m], S[29 - 2m] =
// Im B[m]; then H[0] = C[0], H[29] = C[29], H[k] = C[k] + S[k],
// H[58-k] = C[k] - S[k]. The arrangement holds -S[k] (the real forward
// kernel's Im X[k]) at the bins whose Im X[k] that kernel stores as s*v, and
// S[k] at the others, where the addition and the subtraction change places.
// In 32f the 82 values of each module with a product are steps rounded once;
// the butterflies, the other sums of the modules, the last step and the
// scale are single.
// Table: cos(pi/7), cos(2pi/7), cos(3pi/7), sin(pi/7), sin(2pi/7),
// sin(3pi/7), 1/28, the pairs of the bins 1 to 13 of the spectrum B2 of
// w29^(2*15^q) (2*|Re B2[k]|/28, 2*|Im B2[k]|/28; Im first for k = 7, 11 and
// 13), sqrt(29)/28; then the scale values. |Re B2[1]|, |Re B2[5]|,
// |Im B2[7]|, |Re B2[10]|, |Im B2[11]| and |Re B2[13]| lie one unit below the
// doubles nearest to their rules.
#include "modules/good_thomas/modules.h"
#include "schemes/hartley.h"

namespace qfxgen {
namespace {

// The table of the real forward kernel of length 58 in this kernel's order:
// the pairs of the bins 7, 11 and 13 imaginary part first.
std::vector<TableConstant> constants(const GoodThomasRaderR& k) {
  std::vector<std::string> order = {"c3", "c1", "c2", "s3", "s1", "s2", "k0"};
  for (int b = 1; b <= 13; ++b) {
    const std::string re = "br" + std::to_string(b), im = "bi" + std::to_string(b);
    const bool im_first = b == 7 || b == 11 || b == 13;
    order.push_back(im_first ? im : re);
    order.push_back(im_first ? re : im);
  }
  order.push_back("k14");
  return in_table_order(k.constants, order);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 58) {
  HartleyFromDftForm h;
  h.n = 58;
  const GoodThomasRaderR k = good_thomas_2x29_r();
  h.arrangement = good_thomas_rader_r_module(k);
  h.constants = constants(k);
  h.formed = "IIIIIISSISISIISSISISIISSSSSS";
  // 420 products; 726 = 58 + 2*306 + 56 additions and subtractions; in 32f
  // 164 steps rounded once, with 306 additions and subtractions in double.
  h.products = 420, h.sums = 726, h.steps = 164, h.double_sums = 306;
  return hartley_from_dft_kernel(h, p, QFX_RECIPE, "GoodThomas_2x29_R + HartleyFromDFT");
}
