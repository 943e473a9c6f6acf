// The real forward kernels of lengths 14 (GoodThomas 2x7), 15 (3x5),
// 20 (5x4), 21 (7x3) and 22 (2x11): every output bit for bit against the
// kernels' written steps evaluated here independently (operands, order of
// evaluation, sign forms, the values formed in double in single precision),
// in both precisions and every flag and format; the values that the
// transform and the kernels' arithmetic fix (impulses, zeros of either
// sign, constant and alternating inputs, the scale values); which imaginary
// parts are formed as 0 - s*v; which outputs are scaled in double; and that
// the formats agree also on infinities and NaNs. Accuracy against the
// reference, the contract and the interpreter bit test run over every
// export in their own suites.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_PRIME_ROWS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_PRIME_ROWS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_steps.h"
#include "reference.h"
#include "scale.h"
#include "step_cases.h"
#include "steps.h"

namespace {

using qfxtest::steps::each_precision;

using qfxtest::same_bits;
using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

inline int ccs_size(int n) { return 2 * (n / 2) + 2; }

// Runs a kernel on values exact in its precision; returns what it wrote,
// rearranged to CCS order (elements the format does not hold are left NaN).
inline std::vector<double> run(Fmt f, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  const std::string name = qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
  void* fn = qfxtest::export_address(name);
  std::vector<double> ccs(ccs_size(n), std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(fn, nullptr) << name;
  if (!fn) return ccs;
  const int size = qfxtest::packed_scalars(f, n);
  std::vector<double> y(size);
  if (f32) {
    std::vector<float> in(x.begin(), x.end()), out(size, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK) << name;
    y.assign(out.begin(), out.end());
  } else {
    std::vector<double> out(size, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(x.data(), out.data(), flag), QFX_STATUS_OK) << name;
    y = out;
  }
  for (int k = 0; k <= n / 2; ++k) {
    const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
    if (s.re >= 0) ccs[2 * k] = y[s.re];
    if (s.im >= 0) ccs[2 * k + 1] = y[s.im];
  }
  return ccs;
}

inline std::vector<double> ccs(int n, bool f32, const std::vector<double>& x, int32_t flag) {
  return run(Fmt::CCS, n, f32, x, flag);
}

// The stored scale value of a flag.
template <class E>
E scale(int n, int32_t flag) {
  return qfxtest::stored_scale<E>(qfxtest::ScaleFamily::Forward, flag, n);
}

// cos(j*pi/m) and sin(j*pi/m), the angle reduced exactly, rounded once to
// double.
inline double cos_pi(int j, int m) { return static_cast<double>(qfxtest::root(j, 2 * m, 1).real()); }
inline double sin_pi(int j, int m) { return static_cast<double>(qfxtest::root(j, 2 * m, 1).imag()); }

// ---------------------------------------------------------------- the steps

template <class E>
using Rule = qfxtest::StepRule<E>;

template <class E>
using Spectrum = std::vector<E>;  // CCS order

// Length 14: seven real butterflies, then two real 7-point modules with the
// root w7^2, every R and T value a step scaled in double.
template <class E>
Spectrum<E> steps14(const std::vector<E>& x, const Rule<E>& r) {
  const double cc = cos_pi(3, 7), ca = cos_pi(1, 7), cb = cos_pi(2, 7);
  const double sc = sin_pi(3, 7), sa = sin_pi(1, 7), sb = sin_pi(2, 7);
  struct Column {
    E U0;
    double R1, R2, R3, T1, T2, T3;
  };
  auto module = [&](const std::vector<E>& u) {
    auto D = Rule<E>::D;
    const E p1 = u[1] + u[6], p2 = u[2] + u[5], p3 = u[3] + u[4];
    const E m1 = u[1] - u[6], m2 = u[5] - u[2], m3 = u[4] - u[3];
    Column c;
    c.U0 = ((u[0] + p1) + p2) + p3;
    c.R1 = D(u[0]) - cc * D(p1) - ca * D(p2) + cb * D(p3);
    c.T1 = sc * D(m1) + sa * D(m2) + sb * D(m3);
    c.R2 = D(u[0]) - ca * D(p1) + cb * D(p2) - cc * D(p3);
    c.T2 = sa * D(m1) + sb * D(m2) - sc * D(m3);
    c.R3 = cb * D(p1) + D(u[0]) - cc * D(p2) - ca * D(p3);
    c.T3 = sb * D(m1) - sc * D(m2) - sa * D(m3);
    return c;
  };
  std::vector<E> y(7), d(7);
  for (int n2 = 0; n2 < 7; ++n2) {
    y[n2] = x[2 * n2] + x[(2 * n2 + 7) % 14];
    d[n2] = x[2 * n2] - x[(2 * n2 + 7) % 14];
  }
  const Column a = module(y), b = module(d);
  return {r.one(a.U0),   E(0),
          r.wide(b.R3),  r.wide_neg(b.T3),
          r.wide(a.R1),  r.wide_neg(a.T1),
          r.wide(b.R2),  r.wide_neg(b.T2),
          r.wide(a.R2),  r.wide(a.T2),
          r.wide(b.R1),  r.wide(b.T1),
          r.wide(a.R3),  r.wide(a.T3),
          r.one(b.U0),   E(0)};
}

// Length 15: five real 3-point modules (root w3^2), then a real 5-point
// module on column 0 (its product outputs scaled in double) and a complex
// 5-point module on column 1 (root w5^3). `single`: column 0's products
// and their sums each rounded to single precision instead (the form the
// kernel does not take).
template <class E>
Spectrum<E> steps15(const std::vector<E>& x, const Rule<E>& r, bool single = false) {
  auto D = Rule<E>::D;
  auto step = Rule<E>::step;
  const double h = sin_pi(1, 3), c1 = cos_pi(1, 5), c2 = cos_pi(2, 5), s1 = sin_pi(1, 5), s2 = sin_pi(2, 5);
  std::vector<E> A(5), R(5), I(5);
  for (int n2 = 0; n2 < 5; ++n2) {
    const E a0 = x[3 * n2], a1 = x[(3 * n2 + 5) % 15], a2 = x[(3 * n2 + 10) % 15];
    const E t = a1 + a2;
    A[n2] = a0 + t;
    R[n2] = step(D(a0) - 0.5 * D(t));
    I[n2] = step(h * D(a1 - a2));
  }
  // Column 0.
  const E P = A[1] + A[4], Q = A[2] + A[3], Dd = A[1] - A[4], Ee = A[3] - A[2];
  E re3, im3, re6, im6;
  if (single) {
    auto m = [&](double c, E v) { return step(c * D(v)); };
    re3 = r.one((A[0] - m(c1, P)) + m(c2, Q));
    im3 = r.one(m(s1, Dd) + m(s2, Ee));
    re6 = r.one((A[0] + m(c2, P)) - m(c1, Q));
    im6 = r.one(m(s1, Ee) - m(s2, Dd));
  } else {
    re3 = r.wide(D(A[0]) - c1 * D(P) + c2 * D(Q));
    im3 = r.wide(s1 * D(Dd) + s2 * D(Ee));
    re6 = r.wide(D(A[0]) + c2 * D(P) - c1 * D(Q));
    im6 = r.wide(s1 * D(Ee) - s2 * D(Dd));
  }
  // Column 1.
  const E PR = R[1] + R[4], QR = R[2] + R[3], DR = R[1] - R[4], ER = R[3] - R[2];
  const E PI = I[1] + I[4], QI = I[2] + I[3], DI = I[1] - I[4], EI = I[3] - I[2];
  const E CR1 = step(D(R[0]) - c1 * D(PR) + c2 * D(QR)), CI1 = step(D(I[0]) - c1 * D(PI) + c2 * D(QI));
  const E CR2 = step(D(R[0]) + c2 * D(PR) - c1 * D(QR)), CI2 = step(D(I[0]) + c2 * D(PI) - c1 * D(QI));
  const E SI1 = step(s1 * D(DI) + s2 * D(EI)), SI2 = step(s2 * D(DI) - s1 * D(EI));
  const E SR1 = step(s1 * D(DR) + s2 * D(ER)), SR2 = step(s1 * D(ER) - s2 * D(DR));
  return {r.one((A[0] + P) + Q),         E(0),
          r.one(CR2 - SI2),              r.neg(CI2 - SR2),
          r.one(CR1 + SI1),              r.one(CI1 - SR1),
          re3,                           im3,
          r.one(CR2 + SI2),              r.neg(CI2 + SR2),
          r.one((R[0] + PR) + QR),       r.one((I[0] + PI) + QI),
          re6,                           im6,
          r.one(CR1 - SI1),              r.neg(CI1 + SR1)};
}

// Length 20: four real 5-point modules (root w5^4, their R and I values
// steps), then a real and two complex 4-point modules in the element
// precision.
template <class E>
Spectrum<E> steps20(const std::vector<E>& x, const Rule<E>& r) {
  auto D = Rule<E>::D;
  auto step = Rule<E>::step;
  const double c2 = cos_pi(2, 5), c1 = cos_pi(1, 5), s2 = sin_pi(2, 5), s1 = sin_pi(1, 5);
  struct Cx {
    E re, im;
  };
  std::vector<E> A(4);
  std::vector<Cx> B(4), C(4);
  for (int n2 = 0; n2 < 4; ++n2) {
    E a[5];
    for (int j = 0; j < 5; ++j) a[j] = x[(4 * j + 5 * n2) % 20];
    const E P = a[1] + a[4], Q = a[3] + a[2], Dd = a[1] - a[4], Ee = a[3] - a[2];
    A[n2] = (P + Q) + a[0];
    B[n2] = {step(c2 * D(P) - c1 * D(Q) + D(a[0])), step(s2 * D(Dd) - s1 * D(Ee))};
    C[n2] = {step(D(a[0]) - c1 * D(P) + c2 * D(Q)), step(s1 * D(Dd) + s2 * D(Ee))};
  }
  struct Four {
    Cx Y0, Y1, Y2, Y3;
  };
  auto four = [](const std::vector<Cx>& z) {
    const E r02 = z[0].re + z[2].re, r13 = z[1].re + z[3].re, i02 = z[0].im + z[2].im, i13 = z[1].im + z[3].im;
    const E dr02 = z[0].re - z[2].re, dr13 = z[1].re - z[3].re, di02 = z[0].im - z[2].im,
            di13 = z[1].im - z[3].im;
    return Four{{r02 + r13, i02 + i13}, {dr02 + di13, di02 - dr13}, {r02 - r13, i02 - i13}, {dr02 - di13, di02 + dr13}};
  };
  const Four b = four(B), c = four(C);
  const E A02 = A[0] + A[2], A13 = A[1] + A[3];
  return {r.one(A02 + A13),   E(0),
          r.one(b.Y3.re),     r.neg(b.Y3.im),
          r.one(c.Y2.re),     r.neg(c.Y2.im),
          r.one(c.Y3.re),     r.one(c.Y3.im),
          r.one(b.Y0.re),     r.one(b.Y0.im),
          r.one(A[0] - A[2]), r.neg(A[1] - A[3]),
          r.one(b.Y2.re),     r.neg(b.Y2.im),
          r.one(c.Y1.re),     r.neg(c.Y1.im),
          r.one(c.Y0.re),     r.one(c.Y0.im),
          r.one(b.Y1.re),     r.one(b.Y1.im),
          r.one(A02 - A13),   E(0)};
}

// Length 21: three real 7-point modules (root w7^3), then a real and three
// complex 3-point modules, column 3 on the negated imaginary parts J3.
template <class E>
Spectrum<E> steps21(const std::vector<E>& x, const Rule<E>& r) {
  auto D = Rule<E>::D;
  auto step = Rule<E>::step;
  const double c1 = cos_pi(1, 7), c2 = cos_pi(2, 7), c3 = cos_pi(3, 7);
  const double s1 = sin_pi(1, 7), s2 = sin_pi(2, 7), s3 = sin_pi(3, 7), h = sin_pi(1, 3);
  E A[3], R1[3], I1[3], R2[3], I2[3], R3[3], J3[3];
  for (int n2 = 0; n2 < 3; ++n2) {
    E a[7];
    for (int j = 0; j < 7; ++j) a[j] = x[(3 * j + 7 * n2) % 21];
    const E P1 = a[1] + a[6], P2 = a[2] + a[5], P3 = a[3] + a[4];
    const E D1 = a[1] - a[6], D2 = a[5] - a[2], D3 = a[4] - a[3];
    A[n2] = ((P1 + P2) + P3) + a[0];
    R1[n2] = step(D(a[0]) - c1 * D(P1) + c2 * D(P2) - c3 * D(P3));
    R2[n2] = step(c2 * D(P1) - c3 * D(P2) - c1 * D(P3) + D(a[0]));
    R3[n2] = step(D(a[0]) - c3 * D(P1) - c1 * D(P2) + c2 * D(P3));
    I1[n2] = step(s3 * D(D3) - s1 * D(D1) - s2 * D(D2));
    I2[n2] = step(s2 * D(D1) - s3 * D(D2) - s1 * D(D3));
    J3[n2] = step(s3 * D(D1) + s1 * D(D2) + s2 * D(D3));
  }
  struct Three {
    E re0, im0, re1, im1, re2, im2;
  };
  // `negated`: the imaginary inputs are j = -i; im0 is then j0 + (j1 + j2).
  auto three = [&](const E* re, const E* im, bool negated) {
    const E sr = re[1] + re[2], dr = re[1] - re[2], si = im[1] + im[2];
    const E di = negated ? im[2] - im[1] : im[1] - im[2];
    const E M = step(D(re[0]) - 0.5 * D(sr));
    const E N = negated ? step(0.5 * D(si) - D(im[0])) : step(D(im[0]) - 0.5 * D(si));
    const E T = step(D(di) * h), U = step(D(dr) * h);
    return Three{re[0] + sr, im[0] + si, M + T, N - U, M - T, N + U};
  };
  const Three k1 = three(R1, I1, false), k2 = three(R2, I2, false), k3 = three(R3, J3, true);
  const E t = A[1] + A[2];
  return {r.one(A[0] + t),                     E(0),
          r.one(k2.re2),                       r.neg(k2.im2),
          r.one(k3.re2),                       r.one(k3.im2),
          r.one(k1.re0),                       r.one(k1.im0),
          r.one(k1.re2),                       r.neg(k1.im2),
          r.one(k3.re1),                       r.neg(k3.im1),
          r.one(k2.re0),                       r.one(k2.im0),
          r.wide(D(A[0]) - 0.5 * D(t)),        r.wide_neg(D(A[1] - A[2]) * h),
          r.one(k2.re1),                       r.neg(k2.im1),
          r.one(k3.re0),                       r.neg(k3.im0),
          r.one(k1.re1),                       r.one(k1.im1)};
}

// Length 22: eleven real butterflies, then two real 11-point modules with
// the root w11^2, the pairs in the order 1, 5, 3, 4, 2, every cosine and
// sine sum a step scaled in double.
template <class E>
Spectrum<E> steps22(const std::vector<E>& x, const Rule<E>& r) {
  double c[6], s[6];
  for (int j = 1; j <= 5; ++j) c[j] = cos_pi(j, 11), s[j] = sin_pi(j, 11);
  struct Column {
    E Y0;
    double re[6], F1, F2, G3, F4, F5;
  };
  auto module = [&](const std::vector<E>& u) {
    auto D = Rule<E>::D;
    const double u0 = D(u[0]);
    const E P1 = u[1] + u[10], P5 = u[5] + u[6], P3 = u[3] + u[8], P4 = u[4] + u[7], P2 = u[2] + u[9];
    const E D1 = u[1] - u[10], D3 = u[3] - u[8], D2 = u[9] - u[2], D4 = u[7] - u[4], D5 = u[6] - u[5];
    const double p1 = D(P1), p5 = D(P5), p3 = D(P3), p4 = D(P4), p2 = D(P2);
    const double d1 = D(D1), d5 = D(D5), d3 = D(D3), d4 = D(D4), d2 = D(D2);
    Column k;
    k.Y0 = u[0] + P1 + P5 + P3 + P4 + P2;
    k.re[1] = u0 + c[4] * p1 + c[2] * p5 - c[1] * p3 - c[5] * p4 - c[3] * p2;
    k.re[2] = u0 - c[3] * p1 + c[4] * p5 + c[2] * p3 - c[1] * p4 - c[5] * p2;
    k.re[3] = u0 - c[1] * p1 - c[5] * p5 - c[3] * p3 + c[4] * p4 + c[2] * p2;
    k.re[4] = u0 - c[5] * p1 - c[3] * p5 + c[4] * p3 + c[2] * p4 - c[1] * p2;
    k.re[5] = u0 + c[2] * p1 - c[1] * p5 - c[5] * p3 - c[3] * p4 + c[4] * p2;
    k.F1 = s[1] * d3 - s[4] * d1 - s[2] * d5 - s[5] * d4 + s[3] * d2;
    k.F2 = s[1] * d4 - s[3] * d1 - s[4] * d5 - s[2] * d3 - s[5] * d2;
    k.G3 = s[5] * d5 - s[1] * d1 - s[3] * d3 - s[4] * d4 - s[2] * d2;
    k.F4 = s[5] * d1 - s[3] * d5 - s[4] * d3 - s[2] * d4 + s[1] * d2;
    k.F5 = s[2] * d1 - s[1] * d5 + s[5] * d3 - s[3] * d4 - s[4] * d2;
    return k;
  };
  std::vector<E> e(11), o(11);
  for (int n2 = 0; n2 < 11; ++n2) {
    e[n2] = x[2 * n2] + x[(2 * n2 + 11) % 22];
    o[n2] = x[2 * n2] - x[(2 * n2 + 11) % 22];
  }
  const Column a = module(e), b = module(o);
  return {r.one(a.Y0),      E(0),
          r.wide(b.re[5]),  r.wide_neg(b.F5),
          r.wide(a.re[1]),  r.wide(a.F1),
          r.wide(b.re[4]),  r.wide_neg(b.F4),
          r.wide(a.re[2]),  r.wide(a.F2),
          r.wide(b.re[3]),  r.wide(b.G3),
          r.wide(a.re[3]),  r.wide_neg(a.G3),
          r.wide(b.re[2]),  r.wide_neg(b.F2),
          r.wide(a.re[4]),  r.wide(a.F4),
          r.wide(b.re[1]),  r.wide_neg(b.F1),
          r.wide(a.re[5]),  r.wide(a.F5),
          r.one(b.Y0),      E(0)};
}

template <class E>
Spectrum<E> steps(int n, const std::vector<E>& x, const Rule<E>& r) {
  switch (n) {
    case 14: return steps14(x, r);
    case 15: return steps15(x, r);
    case 20: return steps20(x, r);
    case 21: return steps21(x, r);
    case 22: return steps22(x, r);
  }
  ADD_FAILURE() << "no steps of length " << n;
  return {};
}

// ---------------------------------------------------------------- the lengths

struct Length {
  int n;
  // Bins whose imaginary part is written 0 - s*v.
  std::set<int> negated;
  // CCS elements that 32f scales in double (still a step when scaled).
  std::set<int> wide;
};

inline std::set<int> all_but(int n, std::set<int> but) {
  std::set<int> s;
  for (int c = 0; c < ccs_size(n); ++c)
    if (!but.count(c) && c != 1 && c != ccs_size(n) - 1) s.insert(c);
  return s;
}

const Length kLengths[] = {
    {14, {1, 2, 3}, all_but(14, {0, 14})},
    {15, {1, 4, 7}, {6, 7, 12, 13}},
    {20, {1, 2, 5, 6, 7}, {}},
    {21, {1, 4, 5, 7, 8, 9}, {14, 15}},
    {22, {1, 3, 6, 7, 9}, all_but(22, {0, 22})},
};

inline const Length& length(int n) {
  for (const Length& l : kLengths)
    if (l.n == n) return l;
  throw std::runtime_error("no length " + std::to_string(n));
}

// Random values, zeros of either sign, ones (by trial).
template <class E>
void expect_steps(int n, bool f32) {
  std::mt19937 gen(n * 31 + f32);
  for (int trial = 0; trial < 400; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(n, f32, gen, trial);
    const std::vector<E> x(xd.begin(), xd.end());
    for (int32_t flag : {1, 2, 4, 8}) {
      const Spectrum<E> want = steps(n, x, Rule<E>{scale<E>(n, flag)});
      ASSERT_EQ(static_cast<int>(want.size()), ccs_size(n));
      for (Fmt f : kFormats) {
        const std::vector<double> got = run(f, n, f32, xd, flag);
        for (int c = 0; c < ccs_size(n); ++c) {
          if (f != Fmt::CCS && (c == 1 || (n % 2 == 0 && c == n + 1))) continue;
          ASSERT_TRUE(same_bits(got[c], static_cast<double>(want[c])))
              << qfxtest::packed_name(f) << (c % 2 ? " Im X[" : " Re X[") << c / 2 << "], flag " << flag
              << ", trial " << trial << ": " << got[c] << " against " << static_cast<double>(want[c]);
        }
      }
    }
  }
}

inline void every_output_is_its_written_steps_bit_for_bit(int n, bool f32) {
  if (f32) expect_steps<float>(n, true);
  else expect_steps<double>(n, false);
}

inline void impulse_and_zero_inputs(int n, bool f32) {
  // x = (1, 0, ..., 0): Re X[k] = s exactly, +0.0 in every imaginary part.
  // All +0.0: +0.0 everywhere. All -0.0: -0.0 in Re X[0], +0.0 elsewhere.
  for (int32_t flag : {1, 2, 4, 8}) {
    const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
    for (int input = 0; input < 3; ++input) {
      std::vector<double> x(n, input == 2 ? -0.0 : 0.0);
      if (input == 0) x[0] = 1.0;
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag);
        for (int c = 0; c < ccs_size(n); ++c) {
          if (f != Fmt::CCS && (c == 1 || (n % 2 == 0 && c == n + 1))) continue;
          double want = 0.0;
          if (input == 0 && c % 2 == 0) want = s;
          if (input == 2 && c == 0) want = -0.0;
          EXPECT_TRUE(same_bits(y[c], want)) << qfxtest::packed_name(f) << " element " << c << ", input " << input
                                             << ", flag " << flag << ": " << y[c];
        }
      }
    }
  }
}

