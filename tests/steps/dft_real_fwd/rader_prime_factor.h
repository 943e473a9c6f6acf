// The real forward kernels of the prime lengths 31 (RaderWinograd_31_R, a
// prime-factor DFT 3 x 2 x 5 of the Rader sequence, the products with the
// kernel spectrum, the inverse prime-factor DFT) and 43 (RaderWinograd_43_R,
// 2 x 3 x 7 the same way), and of 62 (GoodThomas_31x2_R over the rotated
// 31-point module): their written steps evaluated here independently
// (operands, association, the signs carried in place of negated values, the
// sign forms s*v and 0 - s*v, the values formed in double in single
// precision, the sums kept in double across two products), the alternative
// forms that the kernels must not take, and the checks that 31 and 43 both
// run (impulses, zeros of either sign, constant, symmetric and antisymmetric
// inputs, the scale relations between the flags).
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_RADER_PRIME_FACTOR_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_RADER_PRIME_FACTOR_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "signed_magnitude_steps.h"
#include "packed.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "real_forward_kernels.h"
#include "reference.h"
#include "scale.h"
#include "step_models.h"
#include "steps.h"

namespace {

using qfxtest::same_bits;
using namespace qfxtest::real_forward;
using qfxtest::steps::each_precision;


using qfxtest::power_mod;

// ---------------------------------------------------------------- the steps

// The held-sign arithmetic of the written steps (signed_magnitude_steps.h).
using qfxtest::Hv;
using qfxtest::Ht;
using qfxtest::Wv;
using qfxtest::flip;
using qfxtest::t;
using qfxtest::tw;
using qfxtest::hsum;
using qfxtest::wsum;
using qfxtest::conj;
template <class E>
using C = qfxtest::Hc<E>;

// Alternatives to the written forms, for the tests that tell them apart.
// RoundedImU0: Im U(0) of classes 1 and 2 rounded to single before the sine
// products of the inverse 5-point stage. PlainE2: e2 of the odd group at
// m3 = 0 in the form of the other e2, (E - c2*R1) + c1*R2. UnfoldedT:
// t10 and t25 as q times the rounded Im G[10] and Im G[25]. For 43,
// RoundedImU0 rounds Im W_0(m) of the inverse 3-point stage; PlainCC and
// PlainSS: CC_2, CC_3 of class 0 and SS_2 of class 2 of the difference half
// in the association of the other classes. RoundedDc: for 62, module 1
// rounds its zero-frequency sums of the 5-point lines as module 0 does.
enum class Alt { None, RoundedImU0, PlainE2, UnfoldedT, PlainCC, PlainSS, RoundedDc };

// Length 31: the table as the kernels store it.
namespace t31 {
const double h = 0.5, q = 0.86602540378443860, c1 = 0.30901699437494745, c2 = 0.80901699437494745,
             s2 = 0.58778525229247314, s1 = 0.95105651629515353, K0 = 0.033333333333333333,
             K15 = 0.18559214542766739;
// 2*|Re B[j]|/30 and 2*|Im B[j]|/30, j = 0 .. 14 (j = 0 unused).
const double Kr[15] = {0,
                       0.36903542566078668,
                       0.37118337509439320,
                       0.31134062892750342,
                       0.057732967694591485,
                       0.26685240283098827,
                       0.30349444463155195,
                       0.031416009621091305,
                       0.22434412781271779,
                       0.12276133942171241,
                       0.34172056927689409,
                       0.36769149517109873,
                       0.34843862350987381,
                       0.059213122397304592,
                       0.18536257780875892};
const double Ki[15] = {0,
                       0.039882732919645308,
                       0.00082451883712574383,
                       0.20210094150400285,
                       0.36666699090448956,
                       0.25800692409527648,
                       0.21370283071490567,
                       0.36985241937462743,
                       0.29571521789337918,
                       0.35029620511956006,
                       0.14493043265944250,
                       0.050801005468589573,
                       0.12793867055867900,
                       0.36643087194413576,
                       0.32158745704064640};
const double qKi10 = 0.12551343646454707, qKr10 = 0.29593869398947042, qKr5 = 0.23110095991255428,
             qKi5 = 0.22344055061879281;
// Signs of Re B[k] and Im B[k].
inline int sign_re(int k) {
  for (int j : {16, 22, 21, 27, 1, 13, 19, 25})
    if (j == k) return -1;
  return +1;
}
inline int sign_im(int k) {
  for (int j : {6, 16, 22, 27, 13, 25})
    if (j == k) return -1;
  return +1;
}
}  // namespace t31

// The multipliers of a 31-point module and the signs of the spectrum's
// parts at the bins its products take.
struct Table31 {
  const double* Kr;
  const double* Ki;
  double qKi10, qKr10, qKr5, qKi5;
  int (*sign_re)(int);
  int (*sign_im)(int);
};
const Table31 kPlain31 = {t31::Kr, t31::Ki, t31::qKi10, t31::qKr10, t31::qKr5, t31::qKi5, t31::sign_re, t31::sign_im};

// The module with the root w31^2 inside the kernel of length 62: the
// magnitudes of B2 and the signs of their parts as its table gives them for
// the bins 1 to 15; for k > 15, B2[30 - k] = (-1)^k conj(B2[k]).
namespace t62 {
const double Kr[15] = {0,
                       0.15196895108646355,
                       0.29980901846811486,
                       0.3706718127322113,
                       0.3665614991633792,
                       0.26685240283098827,
                       0.2970284107916672,
                       0.24280988331200667,
                       0.35531525594489755,
                       0.37108682864596165,
                       0.3417205692768941,
                       0.06530829340975558,
                       0.35709323166839874,
                       0.16747824020401147,
                       0.2485676599132395};
const double Ki[15] = {0,
                       0.3386491040641593,
                       0.21884316352804659,
                       0.019498333867134416,
                       0.05839901633481273,
                       0.2580069240952765,
                       0.2226025627892778,
                       0.2807510255436077,
                       0.1073724670043011,
                       0.008505491359144194,
                       0.1449304326594425,
                       0.36539376648991023,
                       0.10130252550848416,
                       0.3312534027537607,
                       0.2756662769056707};
const int re_sign[15] = {0, -1, -1, -1, 1, 1, 1, -1, 1, 1, 1, 1, -1, -1, 1};
const int im_sign[15] = {0, -1, 1, -1, 1, -1, 1, -1, -1, -1, 1, 1, 1, 1, 1};
inline int sign_re(int k) { return k <= 15 ? re_sign[k] : (k % 2 ? -1 : 1) * re_sign[30 - k]; }
inline int sign_im(int k) { return k <= 15 ? im_sign[k] : (k % 2 ? 1 : -1) * im_sign[30 - k]; }
}  // namespace t62
const Table31 kRotated31 = {t62::Kr,           t62::Ki,           0.12551343646454707, 0.2959386939894704,
                            0.23110095991255428, 0.2234405506187928, t62::sign_re,       t62::sign_im};

// A double sum w (+-) one more value, by the held-sign rule.
template <class E>
Wv wadd(Wv w, Hv<E> c) {
  const int ew = w.neg ? -1 : 1, ec = c.neg ? -1 : 1;
  const double cm = c.m;
  if (ew == ec) return {w.m + cm, ew < 0};
  return ew > 0 ? Wv{w.m - cm, false} : Wv{cm - w.m, false};
}

// The module's outputs as it delivers them, X[0] .. X[15] (im[0] unused).
template <class E>
struct Module31 {
  Hv<E> re[16], im[16];
};

// RaderWinograd_31_R on x[0..30] with the table `tb`. `wide`: Re A[5],
// Im A[5], Re A[10], Im A[10] and A[15] formed in double from the line's
// y0, y1 + y4 and y2 + y3 and taken by their products unrounded.
template <class E>
Module31<E> module31(const E* x, const Table31& tb, bool wide, Alt alt = Alt::None) {
  using t31::h, t31::q, t31::c1, t31::c2, t31::s1, t31::s2, t31::K0, t31::K15;
  const double* Kr = tb.Kr;
  const double* Ki = tb.Ki;
  const double qKi10 = tb.qKi10, qKr10 = tb.qKr10, qKr5 = tb.qKr5, qKi5 = tb.qKi5;
  auto sign_re = tb.sign_re;
  auto sign_im = tb.sign_im;
  using V = Hv<E>;
  using Z = C<E>;
  auto X = [&](int i) { return V{x[i], false}; };
  auto sum2 = [](V a, V b, int sign) { return hsum<E>({t(a), t(b, sign)}); };
  // 1. Rows (q2, q5): (a[c], a[c+10], a[c+20]), c = 15*q2 + 6*q5.
  V S[2][5], R[2][5], D[2][5];
  for (int q2 = 0; q2 < 2; ++q2)
    for (int q5 = 0; q5 < 5; ++q5) {
      const int c = (15 * q2 + 6 * q5) % 30;
      const V y0 = X(power_mod(3, c, 31)), y1 = X(power_mod(3, c + 10, 31)), y2 = X(power_mod(3, c + 20, 31));
      const V u = sum2(y1, y2, +1);
      S[q2][q5] = sum2(y0, u, +1);
      R[q2][q5] = hsum<E>({t(y0), t(h, u, -1)});
      D[q2][q5] = hsum<E>({t(q, sum2(y1, y2, -1))});
    }
  // 2. Pairing.
  V Sp[5], Sm[5], Rp[5], Rm[5], Dp[5], Dm[5];
  for (int j = 0; j < 5; ++j) {
    Sp[j] = sum2(S[0][j], S[1][j], +1), Sm[j] = sum2(S[0][j], S[1][j], -1);
    Rp[j] = sum2(R[0][j], R[1][j], +1), Rm[j] = sum2(R[0][j], R[1][j], -1);
    Dp[j] = sum2(D[0][j], D[1][j], +1), Dm[j] = sum2(D[0][j], D[1][j], -1);
  }
  // 3. Five-point stage.
  Z A[30];
  Wv W[30], WI[30];  // the wide zero-frequency outputs (WI: Im, held negated)
  auto real5 = [&](const V* y, int k0, int k1, int k2) {
    const V e1 = sum2(y[1], y[4], +1), o1 = sum2(y[1], y[4], -1), e2 = sum2(y[2], y[3], +1),
            o2 = sum2(y[3], y[2], -1);
    A[k0].re = hsum<E>({t(y[0]), t(e1), t(e2)});
    W[k0] = wadd(wsum(y[0], e1), e2);
    A[k1] = {hsum<E>({t(c1, e1), t(y[0]), t(c2, e2, -1)}), hsum<E>({t(s2, o2), t(s1, o1, -1)})};
    A[k2] = {hsum<E>({t(y[0]), t(c2, e1, -1), t(c1, e2)}), flip(hsum<E>({t(s2, o1), t(s1, o2)}))};
  };
  auto complex5 = [&](const V* Rj, const V* Dj, const int* k) {
    const V eR1 = sum2(Rj[1], Rj[4], +1), oR1 = sum2(Rj[1], Rj[4], -1), eR2 = sum2(Rj[2], Rj[3], +1),
            oR2 = sum2(Rj[3], Rj[2], -1);
    const V eD1 = sum2(Dj[1], Dj[4], +1), oD1 = sum2(Dj[4], Dj[1], -1), eD2 = sum2(Dj[2], Dj[3], +1),
            oD2 = sum2(Dj[2], Dj[3], -1);
    A[k[0]] = {hsum<E>({t(Rj[0]), t(eR1), t(eR2)}), flip(hsum<E>({t(Dj[0]), t(eD1), t(eD2)}))};
    W[k[0]] = wadd(wsum(Rj[0], eR1), eR2);
    WI[k[0]] = wadd(wsum(Dj[0], eD1), eD2);
    WI[k[0]].neg = !WI[k[0]].neg;
    const V a1 = hsum<E>({t(c1, eR1), t(Rj[0]), t(c2, eR2, -1)}), a2 = hsum<E>({t(Rj[0]), t(c2, eR1, -1), t(c1, eR2)});
    const V b1 = hsum<E>({t(c2, eD2), t(Dj[0], -1), t(c1, eD1, -1)}),
            b2 = hsum<E>({t(c2, eD1), t(Dj[0], -1), t(c1, eD2, -1)});
    const V g1 = hsum<E>({t(s1, oD1), t(s2, oD2, -1)}), g2 = hsum<E>({t(s2, oD1), t(s1, oD2)});
    const V d1 = hsum<E>({t(s2, oR2), t(s1, oR1, -1)}), d2 = hsum<E>({t(s2, oR1), t(s1, oR2)});
    A[k[1]] = {sum2(a1, g1, +1), sum2(b1, d1, +1)};
    A[k[4]] = {sum2(a1, g1, -1), sum2(b1, d1, -1)};
    A[k[2]] = {sum2(a2, g2, +1), sum2(b2, d2, -1)};
    A[k[3]] = {sum2(a2, g2, -1), sum2(b2, d2, +1)};
  };
  real5(Sp, 0, 6, 12);
  real5(Sm, 15, 21, 27);
  const int kp[5] = {10, 16, 22, 28, 4}, km[5] = {25, 1, 7, 13, 19};
  complex5(Rp, Dp, kp);
  complex5(Rm, Dm, km);
  // 4. Products.
  Z G[30];
  auto mag = [](int k) { return k <= 15 ? k : 30 - k; };
  for (int k : {6, 12, 16, 22, 28, 4, 21, 27, 1, 7, 13, 19}) {
    const double a = Kr[mag(k)], b = Ki[mag(k)];
    const int sr = sign_re(k), si = sign_im(k);
    const Z z = A[k];
    if (k % 2 == 0)
      G[k] = {hsum<E>({t(a, z.re, sr), t(b, z.im, -si)}), hsum<E>({t(b, z.re, si), t(a, z.im, sr)})};
    else
      G[k] = {hsum<E>({t(b, z.re, si), t(a, z.im, sr)}), hsum<E>({t(b, z.im, si), t(a, z.re, -sr)})};
  }
  G[10].re = hsum<E>({t(Kr[10], A[10].re, sign_re(10)), t(Ki[10], A[10].im, -sign_im(10))});
  G[25].re = hsum<E>({t(Ki[5], A[25].re, sign_im(25)), t(Kr[5], A[25].im, sign_re(25))});
  if (wide) {
    G[10].re = hsum<E>({tw<E>(Kr[10], W[10], sign_re(10)), tw<E>(Ki[10], WI[10], -sign_im(10))});
    G[25].re = hsum<E>({tw<E>(Ki[5], W[25], sign_im(25)), tw<E>(Kr[5], WI[25], sign_re(25))});
    G[10].im = hsum<E>({tw<E>(qKi10, W[10], sign_im(10)), tw<E>(qKr10, WI[10], sign_re(10))});
    G[25].im = hsum<E>({tw<E>(qKi5, WI[25], sign_im(25)), tw<E>(qKr5, W[25], -sign_re(25))});
  } else if (alt == Alt::UnfoldedT) {
    const V i10 = hsum<E>({t(Ki[10], A[10].re, sign_im(10)), t(Kr[10], A[10].im, sign_re(10))});
    const V i25 = hsum<E>({t(Ki[5], A[25].im, sign_im(25)), t(Kr[5], A[25].re, -sign_re(25))});
    G[10].im = hsum<E>({t(q, i10)});
    G[25].im = hsum<E>({t(q, i25)});
  } else {
    G[10].im = hsum<E>({t(qKi10, A[10].re, sign_im(10)), t(qKr10, A[10].im, sign_re(10))});
    G[25].im = hsum<E>({t(qKi5, A[25].im, sign_im(25)), t(qKr5, A[25].re, -sign_re(25))});
  }
  const V H0 = hsum<E>({t(X(0)), t(K0, A[0].re, -1)});
  const V H15 = wide ? hsum<E>({tw<E>(K15, W[15], -1)}) : hsum<E>({t(K15, A[15].re, -1)});
  // 5. Inverse three-point stage.
  struct Group {
    V E0[3];
    Z U1[3], U2[3];
    Wv I1, I2;
  };
  auto class0 = [&](V H, Z g, V* Eo) {
    Eo[0] = sum2(H, g.re, +1);
    const V hh = hsum<E>({t(H), t(h, g.re, -1)});
    Eo[1] = sum2(hh, g.im, -1);
    Eo[2] = sum2(hh, g.im, +1);
  };
  auto class12 = [&](Z Z0, Z Z1, Z Z2, Z* U, Wv& I0) {
    const V sr = sum2(Z1.re, Z2.re, +1), si = sum2(Z1.im, Z2.im, +1);
    const V dr = sum2(Z1.re, Z2.re, -1), di = sum2(Z1.im, Z2.im, -1);
    U[0].re = sum2(Z0.re, sr, +1);
    I0 = wsum(Z0.im, si);
    if (alt == Alt::RoundedImU0) {
      const V u = sum2(Z0.im, si, +1);
      I0 = {static_cast<double>(u.m), u.neg};
    }
    const V hr = hsum<E>({t(Z0.re), t(h, sr, -1)}), hi = hsum<E>({t(Z0.im), t(h, si, -1)});
    const V tr = hsum<E>({t(q, di)}), ti = hsum<E>({t(q, dr)});
    U[1] = {sum2(hr, tr, -1), sum2(hi, ti, +1)};
    U[2] = {sum2(hr, tr, +1), sum2(hi, ti, -1)};
  };
  Group ev, od;
  class0(H0, G[10], ev.E0);
  class12(G[6], G[16], conj(G[4]), ev.U1, ev.I1);
  class12(G[12], G[22], conj(G[28]), ev.U2, ev.I2);
  class0(H15, G[25], od.E0);
  class12(G[21], G[1], conj(G[19]), od.U1, od.I1);
  class12(G[27], G[7], conj(G[13]), od.U2, od.I2);
  // 6. Inverse five-point stage; 7. X[0].
  Module31<E> out;
  auto store = [&](int e, V v) {
    if (e % 2)
      out.im[e / 2] = v;
    else
      out.re[e / 2] = v;
  };
  store(0, sum2(A[0].re, X(0), +1));
  for (int grp = 0; grp < 2; ++grp) {
    const Group& g = grp ? od : ev;
    for (int m3 = 0; m3 < 3; ++m3) {
      const V E0 = g.E0[m3], R1 = g.U1[m3].re, R2 = g.U2[m3].re;
      const V e0 = hsum<E>({t(E0), t(R1), t(R2)});
      const V e1 = hsum<E>({t(c1, R1), t(E0), t(c2, R2, -1)});
      const V e2 = grp == 1 && m3 == 0 && alt != Alt::PlainE2 ? hsum<E>({t(c1, R2), t(E0), t(c2, R1, -1)})
                                                              : hsum<E>({t(E0), t(c2, R1, -1), t(c1, R2)});
      V f1, f2;
      if (m3 == 0) {
        f1 = hsum<E>({tw<E>(s1, g.I1), tw<E>(s2, g.I2)});
        f2 = hsum<E>({tw<E>(s1, g.I2), tw<E>(s2, g.I1, -1)});
      } else {
        const V I1 = g.U1[m3].im, I2 = g.U2[m3].im;
        f1 = hsum<E>({t(s1, I1), t(s2, I2)});
        f2 = hsum<E>({t(s1, I2), t(s2, I1, -1)});
      }
      const V Y[5] = {e0, sum2(e1, f1, -1), sum2(e2, f2, +1), sum2(e2, f2, -1), sum2(e1, f1, +1)};
      for (int m5 = 0; m5 < 5; ++m5) {
        // X[r] with r = 3^-m, m = 10*m3 + 6*m5 (3^-1 = 21).
        const int rr = static_cast<int>(power_mod(21, (10 * m3 + 6 * m5) % 30, 31));
        const bool upper = rr > 15;
        const int k = upper ? 31 - rr : rr;
        if (grp == 0) store(2 * k, Y[m5]);
        else store(2 * k + 1, upper ? flip(Y[m5]) : Y[m5]);
      }
    }
  }
  return out;
}

template <class E>
std::vector<E> steps31(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  const Module31<E> z = module31(x.data(), kPlain31, false, alt);
  std::vector<E> out(32, E(0));
  std::vector<int> negated;
  auto store = [&](int e, Hv<E> v) {
    if (v.neg) negated.push_back(e);
    out[e] = v.neg ? r.neg(v.m) : r.one(v.m);
  };
  store(0, z.re[0]);
  for (int k = 1; k <= 15; ++k) store(2 * k, z.re[k]), store(2 * k + 1, z.im[k]);
  std::sort(negated.begin(), negated.end());
  if (alt == Alt::None) {
    EXPECT_EQ(negated, (std::vector<int>{7, 13, 23, 25, 27, 31})) << "the outputs written 0 - s*v";
  }
  return out;
}

// Length 62, GoodThomas_31x2_R: module t = 0, 1 on x[(2j + 31t) mod 62]
// with the root w31^2 (module 1 with the wide zero-frequency sums), then
// X[2m] = A_0[m] + A_1[m], X[31] = A_0[0] - A_1[0] and X[31 - 2m] =
// conj(A_0[m] - A_1[m]), every value stored s*v or, held negated, 0 - s*v.
// Alt::RoundedDc: module 1 rounds its zero-frequency sums as module 0.
template <class E>
std::vector<E> steps62(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  E y0[31], y1[31];
  for (int j = 0; j < 31; ++j) y0[j] = x[2 * j], y1[j] = x[(2 * j + 31) % 62];
  const Module31<E> a = module31(y0, kRotated31, false), b = module31(y1, kRotated31, alt != Alt::RoundedDc);
  auto sum2 = [](Hv<E> u, Hv<E> v, int sign) { return qfxtest::hsum<E>({t(u), t(v, sign)}); };
  std::vector<E> out(64, E(0));
  std::vector<int> negated;
  auto store = [&](int e, Hv<E> v) {
    if (v.neg) negated.push_back(e);
    out[e] = v.neg ? r.neg(v.m) : r.one(v.m);
  };
  store(0, sum2(a.re[0], b.re[0], +1));
  store(62, sum2(a.re[0], b.re[0], -1));
  for (int m = 1; m <= 15; ++m) {
    store(4 * m, sum2(a.re[m], b.re[m], +1));
    store(4 * m + 1, sum2(a.im[m], b.im[m], +1));
    const int k = 31 - 2 * m;
    store(2 * k, sum2(a.re[m], b.re[m], -1));
    store(2 * k + 1, flip(sum2(a.im[m], b.im[m], -1)));
  }
  std::sort(negated.begin(), negated.end());
  if (alt == Alt::None) {
    std::vector<int> want;
    for (int k : {1, 3, 5, 6, 7, 9, 10, 11, 12, 13, 15, 17, 19, 21, 22, 23, 24, 25, 26, 27, 29, 30})
      want.push_back(2 * k + 1);
    EXPECT_EQ(negated, want) << "the outputs written 0 - s*v";
  }
  return out;
}


// Length 43: the table as the kernels store it.
namespace t43 {
const double C1 = 0.62348980185873348, C2 = 0.22252093395631439, C3 = 0.90096886790241915,
             S1 = 0.78183148246802980, S2 = 0.97492791218182362, S3 = 0.43388373911755812, h = 0.5,
             q = 0.86602540378443860, K0 = 0.023809523809523808, K21 = 0.15612948867385715;
// |alpha_k| = 2*|Re B[k]|/42 and |beta_k| = 2*|Im B[k]|/42 with their signs, k = 1 .. 20.
const double al[21] = {0,
                       -0.30123774821825133,
                       0.021530594632067617,
                       -0.20124858610393936,
                       0.23076057628931884,
                       0.26511698856704330,
                       0.24532144471548137,
                       0.31109878185126710,
                       0.049151277415998763,
                       0.29410997341765910,
                       0.037002832535279181,
                       0.26981468083663762,
                       0.30868217300913287,
                       -0.049839531053216347,
                       0.23011209586976750,
                       -0.15726931179327497,
                       -0.30427412260307313,
                       0.069383930703053320,
                       0.18645814945888683,
                       -0.29230673527015266,
                       0.0084078705617741927};
const double be[21] = {0,
                       0.082228267540048236,
                       0.31151581409140361,
                       -0.23875651933592443,
                       0.21036925955296276,
                       0.16498076041582113,
                       -0.19319176405051372,
                       -0.026892691663313772,
                       0.30836637440326709,
                       0.10490468278634747,
                       0.31005879977611739,
                       0.15718049159887412,
                       0.047127327535095208,
                       -0.30825588409410098,
                       0.21107840313178250,
                       0.26976291906470395,
                       -0.070163574940066850,
                       -0.30445285200574856,
                       -0.25047759866823971,
                       0.10982914663214517,
                       -0.31214576185951465};
const double qb14 = 0.18279925930237645, qa14 = 0.19928292074129883, qa7 = 0.26941944816959057,
             qb7 = -0.023289754156571713;
// cos(2*pi*m*j/7) and sin(2*pi*m*j/7), m, j = 1 .. 3, signed.
const double kap[4][4] = {{0}, {0, C1, -C2, -C3}, {0, -C2, -C3, C1}, {0, -C3, C1, -C2}};
const double sig[4][4] = {{0}, {0, S1, S2, S3}, {0, S2, -S3, -S1}, {0, S3, -S1, S2}};
}  // namespace t43

// A term with a signed table constant: its magnitude, the sign in the sum.
template <class E>
Ht<E> ts(double c, Hv<E> v, int sign = 1) {
  return {v, c < 0 ? -sign : sign, std::fabs(c), nullptr};
}
template <class E>
Ht<E> tws(double c, const Wv& w) {
  return {{E(0), false}, c < 0 ? -1 : 1, std::fabs(c), &w};
}

template <class E>
std::vector<E> steps43(const std::vector<E>& x, const Rule<E>& r, Alt alt = Alt::None) {
  using namespace t43;
  using V = Hv<E>;
  using Z = C<E>;
  auto X = [&](long i) { return V{x[i], false}; };
  auto sum2 = [](V a, V b, int sign) { return hsum<E>({t(a), t(b, sign)}); };
  // 1. Fold.
  V u[21], d[21];
  for (int qq = 0; qq < 21; ++qq) {
    const V lo = X(power_mod(3, qq, 43)), hi = X(power_mod(3, qq + 21, 43));
    u[qq] = sum2(lo, hi, +1);
    d[qq] = qq % 2 ? sum2(hi, lo, -1) : sum2(lo, hi, -1);
  }
  // 2. Seven-point transforms.
  Z T[2][3][4];
  for (int half = 0; half < 2; ++half)
    for (int c = 0; c < 3; ++c) {
      V tau[7], e[4], o[4];
      // A pointer, not a conditional of the two arrays: GCC's bounds
      // instrumentation indexes such a conditional from the wrong array.
      const V* folded = half ? d : u;
      for (int j = 0; j < 7; ++j) tau[j] = folded[(7 * c + 6 * j) % 21];
      for (int j = 1; j <= 3; ++j) e[j] = sum2(tau[j], tau[7 - j], +1), o[j] = sum2(tau[j], tau[7 - j], -1);
      T[half][c][0].re = hsum<E>({t(tau[0]), t(e[1]), t(e[2]), t(e[3])});
      for (int m = 1; m <= 3; ++m)
        T[half][c][m] = {hsum<E>({t(tau[0]), ts(kap[m][1], e[1]), ts(kap[m][2], e[2]), ts(kap[m][3], e[3])}),
                         hsum<E>({ts(sig[m][1], o[1]), ts(sig[m][2], o[2]), ts(sig[m][3], o[3])})};
    }
  // 3. Three-point transforms: Y[half][f].
  Z Y[2][11];
  for (int half = 0; half < 2; ++half) {
    const V Sg = sum2(T[half][2][0].re, T[half][1][0].re, +1), Dl = sum2(T[half][2][0].re, T[half][1][0].re, -1);
    Y[half][0].re = sum2(T[half][0][0].re, Sg, +1);
    Y[half][7] = {hsum<E>({t(T[half][0][0].re), t(h, Sg, -1)}), hsum<E>({t(q, Dl)})};
    const int f0[4] = {0, 3, 6, 9}, f1[4] = {0, 10, 8, 5}, f2[4] = {0, 4, 1, 2};
    const bool c1[4] = {false, false, true, true}, c2[4] = {false, true, true, false};
    for (int m = 1; m <= 3; ++m) {
      const Z T0 = T[half][0][m], T1 = T[half][1][m], T2 = T[half][2][m];
      const V Sr = sum2(T2.re, T1.re, +1), Si = sum2(T2.im, T1.im, +1);
      const V Dr = sum2(T2.re, T1.re, -1), Di = sum2(T2.im, T1.im, -1);
      const V Mr = hsum<E>({t(T0.re), t(h, Sr, -1)}), Mi = hsum<E>({t(T0.im), t(h, Si, -1)});
      const V qDi = hsum<E>({t(q, Di)}), qDr = hsum<E>({t(q, Dr)});
      Y[half][f0[m]] = {sum2(T0.re, Sr, +1), sum2(T0.im, Si, +1)};
      const Z Z1{sum2(Mr, qDi, -1), sum2(Mi, qDr, +1)}, Z2{sum2(Mr, qDi, +1), sum2(Mi, qDr, -1)};
      Y[half][f1[m]] = c1[m] ? conj(Z1) : Z1;
      Y[half][f2[m]] = c2[m] ? conj(Z2) : Z2;
    }
  }
  // 4. Products.
  Z F[2][11];
  V Fq[2], F0[2];
  for (int f = 1; f <= 10; ++f) {
    const int k = 2 * f, kd = 21 - 2 * f;
    const Z g = Y[0][f], hh = Y[1][f];
    F[0][f].re = hsum<E>({ts(al[k], g.re), ts(be[k], g.im, -1)});
    F[1][f].re = hsum<E>({ts(be[kd], hh.re), ts(al[kd], hh.im, -1)});
    if (f == 7) {
      Fq[0] = hsum<E>({ts(qb14, g.re), ts(qa14, g.im)});
      Fq[1] = hsum<E>({ts(qa7, hh.re), ts(qb7, hh.im)});
    } else {
      F[0][f].im = hsum<E>({ts(be[k], g.re), ts(al[k], g.im)});
      F[1][f].im = hsum<E>({ts(al[kd], hh.re), ts(be[kd], hh.im)});
    }
  }
  F0[0] = hsum<E>({t(X(0)), t(K0, Y[0][0].re, -1)});
  F0[1] = flip(hsum<E>({t(K21, Y[1][0].re)}));
  // 5. Inverse three-point transforms.
  Z W[2][3][4];
  Wv Wi0[2][4];
  for (int half = 0; half < 2; ++half) {
    const Z* Fh = F[half];
    W[half][0][0].re = sum2(F0[half], Fh[7].re, +1);
    const V N = hsum<E>({t(F0[half]), t(h, Fh[7].re, -1)});
    W[half][1][0].re = sum2(N, Fq[half], -1);
    W[half][2][0].re = sum2(N, Fq[half], +1);
    const Z Vs[4][3] = {{}, {conj(Fh[3]), Fh[4], conj(Fh[10])}, {conj(Fh[6]), Fh[1], Fh[8]},
                        {conj(Fh[9]), conj(Fh[2]), Fh[5]}};
    for (int m = 1; m <= 3; ++m) {
      const Z V0 = Vs[m][0], V1 = Vs[m][1], V2 = Vs[m][2];
      const V Sr = sum2(V1.re, V2.re, +1), Si = sum2(V1.im, V2.im, +1);
      const V Dr = sum2(V1.re, V2.re, -1), Di = sum2(V1.im, V2.im, -1);
      W[half][0][m].re = sum2(V0.re, Sr, +1);
      Wi0[half][m] = wsum(V0.im, Si);
      if (alt == Alt::RoundedImU0) {
        const V w0 = sum2(V0.im, Si, +1);
        Wi0[half][m] = {static_cast<double>(w0.m), w0.neg};
      }
      const V Mr = hsum<E>({t(V0.re), t(h, Sr, -1)}), Mi = hsum<E>({t(V0.im), t(h, Si, -1)});
      const V qDi = hsum<E>({t(q, Di)}), qDr = hsum<E>({t(q, Dr)});
      W[half][1][m] = {sum2(Mr, qDi, -1), sum2(Mi, qDr, +1)};
      W[half][2][m] = {sum2(Mr, qDi, +1), sum2(Mi, qDr, -1)};
    }
  }
  // 6. Inverse seven-point transforms; 7. the stores.
  std::vector<E> out(44, E(0));
  std::vector<int> negated;
  auto store = [&](int e, V v) {
    if (v.neg) negated.push_back(e);
    out[e] = v.neg ? r.neg(v.m) : r.one(v.m);
  };
  store(0, sum2(Y[0][0].re, X(0), +1));
  for (int half = 0; half < 2; ++half)
    for (int c = 0; c < 3; ++c) {
      const Z* w = W[half][c];
      const V W0 = w[0].re;
      auto cc = [&](int j, int m1, int m2, int m3) {
        return hsum<E>({t(W0), ts(kap[j][m1], w[m1].re), ts(kap[j][m2], w[m2].re), ts(kap[j][m3], w[m3].re)});
      };
      auto ss = [&](int j, int m1, int m2, int m3) {
        if (c == 0)
          return hsum<E>({tws<E>(sig[j][m1], Wi0[half][m1]), tws<E>(sig[j][m2], Wi0[half][m2]),
                          tws<E>(sig[j][m3], Wi0[half][m3])});
        return hsum<E>({ts(sig[j][m1], w[m1].im), ts(sig[j][m2], w[m2].im), ts(sig[j][m3], w[m3].im)});
      };
      const bool d0 = half == 1 && c == 0 && alt != Alt::PlainCC, d2 = half == 1 && c == 2 && alt != Alt::PlainSS;
      const V CC[4] = {{}, cc(1, 1, 2, 3), d0 ? cc(2, 3, 1, 2) : cc(2, 1, 2, 3), d0 ? cc(3, 2, 1, 3) : cc(3, 1, 2, 3)};
      const V SS[4] = {{}, ss(1, 1, 2, 3), d2 ? ss(2, 1, 2, 3) : ss(2, 3, 1, 2), ss(3, 1, 2, 3)};
      V y[7];
      y[0] = hsum<E>({t(W0), t(w[1].re), t(w[2].re), t(w[3].re)});
      for (int j = 1; j <= 3; ++j) y[j] = sum2(CC[j], SS[j], -1), y[7 - j] = sum2(CC[j], SS[j], +1);
      for (int j = 0; j < 7; ++j) {
        const int hp = (7 * c + 6 * j) % 21;
        for (int hh : {hp, hp + 21}) {
          const int n = static_cast<int>(power_mod(29, hh, 43));
          if (n > 21) continue;
          if (half == 0) store(2 * n, y[j]);
          else store(2 * n + 1, hh % 2 ? flip(y[j]) : y[j]);
        }
      }
    }
  std::sort(negated.begin(), negated.end());
  if (alt == Alt::None) {
    std::vector<int> want;
    for (int n : {2, 3, 5, 7, 8, 12, 18, 19, 20}) want.push_back(2 * n + 1);
    EXPECT_EQ(negated, want) << "the outputs written 0 - s*v";
  }
  return out;
}

// ---------------------------------------------------------------- written steps

// The models of this header's lengths; a search that tells a form apart
// checks every format over up to 20000 trials, at flag 1 on the odd ones
// and flag 2 on the even ones.
const Models<Alt> models{{{31, steps31<float>, steps31<double>}, {43, steps43<float>, steps43<double>},
                          {62, steps62<float>, steps62<double>}},
                         {20000, true, true, 2}};

inline void impulses_zeros_and_constant_inputs(int n, bool f32) {
  // x[0] = 1: every Re X[k] is s, every imaginary part +0.0 (also those
  // written 0 - s*v). Zeros: +0.0 everywhere; -0.0 in: -0.0 only as Re X[0].
  // The constant 1: Re X[0] = N*s (rounded once), every imaginary part
  // +0.0; the other real parts +0.0 in length 31, rounding residues below
  // 1e-15*N*s in length 43.
  for (int32_t flag : qfxtest::kFlags) {
    const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
    const double ns = f32 ? static_cast<double>(static_cast<float>(n) * scale<float>(n, flag))
                          : static_cast<double>(n) * scale<double>(n, flag);
    struct In {
      const char* what;
      double x0, rest, re0, re;
    };
    for (const In& in : {In{"impulse", 1.0, 0.0, s, s}, In{"+0.0", 0.0, 0.0, 0.0, 0.0},
                         In{"-0.0", -0.0, -0.0, -0.0, 0.0}, In{"ones", 1.0, 1.0, ns, 0.0}}) {
      std::vector<double> x(n, in.rest);
      x[0] = in.x0;
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag).ccs;
        for (int c = 0; c < ccs_size(n); ++c) {
          if (std::isnan(y[c]) && f != Fmt::CCS) continue;
          const double want = c == 0 ? in.re0 : c % 2 == 0 ? in.re : 0.0;
          if (n == 43 && in.rest == 1.0 && c > 0 && c % 2 == 0) {
            EXPECT_LT(std::fabs(y[c]), 1e-15 * n * s) << qfxtest::packed_name(f) << " element " << c;
            continue;
          }
          EXPECT_TRUE(same_bits(y[c], want)) << qfxtest::packed_name(f) << " element " << c << ", " << in.what
                                             << ", flag " << flag << ": " << y[c] << " against " << want;
        }
      }
    }
  }
}

// The checks of 31 and 43, registered by each length's file.
#define QFX_RADER_PRIME_FACTOR_STEPS(N)                            \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsItsWrittenStepBitForBit, \
                          models.expect_every_output(N, f32))      \
  QFX_RADER_PRIME_LENGTH_CASES(N)

}  // namespace

#endif
