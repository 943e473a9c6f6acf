// Complex values inside a kernel graph, in the layouts of the complex kernels:
// - ScalarComplex: real and imaginary part as separate scalar values (the
//   single-precision kernels of lengths 2 to 5);
// - PairComplex: one two-lane double vector (re, im) per value, a product by
//   i formed by exchanging the halves and flipping the sign of the new real
//   half with the table's sign mask (the double-precision kernels).
// Schemes are written once against ComplexLayout and run in every layout.

#ifndef QFX_ALGEBRA_LAYOUTS_H
#define QFX_ALGEBRA_LAYOUTS_H

#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "algebra/module.h"
#include "algebra/signed.h"
#include "gen/frame.h"
#include "gen/ir.h"

namespace qfxgen {

struct CVal {
  int re = -1;  // ScalarComplex: the two scalar nodes
  int im = -1;
  int pair = -1;  // PairComplex: the (re, im) vector node
};

// Names a value for the printed code (Graph::name: a value that a module
// has named already keeps its name): a pair as one value, the parts of a
// scalar complex value as <name>re and <name>im.
void name_value(Graph& g, const CVal& v, const std::string& name);

class ComplexLayout {
 public:
  explicit ComplexLayout(Graph& g) : g_(g) {}
  virtual ~ComplexLayout() = default;

  virtual CVal load(int k) = 0;  // input element k
  virtual CVal add(CVal a, CVal b) = 0;
  virtual CVal sub(CVal a, CVal b) = 0;
  // a + sign*i*b with sign = +1 or -1.
  virtual CVal add_i(CVal a, CVal b, int sign) = 0;
  // Both parts times the real constant of a table entry.
  virtual CVal mul_const(CVal a, const std::string& entry) = 0;
  // Output element k = s*v (the scale step, the value's last operation).
  virtual void store_scaled(int k, CVal v) = 0;

  Graph& graph() { return g_; }

 protected:
  int scale_node(Prec p, int lanes);
  Graph& g_;

 private:
  int scale_ = -1;
};

class ScalarComplex : public ComplexLayout {
 public:
  explicit ScalarComplex(Graph& g) : ComplexLayout(g) {}
  CVal load(int k) override;
  CVal add(CVal a, CVal b) override;
  CVal sub(CVal a, CVal b) override;
  CVal add_i(CVal a, CVal b, int sign) override;
  CVal mul_const(CVal a, const std::string& entry) override;  // a scalar entry
  // Both parts times lane `lane` of a vector entry.
  CVal mul_const_lane(CVal a, const std::string& entry, int lane);
  void store_scaled(int k, CVal v) override;
};

class PairComplex : public ComplexLayout {
 public:
  // `sign_mask`: the table entry (-0.0, +0.0).
  PairComplex(Graph& g, std::string sign_mask) : ComplexLayout(g), mask_(std::move(sign_mask)) {}
  CVal load(int k) override;
  CVal add(CVal a, CVal b) override;
  CVal sub(CVal a, CVal b) override;
  CVal add_i(CVal a, CVal b, int sign) override;
  CVal mul_const(CVal a, const std::string& entry) override;  // a (c, c) entry
  // i*v: the halves exchanged and the new real half's sign flipped with the
  // sign mask; exact.
  CVal mul_i(CVal a);
  // The halves of a exchanged, then times a signed pair (-c, c): i*c*a.
  CVal mul_i_signed(CVal a, const std::string& signed_pair);
  void store_scaled(int k, CVal v) override;

 private:
  std::string mask_;
};

// FourLaneSplit: the single-precision complex kernels of length 6 and more
// keep the real parts and the imaginary parts of up to four complex values in
// two separate four-lane vectors, one value per lane. A recipe in this layout
// loads, transforms and stores whole lane groups; the operations below are
// the vector steps the kernels are made of.

// Four complex values: lane j of `re` and of `im` is value j.
struct V4 {
  int re = -1;
  int im = -1;
};

class FourLane {
 public:
  explicit FourLane(Graph& g) : g_(g) {}

  // Lanes j = 0..3 take input elements e[j] (-1: the lane holds zero). The
  // elements are read as 64-bit (re, im) pairs, two to a 128-bit vector (one
  // 128-bit load where e[1] = e[0] + 1), and split by even and odd lanes.
  V4 load(std::array<int, 4> e);
  // The same lanes as load(), read as an aligned 16-byte path can: a run of
  // consecutive elements e[0], e[0] + 1, ... that starts at an odd element
  // (in the middle of a 16-byte block) reads its middle pair with one 16-byte
  // load and its first and fourth elements as 8-byte pairs, then regroups the
  // lanes; any other lane group is read as by load().
  V4 load_aligned(std::array<int, 4> e);

