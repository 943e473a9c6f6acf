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

// The values of the real-data kernels (real forward, real inverse, Hartley)
// and the sums they are formed by: one carrier for every real scheme.
//
// A value is held as a node and whether the node stands for the value's
// negative, so that tables hold magnitudes and signs go into the choice of
// addition or subtraction. A written sum is evaluated from left to right in
// its written association; at each addition or subtraction the magnitudes of
// the two operands are added when their effective signs agree (the result
// keeping that sign), else the negative magnitude is subtracted from the
// positive one (the result positive). Negating a value is free, and
// x - y = -(y - x) rounds alike in every precision; only the sign of a zero
// result depends on the orientation, and the rule gives the imaginary parts
// the sign forms (v or 0 - s*v) that the kernels of lengths 9, 25, 27 and 49
// fix.
//

// A held real value: `node` stands for the value (neg = false) or for its
// negative. `open`: in a single-precision kernel a double step value not yet
// rounded (an output to be scaled in double); in double precision the flag
// only marks where such an output comes from.
struct HeldValue {
  int node = -1;
  bool neg = false;
  bool open = false;
};
inline HeldValue negated(HeldValue v) {
  v.neg = !v.neg;
  return v;
}
// An absent component: the imaginary part of a real bin.
inline bool absent(HeldValue v) { return v.node < 0; }
inline void name_value(Graph& g, const HeldValue& v, const std::string& name) { g.name(v.node, name); }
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
  g.name(z.re.node, name + "re");
  g.name(z.im.node, name + "im");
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

// A real-input module of one length: real values in module index order ->
// Z[0 .. L/2] with the root w_L^r. `last`: its product steps are outputs of
// the kernel and stay open for the scale in double.
using RealModule = std::function<RealSpectrum(RealKernel&, const std::vector<HeldValue>&, int r, bool last)>;
// A complex module: L values -> Y[0 .. L-1] with the root w_L^r. `column` is
// the index of the column it transforms in the scheme that runs it (some
// forms depend on it). Its outputs are rounded values.
using ComplexModule =
    std::function<std::vector<HeldComplex>(RealKernel&, const std::vector<HeldComplex>&, int r, int column)>;

// A complex module whose output Z[0] may leave its imaginary part unformed,
// handing its two summands to a later step (`im0` set).
using ComplexModuleParts =
    std::function<std::vector<HeldComplex>(RealKernel&, const std::vector<HeldComplex>&, std::pair<HeldValue, HeldValue>* im0)>;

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
void run_real_forward(RealKernel& K, const RealModule& module, const std::set<Slot>& negated,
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

// A real-output module: the half spectrum and the root power r (prime to
// L) -> y[0 .. L-1] in natural order, before the scale.
using HermitianModule = std::function<std::vector<HeldValue>(RealKernel&, const HermitianSpectrum&, int r)>;

// The outputs of the module with the root power r from those of the plain
// root: y_r[n] = y_1[r*n mod L] (the same operations on the same values).
std::vector<HeldValue> rotate_outputs(const std::vector<HeldValue>& plain, int r);

// u * exp(+2*pi*i*m/n): Re = C*Re u - S*Im u, Im = S*Re u + C*Im u, each part
// one step of two products; C and S the table's magnitudes, their signs
// carried by the sums.
HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long m, long n);

}  // namespace qfxgen

#endif
