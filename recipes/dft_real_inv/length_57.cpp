// Real inverse DFT of length 57 from CCS, Pack and Perm: GoodThomas_3x19_H
// (schemes/good_thomas.h). Inner bins doubled first, except
// Im X[19], whose doubling the product sqrt(3)*Im X[19] carries. Column 0
// (X[0], X[19]) through DirectSymmetric_3_H: D = 2 Re X[19],
// Y[0][0] = X[0] + D, t = X[0] - 0.5*D, h = sqrt(3)*Im X[19],
// Y[1][0] = t - h, Y[2][0] = t + h. Columns 1 .. 9 (bins 3c, 19 + 3c,
// 38 + 3c, those above 28 conjugated) through the complex
// DirectSymmetric_3: p = a1 + a2, d = a1 - a2, a0 + p, t = a0 - 0.5*p,
// t -+ i*sin(pi/3)*d. Rows j = 0, 1, 2: RaderWinograd_19_H with its root
// rotated by 3, the program of the length-19 kernel operation for operation
// on the multipliers of B_3 (terms whose component changes sign take the
// other operation); output m of row j is x[(19j + 3m) mod 57]. In 32f the
// modules of rows 1 and 2 form Re A[1], Im A[1], Re A[2], Im A[2] and
// Im A[9] in double inside their products with the kernel spectrum; row 0
// rounds them as the length-19 kernel does.
// Table: [2.0], 1/2, sqrt(3), sin(pi/3), cos and sin of 40, 80 and 20
// degrees, 1/18, for k = 1 .. 8 the pair of B_3 (Im first for odd k),
// sqrt(19)/18, sin(pi/3) times sin 80, cos 80, sin 20 and cos 20, [2.0 in
// 32f], scale values. Printed values one unit from the nearest double to
// their rule: 2|Im B_3[2]|/18, 2|Im B_3[3]|/18, 2|Re B_3[3]|/18,
// 2|Im B_3[5]|/18, 2|Re B_3[6]|/18, 2|Im B_3[7]|/18, 2|Re B_3[8]|/18 and
// sin(pi/3) sin 20 below, sqrt(19)/18 above.
#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5"},
    {"sqrt3", "1.7320508075688772"},
    {"s3", "0.8660254037844386"},
    {"c40", "0.766044443118978"},
    {"s40", "0.6427876096865394"},
    {"c80", "0.17364817766693036"},
    {"s80", "0.984807753012208"},
    {"c20", "0.9396926207859084"},
    {"s20", "0.3420201433256687"},
    {"M0", "0.05555555555555555"},
    {"im1", "0.011219473461650014"},
    {"re1", "0.48419213608836237"},
    {"re2", "0.18325479984409965"},
    {"im2", "0.44831415276418257", -1},
    {"im3", "0.3937592850674351", -1},
    {"re3", "0.2819956146073024", -1},
    {"re4", "0.0768648721323888"},
    {"im4", "0.4781837436243932"},
    {"im5", "0.4843220016720129", -1},
    {"re5", "0.0003161186210583505"},
    {"re6", "0.4733919962377182", -1},
    {"im6", "0.10231284930367265"},
    {"im7", "0.19002677048035674", -1},
    {"re7", "0.4454859456092568"},
    {"re8", "0.23550164515197497", -1},
    {"im8", "0.4232102035221754"},
    {"Mh", "0.24216105241892633", +1},
    {"hs80", "0.8528685319524432"},
    {"hc80", "0.1503837331804353"},
    {"hs20", "0.2961981327260238", -1},
    {"hc20", "0.8137976813493737"},
};

double rule(const std::string& name) {
  if (name == "sqrt3") return 2 * sin2pi_f64(1, 6);  // exact doubling of the nearest sin(pi/3)
  return rader_winograd_19_h_constant(name, 3);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 57) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_3x19_H";
  k.form = {3, 19, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Bins123)),
            direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {}, {{"h", "s3"}}),
            rader_winograd_19_h_module()};
  if (p == Prec::F32) k.form.last_at = {{1, rader_winograd_19_h_module(true)}, {2, rader_winograd_19_h_module(true)}};
  k.prime = 19;
  k.rotation = 3;
  k.constants = kConstants;
  k.rule = rule;
  k.undoubled_im = {19};
  // 604 additions and subtractions (2 + 2 in column 0, 9 x 12 in the
  // complex columns, 3 x 164), 368 products, 55 doublings, 57 scale
  // products, 35 table entries; in 32f 350 widenings and 272 roundings.
  k.counts = {604, 368, 55, 57, 35, 350, 272};
  if (p == Prec::F64) k.counts.split = AddSubCounts{0, 0, 302, 302};
  // In 32f the additions and subtractions as totals per precision, 398
  // single and 206 double: the rotated rows carry the signs of B_3 into other
  // single and double steps than the documented split.
  return expect_inverse_precision_totals(good_thomas_rader_h_kernel(fmt, p, k), p == Prec::F32 ? 398 : 0,
                                         p == Prec::F32 ? 206 : 604);
}
