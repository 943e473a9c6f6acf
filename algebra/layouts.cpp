/*
 * Builds the graph nodes behind complex and real arithmetic in several layouts: parts in separate
 * scalars, (re, im) pairs, four-lane groups split by parts, and signed values of the real kernels.
 * The layouts turn loads, sums, rotations and scaled stores into loads, shuffles and arithmetic on
 * one Graph. Above them, held_sum writes a signed sum as formula text and lets the kernel form it
 * as one step, which the twiddle functions build on. The spectrum functions read, renumber or
 * store half spectra, using conjugate symmetry for the missing half. The Rcf part joins
 * coefficient pairs into outputs k and n - k, and RcfOutputs checks that no output is missing or
 * formed twice.
 */
#include "algebra/layouts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "gen/constants.h"

namespace qfxgen {

// The node is made at the first call and shared by the later stores, so the precision and lane
// count of later calls have no effect; a layout has to pass the same ones throughout.
int ComplexLayout::scale_node(Prec p, int lanes) {
  if (scale_ < 0) scale_ = g_.scale(p, lanes);
  return scale_;
}

// PairComplex fills pair and ScalarComplex fills re and im, so one function serves the values of
// both layouts.
void name_value(Graph& g, const CVal& v, const std::string& name) {
  g.name(v.pair, name);
  g.name(v.re, name + "re");
  g.name(v.im, name + "im");
}

void name_value(Graph& g, const V4& v, const std::string& name) {
  g.name(v.re, name + "_re");
  g.name(v.im, name + "_im");
}

// The generated code names inputs x<k> and outputs X<k> (before the scale
// step), unless a module has named the value already.
static void name_value(Graph& g, int node, const std::string& name) { g.name(node, name); }

CVal ScalarComplex::load(int k) {
  CVal v;
  // Element k sits at reals 2k and 2k + 1, so k = 3 reads 6 and 7; the -1 offsets mark unused
  // lanes.
  v.re = g_.load(g_.io, {{static_cast<int16_t>(2 * k), -1, -1, -1}}, 1);
  v.im = g_.load(g_.io, {{static_cast<int16_t>(2 * k + 1), -1, -1, -1}}, 1);
  name_value(g_, v.re, "x" + std::to_string(k) + "re");
  name_value(g_, v.im, "x" + std::to_string(k) + "im");
  return v;
}

CVal ScalarComplex::add(CVal a, CVal b) { return CVal{g_.add(a.re, b.re), g_.add(a.im, b.im), -1}; }
CVal ScalarComplex::sub(CVal a, CVal b) { return CVal{g_.sub(a.re, b.re), g_.sub(a.im, b.im), -1}; }

CVal ScalarComplex::add_i(CVal a, CVal b, int sign) {
  // i*b = (-b.im, b.re), folded into the additions.
  if (sign > 0) return CVal{g_.sub(a.re, b.im), g_.add(a.im, b.re), -1};
  // a - i*b = (a.re + b.im, a.im - b.re): with a = 1+2i and b = 3+4i this gives 5-1i. The rotation
  // costs no operation beyond the two additions.
  return CVal{g_.add(a.re, b.im), g_.sub(a.im, b.re), -1};
}

CVal ScalarComplex::mul_const(CVal a, const std::string& entry) {
  int c = g_.constant(entry);
  return CVal{g_.mul(a.re, c), g_.mul(a.im, c), -1};
}

CVal ScalarComplex::mul_const_lane(CVal a, const std::string& entry, int lane) {
  int c = g_.constant_lane(entry, lane);
  return CVal{g_.mul(a.re, c), g_.mul(a.im, c), -1};
}

void ScalarComplex::store_scaled(int k, CVal v) {
  name_value(g_, v.re, "X" + std::to_string(k) + "re");
  name_value(g_, v.im, "X" + std::to_string(k) + "im");
  // Both parts are multiplied by the same one-lane scale node.
  int s = scale_node(g_.io, 1);
  g_.store(g_.mul(v.re, s), {{static_cast<int16_t>(2 * k), -1, -1, -1}});
  g_.store(g_.mul(v.im, s), {{static_cast<int16_t>(2 * k + 1), -1, -1, -1}});
}

CVal PairComplex::load(int k) {
  CVal v;
  v.pair = g_.load(g_.io, {{static_cast<int16_t>(2 * k), static_cast<int16_t>(2 * k + 1), -1, -1}}, 2);
  name_value(g_, v.pair, "x" + std::to_string(k));
  return v;
}

CVal PairComplex::add(CVal a, CVal b) { return CVal{-1, -1, g_.add(a.pair, b.pair)}; }
CVal PairComplex::sub(CVal a, CVal b) { return CVal{-1, -1, g_.sub(a.pair, b.pair)}; }

CVal PairComplex::mul_i(CVal a) {
  // (re, im) becomes (im, re), and the mask then flips lane 0: 3+4i goes from (3, 4) to (4, 3) to
  // (-4, 3), which is i*(3+4i). Neither step rounds.
  int swapped = g_.shuffle(a.pair, -1, {{1, 0, -1, -1}});
  return CVal{-1, -1, g_.xor_mask(swapped, mask_)};
}

CVal PairComplex::add_i(CVal a, CVal b, int sign) {
  int ib = mul_i(b).pair;
  // For a negative sign i*b is subtracted, which saves a separate negation and leaves the same i*b
  // node for both signs.
  return CVal{-1, -1, sign > 0 ? g_.add(a.pair, ib) : g_.sub(a.pair, ib)};
}

CVal PairComplex::mul_const(CVal a, const std::string& entry) {
  return CVal{-1, -1, g_.mul(a.pair, g_.constant(entry))};
}

CVal PairComplex::mul_i_signed(CVal a, const std::string& signed_pair) {
  // The entry must hold (-c, c), as signed_pair makes it: its minus sign does the work of the sign
  // mask in mul_i, so i*c*a takes a shuffle and one product.
  int swapped = g_.shuffle(a.pair, -1, {{1, 0, -1, -1}});
  return CVal{-1, -1, g_.mul(swapped, g_.constant(signed_pair))};
}

void PairComplex::store_scaled(int k, CVal v) {
  name_value(g_, v.pair, "X" + std::to_string(k));
  int s = scale_node(g_.io, 2);
  g_.store(g_.mul(v.pair, s), {{static_cast<int16_t>(2 * k), static_cast<int16_t>(2 * k + 1), -1, -1}});
}

int FourLane::pair_load(int e0, int e1) {
  // An empty element gives -1 for both of its parts: elements 1 and -1 read offsets 2, 3, -1, -1.
  auto off = [](int e, int part) { return static_cast<int16_t>(e < 0 ? -1 : 2 * e + part); };
  return g_.load(Prec::F32, {{off(e0, 0), off(e0, 1), off(e1, 0), off(e1, 1)}}, 4);
}

// A lane group's name: its elements, e.g. X1_5_9_13 (-1: an empty lane).
static std::string lane_group_name(const char* stem, const std::array<int, 4>& e) {
  // Elements 1, 5 and two empty lanes after the stem X give X1_5_z_z.
  std::string s = stem;
  for (int l = 0; l < 4; ++l) s += (l ? "_" : "") + (e[l] < 0 ? std::string("z") : std::to_string(e[l]));
  return s;
}

V4 FourLane::load(std::array<int, 4> e) {
  int p = pair_load(e[0], e[1]);
  // With lanes 2 and 3 empty the second load is left out, and the shuffles below fill those lanes
  // with -1, which gives zero.
  int q = (e[2] < 0 && e[3] < 0) ? -1 : pair_load(e[2], e[3]);
  // p is (re0, im0, re1, im1) and q the same for lanes 2 and 3. Indices 0 to 3 take from the first
  // operand and 4 to 7 from the second, so even indices gather real parts and odd ones imaginary
  // parts.
  const V4 v = q < 0 ? V4{g_.shuffle(p, -1, {{0, 2, -1, -1}}), g_.shuffle(p, -1, {{1, 3, -1, -1}})}
                     : V4{g_.shuffle(p, q, {{0, 2, 4, 6}}), g_.shuffle(p, q, {{1, 3, 5, 7}})};
  name_value(g_, v.re, lane_group_name("x", e) + "_re");
  name_value(g_, v.im, lane_group_name("x", e) + "_im");
  return v;
}

V4 FourLane::load_aligned(std::array<int, 4> e) {
  // A run of two to four consecutive elements from an odd element on.
  int run = 0;
  while (run < 4 && e[run] >= 0 && e[run] == e[0] + run) ++run;
  // An element after the end of the run rules this path out: 3, 4, 5 and an empty lane keep a run
  // of 3, but 3, 4, 6 and an empty lane fall back to load().
  for (int l = run; l < 4; ++l)
    if (e[l] >= 0) run = 0;
  // With an odd first element the next one is even and starts at a multiple of four floats: for e0
  // = 3, elements 4 and 5 are floats 8 to 11. With an even first element the pairs of load()
  // already start at such multiples.
  if (run < 2 || e[0] % 2 == 0) return load(e);
  // a = (e0, e3) as two 8-byte pairs, b = (e1, e2) with one 16-byte load;
  // lo = (re e0, re e1, im e0, im e1), hi = (re e2, re e3, im e2, im e3).
  const int a = pair_load(e[0], e[3]);
  const int b = pair_load(e[1], e[2]);
  const int lo = g_.shuffle(a, b, {{0, 4, 1, 5}});
  const int hi = g_.shuffle(b, a, {{2, 6, 3, 7}});
  const V4 v{g_.shuffle(lo, hi, {{0, 1, 4, 5}}), g_.shuffle(lo, hi, {{2, 3, 6, 7}})};
  name_value(g_, v.re, lane_group_name("x", e) + "_re");
  name_value(g_, v.im, lane_group_name("x", e) + "_im");
  return v;
}

// Selector -1 gives a zero lane, so the content of the operand does not matter; it is there
// because select needs one.
V4 zero_v4(FourLane& F, V4 any) { return F.select(any, any, {{-1, -1, -1, -1}}); }

LaneSource loads(FourLane& F, std::vector<int> elements) {
  // F is captured by reference and has to outlive the returned source; the element list is copied.
  return [&F, elements](const std::array<int, 4>& lanes) {
    std::array<int, 4> e;
    // Lane numbers are positions in elements: with elements 0, 4, 8 the lanes 2, 0, -1, -1 load
    // elements 8 and 0. A position past the end throws.
    for (int l = 0; l < 4; ++l) e[l] = lanes[l] < 0 ? -1 : elements.at(lanes[l]);
    return F.load(e);
  };
}

LaneSource aligned_loads(FourLane& F) {
  // Unlike in loads(), the lane numbers are the element numbers themselves.
  return [&F](const std::array<int, 4>& lanes) { return F.load_aligned(lanes); };
}

LaneSource aligned_blocks(FourLane& F) {
  return [&F](const std::array<int, 4>& e) {
    Graph& g = F.graph();
    auto block = [&g](int m) {
      // Block m covers floats 4m to 4m + 3, or elements 2m and 2m + 1. A whole block is read even
      // where one element is wanted, so its last float has to lie inside the input.
      if (4 * m + 3 >= g.inputs) throw std::runtime_error("aligned blocks: a block past the input");
      const int16_t o = static_cast<int16_t>(4 * m);
      return g.load(Prec::F32, {{o, static_cast<int16_t>(o + 1), static_cast<int16_t>(o + 2), static_cast<int16_t>(o + 3)}},
                    4);
    };
    if (e[0] >= 0 && e[1] < 0 && e[2] < 0 && e[3] < 0) {
      // (re, im, 0, 0) of the element, then its parts into lane 0.
      const int k = 2 * (e[0] % 2);
      const int t = g.shuffle(block(e[0] / 2), -1, {{static_cast<int16_t>(k), static_cast<int16_t>(k + 1), -1, -1}});
      return V4{g.shuffle(t, -1, {{0, 2, -1, -1}}), g.shuffle(t, -1, {{1, 3, -1, -1}})};
    }
    for (int l = 0; l < 4; ++l)
      if (e[l] != e[0] + l || e[0] < 0) throw std::runtime_error("aligned blocks: four consecutive elements or one");
    // From an even element on, the two pairs of load() are whole blocks already.
    if (e[0] % 2 == 0) return F.load(e);
    // Blocks (e0 - 1, e0), (e0 + 1, e0 + 2), (e0 + 3, e0 + 4); the pairs
    // (e0, e1) and (e2, e3), then split by parts.
    const int b0 = block(e[0] / 2), b1 = block(e[0] / 2 + 1), b2 = block(e[0] / 2 + 2);
    const int p = g.shuffle(b0, b1, {{2, 3, 4, 5}}), q = g.shuffle(b1, b2, {{2, 3, 4, 5}});
    return V4{g.shuffle(p, q, {{0, 2, 4, 6}}), g.shuffle(p, q, {{1, 3, 5, 7}})};
  };
}

V4 FourLane::add(V4 a, V4 b) { return V4{g_.add(a.re, b.re), g_.add(a.im, b.im)}; }
V4 FourLane::sub(V4 a, V4 b) { return V4{g_.sub(a.re, b.re), g_.sub(a.im, b.im)}; }

V4 FourLane::add_i(V4 a, V4 b, int sign) {
  if (sign > 0) return V4{g_.sub(a.re, b.im), g_.add(a.im, b.re)};
  return V4{g_.add(a.re, b.im), g_.sub(a.im, b.re)};
}

V4 FourLane::mul(V4 a, const std::string& entry) {
  int c = g_.constant(entry);
  return V4{g_.mul(a.re, c), g_.mul(a.im, c)};
}

V4 FourLane::twiddle(V4 a, const std::string& cw, const std::string& sw) {
  int c = g_.constant(cw), s = g_.constant(sw);
  int rc = g_.mul(a.re, c), is = g_.mul(a.im, s), rs = g_.mul(a.re, s), ic = g_.mul(a.im, c);
  return V4{g_.sub(rc, is), g_.add(rs, ic)};
}

// Lane j of result i is lane i of input j. Real and imaginary parts go through the same steps
// separately, with eight shuffles for either.
std::array<V4, 4> FourLane::transpose(const std::array<V4, 4>& v) {
  std::array<V4, 4> out;
  auto t = [this](std::array<int, 4> x) {
    // (x0, x1) interleaved low and high halves, then the halves recombined.
    int lo01 = g_.shuffle(x[0], x[1], {{0, 4, 1, 5}});
    int hi01 = g_.shuffle(x[0], x[1], {{2, 6, 3, 7}});
    int lo23 = g_.shuffle(x[2], x[3], {{0, 4, 1, 5}});
    int hi23 = g_.shuffle(x[2], x[3], {{2, 6, 3, 7}});
    return std::array<int, 4>{g_.shuffle(lo01, lo23, {{0, 1, 4, 5}}), g_.shuffle(lo01, lo23, {{2, 3, 6, 7}}),
                              g_.shuffle(hi01, hi23, {{0, 1, 4, 5}}), g_.shuffle(hi01, hi23, {{2, 3, 6, 7}})};
  };
  auto re = t({v[0].re, v[1].re, v[2].re, v[3].re});
  auto im = t({v[0].im, v[1].im, v[2].im, v[3].im});
  for (int i = 0; i < 4; ++i) out[i] = V4{re[i], im[i]};
  return out;
}

// The same selectors serve both parts, so a lane keeps its real and imaginary part together: 0 to
// 3 choose from a, 4 to 7 from b, -1 gives zero.
V4 FourLane::select(V4 a, V4 b, std::array<int16_t, 4> sel) {
  return V4{g_.shuffle(a.re, b.re, sel), g_.shuffle(a.im, b.im, sel)};
}

int FourLane::scale() {
  if (scale_ < 0) scale_ = g_.scale(Prec::F32, 4);
  return scale_;
}

void FourLane::store_scaled(V4 v, std::array<int, 4> e) {
  name_value(g_, v.re, lane_group_name("X", e) + "_re");
  name_value(g_, v.im, lane_group_name("X", e) + "_im");
  auto off = [](int el, int part) { return static_cast<int16_t>(el < 0 ? -1 : 2 * el + part); };
  const int s = scale();
  // Lanes 0 and 1 go back to the interleaved order (re0, im0, re1, im1) and are stored in one
  // piece. A half with two empty lanes is skipped together with its shuffle and product; one empty
  // lane just gets the offsets -1.
  if (e[0] >= 0 || e[1] >= 0) {
    int lo = g_.mul(g_.shuffle(v.re, v.im, {{0, 4, 1, 5}}), s);
    g_.store(lo, {{off(e[0], 0), off(e[0], 1), off(e[1], 0), off(e[1], 1)}});
  }
  if (e[2] >= 0 || e[3] >= 0) {
    int hi = g_.mul(g_.shuffle(v.re, v.im, {{2, 6, 3, 7}}), s);
    g_.store(hi, {{off(e[2], 0), off(e[2], 1), off(e[3], 0), off(e[3], 1)}});
  }
}

// ------------------------------------------------------------ index arithmetic

long power_mod(long base, long exp, long mod) {
  // Square and multiply: for 3^5 mod 7, r becomes 3, b goes through 2 to 4, and r ends as 12 mod 7
  // = 5. Starting from 1 % mod gives 0 for modulus 1. The products reach nearly mod*mod, which has
  // to fit a long.
  long r = 1 % mod, b = reduce(base, mod);
  for (; exp > 0; exp >>= 1, b = b * b % mod)
    if (exp & 1) r = r * b % mod;
  return r;
}

int smallest_primitive_root(int p) {
  for (int g = 2; g < p; ++g) {
    bool primitive = true;
    // g is primitive when none of its powers below p - 1 is 1. For p = 7, 2 fails because 2^3 = 8
    // leaves 1, and 3 passes. p is taken to be an odd prime without a test; for p = 2 the outer
    // loop is empty and the function throws.
    for (int q = 1; q < p - 1 && primitive; ++q) primitive = power_mod(g, q, p) != 1;
    if (primitive) return g;
  }
  throw std::runtime_error("no primitive root of " + std::to_string(p));
}

// ------------------------------------------------------------ held sums

std::vector<int> positive_nodes(const std::vector<HeldValue>& v, const std::string& module) {
  std::vector<int> nodes;
  for (const HeldValue& h : v) {
    // A bare node number cannot carry a held minus sign or an open state, so such values are
    // refused rather than passed on changed.
    if (h.neg || h.v.open) throw std::runtime_error(module + " takes rounded values held positive");
    nodes.push_back(h.v.node);
  }
  return nodes;
}

namespace {

// A term or a partial sum of held_sum as formula text, and how many terms it
// has: a sum of two or more terms taken as an operand of a difference is
// bracketed, so that the text keeps the order of the steps.
struct SumText {
  std::string text;
  int terms = 1;
};

// The written sums of held_sum as signed values over their text: the sign
// rule of held values is PositiveFirst (unlike signs: the positive magnitude
// minus the negative one, held positive). The whole text is then one step of
// the kernel (one rounding, or open), so its sums form no nodes one by one.
struct SumTextBase {
  using V = SumText;
  using Rule = PositiveFirst;
  static bool absent(const SumText&) { return false; }
  static bool leads(const SumText&, const SumText&) { return false; }
  // Brackets keep the grouping: subtracting "v1 + v2" from "v0" gives "v0 - (v1 + v2)". The left
  // operand needs none, as the text is read from left to right.
  static std::string operand(const SumText& a) { return a.terms > 1 ? "(" + a.text + ")" : a.text; }
  SumText add(const SumText& a, const SumText& c) { return {a.text + " + " + operand(c), a.terms + c.terms}; }
  SumText sub(const SumText& a, const SumText& c) { return {a.text + " - " + operand(c), a.terms + c.terms}; }
  // The result counts as one term again, so a later sum does not bracket the product.
  SumText mul(const SumText& a, const std::string& entry) { return {entry + "*" + operand(a)}; }
};

}  // namespace

// Binds the terms to v0, v1 and so on, joins them in the given order as text and has the kernel
// form that text. Terms c*x and -y give "c*v0 - v1"; terms -x and y give "v1 - v0", held positive
// by the sign rule.
HeldValue held_sum(RealKernel& K, const std::vector<SumTerm>& terms, bool open) {
  if (terms.empty()) throw std::runtime_error(K.kernel().name + ": an empty sum");
  SignedSums<SumTextBase> sums(SumTextBase{});
  Bindings b;
  Sg<SumText> sum;
  bool products = false;
  for (const SumTerm& t : terms) {
    if (t.v.v.node < 0) throw std::runtime_error(K.kernel().name + ": a sum of an absent value");
    if (t.v.v.open) throw std::runtime_error(K.kernel().name + ": an open step value used in another step");
    // The name comes from the size before the insertion, so a node that occurs in two terms gets
    // two names.
    const std::string name = "v" + std::to_string(b.size());
    b[name] = t.v.v.node;
    Sg<SumText> x{{name}, t.v.neg};
    if (!t.constant.empty()) {
      products = true;
      // The term's sign goes into the product, while the constant is named as it stands in the
      // table.
      x = sums.mul(x, t.constant, t.sign);
    } else if (t.sign < 0) {
      x = negated(x);
    }
    // The first term starts the sum; adding it to the empty initial one would put an empty operand
    // into the text.
    sum = b.size() == 1 ? x : sums.add(sum, x);
  }
  HeldValue r;
  r.neg = sum.neg;
  // A sum without a product is formed as a rounded value even when open is asked for.
  if (open && products) {
    r.v.node = K.open(sum.v.text, b).node;
    r.v.open = true;
  } else {
    r.v.node = K.value(sum.v.text, b);
  }
  return r;
}

// ------------------------------------------------------------ twiddles

namespace {

TableTrig find_entry(RealKernel& K, double signed_value, const std::string& what) {
  // The match is exact equality with a scalar double entry, so a constant stored even one unit in
  // the last place away is not found. The sign is returned apart, letting one magnitude serve
  // several angles.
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

// Multiplies by cos - i*sin, the forward root. With u = 3+4i, cos 0.6 and sin 0.8 the result is
// (1.8 + 3.2) + i*(2.4 - 2.4) = 5. sine_first swaps the two terms of the imaginary part, which
// changes the written formula but not the mathematical value.
HeldComplex twiddle(RealKernel& K, const HeldComplex& u, long m, long n, bool sine_first) {
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  HeldComplex v;
  v.re = held_sum(K, {term(c.entry, u.re, c.sign), term(s.entry, u.im, s.sign)});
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

// Stores bins 0 to n/2 and collects the slots whose output is formed as a negated product. That
// set must equal `negated`, so a module whose signs change fails here even if its values are still
// right.
void write_spectrum(RealKernel& K, const RealSpectrum& z, const std::set<Slot>& negated,
                    const std::set<Slot>& flipped) {
  const int n = K.length();
  if (static_cast<int>(z.size()) != n / 2 + 1)
    throw std::runtime_error(K.kernel().name + ": a half spectrum of the wrong size");
  std::set<Slot> formed;
  auto put = [&](Slot s, const HeldValue& v) {
    if (absent(v)) throw std::runtime_error(K.kernel().name + ": " + s.text() + " not formed");
    // A flipped slot has to arrive positive and rounded, since the minus sign is put on at the
    // output; it counts as negated in the comparison below.
    if (flipped.count(s)) {
      if (v.neg || v.v.open) throw std::runtime_error(K.kernel().name + ": " + s.text() + " is no sum to flip");
      formed.insert(s);
      return K.out_flipped(s, v.v.node);
    }
    if (v.neg) formed.insert(s);
    // An open value goes out wrapped as Wide, a rounded one as a plain node; the held sign goes
    // with both.
    if (v.v.open) K.out(s, Wide{v.v.node}, v.neg);
    else K.out(s, v.v.node, v.neg);
  };
  for (int k = 0; k <= n / 2; ++k) {
    put(Slot::re(k), z[k].re);
    // Bin 0, and bin n/2 for even n, are real for a real input, so they have no imaginary slot to
    // store.
    if (k != 0 && 2 * k != n) put(Slot::im(k), z[k].im);
  }
  auto same = [](const Slot& a, const Slot& b) { return !(a < b) && !(b < a); };
  // Both sets are sorted, so walking them in step compares them. The sizes must be tested first,
  // because std::equal is given no end for the second set.
  if (formed.size() != negated.size() || !std::equal(formed.begin(), formed.end(), negated.begin(), same)) {
    std::string got;
    for (const Slot& s : formed) got += " " + s.text();
    throw std::runtime_error(K.kernel().name + ": the outputs formed as 0 - s*v are" + got + ", not the documented ones");
  }
}

void run_real_forward(RealKernel& K, const Module<RealInputForm>& module, const std::set<Slot>& negated,
                      const std::set<Slot>& flipped) {
  const std::vector<HeldValue> x = real_inputs(K);
  write_spectrum(K, module(K, x, ModuleCall{1, true}), negated, flipped);
}

void expect_output(RealKernel& K, const RealSpectrum& z, Slot s, const std::string& text, const Bindings& b) {
  const OutputText o = parse_output(text);
  const HeldValue c = s.kind == Slot::Re ? z.at(s.k).re : z.at(s.k).im;
  // The formula is formed the same way as the value, open or rounded; otherwise equal arithmetic
  // would still give different nodes.
  const int v = c.v.open ? K.open(o.sum, b).node : K.value(o.sum, b);
  if (v != c.v.node || o.negated != c.neg)
    throw std::runtime_error(K.kernel().name + ": " + s.text() + " is not formed as " + text);
}

void expect_value(RealKernel& K, const std::string& what, HeldValue v, const std::string& formula, bool neg,
                  const Bindings& b) {
  // Unlike expect_hermitian_value, this accepts a value held reversed, provided the caller says so
  // in neg.
  if (K.value(formula, b) != v.v.node || v.neg != neg)
    throw std::runtime_error(K.kernel().name + ": " + what + " is not " + (neg ? "reversed " : "") + formula);
}

// ------------------------------------------------------------ Hermitian half spectra

HeldComplex HermitianSpectrum::at(int k) const {
  // The index may lie in the upper half: for length 8, at(7) is the conjugate of bin 1, while
  // at(4) is the stored middle bin itself.
  k = reduce(k, length);
  if (k <= length / 2) return bins.at(k);
  return conj(bins.at(length - k));
}

HermitianSpectrum hermitian_spectrum(int length, const std::vector<HeldComplex>& bins) {
  if (static_cast<int>(bins.size()) != length / 2 + 1)
    throw std::runtime_error("a half spectrum of length " + std::to_string(length) + " has " +
                             std::to_string(length / 2 + 1) + " bins");
  HermitianSpectrum Y;
  Y.length = length;
  Y.bins = bins;
  // Imaginary parts start out marked as doubled and not folded; read_half_spectrum clears the
  // first mark for bins it reads undoubled.
  Y.im_doubled.assign(bins.size(), 1);
  Y.im_folded.assign(bins.size(), 0);
  return Y;
}

HermitianSpectrum spectrum_part(const HermitianSpectrum& Y, int length, int first, int stride) {
  const int n = Y.length;
  HermitianSpectrum P = hermitian_spectrum(length, std::vector<HeldComplex>(length / 2 + 1));
  for (int k = 0; k <= length / 2; ++k) {
    // Bin k of the part is bin first + stride*k of Y. Adding n before the second remainder brings
    // a negative sum into 0 to n - 1, and the long keeps the product from overflowing an int.
    const int j = static_cast<int>(((first + static_cast<long>(stride) * k) % n + n) % n);
    // Marks and terms exist for stored bins alone, so an upper bin uses those of its mirror: with
    // n = 15 and stride 6 from 0, k = 2 gives j = 12 and src = 3.
    const int src = j <= n / 2 ? j : n - j;
    P.bins[k] = Y.at(j);
    P.im_doubled[k] = Y.im_doubled.at(src);
    P.im_folded[k] = Y.im_folded.at(src);
    auto terms = Y.im_terms.find(src);
    if (terms != Y.im_terms.end()) {
      // The terms of the bin's imaginary part go with it, negated with a
      // conjugate bin.
      if (k == 0 || 2 * k == length) throw std::runtime_error("a real bin of a part summed in steps");
      std::vector<SumTerm> t = terms->second;
      // at() returned the conjugate in this case, so the terms must change sign as well or they
      // would no longer add up to the bin's imaginary part.
      if (j != src)
        for (SumTerm& s : t) s.sign = -s.sign;
      P.im_terms[k] = t;
    }
  }
  return P;
}

HermitianSpectrum read_half_spectrum(RealKernel& K, const std::set<int>& undoubled_im) {
  const int n = K.length();
  HermitianSpectrum Y = hermitian_spectrum(n, std::vector<HeldComplex>(n / 2 + 1));
  for (int k : undoubled_im)
    if (k < 1 || k > Y.inner())
      throw std::runtime_error(K.kernel().name + ": bin " + std::to_string(k) + " is not inner");
  Y.bins[0].re.v.node = K.in(Slot::re(0));
  // An odd length has no middle bin. Bins 0 and n/2 have no conjugate partner, so they are read
  // without doubling.
  if (n % 2 == 0) Y.bins[n / 2].re.v.node = K.in(Slot::re(n / 2));
  for (int k = 1; k <= Y.inner(); ++k) {
    const std::string i = std::to_string(k);
    // An inner bin stands for itself and its conjugate, whose sum brings in twice the real and
    // twice the imaginary part.
    Y.bins[k].re.v.node = K.label(K.mul_elem(K.in(Slot::re(k)), kDoublingEntry), "a" + i);
    if (undoubled_im.count(k)) {
      Y.bins[k].im.v.node = K.in(Slot::im(k));
      // The mark tells later steps that the factor 2 is still missing from this imaginary part.
      Y.im_doubled[k] = 0;
    } else {
      Y.bins[k].im.v.node = K.label(K.mul_elem(K.in(Slot::im(k)), kDoublingEntry), "b" + i);
    }
  }
  return Y;
}

std::vector<HeldValue> rotate_outputs(const std::vector<HeldValue>& plain, int r) {
  const int L = static_cast<int>(plain.size());
  std::vector<HeldValue> y(L);
  // With five outputs and r = 2 the order is 0, 2, 4, 1, 3. r must have no common factor with the
  // length, or some outputs repeat and others are lost; a negative r is brought into range.
  for (int n = 0; n < L; ++n) y[n] = plain[((static_cast<long>(r) * n) % L + L) % L];
  return y;
}

// The opposite turn to twiddle(), a product with cos + i*sin: 3+4i with 0.6 and 0.8 gives -1.4 +
// 4.8i.
HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long m, long n) {
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  return {held_sum(K, {term(c.entry, u.re, c.sign), term(s.entry, u.im, -s.sign)}),
          held_sum(K, {term(s.entry, u.re, s.sign), term(c.entry, u.im, c.sign)})};
}

// ------------------------------------------------------------ RealCoefficientForm

SV Rcf::negated(SV a) {
  if (absent(a)) return a;
  // -v = i*(i*v): two exchanges of the halves, each with the sign mask: exact.
  const int once = L_.mul_i(rcf_cval(a)).pair;
  // The held sign stays as it was; the minus goes into the vector itself: (3, 4) becomes (-4, 3),
  // then (-3, -4).
  return SV{{L_.mul_i(CVal{-1, -1, once}).pair}, a.neg};
}

TrigRef Rcf::find(double v, const std::string& what) const {
  const double m = std::fabs(v);
  // Both lanes must equal the magnitude, which passes over the (-c, c) entries of signed_pair for
  // a nonzero c.
  for (const TableEntry& e : g_.table)
    if (e.kind == EntryKind::F64x2 && e.value[0] == m && e.value[1] == m) return TrigRef{e.name, v < 0 ? -1 : +1};
  throw std::runtime_error("constant table holds no magnitude of " + what);
}

TrigRef Rcf::cos_ref(long m, long n) const {
  return find(cos2pi_f64(m, n), "cos(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")");
}
TrigRef Rcf::sin_ref(long m, long n) const {
  return find(sin2pi_f64(m, n), "sin(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")");
}

Pair Rcf::rotate(const Pair& x, long m, long n) {
  // Turns the pair by the forward root, giving (c*a + s*b, c*b - s*a).
  const long r = reduce(m, n);
  if (r == 0) return x;
  // Quarter turns need no product and no table entry. They are tested in whole numbers: for n = 12
  // they are r = 3, 6 and 9, and the other angles go on to the table.
  if (4 * r == n) return pmul_negi(x);
  if (2 * r == n) return Pair{neg(x.a), neg(x.b)};
  if (4 * r == 3 * n) return pmul_i(x);
  const TrigRef c = cos_ref(r, n), s = sin_ref(r, n);
  const SV ca = mul(x.a, c.entry, c.sign), sb = mul(x.b, s.entry, s.sign);
  const SV cb = mul(x.b, c.entry, c.sign), sa = mul(x.a, s.entry, s.sign);
  return Pair{add(ca, sb), sub(cb, sa)};
}

void RcfOutputs::set(int k, SV v) {
  if (k < 0 || k >= n_) throw std::runtime_error("output index out of range");
  if (!absent(x_[k])) throw std::runtime_error("output " + std::to_string(k) + " formed twice");
  // values() returns the bare node, so a held minus sign would be lost there; it is refused here
  // instead.
  if (absent(v) || v.neg) throw std::runtime_error("output " + std::to_string(k) + " is held negated");
  x_[k] = v;
}

void RcfOutputs::real(int k, SV v) {
  // With a sink the coefficient is handed over unjoined. Without one the index is used unmirrored,
  // which fits outputs 0 and n/2, the two that mirroring leaves in place.
  if (sink_) {
    sink_->at(k) = Pair{v, SV{}};
    return;
  }
  set(k, v);
}

void RcfOutputs::direct(int k, SV v) { set(mirrored_ ? (n_ - k) % n_ : k, v); }

SV RcfOutputs::join(SV a, SV b, int sign) {
  if (absent(b)) return a;
  // i*b is formed on the vector and keeps the held sign of b, so the sum that follows can take
  // that sign into account. An absent b leaves a as the whole output.
  const SV ib{{R_.layout().mul_i(rcf_cval(b)).pair}, b.neg};
  return sign > 0 ? R_.add(a, ib) : R_.sub(a, ib);
}

void RcfOutputs::pair(int k, const Pair& e) {
  if (sink_) {
    sink_->at(k % n_) = e;
    return;
  }
  SV plus = join(e.a, e.b, +1), minus = join(e.a, e.b, -1);
  // Swapping the two joined values mirrors the pair without new operations. The two targets must
  // differ: k = 0 or n/2 would set one output twice and throw, so those go through real().
  if (mirrored_) std::swap(plus, minus);
  set(k % n_, plus);
  set((n_ - k % n_) % n_, minus);
}

std::vector<CVal> RcfOutputs::values() const {
  std::vector<CVal> out;
  for (int k = 0; k < n_; ++k) {
    // Together with the test for duplicates in set(), this makes the result hold one value for
    // each output, in natural order.
    if (absent(x_[k])) throw std::runtime_error("output " + std::to_string(k) + " never formed");
    out.push_back(CVal{-1, -1, x_[k].v.id});
  }
  return out;
}

Rcf rcf_of(ComplexLayout& L, const std::string& what) {
  // The form works on (re, im) vectors in pair, which ScalarComplex does not fill; for that layout
  // the cast gives null and the call throws.
  auto* pc = dynamic_cast<PairComplex*>(&L);
  if (!pc) throw std::runtime_error(what + " needs the two-lane double layout");
  return Rcf(*pc);
}

std::vector<SV> rcf_inputs(const Rcf& R, const std::vector<CVal>& x) {
  std::vector<SV> in;
  for (const CVal& v : x) in.push_back(R.in(v.pair));
  return in;
}

}  // namespace qfxgen
