// The real forward kernels of lengths 54, 55, 56, 60 and 63 (GoodThomas_R
// over their coprime factors): their written steps evaluated here
// independently (operands, order of evaluation, the negated values carried
// in place of imaginary parts, the sign forms s*v and 0 - s*v, the values
// formed in double in single precision), the alternative forms the kernels
// must not take, the inputs whose transform they fix, the accuracy bounds,
// and the checks every one of them runs (every output bit for bit in both
// precisions, every flag and format; the formats agreeing also on
// infinities and NaNs; the roots of unity; the scale relations).
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_COPRIME_FACTORS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_GOOD_THOMAS_COPRIME_FACTORS_H

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_forward_kernels.h"
#include "reference.h"
#include "scale.h"
#include "signed_magnitude_steps.h"
#include "step_models.h"
#include "steps.h"

namespace {

using qfxtest::same_bits;
using namespace qfxtest::real_forward;
using qfxtest::steps::each_precision;


// ---------------------------------------------------------------- the steps

// Alternatives to the written forms, for the tests that tell them apart.
// 56: Im X[21] written s*(u - (y2 - y6)) instead of 0 - s*((y2 - y6) - u);
// column 2 of stage 2 on the true imaginary parts -W instead of the carried
// W (its differences then formed as written, Im X[16] as s*v).
// 55: Im X[11] stored as s*(g1*(u1 - u4) + g2*(u2 - u3)), the sine sum of
// bin 1 scaled without its sign change (the opposite sign); column 3 of
// stage 2 on the true imaginary parts -J instead of the carried J (Im P1
// then f1*A1 + Y0 - f2*A2 as in the other columns).
// 60: the pairs (1, 1), (1, 2) and (1, 3) of stage 3 with the differences
// of their imaginary parts formed as in the other pairs; the pair (0, 1) on
// the true imaginary parts -M instead of the carried M.
// 63: S3 of the 7-point modules in the term order of the length-7 kernel,
// -((sB*d3 - sC*d1) - sA*d2); Re X[21] and Im X[21] rounded before they are
// scaled in single precision.
// 54: in the module on the differences, the outputs 1 of the 9-point
// modules of the classes 1 and 2 rounded before their rotations, as in the
// module on the sums.
enum class Alt {
  None,
  Im21Plain,
  TrueW,
  Im11Unnegated,
  TrueJ,
  PlainPairs,
  TrueM,
  S3Standalone,
  ScaledSingle,
  RoundedSums
};

// A value as the kernels carry it: its magnitude `m` and whether it stands
// for the negative of m. A written sum is evaluated from left to right; at
// each addition or subtraction the magnitudes are added when the effective
// signs agree (the result keeping that sign), else the negative one is
// subtracted from the positive one (the result positive). Negating a value
// costs nothing; only the sign of a zero depends on the carrying. The terms
// of a sum, sign * v or sign * c * v with c a table magnitude, and the sums
// (hsum) are those of signed_magnitude_steps.h.
using qfxtest::Hv;
using qfxtest::flip;
using qfxtest::Ht;
using qfxtest::t;
using qfxtest::hsum;

// Length 63, GoodThomas_R 7 x 9: 7-point root w7^2, 9-point root w9^7.
template <class E>
std::vector<E> steps63(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  using V = Hv<E>;
  struct C {
    V re, im;
  };
  const double cA = cos_pi(2, 7), cB = cos_pi(3, 7), cC = cos_pi(1, 7), sA = sin_pi(2, 7), sB = sin_pi(4, 7),
               sC = sin_pi(6, 7), r3 = sin_pi(1, 3);
  const double c49 = cos_pi(4, 9), s49 = sin_pi(4, 9), c19 = cos_pi(1, 9), s19 = sin_pi(1, 9), c29 = cos_pi(2, 9),
               s29 = sin_pi(2, 9);
  auto sum2 = [](V a, V b, int sign) { return hsum<E>({t(a), t(b, sign)}); };
  // Stage 1: Y[k1][p]; Y1 = C2 - i*S2 carries S2.
  C Y[4][9];
  for (int p = 0; p < 9; ++p) {
    V a[7];
    for (int j = 0; j < 7; ++j) a[j] = {x[(9 * j + 7 * p) % 63], false};
    const V s1 = sum2(a[1], a[6], +1), s2 = sum2(a[5], a[2], +1), s3 = sum2(a[4], a[3], +1);
    const V d1 = sum2(a[1], a[6], -1), d2 = sum2(a[5], a[2], -1), d3 = sum2(a[4], a[3], -1);
    const V C0 = hsum<E>({t(s1), t(s2), t(s3), t(a[0])});
    const V C1 = hsum<E>({t(cA, s1), t(cB, s2, -1), t(cC, s3, -1), t(a[0])});
    const V C2 = hsum<E>({t(a[0]), t(cB, s1, -1), t(cC, s2, -1), t(cA, s3)});
    const V C3 = hsum<E>({t(a[0]), t(cC, s1, -1), t(cA, s2), t(cB, s3, -1)});
    const V S1 = hsum<E>({t(sA, d1), t(sB, d2, -1), t(sC, d3, -1)});
    const V S2 = hsum<E>({t(sB, d1), t(sC, d2), t(sA, d3)});
    const V S3 = alt == Alt::S3Standalone ? flip(hsum<E>({t(sB, d3), t(sC, d1, -1), t(sA, d2, -1)}))
                                          : hsum<E>({t(sC, d1), t(sA, d2), t(sB, d3, -1)});
    Y[0][p] = {C0, {E(0), false}};
    Y[1][p] = {C2, flip(S2)};
    Y[2][p] = {C3, S3};
    Y[3][p] = {C1, S1};
  }
  std::vector<E> out(64, E(0));
  std::vector<int> set(32, 0), negated;
  auto store = [&](int e, V v) {
    if (v.neg) negated.push_back(e);
    out[e] = v.neg ? r.neg(v.m) : r.one(v.m);
  };
  auto put = [&](int k1, int k2, const C& z) {
    const int kk = (9 * k1 + 7 * k2) % 63;
    const bool conj = kk > 31;
    const int k = conj ? 63 - kk : kk;
    ++set[k];
    store(2 * k, z.re);
    if (k != 0) store(2 * k + 1, conj ? flip(z.im) : z.im);
  };
  {  // Column 0, CooleyTukey_9_R: R_c - i*Q_c carries Q_c.
    V U[3], R[3], Q[3];
    for (int c = 0; c < 3; ++c) {
      const V y0 = Y[0][c].re, y3 = Y[0][c + 3].re, y6 = Y[0][c + 6].re;
      const V Sp = sum2(y3, y6, +1), Dp = sum2(y3, y6, -1);
      U[c] = sum2(y0, Sp, +1);
      R[c] = hsum<E>({t(y0), t(0.5, Sp, -1)});
      Q[c] = flip(hsum<E>({t(r3, Dp)}));
    }
    const V A = sum2(U[1], U[2], +1), B = sum2(U[1], U[2], -1);
    put(0, 0, {sum2(U[0], A, +1), {E(0), false}});
    double re3, im3;
    const V Re3 = hsum<E>({t(U[0]), t(0.5, A, -1)}, &re3), Im3 = flip(hsum<E>({t(r3, B)}, &im3));
    // The twiddles w9^7 and w9^5 (cos - i*sin of 14*pi/9 and 10*pi/9).
    const V ReT1 = hsum<E>({t(c49, R[1]), t(s49, Q[1], -1)}), ImT1 = hsum<E>({t(c49, Q[1]), t(s49, R[1])});
    const V ReT2 = hsum<E>({t(c19, R[2], -1), t(s19, Q[2], -1)}), ImT2 = hsum<E>({t(c19, Q[2], -1), t(s19, R[2])});
    const V Ea = sum2(ReT1, ReT2, +1), Eb = sum2(ImT1, ImT2, +1), Ga = sum2(ReT1, ReT2, -1), Gb = sum2(ImT1, ImT2, -1);
    put(0, 1, {sum2(R[0], Ea, +1), sum2(Q[0], Eb, +1)});
    const V Kr = hsum<E>({t(R[0]), t(0.5, Ea, -1)}), Kn = hsum<E>({t(Q[0]), t(0.5, Eb, -1)});
    const V rGa = hsum<E>({t(r3, Ga)}), rGb = hsum<E>({t(r3, Gb)});
    put(0, 4, {sum2(Kr, rGb, +1), sum2(Kn, rGa, -1)});
    put(0, 7, {sum2(Kr, rGb, -1), sum2(Kn, rGa, +1)});
    // Bin 21: scaled in double before its one rounding.
    ++set[21];
    if (Re3.neg || !Im3.neg) ADD_FAILURE() << "the signs of Z[3]";
    negated.push_back(43);
    if (alt == Alt::ScaledSingle) {
      out[42] = r.one(Re3.m);
      out[43] = r.neg(Im3.m);
    } else {
      out[42] = r.wide(re3);
      out[43] = r.wide_neg(im3);
    }
  }
  for (int k1 = 1; k1 <= 3; ++k1) {  // CooleyTukey_3x3
    const C* y = Y[k1];
    // The 3-point DFT with the root w3 on (a, b, e): S = b + e, D = b - e,
    // out0 = a + S, M = a - 0.5*S, T = r3*D, out1 = (Re M + Im T, Im M - Re T),
    // out2 = (Re M - Im T, Im M + Re T).
    auto three = [&](C a, C b, C e, C o[3]) {
      const C S{sum2(b.re, e.re, +1), sum2(b.im, e.im, +1)}, Dd{sum2(b.re, e.re, -1), sum2(b.im, e.im, -1)};
      const C M{hsum<E>({t(a.re), t(0.5, S.re, -1)}), hsum<E>({t(a.im), t(0.5, S.im, -1)})};
      const C T{hsum<E>({t(r3, Dd.re)}), hsum<E>({t(r3, Dd.im)})};
      o[0] = {sum2(a.re, S.re, +1), sum2(a.im, S.im, +1)};
      o[1] = {sum2(M.re, T.im, +1), sum2(M.im, T.re, -1)};
      o[2] = {sum2(M.re, T.im, -1), sum2(M.im, T.re, +1)};
    };
    C U[3][3];
    for (int c = 0; c < 3; ++c) three(y[c], y[c + 3], y[c + 6], U[c]);
    // u * (cos - i*sin) of 2*pi*m/9 for m = 7, 5, 1: (cos*Re + sin*Im, cos*Im - sin*Re).
    auto w7 = [&](C u) {
      return C{hsum<E>({t(c49, u.re), t(s49, u.im, -1)}), hsum<E>({t(c49, u.im), t(s49, u.re)})};
    };
    auto w5 = [&](C u) {
      return C{hsum<E>({t(c19, u.re, -1), t(s19, u.im, -1)}), hsum<E>({t(c19, u.im, -1), t(s19, u.re)})};
    };
    auto w1 = [&](C u) {
      return C{hsum<E>({t(c29, u.re), t(s29, u.im)}), hsum<E>({t(c29, u.im), t(s29, u.re, -1)})};
    };
    const C T1[3] = {U[1][0], w7(U[1][1]), w5(U[1][2])};
    const C T2[3] = {U[2][0], w5(U[2][1]), w1(U[2][2])};
    for (int m = 0; m < 3; ++m) {
      C Z[3];
      three(U[0][m], T1[m], T2[m], Z);
      for (int j = 0; j < 3; ++j) put(k1, m + 3 * j, Z[j]);
    }
  }
  for (int k = 0; k <= 31; ++k) EXPECT_EQ(set[k], 1) << "bin " << k;
  // The imaginary parts written 0 - s*v: the fifteen conjugated bins and
  // the bins 9, 21 and 28.
  std::vector<int> want;
  for (int k : {1, 3, 5, 8, 9, 10, 12, 14, 15, 17, 19, 21, 22, 24, 26, 28, 29, 31}) want.push_back(2 * k + 1);
  std::sort(negated.begin(), negated.end());
  if (alt == Alt::None) {
    EXPECT_EQ(negated, want);
  }
  return out;
}

// Length 60, GoodThomas_R 3 x 5 x 4: roots w3^2, w5^2 and w4^3 = +i.
template <class E>
std::vector<E> steps60(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double r3 = sin_pi(1, 3), c2 = cos_pi(1, 5), c1 = cos_pi(2, 5), sB = sin_pi(1, 5), sA = sin_pi(2, 5);
  // Stage 1: Y[k1][m][q].
  Cv<E> Y[2][5][4];
  for (int m = 0; m < 5; ++m)
    for (int q = 0; q < 4; ++q) {
      const int b = (12 * m + 15 * q) % 60;
      const E x0 = x[b], x1 = x[(b + 20) % 60], x2 = x[(b + 40) % 60];
      const E sg = x1 + x2;
      Y[0][m][q] = {x0 + sg, E(0), false};
      Y[1][m][q] = {step(D(x0) - 0.5 * D(sg)), step(r3 * D(x1 - x2)), false};
    }
  // Stage 2: F[k1][k2][q].
  Cv<E> F[2][5][4];
  for (int q = 0; q < 4; ++q) {
    {
      E y[5];
      for (int m = 0; m < 5; ++m) y[m] = Y[0][m][q].re;
      const E A1 = y[1] + y[4], A2 = y[2] + y[3], B = y[1] - y[4], C = y[3] - y[2];
      F[0][0][q] = {(y[0] + A1) + A2, E(0), false};
      const E M = step(sB * D(B) + sA * D(C));
      F[0][1][q] = {step((D(y[0]) - c2 * D(A1)) + c1 * D(A2)), alt == Alt::TrueM ? -M : M, alt != Alt::TrueM};
      F[0][2][q] = {step((D(y[0]) + c1 * D(A1)) - c2 * D(A2)), step(sA * D(B) - sB * D(C)), false};
    }
    Cv<E> y[5];
    for (int m = 0; m < 5; ++m) y[m] = Y[1][m][q];
    const E A1r = y[1].re + y[4].re, A2r = y[2].re + y[3].re, A1i = y[1].im + y[4].im, A2i = y[2].im + y[3].im;
    const E Br = y[1].re - y[4].re, Cr = y[3].re - y[2].re, Bi = y[1].im - y[4].im, Ci = y[3].im - y[2].im;
    F[1][0][q] = {(y[0].re + A1r) + A2r, (y[0].im + A1i) + A2i, false};
    const E G1r = step((D(y[0].re) - c2 * D(A1r)) + c1 * D(A2r)), G1i = step((D(y[0].im) - c2 * D(A1i)) + c1 * D(A2i));
    const E G2r = step((D(y[0].re) + c1 * D(A1r)) - c2 * D(A2r)), G2i = step((D(y[0].im) + c1 * D(A1i)) - c2 * D(A2i));
    const E H1r = step(sB * D(Br) + sA * D(Cr)), H1i = step(sB * D(Bi) + sA * D(Ci));
    const E H2r = step(sA * D(Br) - sB * D(Cr)), H2i = step(sB * D(Ci) - sA * D(Bi));
    F[1][1][q] = {G1r + H1i, G1i - H1r, false};
    F[1][2][q] = {G2r + H2i, G2i + H2r, false};
    F[1][3][q] = {G2r - H2i, G2i - H2r, false};
    F[1][4][q] = {G1r - H1i, G1i + H1r, false};
  }
  // Stage 3 and the output map.
  std::vector<E> out(62, E(0));
  std::vector<int> set(31, 0);
  auto put = [&](int k1, int k2, int k3, const Cv<E>& w, bool real) {
    const int kk = (20 * k1 + 12 * k2 + 15 * k3) % 60;
    const bool conj = kk > 30;
    const int k = conj ? 60 - kk : kk;
    ++set[k];
    out[2 * k] = r.one(w.re);
    if (!real) out[2 * k + 1] = conj != w.carried ? r.neg(w.im) : r.one(w.im);
  };
  for (int k1 = 0; k1 < 2; ++k1)
    for (int k2 = 0; k2 < 5; ++k2) {
      if (k1 == 0 && k2 > 2) continue;
      const Cv<E>* z = F[k1][k2];
      const E ar = z[0].re + z[2].re, br = z[1].re + z[3].re, cr = z[0].re - z[2].re, dr = z[1].re - z[3].re;
      if (k1 == 0 && k2 == 0) {  // Butterflies_4_R
        put(0, 0, 0, {ar + br, E(0), false}, true);
        put(0, 0, 2, {ar - br, E(0), false}, true);
        put(0, 0, 1, {cr, dr, false}, false);
        continue;
      }
      const E ia = z[0].im + z[2].im, ib = z[1].im + z[3].im;  // the negated sums where carried
      Cv<E> W[4];
      W[0] = {ar + br, ia + ib, z[0].carried};
      W[2].re = ar - br;
      if (k1 == 1 && k2 >= 1 && k2 <= 3 && alt != Alt::PlainPairs) {
        const E cp = z[2].im - z[0].im, dp = z[3].im - z[1].im;  // -Im c, -Im d
        W[1] = {cr + dp, cp - dr, true};
        W[3] = {cr - dp, cp + dr, true};
        W[2].im = ib - ia, W[2].carried = true;
      } else if (z[0].carried) {
        const E ic = z[2].im - z[0].im, id = z[3].im - z[1].im;  // true values
        W[1] = {cr - id, ic + dr, false};
        W[3] = {cr + id, ic - dr, false};
        W[2].im = ib - ia, W[2].carried = false;
      } else {
        const E ic = z[0].im - z[2].im, id = z[1].im - z[3].im;
        W[1] = {cr - id, ic + dr, false};
        W[3] = {cr + id, ic - dr, false};
        W[2].im = ia - ib, W[2].carried = false;
      }
      for (int k3 = 0; k3 < 4; ++k3) put(k1, k2, k3, W[k3], false);
    }
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(set[k], 1) << "bin " << k;
  return out;
}

// Length 55, GoodThomas_R 11 x 5: 11-point root w11^5, 5-point root w5.
template <class E>
std::vector<E> steps55(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  // c_e = |cos(2*pi*e/11)|, s_e = sin(2*pi*e/11).
  const double c1 = cos_pi(2, 11), c2 = cos_pi(4, 11), c3 = cos_pi(5, 11), c4 = cos_pi(3, 11), c5 = cos_pi(1, 11);
  const double s1 = sin_pi(2, 11), s2 = sin_pi(4, 11), s3 = sin_pi(6, 11), s4 = sin_pi(8, 11), s5 = sin_pi(10, 11);
  const double f1 = cos_pi(2, 5), f2 = cos_pi(1, 5), g1 = sin_pi(2, 5), g2 = sin_pi(1, 5);
  // Stage 1: Y[m][c], m = 0..5, column 3 with the carried J.
  Cv<E> Y[6][5];
  for (int c = 0; c < 5; ++c) {
    E y[11];
    for (int j = 0; j < 11; ++j) y[j] = x[(5 * j + 11 * c) % 55];
    const E a1 = y[1] + y[10], a6 = y[6] + y[5], a3 = y[3] + y[8], a7 = y[7] + y[4], a9 = y[9] + y[2];
    const E b1 = y[1] - y[10], b6 = y[6] - y[5], b3 = y[3] - y[8], b7 = y[7] - y[4], b9 = y[9] - y[2];
    const double y0 = D(y[0]), A1 = D(a1), A6 = D(a6), A3 = D(a3), A7 = D(a7), A9 = D(a9);
    const double B1 = D(b1), B6 = D(b6), B3 = D(b3), B7 = D(b7), B9 = D(b9);
    Y[0][c] = {((((a1 + a6) + a3) + a7) + a9) + y[0], E(0), false};
    Y[1][c] = {step(y0 - c5 * A1 - c3 * A6 - c4 * A3 + c2 * A7 + c1 * A9),
               step(s3 * B6 - s5 * B1 - s4 * B3 - s2 * B7 - s1 * B9), false};
    Y[2][c] = {step(c1 * A1 - c5 * A6 - c3 * A3 - c4 * A7 + c2 * A9 + y0),
               step(s1 * B1 - s5 * B6 + s3 * B3 - s4 * B7 - s2 * B9), false};
    Y[3][c] = {step(y0 - c4 * A1 + c2 * A6 + c1 * A3 - c5 * A7 - c3 * A9),
               step(s4 * B1 + s2 * B6 + s1 * B3 - s5 * B7 + s3 * B9), true};
    Y[4][c] = {step(c2 * A1 + c1 * A6 - c5 * A3 - c3 * A7 - c4 * A9 + y0),
               step(s2 * B1 + s1 * B6 - s5 * B3 + s3 * B7 - s4 * B9), false};
    Y[5][c] = {step(y0 - c3 * A1 - c4 * A6 + c2 * A3 + c1 * A7 - c5 * A9),
               step(s4 * B6 - s3 * B1 + s2 * B3 + s1 * B7 - s5 * B9), false};
  }
  if (alt == Alt::TrueJ)
    for (int c = 0; c < 5; ++c) Y[3][c] = {Y[3][c].re, -Y[3][c].im, false};
  Cv<E> Z[6][5];
  // Column 0, DirectSymmetric_5_R: its products are outputs, scaled in
  // double (kept here as doubles).
  const E u0 = Y[0][0].re, A1 = Y[0][1].re + Y[0][4].re, A2 = Y[0][2].re + Y[0][3].re;
  const E B1 = Y[0][1].re - Y[0][4].re, B2 = Y[0][3].re - Y[0][2].re;
  Z[0][0] = {(u0 + A1) + A2, E(0), false};
  const double re1 = (f1 * D(A1) + D(u0)) - f2 * D(A2), im1 = g2 * D(B2) - g1 * D(B1);
  const double re2 = (D(u0) - f2 * D(A1)) + f1 * D(A2), v2 = g2 * D(B1) + g1 * D(B2);
  for (int m = 1; m <= 5; ++m) {  // DirectSymmetric_5
    const bool carried = Y[m][0].carried;
    const Cv<E>* y = Y[m];
    const E A1r = y[1].re + y[4].re, A2r = y[2].re + y[3].re, B1r = y[1].re - y[4].re, B2r = y[3].re - y[2].re;
    const E A1i = y[1].im + y[4].im, A2i = y[2].im + y[3].im;  // negated sums where carried
    const E B1i = carried ? y[4].im - y[1].im : y[1].im - y[4].im;
    const E B2i = carried ? y[2].im - y[3].im : y[3].im - y[2].im;
    const E P1r = step((f1 * D(A1r) + D(y[0].re)) - f2 * D(A2r));
    const E P2r = step((D(y[0].re) - f2 * D(A1r)) + f1 * D(A2r));
    const E P1i = carried ? step((f2 * D(A2i) - D(y[0].im)) - f1 * D(A1i))
                          : step((f1 * D(A1i) + D(y[0].im)) - f2 * D(A2i));
    const E P2i = carried ? step((f2 * D(A1i) - D(y[0].im)) - f1 * D(A2i))
                          : step((D(y[0].im) - f2 * D(A1i)) + f1 * D(A2i));
    const E T1 = step(g1 * D(B1i) - g2 * D(B2i)), T2 = step(g2 * D(B1i) + g1 * D(B2i));
    const E U1 = step(g2 * D(B2r) - g1 * D(B1r)), U2 = step(g2 * D(B1r) + g1 * D(B2r));
    Z[m][0] = {(y[0].re + A1r) + A2r, (y[0].im + A1i) + A2i, carried};
    Z[m][1] = {P1r + T1, P1i + U1, false};
    Z[m][4] = {P1r - T1, P1i - U1, false};
    Z[m][2] = {P2r + T2, P2i - U2, false};
    Z[m][3] = {P2r - T2, P2i + U2, false};
  }
  // Output map: X[(5*m + 11*q) mod 55] = Z[m][q], the other bins the
  // conjugates of the outputs that land on 55 - k.
  std::vector<E> out(56, E(0));
  std::vector<int> set(28, 0);
  for (int m = 0; m <= 5; ++m)
    for (int q = 0; q < 5; ++q) {
      if (m == 0 && q > 2) continue;
      const int kk = (5 * m + 11 * q) % 55;
      const bool conj = kk > 27;
      const int k = conj ? 55 - kk : kk;
      ++set[k];
      if (m == 0 && q > 0) continue;  // scaled in double below
      const Cv<E>& z = Z[m][q];
      out[2 * k] = r.one(z.re);
      if (k == 0) continue;
      out[2 * k + 1] = conj != z.carried ? r.neg(z.im) : r.one(z.im);
    }
  for (int k = 0; k <= 27; ++k) EXPECT_EQ(set[k], 1) << "bin " << k;
  out[22] = r.wide(re1);
  out[23] = alt == Alt::Im11Unnegated ? r.wide(g1 * D(B1) + g2 * D(Y[0][2].re - Y[0][3].re)) : r.wide(im1);
  out[44] = r.wide(re2);
  out[45] = r.wide_neg(v2);
  return out;
}

// Length 56, GoodThomas_R 7 x 8: 7-point root 1, 8-point root w8^7.
template <class E>
std::vector<E> steps56(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  const double c1 = cos_pi(2, 7), c2 = cos_pi(3, 7), c3 = cos_pi(1, 7), s2 = sin_pi(3, 7), s1 = sin_pi(2, 7),
               s3 = sin_pi(1, 7), h = cos_pi(1, 4);
  // Stage 1: Y[m][b], m = 0..3, column 2 with the carried W.
  Cv<E> Y[4][8];
  for (int b = 0; b < 8; ++b) {
    E a[7];
    for (int j = 0; j < 7; ++j) a[j] = x[(8 * j + 7 * b) % 56];
    const E p1 = a[1] + a[6], p2 = a[5] + a[2], p3 = a[4] + a[3];
    const E d1 = a[1] - a[6], d2 = a[5] - a[2], d3 = a[4] - a[3];
    const double a0 = D(a[0]);
    Y[0][b] = {((p1 + p2) + p3) + a[0], E(0), false};
    Y[1][b] = {step(((c1 * D(p1) - c2 * D(p2)) - c3 * D(p3)) + a0), step((s2 * D(d2) - s1 * D(d1)) + s3 * D(d3)),
               false};
    Y[2][b] = {step(((a0 - c2 * D(p1)) - c3 * D(p2)) + c1 * D(p3)), step((s2 * D(d1) + s3 * D(d2)) + s1 * D(d3)),
               true};
    Y[3][b] = {step(((a0 - c3 * D(p1)) + c1 * D(p2)) - c2 * D(p3)), step((s2 * D(d3) - s3 * D(d1)) - s1 * D(d2)),
               false};
  }
  if (alt == Alt::TrueW)
    for (int b = 0; b < 8; ++b) Y[2][b] = {Y[2][b].re, -Y[2][b].im, false};
  // Stage 2: Z[m][q].
  Cv<E> Z[4][8];
  {  // Column 0, SplitRadixReal_8.
    E T[8];
    for (int b = 0; b < 8; ++b) T[b] = Y[0][b].re;
    const E E0 = T[0] + T[4], E1 = T[1] + T[5], E2 = T[2] + T[6], E3 = T[3] + T[7];
    const E F0 = T[0] - T[4], F1 = T[1] - T[5], F2 = T[2] - T[6], F3 = T[3] - T[7];
    const E g1 = step(h * D(F1)), g3 = step(h * D(F3));
    const E u = g1 + g3, v = g1 - g3;
    Z[0][0] = {(E0 + E2) + (E1 + E3), E(0), false};
    Z[0][4] = {(E0 + E2) - (E1 + E3), E(0), false};
    Z[0][1] = {F0 + v, F2 + u, false};
    Z[0][2] = {E0 - E2, E1 - E3, false};
    if (alt == Alt::Im21Plain) Z[0][3] = {F0 - v, u - F2, false};
    else Z[0][3] = {F0 - v, F2 - u, true};
  }
  for (int m = 1; m <= 3; ++m) {  // CooleyTukey_2x4
    const bool carried = Y[m][0].carried;
    E Er[4], Dr[4], Di[4], Ei[4];
    for (int b = 0; b < 4; ++b) {
      Er[b] = Y[m][b].re + Y[m][b + 4].re;
      Dr[b] = Y[m][b].re - Y[m][b + 4].re;
      Ei[b] = Y[m][b].im + Y[m][b + 4].im;  // the negated sums where carried
      Di[b] = carried ? Y[m][b + 4].im - Y[m][b].im : Y[m][b].im - Y[m][b + 4].im;
    }
    const E i02 = Ei[0] + Ei[2], i13 = Ei[1] + Ei[3];
    const E di02 = carried ? Ei[2] - Ei[0] : Ei[0] - Ei[2];
    const E di13 = carried ? Ei[3] - Ei[1] : Ei[1] - Ei[3];
    const E r02 = Er[0] + Er[2], r13 = Er[1] + Er[3], dr02 = Er[0] - Er[2], dr13 = Er[1] - Er[3];
    Z[m][0] = {r02 + r13, i02 + i13, carried};
    Z[m][4] = {r02 - r13, carried ? i13 - i02 : i02 - i13, false};
    Z[m][2] = {dr02 - di13, di02 + dr13, false};
    Z[m][6] = {dr02 + di13, di02 - dr13, false};
    const E gr1 = step(h * D(Dr[1])), gi1 = step(h * D(Di[1])), gr3 = step(h * D(Dr[3])), gi3 = step(h * D(Di[3]));
    const E P = gr1 - gi1, Q = gr3 + gi3, R = gr1 + gi1, T = gr3 - gi3;
    const E a = Dr[0] - Di[2], b = Di[0] + Dr[2], c = Dr[0] + Di[2], d = Di[0] - Dr[2];
    Z[m][1] = {a + (P - Q), b + (R + T), false};
    Z[m][5] = {a - (P - Q), b - (R + T), false};
    Z[m][3] = {c - (R - T), d + (P + Q), false};
    Z[m][7] = {c + (R - T), d - (P + Q), false};
  }
  // Output map: X[(8*m + 7*q) mod 56] = Z[m][q]; the other bins are the
  // conjugates of the outputs that land on 56 - k.
  std::vector<E> out(58, E(0));
  std::vector<int> set(29, 0);
  for (int m = 0; m <= 3; ++m)
    for (int q = 0; q < 8; ++q) {
      if (m == 0 && q > 4) continue;
      const int kk = (8 * m + 7 * q) % 56;
      const bool conj = kk > 28;
      const int k = conj ? 56 - kk : kk;
      const Cv<E>& z = Z[m][q];
      ++set[k];
      out[2 * k] = r.one(z.re);
      if (k == 0 || k == 28) continue;
      // Im X[k] = Im Z, or -Im Z for a conjugate; a carried z.im is -Im Z.
      const bool negative = conj != z.carried;  // z.im holds -Im X[k]
      out[2 * k + 1] = negative ? r.neg(z.im) : r.one(z.im);
    }
  for (int k = 0; k <= 28; ++k) EXPECT_EQ(set[k], 1) << "bin " << k;
  return out;
}

// Length 54, GoodThomas_R 2 x 27: the 27-point module with the root w27^2
// on the sums and on the differences of the input pairs.
template <class E>
std::vector<E> steps54(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  using V = Hv<E>;
  struct C {
    V re, im;
  };
  const double r3 = sin_pi(1, 3);
  auto sum2 = [](V a, V b, int sign) { return hsum<E>({t(a), t(b, sign)}); };
  // u * (cos - i*sin) of 2*pi*m/n as magnitudes and signs:
  // (cos*Re + sin*Im, cos*Im - sin*Re), each part one step.
  auto trig = [](long m, long n, bool sine) {
    return static_cast<double>(sine ? qfxtest::root(m, n, -1).imag() : qfxtest::root(m, n, 1).real());
  };
  auto rot = [&](C u, long m, long n) {
    const double c = trig(m, n, false), sn = -trig(m, n, true);  // cos and sin of 2*pi*m/n
    const int cs = c < 0 ? -1 : 1, ss = sn < 0 ? -1 : 1;
    return C{hsum<E>({t(std::fabs(c), u.re, cs), t(std::fabs(sn), u.im, ss)}),
             hsum<E>({t(std::fabs(c), u.im, cs), t(std::fabs(sn), u.re, -ss)})};
  };
  // The same on parts that are double sums (magnitude, sign), unrounded.
  struct W {
    double m;
    int sign;
  };
  auto acc = [](const std::vector<W>& terms) {
    W a = terms[0];
    for (size_t i = 1; i < terms.size(); ++i) {
      const W& w = terms[i];
      if (w.sign == a.sign) a.m = a.m + w.m;
      else if (a.sign > 0) a.m = a.m - w.m;
      else a = {w.m - a.m, +1};
    }
    return a;
  };
  auto rot_wide = [&](W re, W im, long m, long n) {
    const double c = trig(m, n, false), sn = -trig(m, n, true);
    const int cs = c < 0 ? -1 : 1, ss = sn < 0 ? -1 : 1;
    const double ac = std::fabs(c), as = std::fabs(sn);
    const W a = acc({{ac * re.m, cs * re.sign}, {as * im.m, ss * im.sign}});
    const W b = acc({{ac * im.m, cs * im.sign}, {as * re.m, -ss * re.sign}});
    return C{{static_cast<E>(a.m), a.sign < 0}, {static_cast<E>(b.m), b.sign < 0}};
  };
  // The 3-point step with the root w3^2: p = b + c, q = b - c, out0 = a + p,
  // K = a - 0.5*p, L = r3*q; out1 = K + i*L, out2 = K - i*L. On complex
  // values out0 is returned unformed where `a_p` is set.
  auto three = [&](C a, C b, C c, C o[3], std::pair<C, C>* a_p = nullptr) {
    const C P{sum2(b.re, c.re, +1), sum2(b.im, c.im, +1)}, Q{sum2(b.re, c.re, -1), sum2(b.im, c.im, -1)};
    const C K{hsum<E>({t(a.re), t(0.5, P.re, -1)}), hsum<E>({t(a.im), t(0.5, P.im, -1)})};
    const C L{hsum<E>({t(r3, Q.re)}), hsum<E>({t(r3, Q.im)})};
    if (a_p) *a_p = {a, P};
    else o[0] = {sum2(a.re, P.re, +1), sum2(a.im, P.im, +1)};
    o[1] = {sum2(K.re, L.im, -1), sum2(K.im, L.re, +1)};
    o[2] = {sum2(K.re, L.im, +1), sum2(K.im, L.re, -1)};
  };
  auto module = [&](const std::vector<E>& y, bool wide, C Y[14], double y9[2]) {
    // Level 1: T_g(0) and T_g(1) = (K, L).
    V T0[9];
    C T1[9];
    for (int g = 0; g < 9; ++g) {
      const V a{y[g], false}, b{y[g + 9], false}, c{y[g + 18], false};
      const V p = sum2(b, c, +1), q = sum2(b, c, -1);
      T0[g] = sum2(a, p, +1);
      T1[g] = {hsum<E>({t(a), t(0.5, p, -1)}), hsum<E>({t(r3, q)})};
    }
    // Level 2: E_c[j] for j = 0..4 (E_c[2] = conj E_c[7]).
    C Ec[3][5];
    std::pair<C, C> ap[3];
    for (int c = 0; c < 3; ++c) {
      const V p = sum2(T0[c + 3], T0[c + 6], +1), q = sum2(T0[c + 3], T0[c + 6], -1);
      Ec[c][0] = {sum2(T0[c], p, +1), {E(0), false}};
      Ec[c][3] = {hsum<E>({t(T0[c]), t(0.5, p, -1)}), hsum<E>({t(r3, q)})};
      C o[3] = {};
      const bool open = wide && c > 0;
      three(T1[c], rot(T1[c + 3], 2, 9), rot(T1[c + 6], 4, 9), o, open ? &ap[c] : nullptr);
      Ec[c][1] = o[0];
      Ec[c][4] = o[1];
      Ec[c][2] = {o[2].re, flip(o[2].im)};
    }
    // Level 3.
    {
      const V p = sum2(Ec[1][0].re, Ec[2][0].re, +1), q = sum2(Ec[1][0].re, Ec[2][0].re, -1);
      Y[0] = {sum2(Ec[0][0].re, p, +1), {E(0), false}};
      // Y[9] = (K, L), left in double.
      Y[9] = {hsum<E>({t(Ec[0][0].re), t(0.5, p, -1)}, &y9[0]), hsum<E>({t(r3, q)}, &y9[1])};
    }
    for (int j = 1; j <= 4; ++j) {
      C F[3];
      for (int c = 1; c < 3; ++c) {
        const long m = 2L * c * j;
        if (wide && j == 1) {
          auto w = [](V a, V b) {  // a + b in double by the sign rule
            const int ea = a.neg ? -1 : 1, eb = b.neg ? -1 : 1;
            const double da = static_cast<double>(a.m), db = static_cast<double>(b.m);
            if (ea == eb) return W{da + db, ea};
            return ea > 0 ? W{da - db, +1} : W{db - da, +1};
          };
          F[c] = rot_wide(w(ap[c].first.re, ap[c].second.re), w(ap[c].first.im, ap[c].second.im), m, 27);
        } else {
          F[c] = rot(Ec[c][j], m, 27);
        }
      }
      C o[3];
      three(Ec[0][j], F[1], F[2], o);
      Y[j] = o[0];
      Y[j + 9] = o[1];
      Y[9 - j] = {o[2].re, flip(o[2].im)};
    }
  };
  std::vector<E> u(27), d(27);
  for (int m = 0; m < 27; ++m) {
    const E f = x[(2 * m) % 54], g = x[(2 * m + 27) % 54];
    u[m] = f + g;
    d[m] = f - g;
  }
  const bool wide = std::is_same<E, float>::value && alt != Alt::RoundedSums;
  C A[14], B[14];
  double a9[2], b9[2];
  module(u, false, A, a9);
  module(d, wide, B, b9);
  std::vector<E> out(56, E(0));
  std::vector<int> negated;
  auto store = [&](int e, V v) {
    if (v.neg) negated.push_back(e);
    out[e] = v.neg ? r.neg(v.m) : r.one(v.m);
  };
  for (int k2 = 0; k2 <= 13; ++k2) {
    const int ka = 2 * k2, kb = k2 == 0 ? 27 : 27 - 2 * k2;
    store(2 * ka, A[k2].re);
    if (k2 > 0) store(2 * ka + 1, A[k2].im);
    store(2 * kb, B[k2].re);
    if (k2 > 0) store(2 * kb + 1, flip(B[k2].im));
  }
  // Y[9]: X[18] = A[9], X[9] = conj B[9], scaled in double.
  if (A[9].re.neg || A[9].im.neg || B[9].re.neg || B[9].im.neg) ADD_FAILURE() << "the signs of Y[9]";
  out[36] = r.wide(a9[0]);
  out[37] = r.wide(a9[1]);
  out[18] = r.wide(b9[0]);
  out[19] = r.wide_neg(b9[1]);
  std::sort(negated.begin(), negated.end());
  std::vector<int> want;
  for (int k : {1, 3, 5, 7, 9, 10, 12, 13, 16, 19, 21, 23, 25}) want.push_back(2 * k + 1);
  if (alt == Alt::None) {
    EXPECT_EQ(negated, want);
  }
  return out;
}

// ---------------------------------------------------------------- written steps

// The models of this header's lengths; a search that tells a form apart
// checks every format over up to 200000 trials, at flag 1 on the first four
// of each eight and flag 2 on the rest.
const Models<Alt> models{{{54, steps54<float>, steps54<double>}, {55, steps55<float>, steps55<double>},
                          {56, steps56<float>, steps56<double>}, {60, steps60<float>, steps60<double>},
                          {63, steps63<float>, steps63<double>}},
                         {200000, true, false, 2}};

// The exact outputs of the inputs whose transform the kernels fix: the
// nonzero CCS elements (everything else +0.0) at a flag.
struct Fixed {
  int n;
  enum Input { Impulse, Zero, NegZero, Ones, Alternating } in;
  int32_t flag;  // 0: every flag
  std::vector<std::pair<int, double>> nonzero;  // CCS element, value (in both precisions); Re X[0] = s for Impulse
};
inline std::vector<Fixed> fixed_cases() {
  return {
      {54, Fixed::Impulse, 0, {}},
      {54, Fixed::Zero, 0, {}},
      {54, Fixed::NegZero, 0, {{0, -0.0}}},
      {54, Fixed::Ones, 2, {{0, 54.0}}},
      {54, Fixed::Ones, 8, {{0, 54.0}}},
      {54, Fixed::Alternating, 2, {{2 * 27, 54.0}}},
      {54, Fixed::Alternating, 8, {{2 * 27, 54.0}}},
      {55, Fixed::Impulse, 0, {}},
      {55, Fixed::Zero, 0, {}},
      {55, Fixed::NegZero, 0, {{0, -0.0}}},
      {56, Fixed::Impulse, 0, {}},
      {56, Fixed::Zero, 0, {}},
      {56, Fixed::NegZero, 0, {{0, -0.0}}},
      // The cosine sums of the 7-point modules leave -2^-52 in every
      // Re Y_b[2] and -2^-53 in every Re Y_b[3].
      {56, Fixed::Ones, 2, {{0, 56.0}, {2 * 16, -1.7763568394002505e-15}, {2 * 24, -8.8817841970012523e-16}}},
      {56, Fixed::Ones, 8, {{0, 56.0}, {2 * 16, -1.7763568394002505e-15}, {2 * 24, -8.8817841970012523e-16}}},
      {60, Fixed::Impulse, 0, {}},
      {60, Fixed::Zero, 0, {}},
      {60, Fixed::NegZero, 0, {{0, -0.0}}},
      {60, Fixed::Ones, 1, {{0, 1.0}}},
      {60, Fixed::Ones, 2, {{0, 60.0}}},
      {60, Fixed::Alternating, 1, {{2 * 30, 1.0}}},
      {60, Fixed::Alternating, 8, {{2 * 30, 60.0}}},
      {63, Fixed::Impulse, 0, {}},
      {63, Fixed::Zero, 0, {}},
      {63, Fixed::NegZero, 0, {{0, -0.0}}},
      // For this input C1 is exactly 0 while C2 = -2^-52 and C3 = -2^-53 in
      // every 7-point module: Re X[9] = 9*C2 and Re X[18] = 9*C3.
      {63, Fixed::Ones, 2, {{0, 63.0}, {2 * 9, -1.9984014443252818e-15}, {2 * 18, -9.9920072216264089e-16}}},
      {63, Fixed::Ones, 8, {{0, 63.0}, {2 * 9, -1.9984014443252818e-15}, {2 * 18, -9.9920072216264089e-16}}},
      {56, Fixed::Alternating, 2, {{2 * 28, 56.0}, {2 * 4, -std::ldexp(1.0, -50)}, {2 * 12, -std::ldexp(1.0, -49)}}},
  };
}


// One input of fixed_cases() in both precisions, every format, at its flag.
inline void expect_fixed(const Fixed& fx) {
  for (bool f32 : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      if (fx.flag != 0 && flag != fx.flag) continue;
      const int n = fx.n;
      std::vector<double> x(n, 0.0);
      for (int i = 0; i < n; ++i) {
        if (fx.in == Fixed::NegZero) x[i] = -0.0;
        if (fx.in == Fixed::Ones) x[i] = 1.0;
        if (fx.in == Fixed::Alternating) x[i] = i % 2 ? -1.0 : 1.0;
      }
      if (fx.in == Fixed::Impulse) x[0] = 1.0;
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag).ccs;
        for (int c = 0; c < ccs_size(n); ++c) {
          if (std::isnan(y[c]) && f != Fmt::CCS) continue;
          double want = fx.in == Fixed::Impulse && c % 2 == 0 ? s : 0.0;
          for (const auto& [e, v] : fx.nonzero)
            if (e == c) want = v;
          EXPECT_TRUE(same_bits(y[c], want))
              << n << (f32 ? " 32f " : " 64f ") << qfxtest::packed_name(f) << " element " << c << ", input "
              << fx.in << ", flag " << flag << ": " << y[c] << " against " << want;
        }
      }
    }
}

// The fixed inputs of length n.
inline void expect_fixed_inputs(int n) {
  int rows = 0;
  for (const Fixed& fx : fixed_cases())
    if (fx.n == n) expect_fixed(fx), ++rows;
  EXPECT_GT(rows, 0) << n;
}

// The checks of every length of this header, registered by its file.
#define QFX_GOOD_THOMAS_COPRIME_FACTORS_STEPS(N)                                       \
  QFX_WRITTEN_STEPS_AND_FORMATS_CASES(N)                                               \
  QFX_ROOTS_AND_FLAG_SCALES_CASES(N)                                                   \
  QFX_STEPS(N, ImpulsesZerosConstantsAndAlternatingInputs) { expect_fixed_inputs(N); }

}  // namespace

#endif
