// The real forward kernels of lengths 6, 10 and 12 (GoodThomas_R) and 13
// (RaderWinograd_13_R): the kernels' formulas written out here
// independently (their operands, order of evaluation, sign forms, rounding
// points and printed constants), and the checks every one of them runs:
// every output bit for bit in both precisions and every flag and format;
// the values the transform fixes for constant, impulse and alternating
// inputs; the outputs scaled in single precision.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_WRITTEN_FORMULAS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_WRITTEN_FORMULAS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bits.h"
#include "formula_kernels.h"
#include "packed.h"
#include "real_steps.h"
#include "step_cases.h"
#include "steps.h"

namespace {

inline const char* fmt_name(Fmt f) { return qfxtest::packed_name(f); }

inline int format_size(Fmt f, int n) { return f == Fmt::CCS ? 2 * (n / 2) + 2 : n; }

// Where a format keeps the CCS element c (Re X[c/2] or Im X[c/2]); -1: nowhere.
inline int position(Fmt f, int n, int c) {
  const int k = c / 2, h = n / 2;
  const bool imag = c % 2 == 1, even = n % 2 == 0;
  if (f == Fmt::CCS) return c;
  if (k == 0 || (even && k == h)) {
    if (imag) return -1;
    return k == 0 ? 0 : (f == Fmt::Pack ? n - 1 : 1);
  }
  return ((f == Fmt::Perm && even) ? 2 * k : 2 * k - 1) + (imag ? 1 : 0);
}

// Results of either precision compared as doubles (a float widens exactly).
bool same_bits(double a, double b) { return qfxtest::same_bits(a, b); }

// ---------------------------------------------------------------- the formulas

const double kC3 = 0.8660254037844386;  // sin(pi/3)

// Length 6, GoodThomas_3x2_R. Returns the CCS array.
template <class E>
std::vector<E> formulas6(const std::vector<E>& x, const Rule<E>& r) {
  struct G {
    E y0, re1, im1;
  };
  auto group = [&](E u, E v, E w) {
    const E a = v + w, d = v - w;
    return G{u + a, r.step(r.D(u) - 0.5 * r.D(a)), r.step(kC3 * r.D(d))};
  };
  const G Y = group(x[0], x[2], x[4]), Z = group(x[3], x[5], x[1]);
  return {r.one(Y.y0 + Z.y0), E(0),
          r.one(Y.re1 - Z.re1), r.neg(Y.im1 - Z.im1),
          r.one(Y.re1 + Z.re1), r.one(Y.im1 + Z.im1),
          r.one(Y.y0 - Z.y0), E(0)};
}

const double kC1 = 0.30901699437494745, kC2 = 0.8090169943749475;  // cos(2pi/5), -cos(4pi/5)
const double kS1 = 0.9510565162951535, kS2 = 0.5877852522924731;   // sin(2pi/5), sin(4pi/5)

// Length 10, GoodThomas_5x2_R.
template <class E>
std::vector<E> formulas10(const std::vector<E>& x, const Rule<E>& r) {
  struct G {
    E y0, re1, f, re2, im2;
  };
  auto group = [&](E y0, E y1, E y2, E y3, E y4) {
    const E a0 = y1 + y4, a1 = y3 + y2, b0 = y1 - y4, b1 = y3 - y2;
    return G{(a0 + a1) + y0, r.step(r.D(y0) - kC2 * r.D(a0) + kC1 * r.D(a1)),
             r.step(kS2 * r.D(b0) + kS1 * r.D(b1)), r.step(kC1 * r.D(a0) - kC2 * r.D(a1) + r.D(y0)),
             r.step(kS1 * r.D(b0) - kS2 * r.D(b1))};
  };
  const G Y = group(x[0], x[2], x[4], x[6], x[8]), Z = group(x[5], x[7], x[9], x[1], x[3]);
  return {r.one(Y.y0 + Z.y0), E(0),
          r.one(Y.re2 - Z.re2), r.neg(Y.im2 - Z.im2),
          r.one(Y.re1 + Z.re1), r.neg(Y.f + Z.f),
          r.one(Y.re1 - Z.re1), r.neg(Z.f - Y.f),
          r.one(Y.re2 + Z.re2), r.one(Y.im2 + Z.im2),
          r.one(Y.y0 - Z.y0), E(0)};
}

// Length 12, GoodThomas_4x3_R.
template <class E>
std::vector<E> formulas12(const std::vector<E>& x, const Rule<E>& r) {
  struct G {
    E g0, g2, re1, im1;
  };
  auto group = [&](E y0, E y1, E y2, E y3) {
    return G{(y0 + y2) + (y1 + y3), (y0 + y2) - (y1 + y3), y0 - y2, y1 - y3};
  };
  const G A = group(x[0], x[3], x[6], x[9]), B = group(x[4], x[7], x[10], x[1]), D = group(x[8], x[11], x[2], x[5]);
  // Column 1: the complex DirectSymmetric_3.
  const E tr = B.re1 + D.re1, ti = B.im1 + D.im1;
  const E R = r.step(r.D(A.re1) - 0.5 * r.D(tr)), Q = r.step(r.D(A.im1) - 0.5 * r.D(ti));
  const E Mr = r.step(kC3 * r.D(B.re1 - D.re1)), Mi = r.step(kC3 * r.D(B.im1 - D.im1));
  return {r.one(A.g0 + (B.g0 + D.g0)), E(0),
          r.one(R - Mi), r.neg(Q + Mr),
          r.wide(r.D(A.g2) - 0.5 * r.D(B.g2 + D.g2)), r.wide(kC3 * r.D(B.g2 - D.g2)),
          r.one(A.re1 + tr), r.one(A.im1 + ti),
          r.wide(r.D(A.g0) - 0.5 * r.D(B.g0 + D.g0)), r.wide_neg(kC3 * r.D(B.g0 - D.g0)),
          r.one(R + Mi), r.neg(Q - Mr),
          r.one(A.g2 + (B.g2 + D.g2)), E(0)};
}

// Length 13, RaderWinograd_13_R, with the printed constants.
struct Constants13 {
  double k0 = 0.08333333333333333, a1 = 0.5124953431658732, b1 = 0.31378278210316923, a2 = 0.5165207806234897,
         b2 = 0.30711137115908277, a3 = 0.5751407294740031, b3 = 0.1741386011521359, a4 = 0.15180597207438773,
         b4 = 0.5814344829416822, b5 = 0.02319821121153658, a5 = 0.6004772719326652, k6 = 0.3004626062886657,
         h = 0.4330127018922193, t = 0.7499999999999999;
};

// `plain_im5`: Im X[5] as W - g9r, algebraically equal to Kq - Kr.
template <class E>
std::vector<E> formulas13(const std::vector<E>& x, const Rule<E>& r, const Constants13& c = {},
                          bool plain_im5 = false) {
  auto D = [&](E v) { return r.D(v); };
  E S[4], R[4], I[4];
  const int reps[4] = {1, 8, 12, 5};
  for (int j = 0; j < 4; ++j) {
    const E u = x[reps[j]], v = x[3 * reps[j] % 13], w = x[9 * reps[j] % 13];
    const E p = v + w, m = v - w;
    S[j] = u + p;
    R[j] = r.step(D(u) - 0.5 * D(p));
    I[j] = r.step(kC3 * D(m));
  }
  const E S02 = S[0] + S[2], S13 = S[1] + S[3], R02 = R[0] + R[2], R13 = R[1] + R[3], I02 = I[0] + I[2],
          I13 = I[1] + I[3], R0m2 = R[0] - R[2], I3m1 = I[3] - I[1], I2m0 = I[2] - I[0], R1m3 = R[1] - R[3];
  const E T0 = S02 + S13, T6 = S02 - S13, P = S[0] - S[2], Q = S[1] - S[3];
  const E U0 = R02 + R13, V0 = I02 + I13, U2 = R02 - R13, V2 = I13 - I02;
  const E E1 = R0m2 + I3m1, F1 = I2m0 - R1m3, E7 = R0m2 - I3m1, F7 = I2m0 + R1m3;
  const E Z0 = r.step(D(x[0]) - c.k0 * D(T0)), Z6 = r.step(c.k6 * D(T6));
  const E g1r = r.step(c.a1 * D(E1) + c.b1 * D(F1)), g1i = r.step(c.a1 * D(F1) - c.b1 * D(E1));
  const E g10r = r.step(c.a2 * D(U2) + c.b2 * D(V2)), g10i = r.step(c.b2 * D(U2) - c.a2 * D(V2));
  const E g9r = r.step(c.a3 * D(P) + c.b3 * D(Q)), g9i = r.step(c.a3 * D(Q) - c.b3 * D(P));
  const E g4r = r.step(c.a4 * D(U0) + c.b4 * D(V0)), g4i = r.step(c.b4 * D(U0) - c.a4 * D(V0));
  const E g7r = r.step(c.b5 * D(F7) - c.a5 * D(E7)), g7i = r.step(c.b5 * D(E7) + c.a5 * D(F7));
  const E Zp = Z0 + Z6, Zm = Z0 - Z6, G = g10r + g4r, H = g4r - g10r;
  const E L1 = r.step(D(Zp) - 0.5 * D(G)), M1 = r.step(kC3 * D(g4i - g10i));
  const E L2 = r.step(D(Zm) - 0.5 * D(H)), M2 = r.step(kC3 * D(g10i + g4i));
  const E J = g1i + g7i, W = g1r + g7r, Dd = g1i - g7i;
  const E O = r.step(D(g9i) - 0.5 * D(J)), Oc = r.step(kC3 * D(g7r - g1r));
  const E K = r.step(kC3 * D(Dd) - 0.5 * D(W)), Kq = r.step(c.h * D(Dd) + c.t * D(W));
  const E Kr = r.step(0.5 * D(K) + D(g9r));
  return {r.one(T0 + x[0]), E(0),
          r.one(Zp + G), r.one(g9i + J),
          r.one(L2 + M2), r.one(K - g9r),
          r.one(L1 + M1), r.one(O + Oc),
          r.one(L1 - M1), r.neg(O - Oc),
          r.one(Zm + H), r.one(plain_im5 ? W - g9r : Kq - Kr),
          r.one(L2 - M2), r.neg(Kr + Kq)};
}

template <class E>
std::vector<E> formulas(int n, const std::vector<E>& x, const Rule<E>& r) {
  switch (n) {
    case 6: return formulas6(x, r);
    case 10: return formulas10(x, r);
    case 12: return formulas12(x, r);
    case 13: return formulas13(x, r);
  }
  ADD_FAILURE() << "no formulas of length " << n;
  return {};
}

// ---------------------------------------------------------------- inputs

// Random values, zeros of either sign, ones (by trial).
template <class E>
void expect_formulas(int n, bool f32) {
  std::mt19937 gen(n * 17 + f32);
  for (int trial = 0; trial < 400; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(n, f32, gen, trial);
    const std::vector<E> x(xd.begin(), xd.end());
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<E> want = formulas(n, x, Rule<E>{scale<E>(n, flag)});
      for (Fmt f : kFormats) {
        const std::vector<double> got = run(f, n, f32, xd, flag);
        for (int c = 0; c < static_cast<int>(want.size()); ++c) {
          const int p = position(f, n, c);
          if (p < 0) continue;
          ASSERT_TRUE(same_bits(got[p], want[c]))
              << fmt_name(f) << (c % 2 ? " Im X[" : " Re X[") << c / 2 << "], flag " << flag << ", trial " << trial
              << ": " << got[p] << " against " << static_cast<double>(want[c]);
        }
      }
    }
  }
}

