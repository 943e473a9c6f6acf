// The real forward kernels of length 53 (RaderWinograd_53_R) against their
// written steps, every output bit for bit: the symmetric pairs over 2^q, the
// 4-point stage of GoodThomas_R 4 x 13, the two real-input 13-point modules
// and the complex 13-point module of 72 products (root w13^4), the doubled
// products with the kernel spectrum over 52, the even bins by the 2-point
// stage and two real-output 13-point modules of the root exp(+2*pi*i*2/13),
// the odd bins by the sums and differences of the bins k and 26 - k, the
// twiddles w52^k and two real-output modules of the root exp(+2*pi*i/13);
// the values held as magnitudes with their signs in the choice of addition
// or subtraction, single precision rounding once per product step (six of
// them over sums of two single values kept in double). The multipliers are
// computed here from their formulas in quadruple precision (the entries the
// documentation prints taken as printed). Beside the steps, the values the
// transform fixes (zeros of either sign, impulses, constant, symmetric and
// antisymmetric inputs), the sign forms of the outputs, the scale relations
// between the flags and the three formats agreeing; both precisions.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bits.h"
#include "signed_magnitude_steps.h"
#include "quad_spectrum.h"
#include "rader_squares_steps.h"
#include "real_forward_kernels.h"
#include "real_steps.h"
#include "reference.h"
#include "steps.h"

