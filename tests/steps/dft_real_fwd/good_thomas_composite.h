// The real forward kernels of lengths 18 (GoodThomas 2 x 9 over the real
// 9-point Cooley-Tukey module), 24 (3 x 8 over the real 8-point split radix
// with the rotated root and the complex 2 x 4 module), 28 (4 x 7) and 33
// (11 x 3): every output bit for bit against the kernels' formulas written
// out here step by step (operands, order of evaluation, rotated roots,
// carried negations, sign forms, the values formed in double in 32f), in
// both precisions, every flag and every format; and the values the
// transform fixes for impulses, constant, alternating and zero inputs.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_COMPOSITE_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_COMPOSITE_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::steps::each_precision;

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};

inline std::string name_of(Fmt f, int n, bool f32) {
  return qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
}

inline int ccs_size(int n) { return qfxtest::packed_scalars(Fmt::CCS, n); }

// Where a format keeps the CCS element c (Re X[c/2] or Im X[c/2]); -1: nowhere.
inline int position(Fmt f, int n, int c) {
  const qfxtest::Slots s = qfxtest::packed_slots(f, n, c / 2);
  return c % 2 ? s.im : s.re;
}

// Runs a kernel; returns what it wrote as doubles (exact in its precision).
inline std::vector<double> run(Fmt f, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  const std::string name = name_of(f, n, f32);
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  const int size = qfxtest::packed_scalars(f, n);
  std::vector<double> y(size);
  if (!fn) return y;
  if (f32) {
    std::vector<float> in(x.begin(), x.end()), out(size, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK);
    y.assign(out.begin(), out.end());
  } else {
    std::vector<double> out(size, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(x.data(), out.data(), flag), QFX_STATUS_OK);
    y = out;
  }
  return y;
}

using qfxtest::same_bits;

// The stored scale value of a flag, by the library's flag rule for the
// forward transforms.
template <class E>
E scale(int n, int32_t flag) {
  return qfxtest::stored_scale<E>(qfxtest::ScaleFamily::Forward, flag, n);
}

// DoubleProductRule: a step is evaluated in double from the element values
// widened exactly and rounded once (nothing to round in 64f); a plain sum
// stays in the element precision. An output that is a single value is
// scaled in the element precision (one, neg); one that is still a double
// value is scaled, and subtracted from zero, in double before its one
// rounding (wide, wide_neg).
template <class E>
struct Rule {
  E s;
  static double D(E v) { return static_cast<double>(v); }
  static E step(double v) { return static_cast<E>(v); }
  E one(E v) const { return v * s; }
  E neg(E v) const { return E(0) - v * s; }
  E wide(double v) const { return static_cast<E>(v * D(s)); }
  E wide_neg(double v) const { return static_cast<E>(0.0 - D(s) * v); }
};

const long double kPi = 3.141592653589793238462643383279502884L;
inline double cos_pi(int m, int d) { return static_cast<double>(qfxtest::cos_ext(kPi * m / d)); }
inline double sin_pi(int m, int d) { return static_cast<double>(qfxtest::sin_ext(kPi * m / d)); }
const double kH = 0.8660254037844386;  // sin(pi/3)

// ---------------------------------------------------------------- length 18

// One real 9-point module (CooleyTukey_9_R, root w9^2) over u[0..8].
template <class E>
struct Nine {
  E U0, A0, PA, MA;                 // output 0; the parts of output 3
  E re1, im1, re4, im4, re7, im7;  // outputs 1, 4, 7
};

