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
#ifndef QFX_SCHEMES_DIRECT_SYMMETRIC_H
#define QFX_SCHEMES_DIRECT_SYMMETRIC_H

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "gen/constants.h"
#include "gen/sums.h"
#include "algebra/kernel.h"
#include "algebra/layouts.h"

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
  m = ((m % p) + p) % p;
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
  r = ((r % p) + p) % p;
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

// The standard forms: pairs t_j = y_j + y_(p-j), d_j = y_j - y_(p-j) (length
// 5: d2 = y3 - y2), the cosine sums from y0 over j = 1..M, the sine sums
// with the groupings each length fixes.
SymmetricForm direct_form_3(SineForm sine);
SymmetricForm direct_form_5(SineForm sine, ZeroSum zero);
SymmetricForm direct_form_7();
SymmetricForm direct_form_11(Direction dir);
// The forward sums of direct_form_11 with every difference in index order,
// d_j = y_j - y_(11-j) (j = 1..5): each sum keeps its association, the
// terms of the reversed differences change sign, and a sine sum whose first
// term changes sign is formed negated (the join takes the sign).
SymmetricForm direct_form_11_index_pairs();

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

// Runs a form's lines from `first` to `last` (exclusive) with the values
// bound so far.
template <class L, class V>
void run_form_lines(L& ops, const SymmetricForm& f, const std::map<std::string, std::string>& consts,
                    std::map<std::string, V>& values, size_t first, size_t last) {
  FormOps<L, V> fo{ops};
  auto is_const = [&](const std::string& n) { return consts.count(n) != 0; };
  auto entry = [&](const std::string& n) {
    const std::string& e = consts.at(n);
    return n.compare(0, 2, "iS") == 0 ? "i:" + e : e;
  };
  for (size_t i = first; i < last; ++i) {
    const std::string& line = f.lines[i];
    const size_t eq = line.find('=');
    const std::string name = line.substr(0, line.find_last_not_of(' ', eq - 1) + 1);
    values[name] = eval_sum(fo, parse_sum(line.substr(eq + 1), is_const), values, entry);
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

template <class L, class V>
std::array<V, 3> direct_symmetric_3(L& ops, const std::array<V, 3>& y, const SymmetricConsts& c, SineForm form,
                                    int r, Direction dir) {
  return direct_symmetric(ops, y, direct_form_3(form), c, r, dir);
}

template <class L, class V>
std::array<V, 5> direct_symmetric_5(L& ops, const std::array<V, 5>& y, const SymmetricConsts& c, SineForm form,
                                    ZeroSum zero, int r, Direction dir) {
  return direct_symmetric(ops, y, direct_form_5(form, zero), c, r, dir);
}

template <class L, class V>
std::array<V, 7> direct_symmetric_7(L& ops, const std::array<V, 7>& y, const SymmetricConsts& c, int r,
                                    Direction dir) {
  return direct_symmetric(ops, y, direct_form_7(), c, r, dir);
}

template <class L, class V>
std::array<V, 11> direct_symmetric_11(L& ops, const std::array<V, 11>& y, const SymmetricConsts& c, Direction dir) {
  return direct_symmetric(ops, y, direct_form_11(dir), c, 1, dir);
}

// DoubleProductRule (single-precision complex kernels of lengths 3 and 5):
// the pair sums and differences and Y0 stay in single precision; each
// component of every A_k and B_k is formed in double from the widened y0,
// pair values and double constants, and rounded to single once.
SymmetricParts<CVal> symmetric_parts_wide(ScalarComplex& L, const std::vector<CVal>& y, const SymmetricForm& f,
                                          const std::map<std::string, std::string>& consts);

}  // namespace qfxgen

#endif
