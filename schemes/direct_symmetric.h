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
// A module is built in two steps, both templates over the layout `L` (a
// ComplexLayout with CVal values, a FourLane with V4 values, or WideScalar
// for the double-precision steps of the single-precision kernels of lengths
// 3 and 5):
//   1. dsN_parts(): the values Y[0], A_k and (a signed form of) B_k, with the
//      operand order and grouping of each sum fixed per length;
//   2. symmetric_join(): the outputs for a root w^r, r coprime to p. Output k
//      of the module with root w^r is output r*k mod p of the plain module, so
//      only the pairing changes; the inverse direction is the power p - r.
#ifndef QFX_SCHEMES_DIRECT_SYMMETRIC_H
#define QFX_SCHEMES_DIRECT_SYMMETRIC_H

#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/complex_layout.h"
#include "schemes/four_lane.h"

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

// i*c*v from the exchanged halves of v and a signed pair (-c, c); only the
// two-lane double layout forms the product by i this way.
template <class L, class V>
V mul_i_by(L& ops, V v, const std::string& signed_pair) {
  if constexpr (std::is_base_of_v<ComplexLayout, L>) {
    if (auto* pc = dynamic_cast<PairComplex*>(&ops)) return pc->mul_i_signed(v, signed_pair);
  }
  throw std::runtime_error("a signed-pair product needs the two-lane double layout");
}

// A magnitude together with the sign it enters a sum with.
template <class V>
struct Signed {
  V v;
  int sign;
};

// a + b of two signed terms: the magnitudes are added when the signs agree,
// else the second is subtracted from the first (which keeps its sign).
template <class L, class V>
Signed<V> signed_sum(L& ops, Signed<V> a, Signed<V> b) {
  if (a.sign == b.sign) return {ops.add(a.v, b.v), a.sign};
  return {ops.sub(a.v, b.v), a.sign};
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

// ------------------------------------------------------------ parts and join

template <class V>
struct SymmetricParts {
  int p = 0;
  V y0;
  std::vector<V> a;        // A_k, k = 1..M
  std::vector<V> b;        // sigma_k * B_k, or sigma_k * i*B_k when b_has_i
  std::vector<int> sigma;  // +1 or -1
  bool b_has_i = false;
};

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
    if (P.b_has_i)
      y[k] = s > 0 ? ops.add(P.a[jj - 1], P.b[jj - 1]) : ops.sub(P.a[jj - 1], P.b[jj - 1]);
    else
      y[k] = ops.add_i(P.a[jj - 1], P.b[jj - 1], s);
  }
  return y;
}

// Names of the table constants of a module: cos[m-1] holds |cos(2*pi*m/p)|,
// sin[m-1] holds sin(2*pi*m/p), m = 1..M. For the two-lane double forms of
// 3 and 5, isin[m-1] names the signed pair (-sin, +sin) of the same angle.
struct SymmetricConsts {
  std::vector<std::string> cos, sin, isin;
};

// A_k = y0 + the products cos(2*pi*j*k/p)*t_j added in the order j = 1..M
// (the sign of each cosine by addition or subtraction).
template <class L, class V>
V symmetric_cos_sum(L& ops, V y0, const std::vector<V>& t, int k, int p, const SymmetricConsts& c) {
  V acc = y0;
  for (int j = 1; j <= static_cast<int>(t.size()); ++j) {
    Folded f = fold_angle(static_cast<long>(j) * k, p);
    V prod = mul_by(ops, t[j - 1], c.cos[f.index - 1]);
    acc = f.cos_sign > 0 ? ops.add(acc, prod) : ops.sub(acc, prod);
  }
  return acc;
}

// The signed sine product sin(2*pi*j*k/p) * d_j, where the stored difference
// carries the orientation `orient` (+1: y[j] - y[p-j], -1: y[p-j] - y[j]).
template <class L, class V>
Signed<V> sine_term(L& ops, const std::vector<V>& d, const std::vector<int>& orient, int j, int k, int p,
                    const SymmetricConsts& c) {
  Folded f = fold_angle(static_cast<long>(j) * k, p);
  return {mul_by(ops, d[j - 1], c.sin[f.index - 1]), f.sin_sign * orient[j - 1]};
}

// ------------------------------------------------------------ DirectSymmetric_3

// How the sine products are formed.
enum class SineForm {
  Real,        // B = sin * d, real coefficients; the product by i at the join
  SignedPair,  // i*sin*d at once, from the exchanged d and (-sin, +sin)
};