// Calls the CCS kernel of length n on zeros whose signs are the low n bits
// of `signs` (a set bit: -0.0), flag 2; returns the signs of Im X[k].
class ZeroSigns {
 public:
  ZeroSigns(int n, bool f32)
      : n_(n), f32_(f32), fn_(qfxtest::export_address(qfxtest::export_name("DFTFwd_RToCCS", n, f32 ? "32f" : "64f"))),
        xf_(n), yf_(ccs_size(n)), xd_(n), yd_(ccs_size(n)) {}
  bool found() const { return fn_ != nullptr; }
  // Bit k - 1 set: Im X[k] is -0.0; bit 31: some output is not a zero.
  uint32_t run(uint64_t signs) {
    for (int i = 0; i < n_; ++i) {
      const bool neg = (signs >> i) & 1;
      xf_[i] = neg ? -0.0f : 0.0f;
      xd_[i] = neg ? -0.0 : 0.0;
    }
    if (f32_) reinterpret_cast<Fn32>(fn_)(xf_.data(), yf_.data(), 2);
    else reinterpret_cast<Fn64>(fn_)(xd_.data(), yd_.data(), 2);
    uint32_t r = 0;
    for (int c = 0; c < ccs_size(n_); ++c) {
      const double v = f32_ ? yf_[c] : yd_[c];
      if (v != 0.0) r |= 1u << 31;
      if (c % 2 == 1 && c > 1 && c < 2 * ((n_ + 1) / 2) && std::signbit(v)) r |= 1u << (c / 2 - 1);
    }
    return r;
  }

