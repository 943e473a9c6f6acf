// Real forward DFT of length 61 into CCS, Pack and Perm: RaderWinograd_61_R
// (g = 2, g^-1 = 31; see schemes/rader_winograd_61_real.h): the DFT of
// length 60 of the Rader sequence by GoodThomas_3x5x4_R, the products with
// the kernel spectrum over 60 (bins 10 and 20 with the imaginary part
// folded with sin(pi/3)), the even bins through two real-output transforms
// of length 15 and a 2-point step, the odd bins through radix-2
// butterflies over k and 30 - k, six twiddles and the merged one of bin 5,
// and two more real-output transforms of length 15. Every output is a
// single value scaled in single precision; Im X[3], X[4], X[5], X[6], X[8],
// X[10], X[11], X[14], X[17], X[19], X[21], X[27], X[28] and X[29] are
// stored as 0 - s*v.
// Table: the 80 values below as printed, then the scale values. Nine
// spectrum magnitudes lie one unit from the double nearest to their
// formula (declared -1 or 1); qKi20, qKr20, qKi10, qKr10, qh and qq are
// the double products of the stored S1_3 with the stored Ki20, Kr20, Ki10,
// Kr10, C1_3 and S1_3 (qq is 0.7499999999999999, not 0.75).
#include <iterator>
#include <map>
#include <stdexcept>

#include "recipes/dft_real_fwd/length_61.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd_61_real.h"

