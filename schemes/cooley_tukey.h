// CooleyTukey: decimation in frequency over a chain of radices. The first
// stage transforms the subsequences x[c + M*j] (M = N/r1) by modules of length
// r1, the twiddle step multiplies output k1 of subsequence c by w_N^(c*k1), and
// the remaining stages transform over c; output k2 of the column k1 is
// X[k1 + r1*k2].
//
// Two layouts, one per precision:
// - FourLaneSplit (single precision): four_lane_cooley_tukey() runs a
//   two-level chain P x Q with one lane per subsequence in the first stage and
//   one lane per first-stage output in the second; each level is a module
//   (a plain radix module or a small chain such as fl_ct_4x2 with its own
//   twiddles repeated in all lanes).
// - RealCoefficientForm (double precision): an intermediate E = a + i*b is a
//   Pair of real-coefficient values; each value is a Signed node (a vector
//   and whether it stands for its negative), so that tables hold magnitudes
//   and signs go into the choice of addition or subtraction. Only one of two
//   partner columns is evaluated, and RcfOutputs joins X[k] = a + i*b,
//   X[N-k] = a - i*b at the end.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_H
#define QFX_SCHEMES_COOLEY_TUKEY_H

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "schemes/direct_symmetric.h"
#include "algebra/signed.h"

