// The real inverse DFT kernels of the lengths N = p*c with a Rader prime p
// and a coprime cofactor c (GoodThomas_H over the two factors, the prime's
// RaderWinograd_p_H module with its root rotated by the cofactor): the
// printed multipliers against the rotated kernel spectrum; every output bit
// for bit against the steps written out here from the documentation (the
// first stage by Good's map, the modules' operations with the signed
// multipliers of the rotated spectrum, the rounding points of the
// single-precision steps) where the module is written out; the bit-exact
// relations that the factor 2 stage gives between the outputs (the rows of
// 38 that round five sums differently agreeing only to rounding); the
// formats agreeing bit for bit, but for the Pack variants of 46 and 58 in
// single precision; the accuracy against the inverse transform in extended
// precision; the zero signs, the values of lone bins and the exact values of
// the bin N/3; in place.
// (The flag relations, the ignored CCS slots and the contract checks are
// those of the table-driven suites.)
// (The accuracy bounds and the checks these lengths share with other
// lengths are rows of the tables in tests/families/dft_real_inv_test.cpp.)
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_RADER_FACTOR_H
#define QFX_TEST_STEPS_DFT_REAL_INV_RADER_FACTOR_H

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "direct_rows.h"
#include "exports.h"
#include "packed.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace rader_factor {

using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::inverse_kernel_name;
using qfxtest::inverse_scale;
using qfxtest::random_spectrum;
using qfxtest::real_bin;
using qfxtest::run_inverse;
using qfxtest::same_bits;

const Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};

// The lengths of this file's kernels; those with the factor 2 and with the
// factor 3; those whose modules are written out step by step here.
const int kLengths[] = {26, 34, 38, 39, 46, 51, 52, 57, 58, 62};
const int kEvenLengths[] = {26, 34, 38, 46, 52, 58, 62};
const int kThirdLengths[] = {39, 51, 57};
const int kStepLengths[] = {26, 39, 52};

// ---------------------------------------------------------------- kernel spectrum
//
// B_r[k] = sum over q = 0 .. p-2 of exp(-2*pi*i*r*g^(-q)/p) *
// exp(-2*pi*i*k*q/(p-1)), in extended precision with the angles reduced as
// integers.

using qfxtest::power_mod;

std::complex<long double> kernel_spectrum(int p, int g, int r, int k) {
  const long n = p - 1, pn = static_cast<long>(p) * n, ginv = power_mod(g, n - 1, p);
  std::complex<long double> sum = 0;
  for (long q = 0; q < n; ++q) {
    const long a = ((r * power_mod(ginv, q, p) % p) * n + k * q * p) % pn;
    sum += qfxtest::root(a, pn, -1);
  }
  return sum;
}

// A multiplier of the rotated module: the printed magnitude, and its sign
// relative to the same component of B_1 (+1: the standalone's operation,
// -1: the other one).
struct Multiplier {
  double value;
  int rel;
};

// The component of B_r (imag: the imaginary part) that the multiplier of
// bin k stands for, its printed magnitude checked against
// 2|component|/(p-1) (bin (p-1)/2: |component|/(p-1)) to within one unit in
// the last place.
Multiplier multiplier(int p, int g, int r, int k, bool imag, double printed) {
  const std::complex<long double> b = kernel_spectrum(p, g, r, k), b1 = kernel_spectrum(p, g, 1, k);
  const long double part = imag ? b.imag() : b.real(), part1 = imag ? b1.imag() : b1.real();
  const long double exact = std::fabs(part) * (2 * k == p - 1 ? 1 : 2) / (p - 1);
  EXPECT_LE(std::fabs(static_cast<long double>(printed) - exact),
            std::nextafter(printed, 2.0) - static_cast<long double>(printed))
      << "p = " << p << ", r = " << r << ": " << (imag ? "Im" : "Re") << " B[" << k << "] printed " << printed;
  return {printed, (part < 0) == (part1 < 0) ? +1 : -1};
}

// ---------------------------------------------------------------- step arithmetic
//
// A step with products is evaluated in double from values widened exactly
// and rounded to the element precision once; a plain sum or difference
// stays in the element precision.

using qfxtest::rows::D;
using qfxtest::rows::R;

// ---------------------------------------------------------------- 13-point module
//
// RaderWinograd_13_H from a0 and the doubled R[1..6], I[1..6] to y[0..12],
// with the multipliers of B_r: re(k), im(k) for k = 1 .. 5, sqrt(13)/12, and
// c = sqrt(3)/2 times im(4), re(4), im(2), re(2), each with the sign of its
// component relative to B_1.
struct Module13 {
  Multiplier re[6], im[6], m6, cim4, cre4, cim2, cre2;
};

const double kHalf = 0.5, kC = 0.8660254037844386, kTwelfth = 0.08333333333333333;

// The signed value of a multiplier.
double sv(const Multiplier& m) { return m.rel * m.value; }

