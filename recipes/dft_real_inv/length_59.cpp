// Real inverse DFT of length 59 from CCS, Pack and Perm: RaderWinograd_59_H
// (schemes/rader_winograd.h), g = 2, the convolution of length 58
// split as 2 x 29 into a cosine and a sine convolution of length 29 over
// the squares r_q = 57^q mod 59, joined before the inverse modules.
//
// Forward: RaderWinograd_29_R of the real forward kernel of length 29
// (GoodThomas_7x4_R, the products with the kernel spectrum of rotation 1,
// HalfConjugateSynthesis_28) on u[q] = 2 Re X[r_q] and v[q] = 2 Im X[r_q],
// unchanged. Products: Yc0 = X0 - U[0]/58, Ys0 = (sqrt(59)/58) V[0] and the
// 28 complex products of the bins k = 1 .. 28 (Kc[k/2] on U, Ks[(29-k)/2]
// on V); the difference spectrum Yr = Yc - Ys and the sum spectrum
// Yn = Yc + Ys. Inverse: RaderWinograd_29_H of the kernel of 58 with the
// root squared (HalfConjugateAnalysis_28, the products of rotation 2,
// GoodThomas_7x4_H) on Yr and on Yn; G[14]/2 and both parts of G[7]/2 are
// formed inside their products (in double in 32f), and the module X2 adds
// its base last. x[r_m] = yr[m], x[59 - r_m] = yn[m], x[0] = X0 + U[0].
//
// Table: 2.0 (64f); the 7-point constants, 1/28, the 13 pairs of rotation 1
// (the imaginary part first for K = 9 only) and sqrt(29)/28 as the real
// forward kernel of 29 prints them; 1/58, the 28 pairs of the 59 level (Re K
// first but in bins 4, 7, 9, 14 and 24; thirteen of them one unit from the
// nearest double, kLevel), sqrt(59)/58; the 12 pairs of rotation 2 other
// than K = 7 (whose magnitudes are those of rotation 1) as the kernel of 58
// prints them; then the scale values, 1/sqrt(59) being 1 over the double
// square root of 59.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modules/rader_winograd/modules.h"
#include "schemes/hartley.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

constexpr int kP = 59;

std::vector<TableConstant> forward_constants() {
  std::vector<std::string> order = {"c3", "c1", "c2", "s3", "s1", "s2", "k0"};
  for (int k = 1; k <= 13; ++k) {
    order.push_back((k == 9 ? "bi" : "br") + std::to_string(k));
    order.push_back((k == 9 ? "br" : "bi") + std::to_string(k));
  }
  order.push_back("k14");
  return in_table_order(rader_winograd_29_r_constants(), order);
}

// The 59 level: 1/58, the printed |Re K| and |Im K| of the bins k = 1 .. 28,
// sqrt(59)/58; the printed values one unit from the double nearest to their
// formula.
const RaderWinogradHSplitLevel kLevel = {
    "0.017241379310344827",
    {
        {"0.2644507481861329", "0.014845190038075226"}, {"0.26114224835741606", "0.04426402609688465"},
        {"0.08505303139228909", "0.25083970924567417"}, {"0.015691052751184386", "0.2644019076085337"},
        {"0.26386145948235246", "0.02305879622432487"}, {"0.06754835352935287", "0.2561089569283855"},
        {"0.08001273571676054", "0.25249265337152266"}, {"0.238593595389464", "0.11501162603233116"},
        {"0.2570603151186636", "0.06383237638193809"},  {"0.11074515450157817", "0.240603592321257"},
        {"0.15288063964143453", "0.21629167322460172"}, {"0.24939428176067635", "0.08920241088977601"},
        {"0.2374982361930323", "0.11725683642615767"},  {"0.13329431386769738", "0.22888251085220956"},
        {"0.02394684976343933", "0.2637823463954313"},  {"0.23880474209212857", "0.11457256668934326"},
        {"0.1612612423114406", "0.21011756140704396"},  {"0.23429573625085476", "0.12353172004850395"},
        {"0.11676103224202658", "0.2377423799688404"},  {"0.15410629769252931", "0.21542011720118803"},
        {"0.2309299428168255", "0.12971483875829226"},  {"0.20555395406945343", "0.1670393661682332"},
        {"0.26033742546207705", "0.0487750221655463"},  {"0.26473942475012313", "0.008222825940389141"},
        {"0.12154489634858227", "0.23533256479944387"}, {"0.2214129800967289", "0.14536461098959946"},
        {"0.05421421718259892", "0.25925932295435405"}, {"0.2507047860557157", "0.0854499159287465"},
    },
    {4, 7, 9, 14, 24},
    {
        {"im1", -1},  {"re1", -1},  {"im2", +1},  {"re4", +1},  {"im8", -1},  {"re9", -1}, {"re11", -1},
        {"re15", -1}, {"im16", -1}, {"re17", -1}, {"re18", -1}, {"re21", -1}, {"re28", -1},
    },
    "0.13243354737704496",
};

