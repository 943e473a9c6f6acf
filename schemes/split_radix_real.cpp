#include "split_radix_real.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {
namespace {

// ------------------------------------------------------------ carried sums
//
// Orientation rules (value = sign * node). Real parts: a sum or difference
// of equally oriented parts keeps their orientation; of a reversed and a
// plain part it is formed in the plain orientation. Negated imaginary parts:
// a sum of equally oriented parts keeps it; a sum of a reversed and a plain
// part is formed reversed (reversed minus plain); a difference of equally
// oriented parts is formed the other way round (second minus first) and so
// comes out reversed; a difference of a reversed and a plain part is their
// sum, in the first one's orientation. These make An = M0n + T2n,
// B's component T2n - M0n, Gn = T1n + T3n and H's component T3n - T1n, and
// the imaginary output forms that follow from them.

struct Sums {
  RealKernel& K;

  Comp sum_re(Comp x, Comp y) {
    if (x.sign == y.sign) return {K.add(x.node, y.node), x.sign};
    if (x.sign > 0) return {K.sub(x.node, y.node), +1};
    return {K.sub(y.node, x.node), +1};
  }
  Comp diff_re(Comp x, Comp y) {
    if (x.sign == y.sign) return {K.sub(x.node, y.node), x.sign};
    return {K.add(x.node, y.node), x.sign};
  }
  Comp sum_nim(Comp x, Comp y) {
    if (x.sign == y.sign) return {K.add(x.node, y.node), x.sign};
    if (x.sign < 0) return {K.sub(x.node, y.node), -1};
    return {K.sub(y.node, x.node), -1};
  }
  Comp diff_nim(Comp x, Comp y) {
    if (x.sign == y.sign) return {K.sub(y.node, x.node), -x.sign};
    return {K.add(x.node, y.node), x.sign};
  }

