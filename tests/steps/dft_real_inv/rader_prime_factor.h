// The real inverse Rader kernels of lengths 31 and 43 (RaderWinograd_31_H,
// both transforms of length 30 prime-factor transforms 2 x 3 x 5;
// RaderWinograd_43_H, both of length 42 prime-factor transforms over
// 7-point and 3-point modules): every output bit for bit against the
// kernels' steps written out here from their documentation (the index maps,
// the modules and their inputs, the products with the kernel spectrum and
// the folded pairs of 43, the joining of the even and odd bins, the rounding
// points of the single-precision steps and the sums of 31 formed in double
// inside the sine rows), in every format and at every flag; the symmetries
// that the real and the imaginary parts give bit for bit; the signs of zero
// outputs; the lone bins; the accuracy of random spectra; and the Legendre
// spectrum of 31 whose outputs at flag 4 are +-1 exactly.
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_RADER_PRIME_FACTOR_H
#define QFX_TEST_STEPS_DFT_REAL_INV_RADER_PRIME_FACTOR_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "direct_rows.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"

namespace {
namespace rader_prime_factor {

using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::inverse_kernel_name;
using qfxtest::inverse_scale;
using qfxtest::run_inverse;
using qfxtest::same_bits;

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};

// The lengths of this file's kernels.
const int kLengths[] = {31, 43};

// ---------------------------------------------------------------- step arithmetic
//
// A step is evaluated in double from the element values widened exactly and
// rounded once; a plain sum or difference stays in the element precision
// (the arithmetic and the DirectSymmetric rows of direct_rows.h).

using qfxtest::rows::Cx;
using qfxtest::rows::D;
using qfxtest::rows::R;
using qfxtest::rows::conj;
using qfxtest::rows::rows_h;
using qfxtest::rows::rows_inverse;
using qfxtest::rows::rows_r;

// ---------------------------------------------------------------- length 31

// The printed constants of the length-31 table.
const double kHalf = 0.5, kH = 0.8660254037844386;
const double kC1 = 0.8090169943749475, kC2 = 0.30901699437494745, kS1 = 0.5877852522924731,
             kS2 = 0.9510565162951535;  // cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5)
const double kM0 = 0.03333333333333333, kMh = 0.1855921454276674;
// 2|Re B[k]|/30, 2|Im B[k]|/30 and their signs, k = 1 .. 14.
struct Pair31 {
  double re, im;
  int sre, sim;
};
const Pair31 kPairs31[14] = {
    {0.3690354256607867, 0.03988273291964531, +1, -1},   {0.3711833750943932, 0.0008245188371257438, +1, -1},
    {0.3113406289275034, 0.20210094150400285, -1, +1},   {0.057732967694591485, 0.36666699090448956, +1, +1},
    {0.26685240283098827, 0.2580069240952765, -1, +1},   {0.30349444463155195, 0.21370283071490567, +1, -1},
    {0.031416009621091305, 0.36985241937462743, -1, -1}, {0.2243441278127178, 0.2957152178933792, -1, +1},
    {0.12276133942171241, 0.35029620511956006, -1, -1},  {0.3417205692768941, 0.1449304326594425, +1, +1},
    {0.3676914951710987, 0.05080100546858957, -1, -1},   {0.3484386235098738, 0.127938670558679, +1, +1},
    {0.05921312239730459, 0.36643087194413576, +1, +1},  {0.18536257780875892, 0.3215874570406464, -1, +1},
};
const int kCosets31[5][3] = {{1, 5, 25}, {2, 10, 19}, {4, 20, 7}, {8, 9, 14}, {16, 18, 28}};

// cos(2 pi m/5) and sin(2 pi m/5) from the printed magnitudes.
double cos5(int m) {
  m = ((m % 5) + 5) % 5;
  return m == 0 ? 1.0 : (m == 1 || m == 4) ? kC2 : -kC1;
}
double sin5(int m) {
  m = ((m % 5) + 5) % 5;
  return m == 0 ? 0.0 : m == 1 ? kS2 : m == 2 ? kS1 : m == 3 ? -kS1 : -kS2;
}

// The real 15-point transform of value(9^t mod 31): a 3-point module per
// coset, a real and a complex 5-point module over the cosets.
template <class T, class Value>
std::vector<Cx<T>> forward15(Value value) {
  T sum[5];
  Cx<T> bin[5];
  for (int j = 0; j < 5; ++j) {
    const T e0 = value(kCosets31[j][0]), e1 = value(kCosets31[j][1]), e2 = value(kCosets31[j][2]);
    const T t = e1 + e2, d = e1 - e2;
    sum[j] = e0 + t;
    bin[j] = {R<T>(D(e0) - kHalf * D(t)), R<T>(kH * D(d))};
  }
  // Real module on the sums.
  Cx<T> W0[5];
  {
    const T s1 = sum[1] + sum[4], s2 = sum[2] + sum[3], d1 = sum[1] - sum[4], d2 = sum[2] - sum[3];
    W0[0] = {(sum[0] + s1) + s2, T(0)};
    for (int m = 1; m <= 2; ++m) {
      W0[m] = {R<T>(D(sum[0]) + cos5(m) * D(s1) + cos5(2 * m) * D(s2)), R<T>(sin5(m) * D(d1) + sin5(2 * m) * D(d2))};
      W0[5 - m] = conj(W0[m]);
    }
  }
  // Complex module on the bins, root exp(+2 pi i/5).
  Cx<T> W1[5];
  {
    Cx<T> ps[3], pd[3];
    for (int f = 1; f <= 2; ++f) {
      ps[f] = {bin[f].re + bin[5 - f].re, bin[f].im + bin[5 - f].im};
      pd[f] = {bin[f].re - bin[5 - f].re, bin[f].im - bin[5 - f].im};
    }
    W1[0] = {(bin[0].re + ps[1].re) + ps[2].re, (bin[0].im + ps[1].im) + ps[2].im};
    for (int v = 1; v <= 2; ++v) {
      const T cr = R<T>(D(bin[0].re) + cos5(v) * D(ps[1].re) + cos5(2 * v) * D(ps[2].re));
      const T ci = R<T>(D(bin[0].im) + cos5(v) * D(ps[1].im) + cos5(2 * v) * D(ps[2].im));
      const T sr = R<T>(sin5(v) * D(pd[1].re) + sin5(2 * v) * D(pd[2].re));
      const T si = R<T>(sin5(v) * D(pd[1].im) + sin5(2 * v) * D(pd[2].im));
      W1[v] = {cr - si, ci + sr};
      W1[5 - v] = {cr + si, ci - sr};
    }
  }
  std::vector<Cx<T>> V(15);
  for (int k = 0; k < 15; ++k)
    if (k % 3 == 0) V[k] = W0[k % 5];
    else if (k % 3 == 1) V[k] = W1[k % 5];
  for (int k = 0; k < 15; ++k)
    if (k % 3 == 2) V[k] = conj(V[15 - k]);
  return V;
}

// One half of the inverse transform from e(0) (real) and e(1 .. 14):
// y[u] = e(0) + sum over r = 1 .. 7 of Re(e(r) exp(+2 pi i r u/15)).
template <class T>
std::vector<T> inverse15(const std::vector<Cx<T>>& e) {
  const T c = e[0].re;
  T T0[3];
  T0[0] = c + e[10].re;
  const T centre = R<T>(D(c) - kHalf * D(e[10].re)), odd = R<T>(kH * D(e[10].im));
  T0[1] = centre + odd;
  T0[2] = centre - odd;
  // Complex 3-point modules on (e6, e11, e1) and (e12, e2, e7), root
  // exp(+2 pi i/3); J: the imaginary part of output 0 formed in double.
  auto three = [](Cx<T> z0, Cx<T> z1, Cx<T> z2, Cx<T>* out, double& J) {
    const Cx<T> ps{z1.re + z2.re, z1.im + z2.im}, pd{z1.re - z2.re, z1.im - z2.im};
    out[0] = {z0.re + ps.re, z0.im + ps.im};
    J = D(z0.im) + D(ps.im);
    const T cr = R<T>(D(z0.re) - kHalf * D(ps.re)), ci = R<T>(D(z0.im) - kHalf * D(ps.im));
    const T sr = R<T>(kH * D(pd.re)), si = R<T>(kH * D(pd.im));
    out[1] = {cr - si, ci + sr};
    out[2] = {cr + si, ci - sr};
  };
  Cx<T> T1[3], T2[3];
  double J1, J2;
  three(e[6], e[11], e[1], T1, J1);
  three(e[12], e[2], e[7], T2, J2);
  std::vector<T> y(15);
  for (int cls = 0; cls < 3; ++cls) {
    T w[5];
    const T w0 = T0[cls];
    w[0] = (w0 + T1[cls].re) + T2[cls].re;
    for (int m = 1; m <= 2; ++m) {
      const T cm = R<T>(D(w0) + cos5(m) * D(T1[cls].re) + cos5(2 * m) * D(T2[cls].re));
      const double j1 = cls == 0 ? J1 : D(T1[cls].im), j2 = cls == 0 ? J2 : D(T2[cls].im);
      const T sm = R<T>(sin5(m) * j1 + sin5(2 * m) * j2);
      w[m] = cm - sm;
      w[5 - m] = cm + sm;
    }
    for (int u = 0; u < 15; ++u)
      if (u % 3 == cls) y[u] = w[(2 * u) % 5];
  }
  return y;
}

// The 31 unscaled outputs from the spectrum as the kernel reads it.
template <class T>
std::vector<T> model31(const std::vector<T>& re, const std::vector<T>& im) {
  const int p = 31;
  std::vector<T> Rk(16), Ik(16);
  for (int k = 1; k <= 15; ++k) {
    Rk[k] = re[k] * T(2);
    Ik[k] = im[k] * T(2);
  }
  const std::vector<Cx<T>> C = forward15<T>([&](int n) { return n <= 15 ? Rk[n] : Rk[p - n]; });
  const std::vector<Cx<T>> S = forward15<T>([&](int n) { return n <= 15 ? Ik[n] : -Ik[p - n]; });
  // A[k]: even k from C, odd k = i times S.
  std::vector<Cx<T>> A(16);
  for (int k = 0; k <= 15; ++k) A[k] = k % 2 == 0 ? C[k] : Cx<T>{-S[k % 15].im, S[k % 15].re};
  const T X0 = re[0];
  const T Z0 = R<T>(D(X0) - kM0 * D(A[0].re));
  const T Yh = R<T>(-kMh * D(A[15].im));  // B[15] = +i sqrt(31)
  std::vector<Cx<T>> Y2(15);
  for (int k = 1; k <= 14; ++k) {
    const Pair31& b = kPairs31[k - 1];
    const double br = b.sre * b.re, bi = b.sim * b.im;
    Y2[k] = {R<T>(br * D(A[k].re) - bi * D(A[k].im)), R<T>(bi * D(A[k].re) + br * D(A[k].im))};
  }
  auto bin = [&](int k) { return k <= 15 ? Y2[k] : conj(Y2[30 - k]); };
  std::vector<Cx<T>> E(15), O(15);
  E[0] = {Z0 + Yh, T(0)};
  O[0] = {Z0 - Yh, T(0)};
  for (int r = 2; r < 15; r += 2) {
    const Cx<T> a = bin(r), b = bin(r + 15);
    E[r] = {a.re + b.re, a.im + b.im};
    O[r] = {a.re - b.re, a.im - b.im};
  }
  for (int r = 1; r < 15; r += 2) {
    E[r] = conj(E[15 - r]);
    O[r] = conj(O[15 - r]);
  }
  const std::vector<T> yE = inverse15(E), yO = inverse15(O);
  std::vector<T> x(p);
  x[0] = X0 + A[0].re;
  int n7 = 1;  // 7^u mod 31
  for (int u = 0; u < 15; ++u) {
    x[n7] = yE[u];
    x[p - n7] = yO[u];
    n7 = n7 * 7 % p;
  }
  return x;
}

inline void LegendreImaginaryPartsGiveUnitOutputsAtFlag4() {
  // Im X[k] = (k/31): the sine sequence is constant, A[15] = 30i carries the
  // odd half, x[n] = -sqrt(31)*s at the squares and +sqrt(31)*s elsewhere.
  Spectrum X(31);
  std::vector<bool> square(31, false);
  for (int n = 1; n < 31; ++n) square[n * n % 31] = true;
  for (int k = 1; k <= 15; ++k) X.im[k] = square[k] ? 1.0 : -1.0;
  for (Packed f : kFormats) {
    const std::vector<float> yf = run_inverse<float>(f, 31, X, 4);
    const std::vector<double> yd = run_inverse<double>(f, 31, X, 4);
    EXPECT_EQ(yf[0], 0.0f);
    EXPECT_EQ(yd[0], 0.0);
    for (int n = 1; n < 31; ++n) {
      EXPECT_EQ(yf[n], square[n] ? -1.0f : 1.0f) << "32f x[" << n << "]";
      EXPECT_EQ(yd[n], square[n] ? -1.0 : 1.0) << "64f x[" << n << "]";
    }
    const std::vector<double> y1 = run_inverse<double>(f, 31, X, 1);
    for (int n = 1; n < 31; ++n) EXPECT_NEAR(y1[n], (square[n] ? -1 : 1) * std::sqrt(31.0), 1e-13) << n;
  }
}

// ---------------------------------------------------------------- length 43

// Signed cos(2 pi m/n) and sin(2 pi m/n), angles reduced as integers.
double cos_of(long m, long n) {
  const long double pi = 3.14159265358979323846264338327950288L;
  return static_cast<double>(qfxtest::cos_ext(2.0L * pi * (((m % n) + n) % n) / n));
}
double sin_of(long m, long n) {
  const long double pi = 3.14159265358979323846264338327950288L;
  return static_cast<double>(qfxtest::sin_ext(2.0L * pi * (((m % n) + n) % n) / n));
}

// The signed cosines and sines of 2 pi m/L for the rows of a module of
// length L.
struct Angles {
  long L;
  double cos(long m) const { return cos_of(m, L); }
  double sin(long m) const { return sin_of(m, L); }
};

// The kernel spectrum of 43, B[k] = sum over q of exp(+2 pi i 29^q/43)
// exp(-2 pi i q k/42), in long double; the stored pair 2 B[k]/42 (signed)
// with the offsets of the table (in units in the last place), and the two
// pairs folded with sqrt(3)/2.
struct Pairs43 {
  double re[21], im[21], hre7, him7, hre14, him14;
};
double offset(double v, int ulps) {
  for (int i = 0; i < std::abs(ulps); ++i) v = std::nextafter(v, ulps > 0 ? INFINITY : -INFINITY);
  return v;
}
double signed_offset(long double v, int ulps) {
  // Offsets are of the magnitude.
  const double m = offset(static_cast<double>(fabsl(v)), ulps);
  return v < 0 ? -m : m;
}
Pairs43 pairs43() {
  const long double pi = 3.14159265358979323846264338327950288L;
  const int re_low[] = {1, 2, 5, 7, 9, 13, 17}, im_low[] = {3, 4, 6, 11, 13, 14, 16, 17, 18, 19};
  Pairs43 P{};
  long double bre[21], bim[21];
  for (int k = 1; k <= 20; ++k) {
    long double sr = 0, si = 0;
    long g = 1;
    for (int q = 0; q < 42; ++q) {
      const long a = (g * 42 - static_cast<long>(k) * q * 43) % (43 * 42);
      const long double ang = 2.0L * pi * (a < 0 ? a + 43 * 42 : a) / (43 * 42);
      sr += qfxtest::cos_ext(ang);
      si += qfxtest::sin_ext(ang);
      g = g * 29 % 43;
    }
    bre[k] = 2 * sr / 42;
    bim[k] = 2 * si / 42;
    int ur = 0, ui = 0;
    for (int j : re_low) ur -= j == k;
    for (int j : im_low) ui -= j == k;
    if (k == 9) ui = +1;
    P.re[k] = signed_offset(bre[k], ur);
    P.im[k] = signed_offset(bim[k], ui);
  }
  const long double h = sqrtl(3.0L) / 2;
  P.hre14 = signed_offset(h * bre[14], 0);
  P.him14 = signed_offset(h * bim[14], -1);
  P.hre7 = signed_offset(h * bre[7], -1);
  P.him7 = signed_offset(h * bim[7], -1);
  return P;
}

// The DFT of length 21 (bins 0 .. 10) over q = 7 i3 + 3 i7 mod 21: the
// 7-point modules over i7, then a 3-point module over i3 per column.
template <class T>
std::vector<Cx<T>> forward21(const std::vector<T>& x) {
  Cx<T> V[3][4];
  for (int i3 = 0; i3 < 3; ++i3) {
    std::vector<T> in;
    for (int i7 = 0; i7 < 7; ++i7) in.push_back(x[(7 * i3 + 3 * i7) % 21]);
    T sum;
    std::vector<T> cs, sn;
    rows_r(Angles{7}, in, sum, cs, sn);
    V[i3][0] = {sum, T(0)};
    for (int t = 1; t <= 3; ++t) V[i3][t] = {cs[t], -sn[t]};
  }
  std::vector<Cx<T>> C(11);
  auto put = [&](int t, int s, Cx<T> z) {
    int j = 0;
    while (j % 3 != s || j % 7 != t) ++j;
    if (j <= 10) C[j] = z;
    else C[21 - j] = conj(z);
  };
  T sum;
  std::vector<T> cs, sn;
  rows_r(Angles{3}, std::vector<T>{V[0][0].re, V[1][0].re, V[2][0].re}, sum, cs, sn);
  put(0, 0, {sum, T(0)});
  put(0, 1, {cs[1], -sn[1]});
  for (int t = 1; t <= 3; ++t) {
    const std::vector<Cx<T>> Z = rows_inverse(Angles{3}, std::vector<Cx<T>>{V[0][t], V[1][t], V[2][t]});
    for (int s = 0; s < 3; ++s) put(t, s, Z[(3 - s) % 3]);
  }
  return C;
}

template <class T>
std::vector<T> model43(const std::vector<T>& re, const std::vector<T>& im) {
  const int p = 43;
  static const Pairs43 P = pairs43();
  std::vector<T> Rk(22), Ik(22);
  for (int k = 1; k <= 21; ++k) {
    Rk[k] = re[k] * T(2);
    Ik[k] = im[k] * T(2);
  }
  std::vector<T> c(21), e(21);
  std::vector<T> s(42);
  int g = 1;  // 3^q mod 43
  for (int q = 0; q < 42; ++q) {
    if (q < 21) c[q] = g <= 21 ? Rk[g] : Rk[p - g];
    s[q] = g <= 21 ? Ik[g] : -Ik[p - g];
    g = g * 3 % p;
  }
  for (int u = 0; u < 21; ++u) e[u] = s[2 * u % 42];
  const std::vector<Cx<T>> C = forward21(c), E = forward21(e);
  std::vector<Cx<T>> A(22);
  for (int j = 0; j <= 10; ++j) A[2 * j] = C[j];
  for (int k = 1; k <= 21; k += 2) {
    const Cx<T> z = k == 21 ? E[0] : k <= 10 ? E[k] : conj(E[21 - k]);
    A[k] = {-z.im, z.re};
  }
  const T X0 = re[0];
  const T Z0 = R<T>(D(X0) - 0.023809523809523808 * D(A[0].re));
  const T Yh = R<T>(-0.15612948867385715 * D(A[21].im));  // B[21] = +i sqrt(43)
  std::vector<Cx<T>> Y2(22);
  for (int k = 1; k <= 20; ++k)
    Y2[k] = {R<T>(P.re[k] * D(A[k].re) - P.im[k] * D(A[k].im)), R<T>(P.im[k] * D(A[k].re) + P.re[k] * D(A[k].im))};
  const T hb7 = R<T>(P.him7 * D(A[7].re) + P.hre7 * D(A[7].im));
  const T hb14 = R<T>(P.him14 * D(A[14].re) + P.hre14 * D(A[14].im));
  auto bin = [&](int k) {
    k %= 42;
    return k <= 21 ? Y2[k] : conj(Y2[42 - k]);
  };
  Cx<T> G[2][4][3];
  for (int k2 = 0; k2 < 2; ++k2) {
    const T centre = k2 ? Yh : Z0, hb = k2 ? hb7 : hb14;
    const int b = k2 ? 7 : 14;
    const T a = Y2[b].re;
    G[k2][0][0] = {centre + a, T(0)};
    const T cen = R<T>(D(centre) - 0.5 * D(a));
    for (int m3 = 1; m3 < 3; ++m3) G[k2][0][m3] = {sin_of(2 * (b % 3) * m3, 3) < 0 ? cen + hb : cen - hb, T(0)};
    for (int cl = 1; cl <= 3; ++cl) {
      std::vector<Cx<T>> z;
      for (int j3 = 0; j3 < 3; ++j3) z.push_back(bin(21 * k2 + 28 * j3 + 36 * cl));
      const std::vector<Cx<T>> Z = rows_inverse(Angles{3}, z);
      for (int m3 = 0; m3 < 3; ++m3) G[k2][cl][m3] = Z[(3 - m3) % 3];
    }
  }
  std::vector<T> y(42);
  for (int r = 0; r < 6; ++r) {
    const int m3 = r % 3;
    const bool odd = r % 2;
    auto join = [odd](T u, T v) { return odd ? u - v : u + v; };
    const T H0 = join(G[0][0][m3].re, G[1][0][m3].re);
    std::vector<Cx<T>> H;
    for (int cl = 1; cl <= 3; ++cl)
      H.push_back({join(G[0][cl][m3].re, G[1][cl][m3].re), join(G[0][cl][m3].im, G[1][cl][m3].im)});
    const std::vector<T> w = rows_h(Angles{7}, H0, H);
    for (int m = r; m < 42; m += 6) y[m] = w[(7 - m % 7) % 7];
  }
  std::vector<T> x(p);
  x[0] = X0 + A[0].re;
  int n = 1;  // 29^m mod 43
  for (int m = 0; m < 42; ++m) {
    x[n] = y[m];
    n = n * 29 % p;
  }
  return x;
}

inline void TheComputedPairsMeetThePrintedOnes() {
  const Pairs43 P = pairs43();
  EXPECT_EQ(std::fabs(P.im[1]), 0.08222826754004824);
  EXPECT_EQ(std::fabs(P.re[1]), 0.30123774821825133);
  EXPECT_EQ(std::fabs(P.re[20]), 0.008407870561774193);
  EXPECT_EQ(std::fabs(P.im[20]), 0.31214576185951465);
  EXPECT_EQ(std::fabs(P.hre14), 0.19928292074129883);
  EXPECT_EQ(std::fabs(P.him14), 0.18279925930237645);
  EXPECT_EQ(std::fabs(P.hre7), 0.26941944816959057);
  EXPECT_EQ(std::fabs(P.him7), 0.023289754156571713);
}

}  // namespace rader_prime_factor
}  // namespace

#endif
