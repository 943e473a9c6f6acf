// Real inverse DFT of length 26 from CCS, Pack and Perm: GoodThomas_2x13_H
// (schemes/good_thomas.h). Inner bins doubled first. Column 0
// (X[0], X[13]) through Butterflies_2_H; the pair columns j = 1 .. 6 (bins
// 2j and 13 + 2j = conj X[13 - 2j]) through the complex Butterflies_2,
// a + b and a - b with the value of bin 2j first. Rows t = 0, 1:
// RaderWinograd_13_H with its root rotated by 2, the program of the length-13
// kernel operation for operation on the multipliers of B_2 (terms whose
// component changes sign take the other operation), output u of row t being
// x[(13t + 2u) mod 26]. In 32f the 30 steps of each module as in the
// length-13 kernel.
// Table: [2.0], 1/2, sqrt(3)/2, 1/12, the multipliers 2|Im B_2[1]|/12,
// 2|Re B_2[1]|/12, then Re, Im for k = 2, 3, 4, Im, Re for k = 5,
// sqrt(13)/12, sqrt(3)/2 times the multipliers Im and Re of k = 4 and Im and
// Re of k = 2 (double products of the stored values), [2.0 in 32f], scale
// values. Four printed values lie one unit below the double nearest to
// their rule: 2|Im B_2[1]|/12, 2|Re B_2[1]|/12, 2|Im B_2[5]|/12 and
// sqrt(13)/12.
#include "modules/rader_winograd/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5"},
    {"h", "0.8660254037844386"},
    {"M0", "0.08333333333333333"},
    {"im1", "0.5279915321544382", -1},
    {"re1", "0.28694259545128514", -1},
    {"re2", "0.5242266395265821"},
    {"im2", "0.29376443202296976"},
    {"re3", "0.1741386011521359"},
    {"im3", "0.5751407294740031"},
    {"re4", "0.42763404682657274"},
    {"im4", "0.42218506973345193"},
    {"im5", "0.28014839573478495", -1},
    {"re5", "0.5316276774946329"},
    {"M6", "0.3004626062886657", -1},
    {"him4", "0.3656229954876741"},
    {"hre4", "0.3703419480749562"},
    {"him2", "0.25440746086019866"},
    {"hre2", "0.4539935871705676"},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 26) {
  GoodThomasRaderH k;
  k.file = QFX_RECIPE;
  k.scheme = "GoodThomas_2x13_H";
  // B_2[6] = -sqrt(13): the product by sqrt(13)/12 takes the difference of
  // the coset sums the other way round and stays positive.
  const Module<HermitianInputForm> rows = {"", 13, [](RealKernel& K, const HermitianSpectrum& Y,
                                                      const ModuleCall& call) {
    return rader_winograd_13_h_raised(K, Y, call.power, {{"D0", "Q0 - P0"}, {"Y6", "D0*M6"}});
  }};
  k.form = {2, 13, {"Butterflies_2_H", 2, butterflies_2_h}, butterflies_2_inverse(), rows};
  k.prime = 13;
  k.rotation = 2;
  k.constants = kConstants;
  k.rule = rader_winograd_13_h_rule(kConstants, 2);
  // 186 additions and subtractions (13 + 13 in the first stage, 2 x 80 in
  // the modules), 88 products, 24 doublings, 26 scale products, 22 table
  // entries; in 32f 78 widenings and 60 roundings.
  k.counts = {186, 88, 24, 26, 22, 78, 60};
  k.counts.split = p == Prec::F32 ? AddSubCounts{75, 65, 18, 28} : AddSubCounts{0, 0, 93, 93};
  return good_thomas_rader_h_kernel(fmt, p, k);
}