namespace {

using namespace qfxtest::real_forward;
using qfxtest::flip;
using qfxtest::hsum;
using qfxtest::same_bits;
using qfxtest::t;
using qfxtest::tw;
using qfxtest::wsum;
using qfxtest::Wv;
using qfxtest::steps::each_precision;

const int kN = 53;

template <class E>
using V = qfxtest::Hv<E>;
using qfxtest::rader_squares_steps::add;
using qfxtest::rader_squares_steps::sub;
using qfxtest::rader_squares_steps::Z;
template <class E>
Z<E> conj(Z<E> z) {
  return {z.re, flip(z.im)};
}

// ---------------------------------------------------------------- constants

using qfxtest::quad::pmod;
using qfxtest::quad::Quad;
using qfxtest::quad::sign_of;

// exp(2*pi*i*a/n) for the integer a, reduced before the angle is formed.
void qroot(long a, long n, Quad& c, Quad& s) {
  static const Quad pi = 4 * atanq(static_cast<Quad>(1));
  a = ((a % n) + n) % n;
  const Quad angle = 2 * pi * static_cast<Quad>(a) / static_cast<Quad>(n);
  c = cosq(angle), s = sinq(angle);
}

// B13[k] = sum over t of exp(dir*2*pi*i*r*7^t/13) * exp(-2*pi*i*t*k/12).
void spectrum13(int dir, int r, int k, Quad& re, Quad& im) {
  re = 0, im = 0;
  for (long q = 0; q < 12; ++q) {
    Quad c, s;
    qroot(dir * 12 * (r * pmod(7, q, 13) % 13) - 13 * q * k, 156, c, s);
    re += c, im += s;
  }
}

// B[k] = sum over q of w53^(27^q mod 53) * w52^(k*q).
void spectrum53(int k, Quad& re, Quad& im) {
  re = 0, im = 0;
  for (long q = 0; q < 52; ++q) {
    Quad c, s;
    qroot(-(52 * pmod(27, q, 53) + 53L * k * q), 53 * 52, c, s);
    re += c, im += s;
  }
}

// The rounded magnitude; where the entry has a printed value, that value,
// which must lie within one unit of the formula's.
double entry(Quad v, double printed = 0) {
  const double d = static_cast<double>(fabsq(v));
  if (printed == 0) return d;
  EXPECT_LE(std::fabs(printed - d), std::nextafter(d, 2.0) - d) << printed;
  return printed;
}

// The multipliers of a 13-point module: 2|Re B13[k]|/12 and 2|Im B13[k]|/12
// (k = 1 .. 5), the products of those of bins 2 and 4 with sqrt(3)/2 (each
// its exact value rounded once), and the signs of the parts of B13
// (k = 1 .. 11; k = 6 the sign of the real B13[6]).
struct Module13 {
  double re[6], im[6], hre[6], him[6];
  int sr[12], si[12];
};

Module13 module13(int dir, int r) {
  Module13 m{};
  for (int k = 1; k <= 11; ++k) {
    Quad re, im;
    spectrum13(dir, r, k, re, im);
    m.sr[k] = sign_of(re);
    m.si[k] = k == 6 ? +1 : sign_of(im);
    if (k > 5) continue;
    m.re[k] = entry(re * 2 / 12), m.im[k] = entry(im * 2 / 12);
    m.hre[k] = entry(re * sqrtq(3) / 12), m.him[k] = entry(im * sqrtq(3) / 12);
  }
  return m;
}

struct Constants {
  double half = 0.5, c3, inv12, root13, q4, qq = 0.75;
  Module13 fwd;       // root w13^4
  Module13 inv[3];    // roots exp(+2*pi*i*r/13), r = 1, 2
  int raised[7][2];   // r = 2: the sign of each part of B13 against that of r = 1
  double k0, kr[26], ki[26], kn;
  int sr[26], si[26];
  double tc[12], ts[12];  // cos and sin of 2*pi*k/52
};

const Constants& constants() {
  static const Constants c = [] {
    Constants k;
    k.c3 = static_cast<double>(sqrtq(3) / 2);
    k.inv12 = static_cast<double>(static_cast<Quad>(1) / 12);
    k.root13 = static_cast<double>(sqrtq(13) / 12);
    k.q4 = k.c3 / 2;  // sqrt(3)/4: the exact half of sqrt(3)/2
    EXPECT_EQ(k.q4, static_cast<double>(sqrtq(3) / 4));
    k.fwd = module13(-1, 4);
    // Bin 1 of the root w13^4 as printed (one unit below the nearest).
    k.fwd.im[1] = 0.6007253775544543;
    k.fwd.re[1] = 0.015496188988565052;
    k.inv[1] = module13(+1, 1);
    k.inv[2] = module13(+1, 2);
    EXPECT_EQ(k.inv[1].im[1], 0.31378278210316923);
    for (int j = 1; j <= 6; ++j) {
      Quad r1, i1, r2, i2;
      spectrum13(+1, 1, j, r1, i1);
      spectrum13(+1, 2, j, r2, i2);
      k.raised[j][0] = sign_of(r1) * sign_of(r2);
      k.raised[j][1] = j == 6 ? +1 : sign_of(i1) * sign_of(i2);
    }
    Quad re, im;
    spectrum53(0, re, im);
    k.k0 = entry(re / 52, 0.019230769230769232);
    for (int j = 1; j <= 25; ++j) {
      spectrum53(j, re, im);
      k.sr[j] = sign_of(re), k.si[j] = sign_of(im);
      k.kr[j] = entry(re * 2 / 52, j == 1 ? 0.25351105895921316 : 0);
      k.ki[j] = entry(im * 2 / 52, j == 1 ? 0.11888864474491956 : 0);
    }
    spectrum53(26, re, im);
    k.kn = entry(re / 52, 0.14000211325539458);
    EXPECT_EQ(k.kn, static_cast<double>(sqrtq(53) / 52));
    for (int j = 1; j <= 11; ++j) {
      Quad cq, sq;
      qroot(j, 52, cq, sq);
      k.tc[j] = static_cast<double>(cq), k.ts[j] = static_cast<double>(sq);
    }
    return k;
  }();
  return c;
}

// ---------------------------------------------------------------- modules

// RaderWinograd_13_R with the root w13^4 on x[0 .. 12]: X[0] (real) and
// X[1 .. 6]. The fold over the cosets of {1, 3, 9}, the 4-point stage, the
// products with the signed parts of B13 and the output stage, each value
// with the operands and association of the module's steps; an output sum
// of two terms of opposite signs is taken the way round its terms give.
template <class E>
std::vector<Z<E>> real13(const V<E>* x) {
  const Constants& C = constants();
  const Module13& B = C.fwd;
  const int reps[4] = {1, 8, 12, 5};
  V<E> S[4], R[4], I[4];
  for (int j = 0; j < 4; ++j) {
    const int c = reps[j];
    const V<E> u = x[c], v = x[3 * c % 13], w = x[9 * c % 13];
    const V<E> p = add(v, w), m = sub(v, w);
    S[j] = add(u, p);
    R[j] = hsum<E>({t(u), t(C.half, p, -1)});
    I[j] = hsum<E>({t(C.c3, m)});
  }
  const V<E> S02 = add(S[0], S[2]), S13 = add(S[1], S[3]), R02 = add(R[0], R[2]), R13 = add(R[1], R[3]);
  const V<E> I02 = add(I[0], I[2]), I13 = add(I[1], I[3]), R0m2 = sub(R[0], R[2]), I3m1 = sub(I[3], I[1]);
  const V<E> I2m0 = sub(I[2], I[0]), R1m3 = sub(R[1], R[3]);
  const V<E> T0 = add(S02, S13), T6 = sub(S02, S13), P = sub(S[0], S[2]), Q = sub(S[1], S[3]);
  const V<E> U0 = add(R02, R13), V0 = add(I02, I13), U2 = sub(R02, R13), V2 = sub(I13, I02);
  const V<E> E1 = add(R0m2, I3m1), F1 = sub(I2m0, R1m3), E7 = sub(R0m2, I3m1), F7 = add(I2m0, R1m3);
  const V<E> x0 = x[0];
  // c1*u + c2*v with c1, c2 signed parts of B13 times e1, e2.
  auto pair = [&](int k1, bool i1, int e1, V<E> u, int k2, bool i2, int e2, V<E> v) {
    return hsum<E>({t(i1 ? B.im[k1] : B.re[k1], u, (i1 ? B.si[k1] : B.sr[k1]) * e1),
                    t(i2 ? B.im[k2] : B.re[k2], v, (i2 ? B.si[k2] : B.sr[k2]) * e2)});
  };
  const V<E> Z0 = hsum<E>({t(x0), t(C.inv12, T0, -1)}), Z6 = hsum<E>({t(C.root13, T6, B.sr[6])});
  const V<E> g1r = pair(1, false, +1, E1, 1, true, -1, F1), g1i = pair(1, false, +1, F1, 1, true, +1, E1);
  const V<E> g10r = pair(2, false, +1, U2, 2, true, +1, V2), g10i = pair(2, true, +1, U2, 2, false, -1, V2);
  const V<E> g9r = pair(3, false, +1, P, 3, true, -1, Q), g9i = pair(3, false, +1, Q, 3, true, +1, P);
  const V<E> g4r = pair(4, false, +1, U0, 4, true, +1, V0), g4i = pair(4, true, +1, U0, 4, false, -1, V0);
  const V<E> g7r = pair(5, true, +1, F7, 5, false, +1, E7), g7i = pair(5, true, +1, E7, 5, false, -1, F7);
  const V<E> Zp = add(Z0, Z6), Zm = sub(Z0, Z6), G = add(g10r, g4r), H = sub(g4r, g10r);
  const V<E> L1 = hsum<E>({t(Zp), t(C.half, G, -1)}), M1 = hsum<E>({t(C.c3, sub(g4i, g10i))});
  const V<E> L2 = hsum<E>({t(Zm), t(C.half, H, -1)}), M2 = hsum<E>({t(C.c3, add(g10i, g4i))});
  const V<E> J = add(g1i, g7i), W = add(g1r, g7r), Dd = sub(g1i, g7i);
  const V<E> O = hsum<E>({t(g9i), t(C.half, J, -1)}), Oc = hsum<E>({t(C.c3, sub(g7r, g1r))});
  const V<E> K = hsum<E>({t(C.c3, Dd), t(C.half, W, -1)}), Kq = hsum<E>({t(C.q4, Dd), t(C.qq, W)});
  const V<E> Kr = hsum<E>({t(C.half, K), t(g9r)});
  auto two = [](V<E> a, int sa, V<E> b, int sb) { return hsum<E>({t(a, sa), t(b, sb)}); };
  return {{two(T0, 1, x0, 1), {}},
          {two(Zp, 1, G, 1), two(g9i, 1, J, 1)},
          {two(L2, 1, M2, 1), two(K, 1, g9r, -1)},
          {two(L1, 1, M1, 1), two(O, 1, Oc, 1)},
          {two(L1, 1, M1, -1), two(O, -1, Oc, 1)},
          {two(Zm, 1, H, 1), two(Kq, 1, Kr, -1)},
          {two(L2, 1, M2, -1), two(Kr, -1, Kq, -1)}};
}

// One part (real or imaginary) of the complex 13-point module: Y0 = v[0] +
// the sum, and R[k], Q[k] (k = 1, 2, 3, 5, 6, 9) with Y[k] = R + i*Q,
// Y[13 - k] = R - i*Q over the two parts.
template <class E>
struct Part13 {
  V<E> Y0, R[13], Q[13];
};

// The steps of one part: the pairs and the length-4 stage over the Rader
// positions t, t + 3, t + 6, t + 9 (the rows of the cosets of {1, 12, 5, 8}
// taken in the module's order), the 3-point steps across them, the
// products by B13/12 (bins 2 and 10, 4 and 8 once more with sqrt(3)/2 in
// the constant; sqrt(13)/12 and the bin-3 pair on sums of two single
// values formed in double inside their steps), the inverse 3-point and
// 4-point steps.
template <class E>
Part13<E> complex13_part(const V<E>* v) {
  const Constants& C = constants();
  const Module13& B = C.fwd;
  struct Kappa {
    double re, im;
    int sr, si;
  };
  auto kappa = [&](int k) {
    const int b = k <= 6 ? k : 12 - k;
    return Kappa{B.re[b], B.im[b], B.sr[k], B.si[k]};
  };
  const Kappa k1 = kappa(1), k4 = kappa(4), k7 = kappa(7), k9 = kappa(9), k10 = kappa(10);
  const double s_re4 = B.hre[4], s_im4 = B.him[4], s_re2 = B.hre[2], s_im2 = B.him[2];
  static const int row[4][3] = {{1, 3, 9}, {8, 11, 7}, {12, 10, 4}, {5, 2, 6}};
  V<E> al[3], be[3], ga[3], de[3];
  for (int j = 0; j < 3; ++j) {
    const V<E> c0 = v[row[0][j]], c1 = v[row[1][j]], c2 = v[row[2][j]], c3 = v[row[3][j]];
    const V<E> a02 = add(c0, c2), a13 = add(c1, c3);
    al[j] = add(a02, a13), be[j] = sub(a02, a13), ga[j] = sub(c0, c2), de[j] = sub(c1, c3);
  }
  struct Three {
    V<E> t, d, e;
  };
  auto three = [&](const V<E>* w) {
    Three x;
    x.t = add(w[1], w[2]);
    x.d = hsum<E>({t(w[0]), t(C.half, x.t, -1)});
    x.e = hsum<E>({t(C.c3, sub(w[1], w[2]))});
    return x;
  };
  const Three ta = three(al), tb = three(be), tg = three(ga), td = three(de);
  const V<E> A0 = add(al[0], ta.t);
  const Wv G6 = wsum(be[0], tb.t), S02 = wsum(ga[0], tg.t), S13 = wsum(de[0], td.t);
  const V<E> U1 = sub(tg.d, td.e), U5 = add(tg.d, td.e), V1 = add(tg.e, td.d), V5 = sub(tg.e, td.d);
  Part13<E> o;
  o.Y0 = add(v[0], A0);
  const V<E> T = hsum<E>({t(v[0]), t(C.inv12, A0, -1)});
  const V<E> P6 = hsum<E>({tw<E>(C.root13, G6, B.sr[6])});
  const V<E> K4 = hsum<E>({t(k4.re, ta.d, k4.sr), t(k4.im, ta.e, k4.si)});
  const V<E> L4 = hsum<E>({t(s_re4, ta.e, k4.sr), t(s_im4, ta.d, -k4.si)});
  const V<E> K10 = hsum<E>({t(k10.re, tb.d, k10.sr), t(k10.im, tb.e, k10.si)});
  const V<E> L10 = hsum<E>({t(s_re2, tb.e, k10.sr), t(s_im2, tb.d, -k10.si)});
  const V<E> M9r = hsum<E>({tw<E>(k9.re, S02, k9.sr), tw<E>(k9.im, S13, k9.si)});
  const V<E> M9i = hsum<E>({tw<E>(k9.im, S02, k9.si), tw<E>(k9.re, S13, -k9.sr)});
  const V<E> W1r = hsum<E>({t(k1.re, U1, k1.sr), t(k1.im, V1, k1.si)});
  const V<E> W1i = hsum<E>({t(k1.im, U1, k1.si), t(k1.re, V1, -k1.sr)});
  const V<E> W7r = hsum<E>({t(k7.re, U5, k7.sr), t(k7.im, V5, k7.si)});
  const V<E> W7i = hsum<E>({t(k7.im, U5, k7.si), t(k7.re, V5, -k7.sr)});
  const V<E> J = add(W1i, W7i), Dm = sub(W1r, W7r);
  const V<E> Sa = hsum<E>({t(C.c3, add(W1r, W7r))}), Sb = hsum<E>({t(C.c3, sub(W1i, W7i))});
  const V<E> h = add(T, K4), hm = hsum<E>({t(T), t(C.half, K4, -1)}), hp = add(hm, L4), hn = sub(hm, L4);
  const V<E> jj = add(P6, K10), jm = hsum<E>({t(P6), t(C.half, K10, -1)}), jp = add(jm, L10), jn = sub(jm, L10);
  o.R[1] = add(h, jj), o.R[5] = sub(h, jj), o.R[9] = add(hp, jp), o.R[6] = sub(hp, jp);
  o.R[3] = add(hn, jn), o.R[2] = sub(hn, jn);
  const V<E> qa = hsum<E>({t(M9i), t(C.half, J, -1)}), qb = hsum<E>({t(M9r), t(C.half, Dm, -1)});
  o.Q[1] = add(M9i, J), o.Q[9] = add(qa, Sa), o.Q[3] = sub(qa, Sa);
  o.Q[5] = add(M9r, Dm), o.Q[6] = sub(qb, Sb), o.Q[2] = add(qb, Sb);
  return o;
}

// The complex 13-point module with the root w13^4 on c[0 .. 12]: Y[0 .. 12].
template <class E>
std::vector<Z<E>> complex13(const std::vector<Z<E>>& c) {
  V<E> re[13], im[13];
  for (int n = 0; n < 13; ++n) re[n] = c[n].re, im[n] = c[n].im;
  const Part13<E> a = complex13_part<E>(re), b = complex13_part<E>(im);
  std::vector<Z<E>> Y(13);
  Y[0] = {a.Y0, b.Y0};
  for (int k : {1, 5, 9, 6, 3, 2}) {
    Y[k] = {sub(a.R[k], b.Q[k]), add(b.R[k], a.Q[k])};
    Y[13 - k] = {add(a.R[k], b.Q[k]), sub(b.R[k], a.Q[k])};
  }
  return Y;
}

// RaderWinograd_13_H with the root exp(+2*pi*i*r/13) (r = 1, 2) from the
// real a0 and the doubled bins (a[j], b[j]), j = 1 .. 6: y[0 .. 12]. The
// steps of the module for r = 1; for r = 2 each product term whose part of
// B13 changes sign with the root takes the other sign. `x6_reversed`: y[6]
// formed as -(O5 - G5), the difference taken the other way round.
template <class E>
std::vector<V<E>> hermitian13(int r, V<E> r0, const V<E>* a, const V<E>* b, bool x6_reversed) {
  const Constants& C = constants();
  const Module13& B = C.inv[r];
  const double half = C.half, h = C.c3;
  // A multiplier of bin k (imag: of its imaginary part), and its sign.
  auto sg = [&](int k, bool imag) { return r == 1 ? +1 : C.raised[k][imag ? 1 : 0]; };
  auto re = [&](int k, V<E> v, int s) { return t(B.re[k], v, s * sg(k, false)); };
  auto im = [&](int k, V<E> v, int s) { return t(B.im[k], v, s * sg(k, true)); };
  auto hre = [&](int k, V<E> v, int s) { return t(B.hre[k], v, s * sg(k, false)); };
  auto him = [&](int k, V<E> v, int s) { return t(B.him[k], v, s * sg(k, true)); };
  // Real parts.
  const V<E> e1 = add(a[4], a[3]), P0 = add(e1, a[1]), P1 = hsum<E>({t(a[1]), t(half, e1, -1)});
  const V<E> d1 = sub(a[4], a[3]), P2 = hsum<E>({t(h, d1)});
  const V<E> e2 = add(a[6], a[2]), Q0 = add(e2, a[5]), Q1 = hsum<E>({t(a[5]), t(half, e2, -1)});
  const V<E> d2 = sub(a[6], a[2]), Q2 = hsum<E>({t(h, d2)});
  const V<E> Sc = add(P1, Q1), Dc = sub(P1, Q1), Ss = add(P2, Q2), Ds = sub(Q2, P2);
  const V<E> S0 = add(P0, Q0), D0 = sub(P0, Q0);
  // Imaginary parts.
  const V<E> U1 = hsum<E>({t(half, b[2]), t(h, b[3])}), V1 = hsum<E>({t(h, b[2]), t(half, b[3], -1)});
  const V<E> V2 = hsum<E>({t(half, b[4]), t(h, b[6], -1)}), U2 = hsum<E>({t(h, b[4]), t(half, b[6])});
  const V<E> Vs = add(V1, V2), Us = add(U1, U2);
  const V<E> T0r = add(Vs, b[1]), T0i = sub(Us, b[5]);
  const V<E> Mr = hsum<E>({t(b[1]), t(half, Vs, -1)}), Mi = hsum<E>({t(b[5]), t(half, Us)});
  const V<E> Nr = hsum<E>({t(h, sub(U1, U2))}), Ni = hsum<E>({t(h, sub(V1, V2))});
  const V<E> T1r = sub(Mr, Nr), T2r = add(Mr, Nr), T1i = sub(Ni, Mi), T2i = add(Mi, Ni);
  // Products.
  const V<E> Y0 = hsum<E>({t(r0), t(C.inv12, S0, -1)});
  const V<E> Y6 = hsum<E>({t(C.root13, D0, sg(6, false))});
  const V<E> K4r = hsum<E>({re(4, Sc, 1), im(4, Ss, -1)}), K4h = hsum<E>({him(4, Sc, 1), hre(4, Ss, 1)});
  const V<E> K2r = hsum<E>({re(2, Dc, 1), im(2, Ds, -1)}), K2h = hsum<E>({him(2, Dc, 1), hre(2, Ds, 1)});
  const V<E> L1a = hsum<E>({im(1, T0r, 1), re(1, T0i, 1)}), L1b = hsum<E>({re(1, T0r, 1), im(1, T0i, -1)});
  const V<E> L3a = hsum<E>({re(3, T2r, 1), im(3, T2i, -1)}), L3b = hsum<E>({im(3, T2r, 1), re(3, T2i, 1)});
  const V<E> L5a = hsum<E>({im(5, T1i, 1), re(5, T1r, -1)}), L5b = hsum<E>({im(5, T1r, 1), re(5, T1i, 1)});
  // Even part.
  const V<E> Ea = hsum<E>({t(Y0), t(half, K4r, -1)}), Eb = add(Y0, K4r), Ec = sub(Ea, K4h), Ed = add(Ea, K4h);
  const V<E> Fa = hsum<E>({t(Y6), t(half, K2r, -1)}), Fb = add(K2r, Y6), Fc = sub(Fa, K2h), Fd = add(Fa, K2h);
  const V<E> G0 = add(Eb, Fb), G3 = sub(Eb, Fb), G4 = add(Ed, Fc), G1 = sub(Ed, Fc), G2 = add(Ec, Fd);
  const V<E> G5 = sub(Ec, Fd);
  // Odd part.
  const V<E> Ha = sub(L5b, L1a), Hb = add(L1b, L5a), O3 = sub(L3a, Hb), Hc = hsum<E>({t(h, sub(L1b, L5a))});
  const V<E> Hd = hsum<E>({t(L3a), t(half, Hb)}), He = hsum<E>({t(L3b), t(half, Ha)});
  const V<E> O4 = add(He, Hc), O2 = sub(Hc, He), Hf = hsum<E>({t(h, add(L1a, L5b))});
  const V<E> O5 = sub(Hd, Hf), O1 = add(Hd, Hf), O0 = sub(Ha, L3b);
  std::vector<V<E>> y(13);
  y[0] = add(S0, r0);
  y[1] = add(O0, G0), y[12] = sub(G0, O0), y[2] = sub(G1, O1), y[11] = add(O1, G1);
  y[4] = sub(G2, O2), y[9] = add(O2, G2), y[8] = add(O3, G3), y[5] = sub(G3, O3);
  y[3] = sub(G4, O4), y[10] = add(O4, G4);
  y[6] = x6_reversed ? flip(sub(O5, G5)) : sub(G5, O5);
  y[7] = add(O5, G5);
  return y;
}

// ---------------------------------------------------------------- length 53

// X[0 .. 26], unscaled, each part held as the last stage delivers it.
template <class E>
std::vector<Z<E>> spectrum(const std::vector<E>& in) {
  const Constants& C = constants();
  std::vector<V<E>> x(kN);
  for (int n = 0; n < kN; ++n) x[n] = {in[n], false};
  // Symmetric pairs over n = 2^q, q = 0 .. 25.
  V<E> s[26], d[26];
  for (int q = 0; q < 26; ++q) {
    const int n = static_cast<int>(pmod(2, q, kN));
    s[q] = add(x[n], x[kN - n]), d[q] = sub(x[n], x[kN - n]);
  }
  auto sq = [&](int q) { return s[(q % 52) % 26]; };
  auto dq = [&](int q) { return q % 52 < 26 ? d[q % 52] : flip(d[q % 52 - 26]); };
  // The 4-point stage: columns 0, 2 (real) and 1 (complex).
  V<E> c0[13], c2[13];
  std::vector<Z<E>> c1(13);
  for (int n = 0; n < 13; ++n) {
    c0[n] = add(sq(4 * n), sq(4 * n + 13));
    c2[n] = sub(sq(4 * n), sq(4 * n + 13));
    c1[n] = {dq(4 * n), flip(dq(4 * n + 13))};
  }
  const std::vector<Z<E>> C0 = real13<E>(c0), C2 = real13<E>(c2), C1 = complex13<E>(c1);
  std::vector<Z<E>> A(27);
  for (int j = 0; j <= 6; ++j) A[4 * j] = C0[j];
  A[26] = C2[0];
  for (int j = 1; j <= 6; ++j) A[26 - 4 * j] = conj(C2[j]);
  for (int j = 0; j < 13; ++j) {
    const int b = (13 + 4 * j) % 52;
    if (b <= 26) A[b] = C1[j];
    else A[52 - b] = conj(C1[j]);
  }
  // X[0], D and the doubled products with the kernel spectrum.
  std::vector<Z<E>> X(27);
  X[0].re = add(x[0], A[0].re);
  const V<E> D = hsum<E>({t(x[0]), t(C.k0, A[0].re, -1)}), Y26 = hsum<E>({t(C.kn, A[26].re)});
  std::vector<Z<E>> Y(26);
  for (int k = 1; k <= 25; ++k) {
    Y[k] = {hsum<E>({t(C.kr[k], A[k].re, C.sr[k]), t(C.ki[k], A[k].im, -C.si[k])}),
            hsum<E>({t(C.ki[k], A[k].re, C.si[k]), t(C.kr[k], A[k].im, C.sr[k])})};
  }
  // Even bins: E_m1[0] = D +- Y[26], E_m1[j] = Y[4j] +- conj(Y[26 - 4j]),
  // then the modules of exp(+2*pi*i*2/13); r[m2] is Re X[27^m], m = 13*m1 +
  // 2*m2 mod 26.
  for (int m1 = 0; m1 < 2; ++m1) {
    const int sgn = m1 ? -1 : +1;
    V<E> a[7], b[7];
    const V<E> e0 = hsum<E>({t(D), t(Y26, sgn)});
    for (int j = 1; j <= 6; ++j) {
      const Z<E>&p = Y[4 * j], &q = Y[26 - 4 * j];
      a[j] = hsum<E>({t(p.re), t(q.re, sgn)});
      b[j] = hsum<E>({t(p.im), t(q.im, -sgn)});
    }
    const std::vector<V<E>> r = hermitian13<E>(2, e0, a, b, false);
    for (int m2 = 0; m2 < 13; ++m2) {
      const int n = static_cast<int>(pmod(27, (13 * m1 + 2 * m2) % 26, kN));
      X[n <= 26 ? n : kN - n].re = r[m2];
    }
  }
  // Odd bins: M[k] = Y[k] - conj(Y[26 - k]), P[k] = Y[k] + conj(Y[26 - k])
  // turned by w52^k; slot j of -i*Q holds the bin k = 13 - 2j as
  // (Im, Re); slot 0: 2 Im Y[13] for M, -2 Re Y[13] for P.
  Z<E> M[12], T[12];
  for (int k = 1; k <= 11; k += 2) {
    const Z<E>&p = Y[k], &q = Y[26 - k];
    M[k] = {sub(p.re, q.re), add(p.im, q.im)};
    const Z<E> Pk = {add(p.re, q.re), sub(p.im, q.im)};
    T[k] = {hsum<E>({t(C.tc[k], Pk.re), t(C.ts[k], Pk.im)}), hsum<E>({t(C.tc[k], Pk.im), t(C.ts[k], Pk.re, -1)})};
  }
  std::vector<V<E>> O[2];
  for (int mu = 0; mu < 2; ++mu) {
    const Z<E>* Zs = mu ? T : M;
    V<E> a[7], b[7];
    const V<E> g0 = mu ? flip(Y[13].re) : Y[13].im;
    for (int j = 1; j <= 6; ++j) a[j] = Zs[13 - 2 * j].im, b[j] = Zs[13 - 2 * j].re;
    // The kernel delivers O_1[6] (Im X[14] negated) by the difference taken
    // the other way round, so that Im X[14] is stored as a plain s*v.
    O[mu] = hermitian13<E>(1, g0, a, b, mu == 1);
  }
  // Im X[27^m] = (-1)^m' O_0[m' mod 13] (m = 2m'), (-1)^m' O_1[m' mod 13]
  // (m = 2m' - 1).
  for (int m = 0; m < 52; ++m) {
    const int n = static_cast<int>(pmod(27, m, kN));
    if (n > 26) continue;
    const int mp = m % 2 == 0 ? m / 2 : (m + 1) / 2;
    const V<E> v = O[m % 2][mp % 13];
    X[n].im = mp % 2 ? flip(v) : v;
  }
  return X;
}

// The CCS array: each part s*m, or 0 - s*m when held negative; Im X[0] +0.0.
template <class E>
std::vector<E> steps(const std::vector<E>& x, const qfxtest::StepRule<E>& rule) {
  const std::vector<Z<E>> X = spectrum(x);
  std::vector<E> out(kN + 1, E(0));
  auto put = [&](V<E> v) { return v.neg ? rule.neg(v.m) : rule.one(v.m); };
  out[0] = put(X[0].re);
  for (int k = 1; k <= kN / 2; ++k) out[2 * k] = put(X[k].re), out[2 * k + 1] = put(X[k].im);
  return out;
}


// x[0] = v and every other element w: the CCS array the documentation
// gives, Re X[0] = re0, every other real part re, every imaginary part
// +0.0 (also the fourteen written 0 - s*v).
QFX_STEPS(53, ZerosImpulsesAndConstants) {
  each_precision([](bool f32) {
    for (int32_t flag : qfxtest::kFlags) {
      std::vector<PointInput> ins = impulses_and_zeros(kN, f32, flag, -3.5);
      // Constants whose multiples up to 53*c are exact.
      add_constants(kN, f32, flag, {1.0, -2.5, 7.0}, ins);
      expect_point_inputs(kN, f32, flag, ins);
    }
  });
}

// Constants not exact in their multiples: the imaginary parts still exactly
// +0.0 (every pair difference vanishes), the real parts residues of the size
// of the last bit of c.
QFX_STEPS(53, InexactConstantsKeepZeroImaginaryParts) {
  each_precision([](bool f32) {
      for (double c : {0.1, 0.3}) {
        const double cf = f32 ? static_cast<double>(static_cast<float>(c)) : c;
        const std::vector<double> y = ccs(kN, f32, std::vector<double>(kN, cf), 2);
        EXPECT_NEAR(y[0], kN * cf, (f32 ? 1e-5 : 1e-13) * kN * cf);
        for (int k = 1; k <= kN / 2; ++k) {
          EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << "Im X[" << k << "], c " << c;
          EXPECT_LE(std::fabs(y[2 * k]), (f32 ? 4e-6 : 8e-15) * cf) << "Re X[" << k << "], c " << c;
        }
      }
  });
}

// x[n] = x[53 - n]: every imaginary part exactly +0.0. x[n] = -x[53 - n]:
// every real part, Re X[0] included, exactly s*x[0].
QFX_STEPS(53, SymmetricAndAntisymmetricInputs) {
  each_precision([](bool f32) { expect_symmetric_inputs(kN, f32, 530 + f32); });
}

// x[1] = 1: X[k] = exp(-2*pi*i*k/53).
QFX_STEPS(53, ImpulseAtX1GivesTheRootsOfUnity) {
  each_precision([](bool f32) { expect_impulse_at_x1(kN, f32, f32 ? 4e-7 : 2e-15); });
}

// No output is scaled in double: flags 2 and 8 agree bit for bit, and the
// output at flag 1 or 4 is the flag-2 output times the stored scale rounded
// once (the forms 0 - s*v and s*(0 - v) agree).
QFX_STEPS(53, FlagsScaleTheFlagTwoResultOnce) {
  each_precision([](bool f32) { expect_flags_scale_once(kN, f32, 60, 5300 + f32); });
}

// Pack and Perm are identical; CCS holds Re X[0], +0.0, then the Pack
// elements 1..52.
QFX_STEPS(53, FormatsHoldTheSameValues) {
  each_precision([](bool f32) {
      std::mt19937 gen(53000 + f32);
      for (int trial = 0; trial < 20; ++trial) {
        const std::vector<double> x = qfxtest::step_trial_input(kN, f32, gen, trial);
        for (int32_t flag : qfxtest::kFlags) {
          const std::vector<double> c = run(Fmt::CCS, kN, f32, x, flag).raw, p = run(Fmt::Pack, kN, f32, x, flag).raw,
                                    m = run(Fmt::Perm, kN, f32, x, flag).raw;
          ASSERT_EQ(c.size(), 54u);
          ASSERT_EQ(p.size(), 53u);
          EXPECT_TRUE(qfxtest::bits_equal(p, m));
          EXPECT_TRUE(same_bits(c[0], p[0]));
          EXPECT_TRUE(same_bits(c[1], 0.0));
          for (int i = 1; i < kN; ++i) EXPECT_TRUE(same_bits(c[i + 1], p[i])) << "element " << i;
        }
      }
  });
}

QFX_STEPS(53, EveryOutputIsItsWrittenStepBitForBit) {
  each_precision([](bool f32) {
    expect_written_steps(
        kN, f32,
        [&](const std::vector<double>& x, int32_t flag) {
          return written(kN, f32, x, flag, [](const auto& v, const auto& rule) { return steps(v, rule); });
        },
        120);
  });
}

// The steps deliver negated exactly the fourteen imaginary parts that the
// kernels store as 0 - s*v, whatever the data, and no real part.
QFX_STEPS(53, TheStepsNegateTheFourteenDocumentedImaginaryParts) {
  each_precision([](bool f32) {
    const std::set<int> negated = {4, 5, 6, 7, 8, 9, 11, 12, 17, 18, 21, 22, 23, 25};
    std::mt19937 gen(53 + f32);
    for (int trial = 0; trial < 8; ++trial) {
      const std::vector<double> x = qfxtest::step_trial_input(kN, f32, gen, trial);
      std::set<int> got;
      if (f32) {
        const std::vector<Z<float>> X = spectrum(std::vector<float>(x.begin(), x.end()));
        for (int k = 0; k <= 26; ++k) {
          if (X[k].re.neg) got.insert(-k - 100);
          if (k > 0 && X[k].im.neg) got.insert(k);
        }
      } else {
        const std::vector<Z<double>> X = spectrum(x);
        for (int k = 0; k <= 26; ++k) {
          if (X[k].re.neg) got.insert(-k - 100);
          if (k > 0 && X[k].im.neg) got.insert(k);
        }
      }
      EXPECT_EQ(got, negated) << "trial " << trial;
    }
  });
}

}  // namespace
