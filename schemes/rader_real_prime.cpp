#include "rader_real_prime.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "gen/sums.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

RaderRealPrime rader_real_prime(int p, int g, int ginv) {
  RaderRealPrime r;
  r.p = p;
  r.L = p - 1;
  r.g = g;
  r.ginv = ginv;
  const std::string what = "RaderWinograd_" + std::to_string(p) + "_R: ";
  if (smallest_primitive_root(p) != g) throw std::runtime_error(what + std::to_string(g) + " is not the smallest primitive root");
  if (g * ginv % p != 1) throw std::runtime_error(what + std::to_string(ginv) + " is not the inverse of g");
  for (int q = 0; q < r.L; ++q) {
    r.order.push_back(static_cast<int>(power_mod(g, q, p)));
    r.out.push_back(static_cast<int>(power_mod(ginv, q, p)));
  }
  return r;
}

double rader_real_spectrum(int p, int k, bool imag) {
  const int L = p - 1;
  if (k < 0 || 2 * k > L) throw std::runtime_error("spectrum constant of a bin outside 0 .. L/2");
  const long num = (k == 0 || 2 * k == L) ? 1 : 2;
  const double v = std::fabs(rader_spectrum_f64(p, k, imag, num, L));
  if (!(v > 0))
    throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: B[" + std::to_string(k) + "] has no " +
                             (imag ? "imaginary" : "real") + " part");
  return v;
}

int rader_real_spectrum_sign(int p, int k, bool imag) {
  const double v = rader_spectrum_f64(p, k, imag, 1, 1);
  if (v == 0) throw std::runtime_error("a zero part of the kernel spectrum has no sign");
  return v < 0 ? -1 : +1;
}

void expect_spectrum_signs(int p, const std::string& re, const std::string& im) {
  const int half = (p - 1) / 2;
  if (static_cast<int>(re.size()) != half - 1 || static_cast<int>(im.size()) != half - 1)
    throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: one sign per bin 1 .. L/2-1");
  for (int k = 1; k < half; ++k)
    for (bool imag : {false, true}) {
      const char c = (imag ? im : re)[k - 1];
      const int want = c == '+' ? +1 : c == '-' ? -1 : 0;
      if (want != rader_real_spectrum_sign(p, k, imag))
        throw std::runtime_error("RaderWinograd_" + std::to_string(p) + "_R: the sign of " + (imag ? "Im" : "Re") +
                                 " B[" + std::to_string(k) + "] is not " + c);
    }
}

void add_rader_real_constants(RealKernel& K, const std::vector<RaderRealConstant>& c) {
  for (const RaderRealConstant& e : c)
    K.constant(e.name, printed_f64(K.kernel().name + " " + e.name, e.formula, e.printed, e.ulps));
}

