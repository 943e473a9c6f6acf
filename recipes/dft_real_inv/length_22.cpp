// Real inverse DFT of length 22 from CCS, Pack and Perm: GoodThomas_11x2_H.
// Inner bins doubled first. Both columns are self-conjugate: column 0
// (X[0]; X[2], X[4], X[6], X[8], X[10]) and column 1 (X[11]; conj X[9],
// conj X[7], conj X[5], conj X[3], conj X[1]) go through RaderWinograd_11_H
// with the root raised to 2: the program of the length-11 kernel operation
// for operation, its multipliers those of the raised root's kernel spectrum
// B (their signs from B's components), outputs in the raised root's order.
// Rows: Butterflies_2_H, x[2t] = Y[t,0] + Y[t,1], x[(2t + 11) mod 22] =
// Y[t,0] - Y[t,1]. In 32f the module's steps as in the length-11 kernel; the
// odd-bin module of the CCS and Perm kernels takes the sum of its five
// imaginary parts by sqrt(11)/10 with the last two of its four additions in
// double inside that step (the pair sums rounded), the Pack kernel and the
// even-bin module with the rounded sum. Table: [2.0], c1, c2, s1, s2 of the
// 5-point stages, M0 = 1/10, the raised multipliers 2|Im B[1]|/10,
// 2|Re B[1]|/10, 2|Re B[2]|/10, 2|Im B[2]|/10, 2|Im B[3]|/10, 2|Re B[3]|/10,
// 2|Re B[4]|/10, 2|Im B[4]|/10, M5 = sqrt(11)/10, [2.0 in 32f], scale values.
// Three printed values lie one unit above the double nearest to their rule:
// re1 (2|Re B[1]|/10), re3 and M5.
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"c1", "0.30901699437494745", 0},  {"c2", "0.8090169943749475", 0},  {"s1", "0.9510565162951535", 0},
    {"s2", "0.5877852522924731", 0},   {"M0", "0.1", 0},                 {"im1", "0.6262008235209833", 0},
    {"re1", "0.2187979173155959", +1},  {"re2", "0.5457579199356125", 0}, {"im2", "0.3770255864361907", 0},
    {"im3", "0.6150936508690751", 0},  {"re3", "0.24831391555962468", +1}, {"re4", "0.030342906933726127", 0},
    {"im4", "0.6626305969383026", 0},  {"M5", "0.33166247903554", +1},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 22) {
  RealKernel K(Family::RealInverse, fmt, 22, p, QFX_RECIPE, "GoodThomas_11x2_H");
  auto rule = [](const std::string& name) { return rader_winograd_11_h_constant(name, 2); };
  real_inverse_table(K, printed_entries(kConstants, rule));
  auto module = [](bool z0_in_step) -> Module<HermitianInputForm> {
    return {"", 11, [z0_in_step](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
      return rader_winograd_11_h(K, Y, call.power, {true, z0_in_step});
    }};
  };
  GoodThomasH form{11, 2, module(false), {}, {"Butterflies_2_H", 2, butterflies_2_h}};
  if (p == Prec::F32 && fmt != Format::Pack) form.first_real_at[1] = module(true);
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // The documented counts; the Pack kernel's two subtractions of the
  // imaginary-part sum are single precision.
  InverseCounts want{158, 100, 20, 22, -1, -1, 52};
  want.split = p == Prec::F64 ? AddSubCounts{0, 0, 84, 74} : fmt == Format::Pack ? AddSubCounts{51, 41, 33, 33} : AddSubCounts{51, 39, 33, 35};
  return expect_inverse_counts(K.finish(), want);
}