// The inverse 29-point modules' pairs of rotation 2 but K = 7, printed as
// the kernel of 58 prints them.
const std::vector<PrintedEntry> kRotation2 = {
    {"im1", "0.3219828698364479", 0},   {"re1", "0.2104429024827267", -1},  {"re2", "0.3298297662985413", 0},
    {"im2", "0.19791793485411824", 0},  {"im3", "0.012126226322052493", 0}, {"re3", "0.384463442096457", 0},
    {"re4", "0.3609030660383976", 0},   {"im4", "0.1330720128259635", 0},   {"re5", "0.13150502224471183", -1},
    {"im5", "0.36147698792300353", 0},  {"re6", "0.38084126020120657", 0},  {"im6", "0.054028864524680344", 0},
    {"re8", "0.2786653006997481", 0},   {"im8", "0.26515058713755163", 0},  {"im9", "0.13446199615788765", 0},
    {"re9", "0.3603875070846735", 0},   {"im10", "0.24228395147216553", 0}, {"re10", "0.2987602224736464", -1},
    {"im11", "0.3841358411398062", -1}, {"re11", "0.019970959548377194", 0}, {"re12", "0.08413784916151361", 0},
    {"im12", "0.3753398540149231", 0},  {"im13", "0.3398943908268515", 0},  {"re13", "0.18008605375739928", -1},
};

RealSpectrum forward29(RealKernel& K, const std::vector<HeldValue>& x, bool) {
  std::set<Slot> flipped;
  return rader_winograd_r(K, rader_winograd_29_r_form(), x, false, &flipped, true);
}

std::vector<HeldValue> inverse29(RealKernel& K, const HermitianSpectrum& Y, bool) {
  RaderWinogradHProgram m = rader_winograd_29_h_summed(2, true, true);
  // 1/28, sqrt(29)/28 and the pair of K = 7 (Re B_2[7] = Im B_1[7] and
  // Im B_2[7] = -Re B_1[7]) are entries of the forward modules.
  m.constant_names = {{"M0", "k0"}, {"Mh", "k14"}, {"re7", "bi7"}, {"im7", "br7"}};
  rader_winograd_h_split_pair_names(m);
  return rader_winograd_h(K, Y, m);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 59) {
  RaderWinogradHSplitKernel k;
  k.file = QFX_RECIPE;
  k.scheme = "RaderWinograd_59_H";
  k.halves = {kP, forward29, inverse29, true};
  k.forward = forward_constants();
  k.level = kLevel;
  k.inverse = kRotation2;
  k.scale_f64 = {"0.13018891098082389", "0.01694915254237288"};
  k.scale_f32 = {"0.13018891215324402", "0.016949152573943138"};
  // 1340 additions and subtractions, 954 products by algorithm constants,
  // 58 doublings, 59 scale products, 120 table entries; in 32f 417
  // widenings and 386 roundings, 653 additions and subtractions in single
  // and 687 in double.
  k.counts = {1340, 954, 58, 59, 120, 417, 386};
  k.single_f32 = 653, k.double_f32 = 687;
  return rader_winograd_h_split_kernel(fmt, p, k);
}