namespace {

std::string trim(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

bool is_name(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// A formula "c*(u + v)", "c*(u - v)" or "c*(u + v - w ...)": a constant
// times the sum of values taken left to right, each by the sign rule of
// held_sum (a value held negated enters with the other operation). In single
// precision the sum is formed in double from the widened values inside the
// step of the product and not rounded before it; the product is rounded
// once; *neg tells whether the sum, and so the product, is held negated.
// Returns -1 for any other formula.
int product_of_sum(RealKernel& K, const std::string& formula, const Bindings& b,
                   const std::map<std::string, HeldValue>& held, bool* neg) {
  const size_t star = formula.find('*');
  if (star == std::string::npos || formula.back() != ')' || formula.compare(star, 2, "*(") != 0) return -1;
  const std::string c = trim(formula.substr(0, star));
  const std::string inner = formula.substr(star + 2, formula.size() - star - 3);
  if (!K.has_constant(c)) return -1;
  if (inner.find_first_of("+-") == std::string::npos) return -1;
  // The terms with their written signs.
  std::vector<std::pair<int, std::string>> terms;
  int sign = +1;
  std::string name;
  auto flush = [&]() {
    const std::string n = trim(name);
    if (n.empty()) throw std::runtime_error(K.kernel().name + ": '" + formula + "' is no product of a sum");
    terms.push_back({sign, n});
    name.clear();
  };
  for (size_t i = 0; i < inner.size(); ++i) {
    const char ch = inner[i];
    if ((ch == '+' || ch == '-') && !(trim(name).empty() && terms.empty())) {
      flush();
      sign = ch == '+' ? +1 : -1;
    } else if (ch == '-') {
      sign = -1;
    } else {
      name += ch;
    }
  }
  flush();
  if (terms.size() < 2) return -1;
  Graph& g = K.graph();
  int sum = -1, held_sign = 0;
  for (const auto& t : terms) {
    auto it = held.find(t.second);
    if (!b.count(t.second) || it == held.end())
      throw std::runtime_error(K.kernel().name + ": '" + formula + "' is no product of a sum of values");
    const int effective = it->second.neg ? -t.first : t.first;
    const int w = K.widen(b.at(t.second)).node;
    if (sum < 0) {
      sum = w;
      held_sign = effective;
    } else if (effective == held_sign) {
      sum = g.add(sum, w);
    } else if (held_sign > 0) {
      sum = g.sub(sum, w);
    } else {
      // A negative sum so far and a positive term: the difference is taken
      // the positive way round.
      sum = g.sub(w, sum);
      held_sign = +1;
    }
  }
  *neg = held_sign < 0;
  return K.round(Wide{g.mul(sum, g.constant(c))});
}

}  // namespace

RealSpectrum rader_real_prime_module(RealKernel& K, const RaderRealForm& f, const std::vector<HeldValue>& x,
                                     bool last, std::set<Slot>* flipped) {
  const RaderRealPrime& P = f.prime;
  const std::string what = K.kernel().name + " (RaderWinograd_" + std::to_string(P.p) + "_R): ";
  if (static_cast<int>(x.size()) != P.p) throw std::runtime_error(what + "takes p values");
  for (const HeldValue& v : x)
    if (v.neg || v.open) throw std::runtime_error(what + "takes rounded values held positive");

  Bindings b;
  std::map<std::string, HeldValue> held;
  auto bind = [&](const std::string& name, HeldValue v) {
    b[name] = v.node;
    held[name] = v;
  };
  for (int n = 0; n < P.p; ++n) bind("x" + std::to_string(n), x[n]);
  for (int q = 0; q < P.L; ++q) bind("a" + std::to_string(q), x[P.order[q]]);

  // A sum of values that may be held negated, by the sign rule of held_sum:
  // "-(sum)" is the sum held negated, a leading "-" negates the first term.
  // A sum with parentheses other than a leading group evaluates as written
  // (its values held positive).
  auto evaluate = [&](std::string formula, bool open) -> HeldValue {
    bool outer = false;
    if (formula.compare(0, 2, "-(") == 0 && formula.back() == ')') {
      outer = true;
      formula = trim(formula.substr(2, formula.size() - 3));
    }
    bool lead = false;
    if (!formula.empty() && formula[0] == '-') {
      lead = true;
      formula = trim(formula.substr(1));
    }
    HeldValue r;
    bool ps_neg = false;
    const int ps = open ? -1 : product_of_sum(K, formula, b, held, &ps_neg);
    if (ps >= 0) {
      if (lead) throw std::runtime_error(what + "'" + formula + "' takes no sign");
      r.node = ps;
      r.neg = ps_neg;
    } else {
      const SumExpr e = parse_sum(formula, [&](const std::string& n) { return K.has_constant(n); });
      std::vector<SumExpr::Term> flat;
      std::function<void(const SumExpr&)> take = [&](const SumExpr& g) {
        for (size_t i = 0; i < g.terms.size(); ++i) {
          if (g.terms[i].group && i == 0 && flat.empty()) take(*g.terms[i].group);
          else flat.push_back(g.terms[i]);
        }
      };
      take(e);
      bool grouped = false;
      for (const SumExpr::Term& t : flat) grouped = grouped || t.group != nullptr;
      if (grouped) {
        if (lead) throw std::runtime_error(what + "'" + formula + "' takes no sign");
        for (const std::string& n : sum_values(e))
          if (held.count(n) && held[n].neg) throw std::runtime_error(what + "'" + formula + "' of a negated value");
        if (open && !sum_constants(e).empty()) {
          r.node = K.open(formula, b).node;
          r.open = true;
        } else {
          r.node = K.value(formula, b);
        }
      } else {
        std::vector<SumTerm> terms;
        for (size_t i = 0; i < flat.size(); ++i) {
          const SumExpr::Term& t = flat[i];
          auto it = held.find(t.name);
          if (it == held.end()) throw std::runtime_error(what + "'" + formula + "' has no value " + t.name);
          const int sign = (i == 0 && lead) ? -t.sign : t.sign;
          terms.push_back(t.constant.empty() ? term(it->second, sign) : term(t.constant, it->second, sign));
        }
        r = held_sum(K, terms, open);
      }
    }
    if (outer) r = negated(r);
    return r;
  };

  for (const std::string& line : f.values) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error(what + "'" + line + "' names no value");
    const std::string name = trim(line.substr(0, eq)), formula = trim(line.substr(eq + 1));
    if (!is_name(name) || K.has_constant(name) || b.count(name))
      throw std::runtime_error(what + "'" + name + "' is no new value name");
    HeldValue v = evaluate(formula, false);
    // A value that is another one (or its negation) under a new name gets no
    // label of its own.
    std::string bare = formula;
    if (bare.compare(0, 2, "-(") == 0 && bare.back() == ')') bare = trim(bare.substr(2, bare.size() - 3));
    if (!is_name(bare)) K.label(v.node, name);
    bind(name, v);
  }

  const int half = (P.p - 1) / 2;
  RealSpectrum z(half + 1);
  for (const RaderRealOutput& o : f.outputs) {
    if (o.slot.kind == Slot::At || o.slot.k < 0 || o.slot.k > half || (o.slot.kind == Slot::Im && o.slot.k == 0))
      throw std::runtime_error(what + o.slot.text() + " is no output");
    HeldValue& h = o.slot.kind == Slot::Re ? z[o.slot.k].re : z[o.slot.k].im;
    if (!absent(h)) throw std::runtime_error(what + o.slot.text() + " given twice");
    const OutputText t = parse_output(o.text);
    h = evaluate(t.sum, last);
    if (t.negated && h.neg) {
      // 0 - s*v of a value held negated: (+0.0) + s*(its node).
      if (!flipped) throw std::runtime_error(what + o.slot.text() + ": 0 - s*v of a negated value");
      h.neg = false;
      flipped->insert(o.slot);
    } else if (t.negated) {
      h.neg = true;
    }
  }
  for (int k = 0; k <= half; ++k)
    if (absent(z[k].re) || (k > 0 && absent(z[k].im)))
      throw std::runtime_error(what + "X[" + std::to_string(k) + "] not given");
  return z;
}

void run_rader_real_prime(RealKernel& K, const RaderRealForm& f, const std::set<Slot>& negated) {
  std::set<Slot> flipped;
  const RealSpectrum z = rader_real_prime_module(K, f, real_inputs(K), true, &flipped);
  write_spectrum(K, z, negated, flipped);
}

}  // namespace qfxgen