// `wide_pq`: the two sums that the first multiplier pair takes, P and Q,
// formed in double from their widened operands and not rounded.
template <class T>
std::vector<T> module13(const Module13& m, T a0, const T* R6, const T* I6, bool wide_pq = false) {
  // R6[k], I6[k] for k = 1 .. 6.
  const T R1 = R6[1], R2 = R6[2], R3 = R6[3], R4 = R6[4], R5 = R6[5], Rr6 = R6[6];
  const T I1 = I6[1], I2 = I6[2], I3 = I6[3], I4 = I6[4], I5 = I6[5], Ii6 = I6[6];
  // Cosine part.
  const T u = R4 + R3, S1 = u + R1, A1 = R<T>(D(R1) - kHalf * D(u)), D1 = R<T>(kC * D(T(R4 - R3)));
  const T v = Rr6 + R2, S2 = v + R5, A2 = R<T>(D(R5) - kHalf * D(v)), D2 = R<T>(kC * D(T(Rr6 - R2)));
  const T Ap = A1 + A2, Am = A1 - A2, Dp = D1 + D2, Dm = D2 - D1;
  const T S = S1 + S2;
  const T y0 = S + a0;
  const T T0 = R<T>(D(a0) - kTwelfth * D(S));
  const T T6 = R<T>(sv(m.m6) * D(T(S1 - S2)));
  const T F = R<T>(sv(m.re[4]) * D(Ap) - sv(m.im[4]) * D(Dp));
  const T G = R<T>(sv(m.cim4) * D(Ap) + sv(m.cre4) * D(Dp));
  const T H = R<T>(sv(m.re[2]) * D(Am) - sv(m.im[2]) * D(Dm));
  const T K = R<T>(sv(m.cim2) * D(Am) + sv(m.cre2) * D(Dm));
  const T C0 = T0 + F, C1 = R<T>(D(T0) - kHalf * D(F)), C2 = C1 - G, C3 = C1 + G;
  const T E0 = H + T6, E1 = R<T>(D(T6) - kHalf * D(H)), E2 = E1 - K, E3 = E1 + K;
  // Sine part.
  const T p = R<T>(kC * D(I2) - kHalf * D(I3)), q = R<T>(kHalf * D(I2) + kC * D(I3));
  const T p2 = R<T>(kHalf * D(I4) - kC * D(Ii6)), q2 = R<T>(kC * D(I4) + kHalf * D(Ii6));
  const T pp = p + p2, qq = q + q2;
  const T P = pp + I1, L1 = R<T>(D(I1) - kHalf * D(pp));
  const T Q = qq - I5, L5 = R<T>(D(I5) + kHalf * D(qq));
  const T M = R<T>(kC * D(T(q - q2))), N = R<T>(kC * D(T(p - p2)));
  const T V1 = L1 - M, V2 = L1 + M, V3 = N - L5, V4 = L5 + N;
  const double Pd = wide_pq ? D(pp) + D(I1) : D(P), Qd = wide_pq ? D(qq) - D(I5) : D(Q);
  const T X1 = R<T>(sv(m.im[1]) * Pd + sv(m.re[1]) * Qd), Y1 = R<T>(sv(m.re[1]) * Pd - sv(m.im[1]) * Qd);
  const T X3 = R<T>(sv(m.re[3]) * D(V2) - sv(m.im[3]) * D(V4)), Y3 = R<T>(sv(m.im[3]) * D(V2) + sv(m.re[3]) * D(V4));
  const T X5 = R<T>(sv(m.im[5]) * D(V3) - sv(m.re[5]) * D(V1)), Y5 = R<T>(sv(m.im[5]) * D(V1) + sv(m.re[5]) * D(V3));
  const T g1 = Y5 - X1, g2 = Y1 + X5, h1 = X3 - g2, h2 = R<T>(kC * D(T(Y1 - X5)));
  const T h3 = R<T>(D(X3) + kHalf * D(g2)), h4 = R<T>(D(Y3) + kHalf * D(g1));
  const T h5 = h4 + h2, h6 = h2 - h4, h7 = R<T>(kC * D(T(X1 + Y5)));
  const T h8 = h3 - h7, h9 = h3 + h7, h10 = g1 - Y3;
  std::vector<T> y(13);
  y[0] = y0;
  const T ce0 = C0 + E0, cd0 = C0 - E0, ce3 = C3 + E2, cd3 = C3 - E2, ce2 = C2 + E3, cd2 = C2 - E3;
  y[1] = h10 + ce0;
  y[12] = ce0 - h10;
  y[8] = h1 + cd0;
  y[5] = cd0 - h1;
  y[10] = h5 + ce3;
  y[3] = ce3 - h5;
  y[11] = h9 + cd3;
  y[2] = cd3 - h9;
  y[9] = h6 + ce2;
  y[4] = ce2 - h6;
  y[7] = h8 + cd2;
  y[6] = cd2 - h8;
  return y;
}

// ---------------------------------------------------------------- length 26

