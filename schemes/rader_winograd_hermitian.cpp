#include "rader_winograd_hermitian.h"

#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

const std::vector<std::string>& rader_winograd_h_constant_names(int p) {
  static const std::vector<std::string> n11 = {"c1",  "c2",  "s1",  "s2",  "M0",  "M5",  "re1",
                                               "im1", "re2", "im2", "re3", "im3", "re4", "im4"};
  static const std::vector<std::string> n13 = {"half", "h",   "M0",  "M6",  "re1",  "im1",  "re2",  "im2", "re3",
                                               "im3",  "re4", "im4", "re5", "im5", "hre2", "him2", "hre4", "him4"};
  if (p == 11) return n11;
  if (p == 13) return n13;
  throw std::runtime_error("RaderWinograd_H is written for 11 and 13");
}

double rader_winograd_h_constant(int p, const std::string& name) {
  const long L = p - 1;
  double v = 0;
  if (p == 11 && name == "c1") v = cos2pi_f64(1, 5);
  else if (p == 11 && name == "c2") v = -cos2pi_f64(2, 5);
  else if (p == 11 && name == "s1") v = sin2pi_f64(1, 5);
  else if (p == 11 && name == "s2") v = sin2pi_f64(2, 5);
  else if (p == 13 && name == "half") v = 0.5;
  else if (p == 13 && name == "h") v = sin2pi_f64(1, 3);
  else if (name == "M0") v = recip_f64(L);
  else if (name == "M" + std::to_string(L / 2)) {
    // B[L/2] = i*sqrt(11) for 11 and sqrt(13) for 13. The forward spectrum
    // of schemes/rader_winograd.h is the conjugate of this one; magnitudes
    // agree.
    v = std::fabs(rader_spectrum_f64(p, static_cast<int>(L / 2), p == 11, 1, L));
  } else if ((name.rfind("re", 0) == 0 || name.rfind("im", 0) == 0) && name.size() == 3) {
    const int k = name[2] - '0';
    v = std::fabs(rader_spectrum_f64(p, k, name[0] == 'i', 2, L));
  } else {
    throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_H has no rule for " + name);
  }
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_H: " + name + " is not positive");
  return v;
}

namespace {

// The spectrum component a multiplier name stands for: re<k>, im<k>, or
// M<L/2> (the imaginary part of B[5] for 11).
bool multiplier_component(int p, const std::string& name, int& k, bool& imag) {
  const long L = p - 1;
  if (name == "M" + std::to_string(L / 2)) {
    k = static_cast<int>(L / 2);
    imag = p == 11;
    return true;
  }
  if ((name.rfind("re", 0) == 0 || name.rfind("im", 0) == 0) && name.size() == 3) {
    k = name[2] - '0';
    imag = name[0] == 'i';
    return true;
  }
  return false;
}

// +1 or -1: the sign of the component of B_r over that of B_1, by which a
// term of the plain program changes when its multiplier is the raised one.
int raised_sign(int p, const std::string& name, int r) {
  int k = 0;
  bool imag = false;
  if (!multiplier_component(p, name, k, imag)) return +1;
  const double plain = rader_inverse_spectrum_f64(p, 1, k, imag, 1, 1), raised = rader_inverse_spectrum_f64(p, r, k, imag, 1, 1);
  if (plain == 0 || raised == 0) throw std::runtime_error("RaderWinograd_H: a vanishing multiplier " + name);
  return (plain < 0) == (raised < 0) ? +1 : -1;
}

HeldNames rader_names(RealKernel& K, const HermitianSpectrum& Y, int p,
                      const std::map<std::string, std::string>& entries = {}) {
  if (Y.length != p) throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_H: wrong spectrum length");
  for (const std::string& c : rader_winograd_h_constant_names(p)) {
    const auto e = entries.find(c);
    const std::string& entry = e == entries.end() ? c : e->second;
    if (!K.has_constant(entry)) throw std::runtime_error(K.kernel().name + " lacks the constant " + entry);
  }
  HeldNames v{{"r0", Y.bins[0].re}};
  for (int k = 1; k <= Y.inner(); ++k) {
    if (!Y.im_doubled[k]) throw std::runtime_error("RaderWinograd_H takes doubled bins");
    v["a" + std::to_string(k)] = Y.bins[k].re;
    v["b" + std::to_string(k)] = Y.bins[k].im;
  }
  return v;
}

struct Assignment {
  const char* name;
  const char* formula;
};

void run(RealKernel& K, HeldNames& v, const std::vector<Assignment>& program) {
  for (const Assignment& a : program) define(K, v, a.name, a.formula);
}

// Outputs y[0 .. p-1] from the named values "x0" .. "x<p-1>".
std::vector<HeldValue> outputs(const HeldNames& v, int p) {
  std::vector<HeldValue> y;
  for (int n = 0; n < p; ++n) y.push_back(v.at("x" + std::to_string(n)));
  return y;
}

}  // namespace

