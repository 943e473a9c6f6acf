// Values that may stand for their negatives, over the values of a layout:
// the tables hold magnitudes, each product carries the sign of its constant,
// and every sum chooses addition or subtraction by the signs of its operands
// and the sign rule of the layout. Negation is exact, so a value carried
// negated has the bits of the signed arithmetic. The layouts' bases (four-lane
// vectors, two-lane pairs, the real-coefficient form, the held real values
// and the rest) are in algebra/layouts.h.

#ifndef QFX_ALGEBRA_SIGNED_H
#define QFX_ALGEBRA_SIGNED_H

#include <string>

namespace qfxgen {

class Graph;  // gen/ir.h

// A value and whether it stands for its negative.
template <class V>
struct Sg {
  V v;
  bool neg = false;
};
template <class V>
int sign_of(const Sg<V>& a) {
  return a.neg ? -1 : +1;
}
// A signed value is named by its value (algebra/layouts.h).
template <class V>
void name_value(Graph& g, const Sg<V>& a, const std::string& name) {
  name_value(g, a.v, name);
}
// -a: the flag flipped, no operation (an absent value stays absent).
template <class V>
Sg<V> negated(Sg<V> a) {
  a.neg = !a.neg;
  return a;
}
// Whether a holds no value (zero): the value type says so by absent(V).
template <class V>
bool absent(const Sg<V>& a) {
  return absent(a.v);
}

// How a sum of two operands of opposite signs is formed; the sign rule is a
// policy of the base (Base::Rule). Operands of like sign are always added,
// the sum keeping their sign.
//
// KeepFirstSign: as the first magnitude minus the second, holding the first
// operand's sign.
struct KeepFirstSign {
  template <class Base, class V>
  static bool first_leads(const Sg<V>&, const Sg<V>&) {
    return true;
  }
};
// PositiveFirst: as the positive magnitude minus the negative one, held
// positive. A base whose values of two kinds combine in one order only says
// so by Base::leads(a, c) (a difference of a and c starts from a); that
// operand is then formed first and keeps its sign.
struct PositiveFirst {
  template <class Base, class V>
  static bool first_leads(const Sg<V>& a, const Sg<V>& c) {
    if (Base::leads(a.v, c.v)) return true;
    if (Base::leads(c.v, a.v)) return false;
    return !a.neg;
  }
};

// Sums of signed values by the rule of the base. The base (a layout's
// operations) is held by value: it only refers to the layout. A base whose
// values can be absent (zero, no node) says so by Base::absent: a sum with
// an absent operand is the other operand, and negating or multiplying an
// absent value leaves it absent.
template <class Base>
class SignedSums {
 public:
  using V = typename Base::V;
  explicit SignedSums(Base b) : b_(b) {}
  Sg<V> add(Sg<V> a, Sg<V> c) {
    if (Base::absent(a.v)) return c;
    if (Base::absent(c.v)) return a;
    if (a.neg == c.neg) return {b_.add(a.v, c.v), a.neg};
    if (Base::Rule::template first_leads<Base>(a, c)) return {b_.sub(a.v, c.v), a.neg};
    return {b_.sub(c.v, a.v), c.neg};
  }
  Sg<V> sub(Sg<V> a, Sg<V> c) { return add(a, neg(c)); }
  static Sg<V> neg(Sg<V> a) { return Base::absent(a.v) ? a : Sg<V>{a.v, !a.neg}; }
  // a times the stored magnitude `entry` of a constant of sign `sign`.
  Sg<V> mul(Sg<V> a, const std::string& entry, int sign = +1) {
    if (Base::absent(a.v)) return a;
    return {b_.mul(a.v, entry), a.neg != (sign < 0)};
  }
  // a times the constant `entry` as stored, with its sign (not a magnitude).
  Sg<V> mul_value(Sg<V> a, const std::string& entry) {
    if (Base::absent(a.v)) return a;
    return {b_.mul(a.v, entry), a.neg};
  }
  // a + sign*i*c, the product by i folded into the additions (sign = +1, -1);
  // for bases without absent values.
  Sg<V> add_i(Sg<V> a, Sg<V> c, int sign) {
    return {b_.add_i(a.v, c.v, sign * (a.neg ? -1 : 1) * (c.neg ? -1 : 1)), a.neg};
  }
  Base& base() { return b_; }

 private:
  Base b_;
};

}  // namespace qfxgen

#endif
