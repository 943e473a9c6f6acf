// Real inverse DFT of length 44 from CCS, Pack and Perm: GoodThomas_4x11_H.
// Inner bins doubled first. Column 0 (X[0], X'[11], X[22]) through
// Butterflies_4_H with the root i raised to 11 (-i): e = X[0] + X[22],
// d = X[0] - X[22]; u[0] = e + Re X'[11], u[1] = d + Im X'[11],
// u[2] = e - Re X'[11], u[3] = d - Im X'[11]. Columns 1 to 5 (bins
// 11*k1 + 4*k2 mod 44) through the complex Butterflies_4 with the root -i.
// Rows: RaderWinograd_11_H with the root raised to 4, the program of the
// length-11 kernel operation for operation, its multipliers those of the
// raised root's kernel spectrum B (beta_k = 2*B[k]/10, their signs from B's
// components), outputs in the raised root's own order; module t writes
// x[(11*t + 4*m) mod 44]. In 32f the 26 steps of each module as in the
// length-11 kernel. Table: [2.0], c1, c2, s1, s2 of the 5-point stages,
// M0 = 1/10, |Im beta1|, |Re beta1|, |Re beta2|, |Im beta2|, |Re beta3|,
// |Im beta3|, |Im beta4|, |Re beta4|, M5 = sqrt(11)/10, [2.0 in 32f], scale
// values. Four printed values lie one unit above the double nearest to their
// rule: |Re beta1|, |Im beta2|, |Im beta3| and M5.
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"c1", "0.30901699437494745", 0},  {"c2", "0.8090169943749475", 0},   {"s1", "0.9510565162951535", 0},
    {"s2", "0.5877852522924731", 0},   {"M0", "0.1", 0},                  {"im1", "0.3780009190896476", 0},
    {"re1", "0.5450828424811973", +1},  {"re2", "0.18992416871531467", 0}, {"im2", "0.6355539395974167", +1},
    {"re3", "0.6617220446385197", 0},  {"im3", "0.04608617622907071", +1}, {"im4", "0.5539145271232301", 0},
    {"re4", "0.3649365652299704", 0},  {"M5", "0.33166247903554", +1},
};

std::vector<HeldValue> rows(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
  return rader_winograd_11_h(K, Y, call.power, {true, false});
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 44) {
  RealKernel K(Family::RealInverse, fmt, 44, p, QFX_RECIPE, "GoodThomas_4x11_H");
  auto rule = [](const std::string& name) { return rader_winograd_11_h_constant(name, 4); };
  real_inverse_table(K, printed_entries(kConstants, rule));
  const GoodThomasH form{4, 11, butterflies_4_h_module(), butterflies_4_inverse(), {"", 11, rows}};
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K)));
  // 358 additions and subtractions, 200 products, 42 doublings, 44 scale
  // products; in 32f 124 widenings and 104 steps rounded once.
  InverseCounts want{358, 200, 42, 44, -1, 124, 104};
  // The documented totals in each precision: 226 single and 132 double
  // additions and subtractions in 32f.
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 226 : 0,
                                         p == Prec::F32 ? 132 : 358);
}
