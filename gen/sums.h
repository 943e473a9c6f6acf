// Sums as data: an ordered list of signed terms, evaluated strictly from left
// to right, with parentheses for the groupings a kernel fixes. A recipe writes
// a sum as the text of its formula, e.g. "C1*a0 - C2*a1 + x0" or
// "x0 + (t1 + t2)"; names are bound to values or table constants by the
// caller, so one formula serves every layout (scalar, four-lane, pair).
//
// Grammar:  sum := term (('+' | '-') term)*
//           term := factor ('*' factor)?      one factor a constant name
//           factor := name | '(' sum ')'
// The first term of a sum carries no sign of its own: a sum that would start
// with a subtraction is written with its terms reordered, or negated by the
// caller (an output formed as 0 - s*v).
#ifndef QFXGEN_SUMS_H
#define QFXGEN_SUMS_H

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qfxgen {

struct SumExpr {
  // A leaf (name, optionally times the constant `constant`) or a
  // parenthesised sum (`group`).
  struct Term {
    int sign = +1;
    std::string name;      // value name; empty for a group
    std::string constant;  // constant name of a product; empty: no product
    std::shared_ptr<SumExpr> group;
  };
  std::vector<Term> terms;
  std::string text;  // as written
};

// Parses a formula; `is_constant(name)` tells constant names from value names
// (a product is a constant times a value, in either order).
SumExpr parse_sum(const std::string& text, const std::function<bool(const std::string&)>& is_constant);

// The names a formula uses as values and as constants, in order of first use.
std::vector<std::string> sum_values(const SumExpr& e);
std::vector<std::string> sum_constants(const SumExpr& e);

// Evaluates a sum with the algebra `ops` (add, sub, and mul(value, constant
// name) in the layout's own form), the names bound in `values`; constants are
// passed to ops by `constant_entry(name)`.
template <class Ops, class V>
V eval_sum(Ops& ops, const SumExpr& e, const std::map<std::string, V>& values,
           const std::function<std::string(const std::string&)>& constant_entry) {
  auto leaf = [&](const SumExpr::Term& t) -> V {
    if (t.group) return eval_sum(ops, *t.group, values, constant_entry);
    auto it = values.find(t.name);
    if (it == values.end()) throw std::runtime_error("sum '" + e.text + "': no value named " + t.name);
    if (t.constant.empty()) return it->second;
    return ops.mul(it->second, constant_entry(t.constant));
  };
  if (e.terms.empty()) throw std::runtime_error("empty sum");
  if (e.terms[0].sign < 0) throw std::runtime_error("sum '" + e.text + "' starts with a subtraction");
  V acc = leaf(e.terms[0]);
  for (size_t i = 1; i < e.terms.size(); ++i) {
    V v = leaf(e.terms[i]);
    acc = e.terms[i].sign > 0 ? ops.add(acc, v) : ops.sub(acc, v);
  }
  return acc;
}

}  // namespace qfxgen

#endif
