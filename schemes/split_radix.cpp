#include "schemes/split_radix.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/butterflies.h"

namespace qfxgen {
namespace {

// -i*H = Im H - i*Re H.
HeldComplex times_minus_i(const HeldComplex& h) { return {h.im, negated(h.re)}; }

// ------------------------------------------------------------ products
//
// A product k*v is a step of its own; a step of two products k1*v1 +- k2*v2
// is one sum or difference with its first term positive where the signs
// allow it (held_sum); in single precision each is one DoubleProductRule
// step, rounded once.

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
    const HeldValue p = held_sum(K, {term(kSplitRadixCosPi4, Mr)}), q = held_sum(K, {term(kSplitRadixCosPi4, Mn)});
    return SplitRadixSums::carried(held_sum(K, {term(p), term(q, -1)}), held_sum(K, {term(p), term(q)}));
  }
  if (4 * e < n) {
    std::string c, s;
    cos_sin_names(e, n, c, s);
    return SplitRadixSums::carried(held_sum(K, {term(c, Mr), term(s, Mn, -1)}),
                                   held_sum(K, {term(s, Mr), term(c, Mn)}));
  }
  if (4 * e > n && 8 * e < 3 * n) {
    std::string c, s;
    cos_sin_names(e - n / 4, n, c, s);
    const HeldValue re = held_sum(K, {term(s, Mr), term(c, Mn)});
    const HeldValue nm = held_sum(K, {term(c, Mr, -1), term(s, Mn)});
    return SplitRadixSums::carried(negated(re), negated(nm));
  }
  throw std::runtime_error("no twiddle form for w^" + std::to_string(e) + " of length " + std::to_string(n));
}

