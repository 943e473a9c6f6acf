#include "real_values.h"

#include <cmath>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

// ------------------------------------------------------------ held sums

HeldValue held_sum(RealKernel& K, const std::vector<SumTerm>& terms, bool open) {
  if (terms.empty()) throw std::runtime_error(K.spec().name + ": an empty sum");
  Bindings b;
  std::string text;
  int sign = 0, count = 0;
  bool products = false;
  for (const SumTerm& t : terms) {
    if (t.v.node < 0) throw std::runtime_error(K.spec().name + ": a sum of an absent value");
    if (t.v.open) throw std::runtime_error(K.spec().name + ": an open step value used in another step");
    const std::string name = "v" + std::to_string(b.size());
    b[name] = t.v.node;
    std::string s = name;
    if (!t.constant.empty()) {
      products = true;
      s = t.constant + "*" + name;
    }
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
      sign = +1;
    }
    ++count;
  }
  HeldValue r;
  r.neg = sign < 0;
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

TableTrig find_entry(RealKernel& K, double signed_value, const std::string& what) {
  const double mag = std::fabs(signed_value);
  for (const TableEntry& e : K.graph().table)
    if (e.kind == EntryKind::F64x1 && e.value.size() == 1 && e.value[0] == mag)
      return {e.name, signed_value < 0 ? -1 : +1};
  throw std::runtime_error(K.spec().name + ": no table entry holds " + what);
}

std::string angle(long m, long n) { return "2*pi*" + std::to_string(m) + "/" + std::to_string(n); }

}  // namespace

TableTrig table_cos(RealKernel& K, long m, long n) {
  return find_entry(K, cos2pi_f64(m, n), "|cos(" + angle(m, n) + ")|");
}

TableTrig table_sin(RealKernel& K, long m, long n) {
  return find_entry(K, sin2pi_f64(m, n), "|sin(" + angle(m, n) + ")|");
}

HeldComplex twiddle(RealKernel& K, const HeldComplex& u, long m, long n) {
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  HeldComplex v;
  v.re = held_sum(K, {term(c.entry, u.re, c.sign), term(s.entry, u.im, s.sign)});
  v.im = held_sum(K, {term(c.entry, u.im, c.sign), term(s.entry, u.re, -s.sign)});
  return v;
}

}  // namespace qfxgen
