// DirectSymmetric: the DFT of a small odd prime length p evaluated from the
// symmetric input pairs t_j = y[j] + y[p-j] and d_j = y[j] - y[p-j],
// j = 1..M, M = (p-1)/2:
//   Y[0]   = y[0] + (sum of the t_j),
//   A_k    = y[0] + sum_j cos(2*pi*j*k/p) * t_j   (real coefficients),
//   B_k    = sum_j sin(2*pi*j*k/p) * d_j          (real coefficients),
//   Y[k]   = A_k - i*B_k,  Y[p-k] = A_k + i*B_k   (forward root).
// Only the magnitudes of the M cosines and M sines are stored; the sign of
// each reduced cos/sin is carried by the choice of addition or subtraction.
//
// A module is built in two steps, one body for every layout `L` (a
// ComplexLayout with CVal values, a FourLane with V4 values, Rcf with signed
// real-coefficient values, or WideScalar for the double-precision steps of
// the single-precision kernels of lengths 3 and 5):
//   1. symmetric_parts(): a SymmetricForm, the program of formulas that forms
//      the pair values, Y[0], A_k and (a signed form of) B_k in the operand
//      order and grouping that the kernel fixes, evaluated in the layout's
//      algebra. Each form is checked numerically against the definition when
//      it is used, which also gives the sign with which each B formula stands
//      for B_k;
//   2. symmetric_join(): the outputs for a root w^r, r coprime to p. Output k
//      of the module with root w^r is output r*k mod p of the plain module, so
//      only the pairing changes; the inverse direction is the power p - r.
//
// The scheme's other forms, one driver each, taking the module's formulas as
// data (the per-length forms are in modules/direct_symmetric/):
//   - on Rcf pair values a kernel already holds (direct_symmetric_pairs);
//   and on held real values (algebra/layouts.h):
//   - real input, DirectSymmetric_p_R (DirectSymmetricR, direct_symmetric_r);
//   - Hermitian input, DirectSymmetric_p_H (direct_symmetric_h), and the
//     complex module with the inverse root that the composite real-output
//     schemes run on their complex columns (direct_symmetric_inverse).
#ifndef QFX_SCHEMES_DIRECT_SYMMETRIC_H
#define QFX_SCHEMES_DIRECT_SYMMETRIC_H

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "gen/constants.h"
#include "gen/frame.h"
#include "gen/sums.h"
#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/network.h"
#include "algebra/signed.h"

namespace qfxgen {

// ------------------------------------------------------------ helpers

// Double-precision arithmetic on the scalar parts of a single-precision
// ScalarComplex value (DoubleProductRule): widen, work in double with scalar
// double constants, narrow once.
class WideScalar {
 public:
  explicit WideScalar(Graph& g) : g_(g) {}
  CVal widen(CVal a) { return CVal{g_.widen(a.re, {{0, -1, -1, -1}}), g_.widen(a.im, {{0, -1, -1, -1}}), -1}; }
  CVal narrow(CVal a) { return CVal{g_.narrow(a.re), g_.narrow(a.im), -1}; }
  CVal add(CVal a, CVal b) { return CVal{g_.add(a.re, b.re), g_.add(a.im, b.im), -1}; }
  CVal sub(CVal a, CVal b) { return CVal{g_.sub(a.re, b.re), g_.sub(a.im, b.im), -1}; }
  CVal mul_const(CVal a, const std::string& entry) {
    const int c = g_.constant(entry);
    return CVal{g_.mul(a.re, c), g_.mul(a.im, c), -1};
  }

