/*
 * Rewrites the text formulas of a real-input Rader module from the plain root to the root power r
 * and wraps the result as a callable module. The signs of the spectrum entries under both roots
 * are compared and the change is written into the product terms; then the requested values are
 * negated, the held sign of each value is followed from formula to formula, and the outputs are
 * turned to the wanted orientation. All of this works on strings, so the spacing of the formulas
 * matters. The module refuses any other root power.
 */
#include "rader_real_rotated.h"

#include <map>
#include <set>
#include <stdexcept>

#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

std::string trim(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// The entry's own imag flag counts only between bins 0 and L/2. For p = 7, L is 6 and bin 3 takes
// the imaginary part, as 7 % 4 is 3. A vanishing part arrives as exactly +0 and is refused, since
// it has no sign.
int part_sign(int p, int r, const RaderSpectrumEntry& e) {
  const int L = p - 1;
  // B[L/2] is real for p = 1 mod 4 and imaginary for p = 3 mod 4.
  const bool imag = 2 * e.k == L ? p % 4 == 3 : e.k == 0 ? false : e.imag;
  const double v = rader_spectrum_root_f64(p, r, e.k, imag, 1, 1);
  if (v == 0) throw std::runtime_error("Rader spectrum entry " + e.name + " is zero");
  return v < 0 ? -1 : +1;
}

// A flat formula "t0 +- t1 +- ..." (optionally with a leading '-') as signed
// terms; empty when it has parentheses.
std::vector<std::pair<int, std::string>> flat_terms(const std::string& f) {
  // A blank formula still gives one term with an empty text, so an empty result means parentheses
  // and nothing else.
  std::vector<std::pair<int, std::string>> terms;
  if (f.find('(') != std::string::npos) return terms;
  int sign = +1;
  std::string cur;
  size_t i = 0;
  std::string s = trim(f);
  if (!s.empty() && s[0] == '-') sign = -1, i = 1;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    // An operator counts only after a blank. In "-a + c*b" the leading minus is consumed by i = 1,
    // and the terms are (-1, a) and (+1, c*b).
    if ((c == '+' || c == '-') && i > 0 && s[i - 1] == ' ') {
      terms.push_back({sign, trim(cur)});
      cur.clear();
      sign = c == '+' ? +1 : -1;
    } else {
      cur += c;
    }
  }
  terms.push_back({sign, trim(cur)});
  return terms;
}

// The terms as a formula, each sign multiplied by `factor`.
std::string signed_text(const std::vector<std::pair<int, std::string>>& terms, int factor) {
  // With factor -1 the terms of "a - b" give "-a + b", a spelling that flat_terms can read back.
  std::string text;
  for (size_t i = 0; i < terms.size(); ++i) {
    const int sign = factor * terms[i].first;
    if (i == 0) text = (sign < 0 ? "-" : "") + terms[i].second;
    else text += (sign < 0 ? " - " : " + ") + terms[i].second;
  }
  return text;
}

}  // namespace

