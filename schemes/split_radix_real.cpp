#include "split_radix_real.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/butterflies.h"

namespace qfxgen {
namespace {

// ------------------------------------------------------------ orientation
//
// Orientation rules of the scheme (a component held negative stands for the
// negative of its node). Real parts: a sum or difference of equally oriented
// parts keeps their orientation; of a reversed and a plain part it is formed
// in the plain orientation. Negated imaginary parts: a sum of equally
// oriented parts keeps it; a sum of a reversed and a plain part is formed
// reversed (reversed minus plain); a difference of equally oriented parts is
// formed the other way round (second minus first) and so comes out reversed;
// a difference of a reversed and a plain part is their sum, in the first
// one's orientation. These make An = M0n + T2n, B's component T2n - M0n,
// Gn = T1n + T3n and H's component T3n - T1n, and the imaginary output forms
// that follow from them. (A real-part sum is held_sum's rule; the others
// differ from it where a difference of equally oriented parts is formed.)

struct Sums {
  RealKernel& K;

  HeldValue sum_re(HeldValue x, HeldValue y) { return held_sum(K, {term(x), term(y)}); }
  HeldValue diff_re(HeldValue x, HeldValue y) {
    if (x.neg == y.neg) return {K.sub(x.node, y.node), x.neg};
    return {K.add(x.node, y.node), x.neg};
  }
  HeldValue sum_nim(HeldValue x, HeldValue y) {
    if (x.neg == y.neg) return {K.add(x.node, y.node), x.neg};
    if (x.neg) return {K.sub(x.node, y.node), true};
    return {K.sub(y.node, x.node), true};
  }
  HeldValue diff_nim(HeldValue x, HeldValue y) {
    if (x.neg == y.neg) return {K.sub(y.node, x.node), !x.neg};
    return {K.add(x.node, y.node), x.neg};
  }