template <class E>
Nine<E> nine(const E* u) {
  const double c4 = cos_pi(4, 9), s4 = sin_pi(4, 9), s1 = sin_pi(1, 9), c1 = cos_pi(1, 9);
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  E A[3], BR[3], BI[3];
  for (int m = 0; m < 3; ++m) {
    const E p = u[m + 3] + u[m + 6], e = u[m + 3] - u[m + 6];
    A[m] = u[m] + p;
    BR[m] = step(D(u[m]) - 0.5 * D(p));
    BI[m] = step(kH * D(e));
  }
  const E t1r = step(c4 * D(BR[1]) + s4 * D(BI[1])), t1i = step(c4 * D(BI[1]) - s4 * D(BR[1]));
  const E t2r = step(s1 * D(BI[2]) - c1 * D(BR[2])), g = step(s1 * D(BR[2]) + c1 * D(BI[2]));
  Nine<E> o;
  o.A0 = A[0];
  o.PA = A[1] + A[2];
  o.MA = A[1] - A[2];
  o.U0 = A[0] + o.PA;
  const E sr = t1r + t2r, si = t1i - g;
  const E dr = step(kH * D(t1r - t2r)), di = step(kH * D(t1i + g));
  const E er = step(D(BR[0]) - 0.5 * D(sr)), ei = step(D(BI[0]) - 0.5 * D(si));
  o.re1 = BR[0] + sr, o.im1 = BI[0] + si;
  o.re4 = er - di, o.im4 = ei + dr;
  o.re7 = er + di, o.im7 = ei - dr;
  return o;
}

template <class E>
std::vector<E> formulas18(const std::vector<E>& x, const Rule<E>& r) {
  E y[9], d[9];
  for (int n2 = 0; n2 < 9; ++n2) {
    const E a = x[2 * n2 % 18], b = x[(2 * n2 + 9) % 18];
    y[n2] = a + b;
    d[n2] = a - b;
  }
  const Nine<E> c = nine(y), e = nine(d);  // e: the primed column 1
  auto D = [](E v) { return Rule<E>::D(v); };
  return {r.one(c.U0), E(0),
          r.one(e.re4), r.neg(e.im4),
          r.one(c.re1), r.one(c.im1),
          r.wide(D(e.A0) - 0.5 * D(e.PA)), r.wide_neg(kH * D(e.MA)),
          r.one(c.re7), r.neg(c.im7),
          r.one(e.re7), r.one(e.im7),
          r.wide(D(c.A0) - 0.5 * D(c.PA)), r.wide(kH * D(c.MA)),
          r.one(e.re1), r.neg(e.im1),
          r.one(c.re4), r.one(c.im4),
          r.one(e.U0), E(0)};
}

// ---------------------------------------------------------------- length 24