// The multipliers of the table of length 26 (B_2).
const Module13& module26() {
  static const Module13 m = [] {
    Module13 t{};
    const double re[6] = {0, 0.28694259545128514, 0.5242266395265821, 0.1741386011521359, 0.42763404682657274,
                          0.5316276774946329};
    const double im[6] = {0, 0.5279915321544382, 0.29376443202296976, 0.5751407294740031, 0.42218506973345193,
                          0.28014839573478495};
    for (int k = 1; k <= 5; ++k) {
      t.re[k] = multiplier(13, 2, 2, k, false, re[k]);
      t.im[k] = multiplier(13, 2, 2, k, true, im[k]);
    }
    t.m6 = multiplier(13, 2, 2, 6, false, 0.3004626062886657);
    t.cim4 = {0.3656229954876741, t.im[4].rel};
    t.cre4 = {0.3703419480749562, t.re[4].rel};
    t.cim2 = {0.25440746086019866, t.im[2].rel};
    t.cre2 = {0.4539935871705676, t.re[2].rel};
    return t;
  }();
  return m;
}

// Butterflies_2 on the column pairs (2j, 13 - 2j) of the doubled bins, then
// the two 13-point modules; x[(13t + 2u) mod 26] = s * z_t[u].
template <class E>
std::vector<E> steps26(const Spectrum& X, E s) {
  std::vector<E> re(14), im(14);
  for (int k = 0; k <= 13; ++k) {
    re[k] = static_cast<E>(X.re[k]);
    im[k] = static_cast<E>(X.im[k]);
    if (k != 0 && k != 13) {
      re[k] = re[k] * E(2);
      im[k] = im[k] * E(2);
    }
  }
  E a0[2] = {re[0] + re[13], re[0] - re[13]};
  E R6[2][7], I6[2][7];
  for (int j = 1; j <= 6; ++j) {
    const int a = 2 * j, b = 13 - 2 * j;
    R6[0][j] = re[a] + re[b];
    I6[0][j] = im[a] - im[b];
    R6[1][j] = re[a] - re[b];
    I6[1][j] = im[a] + im[b];
  }
  std::vector<E> x(26);
  for (int t = 0; t < 2; ++t) {
    const std::vector<E> z = module13<E>(module26(), a0[t], R6[t], I6[t]);
    for (int u = 0; u < 13; ++u) x[(13 * t + 2 * u) % 26] = z[u] * s;
  }
  return x;
}

// ---------------------------------------------------------------- lengths 39 and 52

// The multipliers of a table of 39 (B_3) or 52 (B_4) in the roles of the
// 13-point modules: re(k), im(k) for k = 1 .. 5, sqrt(13)/12, and
// sqrt(3)/2 times im(4), re(4), im(2), re(2).
struct Printed13 {
  double re[6], im[6], m6, cim4, cre4, cim2, cre2;
};

Module13 rotated_module(int r, const Printed13& v) {
  Module13 t{};
  for (int k = 1; k <= 5; ++k) {
    t.re[k] = multiplier(13, 2, r, k, false, v.re[k]);
    t.im[k] = multiplier(13, 2, r, k, true, v.im[k]);
  }
  t.m6 = multiplier(13, 2, r, 6, false, v.m6);
  EXPECT_EQ(v.cim4, kC * v.im[4]);
  EXPECT_EQ(v.cre4, kC * v.re[4]);
  EXPECT_EQ(v.cim2, kC * v.im[2]);
  EXPECT_EQ(v.cre2, kC * v.re[2]);
  t.cim4 = {v.cim4, t.im[4].rel};
  t.cre4 = {v.cre4, t.re[4].rel};
  t.cim2 = {v.cim2, t.im[2].rel};
  t.cre2 = {v.cre2, t.re[2].rel};
  return t;
}

const Module13& module39() {
  static const Module13 m = rotated_module(
      3, {{0, 0.5279915321544382, 0.5242266395265821, 0.5751407294740031, 0.42763404682657274, 0.28014839573478495},
          {0, 0.28694259545128514, 0.29376443202296976, 0.1741386011521359, 0.42218506973345193, 0.5316276774946329},
          0.3004626062886657, 0.3656229954876741, 0.3703419480749562, 0.25440746086019866, 0.4539935871705676});
  return m;
}

const Module13& module52() {
  static const Module13 m = rotated_module(
      4, {{0, 0.015496188988565052, 0.007705858903092427, 0.5751407294740031, 0.5794400189009605, 0.3203288761978803},
          {0, 0.6007253775544543, 0.6008758031820525, 0.1741386011521359, 0.15924941320823022, 0.5084294662830963},
          0.3004626062886657, 0.13791403737609248, 0.5018097763375671, 0.5203737100750359, 0.00667346956805653});
  return m;
}

