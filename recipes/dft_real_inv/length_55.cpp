// Real inverse DFT of length 55 from CCS, Pack and Perm: GoodThomas_5x11_H,
// Good's map on both sides: bin k = (11*k5 + 5*k11) mod 55, sample
// t = (11*t5 + 5*t11) mod 55. Inner bins doubled first.
// Column 0 (X[0], X'[11], X'[22]) through DirectSymmetric_5_H in the form
// of the length-5 kernel: z[0] = a1 + a2 + u0, C = c1*a1 - c2*a2 + u0,
// D = u0 - c2*a1 + c1*a2, U = s1*b1 + s2*b2, V = s2*b1 - s1*b2; columns 1 to
// 5 through the complex DirectSymmetric_5 with the root exp(+2*pi*i/5)
// (cofactor 11 = 1 mod 5): X0 = u0 + (sigma1 + sigma2),
// C1 = (u0 + c1*sigma1) - c2*sigma2, C2 = (u0 - c2*sigma1) + c1*sigma2,
// E1 = s1*delta1 + s2*delta2, E2 = s2*delta1 - s1*delta2, the conjugated
// bins folded into the pair sums and differences. Groups t5 = 0 .. 4:
// RaderWinograd_11_H with the root exp(+2*pi*i*5/11), the program of the
// length-11 kernel on the multipliers of that root's own kernel spectrum
// (magnitudes in the table, signs in the sums), no output permutation. In
// 32f every cosine sum, sine sum, multiplier product, R and U is a step
// rounded once (174 per call). The Pack and Perm kernels are one kernel
// (odd N).
// Table: [2.0], c1, c2, s1, s2 of the 5-point structures, 0.1, |mu2|,
// |mu1|, |mu4|, |mu3|, |mu5|, |mu6|, |mu7|, |mu8| (mu1 = -2 Re B[1]/10,
// mu2 = 2 Im B[1]/10, mu3 = 2 Re B[2]/10, mu4 = 2 Im B[2]/10,
// mu5 = -2 Im B[3]/10, mu6 = -2 Re B[3]/10, mu7 = 2 Re B[4]/10,
// mu8 = 2 Im B[4]/10), sqrt(11)/10, [2.0 in 32f], then the scale values.
// Four printed values lie one unit above the double nearest to their rule:
// |mu3|, mu4, |mu7| and sqrt(11)/10.
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"
#include "modules/direct_symmetric/modules.h"

namespace qfxgen {
namespace {

// In table order; re_k, im_k are 2|Re B[k]|/10 and 2|Im B[k]|/10.
const std::vector<PrintedEntry> kConstants = {
    {"c1", "0.30901699437494745", 0},  {"c2", "0.8090169943749475", 0},   {"s1", "0.9510565162951535", 0},
    {"s2", "0.5877852522924731", 0},   {"M0", "0.1", 0},                  {"im1", "0.4015958813743768", 0},
    {"re1", "0.527940098934659", 0},   {"im2", "0.6258085634010284", +1}, {"re2", "0.2199173525985185", +1},
    {"im3", "0.35166595918026655", 0}, {"re3", "0.5624331543870997", 0},  {"re4", "0.639575621015979", +1},
    {"im4", "0.1759062960840939", 0},  {"M5", "0.33166247903554", +1},
};

// The groups: the length-11 program on the raised root's own multipliers.
std::vector<HeldValue> groups(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
  return rader_winograd_11_h(K, Y, call.power, {true, false});
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 55) {
  RealKernel K(Family::RealInverse, fmt, 55, p, QFX_RECIPE, "GoodThomas_5x11_H");
  auto rule = [](const std::string& name) { return rader_winograd_11_h_constant(name, 5); };
  real_inverse_table(K, printed_entries(kConstants, rule));
  const GoodThomasH form{
      5, 11,
      direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123), {},
                                direct_symmetric_5_lower_case()),
      direct_symmetric_inverse(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns),
                               {{"y0", "a1 + a2 + r0"}, {"t1", "r0 + C1*a1 - C2*a2"}}, direct_symmetric_5_lower_case()),
      {"", 11, groups}};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 512 additions and subtractions, 338 products by transform constants (8
  // + 5*16 + 5*50), 54 doublings, 55 scale products, 18 table entries; in
  // 32f 4 + 5*8 + 5*26 = 174 steps rounded once.
  return expect_inverse_counts(K.finish(), {512, 338, 54, 55, 18, -1, 174});
}
