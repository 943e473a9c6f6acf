/*
 * Builds the sums, twiddle products and outputs of real kernels as formula text over graph nodes.
 * held_sum turns signed terms into one text and one overall sign; twiddle feeds it constants
 * looked up in the kernel's table, and run_real_forward passes the inputs through a module into
 * write_spectrum. The expect functions evaluate a written formula again and compare node numbers,
 * so they pass only when the kernel returns the same node for it.
 */
#include "real_values.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

// ------------------------------------------------------------ held sums

HeldValue held_sum(RealKernel& K, const std::vector<SumTerm>& terms, bool open) {
  if (terms.empty()) throw std::runtime_error(K.kernel().name + ": an empty sum");
  Bindings b;
  std::string text;
  int sign = 0, count = 0;
  bool products = false;
  for (const SumTerm& t : terms) {
    if (t.v.node < 0) throw std::runtime_error(K.kernel().name + ": a sum of an absent value");
    if (t.v.open) throw std::runtime_error(K.kernel().name + ": an open step value used in another step");
    // Names follow the position of the term, so a value that occurs twice gets two names bound to
    // the same node.
    const std::string name = "v" + std::to_string(b.size());
    b[name] = t.v.node;
    std::string s = name;
    if (!t.constant.empty()) {
      products = true;
      s = t.constant + "*" + name;
    }
    // The effective sign joins the term's sign with the held one: subtracting a value held
    // negative gives +1 and adds its node.
    const int e = t.sign * (t.v.neg ? -1 : 1);
    if (count == 0) {
      text = s;
      sign = e;
    } else if (e == sign) {
      text += " + " + s;
    } else if (sign > 0) {
      text += " - " + s;
    } else {
      // A negative sum so far and a positive term: the difference is taken
      // the positive way round.
      text = s + " - " + (count > 1 ? "(" + text + ")" : text);
      // For -a - b + c the text grows from v0 to v0 + v1 to v2 - (v0 + v1). From here the text
      // stands for the value itself, so later negative terms are subtracted from it.
      sign = +1;
    }
    ++count;
  }
  HeldValue r;
  r.neg = sign < 0;
  // A sum without products is a plain value even when an open one was asked for, so callers must
  // read the flag of the result.
  if (open && products) {
    r.node = K.open(text, b).node;
    r.open = true;
  } else {
    r.node = K.value(text, b);
  }
  return r;
}

// ------------------------------------------------------------ twiddles

namespace {

// The match is exact equality of doubles: an entry rounded differently is not found and the build
// stops. For cos(2*pi*3/8) the entry holding cos(pi/4) is returned with sign -1.
TableTrig find_entry(RealKernel& K, double signed_value, const std::string& what) {
  const double mag = std::fabs(signed_value);
  for (const TableEntry& e : K.graph().table)
    if (e.kind == EntryKind::F64x1 && e.value.size() == 1 && e.value[0] == mag)
      return {e.name, signed_value < 0 ? -1 : +1};
  throw std::runtime_error(K.kernel().name + ": no table entry holds " + what);
}

std::string angle(long m, long n) { return "2*pi*" + std::to_string(m) + "/" + std::to_string(n); }

}  // namespace

TableTrig table_cos(RealKernel& K, long m, long n) {
  return find_entry(K, cos2pi_f64(m, n), "|cos(" + angle(m, n) + ")|");
}

TableTrig table_sin(RealKernel& K, long m, long n) {
  return find_entry(K, sin2pi_f64(m, n), "|sin(" + angle(m, n) + ")|");
}

HeldComplex twiddle(RealKernel& K, const HeldComplex& u, long m, long n, bool sine_first) {
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  HeldComplex v;
  v.re = held_sum(K, {term(c.entry, u.re, c.sign), term(s.entry, u.im, s.sign)});
  // The minus of -sin*a multiplies the sign of the table entry, so a negative sine makes this term
  // positive.
  const SumTerm ci = term(c.entry, u.im, c.sign), sr = term(s.entry, u.re, -s.sign);
  v.im = sine_first ? held_sum(K, {sr, ci}) : held_sum(K, {ci, sr});
  return v;
}

// ------------------------------------------------------------ kernels

std::vector<HeldValue> real_inputs(RealKernel& K) {
  std::vector<HeldValue> x;
  for (int i = 0; i < K.length(); ++i) x.push_back(HeldValue{K.x(i)});
  return x;
}

std::set<Slot> imag_slots(const std::vector<int>& k) {
  std::set<Slot> s;
  for (int i : k) s.insert(Slot::im(i));
  return s;
}

void write_spectrum(RealKernel& K, const RealSpectrum& z, const std::set<Slot>& negated,
                    const std::set<Slot>& flipped) {
  const int n = K.length();
  if (static_cast<int>(z.size()) != n / 2 + 1)
    throw std::runtime_error(K.kernel().name + ": a half spectrum of the wrong size");
  // Collects the slots written as 0 - s*v, flipped ones included, for the comparison with the
  // documented set below.
  std::set<Slot> formed;
  auto put = [&](Slot s, const HeldValue& v) {
    if (absent(v)) throw std::runtime_error(K.kernel().name + ": " + s.text() + " not formed");
    if (flipped.count(s)) {
      if (v.neg || v.open) throw std::runtime_error(K.kernel().name + ": " + s.text() + " is no sum to flip");
      formed.insert(s);
      return K.out_flipped(s, v.node);
    }
    if (v.neg) formed.insert(s);
    if (v.open) K.out(s, Wide{v.node}, v.neg);
    else K.out(s, v.node, v.neg);
  };
  for (int k = 0; k <= n / 2; ++k) {
    put(Slot::re(k), z[k].re);
    // Bins 0 and n/2 are real: for n = 6 the imaginary parts of k = 0 and 3 are skipped, for n = 5
    // only that of k = 0.
    if (k != 0 && 2 * k != n) put(Slot::im(k), z[k].im);
  }
  auto same = [](const Slot& a, const Slot& b) { return !(a < b) && !(b < a); };
  // The sizes are compared first because std::equal gets no end for the second set and would run
  // past a shorter one.
  if (formed.size() != negated.size() || !std::equal(formed.begin(), formed.end(), negated.begin(), same)) {
    std::string got;
    for (const Slot& s : formed) got += " " + s.text();
    throw std::runtime_error(K.kernel().name + ": the outputs formed as 0 - s*v are" + got + ", not the documented ones");
  }
}

void run_real_forward(RealKernel& K, const RealModule& module, const std::set<Slot>& negated,
                      const std::set<Slot>& flipped) {
  write_spectrum(K, module(K, real_inputs(K), 1, true), negated, flipped);
}

void expect_output(RealKernel& K, const RealSpectrum& z, Slot s, const std::string& text, const Bindings& b) {
  const OutputText o = parse_output(text);
  const HeldValue c = s.kind == Slot::Re ? z.at(s.k).re : z.at(s.k).im;
  // The formula must be evaluated the way the component is held, open or rounded, for the nodes to
  // be comparable.
  const int v = c.open ? K.open(o.sum, b).node : K.value(o.sum, b);
  if (v != c.node || o.negated != c.neg)
    throw std::runtime_error(K.kernel().name + ": " + s.text() + " is not formed as " + text);
}

void expect_value(RealKernel& K, const std::string& what, HeldValue v, const std::string& formula, bool neg,
                  const Bindings& b) {
  if (K.value(formula, b) != v.node || v.neg != neg)
    throw std::runtime_error(K.kernel().name + ": " + what + " is not " + (neg ? "reversed " : "") + formula);
}

}  // namespace qfxgen