namespace qfxgen {

// =========================================================== FourLaneSplit

using FlModule = std::function<std::vector<V4>(FourLane&, const std::vector<V4>&)>;

struct FourLaneChain {
  int n = 0;          // transform length, n = p*q
  int p = 0;          // first-level module length; its inputs lie q apart
  int q = 0;          // second-level module length (number of subsequences)
  FlModule first, second;
  // A lane of the first level that holds no subsequence reads the element
  // that follows in memory (where it exists) instead of zero.
  bool spare_lanes_read_on = false;
  // Twiddle rows (cosine, sine) of subsequence c >= 1 for the block of
  // first-level outputs k1 = 4*block ... 4*block + 3.
  std::function<std::pair<std::string, std::string>(int c, int block)> rows;
  // Lane mask multiplying both vectors of c = 0 in a block that is not full
  // (empty: that block of c = 0 is not multiplied).
  std::string mask;
  // Where the first level's lanes come from: lane l takes input e[l] of the
  // transform (-1: zero). Empty: FourLane::load from src. A kernel gives
  // aligned_loads(); a kernel that runs the chain as its inner transform
  // gives the values it holds.
  LaneSource source;
};

// The outputs, each lane's bin its output index.
LaneBins four_lane_cooley_tukey(FourLane& F, const FourLaneChain& ch);

// Radix modules over lanes, in direction `dir`.
FlModule fl_radix2();
FlModule fl_radix4(Direction dir);
// t = y1 + y2, u = y1 - y2, Y0 = y0 + t, A = y0 - half*t, D = s3*u,
// Y1 = A -+ i*D, Y2 = A +- i*D.
FlModule fl_radix3(Direction dir, const std::string& half, const std::string& s3);
// The 5-point module of the 25-point kernels, complete form (the sine parts
// combined part by part, see the .cpp). Entries: c1 = cos(2pi/5), c2 = -cos(4pi/5),
// s1 = sin(2pi/5), s2 = sin(4pi/5), each in four lanes.
FlModule fl_radix5(Direction dir, const std::array<std::string, 4>& c1c2s1s2);
// DirectSymmetric_7: cosines |cos(2pi m/7)|, sines sin(2pi m/7), m = 1, 2, 3.
FlModule fl_radix7(Direction dir, const std::array<std::string, 3>& cos, const std::array<std::string, 3>& sin);
// CooleyTukey_4x2 as a module: two 4-point modules on the even and the odd
// inputs, the factors w8^m on the odd outputs with the lane constants
// pc8 = +cos(pi/4) and mc8 = -cos(pi/4) repeated in all lanes, then 2-point
// modules. Output m + 4*k2.
FlModule fl_ct_4x2(Direction dir, const std::string& pc8, const std::string& mc8);
// CooleyTukey_3x3 with the root w9^power (power coprime to 3) as a module over
// inputs m = j' + 3*j: radix-3 with the root w3^power over j, the factors
// w9^(power*j'*k1) as complex products with rows repeated in all lanes
// (w9rows[0], [1], [2] for j'*k1 = 1, 2, 4), radix-3 over j'. Output k1 + 3*k1'.
FlModule fl_ct_3x3(int power, const std::string& half, const std::string& s3,
                   const std::array<std::pair<std::string, std::string>, 3>& w9rows);

// Four-lane twiddle rows: lane l holds cos / +-sin of 2*pi*c*(k0 + l)/n for
// k0 + l < kmax, +0.0 beyond.
TableEntry fl_cos_row(const std::string& name, int n, int c, int k0, int kmax = 1 << 30);
TableEntry fl_sin_row(const std::string& name, int n, int c, int k0, Direction dir, int kmax = 1 << 30);
TableEntry fl_broadcast(const std::string& name, float v);

// ===================================================== RealCoefficientForm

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
// modules written once over a layout's values (schemes/butterflies.h) run on
// pairs of real-coefficient values.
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

// Open modules: Y[0] = t and, for k = 1..M, Y[k] = A_k - i*B_k,
// Y[p-k] = A_k + i*B_k (forward root); the products by i are not formed.
struct Open {
  SV t;
  std::vector<SV> A, B;
};

// The DirectSymmetric forms of the 5- and 7-point modules of the 25- and
// 49-point kernels (schemes/direct_symmetric.h): the 5-point module a = f1 + f4,
// b = f1 - f4, p = f3 + f2, q = f3 - f2 with the groupings below; `sines`
// false leaves out B1 and B2.
SymmetricForm ct_form_5(bool regrouped, bool sines);
SymmetricForm ct_form_7(bool o2_left);

// u = f1 + f2; T = f0 + u; A = f0 - half*u; D = s3*(f1 - f2).
Open rcf_open3(Rcf& R, const std::array<SV, 3>& f, const std::string& half, const std::string& s3);

// The 5-point module of the 25-point kernels: a = f1 + f4, b = f1 - f4,
// p = f3 + f2, q = f3 - f2; T = (a + p) + f0; A1 = (c1*a + f0) - c2*p;
// A2 = (f0 - c2*a) + c1*p; B1 = s1*b - s2*q; B2 = s2*b + s1*q.
// `regrouped`: T = (a + f0) + p and A2 = (c1*p - c2*a) + f0.
struct Open5Consts {
  std::string c1, c2, s1, s2;
};
struct Open5Parts {
  SV a, b, p, q;
};
Open rcf_open5(Rcf& R, const std::array<SV, 5>& f, const Open5Consts& c, bool regrouped, Open5Parts* parts = nullptr,
               bool sines = true);

// DirectSymmetric_7 in the order of the 49-point kernels: p_j = f_j + f_(7-j),
// m_j = f_j - f_(7-j); D = ((p2 + p3) + p1) + f0; E1 = ((g1*p1 + f0) - g2*p2) - g3*p3,
// E2 = ((f0 - g2*p1) - g3*p2) + g1*p3, E3 = ((f0 - g3*p1) + g1*p2) - g2*p3;
// O1 = (s1*m1 + s2*m2) + s3*m3, O2 = s2*m1 - (s3*m2 + s1*m3),
// O3 = (s3*m1 - s1*m2) + s2*m3. `o2_left`: O2 = (s2*m1 - s3*m2) - s1*m3.
struct Open7Consts {
  std::string g1, g2, g3, s1, s2, s3;
};
Open rcf_open7(Rcf& R, const std::array<SV, 7>& f, const Open7Consts& c, bool o2_left);

// A module on pair values from the open modules of the a parts and of the b
// parts: Y[k] = A_k - i*B_k with A_k = (UA, VA), B_k = (UB, VB), that is
// (UA + VB, VA - UB); Y[p-k] = (UA - VB, VA + UB). `mirror_b_reversed`: the b
// part of Y[p-k] is summed as UB + VA.
std::vector<Pair> rcf_pair_module(Rcf& R, const Open& u, const Open& v, bool mirror_b_reversed = false);

// CooleyTukey_2x4 on eight values y (forward), ending before the join: the
// pairs of bins 0 ... 4 (bins 0 and 4 real). s_c = y_c + y_(c+4),
// d_c = y_c - y_(c+4); g1 = c8*d1, g3 = c8*d3; u = g1 - g3, v = g1 + g3;
// bin 1 = (d0 + u, -(d2 + v)), bin 3 = (d0 - u, -(v - d2)) or, with
// `odd_d_first`, (d0 - u, d2 - v).
std::array<Pair, 5> rcf_ct_2x4(Rcf& R, const std::array<SV, 8>& y, const std::string& c8, bool odd_d_first = false);

// CooleyTukey_2x2x4 on sixteen values (forward), ending before the join: the
// pairs of bins 0 ... 8 (bins 0 and 8 real). The even bins are
// rcf_ct_2x4 on y_c + y_(c+8); the odd bins come from the rotated sums
// e_c = w16^c*(d_c - i*d_(c+4)) and one radix-4 module.
// `negated_odd`: the odd bins' imaginary-side parts formed as sums and then
// negated exactly, as the forward 16-point kernel writes them (else carried
// as magnitudes with their signs folded into the sums that follow; the two
// differ only in the sign of some exact zeros).
std::array<Pair, 9> rcf_ct_2x2x4(Rcf& R, const std::array<SV, 16>& y, const std::string& c8,
                                 bool negated_odd = false);

// The balanced-digit chain p x p (p = 5, 7) of the 25- and 49-point kernels:
// stage-1 open modules over x[c + p*j], rotations of the columns k = 1..M by
// w_(p*p)^(c*k), one pair module per column k serving its partner column
// p - k, and column 0 from the open module over the Y_c[0].
struct BalancedSquare {
  int p = 0;
  // Open module of one stage: column -1 is stage 1, 0 ... M the stage-2
  // column; `b_part` tells the module on the b parts from the one on the a parts.
  std::function<Open(Rcf&, const std::vector<SV>&, int column, bool b_part)> open;
  // Column 0 formed by the caller (the 25-point signed-pair form); else from
  // its open module as pairs.
  std::function<void(Rcf&, RcfOutputs&, const std::vector<SV>&)> column0;
  bool mirror_b_reversed = false;
};
void rcf_balanced_square(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const BalancedSquare& s);

// CooleyTukey_3x3x3, double-precision form with balanced digits: the radix-3
// open modules (T, A, D), each conjugate pair of digits served by one
// rotation P = cos*A - sin*D, Q = sin*A + cos*D, and the output pairs
// X[k] = P - i*Q of the 27-point chain in their fixed groupings. `half`,
// `s3` name 1/2 and sqrt(3)/2, `is3` the signed pair (-sqrt(3)/2, +sqrt(3)/2).
void rcf_ct_3x3x3(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const std::string& half, const std::string& s3,
                  const std::string& is3);

// The transform of a double-precision kernel written with Rcf: `body` sets
// every output through RcfOutputs from the inputs; an inverse kernel takes the
// outputs mirrored (output k from the forward join of n - k).
using RcfBody = std::function<void(Rcf&, RcfOutputs&, const std::vector<SV>&)>;
ComplexTransform rcf_transform(int n, Direction dir, RcfBody body);
// The same with the outputs mirrored or not as given.
ComplexTransform rcf_transform_mirrored(int n, bool mirrored, RcfBody body);

// The real-coefficient view of the two-lane double layout (an error naming
// `what` for any other layout), and the layout's values as its inputs.
Rcf rcf_of(ComplexLayout& L, const std::string& what);
std::vector<SV> rcf_inputs(const Rcf& R, const std::vector<CVal>& x);

// (|c|, |c|) for c = cos(2*pi*m/n) or sin(2*pi*m/n).
TableEntry rcf_cos(long m, long n);
TableEntry rcf_sin(long m, long n);

}  // namespace qfxgen

#endif
