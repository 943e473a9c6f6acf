// Sums as data: an ordered list of signed terms, evaluated strictly from left
// to right, with parentheses for the groupings a kernel fixes. A recipe writes
// a sum as the text of its formula, e.g. "C1*a0 - C2*a1 + x0" or
// "x0 + (t1 + t2)"; names are bound to values or table constants by the
// caller, so one formula serves every layout (scalar, four-lane, pair).
//
// Grammar:  sum := ['-'] term (('+' | '-') term)*
//           term := factor ('*' factor)?      one factor a constant name
//           factor := name | '(' sum ')'
// A product is a constant times a value or times a group ("c*(u + v)"). A
// leading '-' negates the first term, a group as a whole: "-(a + b) + c" is
// the negated group plus c. Only an algebra that can negate a value without
// an operation (the held values of algebra/network.h, whose sign is a flag)
// takes it; in the others a sum that would start with a subtraction is
// written with its terms reordered, or negated by the caller (an output
// formed as 0 - s*v), and the evaluator stops the build at it.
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
  // A leaf (name) or a parenthesised sum (`group`), optionally times the
  // constant `constant`.
  struct Term {
    int sign = +1;
    std::string name;      // value name; empty for a group
    std::string constant;  // constant name of a product; empty: no product
    std::shared_ptr<SumExpr> group;
  };
  std::vector<Term> terms;
  std::string text;  // as written (a group's: inside its parentheses)
};

// Parses a formula; `is_constant(name)` tells constant names from value names
// (a product is a constant times a value or a group, in either order).
SumExpr parse_sum(const std::string& text, const std::function<bool(const std::string&)>& is_constant);

// The names a formula uses as values and as constants, in order of first use.
std::vector<std::string> sum_values(const SumExpr& e);
std::vector<std::string> sum_constants(const SumExpr& e);

// Evaluates a sum from left to right in the algebra `a`, which supplies
//   a.value(name)        the value bound to a name;
//   a.mul(v, constant)   v times the constant of that name;
//   a.add(u, v), a.sub(u, v);
//   a.negate(v)          the first term of a sum written with a leading '-'.
// A group is the value of its own sum. Every formula of the generator is
// evaluated here, whatever its algebra: graph nodes (gen/frame.h), a layout's
// values or numbers for a check (Bound below), held values (algebra/network.h).
template <class A>
auto eval_sum(A& a, const SumExpr& e) -> decltype(a.value(std::string())) {
  if (e.terms.empty()) throw std::runtime_error("empty sum");
  auto operand = [&](const SumExpr::Term& t) {
    auto v = t.group ? eval_sum(a, *t.group) : a.value(t.name);
    return t.constant.empty() ? v : a.mul(v, t.constant);
  };
  auto acc = operand(e.terms[0]);
  if (e.terms[0].sign < 0) acc = a.negate(acc);
  for (size_t i = 1; i < e.terms.size(); ++i) {
    auto v = operand(e.terms[i]);
    acc = e.terms[i].sign > 0 ? a.add(acc, v) : a.sub(acc, v);
  }
  return acc;
}

// The algebra `ops` (add, sub, and mul(value, constant entry) in its own
// form) over values bound by name in `values`; the constants are passed to
// ops.mul by `entry(name)`. It has no negation of its own.
template <class Ops, class V>
struct Bound {
  Ops& ops;
  const std::map<std::string, V>& values;
  std::function<std::string(const std::string&)> entry;
  const SumExpr& e;  // the formula, for the messages
  V value(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) throw std::runtime_error("sum '" + e.text + "': no value named " + name);
    return it->second;
  }
  V mul(V v, const std::string& constant) { return ops.mul(v, entry(constant)); }
  V add(V u, V v) { return ops.add(u, v); }
  V sub(V u, V v) { return ops.sub(u, v); }
  [[noreturn]] V negate(V) { throw std::runtime_error("sum '" + e.text + "' starts with a subtraction"); }
};

}  // namespace qfxgen

#endif
