/*
 * Turns formula text into a SumExpr tree by recursive descent and lists the names such a tree
 * uses. The grammar methods advance one shared read position, and a parenthesis leads from factor
 * back into sum, so groups nest. A syntax error throws std::runtime_error quoting the whole
 * formula.
 */
#include "sums.h"

#include <cctype>

namespace qfxgen {
namespace {

class Parser {
 public:
  Parser(const std::string& text, const std::function<bool(const std::string&)>& is_constant)
      : s_(text), is_constant_(is_constant) {}

  SumExpr parse() {
    SumExpr e = sum();
    skip();
    // sum stops at the first character it cannot use, so leftovers surface here: "C*a*b" with
    // constant C ends with "unexpected '*b'".
    if (pos_ != s_.size()) fail("unexpected '" + s_.substr(pos_) + "'");
    e.text = s_;
    return e;
  }

 private:
  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool eat(char c) {
    skip();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error("formula '" + s_ + "': " + why);
  }
  std::string name() {
    skip();
    size_t b = pos_;
    // Brackets, dots and quotes belong to a name, so "a[3]" is one name, not an index into a.
    while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' ||
                                s_[pos_] == '.' || s_[pos_] == '\'' || s_[pos_] == '[' || s_[pos_] == ']'))
      ++pos_;
    if (b == pos_) fail("a name is missing at " + std::to_string(b));
    return s_.substr(b, pos_ - b);
  }

  SumExpr sum() {
    SumExpr e;
    e.terms.push_back(term(eat('-') ? -1 : +1));
    for (;;) {
      if (eat('+')) e.terms.push_back(term(+1));
      else if (eat('-')) e.terms.push_back(term(-1));
      else break;
    }
    return e;
  }

  SumExpr::Term term(int sign) {
    SumExpr::Term t = factor();
    t.sign = sign;
    if (eat('*')) {
      SumExpr::Term u = factor();
      // constant * value (or group) or value (or group) * constant
      auto constant = [this](const SumExpr::Term& x) { return !x.group && is_constant_(x.name); };
      // The value or group becomes the term and takes over the sign, which was set on t: "- C*a"
      // gives name a, constant C, sign -1.
      if (constant(t) && !constant(u)) {
        u.constant = t.name;
        u.sign = sign;
        return u;
      }
      if (constant(u) && !constant(t)) {
        t.constant = u.name;
        return t;
      }
      fail("a product must be one constant times one value or group");
    }
    if (!t.group && is_constant_(t.name)) fail("the constant " + t.name + " stands alone");
    return t;
  }

  SumExpr::Term factor() {
    SumExpr::Term t;
    if (eat('(')) {
      skip();
      const size_t b = pos_;
      t.group = std::make_shared<SumExpr>(sum());
      // Reading ahead for an operator may have passed blanks, so they are trimmed: "( u + v )"
      // keeps the text "u + v".
      size_t e = pos_;
      while (e > b && std::isspace(static_cast<unsigned char>(s_[e - 1]))) --e;
      t.group->text = s_.substr(b, e - b);
      if (!eat(')')) fail("')' is missing");
      return t;
    }
    t.name = name();
    return t;
  }

  // Both members are references, so the text and the predicate must outlive the parser.
  const std::string& s_;
  const std::function<bool(const std::string&)>& is_constant_;
  size_t pos_ = 0;
};

void collect(const SumExpr& e, std::vector<std::string>& values, std::vector<std::string>& constants) {
  auto add = [](std::vector<std::string>& v, const std::string& n) {
    for (const std::string& x : v)
      if (x == n) return;
    v.push_back(n);
  };
  for (const SumExpr::Term& t : e.terms) {
    // A group is walked before its own factor is added, matching the evaluation order: "C1*(C2*a +
    // b)" lists C2, then C1.
    if (t.group) collect(*t.group, values, constants);
    else add(values, t.name);
    if (!t.constant.empty()) add(constants, t.constant);
  }
}

}  // namespace

SumExpr parse_sum(const std::string& text, const std::function<bool(const std::string&)>& is_constant) {
  return Parser(text, is_constant).parse();
}

std::vector<std::string> sum_values(const SumExpr& e) {
  std::vector<std::string> v, c;
  collect(e, v, c);
  return v;
}

std::vector<std::string> sum_constants(const SumExpr& e) {
  std::vector<std::string> v, c;
  collect(e, v, c);
  return c;
}

}  // namespace qfxgen
