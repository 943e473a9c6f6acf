// The generator's formula reader and evaluator (gen/sums.h): how a formula
// is read (signs, groups, products), what it evaluates to in an algebra of
// numbers, and the formulas it refuses.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/sums.h"

namespace {

using qfxgen::SumExpr;

bool is_constant(const std::string& n) { return n == "C1" || n == "C2" || n == "k"; }

SumExpr read(const std::string& text) { return qfxgen::parse_sum(text, is_constant); }

// The reading as signed terms: "+a*C1", "-(+a +b)" for a negated group.
std::string shown(const SumExpr& e) {
  std::string s;
  for (const SumExpr::Term& t : e.terms) {
    if (!s.empty()) s += ' ';
    s += t.sign > 0 ? '+' : '-';
    s += t.group ? "(" + shown(*t.group) + ")" : t.name;
    if (!t.constant.empty()) s += "*" + t.constant;
  }
  return s;
}

// Numbers, each value a power of two so that a result tells every term's
// sign; an algebra that negates.
struct Numbers {
  std::map<std::string, long> values{{"a", 1}, {"b", 2}, {"c", 4}, {"d", 8}, {"u", 16}, {"v", 32}};
  std::map<std::string, long> constants{{"C1", 3}, {"C2", 5}, {"k", 7}};
  long value(const std::string& n) const { return values.at(n); }
  long mul(long v, const std::string& c) const { return v * constants.at(c); }
  long add(long x, long y) const { return x + y; }
  long sub(long x, long y) const { return x - y; }
  long negate(long v) const { return -v; }
};

struct Reading {
  const char* text;
  const char* terms;  // shown()
  long value;         // in Numbers
  std::vector<std::string> values, constants;
};

TEST(FormulaReader, ReadsSignsGroupsAndProducts) {
  const std::vector<Reading> rows = {
      {"C1*a - b*C2 + c", "+a*C1 -b*C2 +c", 3 - 10 + 4, {"a", "b", "c"}, {"C1", "C2"}},
      {"a + (b - c)", "+a +(+b -c)", 1 + (2 - 4), {"a", "b", "c"}, {}},
      {"(a + b) - (c - d)", "+(+a +b) -(+c -d)", 3 - (4 - 8), {"a", "b", "c", "d"}, {}},
      {"a - (b - (c + d))", "+a -(+b -(+c +d))", 1 - (2 - 12), {"a", "b", "c", "d"}, {}},
      // A leading '-' negates the first term; a group as a whole.
      {"-a + b", "-a +b", -1 + 2, {"a", "b"}, {}},
      {"-(a + b) + c", "-(+a +b) +c", -(1 + 2) + 4, {"a", "b", "c"}, {}},
      {"-(a - b)", "-(+a -b)", -(1 - 2), {"a", "b"}, {}},
      {"-(-a - b)", "-(-a -b)", 1 + 2, {"a", "b"}, {}},
      {"-k*a - b", "-a*k -b", -7 - 2, {"a", "b"}, {"k"}},
      // A constant times a group, in either order.
      {"k*(u + v)", "+(+u +v)*k", 7 * 48, {"u", "v"}, {"k"}},
      {"(u - v)*k - C1*a", "+(+u -v)*k -a*C1", 7 * -16 - 3, {"u", "v", "a"}, {"k", "C1"}},
      {"-(k*(a + b + c))", "-(+(+a +b +c)*k)", -49, {"a", "b", "c"}, {"k"}},
  };
  for (const Reading& r : rows) {
    SCOPED_TRACE(r.text);
    const SumExpr e = read(r.text);
    EXPECT_EQ(shown(e), r.terms);
    EXPECT_EQ(e.text, r.text);
    Numbers n;
    EXPECT_EQ(qfxgen::eval_sum(n, e), r.value);
    EXPECT_EQ(qfxgen::sum_values(e), r.values);
    EXPECT_EQ(qfxgen::sum_constants(e), r.constants);
  }
}

TEST(FormulaReader, KeepsTheTextOfEveryGroup) {
  const SumExpr e = read("-(  a + (b - c) ) + d");
  ASSERT_TRUE(e.terms[0].group);
  EXPECT_EQ(e.terms[0].group->text, "a + (b - c)");
  ASSERT_TRUE(e.terms[0].group->terms[1].group);
  EXPECT_EQ(e.terms[0].group->terms[1].group->text, "b - c");
}

TEST(FormulaReader, RefusesMalformedFormulas) {
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"a*b", "a product must be one constant times one value or group"},
      {"C1*C2", "a product must be one constant times one value or group"},
      {"(a + b)*(c + d)", "a product must be one constant times one value or group"},
      {"a + C1", "the constant C1 stands alone"},
      {"(a + b", "')' is missing"},
      {"a + ", "a name is missing"},
      {"a b", "unexpected 'b'"},
      {"--a", "a name is missing"},
  };
  for (const auto& [text, why] : rows) {
    SCOPED_TRACE(text);
    try {
      read(text);
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

// An algebra without negation (the layouts, the graph's steps) stops at a
// sum that starts with a subtraction, and at a name it does not bind.
TEST(FormulaReader, BoundValuesStopAtWhatTheyCannotEvaluate) {
  struct Plain {
    long add(long x, long y) { return x + y; }
    long sub(long x, long y) { return x - y; }
    long mul(long v, const std::string& entry) { return v * std::stol(entry); }
  } ops;
  const std::map<std::string, long> values{{"a", 1}, {"b", 2}};
  const std::map<std::string, std::string> entries{{"C1", "3"}};
  auto eval = [&](const std::string& text) {
    const SumExpr e = read(text);
    qfxgen::Bound<Plain, long> b{ops, values, [&](const std::string& c) { return entries.at(c); }, e};
    return qfxgen::eval_sum(b, e);
  };
  EXPECT_EQ(eval("C1*a - (b - a)"), 3 - 1);
  for (const auto& [text, why] : std::vector<std::pair<const char*, const char*>>{
           {"-a + b", "starts with a subtraction"}, {"a + (-b)", "starts with a subtraction"},
           {"a + c", "no value named c"}}) {
    SCOPED_TRACE(text);
    try {
      eval(text);
      ADD_FAILURE() << "evaluated";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

}  // namespace
