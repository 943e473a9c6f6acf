// Real inverse DFT of length 61 from CCS, Pack and Perm: RaderWinograd_61_H
// (schemes/rader_winograd.h), g = 2, g^-1 = 31, with the transforms
// of length 60 of modules/rader_winograd/length_61.cpp:
//
// Forward: the even bins by GoodThomas_5x3x2_R (six real-input 5-point
// modules over the cosets of the subgroup of order 10, then 3-point and
// 2-point stages); the odd bins from two GoodThomas_3x5_R of length 15 over
// q = 0 and 1 mod 4 (3-point modules over the cosets of the subgroup of
// order 6 first), the seven twiddles of bins 1, 3, .., 13 and the sums and
// differences for the bins k and 30 - k. In the complex 5-point module of
// E the imaginary part of a1 takes the c2 product first.
//
// Products: P0 = X0 - (1/60) A[0], P30 = (sqrt(61)/60) A[30], and the
// doubled R[k] = A[k] 2B[k]/60 from the stored magnitudes.
//
// Inverse: GoodThomas_4x3x5_H: 4-point modules (root i) over the bin groups
// k mod 15 (group 0 from P0, P30 and R[15]), 3-point modules (root w3^2;
// real output for k5 = 0), real-output 5-point modules (root w5^2).
//
// In 32f the output y0 of the complex 5-point module of O (both parts) and
// the imaginary parts of y0 of the complex 3-point modules of the inverse
// are formed in double inside the steps that multiply them.
//
// Table: 2.0 (64f); c1 .. c6 = cos 72, cos 36, sin 72, sin 36 degrees, 1/2,
// sin 60 degrees; c7 .. c14 the cosines and sines of 6, 42, 66 and 78
// degrees; 1/60; the 29 pairs 2|Re B[k]|/60, 2|Im B[k]|/60 in their stored
// order; sqrt(61)/60; then the scale values. Nine pair values lie one unit
// from the nearest double (kUlps).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

constexpr int kP = 61;

// The bins whose pair stores the imaginary magnitude first.
const std::set<int> kImagFirst = {1, 3, 4, 5, 7, 9, 11, 12, 14, 17, 20, 21, 22, 23, 25, 29};

const PrintedEntry kPrinted[] = {
    {"c1", "0.30901699437494745"},   {"c2", "0.8090169943749475"},    {"c3", "0.9510565162951535"},
    {"c4", "0.5877852522924731"},    {"c5", "0.5"},                   {"c6", "0.8660254037844386"},
    {"c7", "0.9945218953682733"},    {"c8", "0.10452846326765347"},   {"c9", "0.7431448254773942"},
    {"c10", "0.6691306063588582"},   {"c11", "0.4067366430758002"},   {"c12", "0.9135454576426009"},
    {"c13", "0.20791169081775934"},  {"c14", "0.9781476007338057"},   {"M0", "0.016666666666666666"},
    {"re1", "0.20918808865965802"},  {"im1", "0.15497780918795065"},  {"re2", "0.20457446421174474"},
    {"im2", "0.1610188385570314"},   {"re3", "0.2389232519532707"},   {"im3", "0.10340917490170637"},
    {"re4", "0.035854723233524656"}, {"im4", "0.2578608473569129"},   {"re5", "0.2380667501964918"},
    {"im5", "0.1053660297660444"},   {"re6", "0.1602815043062281"},   {"im6", "0.20515266792101527"},
    {"re7", "0.2406977012179139"},   {"im7", "0.09920884237904211"},  {"re8", "0.25061611613274265"},
    {"im8", "0.07049354660050404"},  {"re9", "0.24403592948183833"},  {"im9", "0.09068761161102994"},
    {"re10", "0.12042596856560206"}, {"im10", "0.23081456598926853"}, {"re11", "0.24096799804842803"},
    {"im11", "0.0985505032676676"},  {"re12", "0.19643012582250524"}, {"im12", "0.17085954303793666"},
    {"re13", "0.25591390402746017"}, {"im13", "0.047810579406671994"}, {"re14", "0.25795829907156226"},
    {"im14", "0.035146745480687275"}, {"re15", "0.11042531820311542"}, {"im15", "0.23576264945389142"},
    {"re16", "0.2503173720628796"},  {"im16", "0.07154712447968609"}, {"re17", "0.20961095261841867"},
    {"im17", "0.15440539602027134"}, {"re18", "0.12208153447883047"}, {"im18", "0.22994320324173947"},
    {"re19", "0.13608829619444568"}, {"im19", "0.22194087820108896"}, {"re20", "0.005558934851007752"},
    {"im20", "0.2602823006297202"},  {"re21", "0.256047285458026"},   {"im21", "0.04709103298244708"},
    {"re22", "0.02612376015167778"}, {"im22", "0.25902765669579647"}, {"re23", "0.09177478132326014"},
    {"im23", "0.24362915936079071"}, {"re24", "0.25149158340331434"}, {"im24", "0.0673035010610264"},
    {"re25", "0.23335104576758062"}, {"im25", "0.1154342549547329"},  {"re26", "0.1680594978185787"},
    {"im26", "0.1988310412655552"},  {"re27", "0.25817133658934166"}, {"im27", "0.0335460689418391"},
    {"re28", "0.2113925121369927"},  {"im28", "0.15195717683014903"}, {"re29", "0.1192479770652986"},
    {"im29", "0.2314253610640195"},  {"Mh", "0.13017082793177756"},
};

