// Values that may stand for their negatives, over the values of a layout
// (four-lane vectors, two-lane pairs, the two-lane nodes of the
// real-coefficient form, four-lane values times a power of i, the single
// parts of four-lane values): the tables hold magnitudes, each product
// carries the sign of its constant, and every sum chooses addition or
// subtraction by the signs of its operands and the sign rule of the layout.
// Negation is exact, so a value carried negated has the bits of the signed
// arithmetic.

#ifndef QFX_ALGEBRA_SIGNED_H
#define QFX_ALGEBRA_SIGNED_H

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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
// A signed value is named by its node (algebra/layouts.h).
template <class V>
void name_value(Graph& g, const Sg<V>& a, const std::string& name) {
  name_value(g, a.v, name);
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

struct FourLaneBase {
  using V = V4;
  using Rule = KeepFirstSign;
  FourLane& F;
  static bool absent(V4) { return false; }
  V4 add(V4 a, V4 b) { return F.add(a, b); }
  V4 sub(V4 a, V4 b) { return F.sub(a, b); }
  V4 mul(V4 a, const std::string& e) { return F.mul(a, e); }
  V4 add_i(V4 a, V4 b, int sign) { return F.add_i(a, b, sign); }
};

struct PairBase {
  using V = CVal;
  using Rule = KeepFirstSign;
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
inline void name_value(Graph& g, RcfNode a, const std::string& name) { g.name(a.id, name); }

struct RcfBase {
  using V = RcfNode;
  using Rule = KeepFirstSign;
  Graph& g;
  static bool absent(RcfNode a) { return a.id < 0; }
  RcfNode add(RcfNode a, RcfNode b) { return {g.add(a.id, b.id)}; }
  RcfNode sub(RcfNode a, RcfNode b) { return {g.sub(a.id, b.id)}; }
  RcfNode mul(RcfNode a, const std::string& e) { return {g.mul(a.id, g.constant(e))}; }
};

// A step's value before its one rounding (Wide: a double node in a
// single-precision kernel), by the sign rule of held_sum; node < 0 is an
// absent value, the default.
struct WideBase {
  using V = Wide;
  using Rule = PositiveFirst;
  Graph& g;
  static bool absent(Wide a) { return a.node < 0; }
  static bool leads(Wide, Wide) { return false; }
  Wide add(Wide a, Wide b) { return {g.add(a.node, b.node)}; }
  Wide sub(Wide a, Wide b) { return {g.sub(a.node, b.node)}; }
  Wide mul(Wide a, const std::string& e) { return {g.mul(a.node, g.constant(e))}; }
};

// A four-lane complex value times a power of i: i^e*v (e = 0 or 1). Held as
// Sg<V4TimesI> it stands for s*i^e*v (s = +1 or -1): products by stored
// magnitudes carry the constant's sign in s, products by +/-i (times_i) only
// change s and e, and a sum picks the operation that these give: an addition
// or a subtraction of two values with the same e (a difference always formed
// as the positive one minus the other), or one a + sign*i*b step where the e
// differ, the value with e = 0 first and keeping its sign. The rounded
// operations are those of the signed arithmetic.
struct V4TimesI {
  V4 v;
  int e = 0;
};

struct V4TimesIBase {
  using V = V4TimesI;
  using Rule = PositiveFirst;
  FourLane& F;
  static bool absent(const V4TimesI&) { return false; }
  // r + sign*i*m is formed from the value r with e = 0 only.
  static bool leads(const V4TimesI& a, const V4TimesI& c) { return a.e < c.e; }
  V4TimesI add(const V4TimesI& a, const V4TimesI& c) {
    if (a.e == c.e) return {F.add(a.v, c.v), a.e};
    const V4TimesI& r = a.e == 0 ? a : c;
    const V4TimesI& m = a.e == 0 ? c : a;
    return {F.add_i(r.v, m.v, +1), 0};
  }
  V4TimesI sub(const V4TimesI& a, const V4TimesI& c) {
    if (a.e == c.e) return {F.sub(a.v, c.v), a.e};
    if (a.e != 0) throw std::logic_error("a difference of i*a and b formed from i*a");
    return {F.add_i(a.v, c.v, -1), 0};
  }
  V4TimesI mul(const V4TimesI& a, const std::string& entry) { return {F.mul(a.v, entry), a.e}; }
};

// i*a: no operation.
inline Sg<V4TimesI> times_i(const Sg<V4TimesI>& a) {
  return a.v.e == 0 ? Sg<V4TimesI>{{a.v.v, 1}, a.neg} : Sg<V4TimesI>{{a.v.v, 0}, !a.neg};
}

// The plain value: it must be held positive and with e = 0.
inline V4 plain(const Sg<V4TimesI>& a, const std::string& what) {
  if (a.neg || a.v.e != 0) throw std::runtime_error(what + ": held negated or times i");
  return a.v.v;
}

// One part (real or imaginary) of a four-lane complex value: a node of four
// lanes. Held as Sg<LanePart> it stands for the node or its negative; sums
// take the positive-first rule: two positive terms are added, a positive and
// a negative one subtracted (the positive first), two negative ones added and
// the result held negated.
struct LanePart {
  int node = -1;
};

struct LanePartBase {
  using V = LanePart;
  using Rule = PositiveFirst;
  Graph& g;
  static bool absent(LanePart) { return false; }
  static bool leads(LanePart, LanePart) { return false; }
  LanePart add(LanePart a, LanePart b) { return {g.add(a.node, b.node)}; }
  LanePart sub(LanePart a, LanePart b) { return {g.sub(a.node, b.node)}; }
};

// A four-lane complex value whose parts may each be held negated. So
// y + (D - i*E) forms Im y - E, and (D1 - i*E1) - (D3 + i*E3) holds E1 + E3
// as its negated imaginary part.
struct SgV4 {
  Sg<LanePart> re, im;
};

class SgV4Ops {
 public:
  using Parts = SignedSums<LanePartBase>;
  explicit SgV4Ops(FourLane& F) : g_(F.graph()), parts_(LanePartBase{F.graph()}) {}
  static SgV4 of(V4 v) { return {{{v.re}, false}, {{v.im}, false}}; }
  static SgV4 neg(const SgV4& a) { return {Parts::neg(a.re), Parts::neg(a.im)}; }
  SgV4 add(const SgV4& a, const SgV4& b) { return {parts_.add(a.re, b.re), parts_.add(a.im, b.im)}; }
  SgV4 sub(const SgV4& a, const SgV4& b) { return {parts_.sub(a.re, b.re), parts_.sub(a.im, b.im)}; }
  // a + sign*i*b: re = Re a - sign*Im b, im = Im a + sign*Re b.
  SgV4 add_i(const SgV4& a, const SgV4& b, int sign) { return add(a, times_i(b, sign)); }
  // sign*i*a, an exchange of the parts, no operation.
  static SgV4 times_i(const SgV4& a, int sign) {
    return sign > 0 ? SgV4{Parts::neg(a.im), a.re} : SgV4{a.im, Parts::neg(a.re)};
  }
  // The product by an eighth root from two multipliers: alpha = Re x*p,
  // beta = Im x*q, D = alpha - beta, E = alpha + beta; the value D + e*i*E.
  SgV4 eighth(V4 x, const std::string& p, const std::string& q, int e) {
    const int alpha = g_.mul(x.re, g_.constant(p)), beta = g_.mul(x.im, g_.constant(q));
    return {{{g_.sub(alpha, beta)}, false}, {{g_.add(alpha, beta)}, e < 0}};
  }
  // The plain value; both parts must be held positive.
  static V4 plain(const SgV4& a, const std::string& what) {
    if (a.re.neg || a.im.neg) throw std::runtime_error(what + ": a part is held negated");
    return V4{a.re.v.node, a.im.v.node};
  }

 private:
  Graph& g_;
  Parts parts_;
};

// ------------------------------------------------------------ RealCoefficientForm
//
// The values of the double-precision complex kernels: an intermediate
// E = a + i*b is a Pair of real-coefficient values, each a signed two-lane
// node, so that tables hold magnitudes and signs go into the choice of
// addition or subtraction; RcfOutputs joins X[k] = a + i*b, X[N-k] = a - i*b
// at the end (defined in algebra/layouts.cpp).

// A real-coefficient value: a two-lane vector node and whether the value is
// its negative; the default is an absent (zero) value.
using SV = Sg<RcfNode>;
inline bool absent(SV v) { return RcfBase::absent(v.v); }

// The complex value of a real-coefficient node, its sign flag not applied.
inline CVal rcf_cval(SV v) { return CVal{-1, -1, v.v.id}; }

// E = a + i*b.
struct Pair {
  SV a, b;
};

// A cosine or sine of an angle as a table magnitude and a sign.
struct TrigRef {
  std::string entry;
  int sign = +1;
};

// The signed sums (add, sub, neg, mul) are those of SignedSums over the
// graph's two-lane nodes, an absent operand standing for zero.
class Rcf : public SignedSums<RcfBase> {
 public:
  explicit Rcf(PairComplex& L) : SignedSums(RcfBase{L.graph()}), L_(L), g_(L.graph()) {}

  SV in(int node) const { return SV{{node}, false}; }
  // The value negated in the graph (exact), its sign flag kept.
  SV negated(SV a);

  Pair padd(const Pair& x, const Pair& y) { return {add(x.a, y.a), add(x.b, y.b)}; }
  Pair psub(const Pair& x, const Pair& y) { return {sub(x.a, y.a), sub(x.b, y.b)}; }
  Pair pmul(const Pair& x, const std::string& e) { return {mul(x.a, e), mul(x.b, e)}; }
  Pair pmul_i(const Pair& x) const { return {neg(x.b), x.a}; }      // i*E
  Pair pmul_negi(const Pair& x) const { return {x.b, neg(x.a)}; }   // -i*E
  Pair conj(const Pair& x) const { return {x.a, neg(x.b)}; }
  // E times w_n^m in the forward direction (exp(-2*pi*i*m/n)): four products
  // c*a, s*b, c*b, s*a; a' = c*a + s*b, b' = c*b - s*a. Quarter turns are
  // exchanges; equal magnitudes of cosine and sine share their products.
  Pair rotate(const Pair& x, long m, long n);

  // |cos(2*pi*m/n)| or |sin(2*pi*m/n)| found among the table's (c, c)
  // entries, with the sign of the cosine or sine.
  TrigRef cos_ref(long m, long n) const;
  TrigRef sin_ref(long m, long n) const;

  PairComplex& layout() { return L_; }
  Graph& graph() { return g_; }

 private:
  TrigRef find(double signed_value, const std::string& what) const;
  PairComplex& L_;
  Graph& g_;
};

// The pairs E = a + i*b as a value algebra (add, sub, add_i), so that the
// modules written once over a layout's values (the butterflies) run on pairs
// of real-coefficient values.
struct RcfPairs {
  Rcf& R;
  Pair add(const Pair& x, const Pair& y) { return R.padd(x, y); }
  Pair sub(const Pair& x, const Pair& y) { return R.psub(x, y); }
  // x + sign*i*y, sign = +1 or -1.
  Pair add_i(const Pair& x, const Pair& y, int sign) { return R.padd(x, sign > 0 ? R.pmul_i(y) : R.pmul_negi(y)); }
};

// The outputs of a double-precision kernel: complex nodes, set directly or
// from a pair. For the forward join X[k] = a + i*b, X[n-k] = a - i*b; an
// inverse kernel built from the forward chain's pairs swaps the two (its
// output k is the forward output n - k).
class RcfOutputs {
 public:
  RcfOutputs(Rcf& R, int n, bool mirrored) : R_(R), n_(n), mirrored_(mirrored), x_(n) {}
  void real(int k, SV v);               // X[k] = v
  void direct(int k, SV v);             // as real(), mirrored to n - k when the kernel is
  void pair(int k, const Pair& e);      // X[k] and X[n-k]
  std::vector<CVal> values() const;     // every output set exactly once
  // Keeps every pair and every real value in `sink` (index k; a real value
  // as a pair without b) instead of joining them, so that a module's parts
  // can feed a further stage in RealCoefficientForm.
  void capture(std::vector<Pair>* sink) { sink_ = sink; }

 private:
  void set(int k, SV v);
  SV join(SV a, SV b, int sign);
  Rcf& R_;
  int n_;
  bool mirrored_;
  std::vector<SV> x_;
  std::vector<Pair>* sink_ = nullptr;
};

// A module or a whole kernel body on real-coefficient values: it sets its
// outputs through RcfOutputs (pairs X[k] = a + i*b, X[n-k] = a - i*b, and
// real values alone) from the inputs.
using RcfModule = std::function<void(Rcf&, RcfOutputs&, const std::vector<SV>&)>;

// The real-coefficient view of the two-lane double layout (an error naming
// `what` for any other layout), and the layout's values as its inputs.
Rcf rcf_of(ComplexLayout& L, const std::string& what);
std::vector<SV> rcf_inputs(const Rcf& R, const std::vector<CVal>& x);

}  // namespace qfxgen

#endif
