// RaderWinograd_47_R: the real-input Rader module of length 47 and its
// table, run by the real forward and Hartley kernels of length 47.
#include "modules/rader_winograd/modules.h"

#include <iterator>

#include "schemes/rader_real_rotated.h"
#include "schemes/rader_winograd_23_real.h"
#include "schemes/rader_winograd_47_real.h"

namespace qfxgen {

namespace {

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the double nearest to the formula
};

// Entries 46 to 91: the spectrum of length 46 of the kernel sequence
// w47^(19^q).
const Printed kSpectrum47[] = {
    {"K0", "0.021739130434782608", 0},    {"Kr1", "0.28804350746847646", 0},  {"Ki1", "0.07666693363263026", -1},
    {"Ki2", "0.29794106172777834", 0},    {"Kr2", "0.008832023771285981", 0}, {"Kr3", "0.08964948259048151", -1},
    {"Ki3", "0.2842707357056497", 0},     {"Kr4", "0.05154770209002699", 1},  {"Ki4", "0.29358084971028037", 0},
    {"Kr5", "0.1404413091327298", -1},     {"Ki5", "0.2629127604291154", 0},   {"Kr6", "0.15748304001523897", 0},
    {"Ki6", "0.2530730586509181", 0},     {"Kr7", "0.19511817463101316", 0},  {"Ki7", "0.2253348149666044", 0},
    {"Kr8", "0.0646717110823977", 0},     {"Ki8", "0.2909715633752674", 0},   {"Kr9", "0.1703926151559494", 0},
    {"Ki9", "0.24456745001673655", 0},    {"Kr10", "0.298054979041257", 1},   {"Ki10", "0.003179681758961217", 0},
    {"Ki11", "0.001021139083650161", 0},  {"Kr11", "0.2980701900263497", 0},  {"Kr12", "0.22698775350731962", 1},
    {"Ki12", "0.19319275520855517", 0},   {"Kr13", "0.27472693761815065", 0}, {"Ki13", "0.11563732379437512", -1},
    {"Kr14", "0.17896581968978056", -1},   {"Ki14", "0.23836550985857277", 1}, {"Kr15", "0.2625439499857037", 0},
    {"Ki15", "0.14112956895447787", 0},   {"Kr16", "0.06103657603519695", 0}, {"Ki16", "0.29175574937483584", 0},
    {"Ki17", "0.009675329189254478", -1},  {"Kr17", "0.29791486856558863", 0}, {"Kr18", "0.2977690620997712", 0},
    {"Ki18", "0.01343378441076761", 0},   {"Ki19", "0.2130217041310005", 0},  {"Kr19", "0.20849132949956667", 0},
    {"Kr20", "0.19315799475712483", -1},   {"Ki20", "0.22701733407116498", 0}, {"Ki21", "0.2917498199755859", 0},
    {"Kr21", "0.061064911787258154", 0},  {"Kr22", "0.0076334157217799615", -1}, {"Ki22", "0.297974179874349", 0},
    {"K23", "0.14903596957393572", -1},
};

// Entries 92 to 111: the spectrum of length 22 of the backward transforms,
// in the names of the real inverse kernel of length 23.
const Printed kSpectrum23[] = {
    {"im1", "0.4304011613922187", 0},   {"re1", "0.06955203016683642", 0},  {"re2", "0.04453017869194607", 0},
    {"im2", "0.43370463199482034", 0},  {"im3", "0.33652924658242556", 0},  {"re3", "0.27718353274096963", 0},
    {"re4", "0.37256465572342584", 0},  {"im4", "0.22644695169903334", 0},  {"re5", "0.43594373606982356", 0},
    {"im5", "0.005975249750696168", 1}, {"re6", "0.1664104262200474", 1},   {"im6", "0.4029766924691319", 0},
    {"im7", "0.39895629616237027", -1}, {"re7", "0.17583093692664623", 0},  {"re8", "0.005134227435360646", 0},
    {"im8", "0.43595445213547385", 0},  {"re9", "0.028555549440596593", 0}, {"im9", "0.435048532033203", 1},
    {"re10", "0.4300007996022861", 0},  {"im10", "0.07198581089002037", 0},
};

// The forward module of length 23 names 1/22 and sqrt(23)/22 as the
// backward one does: one entry each serves all four transforms.
const std::map<std::string, std::string> kShared = {{"k0", "M0"}, {"k11", "Mh"}};

}  // namespace

std::vector<RaderRealConstant> rader_winograd_47_r_constants() {
  std::vector<RaderRealConstant> c = rader_winograd_23_r2_constants();
  for (RaderRealConstant& e : c) {
    auto it = kShared.find(e.name);
    if (it != kShared.end()) e.name = it->second;
  }
  for (const Printed& e : kSpectrum47) {
    const std::string n = e.name;
    const double v = n == "K0"    ? rader_real_spectrum(47, 0, false)
                     : n == "K23" ? rader_real_spectrum(47, 23, true)
                                  : rader_real_spectrum(47, std::stoi(n.substr(2)), n[1] == 'i');
    c.push_back({n, v, e.value, e.ulps});
  }
  for (const Printed& e : kSpectrum23) c.push_back({e.name, rader_hermitian_constant(23, e.name), e.value, e.ulps});
  return c;
}

RealModule rader_winograd_47_r_module(bool sine_sums) {
  const std::set<int> reversed = {5, 7, 10, 11};
  const RaderRealForm rotated =
      rotated_rader_real_form(rader_winograd_23_r_form(), 2, rader_winograd_23_r_spectrum(), reversed);
  RaderWinograd47Parts parts;
  parts.forward_squares = rader_real_rotated(renamed_constants(rotated, kShared), 2, {}, reversed);
  parts.forward_non_squares =
      rader_real_rotated(renamed_constants(rader_winograd_23_r_wide_operands(rotated), kShared), 2, {}, reversed);
  parts.backward = rader_winograd_23_h_program(1, true);
  parts.sine_sums = sine_sums;
  return [parts](RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
    if (root != 1) throw std::runtime_error("RaderWinograd_47_R: only the plain root is built");
    return rader_winograd_47_r(K, parts, x);
  };
}

}  // namespace qfxgen
