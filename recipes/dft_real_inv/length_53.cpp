// Real inverse DFT of length 53 from CCS, Pack and Perm: RaderWinograd_53_H
// (schemes/rader_winograd.h), g = 2, g^-1 = 27, with the transforms
// of length 52 of modules/rader_winograd/length_53.cpp:
//
// Forward: the cosine side (doubled real parts) by GoodThomas over 2 x 13,
// two forward 13-point modules of root exponent 2 on the quadratic residues
// and non-residues, a sum and a difference per output; the sine side
// (doubled imaginary parts, antiperiodic) by decimation in time by 4, two
// forward 13-point modules of root exponent 1, six twiddle products and a
// sum and a difference for the bins c and 26 - c; A[13] = W1[0] + i W0[0].
//
// Products: Re X[0] - (1/52) A[0], (sqrt(53)/52) A[26], and the doubled
// 2Y[c] from the stored magnitudes of 2B[c]/52.
//
// Inverse: GoodThomas over 4 x 13, 13-point modules of root exponent 4: the
// real-output rows P0 (slot 0 the value Re X[0] - A[0]/52) and P2 (slot 0
// Y[26], the conjugated bins 22, 18, .., 2), the complex row P1 (bins
// 13 + 4 c2); the outputs x[27^m] and x[53 - 27^m] as (P0 +- P2) +- Re P1
// and -Im P1.
//
// In 32f the last addition of Delta and the totals T'_A, T'_B of each half
// of the complex row are formed in double inside the steps of their
// products.
//
// Table: 2.0 (64f); 1/2, sin(pi/3), 1/12; the multipliers of root exponent
// 2 (k = 1 .. 5, real magnitude first) and sqrt(13)/12; the double products
// sin(pi/3)^2 (0.7499999999999999) and sin(pi/3)/2; the multipliers of root
// exponent 1 (k = 1, 2, 4, 5); cos and sin of 2 pi m/52, m = 1, 3, .., 11;
// 1/52; the 25 pairs 2|Re B[k]|/52, 2|Im B[k]|/52 in their stored order;
// sqrt(53)/52; the multipliers of root exponent 4 (k = 1, 2, 4, 5); the
// products of sin(pi/3) with those of k = 4 and 2 (imaginary first); then
// the scale values. Thirty-one printed values lie one unit from the
// nearest double (kUlps).
#include <map>
#include <string>
#include <vector>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

constexpr int kP = 53;

// The module constants as printed, in table order, up to the kernel
// spectrum; then those after it.
const PrintedEntry kBefore[] = {
    {"half", "0.5"},
    {"s3", "0.8660254037844386"},
    {"k12", "0.08333333333333333"},
    {"w2r1", "0.28694259545128514"},
    {"w2i1", "0.5279915321544382"},
    {"w2r2", "0.5242266395265821"},
    {"w2i2", "0.29376443202296976"},
    {"w2r3", "0.1741386011521359"},
    {"w2i3", "0.5751407294740031"},
    {"w2r4", "0.42763404682657274"},
    {"w2i4", "0.42218506973345193"},
    {"w2r5", "0.5316276774946329"},
    {"w2i5", "0.28014839573478495"},
    {"c6", "0.3004626062886657"},
    {"s3s3", "0.7499999999999999"},
    {"hs3", "0.4330127018922193"},
    {"w1r1", "0.5124953431658732"},
    {"w1i1", "0.31378278210316923"},
    {"w1r2", "0.5165207806234897"},
    {"w1i2", "0.30711137115908277"},
    {"w1r4", "0.15180597207438773"},
    {"w1i4", "0.5814344829416822"},
    {"w1r5", "0.6004772719326652"},
    {"w1i5", "0.02319821121153658"},
    {"tc1", "0.992708874098054"},
    {"ts1", "0.12053668025532305"},
    {"tc3", "0.9350162426854148"},
    {"ts3", "0.3546048870425356"},
    {"tc5", "0.8229838658936564"},
    {"ts5", "0.5680647467311558"},
    {"tc7", "0.6631226582407952"},
    {"ts7", "0.7485107481711011"},
    {"tc9", "0.46472317204376856"},
    {"ts9", "0.8854560256532099"},
    {"tc11", "0.23931566428755777"},
    {"ts11", "0.970941817426052"},
    {"M0", "0.019230769230769232"},
};
const PrintedEntry kAfter[] = {
    {"Mh", "0.14000211325539458"},
    {"w4r1", "0.015496188988565052"},
    {"w4i1", "0.6007253775544543"},
    {"w4r2", "0.007705858903092427"},
    {"w4i2", "0.6008758031820525"},
    {"w4r4", "0.5794400189009605"},
    {"w4i4", "0.15924941320823022"},
    {"w4r5", "0.3203288761978803"},
    {"w4i5", "0.5084294662830963"},
    {"s3w4i4", "0.13791403737609248"},
    {"s3w4r4", "0.5018097763375671"},
    {"s3w4i2", "0.5203737100750359"},
    {"s3w4r2", "0.00667346956805653"},
};
// The kernel-spectrum pairs: k, whether the imaginary magnitude comes
// first, the first and the second entry.
struct SpectrumPair {
  int k;
  bool im_first;
  const char* first;
  const char* second;
};
const SpectrumPair kPairs[] = {
    {1, true, "0.11888864474491956", "0.25351105895921316"},
    {2, false, "0.2471500091242084", "0.13160258300584013"},
    {3, true, "0.27934484277921784", "0.01920483471835668"},
    {4, false, "0.049641770378907886", "0.2755686148630738"},
    {5, true, "0.26663047052332334", "0.08550180730497184"},
    {6, false, "0.18509085703434766", "0.21010412063116707"},
    {7, true, "0.2786708556034366", "0.02729324277461261"},
    {8, false, "0.02515113381908794", "0.278872349528453"},
    {9, true, "0.020274677839666994", "0.279269232645494"},
    {10, false, "0.14060198882334973", "0.2421434442697633"},
    {11, true, "0.15489151598012768", "0.23326162380743898"},
    {12, false, "0.20532068893261132", "0.1903832491584887"},
    {13, true, "0.038836925551200704", "0.2772977823164762"},
    {14, false, "0.09172503255893467", "0.26455412539963863"},
    {15, false, "0.10309300873453618", "0.2603347814141748"},
    {16, false, "0.2755294685587938", "0.04985858822323415"},
    {17, true, "0.2729427295415784", "0.062487064695808406"},
    {18, false, "0.25193814696017813", "0.12218648440059575"},
    {19, true, "0.2666108534044138", "0.0855629575860694"},
    {20, false, "0.005568976607062611", "0.279948840618166"},
    {21, false, "0.26086120632016074", "0.10175361370042776"},
    {22, false, "0.17875918651855408", "0.21551686731931247"},
    {23, true, "0.2795810907749542", "0.015387675100292096"},
    {24, false, "0.04799540743714246", "0.2758601234844355"},
    {25, false, "0.2681162790045891", "0.08072191645791538"},
};