  Carried add(const Carried& x, const Carried& y) { return {sum_re(x.re, y.re), sum_nim(x.nim, y.nim)}; }
  Carried sub(const Carried& x, const Carried& y) { return {diff_re(x.re, y.re), diff_nim(x.nim, y.nim)}; }
};

Carried conj(Carried v) {
  v.nim.sign = -v.nim.sign;
  return v;
}

// -i*H = -Hn - i*Hr: the negated imaginary part becomes the real part with
// its sign changed, the real part the negated imaginary part.
Carried times_minus_i(const Carried& h) { return {{h.nim.node, -h.nim.sign}, h.re}; }

// ------------------------------------------------------------ products

// One term k*v of a step: table constant k (positive), the carried value v
// and the sign the formula gives the term.
struct Term {
  std::string constant;
  Comp v;
  int sign;
};

// A step of two products: k1*v1 +- k2*v2, formed as one sum or difference of
// the two products with its first term positive where the signs allow it
// (both negative: their sum, carried reversed). In single precision one
// DoubleProductRule step, rounded once.
Comp step2(RealKernel& K, const Term& t1, const Term& t2) {
  const int e1 = t1.sign * t1.v.sign, e2 = t2.sign * t2.v.sign;
  const Bindings b{{"u1", t1.v.node}, {"u2", t2.v.node}};
  const std::string p1 = t1.constant + "*u1", p2 = t2.constant + "*u2";
  if (e1 > 0 && e2 > 0) return {K.value(p1 + " + " + p2, b), +1};
  if (e1 > 0) return {K.value(p1 + " - " + p2, b), +1};
  if (e2 > 0) return {K.value(p2 + " - " + p1, b), +1};
  return {K.value(p1 + " + " + p2, b), -1};
}

// One product k*v, a step by itself.
Comp step1(RealKernel& K, const std::string& constant, Comp v) {
  return {K.value(constant + "*u", {{"u", v.node}}), v.sign};
}

// A plain sum p +- q of two rounded products with their first term positive
// where the signs allow it.
Comp plain2(RealKernel& K, Comp p, int sp, Comp q, int sq) {
  const int e1 = sp * p.sign, e2 = sq * q.sign;
  if (e1 > 0 && e2 > 0) return {K.add(p.node, q.node), +1};
  if (e1 > 0) return {K.sub(p.node, q.node), +1};
  if (e2 > 0) return {K.sub(q.node, p.node), +1};
  return {K.add(p.node, q.node), -1};
}

const char* kCosPi4 = "cos_pi_4";

// The angle pi*m/d of 2*pi*e/n in lowest terms.
void angle_of(long e, int n, int& m, int& d) {
  const long g = std::gcd(2 * e, static_cast<long>(n));
  m = static_cast<int>(2 * e / g);
  d = static_cast<int>(n / g);
}

// Table names of cos(t) and sin(t) for t = 2*pi*e/n strictly between 0 and
// pi/2, t != pi/4: above pi/4 the cosine and sine of pi/2 - t exchange roles.
void cos_sin_names(long e, int n, std::string& cos_t, std::string& sin_t) {
  if (8 * e < n) {
    int m, d;
    angle_of(e, n, m, d);
    cos_t = split_radix_cos_name(m, d);
    sin_t = split_radix_sin_name(m, d);
    return;
  }
  if (8 * e > n && 4 * e < n) {
    int m, d;
    angle_of(n / 4 - e, n, m, d);
    cos_t = split_radix_sin_name(m, d);
    sin_t = split_radix_cos_name(m, d);
    return;
  }
  throw std::runtime_error("no rotation constants for the angle 2*pi*" + std::to_string(e) + "/" + std::to_string(n));
}

// The twiddled term w^e * M (w = exp(-2*pi*i/n)) of a carried value M, for
// 0 < e < 3n/8:
//  - e = n/8 (pi/4): p = c*Mr and q = c*Mn, each a step; real part p - q,
//    negated imaginary part p + q.
//  - otherwise a rotation: real part cos(t)*Mr - sin(t)*Mn, negated
//    imaginary part sin(t)*Mr + cos(t)*Mn, each one step.
//  - above pi/2, w^e = -i*w^(e - n/4): the term is -(i*R) with R the
//    rotation by t - pi/2; i*R = Rn + i*Rr is formed (real part
//    sin'*Mr + cos'*Mn, negated imaginary part sin'*Mn - cos'*Mr) and both
//    components are carried reversed, so that the butterflies subtract it.
Carried twiddle(RealKernel& K, const Carried& M, long e, int n) {
  if (8 * e == n) {
    const Comp p = step1(K, kCosPi4, M.re), q = step1(K, kCosPi4, M.nim);
    return {plain2(K, p, +1, q, -1), plain2(K, p, +1, q, +1)};
  }
  if (4 * e < n) {
    std::string c, s;
    cos_sin_names(e, n, c, s);
    return {step2(K, {c, M.re, +1}, {s, M.nim, -1}), step2(K, {s, M.re, +1}, {c, M.nim, +1})};
  }
  if (4 * e > n && 8 * e < 3 * n) {
    std::string c, s;
    cos_sin_names(e - n / 4, n, c, s);
    Comp re = step2(K, {s, M.re, +1}, {c, M.nim, +1});
    Comp nim = step2(K, {c, M.re, -1}, {s, M.nim, +1});
    re.sign = -re.sign;
    nim.sign = -nim.sign;
    return {re, nim};
  }
  throw std::runtime_error("no twiddle form for w^" + std::to_string(e) + " of length " + std::to_string(n));
}

HalfSpectrum real_module(RealKernel& K, const std::vector<int>& y) {
  switch (y.size()) {
    case 2: return butterflies_2_r(K, y);
    case 4: return butterflies_4_r(K, y);
    case 8:
    case 16: return split_radix_real(K, y);
  }
  throw std::runtime_error("no real-input module of length " + std::to_string(y.size()));
}

const char* module_name(size_t l) {
  switch (l) {
    case 2: return "Butterflies_2_R";
    case 4: return "Butterflies_4_R";
    case 8: return "SplitRadixReal_8";
    case 16: return "SplitRadixReal_16";
  }
  return "?";
}

Comp real_bin(int node) { return {node, +1}; }

}  // namespace

// ------------------------------------------------------------ modules

HalfSpectrum butterflies_2_r(RealKernel& K, const std::vector<int>& y) {
  if (y.size() != 2) throw std::runtime_error("Butterflies_2_R takes two values");
  HalfSpectrum h;
  h.length = 2;
  h.bin = {{real_bin(K.add(y[0], y[1])), {}}, {real_bin(K.sub(y[0], y[1])), {}}};
  return h;
}

