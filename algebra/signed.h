// Values that may stand for their negatives, over the values of a layout
// (four-lane vectors, two-lane pairs, the two-lane nodes of the
// real-coefficient form): the tables hold magnitudes, each product carries
// the sign of its constant, and every sum chooses addition or subtraction by
// the signs of its operands. Negation is exact, so a value carried negated
// has the bits of the signed arithmetic.

#ifndef QFX_ALGEBRA_SIGNED_H
#define QFX_ALGEBRA_SIGNED_H

#include <stdexcept>
#include <string>

#include "algebra/layouts.h"

namespace qfxgen {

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

// Magnitudes are added when the signs agree, else subtracted, the first
// operand keeping its sign. The base (a layout's operations) is held by
// value: it only refers to the layout. A base whose values can be absent
// (zero, no node) says so by Base::absent: a sum with an absent operand is
// the other operand, and negating or multiplying an absent value leaves it
// absent.
template <class Base>
class SignedSums {
 public:
  using V = typename Base::V;
  explicit SignedSums(Base b) : b_(b) {}
  Sg<V> add(Sg<V> a, Sg<V> c) {
    if (Base::absent(a.v)) return c;
    if (Base::absent(c.v)) return a;
    return {a.neg == c.neg ? b_.add(a.v, c.v) : b_.sub(a.v, c.v), a.neg};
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

struct FourLaneBase {
  using V = V4;
  FourLane& F;
  static bool absent(V4) { return false; }
  V4 add(V4 a, V4 b) { return F.add(a, b); }
  V4 sub(V4 a, V4 b) { return F.sub(a, b); }
  V4 mul(V4 a, const std::string& e) { return F.mul(a, e); }
  V4 add_i(V4 a, V4 b, int sign) { return F.add_i(a, b, sign); }
};

struct PairBase {
  using V = CVal;
  ComplexLayout& L;
  static bool absent(CVal) { return false; }
  CVal add(CVal a, CVal b) { return L.add(a, b); }
  CVal sub(CVal a, CVal b) { return L.sub(a, b); }
  CVal mul(CVal a, const std::string& e) { return L.mul_const(a, e); }
  CVal add_i(CVal a, CVal b, int sign) { return L.add_i(a, b, sign); }
};

// A two-lane vector node of the real-coefficient form; id < 0 is an absent
// (zero) value, the default.
struct RcfNode {
  int id = -1;
};

struct RcfBase {
  using V = RcfNode;
  Graph& g;
  static bool absent(RcfNode a) { return a.id < 0; }
  RcfNode add(RcfNode a, RcfNode b) { return {g.add(a.id, b.id)}; }
  RcfNode sub(RcfNode a, RcfNode b) { return {g.sub(a.id, b.id)}; }
  RcfNode mul(RcfNode a, const std::string& e) { return {g.mul(a.id, g.constant(e))}; }
};

// Four-lane complex values held up to a sign and a factor i: a SignedLanes
// value stands for s*i^e*v (s = +1 or -1, e = 0 or 1). Products by stored
// magnitudes carry the constant's sign in s, products by +/-i only change s
// and e, and a sum picks the operation that these give: an addition or a
// subtraction of two values with the same e (a difference always formed as
// the positive one minus the other), or one a + sign*i*b step where the e
// differ. The rounded operations are those of the signed arithmetic.

struct SignedLanes {
  V4 v;
  int s = +1;
  int e = 0;
};

class SignedLaneOps {
 public:
  explicit SignedLaneOps(FourLane& F) : F_(F) {}

  static SignedLanes neg(SignedLanes a) { return {a.v, -a.s, a.e}; }
  static SignedLanes times_i(SignedLanes a) { return a.e == 0 ? SignedLanes{a.v, a.s, 1} : SignedLanes{a.v, -a.s, 0}; }

  SignedLanes add(SignedLanes a, SignedLanes b) {
    if (a.e == b.e) {
      if (a.s == b.s) return {F_.add(a.v, b.v), a.s, a.e};
      return a.s > 0 ? SignedLanes{F_.sub(a.v, b.v), +1, a.e} : SignedLanes{F_.sub(b.v, a.v), +1, a.e};
    }
    // r + i*m with the value of e = 0 first.
    const SignedLanes& r = a.e == 0 ? a : b;
    const SignedLanes& m = a.e == 0 ? b : a;
    return {F_.add_i(r.v, m.v, r.s * m.s), r.s, 0};
  }
  SignedLanes sub(SignedLanes a, SignedLanes b) { return add(a, neg(b)); }
  // a times the stored magnitude `entry` of a constant of sign `sign`.
  SignedLanes mul(SignedLanes a, const std::string& entry, int sign) { return {F_.mul(a.v, entry), a.s * sign, a.e}; }

  // The plain value: it must be held with s = +1 and e = 0.
  static V4 plain(const SignedLanes& a, const std::string& what) {
    if (a.s != 1 || a.e != 0) throw std::runtime_error(what + ": held negated or times i");
    return a.v;
  }

 private:
  FourLane& F_;
};

}  // namespace qfxgen

#endif