// K_r[m] = (1/12) sum over t of exp(+2*pi*i*r*7^t/13) * exp(-2*pi*i*t*m/12),
// the scaled kernel spectrum of RaderWinograd_13_PairFold.
std::complex<long double> pair_fold_kernel(int r, int m) {
  std::complex<long double> sum = 0;
  for (long t = 0; t < 12; ++t) {
    const long a = ((12 * (r * power_mod(7, t, 13) % 13) - 13 * t * m) % 156 + 156) % 156;
    sum += qfxtest::root(a, 156, +1);
  }
  return sum / 12.0L;
}

template <class T>
using Lanes = std::array<T, 2>;

// The module's outputs W[0 .. 12] and, per lane, the sum A[0] that W[0] adds
// to Z[0].
template <class T>
struct PairFoldOut {
  std::vector<Lanes<T>> W;
  Lanes<T> sE;
};

// RaderWinograd_13_PairFold with the root w13^r on Z[0 .. 12], step by step
// on both lanes: the pair butterflies, the fold over {1, 5, 8, 12}, the
// triple steps, the bin pairs, the products with the signed multipliers
// 2 Re K_r[m*], 2 Im K_r[m*] of the bin m* = P + iQ of each pair (the
// magnitudes of the table; sqrt(3)/2 folded into V of the pairs (4, 8) and
// (2, 10)), the inverse triple steps and the recombination of the pairs.
// The outer sums of the triples on F and on the differences stay in double.
template <class T>
PairFoldOut<T> pair_fold(const Module13& c, int r, const std::vector<Lanes<T>>& Z) {
  auto sg = [](long double v) { return v < 0 ? -1.0 : 1.0; };
  std::vector<Lanes<T>> a(12);
  for (int q = 0, k = 1; q < 12; ++q, k = 2 * k % 13) a[q] = Z[k];
  Lanes<T> S[6], Dq[6], E[3], F[3];
  for (int l = 0; l < 2; ++l) {
    for (int q = 0; q < 6; ++q) {
      S[q][l] = a[q][l] + a[q + 6][l];
      Dq[q][l] = a[q][l] - a[q + 6][l];
    }
    for (int q = 0; q < 3; ++q) {
      E[q][l] = S[q][l] + S[q + 3][l];
      F[q][l] = S[q][l] - S[q + 3][l];
    }
  }
  struct Tri {
    Lanes<T> sum, half, sd;
    double wide[2];
  };
  auto tri = [](const Lanes<T>& u, const Lanes<T>& v, const Lanes<T>& w) {
    Tri t;
    for (int l = 0; l < 2; ++l) {
      const T vw = v[l] + w[l], dw = v[l] - w[l];
      t.sum[l] = u[l] + vw;
      t.wide[l] = D(u[l]) + D(vw);
      t.half[l] = R<T>(D(u[l]) - kHalf * D(vw));
      t.sd[l] = R<T>(kC * D(dw));
    }
    return t;
  };
  auto neg = [](const Lanes<T>& z) { return Lanes<T>{-z[0], -z[1]}; };
  const Tri tE = tri(E[0], E[1], E[2]), tF = tri(F[0], neg(F[1]), F[2]);
  const Tri t1 = tri(Dq[0], Dq[4], neg(Dq[2])), t2 = tri(Dq[3], neg(Dq[1]), neg(Dq[5]));
  // Pairs (4, 8), (2, 10), (3, 9), (1, 11), (5, 7): m, m*, P, Q.
  const int ms[5] = {4, 2, 3, 1, 5}, mstar[5] = {8, 2, 3, 11, 7};
  double P[5][2], Q[5][2];
  for (int l = 0; l < 2; ++l) {
    P[0][l] = D(tE.half[l]);
    Q[0][l] = D(tE.sd[l]);
    P[1][l] = D(tF.half[l]);
    Q[1][l] = D(tF.sd[l]);
    P[2][l] = t1.wide[l];
    Q[2][l] = t2.wide[l];
    P[3][l] = D(T(t1.half[l] - t2.sd[l]));
    Q[3][l] = D(T(t2.half[l] + t1.sd[l]));
    P[4][l] = D(T(t1.half[l] + t2.sd[l]));
    Q[4][l] = D(T(t2.half[l] - t1.sd[l]));
  }
  Lanes<T> U[5], V[5];
  for (int j = 0; j < 5; ++j) {
    const std::complex<long double> k = pair_fold_kernel(r, mstar[j]);
    const int m = ms[j];
    const double al = sg(k.real()) * c.re[m].value, be = sg(k.imag()) * c.im[m].value;
    double hal = al, hbe = be;
    if (m == 4) {
      hal = sg(k.real()) * c.cre4.value;
      hbe = sg(k.imag()) * c.cim4.value;
    } else if (m == 2) {
      hal = sg(k.real()) * c.cre2.value;
      hbe = sg(k.imag()) * c.cim2.value;
    }
    for (int l = 0; l < 2; ++l) {
      U[j][l] = R<T>(al * P[j][l] - be * Q[j][l]);
      V[j][l] = R<T>(hbe * P[j][l] + hal * Q[j][l]);
    }
  }
  const double m6 = sg(pair_fold_kernel(r, 6).real()) * c.m6.value;
  PairFoldOut<T> out;
  out.W.resize(13);
  out.sE = tE.sum;
  Lanes<T> ce[6], O[6];
  for (int l = 0; l < 2; ++l) {
    const T G0 = R<T>(D(Z[0][l]) - kTwelfth * D(tE.sum[l])), G6 = R<T>(m6 * tF.wide[l]);
    // Even bins: the triples on (G0, U, V) of (4, 8) and (G6, U, V) of
    // (2, 10), joined by sum and difference.
    const T o0 = G0 + U[0][l], hh = R<T>(D(G0) - kHalf * D(U[0][l])), o1 = hh + V[0][l], o2 = hh - V[0][l];
    const T q0 = G6 + U[1][l], hq = R<T>(D(G6) - kHalf * D(U[1][l])), qp = hq + V[1][l], qm = hq - V[1][l];
    ce[0][l] = o0 + q0;
    ce[3][l] = o0 - q0;
    ce[1][l] = o1 - qp;
    ce[4][l] = o1 + qp;
    ce[2][l] = o2 + qm;
    ce[5][l] = o2 - qm;
    // Odd bins: the pairs (1, 11) and (5, 7) joined, then the triples on
    // x = V and x = U of (3, 9).
    const T su = U[3][l] + U[4][l], du = U[4][l] - U[3][l], sv2 = V[3][l] + V[4][l], dv = V[3][l] - V[4][l];
    const T ha = R<T>(D(V[2][l]) - kHalf * D(sv2)), ka = R<T>(kC * D(du));
    const T hb = R<T>(D(U[2][l]) - kHalf * D(su)), kb = R<T>(kC * D(dv));
    O[0][l] = V[2][l] + sv2;
    O[4][l] = ha + ka;
    O[2][l] = -(ha - ka);
    O[3][l] = -(U[2][l] + su);
    O[1][l] = hb + kb;
    O[5][l] = hb - kb;
    out.W[0][l] = Z[0][l] + tE.sum[l];
  }
  // W[7^p] = ce[p] + i*O[p], W[13 - 7^p] = ce[p] - i*O[p].
  for (int p = 0, n = 1; p < 6; ++p, n = 7 * n % 13) {
    out.W[n] = {ce[p][0] - O[p][1], ce[p][1] + O[p][0]};
    out.W[13 - n] = {ce[p][0] + O[p][1], ce[p][1] - O[p][0]};
  }
  return out;
}

