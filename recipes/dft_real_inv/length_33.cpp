// Real inverse DFT of length 33 from CCS, Pack and Perm: GoodThomas_3x11_H.
// Inner bins doubled first, except Im X[11]. Column 0 (X[0], X[11]) through
// DirectSymmetric_3_H in the form of the length-3 kernel written with the
// real bin first (y0 = X[0] + d, P = X[0] - 0.5*d, Q = sqrt(3)*Im X[11]
// undoubled), columns 1 to 5 (bins 11*j + 3*c mod 33) through the complex
// DirectSymmetric_3 (Y0 = E0 + P, M = E0 - 0.5*P, R = h*D), both with the
// root exp(+2*pi*i*2/3) (11 mod 3). Rows: RaderWinograd_11_H with the
// multipliers of the root exp(+2*pi*i*3/11) itself (magnitudes from B_3,
// signs from B_3 in the sums), the program of the length-11 kernel, no
// output permutation. In 32f the column middle values and products and the
// 26 product steps of every row are rounded once each. The Pack and Perm
// kernels are one kernel (odd N).
// Table: [2.0], 0.5, sqrt(3), h = sin(pi/3), the 5-point constants c1, c2,
// s1, s2, then M0 = 1/10, re1, im1, .. re4, im4, M5 = sqrt(11)/10 as
// printed, [2.0 in 32f], then the scale values. Five of the printed
// multipliers lie one unit above the double nearest to their rule: re1, im2,
// re3, re4 and M5.

#include "gen/constants.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5", 0},
    {"sq3", "1.7320508075688772", 0},
    {"h", "0.8660254037844386", 0},
    {"c1", "0.30901699437494745", 0},  {"c2", "0.8090169943749475", 0},  {"s1", "0.9510565162951535", 0},
    {"s2", "0.5877852522924731", 0},   {"M0", "0.1", 0},                 {"re1", "0.6631646485033864", +1},
    {"im1", "0.014582488655234533", 0}, {"re2", "0.6631375114867465", 0}, {"im2", "0.015768349918910414", +1},
    {"re3", "0.16065279913205566", +1}, {"im3", "0.6435764741901582", 0}, {"re4", "0.6208226732134614", +1},
    {"im4", "0.23362193480940913", 0}, {"M5", "0.33166247903554", +1},
};

// The rows: the length-11 program on the raised root's own multipliers.
std::vector<HeldValue> rows(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
  return rader_winograd_11_h(K, Y, call.power, {true, false});
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 33) {
  RealKernel K(Family::RealInverse, fmt, 33, p, QFX_RECIPE, "GoodThomas_3x11_H");
  const double h = sin2pi_f64(1, 6);
  auto rule = [h](const std::string& name) {
    if (name == "half") return 0.5;
    if (name == "sq3") return 2 * h;
    if (name == "h") return h;
    return rader_winograd_11_h_constant(name, 3);
  };
  real_inverse_table(K, printed_entries(kConstants, rule));
  const GoodThomasH form{
      3, 11, direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "sq3*b1"}}),
      direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns)), {"", 11, rows}};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K, {11})));
  // 268 additions and subtractions, 172 products, 31 doublings, 33 scale
  // products; 2 + 5*4 + 3*26 = 100 steps in 32f.
  InverseCounts want{268, 172, 31, 33, -1, -1, 100};
  // The additions and subtractions in each precision as documented.
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 143, 125} : AddSubCounts{93, 65, 50, 60};
  return expect_inverse_counts(K.finish(), want);
}