 private:
  int n_;
  bool f32_;
  void* fn_;
  std::vector<float> xf_, yf_;
  std::vector<double> xd_, yd_;
};

inline void imaginary_parts_take_their_sign_forms(int n, bool f32) {
  // On zeros of random signs every output is a zero: an imaginary part
  // written 0 - s*v is +0.0 whatever v is, one written s*v is -0.0 for some
  // inputs, all but Im X[2] of length 21: there v = N + U (column 3) is -0.0
  // only if N = 0.5*(j1 + j2) - j0 and U = (r1 - r2)*h both are, which needs
  // J3 = -0.0 and R3 = -0.0 in the middle stage-1 module, and J3 = -0.0
  // makes its P3 = a3 + a4 = (+0.0) + (-0.0) = +0.0 and so R3 = +0.0.
  const Length& L = length(n);
  ZeroSigns kernel(n, f32);
  ASSERT_TRUE(kernel.found());
  uint32_t s_v = 0, negated = 0;
  for (int k = 1; 2 * k < n; ++k) {
    if (L.negated.count(k)) negated |= 1u << (k - 1);
    else if (!(n == 21 && k == 2)) s_v |= 1u << (k - 1);
  }
  std::mt19937_64 gen(n + 5 * f32);
  uint32_t seen = 0;
  for (long t = 0; t < (1L << 22) && (seen & s_v) != s_v; ++t) {
    const uint32_t r = kernel.run(gen());
    ASSERT_EQ(r & (1u << 31), 0u) << "trial " << t;
    ASSERT_EQ(r & negated, 0u) << "an imaginary part written 0 - s*v is -0.0, trial " << t;
    seen |= r;
  }
  for (int k = 1; 2 * k < n; ++k) {
    if (s_v & (1u << (k - 1))) {
      EXPECT_TRUE(seen & (1u << (k - 1))) << "Im X[" << k << "] is never -0.0: not s*v";
    }
  }
  if (n == 21) {
    EXPECT_FALSE(seen & 2u) << "Im X[2] of length 21 is -0.0";
  }
}