// Units in the last place of the printed values from the nearest double.
const std::map<std::string, int> kUlps = {
    {"re3", -1},  {"re10", -1}, {"re18", -1}, {"re19", +1}, {"re24", +1},
    {"re28", +1}, {"im2", -1},  {"im7", -1},  {"im11", +1},
};

std::vector<std::string> table_names() {
  std::vector<std::string> n;
  for (int i = 1; i <= 14; ++i) n.push_back("c" + std::to_string(i));
  n.push_back("M0");
  for (int k = 1; k <= 29; ++k) {
    const bool im_first = kImagFirst.count(k) != 0;
    n.push_back(rader_pair_name(im_first, k));
    n.push_back(rader_pair_name(!im_first, k));
  }
  n.push_back("Mh");
  return n;
}

double rule(const std::string& name) {
  if (name == "c1") return cos2pi_f64(1, 5);
  if (name == "c2") return cos2pi_f64(1, 10);
  if (name == "c3") return sin2pi_f64(1, 5);
  if (name == "c4") return sin2pi_f64(1, 10);
  if (name == "c5") return 0.5;
  if (name == "c6") return sin2pi_f64(1, 3);
  const int twiddle_bins[] = {1, 7, 11, 13};
  for (int i = 0; i < 4; ++i) {
    if (name == "c" + std::to_string(7 + 2 * i)) return cos2pi_f64(twiddle_bins[i], 60);
    if (name == "c" + std::to_string(8 + 2 * i)) return sin2pi_f64(twiddle_bins[i], 60);
  }
  return rader_winograd_h_constant(kP, name);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 61) {
  RealKernel K(Family::RealInverse, fmt, kP, p, QFX_RECIPE, "RaderWinograd_61_H");
  std::map<std::string, std::string> printed;
  for (const PrintedEntry& c : kPrinted) printed[c.name] = c.value;
  std::vector<TableConstant> table;
  for (const std::string& name : table_names()) {
    const auto ul = kUlps.find(name);
    table.push_back({name, rule(name), printed.at(name), ul == kUlps.end() ? 0 : ul->second});
  }
  real_inverse_table(K, table);
  const RaderWinogradHProgram module{kP, 1, rader_winograd_61_h_forward, rader_winograd_61_h_inverse};
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), module));
  // 418 products by the module's constants, 60 doublings, 61 scale
  // products, 762 additions and subtractions, 78 table entries; in 32f 493
  // additions and subtractions in single and 269 in double, 305 widenings
  // and 250 roundings. Which of them are additions follows from the signs
  // the intermediate values are held with.
  const InverseCounts want{762, 418, 60, 61, 78, 305, 250};
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 493 : 0,
                                         p == Prec::F32 ? 269 : 762);
}