// The doubled inner bins of a spectrum in the element precision.
template <class E>
void doubled_bins(const Spectrum& X, int n, std::vector<E>& re, std::vector<E>& im) {
  re.assign(n / 2 + 1, E(0));
  im.assign(n / 2 + 1, E(0));
  for (int k = 0; 2 * k <= n; ++k) {
    re[k] = static_cast<E>(X.re[k]);
    im[k] = static_cast<E>(X.im[k]);
    if (k != 0 && 2 * k != n) {
      re[k] = re[k] * E(2);
      im[k] = im[k] * E(2);
    }
  }
}

// The column of the bins (stride*i + first) mod n, i = 0 .. 12, a bin above
// n/2 conjugated.
template <class E>
std::vector<Lanes<E>> bin_column(const std::vector<E>& re, const std::vector<E>& im, int n, int first, int stride) {
  std::vector<Lanes<E>> z(13);
  for (int i = 0; i < 13; ++i) {
    const int k = (stride * i + first) % n;
    z[i] = 2 * k <= n ? Lanes<E>{re[k], im[k]} : Lanes<E>{re[n - k], -im[n - k]};
  }
  return z;
}

// Column 0 through the 13-point real-output module, column 1 through the
// pair module, the 3-point steps x[3j1] = a + b, x[3j1 + 13], x[3j1 + 26] =
// (a - 0.5*b) -+ (sqrt(3)/2)*c. The 32f CCS kernel sums the imaginary part
// of W[0] in double inside its product by sqrt(3)/2.
template <class E>
std::vector<E> steps39(const Spectrum& X, E s, Packed f) {
  std::vector<E> re, im;
  doubled_bins(X, 39, re, im);
  E R6[7], I6[7];
  for (int i = 1; i <= 6; ++i) {
    R6[i] = re[3 * i];
    I6[i] = im[3 * i];
  }
  const std::vector<E> y0 = module13<E>(module39(), re[0], R6, I6);
  const std::vector<Lanes<E>> Z = bin_column(re, im, 39, 13, 3);
  const PairFoldOut<E> w = pair_fold<E>(module39(), 3, Z);
  const bool wide_dc = f == Packed::CCS && sizeof(E) == 4;
  std::vector<E> x(39);
  for (int j = 0; j < 13; ++j) {
    const E a = y0[j], b = w.W[j][0], c = w.W[j][1];
    const double cd = j == 0 && wide_dc ? D(Z[0][1]) + D(w.sE[1]) : D(c);
    const E h = R<E>(D(a) - kHalf * D(b)), u = R<E>(kC * cd);
    x[3 * j % 39] = (a + b) * s;
    x[(3 * j + 13) % 39] = (h - u) * s;
    x[(3 * j + 26) % 39] = (h + u) * s;
  }
  return x;
}