template <class E>
std::vector<E> formulas24(const std::vector<E>& x, const Rule<E>& r) {
  const double c = cos_pi(1, 4);
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  E A[8], R[8], I[8];
  for (int n2 = 0; n2 < 8; ++n2) {
    const E a0 = x[3 * n2], a1 = x[(3 * n2 + 8) % 24], a2 = x[(3 * n2 + 16) % 24];
    const E t = a1 + a2;
    A[n2] = a0 + t;
    R[n2] = step(D(a0) - D(t) * 0.5);
    I[n2] = step(D(a1 - a2) * kH);
  }
  // Column 0: SplitRadixReal_8 with the rotated root w8^3.
  const E E0 = A[0] + A[4], E2 = A[2] + A[6], E1 = A[1] + A[5], E3 = A[3] + A[7];
  const E F0 = A[0] - A[4], F2 = A[2] - A[6], F1 = A[1] - A[5], F3 = A[3] - A[7];
  const E f3c = step(D(F3) * c), f1c = step(D(F1) * c);
  const E V = f3c - f1c, W = f3c + f1c, e02 = E0 + E2, e13 = E1 + E3;
  // Column 1: CooleyTukey_2x4 with the root w8^3.
  E SR[4], DR[4], SI[4], DI[4];
  for (int a = 0; a < 4; ++a) {
    SR[a] = R[a] + R[a + 4], DR[a] = R[a] - R[a + 4];
    SI[a] = I[a] + I[a + 4], DI[a] = I[a] - I[a + 4];
  }
  const E dr1 = step(D(DR[1]) * c), di1 = step(D(DI[1]) * c), dr3 = step(D(DR[3]) * c), di3 = step(D(DI[3]) * c);
  const E U1 = di1 - dr1, V1 = di1 + dr1, U3 = dr3 + di3, V3 = di3 - dr3;
  const E s02r = SR[0] + SR[2], s13r = SR[1] + SR[3], s02i = SI[0] + SI[2], s13i = SI[1] + SI[3];
  const E d02r = SR[0] - SR[2], d13r = SR[1] - SR[3], d02i = SI[0] - SI[2], d13i = SI[1] - SI[3];
  const E P = DR[0] - DI[2], Q = DI[0] + DR[2], T = DR[0] + DI[2], Z = DI[0] - DR[2];
  const E u13 = U1 + U3, v31 = V3 - V1, v13 = V1 + V3, u1m3 = U1 - U3;
  struct C {
    E re, im;
  };
  const C Y0{s02r + s13r, s02i + s13i}, Y4{s02r - s13r, s02i - s13i};
  const C Y2{d02r - d13i, d02i + d13r}, Y6{d02r + d13i, d02i - d13r};
  const C Y1{P + u13, Q + v31}, Y5{P - u13, Q - v31}, Y3{T + v13, Z + u1m3}, Y7{T - v13, Z - u1m3};
  return {r.one(e02 + e13), E(0),
          r.one(Y5.re), r.neg(Y5.im),
          r.one(Y6.re), r.one(Y6.im),
          r.one(F0 + V), r.one(F2 - W),
          r.one(Y4.re), r.neg(Y4.im),
          r.one(Y7.re), r.one(Y7.im),
          r.one(E0 - E2), r.one(E1 - E3),
          r.one(Y3.re), r.neg(Y3.im),
          r.one(Y0.re), r.one(Y0.im),
          r.one(F0 - V), r.neg(F2 + W),
          r.one(Y2.re), r.neg(Y2.im),
          r.one(Y1.re), r.one(Y1.im),
          r.one(e02 - e13), E(0)};
}

// ---------------------------------------------------------------- length 28

struct Seven {
  double c1 = cos_pi(1, 7), c2 = cos_pi(2, 7), c3 = cos_pi(3, 7);
  double s1 = sin_pi(1, 7), s2 = sin_pi(2, 7), s3 = sin_pi(3, 7);
};

// The real 7-point module with the root w7^4: Y0 and the six product sums,
// unrounded (doubles).
template <class E>
struct Real7 {
  E y0;
  double re1, re2, re3, f1, f2, f3;
};

template <class E>
Real7<E> real7(const E* u) {
  const Seven k;
  auto D = [](E v) { return Rule<E>::D(v); };
  const E P1 = u[1] + u[6], P2 = u[2] + u[5], P3 = u[3] + u[4];
  const E D1 = u[1] - u[6], D2 = u[5] - u[2], D3 = u[4] - u[3];
  Real7<E> o;
  o.y0 = u[0] + P1 + P2 + P3;
  o.re1 = D(u[0]) - k.c1 * D(P1) + k.c2 * D(P2) - k.c3 * D(P3);
  o.f1 = k.s1 * D(D1) + k.s2 * D(D2) - k.s3 * D(D3);
  o.re2 = D(u[0]) + k.c2 * D(P1) - k.c3 * D(P2) - k.c1 * D(P3);
  o.f2 = k.s3 * D(D2) - k.s2 * D(D1) + k.s1 * D(D3);
  o.re3 = D(u[0]) - k.c3 * D(P1) - k.c1 * D(P2) + k.c2 * D(P3);
  o.f3 = k.s3 * D(D1) + k.s1 * D(D2) + k.s2 * D(D3);
  return o;
}