double rader_winograd_h_constant(int p, const std::string& name, int r) {
  int k = 0;
  bool imag = false;
  if (r == 1 || !multiplier_component(p, name, k, imag)) return rader_winograd_h_constant(p, name);
  const long L = p - 1;
  // 2*|B_r[k]|/(p-1) for the frequency pairs, |B_r[L/2]|/(p-1) for the last.
  const double v = std::fabs(rader_inverse_spectrum_f64(p, r, k, imag, k == L / 2 ? 1 : 2, L));
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_H: " + name + " is not positive");
  return v;
}

std::vector<HeldValue> rader_winograd_11_h(RealKernel& K, const HermitianSpectrum& Y, int r,
                                          const RaderWinograd11H& form) {
  HeldNames v = rader_names(K, Y, 11);
  // Half sequence in Rader order: y = (a1, a2, a4, a3, a5),
  // z = (b1, b2, b4, -b3, b5) (bin 8 = conj bin 3).
  std::vector<Assignment> program =
      {
          // Even frequencies: 5-point transform of y.
          {"e1", "a2 + a5"},
          {"d1", "a2 - a5"},
          {"e2", "a3 + a4"},
          {"d2", "a3 - a4"},
          {"E0", "(e1 + a1) + e2"},
          {"E1r", "(c1*e1 + a1) - c2*e2"},
          {"E1i", "s1*d1 - s2*d2"},
          {"E2r", "(a1 - c2*e1) + c1*e2"},
          {"E2i", "s2*d1 + s1*d2"},
          // Odd frequencies: 5-point transform of (-1)^q z[q] = (b1, -b2, b4, b3, b5).
          {"f1", "b5 - b2"},
          {"f2", "b3 + b4"},
          {"f3", "b2 + b5"},
          {"f4", "b3 - b4"},
          {"Z0", "(b1 + f1) + f2"},
          {"O1r", "(c1*f1 + b1) - c2*f2"},
          {"O1i", "s1*f3 + s2*f4"},
          {"O2r", "(b1 - c2*f1) + c1*f2"},
          {"O2i", "s1*f4 - s2*f3"},
          // Multipliers.
          {"t", "r0 - M0*E0"},
          {"zh", "M5*Z0"},
          {"u", "t + zh"},
          {"v", "t - zh"},
          {"PA1r", "re2*E1r + im2*E1i"},
          {"PA1i", "re2*E1i - im2*E1r"},
          {"PA2r", "re4*E2r + im4*E2i"},
          {"PA2i", "re4*E2i - im4*E2r"},
          {"PO1r", "im3*O1r - re3*O1i"},
          {"PO1i", "re3*O1r + im3*O1i"},
          {"PO2r", "re1*O2r + im1*O2i"},
          {"PO2i", "re1*O2i - im1*O2r"},
          // Even and odd products combined.
          {"p1", "PA1r + PO1r"},
          {"m1", "PA1r - PO1r"},
          {"q1", "PA1i + PO1i"},
          {"w1", "PA1i - PO1i"},
          {"p2", "PO2i + PA2r"},
          {"m2", "PA2r - PO2i"},
          {"q2", "PO2r + PA2i"},
          {"w2", "PA2i - PO2r"},
          // Two 5-point real-output transforms: on v for the outputs x[2^m]
          // of even m, on u for odd m.
          {"x0", "E0 + r0"},
          {"x1", "(v + p1) + p2"},
          {"ca", "(v - c2*p1) + c1*p2"},
          {"cb", "(c1*p1 + v) - c2*p2"},
          {"sa", "s1*w2 - s2*w1"},
          {"sb", "s1*w1 + s2*w2"},
          {"x9", "cb - sb"},
          {"x5", "cb + sb"},
          {"x3", "ca - sa"},
          {"x4", "ca + sa"},
          {"x10", "(u + m1) + m2"},
          {"cc", "(u - c2*m1) + c1*m2"},
          {"sc", "s1*q2 - s2*q1"},
          {"cd", "(c1*m1 + u) - c2*m2"},
          {"sd", "s1*q1 + s2*q2"},
          {"x7", "cc + sc"},
          {"x8", "cc - sc"},
          {"x2", "cd - sd"},
          {"x6", "cd + sd"},
      };
  if (!form.raised && !form.z0_in_step) {
    run(K, v, program);
    return rotate_outputs(outputs(v, 11), r);
  }
  if (!form.raised && r != 1) throw std::runtime_error("RaderWinograd_11_H: a rotated module takes raised multipliers");
  const int rr = form.raised ? r : 1;
  // The last frequency's multiplier changes sign with the root: then u and v
  // exchange their formulas, zh staying the positive product.
  const bool m5_flipped = raised_sign(11, "M5", rr) < 0;
  for (const Assignment& a : program) {
    const std::string name = a.name;
    if (name == "Z0" && form.z0_in_step) continue;  // formed inside the step of zh
    if (name == "zh" && form.z0_in_step) {
      // Z0 stands for the sum formed inside the step; the name only binds.
      v["Z0"] = v.at("b1");
      define(K, v, "zh", "M5*Z0", {{"Z0", {term(v.at("b1")), term(v.at("f1")), term(v.at("f2"))}}});
      continue;
    }
    if (m5_flipped && (name == "u" || name == "v")) {
      define(K, v, name, name == "u" ? "t - zh" : "t + zh");
      continue;
    }
    const SumExpr e = parse_sum(a.formula, [&K](const std::string& c) { return K.has_constant(c); });
    bool flipped = false;
    for (const SumExpr::Term& t : e.terms)
      if (!t.constant.empty() && t.constant != "M5" && raised_sign(11, t.constant, rr) < 0) flipped = true;
    if (!flipped) {
      define(K, v, name, a.formula);
      continue;
    }
    // A multiplier step with a changed sign: its terms with their new signs
    // (the sign rule of held_sum orders a sum that starts negative).
    std::vector<SumTerm> terms;
    for (const SumExpr::Term& t : e.terms) {
      if (t.group) throw std::runtime_error("RaderWinograd_11_H: a raised multiplier in a grouped sum");
      terms.push_back(term(t.constant, v.at(t.name), t.sign * raised_sign(11, t.constant, rr)));
    }
    const HeldValue h = held_sum(K, terms);
    K.label(h.node, name);
    v[name] = h;
  }
  // The program's outputs are those of the raised root in its own order.
  return outputs(v, 11);
}