RealSpectrum real_module(RealKernel& K, const std::vector<HeldValue>& y) {
  switch (y.size()) {
    case 2: return butterflies_2_r()(K, y, ModuleCall{1});
    case 4: return butterflies_4_r()(K, y, ModuleCall{1});
    case 8:
    case 16: return split_radix_r(K, y);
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

SplitRadixRParts split_radix_r_parts(RealKernel& K, const std::vector<HeldValue>& y) {
  const int n = static_cast<int>(y.size());
  if (n != 8 && n != 16 && n != 32 && n != 64)
    throw std::runtime_error("SplitRadixReal of length " + std::to_string(n));
  if (!K.has_constant(kSplitRadixCosPi4)) throw std::runtime_error("SplitRadixReal needs cos(pi/4) in the table");
  const int L = n / 4;
  SplitRadixRParts P;
  SplitRadixSums S{K};

  // 1. The residue classes, each by the real-input module of length L.
  for (int r : {0, 2, 1, 3}) {
    std::vector<HeldValue> cls;
    for (int m = 0; m < L; ++m) cls.push_back(y[4 * m + r]);
    P.M[r] =
        instance(K.graph(), std::string(module_name(L)) + " on class " + std::to_string(r) + " of " + std::to_string(n),
                 [&] { return real_module(K, cls); });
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
    X[n / 4] = SplitRadixSums::carried(S.diff_re(M0[0].re, M2[0].re), S.diff_re(M1[0].re, M3[0].re));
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
    const HeldValue u = held_sum(K, {term(kSplitRadixCosPi4, M1[h].re)});
    const HeldValue v = held_sum(K, {term(kSplitRadixCosPi4, M3[h].re)});
    const HeldComplex T1 = SplitRadixSums::carried(u, u), T3 = SplitRadixSums::carried(negated(v), v);
    const HeldComplex A = SplitRadixSums::carried(M0[h].re, M2[h].re);
    const HeldComplex G = S.add(T1, T3);
    X[n / 8] = S.add(A, G);
    X[3 * n / 8] = conj(S.sub(A, G));
  }
  return P;
}

RealSpectrum split_radix_r(RealKernel& K, const std::vector<HeldValue>& y, const ModuleCall& call) {
  const int n = static_cast<int>(y.size());
  const int r = reduce(call.power, n);
  if (r % 2 == 0) throw std::runtime_error("SplitRadixReal: root power not prime to the length");
  const RealSpectrum plain = split_radix_r_parts(K, y).out;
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

// ------------------------------------------------------------ constants

std::string split_radix_cos_name(int m, int d) {
  return "cos_" + (m == 1 ? std::string() : std::to_string(m)) + "pi_" + std::to_string(d);
}
std::string split_radix_sin_name(int m, int d) {
  return "sin_" + (m == 1 ? std::string() : std::to_string(m)) + "pi_" + std::to_string(d);
}

std::vector<std::string> split_radix_r_constant_names(int n) {
  std::vector<std::string> v{kSplitRadixCosPi4};
  for (int e = 1; 8 * e < n; ++e) {
    int m, d;
    angle_of(e, n, m, d);
    v.push_back(split_radix_cos_name(m, d));
    v.push_back(split_radix_sin_name(m, d));
  }
  return v;
}

void split_radix_r_constants(RealKernel& K, int n, const std::vector<std::string>& order,
                                const std::vector<std::string>& printed) {
  if (order.size() != printed.size()) throw std::runtime_error("a printed value for every constant");
  const std::vector<std::string> names = split_radix_r_constant_names(n);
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

// ------------------------------------------------------------ the Hermitian-input form

namespace {

bool power_of_two_at_least(int n, int least) {
  if (n < least) return false;
  while (n % 2 == 0) n /= 2;
  return n == 1;
}

std::vector<HeldValue> butterflies_4(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
  return instance(K.graph(), "Butterflies_4_H", [&] { return butterflies_4_h(K, Y, call.power); });
}

// A split step as a module instance named `name`: its even half is `even`,
// its odd bins take the form `odd`.
std::vector<HeldValue> split_step(RealKernel& K, const HermitianSpectrum& Y, const std::string& name,
                                  const Module<HermitianInputForm>& even, OddBinForm odd) {
  return instance(K.graph(), name, [&] { return hermitian_split_step(K, Y, even, odd); });
}

std::vector<HeldValue> cooley_tukey_8(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall&) {
  return split_step(K, Y, "CooleyTukey_8_H", {"Butterflies_4_H", 4, butterflies_4}, OddBinForm::Quarter);
}

std::vector<HeldValue> cooley_tukey_16(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall&) {
  return split_step(K, Y, "CooleyTukey_16_H", {"CooleyTukey_8_H", 8, cooley_tukey_8}, OddBinForm::Quarter);
}

std::vector<HeldValue> cooley_tukey_32(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall&) {
  return split_step(K, Y, "CooleyTukey_32_H", {"CooleyTukey_16_H", 16, cooley_tukey_16}, OddBinForm::Quarter);
}

// The even half of CooleyTukey_64_H: a step of length 32 over
// CooleyTukey_16_H whose odd part takes the pair form.
std::vector<HeldValue> pair_step_32(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall&) {
  return split_step(K, Y, "HermitianSplitStep of length 32 with OddBinPairForm",
                    {"CooleyTukey_16_H", 16, cooley_tukey_16}, OddBinForm::Pair);
}

std::vector<HeldValue> cooley_tukey_64(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall&) {
  return split_step(K, Y, "CooleyTukey_64_H", {"", 32, pair_step_32}, OddBinForm::Quarter);
}

}  // namespace

// ------------------------------------------------------------ rotations

HeldComplex inverse_rotation(RealKernel& K, const HeldComplex& v, int m, int L) {
  if (m < 0 || 2 * m >= L) throw std::runtime_error("a rotation outside the upper half plane");
  if (m == 0) return v;
  if (4 * m == L) return {negated(v.im), v.re};
  if (8 * m == L || 8 * m == 3 * L) {
    const std::string c = table_cos(K, 1, 8).entry;
    const HeldValue p = held_sum(K, {term(c, v.re)}), q = held_sum(K, {term(c, v.im)});
    if (8 * m == L) return {held_sum(K, {term(p), term(q, -1)}), held_sum(K, {term(p), term(q)})};
    return {held_sum(K, {term(p, -1), term(q, -1)}), held_sum(K, {term(p), term(q, -1)})};
  }
  return rotate_inverse(K, v, m, L);
}

// ------------------------------------------------------------ the complex inverse DFT

std::vector<HeldComplex> inverse_dft_radix2(RealKernel& K, const std::vector<HeldComplex>& a) {
  const int m = static_cast<int>(a.size());
  if (!power_of_two_at_least(m, 1)) throw std::runtime_error("a radix-2 inverse DFT of a length not a power of two");
  if (m == 1) return a;
  std::vector<HeldComplex> s, d;
  for (int j = 0; j < m / 2; ++j) {
    s.push_back(held_cadd(K, a[j], a[j + m / 2]));
    d.push_back(inverse_rotation(K, held_csub(K, a[j], a[j + m / 2]), j, m));
  }
  const std::vector<HeldComplex> even = inverse_dft_radix2(K, s), odd = inverse_dft_radix2(K, d);
  std::vector<HeldComplex> o(m);
  for (int q = 0; q < m / 2; ++q) {
    o[2 * q] = even[q];
    o[2 * q + 1] = odd[q];
  }
  return o;
}

// ------------------------------------------------------------ odd-bin parts

std::vector<HeldValue> odd_bin_quarter_form(RealKernel& K, const std::vector<HeldComplex>& odd, int L) {
  if (!power_of_two_at_least(L, 8) || static_cast<int>(odd.size()) != L / 4)
    throw std::runtime_error("OddBinQuarterForm of length " + std::to_string(L) + ": L/4 odd bins");
  const int q = L / 4;
  // Bin k (odd) is odd[(k - 1) / 2]; a bin above L/2 is the conjugate of its mirror.
  std::vector<HeldComplex> a;
  for (int m = 0; m < q; ++m) {
    const int k = 4 * m + 1;
    a.push_back(2 * k < L ? odd[(k - 1) / 2] : conj(odd[(L - k - 1) / 2]));
  }
  const std::vector<HeldComplex> o = inverse_dft_radix2(K, a);
  std::vector<HeldValue> t(2 * q);
  for (int n = 0; n < q; ++n) {
    const HeldComplex z = inverse_rotation(K, o[n], n, L);
    t[n] = z.re;
    t[n + q] = negated(z.im);
  }
  return t;
}

std::vector<HeldValue> odd_bin_pair_form(RealKernel& K, const std::vector<HeldComplex>& odd, int L) {
  if (!power_of_two_at_least(L, 16) || static_cast<int>(odd.size()) != L / 4)
    throw std::runtime_error("OddBinPairForm of length " + std::to_string(L) + ": L/4 odd bins");
  // Y_j = odd[(j - 1) / 2]; the pairs (j, L/2 - j) for the odd j < L/4.
  std::vector<HeldComplex> P, M;
  for (int j = 1; 4 * j < L; j += 2) {
    const HeldComplex y = odd[(j - 1) / 2], mirror = conj(odd[(L / 2 - j - 1) / 2]);
    P.push_back(held_cadd(K, y, mirror));
    M.push_back(inverse_rotation(K, held_csub(K, y, mirror), j, L));
  }
  const std::vector<HeldValue> tp = odd_bin_quarter_form(K, P, L / 2), tm = odd_bin_quarter_form(K, M, L / 2);
  std::vector<HeldValue> u(L / 2);
  for (int q = 0; q < L / 4; ++q) {
    u[2 * q] = tp[q];
    u[2 * q + 1] = tm[q];
  }
  return u;
}

// ------------------------------------------------------------ the split step and the modules

std::vector<HeldValue> hermitian_split_step(RealKernel& K, const HermitianSpectrum& Y,
                                            const Module<HermitianInputForm>& even,
                                            OddBinForm odd) {
  const int L = Y.length;
  if (!power_of_two_at_least(L, 8)) throw std::runtime_error("HermitianSplitStep of a length below 8");
  std::vector<HeldComplex> yo;
  for (int k = 1; k < L / 2; k += 2) yo.push_back(Y.bins[k]);
  const std::vector<HeldValue> E = even(K, spectrum_part(Y, L / 2, 0, 2), ModuleCall{1});
  const std::vector<HeldValue> t =
      odd == OddBinForm::Quarter ? odd_bin_quarter_form(K, yo, L) : odd_bin_pair_form(K, yo, L);
  if (static_cast<int>(E.size()) != L / 2 || static_cast<int>(t.size()) != L / 2)
    throw std::runtime_error("HermitianSplitStep: the halves have the wrong lengths");
  std::vector<HeldValue> x(L);
  for (int n = 0; n < L / 2; ++n) {
    x[n] = held_sum(K, {term(E[n]), term(t[n])});
    x[n + L / 2] = held_sum(K, {term(E[n]), term(t[n], -1)});
  }
  return x;
}

std::vector<HeldValue> split_radix_h(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
  const int L = Y.length;
  if (call.power % 2 == 0) throw std::runtime_error("a rotation of a power-of-two module must be odd");
  std::vector<HeldValue> x;
  switch (L) {
    case 8: x = cooley_tukey_8(K, Y, ModuleCall{1}); break;
    case 16: x = cooley_tukey_16(K, Y, ModuleCall{1}); break;
    case 32: x = cooley_tukey_32(K, Y, ModuleCall{1}); break;
    case 64: x = cooley_tukey_64(K, Y, ModuleCall{1}); break;
    default: throw std::runtime_error("no real-output Cooley-Tukey module of length " + std::to_string(L));
  }
  return rotate_outputs(x, call.power);
}

Bindings split_radix_h_bindings(const HermitianSpectrum& S) {
  const int half = S.length / 2;
  Bindings b{{"X0", S.bins[0].re.v.node}, {"X" + std::to_string(half), S.bins[half].re.v.node}};
  for (int k = 1; k < half; ++k) {
    b["D" + std::to_string(k) + "re"] = S.bins[k].re.v.node;
    b["D" + std::to_string(k) + "im"] = S.bins[k].im.v.node;
  }
  return b;
}

}  // namespace qfxgen