// Pairs t = y1 + y2, d = y1 - y2.
template <class L, class V>
void ds3_pairs(L& ops, const std::array<V, 3>& y, std::vector<V>& t, std::vector<V>& d) {
  t = {ops.add(y[1], y[2])};
  d = {ops.sub(y[1], y[2])};
}

// A = y0 - t*(1/2); B = d*sin(pi/3) (or i*B at once from a signed pair).
// consts: cos = {1/2}, sin = {sin(pi/3)}, isin = {(-sin, +sin)}.
template <class L, class V>
void ds3_ab(L& ops, V y0, const std::vector<V>& t, const std::vector<V>& d, const SymmetricConsts& c, SineForm form,
            SymmetricParts<V>& P) {
  P.p = 3;
  P.a = {symmetric_cos_sum(ops, y0, t, 1, 3, c)};
  P.b = {form == SineForm::Real ? mul_by(ops, d[0], c.sin[0]) : mul_i_by(ops, d[0], c.isin[0])};
  P.sigma = {+1};
  P.b_has_i = form == SineForm::SignedPair;
}

// Y0 = y0 + t with the parts of ds3_ab.
template <class L, class V>
SymmetricParts<V> ds3_parts(L& ops, const std::array<V, 3>& y, const SymmetricConsts& c, SineForm form) {
  std::vector<V> t, d;
  ds3_pairs(ops, y, t, d);
  SymmetricParts<V> P;
  ds3_ab(ops, y[0], t, d, c, form, P);
  P.y0 = ops.add(y[0], t[0]);
  return P;
}

// DirectSymmetric_3 with the root w3^r (r = 1 or 2) in direction `dir`.
template <class L, class V>
std::array<V, 3> direct_symmetric_3(L& ops, const std::array<V, 3>& y, const SymmetricConsts& c, SineForm form,
                                    int r, Direction dir) {
  auto out = symmetric_join(ops, ds3_parts(ops, y, c, form), root_power(r, dir, 3));
  return {out[0], out[1], out[2]};
}

// DoubleProductRule (single-precision kernels of lengths 3 and 5): the
// pair sums and differences and Y0 stay in single precision; each component
// of every A_k and B_k is formed in double from the widened y0, t_j, d_j and
// double constants, and rounded to single once. `ab` is ds3_ab or ds5_ab
// (SineForm::Real) run on the double values.
template <class AB>
SymmetricParts<CVal> wide_parts(ScalarComplex& L, CVal y0, const std::vector<CVal>& t, const std::vector<CVal>& d,
                                AB ab) {
  WideScalar W(L.graph());
  std::vector<CVal> wt, wd;
  for (CVal v : t) wt.push_back(W.widen(v));
  for (CVal v : d) wd.push_back(W.widen(v));
  SymmetricParts<CVal> P;
  ab(W, W.widen(y0), wt, wd, P);
  for (CVal& v : P.a) v = W.narrow(v);
  for (CVal& v : P.b) v = W.narrow(v);
  return P;
}

// ------------------------------------------------------------ DirectSymmetric_5

// How Y[0] is summed.
enum class ZeroSum {
  PairsFirst,  // y0 + (t1 + t2)
  InOrder,     // (y0 + t1) + t2
};

// Pairs t1 = y1 + y4, t2 = y2 + y3, d1 = y1 - y4 and the reversed difference
// d2' = y3 - y2.
template <class L, class V>
void ds5_pairs(L& ops, const std::array<V, 5>& y, std::vector<V>& t, std::vector<V>& d) {
  t = {ops.add(y[1], y[4]), ops.add(y[2], y[3])};
  d = {ops.sub(y[1], y[4]), ops.sub(y[3], y[2])};
}