namespace {

// The program of RaderWinograd_13_H for the root power 1.
const std::vector<Assignment>& program_13() {
  // Half sequence in Rader order: y = (a1, a2, a4, a5, a3, a6),
  // z = (b1, b2, b4, -b5, b3, b6) (bin 8 = conj bin 5); cosets of {1, 3, 9}
  // on it: (1, 3, 4) and (5, 2, 6).
  static const std::vector<Assignment> program =
      {
          // Real parts: a 3-point transform per coset, their sum and difference.
          {"e1", "a4 + a3"},
          {"P0", "e1 + a1"},
          {"P1", "a1 - e1*half"},
          {"d1", "a4 - a3"},
          {"P2", "d1*h"},
          {"e2", "a6 + a2"},
          {"Q0", "e2 + a5"},
          {"Q1", "a5 - e2*half"},
          {"d2", "a6 - a2"},
          {"Q2", "d2*h"},
          {"Sc", "P1 + Q1"},
          {"Dc", "P1 - Q1"},
          {"Ss", "P2 + Q2"},
          {"Ds", "Q2 - P2"},
          {"S0", "P0 + Q0"},
          {"D0", "P0 - Q0"},
          // Imaginary parts: z[q] turned by exp(+2*pi*i*q/12), q and q + 3
          // added, then a complex 3-point transform with exp(+2*pi*i/3).
          {"U1", "b2*half + b3*h"},
          {"V1", "h*b2 - half*b3"},
          {"V2", "half*b4 - h*b6"},
          {"U2", "b4*h + b6*half"},
          {"V", "V1 + V2"},
          {"U", "U1 + U2"},
          {"T0r", "V + b1"},
          {"T0i", "U - b5"},
          {"Mr", "b1 - V*half"},
          {"Mi", "b5 + U*half"},
          {"Ud", "U1 - U2"},
          {"Nr", "Ud*h"},
          {"Vd", "V1 - V2"},
          {"Ni", "Vd*h"},
          {"T1r", "Mr - Nr"},
          {"T2r", "Mr + Nr"},
          {"T1i", "Ni - Mi"},
          {"T2i", "Mi + Ni"},
          // Multipliers (K4h, K2h already times h for the next stage).
          {"Y0", "r0 - M0*S0"},
          {"Y6", "D0*M6"},
          {"K4r", "re4*Sc - im4*Ss"},
          {"K4h", "Sc*him4 + Ss*hre4"},
          {"K2r", "re2*Dc - im2*Ds"},
          {"K2h", "Dc*him2 + Ds*hre2"},
          {"L1a", "im1*T0r + re1*T0i"},
          {"L1b", "T0r*re1 - T0i*im1"},
          {"L3a", "T2r*re3 - T2i*im3"},
          {"L3b", "im3*T2r + re3*T2i"},
          {"L5a", "T1i*im5 - T1r*re5"},
          {"L5b", "im5*T1r + re5*T1i"},
          // Even part: 3-point real-output transforms on Y0 (frequency 4)
          // and Y6 (frequency 2), their sum and difference.
          {"Ea", "Y0 - K4r*half"},
          {"Eb", "Y0 + K4r"},
          {"Ec", "Ea - K4h"},
          {"Ed", "Ea + K4h"},
          {"Fa", "Y6 - K2r*half"},
          {"Fb", "K2r + Y6"},
          {"Fc", "Fa - K2h"},
          {"Fd", "Fa + K2h"},
          {"G0", "Eb + Fb"},
          {"G3", "Eb - Fb"},
          {"G4", "Ed + Fc"},
          {"G1", "Ed - Fc"},
          {"G2", "Ec + Fd"},
          {"G5", "Ec - Fd"},
          // Odd part.
          {"Ha", "L5b - L1a"},
          {"Hb", "L1b + L5a"},
          {"O3", "L3a - Hb"},
          {"Hg", "L1b - L5a"},
          {"Hc", "Hg*h"},
          {"Hd", "L3a + Hb*half"},
          {"He", "L3b + Ha*half"},
          {"O4", "He + Hc"},
          {"O2", "Hc - He"},
          {"Hh", "L1a + L5b"},
          {"Hf", "Hh*h"},
          {"O5", "Hd - Hf"},
          {"O1", "Hd + Hf"},
          {"O0", "Ha - L3b"},
          // Outputs: G_m, O_m give the pair x[2^m], x[13 - 2^m].
          {"x0", "S0 + r0"},
          {"x1", "O0 + G0"},
          {"x12", "G0 - O0"},
          {"x2", "G1 - O1"},
          {"x11", "O1 + G1"},
          {"x4", "G2 - O2"},
          {"x9", "O2 + G2"},
          {"x8", "O3 + G3"},
          {"x5", "G3 - O3"},
          {"x3", "G4 - O4"},
          {"x10", "O4 + G4"},
          {"x6", "G5 - O5"},
          {"x7", "O5 + G5"},
      };
  return program;
}

// The sign change of a multiplier's terms under the raised root; the
// h-products hre<k>, him<k> change with their multiplier.
int raised_term_sign(int p, const std::string& name, int r) {
  if (name.rfind("hre", 0) == 0 || name.rfind("him", 0) == 0) return raised_sign(p, name.substr(1), r);
  return raised_sign(p, name, r);
}

// Runs a program with the multipliers of the root power r: a step whose
// multiplier terms change sign takes its terms with their new signs (the
// sign rule of held_sum exchanges its addition or subtraction, or swaps its
// operands, and may hold the value negated for the steps that take it).
// The formula with each constant name that `entries` lists replaced by its
// table entry.
std::string with_entries(const std::string& formula, const std::map<std::string, std::string>& entries) {
  if (entries.empty()) return formula;
  std::string out, word;
  auto flush = [&] {
    const auto e = entries.find(word);
    out += e == entries.end() ? word : e->second;
    word.clear();
  };
  for (char ch : formula) {
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') {
      word += ch;
      continue;
    }
    flush();
    out += ch;
  }
  flush();
  return out;
}