// Units in the last place of the printed values from the nearest double
// (the products with sin(pi/3) are those of the stored values).
const std::map<std::string, int> kUlps = {
    {"w2r1", -1}, {"w2i1", -1}, {"w2i5", -1},  {"c6", -1},    {"w1i2", -1},   {"w1r5", -1},   {"re1", +1},
    {"re5", +1},  {"im8", +1},  {"im9", +1},   {"re9", +1},   {"re13", +1},   {"re14", +1},   {"im14", +1},
    {"re15", +1}, {"re16", +1}, {"im17", +1},  {"re18", +1},  {"im19", +1},   {"re21", +1},   {"im22", +1},
    {"re23", +1}, {"re24", +1}, {"re25", +1},  {"im25", -1},  {"w4r1", -1},   {"w4i1", -1},   {"w4r2", +1},
    {"w4i2", -1}, {"w4i4", -1}, {"w4i5", -1},
};

int ulps_of(const std::string& name) {
  const auto it = kUlps.find(name);
  return it == kUlps.end() ? 0 : it->second;
}

double rule(const std::string& name);

// The stored value of an entry: its rule's value moved by its units.
double stored(const std::string& name) { return ulps_away(rule(name), ulps_of(name)); }

double rule(const std::string& name) {
  if (name.size() >= 3 && name[0] == 't' && (name[1] == 'c' || name[1] == 's')) {
    const long m = std::stol(name.substr(2));
    return name[1] == 'c' ? cos2pi_f64(m, 52) : sin2pi_f64(m, 52);
  }
  if (name == "M0" || name == "Mh" || name.rfind("re", 0) == 0 || name.rfind("im", 0) == 0)
    return rader_winograd_h_constant(kP, name);
  // The premultiplied multipliers: the double product of the stored values.
  if (name.rfind("s3w4", 0) == 0) return stored("s3") * stored(name.substr(2));
  return rader_winograd_53_h_constant(name);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealInverse, 53) {
  RealKernel K(Family::RealInverse, fmt, kP, p, QFX_RECIPE, "RaderWinograd_53_H");
  std::vector<TableConstant> table;
  for (const PrintedEntry& c : kBefore) table.push_back({c.name, rule(c.name), c.value, ulps_of(c.name)});
  for (const SpectrumPair& pr : kPairs) {
    const std::string a = rader_pair_name(pr.im_first, pr.k), b = rader_pair_name(!pr.im_first, pr.k);
    table.push_back({a, rule(a), pr.first, ulps_of(a)});
    table.push_back({b, rule(b), pr.second, ulps_of(b)});
  }
  for (const PrintedEntry& c : kAfter) table.push_back({c.name, rule(c.name), c.value, ulps_of(c.name)});
  real_inverse_table(K, table);
  const RaderWinogradHProgram module{kP, 1, rader_winograd_53_h_forward, rader_winograd_53_h_inverse};
  store_real_outputs(K, rader_winograd_h(K, read_half_spectrum(K), module));
  // 450 products by the module's constants, 52 doublings, 53 scale
  // products, 840 additions and subtractions, 104 table entries; in 32f 603
  // additions and subtractions in single and 237 in double, 359 widenings
  // and 292 roundings. Which of them are additions follows from the signs
  // the intermediate values are held with.
  const InverseCounts want{840, 450, 52, 53, 104, 359, 292};
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 603 : 0,
                                         p == Prec::F32 ? 237 : 840);
}