// Columns 0 and 2 through the 13-point real-output module (column 2 with
// the conjugated bins; in the 32f CCS and Perm kernels its P and Q summed in
// double), column 1 through the pair module, then Butterflies_4_H.
template <class E>
std::vector<E> steps52(const Spectrum& X, E s, Packed f) {
  std::vector<E> re, im;
  doubled_bins(X, 52, re, im);
  E R0[7], I0[7], R2[7], I2[7];
  for (int i = 1; i <= 6; ++i) {
    R0[i] = re[4 * i];
    I0[i] = im[4 * i];
    R2[i] = re[26 - 4 * i];
    I2[i] = -im[26 - 4 * i];
  }
  const std::vector<E> w0 = module13<E>(module52(), re[0], R0, I0);
  const std::vector<E> w2 = module13<E>(module52(), re[26], R2, I2, sizeof(E) == 4 && f != Packed::Pack);
  const PairFoldOut<E> w1 = pair_fold<E>(module52(), 4, bin_column(re, im, 52, 13, 4));
  std::vector<E> x(52);
  for (int t = 0; t < 13; ++t) {
    const E e0 = w0[t] + w2[t], e1 = w0[t] - w2[t];
    x[4 * t % 52] = (e0 + w1.W[t][0]) * s;
    x[(4 * t + 26) % 52] = (e0 - w1.W[t][0]) * s;
    x[(4 * t + 13) % 52] = (e1 - w1.W[t][1]) * s;
    x[(4 * t + 39) % 52] = (e1 + w1.W[t][1]) * s;
  }
  return x;
}

template <class E>
std::vector<E> steps(int n, const Spectrum& X, E s, Packed f) {
  if (n == 26) return steps26<E>(X, s);
  if (n == 39) return steps39<E>(X, s, f);
  if (n == 52) return steps52<E>(X, s, f);
  ADD_FAILURE() << "no written steps for length " << n;
  return {};
}

// ---------------------------------------------------------------- tests

template <class E>
void expect_steps(int n, const Spectrum& X, const std::string& what) {
  qfxtest::expect_inverse_outputs<E>(n, X, what, [&](Packed f, E s) { return steps<E>(n, X, s, f); });
}

// Random spectra of several magnitudes, and spectra whose sums cancel inside
// the steps (where a step rounded at another point, or a sign carried into
// the wrong operation, shows in the last bits), bit for bit against the
// written steps in every format and with every flag.
inline void EveryOutputIsItsWrittenStepsBitForBit(int n) {
  qfxtest::for_random_then_cancelling_spectra(n, 2600 + n, 260 + n, expect_steps<float>, expect_steps<double>);
}

// The 32f kernel of one format that forms a sum in another precision than
// its two siblings (which agree with each other): the Pack kernel of 46
// rounds the middle-bin sum of its odd column, that of 58 the two parts of
// A[7] of its odd column, that of 52 the two sums P and Q of its column 2,
// which the others sum in double inside their products; the CCS kernel of
// 39 sums the imaginary part of W[0] of its pair column in double inside
// the product of the 3-point step of row 0, which the others round.
bool departs(int n, bool f32, Packed f) {
  if (!f32) return false;
  if (n == 39) return f == Packed::CCS;
  return (n == 46 || n == 52 || n == 58) && f == Packed::Pack;
}

// The outputs that the departing sum reaches.
bool reached(int n, int i) {
  if (n == 39) return i == 13 || i == 26;
  if (n == 52) return i % 13 != 0;
  return i != 0 && i != n / 2;
}