void run_raised(RealKernel& K, HeldNames& v, const std::vector<Assignment>& program, int p, int r,
                const FormOverrides& overrides, const std::map<std::string, std::string>& entries,
                const std::set<std::string>& in_steps) {
  // The module's name of a table entry, for the sign of its component.
  std::map<std::string, std::string> module_name;
  for (const auto& [name, entry] : entries) module_name[entry] = name;
  auto own_name = [&](const std::string& entry) {
    const auto m = module_name.find(entry);
    return m == module_name.end() ? entry : m->second;
  };
  InStepSums summed;
  for (const Assignment& a : program) {
    auto own = overrides.find(a.name);
    if (own != overrides.end()) {
      define(K, v, a.name, own->second, summed);
      continue;
    }
    const std::string formula = with_entries(a.formula, entries);
    const SumExpr e = parse_sum(formula, [&K](const std::string& c) { return K.has_constant(c); });
    if (in_steps.count(a.name)) {
      // Not formed: the steps that take it form the sum of its terms.
      std::vector<SumTerm>& terms = summed[a.name];
      for (const SumExpr::Term& t : e.terms) {
        if (t.group || !t.constant.empty()) throw std::runtime_error(std::string("RaderWinograd_H: ") + a.name + " is no plain sum");
        terms.push_back(term(v.at(t.name), t.sign));
      }
      v[a.name] = terms.front().v;  // the name only binds
      continue;
    }
    bool flipped = false;
    for (const SumExpr::Term& t : e.terms)
      if (!t.constant.empty() && raised_term_sign(p, own_name(t.constant), r) < 0) flipped = true;
    if (!flipped) {
      define(K, v, a.name, formula, summed);
      continue;
    }
    std::vector<SumTerm> terms;
    bool inside = false;
    for (const SumExpr::Term& t : e.terms) {
      if (t.group) throw std::runtime_error("RaderWinograd_H: a raised multiplier in a grouped sum");
      const int sign = t.constant.empty() ? t.sign : t.sign * raised_term_sign(p, own_name(t.constant), r);
      terms.push_back(t.constant.empty() ? term(v.at(t.name), sign) : term(t.constant, v.at(t.name), sign));
      if (summed.count(t.name)) inside = true;
    }
    HeldValue h;
    if (!inside) {
      h = held_sum(K, terms);
    } else {
      // The step written with its new signs, a term of positive sign first
      // (every sign negative: the step of the magnitudes, held negated).
      bool all_negative = true;
      for (const SumExpr::Term& t : e.terms) {
        const int sign = t.constant.empty() ? t.sign : t.sign * raised_term_sign(p, own_name(t.constant), r);
        if (sign > 0) all_negative = false;
      }
      std::string step;
      for (int pass = 0; pass < 2; ++pass)
        for (size_t j = 0; j < e.terms.size(); ++j) {
          const SumExpr::Term& t = e.terms[j];
          const int sign = terms[j].sign;
          if ((pass == 0) != (all_negative || sign > 0)) continue;
          if (!step.empty()) step += !all_negative && sign < 0 ? " - " : " + ";
          step += t.constant.empty() ? t.name : t.constant + "*" + t.name;
        }
      h = held_formula(K, step, v, summed);
      if (all_negative) h = negated(h);
    }
    K.label(h.node, a.name);
    v[a.name] = h;
  }
}

}  // namespace