  V4 add(V4 a, V4 b);
  V4 sub(V4 a, V4 b);
  // a + sign*i*b, the product by i folded into the additions:
  // sign > 0: (a.re - b.im, a.im + b.re); sign < 0: (a.re + b.im, a.im - b.re).
  V4 add_i(V4 a, V4 b, int sign);
  // Both parts times the four-lane constant `entry`.
  V4 mul(V4 a, const std::string& entry);
  // The twiddle step: re' = re*Cw - im*Sw, im' = re*Sw + im*Cw, the four
  // products first; lanes whose factor is 1 are multiplied like the others.
  V4 twiddle(V4 a, const std::string& cw, const std::string& sw);
  // 4x4 transposes of the real and of the imaginary vectors of four groups:
  // lane j of result i is lane i of group j.
  std::array<V4, 4> transpose(const std::array<V4, 4>& v);
  // Any regrouping of lanes of two groups: lane i = sel[i] < 4 ? a[sel[i]] :
  // b[sel[i] - 4]; -1 gives zero. Exact.
  V4 select(V4 a, V4 b, std::array<int16_t, 4> sel);

  // Re-interleaves the lanes into (re, im) pairs, multiplies each pair vector
  // by the scale in all four lanes and writes lane j to output element e[j]
  // (-1: lane not stored).
  void store_scaled(V4 v, std::array<int, 4> e);

  Graph& graph() { return g_; }