// A_k and B_k of length 5 from y0 and the pairs of ds5_pairs:
//   A_1 = (y0 + cos(2pi/5)*t1) - |cos(4pi/5)|*t2,
//   A_2 = (y0 - |cos(4pi/5)|*t1) + cos(2pi/5)*t2;
// SineForm::Real:       B_1 = sin(2pi/5)*d1 - sin(4pi/5)*d2',
//                       B_2 = sin(4pi/5)*d1 + sin(2pi/5)*d2';
// SineForm::SignedPair: u = i*sin(4pi/5)*d2', v = i*sin(2pi/5)*d1,
//                       u' = i*sin(4pi/5)*d1, v' = i*sin(2pi/5)*d2',
//                       b1 = u - v = -i*B_1, b2 = u' + v' = i*B_2.
template <class L, class V>
void ds5_ab(L& ops, V y0, const std::vector<V>& t, const std::vector<V>& d, const SymmetricConsts& c,
            SineForm form, SymmetricParts<V>& P) {
  const std::vector<int> orient{+1, -1};
  P.p = 5;
  P.a = {symmetric_cos_sum(ops, y0, t, 1, 5, c), symmetric_cos_sum(ops, y0, t, 2, 5, c)};
  if (form == SineForm::Real) {
    Signed<V> b1 = signed_sum(ops, sine_term(ops, d, orient, 1, 1, 5, c), sine_term(ops, d, orient, 2, 1, 5, c));
    Signed<V> b2 = signed_sum(ops, sine_term(ops, d, orient, 1, 2, 5, c), sine_term(ops, d, orient, 2, 2, 5, c));
    P.b = {b1.v, b2.v};
    P.sigma = {b1.sign, b2.sign};
    P.b_has_i = false;
  } else {
    V u = mul_i_by(ops, d[1], c.isin[1]);
    V v = mul_i_by(ops, d[0], c.isin[0]);
    V u2 = mul_i_by(ops, d[0], c.isin[1]);
    V v2 = mul_i_by(ops, d[1], c.isin[0]);
    P.b = {ops.sub(u, v), ops.add(u2, v2)};
    P.sigma = {-1, +1};
    P.b_has_i = true;
  }
}

// consts: cos = {cos(2pi/5), |cos(4pi/5)|}, sin = {sin(2pi/5), sin(4pi/5)}
// (isin likewise as signed pairs for SineForm::SignedPair).
template <class L, class V>
SymmetricParts<V> ds5_parts(L& ops, const std::array<V, 5>& y, const SymmetricConsts& c, SineForm form,
                            ZeroSum zero) {
  std::vector<V> t, d;
  ds5_pairs(ops, y, t, d);
  SymmetricParts<V> P;
  ds5_ab(ops, y[0], t, d, c, form, P);
  P.y0 = zero == ZeroSum::PairsFirst ? ops.add(y[0], ops.add(t[0], t[1])) : ops.add(ops.add(y[0], t[0]), t[1]);
  return P;
}

template <class L, class V>
std::array<V, 5> direct_symmetric_5(L& ops, const std::array<V, 5>& y, const SymmetricConsts& c, SineForm form,
                                    ZeroSum zero, int r, Direction dir) {
  auto out = symmetric_join(ops, ds5_parts(ops, y, c, form, zero), root_power(r, dir, 5));
  return {out[0], out[1], out[2], out[3], out[4]};
}

// ------------------------------------------------------------ DirectSymmetric_7

// t_j = y[j] + y[7-j], d_j = y[j] - y[7-j]; Y0 = y0 + (t1 + (t2 + t3));
// A_k = ((y0 + a_1) + a_2) + a_3; B_1 and B_3 = (z_1 + z_2) + z_3,
// B_2 = z_1 + (z_2 + z_3), z_j = sin(2*pi*j*k/7)*d_j, each B with real
// coefficients (the product by i at the join).
template <class L, class V>
SymmetricParts<V> ds7_parts(L& ops, const std::array<V, 7>& y, const SymmetricConsts& c) {
  std::vector<V> t, d;
  for (int j = 1; j <= 3; ++j) {
    t.push_back(ops.add(y[j], y[7 - j]));
    d.push_back(ops.sub(y[j], y[7 - j]));
  }
  const std::vector<int> orient{+1, +1, +1};
  SymmetricParts<V> P;
  P.p = 7;
  P.y0 = ops.add(y[0], ops.add(t[0], ops.add(t[1], t[2])));
  for (int k = 1; k <= 3; ++k) {
    P.a.push_back(symmetric_cos_sum(ops, y[0], t, k, 7, c));
    Signed<V> z1 = sine_term(ops, d, orient, 1, k, 7, c), z2 = sine_term(ops, d, orient, 2, k, 7, c),
              z3 = sine_term(ops, d, orient, 3, k, 7, c);
    Signed<V> b = k == 2 ? signed_sum(ops, z1, signed_sum(ops, z2, z3)) : signed_sum(ops, signed_sum(ops, z1, z2), z3);
    P.b.push_back(b.v);
    P.sigma.push_back(b.sign);
  }
  P.b_has_i = false;
  return P;
}

template <class L, class V>
std::array<V, 7> direct_symmetric_7(L& ops, const std::array<V, 7>& y, const SymmetricConsts& c, int r,
                                    Direction dir) {
  auto out = symmetric_join(ops, ds7_parts(ops, y, c), root_power(r, dir, 7));
  std::array<V, 7> z;
  for (int k = 0; k < 7; ++k) z[k] = out[k];
  return z;
}

// ------------------------------------------------------------ DirectSymmetric_11

