// Real inverse DFT of length 62 from CCS, Pack and Perm: GoodThomas_31x2_H
// (schemes/good_thomas.h). Inner bins doubled first. Columns 0
// (the even bins X[2k1]) and 1 (X[31] and the odd bins conj X[31 - 2k1])
// are both self-conjugate; each goes through RaderWinograd_31_H with its
// root rotated by 2, the program of the length-31 kernel operation for
// operation on the multipliers of B_2 (terms whose component changes sign,
// or that take a conjugated imaginary part of column 1, take the other
// operation). Then Butterflies_2_H: x[2m] = y0[m] + y1[m],
// x[(2m + 31) mod 62] = y0[m] - y1[m]. In 32f the module of column 1 forms
// Re A[5], Im A[5], Re A[10], Im A[10] and A[15], each a sum of three values
// of its 5-point stage, in double inside their products with the kernel
// spectrum; column 0 rounds them as the length-31 kernel does.
// Table: [2.0], 1/2, sqrt(3)/2, cos(pi/5), cos(2*pi/5), sin(pi/5),
// sin(2*pi/5), 1/30, the fourteen pairs of B_2 in the order below,
// sqrt(31)/30, [2.0 in 32f], scale values. Printed values one unit below
// the nearest double to their rule: 2|Re B_2[3]|/30, 2|Im B_2[7]|/30,
// 2|Im B_2[9]|/30, 2|Im B_2[12]|/30 and 2|Re B_2[13]|/30; one above:
// 2|Im B_2[14]|/30.
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5"},
    {"h", "0.8660254037844386"},
    {"c1", "0.8090169943749475"},
    {"c2", "0.30901699437494745"},
    {"s1", "0.5877852522924731"},
    {"s2", "0.9510565162951535"},
    {"M0", "0.03333333333333333"},
    {"im1", "0.3386491040641593"},
    {"re1", "0.15196895108646355"},
    {"re2", "0.29980901846811486"},
    {"im2", "0.21884316352804659"},
    {"im3", "0.019498333867134416"},
    {"re3", "0.3706718127322113", -1},
    {"re4", "0.3665614991633792"},
    {"im4", "0.05839901633481273"},
    {"re5", "0.26685240283098827"},
    {"im5", "0.2580069240952765"},
    {"re6", "0.2970284107916672"},
    {"im6", "0.2226025627892778"},
    {"re7", "0.24280988331200667"},
    {"im7", "0.2807510255436077", -1},
    {"re8", "0.35531525594489755"},
    {"im8", "0.1073724670043011"},
    {"im9", "0.008505491359144194", -1},
    {"re9", "0.37108682864596165"},
    {"re10", "0.3417205692768941"},
    {"im10", "0.1449304326594425"},
    {"im11", "0.36539376648991023"},
    {"re11", "0.06530829340975558"},
    {"im12", "0.10130252550848416", -1},
    {"re12", "0.35709323166839874"},
    {"im13", "0.3312534027537607"},
    {"re13", "0.16747824020401147", -1},
    {"re14", "0.2485676599132395"},
    {"im14", "0.2756662769056707", +1},
    {"Mh", "0.1855921454276674"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 62) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_31x2_H";
  k.form = {31, 2, rader_winograd_31_h_module(), {}, {"Butterflies_2_H", 2, butterflies_2_h}};
  if (p == Prec::F32) k.form.first_real_at[1] = rader_winograd_31_h_module(true);
  k.prime = 31;
  k.rotation = 2;
  k.constants = kConstants;
  k.rule = [](const std::string& name) { return rader_winograd_31_h_constant(name, 2); };
  // 694 additions and subtractions (2 x 316, 62 in the output stage), 388
  // products, 60 doublings, 62 scale products, 40 table entries; in 32f 289
  // widenings and 236 roundings.
  k.counts = {694, 388, 60, 62, 40, 289, 236};
  // The additions and subtractions as totals per precision, in 32f 434
  // single and 260 double: which of them are additions follows from the
  // association of column 1's forward sums, which the documentation leaves
  // open, and the signs the values are held with.
  return expect_inverse_precision_totals(good_thomas_rader_h_kernel(fmt, p, k), p == Prec::F32 ? 434 : 0,
                                         p == Prec::F32 ? 260 : 694);
}
