// Real inverse DFT of length 47 from CCS, Pack and Perm: RaderWinograd_47_H
// (schemes/rader_winograd.h), g = 5, the convolution of length 46
// split as 2 x 23 into a cosine and a sine convolution of length 23 over
// the squares r_q = 42^q mod 47.
//
// Forward: RaderWinograd_23_R of the real forward kernel of length 23 on
// u[q] = 2 Re X[r_q] (F1) and on v[q] = 2 Im X[r_q] (F2), unchanged; in F2
// the bin-0 sum of the pair differences and the sums O[0] of its two
// RaderWinograd_11_H are formed inside their products (in double in 32f).
// Products: Yc0 = X0 - U[0]/46, Ys0 = (sqrt(47)/46) V[0] and the 22 complex
// products of the bins k = 1 .. 22 (Kc[k/2] on U, Ks[(23-k)/2] on V).
// Inverse: RaderWinograd_23_H of the real inverse kernel of length 23 with
// the root squared, as in the kernel of 46, on (Yc0, Zc) and (Ys0, Zs); the
// sum D[0] of each is formed inside its product by sqrt(23)/22, and its
// negacyclic real-output 11-point module adds the base last. Outputs
// x[r_m] = yc[m] - ys[m], x[47 - r_m] = yc[m] + ys[m], x[0] = X0 + U[0].
//
// Table: 2.0 (64f); the 23-point module's constants of rotation 1 as the
// real forward kernel of 23 holds them, its ten kernel-spectrum pairs in the
// order below; 1/46, the 22 pairs of the 47 level (Re K first but in bins
// 5, 8 and 20; twelve of them one unit from the nearest double, kLevel),
// sqrt(47)/46 (one unit below the nearest double); the ten
// pairs of rotation 2 as the kernel of 46 stores them; then the scale values.
#include <map>
#include <string>
#include <vector>

#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

constexpr int kP = 47;

// The module constants of the length-23 table order, the kernel-spectrum
// pairs of rotation 1 as the multipliers' parts are stored first.
std::vector<TableConstant> forward_constants() {
  std::vector<std::string> order = {"cs2", "cs1", "cs5", "cs3", "cs4", "sn5", "sn2", "sn1", "sn3", "sn4", "k0"};
  for (const char* n : {"bi1", "br1", "br2", "bi2", "br3", "bi3", "br4", "bi4", "bi5", "br5",
                        "br6", "bi6", "bi7", "br7", "bi8", "br8", "br9", "bi9", "br10", "bi10"})
    order.push_back(n);
  for (const char* n : {"k11", "cA", "cB", "sA", "sB", "r0", "sg1", "rh1", "rh2", "sg2", "rh3", "sg3", "rh4", "sg4", "i0"})
    order.push_back(n);
  return in_table_order(rader_winograd_23_r_constants(), order);
}

// The 47 level: 1/46, the printed |Re K| and |Im K| of the bins k = 1 .. 22,
// sqrt(47)/46; the printed values one unit from the double nearest to their
// formula.
const RaderWinogradHSplitLevel kLevel = {
    "0.021739130434782608",
    {
        {"0.07666693363263026", "0.28804350746847646"},  {"0.008832023771285981", "0.29794106172777834"},
        {"0.2842707357056497", "0.08964948259048151"},   {"0.05154770209002699", "0.29358084971028037"},
        {"0.2629127604291154", "0.1404413091327298"},    {"0.15748304001523897", "0.2530730586509181"},
        {"0.2253348149666044", "0.19511817463101316"},   {"0.0646717110823977", "0.2909715633752674"},
        {"0.24456745001673655", "0.1703926151559494"},   {"0.298054979041257", "0.003179681758961217"},
        {"0.001021139083650161", "0.2980701900263497"},  {"0.22698775350731962", "0.19319275520855517"},
        {"0.11563732379437512", "0.27472693761815065"},  {"0.17896581968978056", "0.23836550985857277"},
        {"0.14112956895447787", "0.2625439499857037"},   {"0.06103657603519695", "0.29175574937483584"},
        {"0.009675329189254478", "0.29791486856558863"}, {"0.2977690620997712", "0.01343378441076761"},
        {"0.2130217041310005", "0.20849132949956667"},   {"0.19315799475712483", "0.22701733407116498"},
        {"0.2917498199755859", "0.061064911787258154"},  {"0.0076334157217799615", "0.297974179874349"},
    },
    {5, 8, 20},
    {
        {"im1", -1},  {"re3", -1},  {"re4", +1},  {"re5", -1},  {"re10", +1}, {"re12", +1}, {"im13", -1},
        {"re14", -1}, {"im14", +1}, {"im17", -1}, {"re20", -1}, {"re22", -1}, {"Mh", -1},
    },
    "0.14903596957393572",
};

// The inverse 23-point modules' pairs of rotation 2, in the order of the
// kernel of 46.
const std::vector<PrintedEntry> kRotation2 = {
    {"im1", "0.39967916400094217"}, {"re1", "0.17418154463549565"}, {"re2", ""}, {"im2", ""}, {"re3", ""},
    {"im3", ""}, {"re4", ""}, {"im4", ""}, {"re5", ""}, {"im5", ""}, {"im6", ""}, {"re6", ""}, {"im7", ""},
    {"re7", ""}, {"re8", ""}, {"im8", ""}, {"im9", ""}, {"re9", ""}, {"re10", ""}, {"im10", ""},
};

RealSpectrum forward23(RealKernel& K, const std::vector<HeldValue>& x, bool sine) {
  const RaderWinogradRForm f = sine ? rader_winograd_23_r_sums_in_steps(rader_winograd_23_r_form())
                               : rader_winograd_23_r_form();
  std::set<Slot> flipped;
  return rader_winograd_r(K, f, x, false, &flipped, true);
}

std::vector<HeldValue> inverse23(RealKernel& K, const HermitianSpectrum& Y, bool) {
  RaderWinogradHProgram m = rader_winograd_23_h_program(2, true, true);
  m.constant_names = {{"M0", "k0"}, {"Mh", "k11"}};
  rader_winograd_h_split_pair_names(m);
  return rader_winograd_h(K, Y, m);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 47) {
  RaderWinogradHSplitKernel k;
  k.file = QFX_RECIPE;
  k.scheme = "RaderWinograd_47_H";
  k.halves = {kP, forward23, inverse23, false};
  k.forward = forward_constants();
  k.level = kLevel;
  k.inverse = kRotation2;
  k.scale_f64 = {"0.14586499149789456", "0.02127659574468085"};
  k.scale_f32 = {"0.14586499333381653", "0.021276595070958138"};
  // 1260 additions and subtractions, 1058 products by algorithm constants,
  // 46 doublings, 47 scale products, 116 table entries; in 32f 390
  // widenings and 358 roundings, 440 additions and subtractions in single
  // and 820 in double.
  k.counts = {1260, 1058, 46, 47, 116, 390, 358};
  k.single_f32 = 440, k.double_f32 = 820;
  return rader_winograd_h_split_kernel(fmt, p, k);
}