template <class E>
std::vector<E> formulas28(const std::vector<E>& x, const Rule<E>& r) {
  const Seven k;
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  E A[7], B[7], R[7], I[7];
  for (int n2 = 0; n2 < 7; ++n2) {
    const E a0 = x[4 * n2], a1 = x[(7 + 4 * n2) % 28], a2 = x[(14 + 4 * n2) % 28], a3 = x[(21 + 4 * n2) % 28];
    const E s02 = a0 + a2, s13 = a1 + a3;
    A[n2] = s02 + s13, B[n2] = s02 - s13, R[n2] = a0 - a2, I[n2] = a1 - a3;
  }
  const Real7<E> a = real7(A), b = real7(B);
  // Column 1: the complex 7-point module.
  const E PR1 = R[1] + R[6], PR2 = R[2] + R[5], PR3 = R[3] + R[4];
  const E DR1 = R[1] - R[6], DR2 = R[5] - R[2], DR3 = R[4] - R[3];
  const E PI1 = I[1] + I[6], PI2 = I[2] + I[5], PI3 = I[3] + I[4];
  const E DI1 = I[1] - I[6], DI2 = I[5] - I[2], DI3 = I[4] - I[3];
  const E CR1 = step(D(R[0]) - k.c1 * D(PR1) + k.c2 * D(PR2) - k.c3 * D(PR3));
  const E CI1 = step(D(I[0]) - k.c1 * D(PI1) + k.c2 * D(PI2) - k.c3 * D(PI3));
  const E CR2 = step(D(R[0]) + k.c2 * D(PR1) - k.c3 * D(PR2) - k.c1 * D(PR3));
  const E CI2 = step(D(I[0]) + k.c2 * D(PI1) - k.c3 * D(PI2) - k.c1 * D(PI3));
  const E CR3 = step(D(R[0]) - k.c3 * D(PR1) - k.c1 * D(PR2) + k.c2 * D(PR3));
  const E CI3 = step(D(I[0]) - k.c3 * D(PI1) - k.c1 * D(PI2) + k.c2 * D(PI3));
  const E SI1 = step(k.s3 * D(DI3) - k.s1 * D(DI1) - k.s2 * D(DI2));
  const E SR1 = step(k.s1 * D(DR1) + k.s2 * D(DR2) - k.s3 * D(DR3));
  const E SI2 = step(k.s2 * D(DI1) - k.s3 * D(DI2) - k.s1 * D(DI3));
  const E SR2 = step(k.s3 * D(DR2) - k.s2 * D(DR1) + k.s1 * D(DR3));
  const E SI3 = step(k.s3 * D(DI1) + k.s1 * D(DI2) + k.s2 * D(DI3));
  const E SR3 = step(k.s3 * D(DR1) + k.s1 * D(DR2) + k.s2 * D(DR3));
  const E ReY0 = R[0] + PR1 + PR2 + PR3, ImY0 = I[0] + PI1 + PI2 + PI3;
  return {r.one(a.y0), E(0),
          r.one(CR2 - SI2), r.neg(CI2 - SR2),
          r.wide(b.re3), r.wide_neg(b.f3),
          r.one(CR1 - SI1), r.one(CI1 - SR1),
          r.wide(a.re1), r.wide(a.f1),
          r.one(CR3 + SI3), r.neg(CI3 - SR3),
          r.wide(b.re2), r.wide_neg(b.f2),
          r.one(ReY0), r.one(ImY0),
          r.wide(a.re2), r.wide(a.f2),
          r.one(CR3 - SI3), r.neg(CI3 + SR3),
          r.wide(b.re1), r.wide_neg(b.f1),
          r.one(CR1 + SI1), r.one(CI1 + SR1),
          r.wide(a.re3), r.wide(a.f3),
          r.one(CR2 + SI2), r.neg(CI2 + SR2),
          r.one(b.y0), E(0)};
}

// ---------------------------------------------------------------- length 33

// cos(m*pi/11) and sin(m*pi/11) as a table magnitude a_j or b_j with a sign.
struct Signed {
  double mag;
  int sign;
};
Signed cos11(int m) {
  m = ((m % 22) + 22) % 22;
  if (m > 11) m = 22 - m;
  return m <= 5 ? Signed{cos_pi(m, 11), +1} : Signed{cos_pi(11 - m, 11), -1};
}
Signed sin11(int m) {
  m = ((m % 22) + 22) % 22;
  int sign = +1;
  if (m > 11) m = 22 - m, sign = -1;
  return {sin_pi(m <= 5 ? m : 11 - m, 11), sign};
}