// The formats are one computation: CCS, Pack and Perm agree bit for bit,
// but for the kernels that depart, which stay within a few units of the
// largest output, agree in the outputs that the departing sum does not
// reach, and do differ on some spectra.
inline void FormatsAgreeBitForBitButTheNamedVariant(int param) {
  const int n = param;
  std::mt19937 rng(31 + n);
  int departures = 0;
  bool any = false;
  auto check = [&](auto zero, const Spectrum& X) {
    using E = decltype(zero);
    const bool f32 = sizeof(E) == 4;
    for (int32_t flag : qfxtest::kFlags) {
      std::vector<std::vector<E>> out;
      for (Packed f : kFormats) out.push_back(run_inverse<E>(f, n, X, flag));
      // The sibling that every other format is compared with.
      const size_t base = departs(n, f32, Packed::CCS) ? 1 : 0;
      E largest = 0;
      for (E v : out[base]) largest = std::max(largest, std::fabs(v));
      for (size_t g = 0; g < 3; ++g) {
        if (g == base) continue;
        const bool away = departs(n, f32, kFormats[g]);
        any = any || away;
        for (int i = 0; i < n; ++i) {
          const std::string at = inverse_kernel_name(kFormats[g], n, f32) + " against " +
                                 inverse_kernel_name(kFormats[base], n, f32) + " flag " + std::to_string(flag) +
                                 " x[" + std::to_string(i) + "]";
          if (away && reached(n, i)) {
            departures += !same_bits(out[g][i], out[base][i]);
            EXPECT_NEAR(out[g][i], out[base][i], 4 * std::numeric_limits<E>::epsilon() * largest) << at;
          } else {
            EXPECT_TRUE(same_bits(out[g][i], out[base][i])) << at;
          }
        }
      }
    }
  };
  for (int trial = 0; trial < 40; ++trial) {
    const Spectrum X =
        trial % 2 ? random_spectrum(n, rng, std::ldexp(1.0, trial % 7 - 3)) : qfxtest::cancelling_spectrum(n, rng);
    check(0.0f, X);
    check(0.0, X);
  }
  if (any) {
    EXPECT_GT(departures, 0) << "the departing 32f kernel of " << n << " is its siblings' computation";
  }
}

// A spectrum of even bins only is that of a signal of period N/2, one of
// odd bins only that of a signal with x[n + N/2] = -x[n]. The 2-point stage
// (in 52 the 4-point stage, whose outputs u and u + 2 are the sum and the
// difference of an even-bin value and the odd column) gives both bit for
// bit: with the odd bins zero its sums and differences are the same values,
// with the even bins zero the negatives of each other, and the rows'
// modules, linear and sign-symmetric, keep that. The 32f
// kernels of 38 are the exception: their odd row sums five values in double
// that the even row rounds, so the halves agree only to rounding there, and
// differ in the last bits on some spectra.
bool rows_differ(int n, bool f32) { return n == 38 && f32; }

template <class E>
void expect_half_relations(int n) {
  const int half = n / 2;
  const bool differ = rows_differ(n, sizeof(E) == 4);
  std::mt19937 rng(71 + n);
  int differences = 0;
  for (int trial = 0; trial < 10; ++trial) {
    const Spectrum X = random_spectrum(n, rng);
    Spectrum even(n), odd(n);
    for (int k = 0; k <= half; ++k) {
      Spectrum& to = k % 2 == 0 ? even : odd;
      to.re[k] = X.re[k];
      to.im[k] = X.im[k];
    }
    for (Packed f : kFormats)
      for (int32_t flag : qfxtest::kFlags) {
        const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
        const std::vector<E> e = run_inverse<E>(f, n, even, flag), o = run_inverse<E>(f, n, odd, flag);
        E largest = 0;
        for (int i = 0; i < n; ++i) largest = std::max({largest, std::fabs(e[i]), std::fabs(o[i])});
        for (int i = 0; i < half; ++i) {
          if (differ) {
            differences += !same_bits(e[i], e[i + half]) + !same_bits(o[i], -o[i + half]);
            const E tol = 8 * std::numeric_limits<E>::epsilon() * largest;
            EXPECT_NEAR(e[i], e[i + half], tol) << name << ": even bins, x[" << i << "] and x[" << i + half << "]";
            EXPECT_NEAR(o[i], -o[i + half], tol) << name << ": odd bins, x[" << i << "] and x[" << i + half << "]";
            continue;
          }
          EXPECT_TRUE(same_bits(e[i], e[i + half])) << name << ": even bins, x[" << i << "] and x[" << i + half << "]";
          EXPECT_TRUE(same_bits(o[i], -o[i + half]) || (o[i] == 0 && o[i + half] == 0))
              << name << ": odd bins, x[" << i << "] and x[" << i + half << "]";
        }
      }
  }
  if (differ) {
    EXPECT_GT(differences, 0) << "the rows of " << n << " round alike";
  }
}

inline void EvenAndOddBinsGiveTheirHalfPeriodsBitForBit(int param) {
  expect_half_relations<float>(param);
  expect_half_relations<double>(param);
}

// All zeros: +0.0 everywhere; all negative zeros: -0.0 in x[0], +0.0 in the
// others. Only X[0]: every output is exactly X[0]*s; only X[N/2] (even N):
// (-1)^n X[N/2]*s exactly. A unit real or imaginary part of one inner bin:
// 2*s*cos and -2*s*sin of 2*pi*k*n/N to within rounding.
template <class E>
void expect_lone_bins(int n) {
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
      qfxtest::expect_zero_spectra<E>(f, n, flag, true, name);
      qfxtest::expect_lone_real_bins<E>(f, n, flag, 1.0, 1.0, name);
      qfxtest::expect_inner_bin_impulses<E>(f, n, flag, sizeof(E) == 4 ? 6e-7L : 1e-15L, name);
    }
}