 private:
  Graph& g_;
};

// A value times a real table constant, in every layout.
inline CVal mul_by(ComplexLayout& L, CVal v, const std::string& c) { return L.mul_const(v, c); }
inline CVal mul_by(WideScalar& L, CVal v, const std::string& c) { return L.mul_const(v, c); }
inline V4 mul_by(FourLane& F, V4 v, const std::string& c) { return F.mul(v, c); }
// Any other algebra with mul(value, entry) (Rcf's signed values).
template <class L, class V, class = std::enable_if_t<!std::is_base_of_v<ComplexLayout, L>>>
V mul_by(L& ops, V v, const std::string& c) {
  return ops.mul(v, c);
}

// i*c*v from the exchanged halves of v and a signed pair (-c, c); only the
// two-lane double layout forms the product by i this way.
template <class L, class V>
V mul_i_by(L& ops, V v, const std::string& signed_pair) {
  if constexpr (std::is_base_of_v<ComplexLayout, L>) {
    if (auto* pc = dynamic_cast<PairComplex*>(&ops)) return pc->mul_i_signed(v, signed_pair);
  }
  throw std::runtime_error("a signed-pair product needs the two-lane double layout");
}

// Sign and folded index of cos(2*pi*m/p), sin(2*pi*m/p): m reduced to 1..M.
struct Folded {
  int index;     // 1..M
  int cos_sign;  // sign of cos(2*pi*m/p)
  int sin_sign;  // sign of sin(2*pi*m/p)
};
inline Folded fold_angle(long m, int p) {
  m = reduce(m, p);
  if (m == 0) throw std::runtime_error("fold_angle of a multiple of p");
  const int half = (p - 1) / 2;
  Folded f;
  f.index = static_cast<int>(m <= half ? m : p - m);
  f.sin_sign = m <= half ? +1 : -1;
  f.cos_sign = 4 * f.index < p ? +1 : -1;
  return f;
}

// Forward root power r, as a power of the forward root in direction `dir`.
inline int root_power(int r, Direction dir, int p) {
  r = reduce(r, p);
  return dir == Direction::Forward ? r : (p - r) % p;
}

// Names of the table constants of a module: cos[m-1] holds |cos(2*pi*m/p)|,
// sin[m-1] holds sin(2*pi*m/p), m = 1..M. For the two-lane double forms of
// 3 and 5, isin[m-1] names the signed pair (-sin, +sin) of the same angle.
// In a form's formulas they are C1..CM, S1..SM and iS1..iSM (a product by
// i*sin on the exchanged value).
struct SymmetricConsts {
  std::vector<std::string> cos, sin, isin;
};

// ------------------------------------------------------------ forms

// How the sine products are formed.
enum class SineForm {
  Real,        // B = sin * d, real coefficients; the product by i at the join
  SignedPair,  // i*sin*d at once, from the exchanged d and (-sin, +sin)
};

// How Y[0] of length 5 is summed.
enum class ZeroSum {
  PairsFirst,  // y0 + (t1 + t2)
  InOrder,     // (y0 + t1) + t2
};

// A DirectSymmetric module as a program: lines "name = formula" evaluated in
// order over the inputs y0..y(p-1); it defines Y0, A1..AM and, where the
// module forms them, B1..BM (other names are its intermediate values).
struct SymmetricForm {
  int p = 0;
  std::vector<std::string> lines;
  // Replaces the lines that define the same names (a kernel's own grouping of
  // some values) and returns the result.
  SymmetricForm with(const std::vector<std::string>& replaced) const;
};

// Constant names of a form mapped to table entries, from SymmetricConsts.
std::map<std::string, std::string> form_constants(const SymmetricConsts& c);

// Checks a form against the definition with real test values and returns,
// for each k, the sign sigma with B formula = sigma * B_k (i-products counted
// as their magnitudes; 0 where the form has no B_k); throws when a value is
// wrong.
std::vector<int> check_form(const SymmetricForm& f);
bool form_has_i(const SymmetricForm& f);

// The algebra of a layout for a form: add, sub and the products by table
// constants (by i*sin where the name is an iS constant).
template <class L, class V>
struct FormOps {
  L& ops;
  V add(V a, V b) { return ops.add(a, b); }
  V sub(V a, V b) { return ops.sub(a, b); }
  V mul(V a, const std::string& entry) {
    if (entry.compare(0, 2, "i:") == 0) return mul_i_by(ops, a, entry.substr(2));
    return mul_by(ops, a, entry);
  }
};

// The name a line "name = formula" defines.
std::string line_name(const std::string& line);

// Runs a form's lines from `first` to `last` (exclusive) with the values
// bound so far, in the layout's algebra (run_lines), its constants the
// entries `consts` names; each value formed is named by its line.
template <class L, class V>
void run_form_lines(L& ops, const SymmetricForm& f, const std::map<std::string, std::string>& consts,
                    std::map<std::string, V>& values, size_t first, size_t last) {
  FormOps<L, V> fo{ops};
  auto is_const = [&](const std::string& n) { return consts.count(n) != 0; };
  auto entry = [&](const std::string& n) {
    const std::string& e = consts.at(n);
    return n.compare(0, 2, "iS") == 0 ? "i:" + e : e;
  };
  run_lines(fo, f.lines, is_const, entry, values, first, last);
  for (size_t i = first; i < last; ++i) {
    const std::string n = line_name(f.lines[i]);
    name_in(ops, values.at(n), n);
  }
}

template <class V>
struct SymmetricParts {
  int p = 0;
  V y0;
  std::vector<V> a;        // A_k, k = 1..M
  std::vector<V> b;        // sigma_k * B_k, or sigma_k * i*B_k when b_has_i
  std::vector<int> sigma;  // +1 or -1
  bool b_has_i = false;
  std::map<std::string, V> values;  // every value of the form by name
};

template <class V>
std::map<std::string, V> form_inputs(const std::vector<V>& y) {
  std::map<std::string, V> v;
  for (size_t j = 0; j < y.size(); ++j) v["y" + std::to_string(j)] = y[j];
  return v;
}

template <class V>
SymmetricParts<V> parts_from(const SymmetricForm& f, std::map<std::string, V> values) {
  SymmetricParts<V> P;
  P.p = f.p;
  P.y0 = values.at("Y0");
  P.sigma = check_form(f);
  P.b_has_i = form_has_i(f);
  for (int k = 1; k <= (f.p - 1) / 2; ++k) {
    P.a.push_back(values.at("A" + std::to_string(k)));
    auto it = values.find("B" + std::to_string(k));
    P.b.push_back(it != values.end() ? it->second : V{});
  }
  P.values = std::move(values);
  return P;
}

// The values of a form in one layout.
template <class L, class V>
SymmetricParts<V> symmetric_parts(L& ops, const std::vector<V>& y, const SymmetricForm& f,
                                  const std::map<std::string, std::string>& consts) {
  if (static_cast<int>(y.size()) != f.p) throw std::runtime_error("a form of the wrong length");
  std::map<std::string, V> values = form_inputs(y);
  run_form_lines(ops, f, consts, values, 0, f.lines.size());
  return parts_from<V>(f, std::move(values));
}

// Outputs Y[0..p-1] of the module with the root w^power (the power of the
// forward root; see root_power). Y = A_j - i*B_j for j = power*k mod p in
// 1..M, and A_(p-j) + i*B_(p-j) otherwise.
template <class L, class V>
std::vector<V> symmetric_join(L& ops, const SymmetricParts<V>& P, int power) {
  const int p = P.p, half = (p - 1) / 2;
  std::vector<V> y(p);
  y[0] = P.y0;
  for (int k = 1; k < p; ++k) {
    const int j = static_cast<int>((static_cast<long>(power) * k) % p);
    if (j == 0) throw std::runtime_error("root power not coprime to the length");
    const int jj = j <= half ? j : p - j;
    const int eps = j <= half ? -1 : +1;
    const int s = eps * P.sigma[jj - 1];
    if (s == 0) throw std::runtime_error("the form forms no B" + std::to_string(jj));
    if (P.b_has_i)
      y[k] = s > 0 ? ops.add(P.a[jj - 1], P.b[jj - 1]) : ops.sub(P.a[jj - 1], P.b[jj - 1]);
    else
      y[k] = ops.add_i(P.a[jj - 1], P.b[jj - 1], s);
  }
  return y;
}

// A module of length p in direction `dir` with the root w^r.
template <class L, class V, size_t P>
std::array<V, P> direct_symmetric(L& ops, const std::array<V, P>& y, const SymmetricForm& f,
                                  const SymmetricConsts& c, int r, Direction dir) {
  const SymmetricParts<V> parts = symmetric_parts(ops, std::vector<V>(y.begin(), y.end()), f, form_constants(c));
  const std::vector<V> out = symmetric_join(ops, parts, root_power(r, dir, static_cast<int>(P)));
  std::array<V, P> z;
  for (size_t k = 0; k < P; ++k) z[k] = out[k];
  return z;
}

// DoubleProductRule (single-precision complex kernels of lengths 3 and 5):
// the pair sums and differences and Y0 stay in single precision; each
// component of every A_k and B_k is formed in double from the widened y0,
// pair values and double constants, and rounded to single once.
SymmetricParts<CVal> symmetric_parts_wide(ScalarComplex& L, const std::vector<CVal>& y, const SymmetricForm& f,
                                          const std::map<std::string, std::string>& consts);

// ------------------------------------------------------------ pair values

// DirectSymmetric on pair values that a kernel already holds: where the
// symmetric pairs of a module's inputs are values of an earlier stage
// (E and F of a bin pair, the two parts of a mirrored value), the module
// takes the pair sums u_j and the pair differences d_j (j = 1..M,
// M = (p - 1)/2) as given and forms no addition for them:
//   Z0  = ((y0 + u_1) + u_2) + ... + u_M,
//   A_k = ((y0 + cos(2*pi*k/p)*u_1) + cos(2*pi*2k/p)*u_2) + ...,
//   B_k = (sin(2*pi*k/p)*d_1 + sin(2*pi*2k/p)*d_2) + ...,
// k = 1..M, on Rcf values: the table holds the magnitudes |cos(2*pi*m/p)|
// and sin(2*pi*m/p) (m = 1..M) and each sign goes into the choice of
// addition or subtraction. The outputs of the plain forward root are
// Y[k] = A_k - i*B_k and Y[p-k] = A_k + i*B_k; a caller that holds the
// differences without a factor i that they carry joins them itself.

// The table names of the module's constants for the prime p.
struct SymmetricTrigNames {
  int p = 0;
  std::vector<std::string> cos, sin;  // |cos(2*pi*m/p)|, sin(2*pi*m/p), m = 1..M
};

struct PairModuleParts {
  SV z0;
  std::vector<SV> a, b;  // A_k, B_k, k = 1..M (index k - 1)
};

// (p - 1)^2/2 products and M + M*M + M*(M - 1) additions and subtractions
// (M in Z0 and in each A_k, M - 1 in each B_k).
PairModuleParts direct_symmetric_pairs(Rcf& R, const SymmetricTrigNames& c, SV y0, const std::vector<SV>& u,
                                       const std::vector<SV>& d);

// Outputs 0..p-1 of the module on a mirrored sequence (x[p-j] the
// conjugate of x[j]), whose pair differences d_j stand for i*d_j: B_k is
// then i*b_k, so Y[k] = A_k + b_k and Y[p-k] = A_k - b_k, all with real
// coefficients. `power` r: output k is output r*k mod p of the plain module.
std::vector<SV> direct_symmetric_mirrored_outputs(Rcf& R, const PairModuleParts& m, int p, int power);

// Outputs 0..p-1 over i of the module on i times a mirrored sequence, whose
// y0 and pair sums stand for i*y0 and i*u_j and whose pair differences are
// real: output k is i times the value returned, A_k - B_k for k = 1..M and
// A_(p-k) + B_(p-k) above (Z0 for output 0). `power` as above.
std::vector<SV> direct_symmetric_outputs_over_i(Rcf& R, const PairModuleParts& m, int p, int power);

// ------------------------------------------------------------ real input

// The pairs of DirectSymmetric_p_R for a small odd prime p (3, 5, 7, 11).
// The inputs v[1..p-1] form m = (p-1)/2 symmetric pairs in the pair order
// q = 0..m-1: pair q has the leader n_q = (g^-1)^q mod p (g the smallest
// primitive root of p) and the partner p - n_q, with the pair sum
// a_q = v[n_q] + v[p - n_q] and the difference b_q = v[n_q] - v[p - n_q].
// It binds the names x0, a0, b0, a1, ... for the module's formulas, and
// checks each formula against the mathematics (each term's constant and
// sign), so that a mistyped sign or index stops the build.
class DirectSymmetricR {
 public:
  // `v`: the p real input values in module index order, element precision.
  // `root`: the module's root power r.
  // `suffix`: the modules' constants are named C1 + suffix, ... in the table.
  // `index_order`: each pair sum is formed as v[min] + v[max] (the lower
  // input index first) instead of leader + partner; the differences keep the
  // leader orientation.
  DirectSymmetricR(RealKernel& K, const std::vector<int>& v, int root = 1, const std::string& suffix = "",
                   bool index_order = false);