// The chain of signed products in the given order of pairs (0 stands for
// u0 in a cosine sum), left to right in double; the first term positive.
template <class E>
inline double chain(const std::vector<int>& order, const E* P, E u0, int k, bool sine, double factor) {
  double acc = 0;
  bool first = true;
  for (int j : order) {
    double v;
    int sign;
    if (j == 0) {
      v = static_cast<double>(u0), sign = +1;
    } else {
      const Signed c = sine ? sin11(6 * j * k) : cos11(6 * j * k);
      v = c.mag * static_cast<double>(P[j]);
      sign = c.sign * static_cast<int>(factor);
    }
    if (first) {
      EXPECT_GT(sign, 0) << "a sum of length 33 that starts with a subtraction";
      acc = v;
      first = false;
    } else {
      acc = sign > 0 ? acc + v : acc - v;
    }
  }
  return acc;
}

template <class E>
std::vector<E> formulas33(const std::vector<E>& x, const Rule<E>& r) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  // Stage 1: Y[k1][n2], with the carried -Im Y[3] in im[3].
  E y0[3], re[6][3], im[6][3];
  for (int n2 = 0; n2 < 3; ++n2) {
    E u[11], P[11], Dd[11];
    for (int m = 0; m < 11; ++m) u[m] = x[(3 * m + 11 * n2) % 33];
    for (int j : {1, 6, 3, 7, 9}) P[j] = u[j] + u[11 - j], Dd[j] = u[j] - u[11 - j];
    y0[n2] = ((((P[1] + P[6]) + P[3]) + P[7]) + P[9]) + u[0];
    const std::vector<int> pairs{1, 6, 3, 7, 9};
    const std::vector<int> from_u0{0, 1, 6, 3, 7, 9}, u0_last{1, 6, 3, 7, 9, 0};
    for (int k = 1; k <= 5; ++k) re[k][n2] = step(chain(k == 3 || k == 4 ? u0_last : from_u0, P, u[0], k, false, 1));
    // Im Y[k] = -(sum of sin*D): the factor -1; the carried -Im Y[3]: +1.
    im[1][n2] = step(chain({6, 1, 3, 7, 9}, Dd, u[0], 1, true, -1));
    im[4][n2] = step(chain({6, 1, 3, 7, 9}, Dd, u[0], 4, true, -1));
    im[2][n2] = step(chain({1, 6, 3, 7, 9}, Dd, u[0], 2, true, -1));
    im[3][n2] = step(chain({3, 1, 6, 7, 9}, Dd, u[0], 3, true, +1));
    im[5][n2] = step(chain({7, 1, 6, 3, 9}, Dd, u[0], 5, true, -1));
  }
  // Stage 2.
  struct C {
    E re, im;
  };
  C W[6][3];
  for (int k1 = 1; k1 <= 5; ++k1) {
    const E* a = re[k1];
    const E* b = im[k1];
    const E SR = a[1] + a[2];
    const E TR = step(D(a[0]) - 0.5 * D(SR)), UR = step(kH * D(a[1] - a[2]));
    E TI, UI, im0;
    if (k1 == 3) {  // b holds G = -Im a
      const E SI = b[1] + b[2];
      TI = step(0.5 * D(SI) - D(b[0]));
      UI = step(kH * D(b[2] - b[1]));
      im0 = b[0] + SI;  // -Im W[3, 0]
    } else {
      const E SI = b[1] + b[2];
      TI = step(D(b[0]) - 0.5 * D(SI));
      UI = step(kH * D(b[1] - b[2]));
      im0 = b[0] + SI;
    }
    W[k1][0] = {a[0] + SR, im0};
    W[k1][1] = {TR - UI, TI + UR};
    W[k1][2] = {TR + UI, TI - UR};
  }
  const E t = y0[1] + y0[2];
  std::vector<E> X(34);
  X[0] = r.one(y0[0] + t), X[1] = E(0);
  X[22] = r.wide(D(y0[0]) - 0.5 * D(t));
  X[23] = r.wide(kH * D(y0[1] - y0[2]));
  // k -> (k1, k2, conjugated): X[k] = W or conj W.
  const struct {
    int k, k1, k2;
    bool conj;
  } map[] = {{1, 4, 2, false},  {2, 3, 2, true},   {3, 1, 0, false},  {4, 5, 2, false}, {5, 2, 2, true},
             {6, 2, 0, false},  {7, 5, 1, true},   {8, 1, 2, true},   {9, 3, 0, true},  {10, 4, 1, true},
             {12, 4, 0, false}, {13, 3, 1, true},  {14, 1, 1, false}, {15, 5, 0, false}, {16, 2, 1, true}};
  for (const auto& m : map) {
    const C& w = W[m.k1][m.k2];
    X[2 * m.k] = r.one(w.re);
    // Im X[9] = 0 - s*(G0 + SI), the carried value as formed.
    X[2 * m.k + 1] = m.conj ? r.neg(w.im) : r.one(w.im);
  }
  return X;
}

