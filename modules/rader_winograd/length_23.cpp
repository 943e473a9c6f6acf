// RaderWinograd_23: the tables of the real-input form _R with the plain
// root and with w23^2 (the form is rader_winograd_23_r_form(),
// schemes/rader_winograd_23_real.h), run by the real forward kernels of 23,
// 46 and 47 and the real inverse kernels of 47, and the real-output form _H
// with its two transforms of length 22, run by the real inverse kernels of
// 23, 46 and 47 and the real forward kernels of 47.
#include "modules/rader_winograd/modules.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_factor_real.h"
#include "schemes/rader_hermitian_prime.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd.h"
#include "schemes/rader_winograd_23_real.h"

namespace qfxgen {

std::vector<RaderRealConstant> rader_winograd_23_r_constants() {
  auto B = [](int k, bool imag) { return rader_real_spectrum(23, k, imag); };
  // The inner spectrum of 11 (generator 2, inverse direction), 2*|part|/10.
  auto B11 = [](int k, bool imag) { return std::fabs(rader_spectrum_root_f64(11, -1, k, imag, 2, 10)); };
  return {
      {"cs2", cos2pi_f64(2, 11), "0.41541501300188644"},
      {"cs1", cos2pi_f64(1, 11), "0.84125353283118121"},
      {"cs5", -cos2pi_f64(5, 11), "0.95949297361449737"},
      {"cs3", -cos2pi_f64(3, 11), "0.14231483827328514"},
      {"cs4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"sn5", sin2pi_f64(5, 11), "0.28173255684142967"},
      {"sn2", sin2pi_f64(2, 11), "0.90963199535451833"},
      {"sn1", sin2pi_f64(1, 11), "0.54064081745559756"},
      {"sn3", sin2pi_f64(3, 11), "0.98982144188093268"},
      {"sn4", sin2pi_f64(4, 11), "0.75574957435425827"},
      {"k0", B(0, false), "0.045454545454545456"},
      {"br1", B(1, false), "0.06955203016683642"},
      {"bi1", B(1, true), "0.43040116139221868"},
      {"br2", B(2, false), "0.044530178691946067"},
      {"bi2", B(2, true), "0.43370463199482034"},
      {"br3", B(3, false), "0.27718353274096963"},
      {"bi3", B(3, true), "0.33652924658242556"},
      {"br4", B(4, false), "0.37256465572342584"},
      {"bi4", B(4, true), "0.22644695169903334"},
      {"br5", B(5, false), "0.43594373606982356"},
      {"bi5", B(5, true), "0.0059752497506961677", 1},
      {"br6", B(6, false), "0.1664104262200474", 1},
      {"bi6", B(6, true), "0.40297669246913193"},
      {"br7", B(7, false), "0.17583093692664623"},
      {"bi7", B(7, true), "0.39895629616237027", -1},
      {"bi8", B(8, true), "0.43595445213547385"},
      {"br8", B(8, false), "0.0051342274353606459"},
      {"bi9", B(9, true), "0.43504853203320298", 1},
      {"br9", B(9, false), "0.028555549440596593"},
      {"br10", B(10, false), "0.4300007996022861"},
      {"bi10", B(10, true), "0.071985810890020374"},
      {"k11", B(11, true), "0.21799234196875997"},
      {"cA", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"cB", -cos2pi_f64(2, 5), "0.80901699437494745"},
      {"sA", sin2pi_f64(1, 5), "0.95105651629515353"},
      {"sB", sin2pi_f64(2, 5), "0.58778525229247314"},
      {"r0", recip_f64(10), "0.10000000000000001"},
      {"sg1", B11(1, true), "0.63521329715047803"},
      {"rh1", B11(1, false), "0.19106037559687397"},
      {"rh2", B11(2, false), "0.52722111286496698", -1},
      {"sg2", B11(2, true), "0.40253931255148939"},
      {"rh3", B11(3, false), "0.50825560494310029"},
      {"sg3", B11(3, true), "0.42623495873042039"},
      {"rh4", B11(4, false), "0.4140324199662142", 1},
      {"sg4", B11(4, true), "0.51824430070857552"},
      {"i0", std::fabs(rader_spectrum_root_f64(11, -1, 5, true, 1, 10)), "0.33166247903554003", 1},
  };
}

std::vector<RaderRealConstant> rader_winograd_23_r2_constants() {
  auto B = [](int k, bool imag) { return rader_rotated_multiplier(23, 2, k, imag); };
  // The inner spectrum of 11 (generator 2, inverse direction), 2*|part|/10.
  auto C = [](int k, bool imag) { return std::fabs(rader_spectrum_root_f64(11, -1, k, imag, 2, 10)); };
  return {
      {"cs2", cos2pi_f64(2, 11), "0.41541501300188644"},
      {"cs1", cos2pi_f64(1, 11), "0.8412535328311812"},
      {"cs5", -cos2pi_f64(5, 11), "0.9594929736144974"},
      {"cs3", -cos2pi_f64(3, 11), "0.14231483827328514"},
      {"cs4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"sn5", sin2pi_f64(5, 11), "0.28173255684142967"},
      {"sn2", sin2pi_f64(2, 11), "0.9096319953545183"},
      {"sn1", sin2pi_f64(1, 11), "0.5406408174555976"},
      {"sn3", sin2pi_f64(3, 11), "0.9898214418809327"},
      {"sn4", sin2pi_f64(4, 11), "0.7557495743542583"},
      {"k0", B(0, false), "0.045454545454545456"},
      {"br1", B(1, false), "0.17418154463549565"},
      {"bi1", B(1, true), "0.39967916400094217"},
      {"br2", B(2, false), "0.41301011455623665", 1},
      {"bi2", B(2, true), "0.1396613400420585"},
      {"br3", B(3, false), "0.2936565344532715"},
      {"bi3", B(3, true), "0.3222553093449257"},
      {"bi4", B(4, true), "0.42985679697172136"},
      {"br4", B(4, false), "0.07284077652875139"},
      {"bi5", B(5, true), "0.12855275355334156", 1},
      {"br5", B(5, false), "0.4166015292602189"},
      {"br6", B(6, false), "0.2732012886111602"},
      {"bi6", B(6, true), "0.3397700700904962"},
      {"br7", B(7, false), "0.18636627460459212", 1},
      {"bi7", B(7, true), "0.3941449686576057"},
      {"br8", B(8, false), "0.4322477411542684"},
      {"bi8", B(8, true), "0.05696081894716527"},
      {"bi9", B(9, true), "0.15475065017493012"},
      {"br9", B(9, false), "0.4075964682115579"},
      {"br10", B(10, false), "0.40065815943044064", 1},
      {"bi10", B(10, true), "0.1719176660785936"},
      {"k11", B(11, true), "0.21799234196875997"},
      {"cA", cos2pi_f64(1, 5), "0.30901699437494745"},
      {"cB", -cos2pi_f64(2, 5), "0.8090169943749475"},
      {"sA", sin2pi_f64(1, 5), "0.9510565162951535"},
      {"sB", sin2pi_f64(2, 5), "0.5877852522924731"},
      {"r0", recip_f64(10), "0.1"},
      {"sg1", C(1, true), "0.635213297150478"},
      {"rh1", C(1, false), "0.19106037559687397"},
      {"rh2", C(2, false), "0.527221112864967", -1},
      {"sg2", C(2, true), "0.4025393125514894"},
      {"sg3", C(3, true), "0.4262349587304204"},
      {"rh3", C(3, false), "0.5082556049431003"},
      {"rh4", C(4, false), "0.4140324199662142", 1},
      {"sg4", C(4, true), "0.5182443007085755"},
      {"i0", std::fabs(rader_spectrum_root_f64(11, -1, 5, true, 1, 10)), "0.33166247903554", 1},
  };
}

namespace {

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the double nearest to the rule's value
};

const Printed kConstants[] = {
    {"c1", "0.8412535328311812", 0},   {"c5", "0.9594929736144974", 0},  {"c3", "0.14231483827328514", 0},
    {"c4", "0.6548607339452851", 0},   {"c2", "0.41541501300188644", 0}, {"s1", "0.5406408174555976", 0},
    {"s5", "0.28173255684142967", 0},  {"s3", "0.9898214418809327", 0},  {"s4", "0.7557495743542583", 0},
    {"s2", "0.9096319953545183", 0},   {"M0", "0.045454545454545456", 0}, {"re1", "0.06955203016683642", 0},
    {"im1", "0.4304011613922187", 0},  {"re2", "0.04453017869194607", 0}, {"im2", "0.43370463199482034", 0},
    {"im3", "0.33652924658242556", 0}, {"re3", "0.27718353274096963", 0}, {"re4", "0.37256465572342584", 0},
    {"im4", "0.22644695169903334", 0}, {"im5", "0.005975249750696168", +1}, {"re5", "0.43594373606982356", 0},
    {"re6", "0.1664104262200474", +1},  {"im6", "0.4029766924691319", 0},  {"re7", "0.17583093692664623", 0},
    {"im7", "0.39895629616237027", -1}, {"re8", "0.005134227435360646", 0}, {"im8", "0.43595445213547385", 0},
    {"im9", "0.435048532033203", +1},   {"re9", "0.028555549440596593", 0}, {"re10", "0.4300007996022861", 0},
    {"im10", "0.07198581089002037", 0}, {"Mh", "0.21799234196875997", 0},
};

double rule(const std::string& name) {
  const int u = name.size() == 2 ? name[1] - '0' : 0;
  if (name[0] == 'c' && u > 0) return std::fabs(cos2pi_f64(u, 11));
  if (name[0] == 's' && u > 0) return sin2pi_f64(u, 11);
  return rader_hermitian_constant(23, name);
}

std::string num(int k) { return std::to_string(k); }

void forward_with(RealKernel& K, HeldNames& v, bool middle_in_step) {
  std::vector<HeldValue> r, t;
  for (int q = 0; q < 11; ++q) {
    r.push_back(v.at("aR" + num(q)));
    const HeldValue s = v.at("aI" + num(q));
    t.push_back(q % 2 ? negated(s) : s);
  }
  // Even bins: A[0] the sum, A[2j] = cosine row - i*sine row.
  const DirectRows E = direct_symmetric_rows_r(K, r, "Fe");
  v["A0r"] = E.sum;
  for (int j = 1; j <= 5; ++j) {
    v["A" + num(2 * j) + "r"] = E.cos_rows[j - 1];
    v["A" + num(2 * j) + "i"] = negated(E.sin_rows[j - 1]);
  }
  // Odd bins: Im A[11] the sum, A[11-2j] = -(sine row) + i*(cosine row).
  const DirectRows O = direct_symmetric_rows_r(K, t, "Fo", !middle_in_step);
  if (middle_in_step) {
    // M: t[0] and the pair sums, summed inside the product by sqrt(23)/22.
    v["Fo_t0"] = t[0];
    for (int u = 1; u <= 5; ++u) v["Fo_s" + num(u)] = O.pair_sums[u - 1];
  } else {
    v["A11i"] = O.sum;
  }
  for (int j = 1; j <= 5; ++j) {
    v["A" + num(11 - 2 * j) + "i"] = O.cos_rows[j - 1];
    v["A" + num(11 - 2 * j) + "r"] = negated(O.sin_rows[j - 1]);
  }
}

void forward(RealKernel& K, HeldNames& v) { forward_with(K, v, false); }

void inverse_with(RealKernel& K, HeldNames& v, bool odd_base_last) {
  std::vector<HeldComplex> even, odd;
  for (int j = 1; j <= 5; ++j) {
    even.push_back({v.at("al" + num(2 * j)), v.at("be" + num(2 * j))});
    odd.push_back({v.at("al" + num(11 - 2 * j)), negated(v.at("be" + num(11 - 2 * j)))});
  }
  const std::vector<HeldValue> e = direct_symmetric_rows_h(K, v.at("Z0"), even, "Ie");
  const std::vector<HeldValue> o = direct_symmetric_rows_h(K, v.at("Yh"), odd, "Io", odd_base_last);
  for (int m = 0; m < 11; ++m) {
    const int sign = m % 2 ? -1 : +1;
    v["y" + num(m)] = held_sum(K, {term(e[m]), term(o[m], sign)});
    v["y" + num(m + 11)] = held_sum(K, {term(e[m]), term(o[m], -sign)});
  }
}

void inverse(RealKernel& K, HeldNames& v) { inverse_with(K, v, false); }

}  // namespace

RaderHermitianPrime rader_winograd_23_h_program(int r, bool middle_in_step, bool odd_base_last) {
  RaderHermitianPrime m{23, r, forward, inverse};
  if (odd_base_last) m.inverse = [](RealKernel& k, HeldNames& v) { inverse_with(k, v, true); };
  if (!middle_in_step) return m;
  m.forward = [](RealKernel& k, HeldNames& v) { forward_with(k, v, true); };
  m.parts_in_steps = {{"A11i", "Fo_t0 + Fo_s1 + Fo_s2 + Fo_s3 + Fo_s4 + Fo_s5"}};
  return m;
}

HermitianModule rader_winograd_23_h_module(bool middle_in_step) {
  return [middle_in_step](RealKernel& K, const HermitianSpectrum& Y, int r) {
    return rader_hermitian_prime(K, Y, rader_winograd_23_h_program(r, middle_in_step));
  };
}

std::vector<InverseConstant> rader_winograd_23_h_constants() {
  std::vector<InverseConstant> table;
  for (const Printed& c : kConstants) table.push_back({c.name, rule(c.name), c.value, c.ulps});
  return table;
}

}  // namespace qfxgen