HalfSpectrum butterflies_4_r(RealKernel& K, const std::vector<int>& y) {
  if (y.size() != 4) throw std::runtime_error("Butterflies_4_R takes four values");
  const int a = K.add(y[0], y[2]), b = K.sub(y[0], y[2]);
  const int c = K.add(y[1], y[3]), d = K.sub(y[1], y[3]);
  HalfSpectrum h;
  h.length = 4;
  // X[1] = b - i*d: real part b, negated imaginary part d.
  h.bin = {{real_bin(K.add(a, c)), {}}, {real_bin(b), real_bin(d)}, {real_bin(K.sub(a, c)), {}}};
  return h;
}

SplitRadixRealParts split_radix_real_parts(RealKernel& K, const std::vector<int>& y) {
  const int n = static_cast<int>(y.size());
  if (n != 8 && n != 16 && n != 32 && n != 64) throw std::runtime_error("SplitRadixReal of length " + std::to_string(n));
  if (!K.has_constant(kCosPi4)) throw std::runtime_error("SplitRadixReal needs cos(pi/4) in the table");
  const int L = n / 4;
  SplitRadixRealParts P;
  Sums S{K};

  // 1. The residue classes, each by the real-input module of length L.
  for (int r : {0, 2, 1, 3}) {
    std::vector<int> cls;
    for (int m = 0; m < L; ++m) cls.push_back(y[4 * m + r]);
    K.graph().note(std::string(module_name(L)) + " on class " + std::to_string(r) + " of " + std::to_string(n));
    P.M[r] = real_module(K, cls);
  }
  const HalfSpectrum &M0 = P.M[0], &M1 = P.M[1], &M2 = P.M[2], &M3 = P.M[3];

  // 2. Twiddles of j = 1 .. L/2 - 1.
  P.T1.resize(L / 2);
  P.T2.resize(L / 2);
  P.T3.resize(L / 2);
  for (int j = 1; j < L / 2; ++j) {
    P.T2[j] = twiddle(K, M2.bin[j], 2 * j, n);
    P.T1[j] = twiddle(K, M1.bin[j], j, n);
    P.T3[j] = twiddle(K, M3.bin[j], 3 * j, n);
  }

  P.out.length = n;
  P.out.bin.resize(n / 2 + 1);
  auto& X = P.out.bin;

  // 3. j = 0: real values only.
  {
    const Comp A = S.sum_re(M0.bin[0].re, M2.bin[0].re), G = S.sum_re(M1.bin[0].re, M3.bin[0].re);
    X[0].re = S.sum_re(A, G);
    X[n / 2].re = S.diff_re(A, G);
    // X[N/4] = B - i*H with B = M0 - M2 and H = M1 - M3 real.
    X[n / 4] = {S.diff_re(M0.bin[0].re, M2.bin[0].re), S.diff_re(M1.bin[0].re, M3.bin[0].re)};
  }

  // j = 1 .. L/2 - 1: four outputs each.
  for (int j = 1; j < L / 2; ++j) {
    const Carried A = S.add(M0.bin[j], P.T2[j]), B = S.sub(M0.bin[j], P.T2[j]);
    const Carried G = S.add(P.T1[j], P.T3[j]), H = S.sub(P.T1[j], P.T3[j]);
    const Carried mH = times_minus_i(H);
    X[j] = S.add(A, G);
    X[n / 2 - j] = conj(S.sub(A, G));
    X[n / 4 + j] = S.add(B, mH);
    X[n / 4 - j] = conj(S.sub(B, mH));
  }

  // j = L/2: T2 = -i*M2 (no product), T1 = u - i*u, T3 = -v - i*v with the
  // single products u = c*M1, v = c*M3; X[N/8] = A + G, X[3N/8] = conj(A - G).
  {
    const int h = L / 2;
    const Comp u = step1(K, kCosPi4, M1.bin[h].re), v = step1(K, kCosPi4, M3.bin[h].re);
    const Carried T1{u, u}, T3{{v.node, -v.sign}, v};
    const Carried A{M0.bin[h].re, M2.bin[h].re};
    const Carried G = S.add(T1, T3);
    X[n / 8] = S.add(A, G);
    X[3 * n / 8] = conj(S.sub(A, G));
  }
  return P;
}

HalfSpectrum split_radix_real(RealKernel& K, const std::vector<int>& y) { return split_radix_real_parts(K, y).out; }

// ------------------------------------------------------------ constants