template <class E>
std::vector<E> formulas(int n, const std::vector<E>& x, const Rule<E>& r) {
  switch (n) {
    case 18: return formulas18(x, r);
    case 24: return formulas24(x, r);
    case 28: return formulas28(x, r);
    case 33: return formulas33(x, r);
  }
  ADD_FAILURE() << "no formulas of length " << n;
  return {};
}

// ---------------------------------------------------------------- inputs

// Trial t % 4: 0 and 1 random values, 2 signed zeros only, 3 a mix of
// zeros, ones and random values. A difference of -0.0 and +0.0 is -0.0 one
// way round and +0.0 the other, so the zeros tell each written orientation
// and sign form from an algebraically equal one.
inline std::vector<double> input(int n, bool f32, std::mt19937& gen, int trial) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> x(n);
  for (double& v : x) {
    v = u(gen);
    if (trial % 4 == 2) v = gen() % 2 ? 0.0 : -0.0;
    if (trial % 4 == 3) {
      const unsigned pick = gen() % 4;
      v = pick == 0 ? 0.0 : pick == 1 ? -0.0 : pick == 2 ? 1.0 : v;
    }
    if (f32) v = static_cast<float>(v);
  }
  return x;
}

template <class E>
void expect_formulas(int n, bool f32) {
  std::mt19937 gen(n * 31 + f32);
  for (int trial = 0; trial < 400; ++trial) {
    const std::vector<double> xd = input(n, f32, gen, trial);
    const std::vector<E> x(xd.begin(), xd.end());
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<E> want = formulas(n, x, Rule<E>{scale<E>(n, flag)});
      ASSERT_EQ(static_cast<int>(want.size()), ccs_size(n));
      for (Fmt f : kFormats) {
        const std::vector<double> got = run(f, n, f32, xd, flag);
        for (int c = 0; c < ccs_size(n); ++c) {
          const int p = position(f, n, c);
          if (p < 0) continue;
          ASSERT_TRUE(same_bits(got[p], static_cast<double>(want[c])))
              << qfxtest::packed_name(f) << (c % 2 ? " Im X[" : " Re X[") << c / 2 << "], flag " << flag
              << ", trial " << trial << ": " << got[p] << " against " << static_cast<double>(want[c]);
        }
      }
    }
  }
}

inline void every_output_is_its_formula_bit_for_bit(int n, bool f32) {
  if (f32) expect_formulas<float>(n, true);
  else expect_formulas<double>(n, false);
}