RaderRealForm rotated_rader_real_form(const RaderRealForm& plain, int r,
                                      const std::vector<RaderSpectrumEntry>& entries, const std::set<int>& reversed,
                                      const std::set<std::string>& taken_reversed) {
  const int p = plain.prime.p;
  std::map<std::string, int> flip;  // entry -> sign of the rotated part over the plain one
  // Equal signs give +1 and leave a term as it is, opposite ones give -1.
  for (const RaderSpectrumEntry& e : entries) flip[e.name] = part_sign(p, 1, e) * part_sign(p, r, e);
  RaderRealForm f = plain;
  for (std::string& line : f.values) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error("Rader form: '" + line + "' names no value");
    const std::string name = trim(line.substr(0, eq)), formula = trim(line.substr(eq + 1));
    bool spectral = false;
    for (const auto& [c, s] : flip) {
      const size_t at = formula.find(c + "*");
      // The character before the match is tested so that an entry name that is only the tail of a
      // longer name does not count as a product.
      if (at != std::string::npos && (at == 0 || formula[at - 1] == ' ' || formula[at - 1] == '-'))
        spectral = true;
    }
    if (!spectral) continue;
    std::vector<std::pair<int, std::string>> terms = flat_terms(formula);
    if (terms.empty()) throw std::runtime_error("Rader form: '" + line + "' is no flat sum");
    std::string text;
    for (size_t i = 0; i < terms.size(); ++i) {
      auto& [sign, t] = terms[i];
      const size_t star = t.find('*');
      if (star != std::string::npos) {
        auto it = flip.find(trim(t.substr(0, star)));
        if (it != flip.end()) sign *= it->second;
      }
      if (i == 0) text = (sign < 0 ? "-" : "") + t;
      else text += (sign < 0 ? " - " : " + ") + t;
    }
    line = name + " = " + text;
  }
  // The values taken the other way round: every term's sign changed, the
  // sum held negated.
  std::set<std::string> pending = taken_reversed;
  for (std::string& line : f.values) {
    const size_t eq = line.find('=');
    const std::string name = trim(line.substr(0, eq));
    if (!pending.erase(name)) continue;
    const std::vector<std::pair<int, std::string>> terms = flat_terms(trim(line.substr(eq + 1)));
    if (terms.size() < 2) throw std::runtime_error("Rader form: " + name + " is no flat sum to take reversed");
    // Both negations cancel, so the value is unchanged: "v = a - b" becomes "v = -(-a + b)", and
    // only the way it is held differs.
    line = name + " = -(" + signed_text(terms, -1) + ")";
  }
  if (!pending.empty()) throw std::runtime_error("Rader form: no value " + *pending.begin() + " to take reversed");

  // The held signs of the values (the rule of held_sum: a sum is held
  // negative when every term's effective sign is negative), then the way
  // round each output's last difference is taken.
  std::map<std::string, bool> neg;
  // The inputs start out positive. Each formula may use only names set before it, because
  // effective throws on an unknown one.
  for (int n = 0; n < p; ++n) neg["x" + std::to_string(n)] = false;
  for (int q = 0; q < plain.prime.L; ++q) neg["a" + std::to_string(q)] = false;
  auto effective = [&](const std::pair<int, std::string>& t) {
    const size_t star = t.second.find('*');
    const std::string v = trim(star == std::string::npos ? t.second : t.second.substr(star + 1));
    auto it = neg.find(v);
    if (it == neg.end()) throw std::runtime_error("Rader form: no value " + v);
    return t.first * (it->second ? -1 : 1);
  };
  auto sum_negative = [&](const std::vector<std::pair<int, std::string>>& terms) {
    for (const auto& t : terms)
      if (effective(t) > 0) return false;
    return true;
  };
  auto mixed = [&](const std::vector<std::pair<int, std::string>>& terms) {
    for (const auto& t : terms)
      if (effective(t) != effective(terms.front())) return true;
    return false;
  };
  for (const std::string& line : f.values) {
    const size_t eq = line.find('=');
    const std::string name = trim(line.substr(0, eq));
    std::string formula = trim(line.substr(eq + 1));
    bool outer = false;
    if (formula.compare(0, 2, "-(") == 0 && formula.back() == ')') {
      outer = true;
      formula = trim(formula.substr(2, formula.size() - 3));
    }
    // A constant times a sum, c*(u +- v): held with the sign of the sum.
    const size_t group = formula.find("*(");
    if (group != std::string::npos && formula.back() == ')' && formula.find('(', group + 2) == std::string::npos)
      formula = formula.substr(group + 2, formula.size() - group - 3);
    const std::vector<std::pair<int, std::string>> terms = flat_terms(formula);
    if (taken_reversed.count(name) && !mixed(terms))
      throw std::runtime_error("Rader form: " + name + " is no difference to take the other way round");
    // For "-(-a + b)" with a and b positive the inner sum is mixed, hence not negative, and the
    // outer minus makes the value held negative.
    neg[name] = (!terms.empty() && sum_negative(terms)) != outer;  // a grouped sum is held positive
  }
  for (RaderRealOutput& o : f.outputs) {
    const OutputText t = parse_output(o.text);
    std::vector<std::pair<int, std::string>> terms = flat_terms(t.sum);
    if (terms.empty()) throw std::runtime_error("Rader form: output '" + o.text + "' is no flat sum");
    const bool want = o.slot.kind == Slot::Im && reversed.count(o.slot.k) > 0;
    const bool forced = !mixed(terms);
    // The output is held negative when exactly one of the sum and the output form is. With "(a -
    // b)*s" and a reversal wanted, neither is, so it becomes "0 - s*(-a + b)".
    if ((sum_negative(terms) != t.negated) == want) continue;
    if (forced)
      throw std::runtime_error("Rader form: " + o.slot.text() + " cannot be delivered " +
                               (want ? "reversed" : "with its sign"));
    // The difference the other way round: every term's sign changed and the
    // output form exchanged.
    const std::string text = signed_text(terms, -1);
    o.text = t.negated ? "(" + text + ")*s" : "0 - s*(" + text + ")";
  }
  return f;
}

RealModule rader_real_rotated(const RaderRealForm& plain, int r, const std::vector<RaderSpectrumEntry>& entries,
                              const std::set<int>& reversed, const std::set<std::string>& taken_reversed) {
  const int p = plain.prime.p;
  const RaderRealForm f = rotated_rader_real_form(plain, r, entries, reversed, taken_reversed);
  return [f, p, r](RealKernel& K, const std::vector<HeldValue>& x, int run_root, bool last) {
    // The remainder keeps the sign of a negative run_root, so p is added before the second one:
    // for p = 11, -1 becomes 10. r itself is compared as given.
    if (((run_root % p) + p) % p != r)
      throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: made for the root power " +
                               std::to_string(r));
    std::set<Slot> flipped;
    RealSpectrum z = rader_real_prime_module(K, f, x, last, &flipped);
    if (!flipped.empty())
      throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: a negated output of a reversed value");
    return z;
  };
}

}  // namespace qfxgen