inline void formats_agree_and_ccs_zeros_stay_on_infinities_and_nans(int n, bool f32) {
  // The three formats hold the same value at every position (any NaN
  // matching a NaN); the CCS elements Im X[0] and, for even N, Im X[N/2]
  // are +0.0 whatever the input.
  std::mt19937 gen(n + 77);
  const double specials[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
  for (int trial = 0; trial < 60; ++trial) {
    std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, 0);
    x[gen() % n] = specials[trial % 3];
    if (trial % 2) x[gen() % n] = specials[(trial / 2) % 3];
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<double> c = run(Fmt::CCS, n, f32, x, flag);
      EXPECT_TRUE(same_bits(c[1], 0.0)) << "trial " << trial;
      if (n % 2 == 0) {
        EXPECT_TRUE(same_bits(c[n + 1], 0.0)) << "trial " << trial;
      }
      for (Fmt f : {Fmt::Pack, Fmt::Perm}) {
        const std::vector<double> y = run(f, n, f32, x, flag);
        for (int e = 0; e < ccs_size(n); ++e) {
          if (e == 1 || (n % 2 == 0 && e == n + 1)) continue;
          EXPECT_TRUE(qfxtest::same_value(c[e], y[e]))
              << qfxtest::packed_name(f) << " element " << e << ", trial " << trial << ", flag " << flag;
        }
      }
    }
  }
}