namespace qfxgen {
namespace {

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the value of the formula
};

const Printed kConstants[] = {
    {"C1_3", "0.5", 0},
    {"S1_3", "0.8660254037844386", 0},
    {"C2_5", "0.8090169943749475", 0},
    {"C1_5", "0.30901699437494745", 0},
    {"S2_5", "0.5877852522924731", 0},
    {"S1_5", "0.9510565162951535", 0},
    {"K0", "0.016666666666666666", 0},
    {"Kr1", "0.20918808865965802", 0},
    {"Ki1", "0.15497780918795065", 0},
    {"Kr2", "0.20457446421174474", 0},
    {"Ki2", "0.1610188385570314", -1},
    {"Kr3", "0.2389232519532707", -1},
    {"Ki3", "0.10340917490170637", 0},
    {"Ki4", "0.2578608473569129", 0},
    {"Kr4", "0.035854723233524656", 0},
    {"Kr5", "0.2380667501964918", 0},
    {"Ki5", "0.1053660297660444", 0},
    {"Kr6", "0.1602815043062281", 0},
    {"Ki6", "0.20515266792101527", 0},
    {"Ki7", "0.09920884237904211", -1},
    {"Kr7", "0.2406977012179139", 0},
    {"Kr8", "0.25061611613274265", 0},
    {"Ki8", "0.07049354660050404", 0},
    {"Kr9", "0.24403592948183833", 0},
    {"Ki9", "0.09068761161102994", 0},
    {"Kr10", "0.12042596856560206", -1},
    {"Ki10", "0.23081456598926853", 0},
    {"Kr11", "0.24096799804842803", 0},
    {"Ki11", "0.0985505032676676", 1},
    {"Ki12", "0.17085954303793666", 0},
    {"Kr12", "0.19643012582250524", 0},
    {"Ki13", "0.047810579406671994", 0},
    {"Kr13", "0.25591390402746017", 0},
    {"Ki14", "0.035146745480687275", 0},
    {"Kr14", "0.25795829907156226", 0},
    {"Ki15", "0.23576264945389142", 0},
    {"Kr15", "0.11042531820311542", 0},
    {"Kr16", "0.2503173720628796", 0},
    {"Ki16", "0.07154712447968609", 0},
    {"Kr17", "0.20961095261841867", 0},
    {"Ki17", "0.15440539602027134", 0},
    {"Kr18", "0.12208153447883047", -1},
    {"Ki18", "0.22994320324173947", 0},
    {"Ki19", "0.22194087820108896", 0},
    {"Kr19", "0.13608829619444568", 1},
    {"Kr20", "0.005558934851007752", 0},
    {"Ki20", "0.2602823006297202", 0},
    {"Kr21", "0.256047285458026", 0},
    {"Ki21", "0.04709103298244708", 0},
    {"Ki22", "0.25902765669579647", 0},
    {"Kr22", "0.02612376015167778", 0},
    {"Ki23", "0.24362915936079071", 0},
    {"Kr23", "0.09177478132326014", 0},
    {"Kr24", "0.25149158340331434", 1},
    {"Ki24", "0.0673035010610264", 0},
    {"Ki25", "0.1154342549547329", 0},
    {"Kr25", "0.23335104576758062", 0},
    {"Ki26", "0.1988310412655552", 0},
    {"Kr26", "0.1680594978185787", 0},
    {"Ki27", "0.0335460689418391", 0},
    {"Kr27", "0.25817133658934166", 0},
    {"Kr28", "0.2113925121369927", 1},
    {"Ki28", "0.15195717683014903", 0},
    {"Ki29", "0.2314253610640195", 0},
    {"Kr29", "0.1192479770652986", 0},
    {"K30", "0.13017082793177756", 0},
    {"qKi20", "0.22541108450079606", 0},
    {"qKr20", "0.004814178798955376", 0},
    {"qKi10", "0.19989127771018622", 0},
    {"qKr10", "0.10429194805315763", 0},
    {"C6", "0.9945218953682733", 0},
    {"S6", "0.10452846326765347", 0},
    {"C42", "0.7431448254773942", 0},
    {"S42", "0.6691306063588582", 0},
    {"C66", "0.4067366430758002", 0},
    {"S66", "0.9135454576426009", 0},
    {"C78", "0.20791169081775934", 0},
    {"S78", "0.9781476007338057", 0},
    {"qh", "0.4330127018922193", 0},
    {"qq", "0.7499999999999999", 0},
};

// The signs of Re B[k] and Im B[k], k = 1 .. 29.
const char* kReSigns = "+++-++-++++----+++--+--+---+-";
const char* kImSigns = "-+++-+++++++-+-++--+++--++--+";

// The folded entries: the double product of two stored entries.
const std::map<std::string, std::pair<std::string, std::string>> kFolded = {
    {"qKi20", {"S1_3", "Ki20"}}, {"qKr20", {"S1_3", "Kr20"}}, {"qKi10", {"S1_3", "Ki10"}},
    {"qKr10", {"S1_3", "Kr10"}}, {"qh", {"S1_3", "C1_3"}},    {"qq", {"S1_3", "S1_3"}}};

KernelSpec length61(Format fmt, Prec p) {
  expect_spectrum_signs(61, kReSigns, kImSigns);
  RealKernel K(Family::RealForward, fmt, 61, p, QFX_RECIPE, "RaderWinograd_61_R");
  const std::vector<std::string>& names = rader_winograd_61_r_constant_names();
  if (names.size() != std::size(kConstants)) throw std::runtime_error("length 61: a printed value for every constant");
  std::map<std::string, double> stored;
  for (size_t i = 0; i < names.size(); ++i) {
    const Printed& c = kConstants[i];
    if (names[i] != c.name) throw std::runtime_error("length 61: constant " + names[i] + " out of order");
    auto f = kFolded.find(c.name);
    const double formula =
        f != kFolded.end() ? stored.at(f->second.first) * stored.at(f->second.second) : rader_winograd_61_r_constant(c.name);
    stored[c.name] = printed_f64(std::string("length 61 ") + c.name, formula, c.value, c.ulps);
    K.constant(c.name, stored[c.name]);
  }
  run_real_forward(K, rader_winograd_61_r, imag_slots({3, 4, 5, 6, 8, 10, 11, 14, 17, 19, 21, 27, 28, 29}));
  // 415 products, 762 additions and 14 sign changes, 61 scale products; 247
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 415, 247, 0), 762 + 14, 415 + 61);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 61, QFX_RECIPE, length61);

}  // namespace

std::vector<RaderRealConstant> rader_winograd_61_r_constants() {
  std::vector<RaderRealConstant> r;
  std::map<std::string, double> stored;
  for (const Printed& c : kConstants) {
    auto f = kFolded.find(c.name);
    const double formula =
        f != kFolded.end() ? stored.at(f->second.first) * stored.at(f->second.second) : rader_winograd_61_r_constant(c.name);
    stored[c.name] = printed_f64(std::string("length 61 ") + c.name, formula, c.value, c.ulps);
    r.push_back({c.name, formula, c.value, c.ulps});
  }
  return r;
}
}  // namespace qfxgen
