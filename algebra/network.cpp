#include "algebra/network.h"

#include <cctype>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "gen/sums.h"

namespace qfxgen {

namespace {

std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// "a, b" -> {"a", "b"}; "a" -> {"a"}.
std::vector<std::string> split_pair(const std::string& s) {
  const size_t c = s.find(',');
  if (c == std::string::npos) return {trim(s)};
  return {trim(s.substr(0, c)), trim(s.substr(c + 1))};
}

struct Named {
  std::string name;
  bool neg = false;
};
Named named(const std::string& s) {
  if (!s.empty() && s[0] == '-') return {trim(s.substr(1)), true};
  return {s, false};
}

SumExpr read(RealKernel& K, const std::string& formula) {
  return parse_sum(formula, [&K](const std::string& n) { return K.has_constant(n); });
}

// Evaluates the module's lines on the bound inputs and returns its outputs.
std::vector<HeldComplex> run_written(RealKernel& K, const WrittenModule& m, const std::vector<HeldComplex>& in,
                                     bool complex_in, int r, bool last) {
  const std::string what = K.kernel().name + ": written " + std::to_string(m.length) + "-point module";
  if (r != m.root)
    throw std::runtime_error(what + " is written for the root power " + std::to_string(m.root) + ", run with " +
                             std::to_string(r));
  if (in.size() != m.inputs.size() || static_cast<int>(in.size()) != m.length)
    throw std::runtime_error(what + ": wrong number of inputs");
  // Every name stands for its node, a value held positive: the lines are
  // evaluated as written.
  HeldNames held;
  auto bind = [&](const std::string& text, const HeldValue& v) {
    const Named n = named(text);
    if (absent(v)) throw std::runtime_error(what + ": input " + n.name + " is absent");
    if (v.v.open) throw std::runtime_error(what + ": input " + n.name + " is an open step");
    if (v.neg != n.neg)
      throw std::runtime_error(what + ": input " + n.name + " is carried " + (v.neg ? "negated" : "with its sign") +
                               ", written otherwise");
    if (!held.emplace(n.name, HeldValue{v.v.node}).second)
      throw std::runtime_error(what + ": input " + n.name + " named twice");
  };
  for (size_t i = 0; i < in.size(); ++i) {
    const std::vector<std::string> parts = split_pair(m.inputs[i]);
    if (parts.size() != (complex_in ? 2u : 1u)) throw std::runtime_error(what + ": input " + m.inputs[i]);
    bind(parts[0], in[i].re);
    if (complex_in) bind(parts[1], in[i].im);
  }

  // The outputs' names, and the names other lines use (those stay rounded).
  std::set<std::string> out_names, used;
  for (const std::string& o : m.outputs)
    for (const std::string& p : split_pair(o)) out_names.insert(named(p).name);
  std::vector<std::pair<std::string, std::string>> lines;
  for (const std::string& l : m.lines) {
    const size_t eq = l.find('=');
    if (eq == std::string::npos) throw std::runtime_error(what + ": line '" + l + "' has no '='");
    lines.push_back({trim(l.substr(0, eq)), trim(l.substr(eq + 1))});
    for (const std::string& v : sum_values(read(K, lines.back().second))) used.insert(v);
  }

  for (const auto& [name, formula] : lines) {
    if (held.count(name)) throw std::runtime_error(what + ": " + name + " formed twice");
    const HeldValue v = held_formula(K, formula, held, {}, last && out_names.count(name) && !used.count(name));
    held[name] = v;
  }

  auto component = [&](const std::string& text) {
    const Named n = named(text);
    auto it = held.find(n.name);
    if (it == held.end()) throw std::runtime_error(what + ": no value " + n.name);
    HeldValue v = it->second;
    if (n.neg) v = negated(v);
    return v;
  };
  std::vector<HeldComplex> out;
  for (const std::string& o : m.outputs) {
    const std::vector<std::string> parts = split_pair(o);
    HeldComplex z;
    z.re = component(parts[0]);
    if (parts.size() == 2) z.im = component(parts[1]);
    out.push_back(z);
  }
  return out;
}

}  // namespace

Module<RealInputForm> written_real(const WrittenModule& m) {
  if (static_cast<int>(m.outputs.size()) != m.length / 2 + 1)
    throw std::runtime_error("written real module: outputs 0 to L/2 expected");
  return {"", m.length, [m](RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
    std::vector<HeldComplex> in;
    for (const HeldValue& v : x) in.push_back({v, HeldValue{}});
    return run_written(K, m, in, false, call.power, call.last);
  }};
}

Module<ComplexForm> written_complex(const WrittenModule& m, const std::map<int, WrittenModule>& by_column) {
  for (const WrittenModule* w : {&m}) {
    if (static_cast<int>(w->outputs.size()) != w->length)
      throw std::runtime_error("written complex module: all L outputs expected");
  }
  for (const auto& [c, w] : by_column)
    if (static_cast<int>(w.outputs.size()) != w.length)
      throw std::runtime_error("written complex module: all L outputs expected");
  return {"", m.length, [m, by_column](RealKernel& K, const std::vector<HeldComplex>& y, const ModuleCall& call) {
    auto it = by_column.find(call.column);
    return run_written(K, it == by_column.end() ? m : it->second, y, true, call.power, false);
  }};
}

Module<ComplexForm> complex_of(Module<RealInputForm> real) { return complex_of(real, real); }

Module<ComplexForm> complex_of(Module<RealInputForm> on_re, Module<RealInputForm> on_im) {
  return {"", on_re.length, [on_re, on_im](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    const int L = static_cast<int>(z.size()), h = L / 2;
    std::vector<HeldValue> re, im;
    for (const HeldComplex& c : z) re.push_back(c.re), im.push_back(c.im);
    const RealSpectrum R = on_re(K, re, ModuleCall{call.power}), I = on_im(K, im, ModuleCall{call.power});
    auto label = [&K](HeldValue v, const std::string& name) {
      if (!absent(v)) K.label(v.v.node, name);
    };
    for (int k = 0; k <= h; ++k) {
      const std::string n = std::to_string(k);
      label(R[k].re, "R" + n + "r"), label(R[k].im, "R" + n + "i");
      label(I[k].re, "I" + n + "r"), label(I[k].im, "I" + n + "i");
    }
    std::vector<HeldComplex> out;
    for (int k = 0; k < L; ++k) {
      const bool cj = k > h;
      const HeldComplex r = cj ? conj(R[L - k]) : R[k], i = cj ? conj(I[L - k]) : I[k];
      HeldComplex b;
      b.re = absent(i.im) ? r.re : held_sum(K, {term(r.re), term(i.im, -1)});
      b.im = absent(r.im) ? i.re : held_sum(K, {term(i.re), term(r.im)});
      out.push_back(b);
    }
    return out;
  }};
}

namespace {

std::string trim_spaces(std::string t) {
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

}  // namespace

HeldValue HeldFormulas::at(const std::string& name) const {
  auto it = held_.find(name);
  if (it == held_.end()) throw std::runtime_error(what_ + "no value " + name);
  return it->second;
}

HeldValue HeldFormulas::define(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) throw std::runtime_error(what_ + "'" + line + "' names no value");
  const std::string name = trim_spaces(line.substr(0, eq)), formula = trim_spaces(line.substr(eq + 1));
  if (!is_name(name) || K_.has_constant(name) || held_.count(name))
    throw std::runtime_error(what_ + "'" + name + "' is no new value name");
  HeldValue v = held_formula(K_, formula, held_);
  // A value that is another one (or its negation) under a new name gets no
  // label of its own.
  std::string bare = formula;
  if (bare.compare(0, 2, "-(") == 0 && bare.back() == ')') bare = trim_spaces(bare.substr(2, bare.size() - 3));
  if (!is_name(bare)) K_.label(v.v.node, name);
  bind(name, v);
  return v;
}

// ------------------------------------------------------------ sums over named held values

namespace {

// A term of a formula over held values, not yet formed into nodes: a held
// value with its written sign and constant, and its name; or (`fused`) a
// constant times a group, whose terms are summed inside the step of the
// product.
struct HeldTerm {
  SumTerm t;
  std::string name;
  bool fused = false;
  std::vector<SumTerm> inner;  // fused: the group's terms
};

// The held algebra: a value is the list of its terms from left to right
// with their written signs, a leading group standing for its own terms;
// held_value forms the nodes once the formula is read, by the sign rule of
// held_sum, never negating by an operation of its own (a leading '-' only
// changes the signs of the terms).
struct HeldAlgebra {
  RealKernel& K;
  const HeldNames& names;
  const std::string& text;
  using Terms = std::vector<HeldTerm>;
  Terms value(const std::string& name) const {
    auto it = names.find(name);
    if (it == names.end()) throw std::runtime_error(K.kernel().name + ": '" + text + "' has no value " + name);
    return {HeldTerm{term(it->second), name, false, {}}};
  }
  Terms mul(Terms v, const std::string& c) const {
    if (v.size() == 1 && !v[0].fused && v[0].t.constant.empty()) {
      v[0].t.constant = c;
      return v;
    }
    HeldTerm f;
    f.fused = true;
    f.t.constant = c;
    for (const HeldTerm& x : v) {
      if (x.fused || !x.t.constant.empty())
        throw std::runtime_error(K.kernel().name + ": '" + text + "': a constant times a sum of products");
      f.inner.push_back(x.t);
    }
    return {f};
  }
  Terms add(Terms a, const Terms& b) const {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  Terms sub(Terms a, Terms b) const { return add(std::move(a), negate(std::move(b))); }
  Terms negate(Terms a) const {
    for (HeldTerm& x : a) x.t.sign = -x.t.sign;
    return a;
  }
};

// Whether a group stands other than first, or than first in the leading
// group: the sum is then evaluated as written. A constant times a group is
// no such group (its sum is formed inside the step of the product).
bool grouped(const SumExpr& e) {
  for (size_t i = 0; i < e.terms.size(); ++i) {
    const SumExpr::Term& t = e.terms[i];
    if (t.group && t.constant.empty() && (i > 0 || grouped(*t.group))) return true;
  }
  return false;
}

// The sum so far of a step written over operands: its node and the sign it
// stands for, joined by the sign rule of held_sum.
struct Acc {
  Graph& g;
  int node = -1;
  int sign = 0;
  void join(int x, int xsign) {
    if (node < 0) {
      node = x;
      sign = xsign;
    } else if (xsign == sign) {
      node = g.add(node, x);
    } else if (sign > 0) {
      node = g.sub(node, x);
    } else {
      node = g.sub(x, node);
      sign = +1;
    }
  }
};

// A step with products whose operands of `in_step`, and whose constants
// times a group, enter as the plain sums of their terms: widened operands
// (single precision, the sums formed in double and not rounded before the
// product), the products and sums in the written order, one rounding.
HeldValue step_with_sums(RealKernel& K, const std::string& formula, const std::vector<HeldTerm>& terms,
                         const InStepSums& in_step) {
  const bool wide = K.prec() == Prec::F32;
  auto operand = [&](const HeldValue& v) {
    if (v.v.node < 0 || v.v.open) throw std::runtime_error(K.kernel().name + ": '" + formula + "' takes no value");
    return wide ? K.widen(v.v.node).node : v.v.node;
  };
  Graph& g = K.graph();
  Acc acc{g};
  for (const HeldTerm& ht : terms) {
    const SumTerm& t = ht.t;
    int node, sign;
    auto it = in_step.find(ht.name);
    const std::vector<SumTerm>* summed = ht.fused ? &ht.inner : it != in_step.end() ? &it->second : nullptr;
    if (summed) {
      Acc inner{g};
      for (const SumTerm& st : *summed) {
        if (!st.constant.empty()) throw std::runtime_error(K.kernel().name + ": a summed operand holds a product");
        inner.join(operand(st.v), st.sign * (st.v.neg ? -1 : 1));
      }
      node = inner.node;
      sign = inner.sign;
    } else {
      node = operand(t.v);
      sign = t.v.neg ? -1 : 1;
    }
    if (!t.constant.empty()) node = g.mul(node, g.constant(t.constant));
    acc.join(node, t.sign * sign);
  }
  HeldValue r;
  r.v.node = wide ? K.round(Wide{acc.node}) : acc.node;
  r.neg = acc.sign < 0;
  return r;
}

// A parsed formula over held values (held_formula).
HeldValue held_value(RealKernel& K, const SumExpr& e, const HeldNames& names, const InStepSums& in_step, bool open) {
  const SumExpr::Term& first = e.terms.front();
  // "-(sum)": the sum held negated, its difference taken the other way round.
  if (e.terms.size() == 1 && first.group && first.constant.empty() && first.sign < 0)
    return negated(held_value(K, *first.group, names, in_step, open));
  const std::string what = K.kernel().name + ": '" + e.text + "' ";
  if (grouped(e)) {
    // Evaluated as written, its values held positive.
    if (first.sign < 0) throw std::runtime_error(what + "takes no sign");
    Bindings b;
    for (const std::string& n : sum_values(e)) {
      auto it = names.find(n);
      if (it == names.end()) throw std::runtime_error(what + "has no value " + n);
      if (it->second.neg) throw std::runtime_error(what + "of a negated value");
      if (in_step.count(n)) throw std::runtime_error(what + "takes a sum formed in its step in a group");
      b[n] = it->second.v.node;
    }
    if (open && !sum_constants(e).empty()) {
      HeldValue r;
      r.v.node = K.open(e.text, b).node;
      r.v.open = true;
      return r;
    }
    return HeldValue{K.value(e.text, b)};
  }
  HeldAlgebra a{K, names, e.text};
  const std::vector<HeldTerm> terms = eval_sum(a, e);
  bool products = false, summed = false;
  for (const HeldTerm& t : terms) {
    if (!t.t.constant.empty()) products = true;
    if (t.fused || in_step.count(t.name)) summed = true;
  }
  if (products && summed) {
    if (open) throw std::runtime_error(what + "takes a sum formed in its step: it cannot stay open");
    return step_with_sums(K, e.text, terms, in_step);
  }
  std::vector<SumTerm> plain;
  for (const HeldTerm& t : terms) plain.push_back(t.t);
  return held_sum(K, plain, open);
}

}  // namespace

std::vector<SumTerm> held_terms(RealKernel& K, const std::string& formula, const HeldNames& names,
                                std::vector<std::string>* leaf_names) {
  const SumExpr e = read(K, formula);
  const std::string what = K.kernel().name + ": '" + e.text + "': ";
  if (grouped(e)) throw std::runtime_error(what + "a group only as the first term");
  HeldAlgebra a{K, names, e.text};
  std::vector<SumTerm> terms;
  std::vector<std::string> leaves;
  for (const HeldTerm& t : eval_sum(a, e)) {
    if (t.fused) throw std::runtime_error(what + "a constant times a group");
    terms.push_back(t.t);
    leaves.push_back(t.name);
  }
  if (leaf_names) *leaf_names = std::move(leaves);
  return terms;
}

HeldNames spectrum_names(const HermitianSpectrum& Y) {
  HeldNames names{{"r0", Y.bins[0].re}};
  for (int k = 1; k <= Y.inner(); ++k) {
    names["a" + std::to_string(k)] = Y.bins[k].re;
    names["b" + std::to_string(k)] = Y.bins[k].im;
  }
  if (Y.length % 2 == 0) names["r" + std::to_string(Y.length / 2)] = Y.bins[Y.length / 2].re;
  return names;
}

HeldValue held_formula(RealKernel& K, const std::string& formula, const HeldNames& names, const InStepSums& in_step,
                       bool open) {
  return held_value(K, read(K, formula), names, in_step, open);
}

HeldValue signed_step(RealKernel& K, const std::vector<StepFactor>& f) {
  bool inside = false, all_negative = true;
  for (const StepFactor& x : f) {
    if (!x.x.terms.empty()) inside = true;
    if (x.sign > 0) all_negative = false;
  }
  if (!inside) {
    std::vector<SumTerm> terms;
    for (const StepFactor& x : f) terms.push_back(term(x.constant, x.x.v, x.sign));
    return held_sum(K, terms);
  }
  std::vector<size_t> order;
  for (size_t j = 0; j < f.size(); ++j)
    if (all_negative || f[j].sign > 0) order.push_back(j);
  for (size_t j = 0; j < f.size(); ++j)
    if (!all_negative && f[j].sign < 0) order.push_back(j);
  HeldNames names;
  InStepSums in_step;
  std::string formula;
  for (size_t n = 0; n < order.size(); ++n) {
    const StepFactor& x = f[order[n]];
    const std::string u = "u" + std::to_string(n);
    formula += (n ? (!all_negative && x.sign < 0 ? " - " : " + ") : "") + (x.constant.empty() ? u : x.constant + "*" + u);
    if (x.x.terms.empty()) {
      names[u] = x.x.v;
      continue;
    }
    names[u] = x.x.terms.front().v;  // the name only binds; the step takes the sum
    in_step[u] = x.x.terms;
  }
  const HeldValue h = held_formula(K, formula, names, in_step);
  return all_negative ? negated(h) : h;
}

HeldValue define(RealKernel& K, HeldNames& names, const std::string& name, const std::string& formula,
                 const InStepSums& in_step) {
  HeldValue v = held_formula(K, formula, names, in_step);
  K.label(v.v.node, name);
  names[name] = v;
  return v;
}

}  // namespace qfxgen