// ---------------------------------------------------------------- values

// 32f, flags 1 and 4 against flag 2 (s = 1): an output scaled in single
// precision is the flag-2 value times the float s, rounded (0 - s*v for a
// negated one); an output that is still a step when scaled is scaled in
// double before its one rounding, and for some inputs differs from that.
inline void expect_only_the_listed_outputs_scaled_in_double(const Length& L) {
  const int n = L.n;
  std::mt19937 gen(n);
  std::vector<int> differs(ccs_size(n), 0);
  for (int trial = 0; trial < 1000; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(n, true, gen, 0);
    const std::vector<double> one = ccs(n, true, x, 2);
    for (int32_t flag : {1, 4}) {
      const float s = scale<float>(n, flag);
      const std::vector<double> y = ccs(n, true, x, flag);
      for (int c = 0; c < ccs_size(n); ++c) {
        if (c == 1 || (n % 2 == 0 && c == n + 1)) continue;
        const bool neg = c % 2 == 1 && L.negated.count(c / 2);
        const float v = static_cast<float>(neg ? -one[c] : one[c]);
        const float single = neg ? 0.0f - v * s : v * s;
        if (L.wide.count(c)) differs[c] += !same_bits(y[c], static_cast<double>(single));
        else ASSERT_TRUE(same_bits(y[c], static_cast<double>(single))) << n << " element " << c << ", flag " << flag;
      }
    }
  }
  for (int c : L.wide) EXPECT_GT(differs[c], 0) << n << " element " << c;
}

