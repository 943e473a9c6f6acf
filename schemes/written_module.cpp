/*
 * Turns DFT modules given as text (input names, "name = formula" lines, output names) into
 * callable modules that build their steps in a RealKernel. The two factories check the output
 * count and return a closure owning a copy of the text; each call of the closure goes through
 * run_written. There the inputs are bound to names, the lines are formed from top to bottom, and
 * the outputs are looked up by name. Two maps run side by side: the bindings give formulas their
 * nodes, while the held values also keep what an output needs, its open mark. Any mismatch between
 * text and call throws.
 */
#include "written_module.h"

#include <set>
#include <stdexcept>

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
  // Only the first comma separates, so there are at most two parts: "a, b, c" gives {"a", "b, c"}.
  const size_t c = s.find(',');
  if (c == std::string::npos) return {trim(s)};
  return {trim(s.substr(0, c)), trim(s.substr(c + 1))};
}

struct Named {
  std::string name;
  bool neg = false;
};
// The minus is seen only as the first character, so the text must come trimmed, as split_pair
// delivers it: "-T" gives {"T", true}.
Named named(const std::string& s) {
  if (!s.empty() && s[0] == '-') return {trim(s.substr(1)), true};
  return {s, false};
}

// Evaluates the module's lines on the bound inputs and returns its outputs.
std::vector<HeldComplex> run_written(RealKernel& K, const WrittenModule& m, const std::vector<HeldComplex>& in,
                                     bool complex_in, int r, bool last) {
  const std::string what = K.kernel().name + ": written " + std::to_string(m.length) + "-point module";
  // The root is compared as it stands, not reduced modulo the length: a 3-point module written for
  // root 1 refuses r = 4.
  if (r != m.root)
    throw std::runtime_error(what + " is written for the root power " + std::to_string(m.root) + ", run with " +
                             std::to_string(r));
  if (in.size() != m.inputs.size() || static_cast<int>(in.size()) != m.length)
    throw std::runtime_error(what + ": wrong number of inputs");
  Bindings b;
  // The bindings hold bare nodes without a sign, so the sign in the text must agree with the
  // value's own. An input written "-a" accepts only a value held negative, and "a" in the formulas
  // then means its node.
  auto bind = [&](const std::string& text, const HeldValue& v) {
    const Named n = named(text);
    if (absent(v)) throw std::runtime_error(what + ": input " + n.name + " is absent");
    if (v.open) throw std::runtime_error(what + ": input " + n.name + " is an open step");
    if (v.neg != n.neg)
      throw std::runtime_error(what + ": input " + n.name + " is carried " + (v.neg ? "negated" : "with its sign") +
                               ", written otherwise");
    if (!b.emplace(n.name, v.node).second) throw std::runtime_error(what + ": input " + n.name + " named twice");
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
  // All lines are parsed once before any is formed, because whether a line may stay open depends
  // on whether another line, possibly a later one, reads its name.
  for (const std::string& l : m.lines) {
    const size_t eq = l.find('=');
    if (eq == std::string::npos) throw std::runtime_error(what + ": line '" + l + "' has no '='");
    lines.push_back({trim(l.substr(0, eq)), trim(l.substr(eq + 1))});
    const SumExpr e = parse_sum(lines.back().second, [&](const std::string& n) { return K.has_constant(n); });
    for (const std::string& v : sum_values(e)) used.insert(v);
  }

  // Inputs count as held values too: an output may name an input directly, and no line may reuse
  // an input's name.
  std::map<std::string, HeldValue> held;
  for (const auto& [name, node] : b) held[name] = HeldValue{node};
  for (const auto& [name, formula] : lines) {
    if (held.count(name)) throw std::runtime_error(what + ": " + name + " formed twice");
    const SumExpr e = parse_sum(formula, [&](const std::string& n) { return K.has_constant(n); });
    HeldValue v;
    // A step stays open only if the caller asks for it, its formula has a constant, and its name
    // is an output that no line reads. In the 3-point module below, with c3 in the table, T
    // qualifies; S does not, since Y0 and M read it.
    if (last && !sum_constants(e).empty() && out_names.count(name) && !used.count(name)) {
      v.node = K.open(formula, b).node;
      v.open = true;
    } else {
      v.node = K.value(formula, b);
    }
    held[name] = v;
    // Bound only after the line is formed, so a formula can use the inputs and the lines above it,
    // not those below.
    b[name] = v.node;
  }

  // The sign comes from the output text alone: "-T" returns T's node marked negative, with no
  // extra step formed.
  auto component = [&](const std::string& text) {
    const Named n = named(text);
    auto it = held.find(n.name);
    if (it == held.end()) throw std::runtime_error(what + ": no value " + n.name);
    HeldValue v = it->second;
    v.neg = n.neg;
    return v;
  };
  std::vector<HeldComplex> out;
  for (const std::string& o : m.outputs) {
    const std::vector<std::string> parts = split_pair(o);
    HeldComplex z;
    z.re = component(parts[0]);
    // An output with a single name, such as "Y0", keeps the default imaginary part.
    if (parts.size() == 2) z.im = component(parts[1]);
    out.push_back(z);
  }
  return out;
}

}  // namespace

// Real input gives conjugate-symmetric outputs, so only 0 to L/2 are written: two for L = 3, by
// integer division.
RealModule written_real(const WrittenModule& m) {
  if (static_cast<int>(m.outputs.size()) != m.length / 2 + 1)
    throw std::runtime_error("written real module: outputs 0 to L/2 expected");
  return [m](RealKernel& K, const std::vector<HeldValue>& x, int r, bool last) {
    std::vector<HeldComplex> in;
    // The empty imaginary part is not bound, since run_written is told that the input is real.
    for (const HeldValue& v : x) in.push_back({v, HeldValue{}});
    return run_written(K, m, in, false, r, last);
  };
}

ComplexModule written_complex(const WrittenModule& m, const std::map<int, WrittenModule>& by_column) {
  for (const WrittenModule* w : {&m}) {
    if (static_cast<int>(w->outputs.size()) != w->length)
      throw std::runtime_error("written complex module: all L outputs expected");
  }
  for (const auto& [c, w] : by_column)
    if (static_cast<int>(w.outputs.size()) != w.length)
      throw std::runtime_error("written complex module: all L outputs expected");
  return [m, by_column](RealKernel& K, const std::vector<HeldComplex>& y, int r, int column) {
    // A column without a text of its own falls back to m. The last argument is false, so complex
    // modules leave no step open.
    auto it = by_column.find(column);
    return run_written(K, it == by_column.end() ? m : it->second, y, true, r, false);
  };
}

// Output 1 is M - i*T, hence the "-T"; output 2 is its conjugate and is not listed. For a = 1, b =
// 2, e = 4 and a half of 1/2: S = 6, Y0 = 7, M = -2.
WrittenModule direct_symmetric3_r_written(const std::string& half, const std::string& c3) {
  return {3,
          1,
          {"a", "b", "e"},
          {"S = b + e", "Y0 = a + S", "M = a - " + half + "*S", "Dd = b - e", "T = " + c3 + "*Dd"},
          {"Y0", "M, -T"}};
}

}  // namespace qfxgen