std::string split_radix_cos_name(int m, int d) {
  return "cos_" + (m == 1 ? std::string() : std::to_string(m)) + "pi_" + std::to_string(d);
}
std::string split_radix_sin_name(int m, int d) {
  return "sin_" + (m == 1 ? std::string() : std::to_string(m)) + "pi_" + std::to_string(d);
}

std::vector<std::string> split_radix_real_constant_names(int n) {
  std::vector<std::string> v{kCosPi4};
  for (int e = 1; 8 * e < n; ++e) {
    int m, d;
    angle_of(e, n, m, d);
    v.push_back(split_radix_cos_name(m, d));
    v.push_back(split_radix_sin_name(m, d));
  }
  return v;
}

void split_radix_real_constants(RealKernel& K, int n, const std::vector<std::string>& order,
                                const std::vector<std::string>& printed) {
  if (order.size() != printed.size()) throw std::runtime_error("a printed value for every constant");
  const std::vector<std::string> names = split_radix_real_constant_names(n);
  if (std::set<std::string>(order.begin(), order.end()) != std::set<std::string>(names.begin(), names.end()) ||
      order.size() != names.size())
    throw std::runtime_error("SplitRadixReal of length " + std::to_string(n) + ": the table needs cos(pi/4) and " +
                             "the cosine and sine of every multiple of 2*pi/N below pi/4, each once");
  for (size_t i = 0; i < order.size(); ++i) {
    // name: (cos|sin)_[m]pi_d, the angle pi*m/d = 2*pi*m/(2d).
    const std::string& c = order[i];
    const size_t pi = c.find("pi_");
    const std::string ms = c.substr(4, pi - 4);
    const long m = ms.empty() ? 1 : std::stol(ms), d = std::stol(c.substr(pi + 3));
    const double v = c[0] == 'c' ? cos2pi_f64(m, 2 * d) : sin2pi_f64(m, 2 * d);
    K.constant(c, printed_f64(c + " of length " + std::to_string(n), v, printed[i]));
  }
}

// ------------------------------------------------------------ outputs

void split_radix_real_outputs(RealKernel& K, const HalfSpectrum& X, const std::vector<int>& negated) {
  const int n = X.length;
  const std::set<int> listed(negated.begin(), negated.end());
  std::set<int> formed;
  for (int k = 0; k <= n / 2; ++k) {
    const Comp re = X.bin[k].re;
    if (re.sign != +1) throw std::runtime_error("Re X[" + std::to_string(k) + "] carried reversed");
    K.out(Slot::re(k), re.node);
    if (k == 0 || k == n / 2) continue;
    // Im X[k] = -nim: 0 - s*node for a plain component, s*node for a reversed one.
    const Comp nim = X.bin[k].nim;
    const bool neg = nim.sign > 0;
    if (neg) formed.insert(k);
    K.out(Slot::im(k), nim.node, neg);
  }
  if (formed != listed) {
    std::string got;
    for (int k : formed) got += " " + std::to_string(k);
    throw std::runtime_error("SplitRadixReal of length " + std::to_string(n) +
                             ": imaginary parts formed as 0 - s*v are at" + got + ", not as listed");
  }
}

void expect_split_radix_output(RealKernel& K, const HalfSpectrum& X, Slot s, const std::string& text,
                               const Bindings& b) {
  const OutputText o = parse_output(text);
  const int v = K.value(o.sum, b);
  const Comp c = s.kind == Slot::Re ? X.bin.at(s.k).re : X.bin.at(s.k).nim;
  // A real part is s*v of a plain component; an imaginary part is 0 - s*v of
  // a plain negated imaginary part, s*v of a reversed one.
  const bool want_neg = s.kind == Slot::Im && c.sign > 0;
  const bool ok = s.kind == Slot::Re ? (c.sign > 0 && !o.negated) : (o.negated == want_neg);
  if (v != c.node || !ok)
    throw std::runtime_error(K.spec().name + ": " + s.text() + " is not formed as " + text);
}

void expect_split_radix_value(RealKernel& K, const std::string& what, Comp v, const std::string& formula, int sign,
                              const Bindings& b) {
  if (K.value(formula, b) != v.node || v.sign != sign)
    throw std::runtime_error(K.spec().name + ": " + what + " is not " + (sign < 0 ? "reversed " : "") + formula);
}

}  // namespace qfxgen
