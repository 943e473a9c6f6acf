// Straight-line kernels of the DCT-IV: the direct kernels of the lengths 2 to
// 32 and the cosine-sine codelets of sizes 2 to 64. Both are templates over
// the element type and unroll completely at compile time; every operation is
// one rounded operation of the element precision, grouped as written.
#ifndef QFX_DCT4_KERNELS_H
#define QFX_DCT4_KERNELS_H

#include "dct4_constants.h"
#include "dct4_simd.h"

namespace qfx::dct4 {

// ------------------------------------------------------------------ direct kernels
// A pair (a, b) read as the complex number a + ib.
template <class T>
struct Pair {
  T re, im;
};

template <class T>
QFX_INLINE Pair<T> Rot(Pair<T> z, int k) {  // rotation by k*pi/256
  const T c = cos_pi256<T>(k), s = sin_pi256<T>(k);
  return {z.re * c - z.im * s, z.re * s + z.im * c};
}
template <class T>
QFX_INLINE Pair<T> Add(Pair<T> a, Pair<T> b) { return {a.re + b.re, a.im + b.im}; }
template <class T>
QFX_INLINE Pair<T> Sub(Pair<T> a, Pair<T> b) { return {a.re - b.re, a.im - b.im}; }
template <class T>
QFX_INLINE Pair<T> Conj(Pair<T> a) { return {a.re, -a.im}; }

// Input fold of quad j: two pairs (A, D) and (B, C).
template <class T, int N>
QFX_INLINE void InputFold(const T* x, int j, Pair<T>& ad, Pair<T>& bc) {
  const T h = sqrt_half<T>();
  const T a = x[j], b = x[N / 2 - 1 - j], c = x[N / 2 + j], d = x[N - 1 - j];
  const T s = (c + b) * h, e = (c - b) * h;
  ad = {a + s, e - d};
  bc = {a - s, e + d};
}

// Output fold of quad k from the pairs P and Q.
template <class T, int N>
QFX_INLINE void OutputFold(T* y, int k, Pair<T> p, Pair<T> q) {
  const T h = sqrt_half<T>();
  const T u = (p.re - q.re) * h, v = (p.im + q.im) * h;
  y[k] = p.re + q.re;
  y[N - 1 - k] = p.im - q.im;
  y[N / 2 - 1 - k] = u + v;
  y[N / 2 + k] = u - v;
}

template <class T>
QFX_INLINE void Direct2(const T* x, T* y) {
  const T c = cos_pi256<T>(32), s = sin_pi256<T>(32);
  const T x0 = x[0], x1 = x[1];
  const T y0 = x0 * c + x1 * s;
  const T y1 = x0 * s - x1 * c;
  y[0] = y0;
  y[1] = y1;
}

template <class T>
QFX_INLINE void Direct4(const T* x, T* y) {
  const T t7 = Consts<T>::tan7pi32, t5 = Consts<T>::tan5pi32, h = sqrt_half<T>();
  const T x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  // (x0, x3) rotated by 7pi/16 and (x1, x2) by 5pi/16, three lifting steps each.
  T a = x0 - t7 * x3;
  const T c = x3 + cos_pi256<T>(16) * a;
  a = a - t7 * c;
  T b = x1 - t5 * x2;
  const T d = x2 + cos_pi256<T>(48) * b;
  b = b - t5 * d;
  const T u = (c - d) * h, v = (a + b) * h;
  y[0] = c + d;
  y[3] = a - b;
  y[1] = u + v;
  y[2] = u - v;
}

template <class T>
QFX_INLINE void Direct8(const T* x, T* y) {
  Pair<T> z[2], zp[2];
  for (int j = 0; j < 2; ++j) {
    Pair<T> ad, bc;
    InputFold<T, 8>(x, j, ad, bc);
    z[j] = Rot(ad, 8 * (2 * j + 1));
    zp[j] = Rot(bc, 24 * (2 * j + 1));
  }
  OutputFold<T, 8>(y, 0, z[0], z[1]);
  OutputFold<T, 8>(y, 1, zp[0], zp[1]);
}

template <class T>
QFX_INLINE void Direct16(const T* x, T* y) {
  Pair<T> z[4], zp[4];
#pragma GCC unroll 4
  for (int j = 0; j < 4; ++j) {
    Pair<T> ad, bc;
    InputFold<T, 16>(x, j, ad, bc);
    z[j] = Rot(ad, 4 * (2 * j + 1));
    zp[j] = Rot(bc, 12 * (2 * j + 1));
  }
  Pair<T> s0[2], s1[2], r0[2], r1[2];
  const Pair<T>* g[2] = {z, zp};
  for (int i = 0; i < 2; ++i) {
    const Pair<T>* G = g[i];
    s0[i] = Add(G[0], Conj(G[3]));
    s1[i] = Add(G[1], Conj(G[2]));
    r0[i] = Rot(Sub(G[0], Conj(G[3])), 32);
    r1[i] = Rot(Sub(G[1], Conj(G[2])), 96);
  }
  OutputFold<T, 16>(y, 0, s0[0], s1[0]);
  OutputFold<T, 16>(y, 4, r0[0], r1[0]);
  OutputFold<T, 16>(y, 1, s0[1], s1[1]);
  OutputFold<T, 16>(y, 5, r0[1], r1[1]);
}

template <class T>
QFX_INLINE void Direct32(const T* x, T* y) {
  Pair<T> z[16], zp[16];
  static constexpr int quads[8] = {0, 1, 4, 5, 8, 9, 12, 13};
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i) InputFold<T, 32>(x, quads[i], z[quads[i]], zp[quads[i]]);
  // Four-point transforms: X[r][p] of the z group, Xp[r][p] of the z' group.
  Pair<T> X[2][4], Xp[2][4];
  for (int r = 0; r < 2; ++r) {
    {
      const Pair<T> w = Rot(z[8 + r], 32);
      const Pair<T> a0 = Add(z[r], w), a1 = Sub(z[r], w);
      const Pair<T> g1 = Rot(z[4 + r], 16), g3 = Rot(z[12 + r], 48);
      const Pair<T> b0 = Add(g1, g3), b1 = Sub(g1, g3);
      X[r][0] = Add(a0, b0);
      X[r][2] = Sub(a0, b0);
      X[r][1] = {a1.re + b1.im, a1.im - b1.re};
      X[r][3] = {a1.re - b1.im, a1.im + b1.re};
    }
    {
      const Pair<T> w = Rot(zp[8 + r], 96);
      const Pair<T> a0 = Add(zp[r], w), a1 = Sub(zp[r], w);
      const Pair<T> g1 = Rot(zp[4 + r], 48);
      const Pair<T> t = Rot(zp[12 + r], 16);
      const Pair<T> g3 = {-t.im, t.re};  // rotation by 9pi/16 as i times the one by pi/16
      const Pair<T> b0 = Add(g1, g3), b1 = Sub(g1, g3);
      Xp[r][0] = Add(a0, b0);
      Xp[r][2] = Sub(a0, b0);
      Xp[r][1] = {a1.re + b1.im, a1.im - b1.re};
      Xp[r][3] = {a1.re - b1.im, a1.im + b1.re};
    }
  }
  // Which four-point output feeds each output quad, conjugated or not.
  static constexpr int which[8] = {0, 0, 1, 1, 3, 3, 2, 2};  // p
  static constexpr bool primed[8] = {false, true, true, false, false, true, true, false};
  static constexpr bool conj[8] = {false, false, true, true, false, false, true, true};
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) {
    Pair<T> y0 = primed[k] ? Xp[0][which[k]] : X[0][which[k]];
    Pair<T> y1 = primed[k] ? Xp[1][which[k]] : X[1][which[k]];
    if (conj[k]) {
      y0 = Conj(y0);
      y1 = Conj(y1);
    }
    OutputFold<T, 32>(y, k, Rot(y0, 2 * (2 * k + 1)), Rot(y1, 6 * (2 * k + 1)));
  }
}