inline void every_output_is_its_formula_bit_for_bit(int n, bool f32) {
  if (f32) expect_formulas<float>(n, true);
  else expect_formulas<double>(n, false);
}

inline void constant_impulse_and_alternating_inputs(int n, bool f32) {
  // x = 1: X[0] = N*s, every other stored element +0.0. x = (1, 0, ...):
  // Re X[k] = s, Im X[k] = +0.0. x[n] = (-1)^n (even N): X[N/2] = N*s,
  // every other element +0.0.
  enum Input { Constant, Impulse, Alternating };
  for (Input in : {Constant, Impulse, Alternating}) {
    if (in == Alternating && n % 2) continue;
    std::vector<double> x(n, 0.0);
    for (int i = 0; i < n; ++i) x[i] = in == Constant ? 1.0 : in == Impulse ? (i == 0) : (i % 2 ? -1.0 : 1.0);
    for (int32_t flag : {1, 2, 4, 8}) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      const double ns = f32 ? static_cast<double>(static_cast<float>(n) * static_cast<float>(s)) : n * s;
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag);
        for (int c = 0; c < format_size(Fmt::CCS, n); ++c) {
          const int p = position(f, n, c);
          if (p < 0) continue;
          const bool re = c % 2 == 0;
          double want = 0.0;
          if (in == Constant && c == 0) want = ns;
          if (in == Impulse && re) want = s;
          if (in == Alternating && c == n) want = ns;
          EXPECT_TRUE(same_bits(y[p], want)) << "input " << in << ", " << fmt_name(f) << " element " << c
                                             << ", flag " << flag << ": " << y[p];
        }
      }
    }
  }
}

