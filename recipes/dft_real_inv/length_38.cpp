// Real inverse DFT of length 38 from CCS, Pack and Perm: GoodThomas_2x19_H
// (schemes/good_thomas.h). Inner bins doubled first. Column 0
// (X[0], X[19]) through Butterflies_2_H; the pair columns j = 1 .. 9 (bins
// 2j and 19 + 2j = conj X[19 - 2j]) through the complex Butterflies_2,
// a + b and a - b with the value of bin 2j first. Rows t = 0, 1:
// RaderWinograd_19_H with its root rotated by 2, the program of the
// length-19 kernel operation for operation on the multipliers of B_2 (terms
// whose component changes sign take the other operation), output u of row t
// being x[(19t + 2u) mod 38]. In 32f the odd row (t = 1) forms Re A[1],
// Im A[1], Re A[2], Im A[2] and Im A[9] in double inside their products
// with the kernel spectrum; the even row rounds them as the length-19
// kernel does.
// Table: [2.0], 1/2, sqrt(3)/2, cos and sin of 40, 80 and 20 degrees, 1/18,
// for k = 1 .. 8 the pair of B_2 (Re first, Im first for k = 3 and 5),
// sqrt(19)/18, sqrt(3)/2 times sin 80, cos 80, sin 20 and cos 20, [2.0 in
// 32f], scale values. The values the length-19 kernel shares are its printed
// ones (sqrt(19)/18 one unit above its nearest double, sqrt(3)/2 * sin 20
// one below); of the rotated pairs those of k = 1 and 8 are printed,
// 2|Im B_2[8]|/18 one unit below its nearest double; the others are the
// nearest doubles.
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5"},
    {"s3", "0.8660254037844386"},
    {"c40", "0.766044443118978"},
    {"s40", "0.6427876096865394"},
    {"c80", "0.17364817766693036"},
    {"s80", "0.984807753012208"},
    {"c20", "0.9396926207859084"},
    {"s20", "0.3420201433256687"},
    {"M0", "0.05555555555555555"},
    {"re1", "0.25181241707905544"},
    {"im1", "0.4137129534343489"},
    {"re2", ""},
    {"im2", ""},
    {"im3", ""},
    {"re3", ""},
    {"re4", ""},
    {"im4", ""},
    {"im5", ""},
    {"re5", ""},
    {"re6", ""},
    {"im6", ""},
    {"re7", ""},
    {"im7", ""},
    {"re8", "0.4842616099669739"},
    {"im8", "0.00765469442644897", -1},
    {"Mh", "0.24216105241892633", +1},
    {"hs80", "0.8528685319524432"},
    {"hc80", "0.1503837331804353"},
    {"hs20", "0.2961981327260238", -1},
    {"hc20", "0.8137976813493737"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 38) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_2x19_H";
  k.form = {2, 19, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(), rader_winograd_19_h_module()};
  if (p == Prec::F32) k.form.last_at[1] = rader_winograd_19_h_module(true);
  k.prime = 19;
  k.rotation = 2;
  k.constants = kConstants;
  k.rule = [](const std::string& name) { return rader_winograd_19_h_constant(name, 2); };
  // 366 additions and subtractions (19 + 19 in the first stage, 2 x 164 in
  // the modules), 220 products, 36 doublings, 38 scale products, 34 table
  // entries; in 32f 197 widenings and 156 roundings.
  k.counts = {366, 220, 36, 38, 34, 197, 156};
  k.counts.split = p == Prec::F32 ? AddSubCounts{138, 105, 45, 78} : AddSubCounts{0, 0, 183, 183};
  return good_thomas_rader_h_kernel(fmt, p, k);
}