// 64f: 1/sqrt(N) is 1 over the double square root of N, printed for
// 15, 20, 21 and 22 and one unit from the double nearest 1/sqrt(N) for 15
// and 22; 1/N the nearest double. 32f: both the nearest floats. An
// impulse at x[0] returns s in Re X[0].
struct ScaleRow {
  int n;
  double printed;  // 0: not printed
  int ulps;        // units from the nearest
};
inline void expect_scale_values(const ScaleRow& r) {
  std::vector<double> x(r.n, 0.0);
  x[0] = 1.0;
  const long double exact = 1.0L / sqrtl(static_cast<long double>(r.n));
  const double nearest = static_cast<double>(exact);
  const double rs64 = ccs(r.n, false, x, 4)[0];
  if (r.printed != 0) {
    EXPECT_EQ(rs64, r.printed) << r.n;
  }
  EXPECT_EQ(rs64, 1.0 / std::sqrt(static_cast<double>(r.n))) << r.n;
  const double other = std::nextafter(nearest, rs64);
  EXPECT_EQ(rs64, r.ulps ? other : nearest) << r.n;
  if (r.ulps) {
    EXPECT_NE(rs64, nearest) << r.n;
  }
  EXPECT_EQ(ccs(r.n, false, x, 1)[0], static_cast<double>(1.0L / r.n)) << r.n;
  EXPECT_EQ(ccs(r.n, true, x, 4)[0], static_cast<double>(static_cast<float>(exact))) << r.n;
  EXPECT_EQ(ccs(r.n, true, x, 1)[0], static_cast<double>(static_cast<float>(1.0L / r.n))) << r.n;
}