// 32f, flags 1 and 4 against flag 2 (s = 1): an output scaled in single
// precision is the flag-2 value times the float s, rounded (0 - s*v for a
// negated one); the outputs `wide` are scaled in double before their one
// rounding, and for some inputs differ from that.
struct ScaledInSingle {
  int n;
  std::vector<int> negated, wide;  // CCS elements
};
inline void expect_scaled_in_single_but(const ScaledInSingle& l) {
  std::mt19937 gen(l.n);
  std::vector<int> differs(format_size(Fmt::CCS, l.n), 0);
  for (int trial = 0; trial < 1000; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(l.n, true, gen, 0);
    const std::vector<double> one = run(Fmt::CCS, l.n, true, x, 2);
    for (int32_t flag : {1, 4}) {
      const float s = scale<float>(l.n, flag);
      const std::vector<double> y = run(Fmt::CCS, l.n, true, x, flag);
      for (int c = 0; c < format_size(Fmt::CCS, l.n); ++c) {
        if (c == 1 || c == l.n + 1) continue;
        const bool neg = std::count(l.negated.begin(), l.negated.end(), c) > 0;
        const float v = static_cast<float>(neg ? -one[c] : one[c]);
        const float single = neg ? 0.0f - v * s : v * s;
        if (std::count(l.wide.begin(), l.wide.end(), c)) differs[c] += !same_bits(y[c], single);
        else ASSERT_TRUE(same_bits(y[c], single)) << l.n << " element " << c << ", flag " << flag;
      }
    }
  }
  for (int c : l.wide) EXPECT_GT(differs[c], 0) << l.n << " element " << c;
}

// The checks of every length of this header, registered by its file.
#define QFX_WRITTEN_FORMULAS_STEPS(N)                                      \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsItsFormulaBitForBit,             \
                          every_output_is_its_formula_bit_for_bit(N, f32)) \
  QFX_EACH_PRECISION_CASE(N, ConstantImpulseAndAlternatingInputs,          \
                          constant_impulse_and_alternating_inputs(N, f32))

}  // namespace

#endif