// ------------------------------------------------------------------ codelets
// CosSinCodelet of size 2M on the forward values a(AO + AS*k) (k < M) and the
// mirrored values b(BO + BS*k) (1 <= k <= M), read where they are first
// needed: the cosine sums P(q, value) and sine sums Q(q, value), q < M, handed
// over as each is formed. Sizes 8 and 32 take the radix-2 step, 16 and 64 the
// split-radix step.
template <class T, int M, int AO, int AS, int BO, int BS, class A, class B, class OP, class OQ>
QFX_INLINE void CosSin(A&& a, B&& b, OP&& P, OQ&& Q) {
  using S = Simd<T>;
  using V = typename S::V;
  if constexpr (M == 1) {
    P(0, a(AO));
    Q(0, S::sub(S::zero(), b(BO + BS)));
  } else if constexpr (M == 2) {
    const V C = S::splat(sqrt_half<T>());
    const V a0 = a(AO), a1 = a(AO + AS), b1 = b(BO + BS), b2 = b(BO + 2 * BS);
    const V s = S::mul(S::add(a1, b1), C);
    const V d = S::mul(S::sub(a1, b1), C);
    P(0, S::add(a0, s));
    P(1, S::sub(a0, s));
    Q(0, S::sub(d, b2));
    Q(1, S::add(b2, d));
  } else if constexpr (M == 4 || M == 16) {
    V EP[M / 2], EQ[M / 2], OP_[M / 2], OQ_[M / 2];
    CosSin<T, M / 2, AO, 2 * AS, BO, 2 * BS>(
        a, b, [&](int q, V x) QFX_INLINE_LAMBDA { EP[q] = x; }, [&](int q, V x) QFX_INLINE_LAMBDA { EQ[q] = x; });
    CosSin<T, M / 2, AO + AS, 2 * AS, BO - BS, 2 * BS>(
        a, b, [&](int q, V x) QFX_INLINE_LAMBDA { OP_[q] = x; }, [&](int q, V x) QFX_INLINE_LAMBDA { OQ_[q] = x; });
#pragma GCC unroll 16
    for (int q = 0; q < M / 2; ++q) {
      const int k = (2 * q + 1) * (128 / M);
      const V c = S::splat(cos_pi256<T>(k)), s = S::splat(sin_pi256<T>(k));
      const V t = S::sub(S::mul(c, OP_[q]), S::mul(s, OQ_[q]));
      const V u = S::add(S::mul(s, OP_[q]), S::mul(c, OQ_[q]));
      P(q, S::add(EP[q], t));
      P(M - 1 - q, S::sub(EP[q], t));
      Q(q, S::add(EQ[q], u));
      Q(M - 1 - q, S::sub(u, EQ[q]));
    }
  } else {
    static_assert(M == 8 || M == 32, "codelet sizes are 2 to 64");
    V EP[M / 2], EQ[M / 2], AP[M / 4], AQ[M / 4], BP[M / 4], BQ[M / 4];
    CosSin<T, M / 2, AO, 2 * AS, BO, 2 * BS>(
        a, b, [&](int q, V x) QFX_INLINE_LAMBDA { EP[q] = x; }, [&](int q, V x) QFX_INLINE_LAMBDA { EQ[q] = x; });
    CosSin<T, M / 4, AO + AS, 4 * AS, BO - BS, 4 * BS>(
        a, b, [&](int q, V x) QFX_INLINE_LAMBDA { AP[q] = x; }, [&](int q, V x) QFX_INLINE_LAMBDA { AQ[q] = x; });
    CosSin<T, M / 4, AO + 3 * AS, 4 * AS, BO - 3 * BS, 4 * BS>(
        a, b, [&](int q, V x) QFX_INLINE_LAMBDA { BP[q] = x; }, [&](int q, V x) QFX_INLINE_LAMBDA { BQ[q] = x; });
#pragma GCC unroll 8
    for (int q = 0; q < M / 4; ++q) {
      const int k1 = (2 * q + 1) * (128 / M), k3 = 3 * k1;
      const V c1 = S::splat(cos_pi256<T>(k1)), s1 = S::splat(sin_pi256<T>(k1));
      const V c3 = S::splat(cos_pi256<T>(k3)), s3 = S::splat(sin_pi256<T>(k3));
      const V RA = S::sub(S::mul(c1, AP[q]), S::mul(s1, AQ[q]));
      const V IA = S::add(S::mul(s1, AP[q]), S::mul(c1, AQ[q]));
      const V RB = S::sub(S::mul(c3, BP[q]), S::mul(s3, BQ[q]));
      const V IB = S::add(S::mul(s3, BP[q]), S::mul(c3, BQ[q]));
      const V SR = S::add(RA, RB), SI = S::add(IA, IB), DR = S::sub(RA, RB), DI = S::sub(IA, IB);
      const int q2 = M / 2 - 1 - q;
      P(q, S::add(EP[q], SR));
      P(M - 1 - q, S::sub(EP[q], SR));
      Q(q, S::add(EQ[q], SI));
      Q(M - 1 - q, S::sub(SI, EQ[q]));
      P(q2, S::add(EP[q2], DI));
      P(M / 2 + q, S::sub(EP[q2], DI));
      Q(q2, S::add(EQ[q2], DR));
      Q(M / 2 + q, S::sub(DR, EQ[q2]));
    }
  }
}

}  // namespace qfx::dct4

#endif