inline void the_formats_hold_the_same_bits(int n, bool f32) {
  // Pack and Perm of an odd length are the same layout: the whole dst agrees.
  // Otherwise every element agrees with its CCS element.
  std::mt19937 gen(n * 7 + f32);
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<double> x = input(n, f32, gen, trial);
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<double> ccs = run(Fmt::CCS, n, f32, x, flag);
      const std::vector<double> pack = run(Fmt::Pack, n, f32, x, flag), perm = run(Fmt::Perm, n, f32, x, flag);
      for (int c = 0; c < ccs_size(n); ++c) {
        const int pk = position(Fmt::Pack, n, c), pm = position(Fmt::Perm, n, c);
        if (pk >= 0) {
          EXPECT_TRUE(same_bits(ccs[c], pack[pk])) << "Pack, CCS element " << c << ", flag " << flag;
        }
        if (pm >= 0) {
          EXPECT_TRUE(same_bits(ccs[c], perm[pm])) << "Perm, CCS element " << c << ", flag " << flag;
        }
      }
      for (int i = 0; n % 2 && i < n; ++i) EXPECT_TRUE(same_bits(pack[i], perm[i])) << "element " << i;
    }
  }
}

inline void impulse_zeros_and_negative_zeros(int n, bool f32) {
  // x = (1, 0, ...): Re X[k] = s, every imaginary part +0.0. x = +0.0: +0.0
  // everywhere (the outputs formed as 0 - s*v included). x = -0.0: -0.0 in
  // Re X[0], +0.0 everywhere else.
  enum Input { Impulse, Zero, NegativeZero };
  for (Input in : {Impulse, Zero, NegativeZero}) {
    std::vector<double> x(n, in == NegativeZero ? -0.0 : 0.0);
    if (in == Impulse) x[0] = 1.0;
    for (int32_t flag : {1, 2, 4, 8}) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag);
        for (int c = 0; c < ccs_size(n); ++c) {
          const int p = position(f, n, c);
          if (p < 0) continue;
          double want = 0.0;
          if (in == Impulse && c % 2 == 0) want = s;
          if (in == NegativeZero && c == 0) want = -0.0;
          EXPECT_TRUE(same_bits(y[p], want))
              << "input " << in << ", " << qfxtest::packed_name(f) << " element " << c << ", flag " << flag << ": "
              << y[p];
        }
      }
    }
  }
}

inline void ccs_zeros_stay_for_nan_and_infinite_inputs(int n, bool f32) {
  const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
  for (double v : specials)
    for (int at : {0, 1, n - 1}) {
      std::vector<double> x(n, 0.25);
      x[at] = v;
      const std::vector<double> y = run(Fmt::CCS, n, f32, x, 1);
      EXPECT_TRUE(same_bits(y[1], 0.0)) << "element 1, input " << v << " at " << at;
      if (n % 2 == 0) {
        EXPECT_TRUE(same_bits(y[n + 1], 0.0)) << "element " << n + 1 << ", input " << v << " at " << at;
      }
      if (std::isnan(v)) {
        EXPECT_TRUE(std::isnan(y[0])) << "Re X[0] takes the NaN";
      }
    }
}

// The checks of every length of this header, registered by its file.
#define QFX_GOOD_THOMAS_COMPOSITE_STEPS(N) \
  QFX_STEPS(N, EveryOutputIsItsFormulaBitForBit) { \
    each_precision([](bool f32) { every_output_is_its_formula_bit_for_bit(N, f32); }); \
  } \
  QFX_STEPS(N, TheFormatsHoldTheSameBits) { \
    each_precision([](bool f32) { the_formats_hold_the_same_bits(N, f32); }); \
  } \
  QFX_STEPS(N, ImpulseZerosAndNegativeZeros) { \
    each_precision([](bool f32) { impulse_zeros_and_negative_zeros(N, f32); }); \
  } \
  QFX_STEPS(N, CcsZerosStayForNanAndInfiniteInputs) { \
    each_precision([](bool f32) { ccs_zeros_stay_for_nan_and_infinite_inputs(N, f32); }); \
  }

}  // namespace

#endif
