// Real inverse DFT of length 51 from CCS, Pack and Perm: GoodThomas_3x17_H
// (schemes/good_thomas.h). Inner bins doubled first, except
// Im X[17], whose doubling the product sqrt(3)*Im X[17] carries. Column 0
// (X[0], X[17]) through DirectSymmetric_3_H with its root rotated by 2:
// W_0[0] = X[0] + e, h0 = X[0] - 0.5*e, f0 = sqrt(3)*Im X[17],
// W_0[1] = h0 + f0, W_0[2] = h0 - f0 (e = 2 Re X[17]). Columns 1 .. 8
// (bins 3j, 17 + 3j, 34 + 3j, those above 25 conjugated) through the
// complex DirectSymmetric_3 with its root rotated by 2: e1 = a1 + a2,
// e2 = a1 - a2, a0 + e1, h = a0 - 0.5*e1, f = (sqrt(3)/2)*e2, outputs 1 and
// 2 the unrotated module's exchanged. Rows t = 0, 1, 2: RaderWinograd_17_H
// with its root rotated by 3, the program of the length-17 kernel on the
// multipliers of B_3 (terms whose component changes sign take the other
// operation), its bins 2 and 8 doubled like the others and multiplied by
// sqrt(2)/2; output u of row t is x[(17t + 3u) mod 51].
// Table: [2.0], 1/2, sqrt(3), sqrt(3)/2, sqrt(2)/2, cos(pi/8), sin(pi/8),
// 1/16, the seven pairs of B_3 in the order below, sqrt(17)/16, [2.0 in
// 32f], scale values; every value the nearest double to its rule.
#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5"}, {"sqrt3", ""}, {"h", ""},   {"c4", "0.7071067811865476"}, {"c8", "0.9238795325112867"},
    {"s8", "0.3826834323650898"},   {"M0", "0.0625"}, {"re1", ""}, {"im1", ""}, {"re2", ""},
    {"im2", ""},     {"im3", ""},   {"re3", ""}, {"re4", ""},  {"im4", ""},  {"im5", ""},
    {"re5", ""},     {"re6", ""},   {"im6", ""}, {"re7", ""},  {"im7", ""},  {"Mh", "0.2576941016011038"},
};

double rule(const std::string& name) {
  if (name == "half") return 0.5;
  if (name == "sqrt3") return 2 * sin2pi_f64(1, 6);  // exact doubling of the nearest sin(pi/3)
  if (name == "h") return sin2pi_f64(1, 6);
  return rader_winograd_17_h_constant(name, 3);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 51) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_3x17_H";
  k.form = {3, 17, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Bins123)),
            direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)),
            rader_winograd_17_h_module(true)};
  k.prime = 17;
  k.rotation = 3;
  k.constants = kConstants;
  k.rule = rule;
  k.undoubled_im = {17};
  // 448 additions and subtractions (100 in the 3-point stage, 3 x 116), 196
  // products, 49 doublings, 51 scale products, 26 table entries; in 32f 130
  // roundings.
  k.counts = {448, 196, 49, 51, 26, -1, 130};
  k.counts.split = p == Prec::F32 ? AddSubCounts{188, 174, 36, 50} : AddSubCounts{0, 0, 224, 224};
  return good_thomas_rader_h_kernel(fmt, p, k);
}