inline void ZerosAndLoneBinsGiveTheirValues(int param) {
  expect_lone_bins<float>(param);
  expect_lone_bins<double>(param);
}

// The outputs of a lone bin, periodic in the output index: re[i % p] for
// Re X[k] = 1, im[i % p] for Im X[k] = 1.
template <class E>
struct Periods {
  std::vector<E> re, im;
};

// Only Re X[k] = 1, then only Im X[k] = 1, in every format and with every
// flag: each output exactly its value of periods(s), s the stored scale.
template <class E, class PeriodsOf>
void expect_lone_bin_periods(int n, int k, PeriodsOf periods) {
  for (Packed f : kFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const Periods<E> want = periods(inverse_scale<E>(n, flag));
      const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
      Spectrum A(n), B(n);
      A.re[k] = 1;
      B.im[k] = 1;
      const std::vector<E> a = run_inverse<E>(f, n, A, flag), b = run_inverse<E>(f, n, B, flag);
      for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(same_bits(a[i], want.re[i % want.re.size()]))
            << name << ": Re X[" << k << "], x[" << i << "] = " << a[i];
        EXPECT_TRUE(same_bits(b[i], want.im[i % want.im.size()]))
            << name << ": Im X[" << k << "], x[" << i << "] = " << b[i];
      }
    }
}

// For a cofactor 3 the bin N/3 alone reaches only one 3-point value (the
// bin of column 0 in 51 and 57; in 39 the bin 0 of the pair column, so that
// every row's 3-point module sees W[j1] = 2*X[13]): Re X[N/3] = 1 gives
// exactly 2s at n divisible by 3 and -s elsewhere; Im X[N/3] = 1, whose
// doubling is folded into sqrt(3) (in 39 the exact doubling times
// sqrt(3)/2), gives +0.0 at n divisible by 3 and -+sqrt(3)*s at n = 1, 2
// mod 3, sqrt(3) rounded to the element precision.
template <class E>
void expect_third_bin(int n) {
  expect_lone_bin_periods<E>(n, n / 3, [](E s) {
    const E sqrt3 = static_cast<E>(1.7320508075688772);
    return Periods<E>{{E(2) * s, -s, -s}, {E(0), -(sqrt3 * s), sqrt3 * s}};
  });
}

inline void TheThirdBinGivesItsExactValues(int param) {
  expect_third_bin<float>(param);
  expect_third_bin<double>(param);
}

// In 52 the bin 13 alone is the bin 0 of the pair column: every row's
// 4-point module sees W_1[t] = 2*X[13] and W_0[t] = W_2[t] = 0, so
// X[13] = 1 gives exactly 2s, +0.0, -2s, +0.0 at n = 0, 1, 2, 3 mod 4 and
// X[13] = i gives +0.0, -2s, +0.0, 2s.
template <class E>
void expect_quarter_bin(int n) {
  expect_lone_bin_periods<E>(n, n / 4, [](E s) {
    const E two = E(2) * s;
    return Periods<E>{{two, E(0), -two, E(0)}, {E(0), -two, E(0), two}};
  });
}

inline void TheQuarterBinOf52GivesItsExactValues() {
  expect_quarter_bin<float>(52);
  expect_quarter_bin<double>(52);
}

// In place (dst equal to src) every format gives the separate arrays'
// result; in CCS the elements past the N outputs keep their input values.
template <class E>
void expect_in_place(int n) {
  std::mt19937 rng(17 + n);
  const Spectrum X = random_spectrum(n, rng);
  for (Packed f : kFormats) {
    const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4);
    const std::vector<E> in = qfxtest::pack_spectrum<E>(f, n, X, E(0.375));
    const std::vector<E> separate = qfxtest::run_inverse_packed<E>(f, n, in, 4);
    std::vector<E> shared = in;
    void* fn = qfxtest::export_address(name);
    ASSERT_NE(fn, nullptr) << name;
    ASSERT_EQ(reinterpret_cast<qfxtest::KernelFn>(fn)(shared.data(), shared.data(), 4), QFX_STATUS_OK) << name;
    for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(shared[i], separate[i])) << name << " in place, x[" << i << "]";
    for (size_t i = n; i < shared.size(); ++i)
      EXPECT_TRUE(same_bits(shared[i], in[i])) << name << ": element " << i << " past the outputs changed";
  }
}

inline void InPlaceGivesTheSameOutputs(int param) {
  expect_in_place<float>(param);
  expect_in_place<double>(param);
}

}  // namespace rader_factor
}  // namespace

// The cases every length of this header runs, registered by its file.
#define QFX_RADER_FACTOR_INVERSE_STEPS(n)                                \
  QFX_STEPS_OF(n, rader_factor, FormatsAgreeBitForBitButTheNamedVariant) \
  QFX_STEPS_OF(n, rader_factor, ZerosAndLoneBinsGiveTheirValues)         \
  QFX_STEPS_OF(n, rader_factor, InPlaceGivesTheSameOutputs)

#endif
