#include "held_formulas.h"

#include <cctype>
#include <functional>
#include <stdexcept>
#include <vector>

#include "gen/sums.h"

namespace qfxgen {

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
// times the sum of values taken left to right, each with its held sign by
// the rule of held_sum (a value held negated enters with the other
// operation). In single precision the sum is formed in double from the
// widened values inside the step of the product and not rounded before it;
// the product is rounded once, and held negated where the sum is. Returns a
// value without a node for any other formula.
HeldValue product_of_sum(RealKernel& K, const std::string& formula, const std::map<std::string, HeldValue>& b) {
  const size_t star = formula.find('*');
  if (star == std::string::npos || formula.back() != ')' || formula.compare(star, 2, "*(") != 0) return {};
  const std::string c = trim(formula.substr(0, star));
  const std::string inner = formula.substr(star + 2, formula.size() - star - 3);
  if (!K.has_constant(c)) return {};
  if (inner.find_first_of("+-") == std::string::npos) return {};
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
  if (terms.size() < 2) return {};
  // Effective signs, left to right: a term of the sign held so far is added;
  // one of the other sign is subtracted from a positive sum, or a negative
  // sum is subtracted from it (the difference taken the positive way round).
  Graph& g = K.graph();
  int sum = -1, held_sign = 0;
  for (const auto& t : terms) {
    auto it = b.find(t.second);
    if (it == b.end()) throw std::runtime_error(K.kernel().name + ": '" + formula + "' is no product of a sum of values");
    const int effective = it->second.neg ? -t.first : t.first;
    const int w = K.widen(it->second.node).node;
    if (sum < 0) {
      sum = w;
      held_sign = effective;
    } else if (effective == held_sign) {
      sum = g.add(sum, w);
    } else if (held_sign > 0) {
      sum = g.sub(sum, w);
    } else {
      sum = g.sub(w, sum);
      held_sign = +1;
    }
  }
  HeldValue r;
  r.neg = held_sign < 0;
  r.node = K.round(Wide{g.mul(sum, g.constant(c))});
  return r;
}

}  // namespace

void HeldFormulas::bind(const std::string& name, HeldValue v) {
  b_[name] = v.node;
  held_[name] = v;
}

HeldValue HeldFormulas::at(const std::string& name) const {
  auto it = held_.find(name);
  if (it == held_.end()) throw std::runtime_error(what_ + "no value " + name);
  return it->second;
}

HeldValue HeldFormulas::evaluate(std::string formula, bool open) {
  formula = trim(formula);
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
  const HeldValue ps = open ? HeldValue{} : product_of_sum(K_, formula, held_);
  if (!absent(ps)) {
    if (lead) throw std::runtime_error(what_ + "'" + formula + "' takes no sign");
    r = ps;
  } else {
    const SumExpr e = parse_sum(formula, [&](const std::string& n) { return K_.has_constant(n); });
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
      if (lead) throw std::runtime_error(what_ + "'" + formula + "' takes no sign");
      for (const std::string& n : sum_values(e))
        if (held_.count(n) && held_[n].neg) throw std::runtime_error(what_ + "'" + formula + "' of a negated value");
      if (open && !sum_constants(e).empty()) {
        r.node = K_.open(formula, b_).node;
        r.open = true;
      } else {
        r.node = K_.value(formula, b_);
      }
    } else {
      std::vector<SumTerm> terms;
      for (size_t i = 0; i < flat.size(); ++i) {
        const SumExpr::Term& t = flat[i];
        auto it = held_.find(t.name);
        if (it == held_.end()) throw std::runtime_error(what_ + "'" + formula + "' has no value " + t.name);
        const int sign = (i == 0 && lead) ? -t.sign : t.sign;
        terms.push_back(t.constant.empty() ? term(it->second, sign) : term(t.constant, it->second, sign));
      }
      r = held_sum(K_, terms, open);
    }
  }
  if (outer) r = negated(r);
  return r;
}

HeldValue HeldFormulas::define(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) throw std::runtime_error(what_ + "'" + line + "' names no value");
  const std::string name = trim(line.substr(0, eq)), formula = trim(line.substr(eq + 1));
  if (!is_name(name) || K_.has_constant(name) || b_.count(name))
    throw std::runtime_error(what_ + "'" + name + "' is no new value name");
  HeldValue v = evaluate(formula, false);
  // A value that is another one (or its negation) under a new name gets no
  // label of its own.
  std::string bare = formula;
  if (bare.compare(0, 2, "-(") == 0 && bare.back() == ')') bare = trim(bare.substr(2, bare.size() - 3));
  if (!is_name(bare)) K_.label(v.node, name);
  bind(name, v);
  return v;
}

}  // namespace qfxgen