// N equal inputs 1.0 with flag 8: Re X[0] = N, a few real parts the small
// residues of the rounded cosine sums, exactly zero in every other
// element, in both precisions.
struct Residue {
  int bin;
  double about;
};
struct ResidueRow {
  int n;
  std::vector<Residue> residues;
};
inline void expect_cosine_sum_residues(const ResidueRow& r) {
  for (bool f32 : {true, false}) {
    const std::vector<double> y = ccs(r.n, f32, std::vector<double>(r.n, 1.0), 8);
    for (int c = 0; c < ccs_size(r.n); ++c) {
      double about = c == 0 ? r.n : 0.0;
      for (const Residue& e : r.residues)
        if (c == 2 * e.bin) about = e.about;
      const std::string what = std::to_string(r.n) + (f32 ? "_32f" : "_64f") + " element " + std::to_string(c);
      if (about == 0.0 || c == 0) EXPECT_EQ(y[c], about) << what;
      else EXPECT_NEAR(y[c], about, 0.06e-16) << what;
    }
  }
}

// The checks of every length of this header, registered by its file.
#define QFX_GOOD_THOMAS_PRIME_ROWS_STEPS(N)                                                \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsItsWrittenStepsBitForBit,                        \
                          every_output_is_its_written_steps_bit_for_bit(N, f32))           \
  QFX_EACH_PRECISION_CASE(N, ImpulseAndZeroInputs, impulse_and_zero_inputs(N, f32))        \
  QFX_EACH_PRECISION_CASE(N, ImaginaryPartsTakeTheirSignForms,                             \
                          imaginary_parts_take_their_sign_forms(N, f32))                   \
  QFX_EACH_PRECISION_CASE(N, FormatsAgreeAndCcsZerosStayOnInfinitiesAndNans,               \
                          formats_agree_and_ccs_zeros_stay_on_infinities_and_nans(N, f32)) \
  QFX_STEPS(N, OnlyTheListedOutputsAreScaledInDouble) {                                    \
    expect_only_the_listed_outputs_scaled_in_double(length(N));                            \
  }

}  // namespace

#endif