  int p() const { return p_; }
  int m() const { return (p_ - 1) / 2; }
  const Bindings& names() const { return names_; }
  int leader(int q) const { return leaders_.at(q); }

  // The constants the formulas use: C_j = |cos(2*pi*j/p)|, S_j =
  // sin(2*pi*j/p), j = 1..m. Adds them to the kernel's table in the given
  // order (names "C1", "S2", ...), each checked against its printed value.
  static void add_constants(RealKernel& K, int p, const std::vector<std::string>& order,
                            const std::vector<std::string>& printed, const std::string& suffix = "");
  // The formula with every constant name C<j>, S<j> followed by `suffix`.
  static std::string with_suffix(const std::string& formula, const std::string& suffix);

  // Checks that `formula` is Re X[k] = x0 + sum over q of cos(2*pi*r*k*n_q/p)*a_q
  // (real part) or Im X[k] = -(sum over q of sin(2*pi*r*k*n_q/p)*b_q), or its
  // negation when `negated`, with every pair term once. Throws with the
  // first wrong term.
  void check(const std::string& formula, bool imag, int k, bool negated) const;

 private:
  RealKernel& K_;
  int p_, r_;
  std::string suffix_;
  std::vector<int> leaders_;
  Bindings names_;
};

// The formulas of the plain module, unscaled, each evaluated from left to
// right over x0, a_q, b_q and C_j, S_j: X0 = Z[0], Re k = Re Z[k], Im k =
// Im Z[k] (im_neg false) or -Im Z[k] (im_neg true), k = 1..m.
struct DirectSymmetricRForm {
  int p = 0;
  std::string x0;
  std::vector<std::string> re, im;
  std::vector<bool> im_neg;
  // Replaces formulas by value name, lines "X0 = ...", "Re1 = ...",
  // "Im2 = -(...)" (a kernel's own grouping of some values).
  DirectSymmetricRForm with(const std::vector<std::string>& lines) const;
  // Appended to the table names of the constants (C1 -> C1_7), for a kernel
  // whose table holds the constants of two prime modules.
  std::string constant_suffix;
  // The pair sums with the lower input index first (DirectSymmetricR).
  bool sums_in_index_order = false;
};
// Where a rotated root takes the conjugate of a plain output, its imaginary
// part is -(the plain formula). `Negated`: the plain formula as it stands,
// held with the other sign. `Reordered`: the plain formula's terms with their
// signs changed, in pair order, the first positive one in front (all
// negative: the sum of their magnitudes, held negative).
enum class ConjugateForm { Negated, Reordered };

// DirectSymmetric_p_R: the pair values, then each output one formula (a
// plain sum, or one product step: rounded, or open when `last`). Its inputs
// are rounded values held positive.
Module<RealInputForm> direct_symmetric_r(int p, const DirectSymmetricRForm& form, ConjugateForm conjugate);

// A whole real forward kernel of a prime length p by DirectSymmetric_p_R
// with the module's own form `own` (p = own.p): the constants in table order
// with their printed values, then one output text per slot ("(sum)*s" or
// "0 - s*(sum)") as the kernel's documentation writes it; the texts must be
// the form's own formulas.
struct DirectSymmetricROutput {
  Slot slot;
  std::string text;
};
KernelSpec direct_symmetric_r_kernel(const DirectSymmetricRForm& own, Format fmt, Prec prec, const std::string& recipe,
                                     const std::vector<std::string>& constants, const std::vector<std::string>& printed,
                                     const std::vector<DirectSymmetricROutput>& outputs);

// ------------------------------------------------------------ Hermitian input

// The sums are written formulas (gen/sums.h) over the names r0 (Y[0]), a_k
// (2 Re Y[k]) and b_k (2 Im Y[k], or Im Y[k] where the module folds the 2
// into its constant), in the complex modules over r0 = z[0],
// a_k = z[k] + z[p-k] and b_k = z[k] - z[p-k] (each part). A form is the
// scheme's default association; a recipe overrides single sums by name.
//
// DirectSymmetric_p forms, for each output pair n, p - n, a cosine part t_n
// (with the real term r0) and a sine part u_n, and gives
// y[n] = t_n - sign*u_n, y[p-n] = t_n + sign*u_n. Every formula is checked
// against the mathematics (each term's constant, by its value, and sign)
// before it is evaluated.

struct DirectSymmetricHPair {
  std::string t, u;
  int sign = +1;
};
// x0: the sum that forms y[0]; pairs[n-1]: the parts of the pair n, p - n
// for the module's root power (p = 2*pairs.size() + 1). The per-length
// forms of the plain root (root power 1) are the modules' own.
struct DirectSymmetricHForm {
  std::string x0;
  std::vector<DirectSymmetricHPair> pairs;
};

// The term orders of the per-length forms: Bins123 takes the bin terms in
// the order 1, 2, 3 (the kernels of lengths 3 and 5, the Pack and Perm
// kernels of length 7, the residue 0 of 25 and of the Pack and Perm kernels
// of 49); Bins132 in the order 1, 3, 2 (the CCS kernels of length 7 and the
// residue 0 of the CCS kernels of 49); Columns is the order of the composite
// kernels' columns, the real term after the first cosine term of t1 and
// first in y0 (the CosSum and SinSum of 49, the 5-point columns of 10 and
// 25, the 3-point modules with the sine constant h).
enum class DirectSymmetricHOrder { Bins123, Bins132, Columns };

// Formulas that replace a form's own: FormOverrides by the name of the
// value of the plain root they form (y0, t_n, u_n). A sine part written
// "-(...)" is the negative of the written sum (its pair's sign exchanged).
// `constants` renames the form's constant names in every formula.

// The form with the root power r, derived from the plain one by
// y_r[n] = y_1[r*n mod p], the overrides applied to the plain form by name.
DirectSymmetricHForm direct_symmetric_h_form(const DirectSymmetricHForm& plain, int r = 1,
                                             const FormOverrides& overrides = {},
                                             const std::map<std::string, std::string>& constants = {});

// DirectSymmetric_p_H with the root power r by the form (checked for r).
std::vector<HeldValue> direct_symmetric_h(RealKernel& K, const HermitianSpectrum& Y, const DirectSymmetricHForm& form,
                                          int r = 1);

// The module of a plain form with its overrides, as a Hermitian-input module.
Module<HermitianInputForm> direct_symmetric_h_module(const DirectSymmetricHForm& plain,
                                                     const FormOverrides& overrides = {},
                                          const std::map<std::string, std::string>& constants = {});

// The complex DirectSymmetric_p with the inverse root, by the plain form
// (its outputs permuted for r): Z[0] = y0, A_n = t_n, B_n = u_n on the real
// and on the imaginary parts; Z[n] = A_n + i*B_n =
// (Re A_n - Im B_n, Im A_n + Re B_n), Z[p-n] = A_n - i*B_n. The terms of
// Z[0] are kept.
// `imag_overrides` replace, for the imaginary parts only, sums of the form
// (by the names of the plain root) after `overrides`.
Module<InverseComplexForm> direct_symmetric_inverse(const DirectSymmetricHForm& plain,
                                                    const FormOverrides& overrides = {},
                                              const std::map<std::string, std::string>& constants = {},
                                              const FormOverrides& imag_overrides = {});

// ------------------------------------------------------------ complex, on held values

// Y = P - i*Q and its partner P + i*Q, each part one sum by the sign rule.
HeldComplex held_minus_i(RealKernel& K, const HeldComplex& P, const HeldComplex& Q);
HeldComplex held_plus_i(RealKernel& K, const HeldComplex& P, const HeldComplex& Q);
// The outputs of a module with the root w^r: output k is the plain output
// r*k mod L.
std::vector<HeldComplex> root_rotated(const std::vector<HeldComplex>& y, int r);

}  // namespace qfxgen

#endif