std::vector<HeldValue> rader_winograd_13_h(RealKernel& K, const HermitianSpectrum& Y, int r) {
  HeldNames v = rader_names(K, Y, 13);
  run(K, v, program_13());
  return rotate_outputs(outputs(v, 13), r);
}

std::vector<HeldValue> rader_winograd_13_h_raised(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                  const FormOverrides& overrides,
                                                  const std::set<std::string>& in_steps) {
  return rader_winograd_13_h_raised_entries(K, Y, r, {}, overrides, in_steps);
}

std::vector<HeldValue> rader_winograd_13_h_raised_entries(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                          const std::map<std::string, std::string>& entries,
                                                          const FormOverrides& overrides,
                                                          const std::set<std::string>& in_steps) {
  const std::vector<std::string>& names = rader_winograd_h_constant_names(13);
  for (const auto& e : entries)
    if (std::find(names.begin(), names.end(), e.first) == names.end())
      throw std::runtime_error("RaderWinograd_13_H has no constant " + e.first);
  HeldNames v = rader_names(K, Y, 13, entries);
  for (const auto& o : overrides)
    if (std::none_of(program_13().begin(), program_13().end(), [&](const Assignment& a) { return o.first == a.name; }))
      throw std::runtime_error("RaderWinograd_13_H forms no value " + o.first);
  for (const std::string& name : in_steps)
    if (std::none_of(program_13().begin(), program_13().end(), [&](const Assignment& a) { return name == a.name; }))
      throw std::runtime_error("RaderWinograd_13_H forms no value " + name);
  run_raised(K, v, program_13(), 13, r, overrides, entries, in_steps);
  return outputs(v, 13);
}

}  // namespace qfxgen
