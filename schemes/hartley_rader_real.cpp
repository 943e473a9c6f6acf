/*
 * Adjusts the text of a real-input Rader form and runs the form as a Hartley kernel. The editing
 * helpers work on constant names and on "name = formula" strings before any kernel step exists,
 * and they throw when a name or order does not fit. The run evaluates the form on the real inputs
 * and hands its cosine and sine sums to the last step.
 */
#include "hartley_rader_real.h"

#include <set>
#include <stdexcept>

#include "schemes/hartley_from_dft.h"

namespace qfxgen {

std::vector<RaderRealConstant> in_table_order(const std::vector<RaderRealConstant>& c,
                                              const std::vector<std::string>& names) {
  // Equal counts, no repeated name and a match for each name make the result a permutation of c,
  // provided the names in c are distinct.
  if (names.size() != c.size()) throw std::runtime_error("table order: every constant once");
  std::vector<RaderRealConstant> r;
  std::set<std::string> seen;
  for (const std::string& n : names) {
    if (!seen.insert(n).second) throw std::runtime_error("table order: " + n + " twice");
    bool found = false;
    for (const RaderRealConstant& e : c)
      if (e.name == n) r.push_back(e), found = true;
    if (!found) throw std::runtime_error("table order: no constant " + n);
  }
  return r;
}

void replace_value(RaderRealForm& f, const std::string& line) {
  // The comparison takes in the " = " after the name, so a line for u1 cannot replace the one for
  // u10. The new line keeps the old position in the list.
  const std::string name = line.substr(0, line.find(' '));
  for (std::string& v : f.values)
    if (v.compare(0, name.size() + 3, name + " = ") == 0) {
      v = line;
      return;
    }
  throw std::runtime_error("the form has no value " + name);
}

void regroup_value(RaderRealForm& f, const std::string& name, const std::vector<int>& order) {
  for (std::string& v : f.values) {
    if (v.compare(0, name.size() + 3, name + " = ") != 0) continue;
    const std::string sum = v.substr(name.size() + 3);
    if (sum.find('(') != std::string::npos) throw std::runtime_error(name + ": not a flat sum");
    // The signed terms: (sign, text).
    std::vector<std::pair<char, std::string>> t;
    std::string cur;
    char sign = '+';
    size_t i = 0;
    if (!sum.empty() && sum[0] == '-') sign = '-', i = 1;
    for (; i < sum.size(); ++i) {
      // A sign separates terms only when a blank stands before it; a leading minus was already
      // taken as the sign of term 1. With "-a + b - c" and the order {3, 1, 2}, the result is "-c
      // - a + b".
      if ((sum[i] == '+' || sum[i] == '-') && i > 0 && sum[i - 1] == ' ') {
        t.push_back({sign, cur});
        sign = sum[i], cur.clear();
        continue;
      }
      if (sum[i] != ' ') cur += sum[i];
    }
    t.push_back({sign, cur});
    if (order.size() != t.size()) throw std::runtime_error(name + ": " + std::to_string(t.size()) + " terms");
    std::set<int> seen;
    std::string r;
    for (int j : order) {
      if (j < 1 || j > static_cast<int>(t.size()) || !seen.insert(j).second)
        throw std::runtime_error(name + ": not an order of its terms");
      const auto& [sg, text] = t[j - 1];
      if (r.empty()) r = (sg == '-' ? "-" : "") + text;
      else r += std::string(" ") + sg + " " + text;
    }
    v = name + " = " + r;
    return;
  }
  throw std::runtime_error("the form has no value " + name);
}

KernelSpec expect_double_additions(KernelSpec k, int adds) {
  const Graph& g = k.graph;
  // Kernels of another element precision pass through unchecked. Dead nodes are left out of the
  // count, so it covers only additions that remain in use.
  if (g.io != Prec::F32) return k;
  const std::vector<char> live = g.live();
  int n = 0;
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && g.nodes[i].prec == Prec::F64 && (g.nodes[i].op == Op::Add || g.nodes[i].op == Op::Sub)) ++n;
  if (n != adds)
    throw std::runtime_error(k.name + ": " + std::to_string(n) + " additions in double, documented " +
                             std::to_string(adds));
  return k;
}

void run_hartley_rader_real(RealKernel& K, const RaderRealForm& f, const std::string& formed) {
  // Outputs written 0 - s*v of a negated value are the value itself here.
  std::set<Slot> flipped;
  const RealSpectrum z = rader_real_prime_module(K, f, real_inputs(K), false, &flipped);
  hartley_last_step(K, cos_sine_of(z, 1), formed);
}

}  // namespace qfxgen