// The 11-point sums with their fixed groupings. t_j = y[j] + y[11-j];
// d_j = y[j] - y[11-j] for j = 1, 3 and e_j = y[11-j] - y[j] for j = 2, 4, 5.
// The sine sums W_k are those of the direction's own kernel; the parts hold
// b = W_k with sigma chosen so that the join gives X[k] = A_k + i*W_k and
// X[11-k] = A_k - i*W_k for k = 1, 2, 4, 5 and X[3] = A_3 - i*W_3,
// X[8] = A_3 + i*W_3 with the plain root power of the direction.
// consts: cos[m-1] = |cos(2*pi*m/11)|, sin[m-1] = sin(2*pi*m/11).
template <class L, class V>
SymmetricParts<V> ds11_parts(L& ops, const std::array<V, 11>& y, const SymmetricConsts& c, Direction dir) {
  auto C = [&](int j, V v) { return mul_by(ops, v, c.cos[j - 1]); };
  auto S = [&](int j, V v) { return mul_by(ops, v, c.sin[j - 1]); };
  std::array<V, 6> t;
  for (int j = 1; j <= 5; ++j) t[j] = ops.add(y[j], y[11 - j]);
  V d1 = ops.sub(y[1], y[10]), d3 = ops.sub(y[3], y[8]);
  V e2 = ops.sub(y[9], y[2]), e4 = ops.sub(y[7], y[4]), e5 = ops.sub(y[6], y[5]);
  V y0 = y[0];
  auto add = [&](V a, V b) { return ops.add(a, b); };
  auto sub = [&](V a, V b) { return ops.sub(a, b); };

  SymmetricParts<V> P;
  P.p = 11;
  P.y0 = add(y0, add(t[1], add(t[5], add(t[3], add(t[4], t[2])))));
  P.a = {
      add(sub(sub(sub(add(C(1, t[1]), y0), C(5, t[5])), C(3, t[3])), C(4, t[4])), C(2, t[2])),
      sub(sub(sub(add(add(C(2, t[1]), C(1, t[5])), y0), C(5, t[3])), C(3, t[4])), C(4, t[2])),
      sub(add(sub(sub(y0, C(3, t[1])), C(4, t[5])), add(C(2, t[3]), C(1, t[4]))), C(5, t[2])),
      sub(sub(add(sub(y0, C(4, t[1])), add(C(2, t[5]), C(1, t[3]))), C(5, t[4])), C(3, t[2])),
      add(sub(sub(sub(y0, C(5, t[1])), C(3, t[5])), C(4, t[3])), add(C(2, t[4]), C(1, t[2]))),
  };
  if (dir == Direction::Forward) {
    P.b = {
        add(sub(sub(S(5, e5), S(1, d1)), S(3, d3)), add(S(4, e4), S(2, e2))),
        add(sub(sub(S(5, d3), add(S(2, d1), S(1, e5))), S(3, e4)), S(4, e2)),
        add(sub(sub(sub(S(3, d1), S(4, e5)), S(2, d3)), S(1, e4)), S(5, e2)),
        sub(sub(S(5, e4), add(S(4, d1), add(S(2, e5), S(1, d3)))), S(3, e2)),
        sub(sub(sub(sub(S(3, e5), S(5, d1)), S(4, d3)), S(2, e4)), S(1, e2)),
    };
  } else {
    P.b = {
        sub(sub(add(sub(S(1, d1), S(5, e5)), S(3, d3)), S(4, e4)), S(2, e2)),
        sub(add(sub(add(S(2, d1), S(1, e5)), S(5, d3)), S(3, e4)), S(4, e2)),
        sub(add(sub(S(4, e5), S(3, d1)), add(S(2, d3), S(1, e4))), S(5, e2)),
        add(sub(add(S(4, d1), add(S(2, e5), S(1, d3))), S(5, e4)), S(3, e2)),
        add(sub(S(5, d1), S(3, e5)), add(S(4, d3), add(S(2, e4), S(1, e2)))),
    };
  }
  // symmetric_join gives A_k - i*sigma*b at output k for the forward power 1
  // and A_k + i*sigma*b for the inverse power 10.
  const int s = dir == Direction::Forward ? -1 : +1;
  P.sigma = {s, s, -s, s, s};
  P.b_has_i = false;
  return P;
}

template <class L, class V>
std::array<V, 11> direct_symmetric_11(L& ops, const std::array<V, 11>& y, const SymmetricConsts& c, Direction dir) {
  auto out = symmetric_join(ops, ds11_parts(ops, y, c, dir), root_power(1, dir, 11));
  std::array<V, 11> z;
  for (int k = 0; k < 11; ++k) z[k] = out[k];
  return z;
}

}  // namespace qfxgen

#endif