 private:
  int pair_load(int e0, int e1);
  int scale();
  Graph& g_;
  int scale_ = -1;
};

// The parts of four values as <name>_re and <name>_im.
void name_value(Graph& g, const V4& v, const std::string& name);

// The four-lane form of a module: input j and output k are each one
// four-lane vector (a lane per instance of the module), the outputs formed
// whole. The levels of a four-lane chain run in it.
struct LaneForm : ModuleForm<FourLane, std::vector<V4>, std::vector<V4>> {};

// Four-lane vectors and the bin (or output index) held by each lane, -1 for
// a lane that holds no value (zero): what a module or a kernel's transform
// returns; the kernel frame stores it.
struct LaneBins {
  std::vector<V4> v;
  std::vector<std::array<int, 4>> bin;
};

// The same values with every bin b renamed out(b).
template <class Map>
LaneBins mapped(LaneBins r, Map out) {
  for (auto& b : r.bin)
    for (int& k : b)
      if (k >= 0) k = out(k);
  return r;
}

// A vector of zeros.
V4 zero_v4(FourLane& F, V4 any);

// The input of a module's first stage: lanes j = 0..3 take the module's
// inputs i[j] (-1: zero). From memory (loads of the elements that the
// module's inputs stand for) or from values a kernel already holds.
using LaneSource = std::function<V4(const std::array<int, 4>&)>;
// Input i of the module is element elements[i] of src.
LaneSource loads(FourLane& F, std::vector<int> elements);
// Input i is element i of src, read by FourLane::load_aligned.
LaneSource aligned_loads(FourLane& F);
// Input i is element i of src, read only by whole aligned 16-byte blocks
// (elements 2m, 2m + 1; every block lies within the n elements of src):
// a lane group of consecutive elements from an even element is two blocks;
// one from an odd element takes the blocks around it and regroups the
// pairs; a single element in lane 0 (other lanes -1) takes its block and
// leaves +0.0 in the lanes 1..3.
LaneSource aligned_blocks(FourLane& F);

// ------------------------------------------------------------ signed values of the layouts
//
// The bases of SignedSums (algebra/signed.h) over the layouts' values.

// The product of a layout's value by the real constant of a table entry.
inline V4 constant_product(FourLane& F, V4 a, const std::string& entry) { return F.mul(a, entry); }
inline CVal constant_product(ComplexLayout& L, CVal a, const std::string& entry) { return L.mul_const(a, entry); }

// The base over a layout whose values are always present: its sums, its
// differences, a +- i*b and the products by constants are the layout's own.
template <class Layout, class Value>
struct LayoutBase {
  using V = Value;
  using Rule = KeepFirstSign;
  Layout& layout;
  static bool absent(Value) { return false; }
  Value add(Value a, Value b) { return layout.add(a, b); }
  Value sub(Value a, Value b) { return layout.sub(a, b); }
  Value mul(Value a, const std::string& entry) { return constant_product(layout, a, entry); }
  Value add_i(Value a, Value b, int sign) { return layout.add_i(a, b, sign); }
};
using FourLaneBase = LayoutBase<FourLane, V4>;
using PairBase = LayoutBase<ComplexLayout, CVal>;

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
// at the end.

// A real-coefficient value: a two-lane vector node and whether the value is
// its negative; the default is an absent (zero) value.
using SV = Sg<RcfNode>;
inline bool absent(RcfNode a) { return RcfBase::absent(a); }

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

// What a module or a whole kernel body on real-coefficient values is given:
// its inputs and the outputs it sets (pairs X[k] = a + i*b, X[n-k] = a - i*b,
// and real values alone).
struct RcfInOut {
  const std::vector<SV>& x;
  RcfOutputs& out;
};

// The real-coefficient form of a module: its body sets every output through
// RcfOutputs from the inputs and gives nothing back.
struct RealCoefficientForm : ModuleForm<Rcf, RcfInOut, void> {};

// The real-coefficient view of the two-lane double layout (an error naming
// `what` for any other layout), and the layout's values as its inputs.
Rcf rcf_of(ComplexLayout& L, const std::string& what);
std::vector<SV> rcf_inputs(const Rcf& R, const std::vector<CVal>& x);

// The values of the real-data kernels (real forward, real inverse, Hartley)
// and the sums they are formed by: one carrier for every real scheme.
//
// A value is held as a node and whether the node stands for the value's
// negative, so that tables hold magnitudes and signs go into the choice of
// addition or subtraction. A written sum is evaluated from left to right in
// its written association; at each addition or subtraction the magnitudes of
// the two operands are added when their effective signs agree (the result
// keeping that sign), else the negative magnitude is subtracted from the
// positive one (the result positive): the PositiveFirst rule of SignedSums.
// Negating a value is free, and x - y = -(y - x) rounds alike in every
// precision; only the sign of a zero result depends on the orientation, and
// the rule gives the imaginary parts the sign forms (v or 0 - s*v) that the
// kernels of lengths 9, 25, 27 and 49 fix.
//

// The node of a held real value. `open`: in a single-precision kernel a
// double step value not yet rounded (an output to be scaled in double); in
// double precision the flag only marks where such an output comes from. A
// node id converts to its held node, not open, so that HeldValue{node, neg}
// is that node held with that sign.
struct HeldNode {
  int node = -1;
  bool open = false;
  HeldNode() = default;
  HeldNode(int id, bool open_step = false) : node(id), open(open_step) {}
};
// An absent component (node -1): the imaginary part of a real bin.
inline bool absent(HeldNode v) { return v.node < 0; }

// A held real value: the node stands for the value (neg = false) or for its
// negative.
using HeldValue = Sg<HeldNode>;
inline void name_value(Graph& g, HeldNode v, const std::string& name) { g.name(v.node, name); }
// A value of an algebra whose values are not named (a step's parts in
// flight, a sum formed inside a step) stays as printed.
template <class V>
void name_value(Graph&, const V&, const std::string&) {}

// Whether an algebra builds on a graph (ops.graph()), where its values can
// be named.
template <class L, class = void>
struct builds_graph : std::false_type {};
template <class L>
struct builds_graph<L, std::void_t<decltype(std::declval<L&>().graph())>> : std::true_type {};
// Names a value that the algebra `ops` formed, in an algebra that builds on
// a graph (a module written once for every algebra names its values so).
template <class L, class V>
void name_in(L& ops, const V& v, const std::string& name) {
  if constexpr (builds_graph<L>::value) name_value(ops.graph(), v, name);
}

// The nodes of rounded values held positive; an error naming `module` for
// a value held negative or left open.
std::vector<int> positive_nodes(const std::vector<HeldValue>& v, const std::string& module);

struct HeldComplex {
  HeldValue re, im;
};
inline HeldComplex conj(HeldComplex z) { return {z.re, negated(z.im)}; }
inline void name_value(Graph& g, const HeldComplex& z, const std::string& name) {
  g.name(z.re.v.node, name + "re");
  g.name(z.im.v.node, name + "im");
}

// One term of a written sum: sign * value, or sign * constant * value (the
// constant a table magnitude).
struct SumTerm {
  HeldValue v;
  std::string constant;
  int sign = +1;
};
inline SumTerm term(HeldValue v, int sign = +1) { return {v, "", sign}; }
inline SumTerm term(const std::string& c, HeldValue v, int sign = +1) { return {v, c, sign}; }

// Evaluates a sum from left to right by the sign rule above. With a product
// it is one DoubleProductRule step, rounded once, or left open when `open`.
HeldValue held_sum(RealKernel& K, const std::vector<SumTerm>& terms, bool open = false);

// a + b and a - b, each part one sum by the sign rule (real part first).
inline HeldComplex held_cadd(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {held_sum(K, {term(a.re), term(b.re)}), held_sum(K, {term(a.im), term(b.im)})};
}
inline HeldComplex held_csub(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {held_sum(K, {term(a.re), term(b.re, -1)}), held_sum(K, {term(a.im), term(b.im, -1)})};
}

// a + sign*b by the sign rule of held_sum.
inline HeldValue held_sum2(RealKernel& K, HeldValue a, HeldValue b, int sign) {
  return held_sum(K, {term(a), term(b, sign)});
}

// A cosine or sine of 2*pi*m/n as a magnitude of the kernel's table and a sign.
struct TableTrig {
  std::string entry;
  int sign = +1;
};
TableTrig table_cos(RealKernel& K, long m, long n);
TableTrig table_sin(RealKernel& K, long m, long n);

// u times w_n^m: (cos*a + sin*b) + i*(cos*b - sin*a), each part one step.
// `sine_first`: the imaginary part's terms taken in the order (-sin*a,
// cos*b); by the sign rule of held_sum this changes only a part of two
// negative terms, whose magnitudes are then summed sine product first.
HeldComplex twiddle(RealKernel& K, const HeldComplex& u, long m, long n, bool sine_first = false);

// Outputs k = 0 .. L/2 of a real-input module; the imaginary parts of the
// real bins (k = 0, and L/2 for even L) are absent.
using RealSpectrum = std::vector<HeldComplex>;

// The real-input form a real forward kernel runs: real values in module
// index order -> Z[0 .. L/2] with the root w_L^power. `last`: its product
// steps are outputs of the kernel and stay open for the scale in double.
struct RealInputForm : ModuleForm<RealKernel, std::vector<HeldValue>, RealSpectrum> {};
// The complex form: L values -> Y[0 .. L-1] with the root w_L^power.
// `column` is the index of the column it transforms in the scheme that runs
// it (some forms depend on it). Its outputs are rounded values.
struct ComplexForm : ModuleForm<RealKernel, std::vector<HeldComplex>, std::vector<HeldComplex>> {};

// The outputs of a complex module whose output 0 may leave its imaginary
// part unformed: `im0` then holds its two summands for a later step, and
// Z[0].im is absent.
struct ComplexOpenZero {
  std::vector<HeldComplex> values;
  std::pair<HeldValue, HeldValue> im0;
};
// The complex form with an open Im Z[0] (ModuleCall::im0_open asks for it).
struct ComplexOpenZeroForm : ModuleForm<RealKernel, std::vector<HeldComplex>, ComplexOpenZero> {};

// a modulo n in 0 .. n-1 (n > 0), also for a negative a: a root power or an
// angle reduced to its class.
inline int reduce(long a, long n) { return static_cast<int>(((a % n) + n) % n); }
// base^exp mod `mod`, and the smallest primitive root of a prime p: the index
// maps of the prime-length schemes.
long power_mod(long base, long exp, long mod);
int smallest_primitive_root(int p);

// Values by position -> values by index t = r*j mod L (a module of length L
// with the root power r is the plain transform of the values by index).
template <class V>
std::vector<V> values_by_index(const std::vector<V>& u, int root) {
  const int L = static_cast<int>(u.size());
  const int r = reduce(root, L);
  if (std::gcd(r, L) != 1) throw std::runtime_error("module over the index: root power not prime to the length");
  std::vector<V> v(L);
  for (int j = 0; j < L; ++j) v[(static_cast<long>(r) * j) % L] = u[j];
  return v;
}

// ------------------------------------------------------------ kernels

// The N inputs of a real forward kernel as held values.
std::vector<HeldValue> real_inputs(RealKernel& K);

// The slots Im X[k] of the listed k.
std::set<Slot> imag_slots(const std::vector<int>& k);

// Writes a half spectrum X[0 .. N/2] by ScaleStep: a component held positive
// as (sum)*s, one held negative as 0 - s*(sum); an open step is scaled in
// double before its one rounding. `negated` lists the outputs that the
// kernel's documentation writes as 0 - s*v; the build stops when the values
// give another set. `flipped`: outputs of that list held positive whose
// documented v is the exact negation (a sign flip) of the held sum, so that
// 0 - s*v = (+0.0) + s*(sum) (RealKernel::out_flipped).
void write_spectrum(RealKernel& K, const RealSpectrum& z, const std::set<Slot>& negated,
                    const std::set<Slot>& flipped = {});

// A whole real forward kernel by one module: reads the inputs, runs the
// module with the plain root as the kernel's last stage and writes its bins.
void run_real_forward(RealKernel& K, const Module<RealInputForm>& module, const std::set<Slot>& negated,
                      const std::set<Slot>& flipped = {});

// Checks that an output component is exactly the value of a formula written
// out by hand ("(sum)*s" or "0 - s*(sum)" over the names in `b`): the same
// operations on the same operands, and the same output form.
void expect_output(RealKernel& K, const RealSpectrum& z, Slot s, const std::string& text, const Bindings& b);
// The same for a value formed inside a module: `v` must be the value of
// `formula`, held negative when `neg`.
void expect_value(RealKernel& K, const std::string& what, HeldValue v, const std::string& formula, bool neg,
                  const Bindings& b);

// ------------------------------------------------------------ Hermitian half spectra

// A real-output module of length L takes a Hermitian half spectrum Y[0]
// (real), Y[1] .. Y[M] (M = ceil(L/2) - 1, the inner values, doubled) and,
// for even L, the real Y[L/2], and returns the L real values
//   y[n] = Y[0] + (-1)^n Y[L/2] + sum over k of (2 Re Y[k] cos(2 pi r k n/L)
//          - 2 Im Y[k] sin(2 pi r k n/L)),
// r the module's root power. No imaginary part is formed.

// A Hermitian half spectrum: bins[k] for k = 0 .. floor(L/2). bins[0].re is
// the real term Y[0]; for even L, bins[L/2].re is the real Y[L/2]; their
// imaginary parts are absent (node -1). The inner bins hold 2*Y[k], except
// the imaginary parts that `im_doubled` marks false (a module that folds the
// 2 into its constant takes them as read) and those that `im_folded` marks
// (they hold h*2*Im Y[k], h = sin(pi/3), already: the 3-point module takes
// them without a constant). `im_terms`: bins whose imaginary part a step
// with products takes as the plain sum of these terms, formed inside the
// step (in double in a single-precision kernel) instead of the rounded sum.
struct HermitianSpectrum {
  int length = 0;
  std::vector<HeldComplex> bins;
  std::vector<char> im_doubled;
  std::vector<char> im_folded;
  std::map<int, std::vector<SumTerm>> im_terms;