  HeldComplex add(const HeldComplex& x, const HeldComplex& y) {
    return carried(sum_re(x.re, y.re), sum_nim(nim(x), nim(y)));
  }
  HeldComplex sub(const HeldComplex& x, const HeldComplex& y) {
    return carried(diff_re(x.re, y.re), diff_nim(nim(x), nim(y)));
  }
  // The value re - i*n.
  static HeldComplex carried(HeldValue re, HeldValue n) { return {re, negated(n)}; }
};

// -i*H = Im H - i*Re H.
HeldComplex times_minus_i(const HeldComplex& h) { return {h.im, negated(h.re)}; }

// ------------------------------------------------------------ products
//
// A product k*v is a step of its own; a step of two products k1*v1 +- k2*v2
// is one sum or difference with its first term positive where the signs
// allow it (held_sum); in single precision each is one DoubleProductRule
// step, rounded once.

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

// rotate(): the twiddled term w^e * M (w = exp(-2*pi*i/n)) of a value M, for
// 0 < e < 3n/8, with Mr = Re M and Mn = nim(M):
//  - e = n/8 (pi/4): p = c*Mr and q = c*Mn, each a step; real part p - q,
//    negated imaginary part p + q.
//  - otherwise a rotation: real part cos(t)*Mr - sin(t)*Mn, negated
//    imaginary part sin(t)*Mr + cos(t)*Mn, each one step.
//  - above pi/2, w^e = -i*w^(e - n/4): the term is -(i*R) with R the
//    rotation by t - pi/2; i*R = Rn + i*Rr is formed (real part
//    sin'*Mr + cos'*Mn, negated imaginary part sin'*Mn - cos'*Mr) and both
//    components are carried reversed, so that the butterflies subtract it.
HeldComplex rotate(RealKernel& K, const HeldComplex& M, long e, int n) {
  const HeldValue Mr = M.re, Mn = nim(M);
  if (8 * e == n) {
    const HeldValue p = held_sum(K, {term(kCosPi4, Mr)}), q = held_sum(K, {term(kCosPi4, Mn)});
    return Sums::carried(held_sum(K, {term(p), term(q, -1)}), held_sum(K, {term(p), term(q)}));
  }
  if (4 * e < n) {
    std::string c, s;
    cos_sin_names(e, n, c, s);
    return Sums::carried(held_sum(K, {term(c, Mr), term(s, Mn, -1)}), held_sum(K, {term(s, Mr), term(c, Mn)}));
  }
  if (4 * e > n && 8 * e < 3 * n) {
    std::string c, s;
    cos_sin_names(e - n / 4, n, c, s);
    const HeldValue re = held_sum(K, {term(s, Mr), term(c, Mn)});
    const HeldValue nm = held_sum(K, {term(c, Mr, -1), term(s, Mn)});
    return Sums::carried(negated(re), negated(nm));
  }
  throw std::runtime_error("no twiddle form for w^" + std::to_string(e) + " of length " + std::to_string(n));
}

RealSpectrum real_module(RealKernel& K, const std::vector<HeldValue>& y) {
  switch (y.size()) {
    case 2: return butterflies_2_r()(K, y, 1, false);
    case 4: return butterflies_4_r()(K, y, 1, false);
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

}  // namespace

// ------------------------------------------------------------ modules

SplitRadixRealParts split_radix_real_parts(RealKernel& K, const std::vector<HeldValue>& y) {
  const int n = static_cast<int>(y.size());
  if (n != 8 && n != 16 && n != 32 && n != 64) throw std::runtime_error("SplitRadixReal of length " + std::to_string(n));
  if (!K.has_constant(kCosPi4)) throw std::runtime_error("SplitRadixReal needs cos(pi/4) in the table");
  const int L = n / 4;
  SplitRadixRealParts P;
  Sums S{K};

  // 1. The residue classes, each by the real-input module of length L.
  for (int r : {0, 2, 1, 3}) {
    std::vector<HeldValue> cls;
    for (int m = 0; m < L; ++m) cls.push_back(y[4 * m + r]);
    K.graph().note(std::string(module_name(L)) + " on class " + std::to_string(r) + " of " + std::to_string(n));
    P.M[r] = real_module(K, cls);
  }
  const RealSpectrum &M0 = P.M[0], &M1 = P.M[1], &M2 = P.M[2], &M3 = P.M[3];

  // 2. Twiddles of j = 1 .. L/2 - 1.
  P.T1.resize(L / 2);
  P.T2.resize(L / 2);
  P.T3.resize(L / 2);
  for (int j = 1; j < L / 2; ++j) {
    P.T2[j] = rotate(K, M2[j], 2 * j, n);
    P.T1[j] = rotate(K, M1[j], j, n);
    P.T3[j] = rotate(K, M3[j], 3 * j, n);
  }

  P.out.resize(n / 2 + 1);
  auto& X = P.out;

  // 3. j = 0: real values only.
  {
    const HeldValue A = S.sum_re(M0[0].re, M2[0].re), G = S.sum_re(M1[0].re, M3[0].re);
    X[0].re = S.sum_re(A, G);
    X[n / 2].re = S.diff_re(A, G);
    // X[N/4] = B - i*H with B = M0 - M2 and H = M1 - M3 real.
    X[n / 4] = Sums::carried(S.diff_re(M0[0].re, M2[0].re), S.diff_re(M1[0].re, M3[0].re));
  }

  // j = 1 .. L/2 - 1: four outputs each.
  for (int j = 1; j < L / 2; ++j) {
    const HeldComplex A = S.add(M0[j], P.T2[j]), B = S.sub(M0[j], P.T2[j]);
    const HeldComplex G = S.add(P.T1[j], P.T3[j]), H = S.sub(P.T1[j], P.T3[j]);
    const HeldComplex mH = times_minus_i(H);
    X[j] = S.add(A, G);
    X[n / 2 - j] = conj(S.sub(A, G));
    X[n / 4 + j] = S.add(B, mH);
    X[n / 4 - j] = conj(S.sub(B, mH));
  }

  // j = L/2: T2 = -i*M2 (no product), T1 = u - i*u, T3 = -v - i*v with the
  // single products u = c*M1, v = c*M3; X[N/8] = A + G, X[3N/8] = conj(A - G).
  {
    const int h = L / 2;
    const HeldValue u = held_sum(K, {term(kCosPi4, M1[h].re)}), v = held_sum(K, {term(kCosPi4, M3[h].re)});
    const HeldComplex T1 = Sums::carried(u, u), T3 = Sums::carried(negated(v), v);
    const HeldComplex A = Sums::carried(M0[h].re, M2[h].re);
    const HeldComplex G = S.add(T1, T3);
    X[n / 8] = S.add(A, G);
    X[3 * n / 8] = conj(S.sub(A, G));
  }
  return P;
}

RealSpectrum split_radix_real(RealKernel& K, const std::vector<HeldValue>& y, int root, bool) {
  const int n = static_cast<int>(y.size());
  const int r = ((root % n) + n) % n;
  if (r % 2 == 0) throw std::runtime_error("SplitRadixReal: root power not prime to the length");
  const RealSpectrum plain = split_radix_real_parts(K, y).out;
  if (r == 1) return plain;
  // With the root w^r, output k is the plain output r*k mod N, the conjugate
  // of the plain output N - (r*k mod N) above N/2: the same operations.
  RealSpectrum X(n / 2 + 1);
  for (int k = 0; k <= n / 2; ++k) {
    const int m = static_cast<int>((static_cast<long>(r) * k) % n);
    X[k] = 2 * m <= n ? plain[m] : conj(plain[n - m]);
  }
  return X;
}

RealSpectrum split_radix_real_8_rotated(RealKernel& K, const std::vector<HeldValue>& y, int root, bool) {
  if (y.size() != 8) throw std::runtime_error("SplitRadixReal_8 takes 8 values");
  const int r = ((root % 8) + 8) % 8;
  if (r == 1) return split_radix_real(K, y);
  if (r != 3) throw std::runtime_error("SplitRadixReal_8: no rotated form of the root w8^" + std::to_string(r));
  if (!K.has_constant(kCosPi4)) throw std::runtime_error("SplitRadixReal needs cos(pi/4) in the table");
  Sums S{K};
  RealSpectrum M[4];
  for (int c : {0, 2, 1, 3}) {
    K.graph().note("Butterflies_2_R on class " + std::to_string(c) + " of 8");
    M[c] = butterflies_2_r()(K, {y[c], y[c + 4]}, 1, false);
  }
  RealSpectrum X(5);
  const HeldValue A0 = S.sum_re(M[0][0].re, M[2][0].re), G0 = S.sum_re(M[1][0].re, M[3][0].re);
  X[0].re = S.sum_re(A0, G0);
  X[4].re = S.diff_re(A0, G0);
  // w8^6 = +i: X[2] = B + i*H.
  X[2] = {S.diff_re(M[0][0].re, M[2][0].re), S.diff_re(M[1][0].re, M[3][0].re)};
  // T1 = w8^3*F1 = -u - i*u, T3 = w8^9*F3 = v - i*v, A = F0 + i*F2 (w8^6 = +i);
  // G = T3 + T1.
  const HeldValue u = held_sum(K, {term(kCosPi4, M[1][1].re)}), v = held_sum(K, {term(kCosPi4, M[3][1].re)});
  const HeldComplex T1 = Sums::carried(negated(u), u), T3 = Sums::carried(v, v);
  const HeldComplex A = Sums::carried(M[0][1].re, negated(M[2][1].re));
  const HeldComplex G = S.add(T3, T1);
  X[1] = S.add(A, G);
  X[3] = conj(S.sub(A, G));
  return X;
}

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

}  // namespace qfxgen