  int inner() const { return (length + 1) / 2 - 1; }
  // Bin k of the full spectrum (0 <= k < L): a bin above L/2 as the
  // conjugate of bin L - k.
  HeldComplex at(int k) const;
};

// A spectrum of length L of doubled values (bins: k = 0 .. L/2).
HermitianSpectrum hermitian_spectrum(int length, const std::vector<HeldComplex>& bins);
// The spectrum of length L of the bins Y[(first + stride*k) mod N],
// k = 0 .. L/2 (a bin above N/2 as the conjugate of its mirror), with their
// doubling and folding marks and the terms of their imaginary parts; its bin
// 0 must be a real bin of Y or a real value.
HermitianSpectrum spectrum_part(const HermitianSpectrum& Y, int length, int first, int stride);

// Reads the spectrum of a real inverse kernel from its format and doubles
// every inner value as its first operation (the table's 2.0, element
// precision, exact), except the imaginary parts of the bins in
// `undoubled_im`.
HermitianSpectrum read_half_spectrum(RealKernel& K, const std::set<int>& undoubled_im = {});

// The Hermitian-input form a real inverse kernel runs: the half spectrum
// and the root power (prime to L) -> y[0 .. L-1] in natural order, before
// the scale.
struct HermitianInputForm : ModuleForm<RealKernel, HermitianSpectrum, std::vector<HeldValue>> {};

// The outputs of the module with the root power r from those of the plain
// root: y_r[n] = y_1[r*n mod L] (the same operations on the same values).
std::vector<HeldValue> rotate_outputs(const std::vector<HeldValue>& plain, int r);

// u * exp(+2*pi*i*m/n): Re = C*Re u - S*Im u, Im = S*Re u + C*Im u, each part
// one step of two products; C and S the table's magnitudes, their signs
// carried by the sums.
HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long m, long n);

}  // namespace qfxgen

#endif
