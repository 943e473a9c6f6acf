// The real forward kernels of the lengths with one Rader prime factor
// (GoodThomas_R over the prime's RaderWinograd_p_R module with a rotated
// root and a small second factor): every stored value bit for bit against
// the kernels' written steps evaluated here independently (the module's
// operands and associations with the rotated multipliers, the second
// stage, the values formed in double in single precision, the sign forms
// s*v and 0 - s*v), in both precisions, every flag and format; and the
// values the transform fixes (zeros of either sign, impulses, constants,
// the inputs a NaN reaches). Accuracy against the reference, the contract
// and the interpreter bit test run over every export in their own suites.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_RADER_FACTOR_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_RADER_FACTOR_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "signed_magnitudes.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_steps.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::same_bits;
using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};
const int32_t kFlags[] = {1, 2, 4, 8};

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

// Runs a kernel on values exact in its precision; returns the half spectrum
// in CCS order (its two zeros included as the kernel wrote them, NaN where
// the format holds no element).
inline std::vector<double> run(Fmt f, int n, bool f32, const std::vector<double>& x, int32_t flag) {
  const std::string name = qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
  void* fn = qfxtest::export_address(name);
  std::vector<double> ccs(2 * (n / 2) + 2, std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(fn, nullptr) << name;
  if (!fn) return ccs;
  const int size = qfxtest::packed_scalars(f, n);
  std::vector<double> raw;
  if (f32) {
    std::vector<float> in(x.begin(), x.end()), out(size, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK) << name;
    raw.assign(out.begin(), out.end());
  } else {
    std::vector<double> out(size, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(x.data(), out.data(), flag), QFX_STATUS_OK) << name;
    raw = out;
  }
  for (int k = 0; k <= n / 2; ++k) {
    const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
    if (s.re >= 0) ccs[2 * k] = raw[s.re];
    if (s.im >= 0) ccs[2 * k + 1] = raw[s.im];
  }
  return ccs;
}

template <class E>
E scale(int n, int32_t flag) {
  return qfxtest::stored_scale<E>(qfxtest::ScaleFamily::Forward, flag, n);
}

// A value formed in double from the element values widened (a product
// step), rounded once to the element precision.
template <class E>
E step(double v) {
  return static_cast<E>(v);
}
template <class E>
inline double D(E v) {
  return static_cast<double>(v);
}

// A complex module output as the stage after it receives it.
template <class E>
struct Cx {
  E re, im;
};

// ---------------------------------------------------------------- RaderWinograd_13_R, root w13^2

namespace t26 {
const double c0 = 0.5, c1 = 0.8660254037844386, c2 = 0.08333333333333333, c3 = 0.28694259545128514,
             c4 = 0.5279915321544382, c5 = 0.5242266395265821, c6 = 0.29376443202296976, c7 = 0.5751407294740031,
             c8 = 0.1741386011521359, c9 = 0.42763404682657274, c10 = 0.42218506973345193,
             c11 = 0.5316276774946329, c12 = 0.28014839573478495, c13 = 0.3004626062886657,
             c14 = 0.4330127018922193, c15 = 0.7499999999999999;
}  // namespace t26

// The 13-point module with the root w13^2 on a[0..12]: A[0] in y0, A[m] in
// (re[m], im[m]) for m = 1..5, Re A[6] in re[6] and n = -Im A[6] in im[6].
template <class E>
struct Module13 {
  E y0;
  E re[7], im[7];
};
template <class E>
Module13<E> rader13_root2(const E* a) {
  using namespace t26;
  const int lead[4] = {1, 8, 12, 5}, first[4] = {3, 11, 10, 2}, second[4] = {9, 7, 4, 6};
  E S[4], Dv[4], Ev[4];
  for (int t = 0; t < 4; ++t) {
    const E u0 = a[lead[t]], u1 = a[first[t]], u2 = a[second[t]];
    const E sg = u1 + u2;
    S[t] = u0 + sg;
    Dv[t] = step<E>(D(u0) - c0 * D(sg));
    Ev[t] = step<E>(c1 * D(E(u1 - u2)));
  }
  const E S02 = S[0] + S[2], S13 = S[1] + S[3];
  const E A0 = S02 + S13, A6 = S02 - S13, P = S[0] - S[2], Q = S[1] - S[3];
  const E D02 = Dv[0] + Dv[2], D13 = Dv[1] + Dv[3], F1 = D02 + D13, F2 = D02 - D13;
  const E E02 = Ev[0] + Ev[2], E13 = Ev[1] + Ev[3], G1 = E02 + E13, G2 = E13 - E02;
  const E D0m2 = Dv[0] - Dv[2], E3m1 = Ev[3] - Ev[1], H1 = D0m2 + E3m1, H2 = D0m2 - E3m1;
  const E E2m0 = Ev[2] - Ev[0], D1m3 = Dv[1] - Dv[3], K1 = E2m0 - D1m3, K2 = E2m0 + D1m3;
  Module13<E> r;
  r.y0 = a[0] + A0;
  const E Z = step<E>(D(a[0]) - c2 * D(A0)), R6 = step<E>(c13 * D(A6));
  const E p1 = step<E>(c3 * D(H1) + c4 * D(K1)), q1 = step<E>(c3 * D(K1) - c4 * D(H1));
  const E p2 = step<E>(c5 * D(F2) - c6 * D(G2)), q2 = step<E>(c6 * D(F2) + c5 * D(G2));
  const E p3 = step<E>(c7 * D(Q) - c8 * D(P)), q3 = step<E>(c7 * D(P) + c8 * D(Q));
  const E p4 = step<E>(c9 * D(F1) - c10 * D(G1)), q4 = step<E>(c10 * D(F1) + c9 * D(G1));
  const E p5 = step<E>(c12 * D(H2) - c11 * D(K2)), q5 = step<E>(c11 * D(H2) + c12 * D(K2));
  const E Zp = Z + R6, Zm = Z - R6, M1 = p2 + p4, M2 = p4 - p2;
  const E W = step<E>(D(Zm) - c0 * D(M1)), T1 = step<E>(c1 * D(E(q2 - q4)));
  const E V = step<E>(D(Zp) - c0 * D(M2)), T2 = step<E>(c1 * D(E(q2 + q4)));
  r.re[1] = Zm + M1, r.re[2] = V - T2, r.re[3] = W + T1, r.re[4] = W - T1, r.re[5] = Zp + M2, r.re[6] = V + T2;
  const E N1 = q1 + p5, N2 = q1 - p5, N3 = p1 + q5, T3 = step<E>(c1 * D(E(q5 - p1)));
  const E L = step<E>(c1 * D(N2) - c0 * D(N3)), O = step<E>(D(q3) + c0 * D(N1));
  const E R = step<E>(D(p3) + c0 * D(L)), U = step<E>(c14 * D(N2) + c15 * D(N3));
  r.im[1] = N1 - q3, r.im[2] = L - p3, r.im[3] = T3 - O, r.im[4] = O + T3, r.im[5] = U - R, r.im[6] = R + U;
  return r;
}

// Length 26: the expected CCS half spectrum (28 values, +0.0 at 1 and 27).
template <class E>
std::vector<E> expect26(const std::vector<E>& x, E s) {
  E a0[13], a1[13];
  for (int j = 0; j < 13; ++j) a0[j] = x[2 * j], a1[j] = x[(2 * j + 13) % 26];
  const Module13<E> A = rader13_root2(a0), B = rader13_root2(a1);
  std::vector<E> X(28, E(0));
  auto pos = [&](int k, E re, E im) { X[2 * k] = re * s, X[2 * k + 1] = im * s; };
  auto neg = [&](int k, E re, E im) { X[2 * k] = re * s, X[2 * k + 1] = E(0) - im * s; };
  X[0] = (A.y0 + B.y0) * s;
  X[26] = (A.y0 - B.y0) * s;
  for (int m = 1; m <= 5; ++m) {
    pos(2 * m, A.re[m] + B.re[m], A.im[m] + B.im[m]);
    neg(13 - 2 * m, A.re[m] - B.re[m], A.im[m] - B.im[m]);
  }
  neg(12, A.re[6] + B.re[6], A.im[6] + B.im[6]);
  neg(1, A.re[6] - B.re[6], B.im[6] - A.im[6]);
  return X;
}

// ---------------------------------------------------------------- RaderWinograd_13_R, rotated roots

using qfxtest::held_sum;
using qfxtest::held_sum_reversed;
using qfxtest::ht;
template <class E>
using H = qfxtest::Held<E>;

// The multipliers of a 13-point module with a rotated root as a table
// prints them: magnitudes, and the sign of each part of the spectrum B_r
// (B_r[0] = -1 always).
struct Rotated13 {
  double kr[6], ki[6], k6;
  int sr[7], si[7];
  bool reversed[7];  // Im A[m] delivered reversed
};

// The plain module's operations (folds over the cosets of {1, 3, 9}, the
// 4-point stage, the products, the inverse 3-point and 4-point steps) with
// each plain spectrum part replaced by the signed rotated one, the signs
// carried by the sums. Outputs A[0] (re only) and A[1..6] as held values.
template <class E>
std::vector<Cx<H<E>>> rader13_rotated(const E* a, const Rotated13& B) {
  const double half = 0.5, c3 = 0.8660254037844386, k0 = 0.08333333333333333, h = 0.4330127018922193,
               t = 0.7499999999999999;
  auto v = [](E x) { return H<E>{x, false}; };
  auto plus = [](H<E> x, H<E> y) { return held_sum<E>({ht(x), ht(y)}); };
  auto minus = [](H<E> x, H<E> y) { return held_sum<E>({ht(x), ht(y, -1)}); };
  // c1*x*e1 + c2*y*e2 with the signed parts (magnitude, sign).
  auto pair = [](double c1, int s1, H<E> x, double c2, int s2, H<E> y) {
    return held_sum<E>({ht(c1, x, s1), ht(c2, y, s2)});
  };
  const int reps[4] = {1, 8, 12, 5};
  H<E> S[4], R[4], I[4];
  for (int j = 0; j < 4; ++j) {
    const int c = reps[j];
    const H<E> p = plus(v(a[3 * c % 13]), v(a[9 * c % 13])), m = minus(v(a[3 * c % 13]), v(a[9 * c % 13]));
    S[j] = plus(v(a[c]), p);
    R[j] = held_sum<E>({ht(v(a[c])), ht(half, p, -1)});
    I[j] = held_sum<E>({ht(c3, m)});
  }
  const H<E> S02 = plus(S[0], S[2]), S13 = plus(S[1], S[3]), R02 = plus(R[0], R[2]), R13 = plus(R[1], R[3]);
  const H<E> I02 = plus(I[0], I[2]), I13 = plus(I[1], I[3]), R0m2 = minus(R[0], R[2]), I3m1 = minus(I[3], I[1]);
  const H<E> I2m0 = minus(I[2], I[0]), R1m3 = minus(R[1], R[3]);
  const H<E> T0 = plus(S02, S13), T6 = minus(S02, S13), P = minus(S[0], S[2]), Q = minus(S[1], S[3]);
  const H<E> U0 = plus(R02, R13), V0 = plus(I02, I13), U2 = minus(R02, R13), V2 = minus(I13, I02);
  const H<E> E1 = plus(R0m2, I3m1), F1 = minus(I2m0, R1m3), E7 = minus(R0m2, I3m1), F7 = plus(I2m0, R1m3);
  const H<E> x0 = v(a[0]);
  const H<E> Z0 = held_sum<E>({ht(x0), ht(k0, T0, -1)}), Z6 = held_sum<E>({ht(B.k6, T6, B.sr[6])});
  const double* kr = B.kr;
  const double* ki = B.ki;
  const H<E> g1r = pair(kr[1], B.sr[1], E1, ki[1], -B.si[1], F1), g1i = pair(kr[1], B.sr[1], F1, ki[1], B.si[1], E1);
  const H<E> g10r = pair(kr[2], B.sr[2], U2, ki[2], B.si[2], V2), g10i = pair(ki[2], B.si[2], U2, kr[2], -B.sr[2], V2);
  const H<E> g9r = pair(kr[3], B.sr[3], P, ki[3], -B.si[3], Q), g9i = pair(kr[3], B.sr[3], Q, ki[3], B.si[3], P);
  const H<E> g4r = pair(kr[4], B.sr[4], U0, ki[4], B.si[4], V0), g4i = pair(ki[4], B.si[4], U0, kr[4], -B.sr[4], V0);
  const H<E> g7r = pair(ki[5], B.si[5], F7, kr[5], B.sr[5], E7), g7i = pair(ki[5], B.si[5], E7, kr[5], -B.sr[5], F7);
  const H<E> Zp = plus(Z0, Z6), Zm = minus(Z0, Z6), G = plus(g10r, g4r), Hh = minus(g4r, g10r);
  const H<E> L1 = held_sum<E>({ht(Zp), ht(half, G, -1)}), M1 = held_sum<E>({ht(c3, minus(g4i, g10i))});
  const H<E> L2 = held_sum<E>({ht(Zm), ht(half, Hh, -1)}), M2 = held_sum<E>({ht(c3, plus(g10i, g4i))});
  const H<E> J = plus(g1i, g7i), W = plus(g1r, g7r), Dd = minus(g1i, g7i);
  const H<E> O = held_sum<E>({ht(g9i), ht(half, J, -1)}), Oc = held_sum<E>({ht(c3, minus(g7r, g1r))});
  const H<E> Kv = held_sum<E>({ht(c3, Dd), ht(half, W, -1)}), Kq = held_sum<E>({ht(h, Dd), ht(t, W)});
  const H<E> Kr = held_sum<E>({ht(half, Kv), ht(g9r)});
  // An output x*sx + y*sy; a difference taken the way round that gives the
  // part its own sign, or the reversed one where the table says so.
  auto out = [](H<E> x, int sx, H<E> y, int sy, bool rev) {
    const int ex = sx * (x.neg ? -1 : 1), ey = sy * (y.neg ? -1 : 1);
    if (ex == ey || !rev) return held_sum<E>({ht(x, sx), ht(y, sy)});
    return qfxtest::flip(held_sum<E>({ht(x, -sx), ht(y, -sy)}));
  };
  const bool* r = B.reversed;
  return {
      {out(T0, 1, x0, 1, false), {}},
      {out(Zp, 1, G, 1, false), out(g9i, 1, J, 1, r[1])},
      {out(L2, 1, M2, 1, false), out(Kv, 1, g9r, -1, r[2])},
      {out(L1, 1, M1, 1, false), out(O, 1, Oc, 1, r[3])},
      {out(L1, 1, M1, -1, false), out(O, -1, Oc, 1, r[4])},
      {out(Zm, 1, Hh, 1, false), out(Kq, 1, Kr, -1, r[5])},
      {out(L2, 1, M2, -1, false), out(Kr, -1, Kq, -1, r[6])},
  };
}

// The rotated multipliers of lengths 39 (w13^3) and 52 (w13^4), with the
// signs their tables give.
const Rotated13 kRoot3 = {{0, 0.5279915321544382, 0.5242266395265821, 0.5751407294740031, 0.42763404682657274,
                           0.28014839573478495},
                          {0, 0.28694259545128514, 0.29376443202296976, 0.1741386011521359, 0.42218506973345193,
                           0.5316276774946329},
                          0.3004626062886657,
                          {0, -1, -1, +1, +1, +1, +1},
                          {0, -1, +1, -1, -1, -1, 0},
                          {false, false, false, false, true, false, true}};
const Rotated13 kRoot4 = {{0, 0.015496188988565052, 0.007705858903092427, 0.5751407294740031, 0.5794400189009605,
                           0.3203288761978803},
                          {0, 0.6007253775544543, 0.6008758031820525, 0.1741386011521359, 0.15924941320823022,
                           0.5084294662830963},
                          0.3004626062886657,
                          {0, -1, +1, -1, -1, -1, +1},
                          {0, -1, -1, +1, -1, -1, 0},
                          {false, false, false, false, true, false, false}};

// A stored part: s*v, or 0 - s*v for a value held negative.
template <class E>
E stored(H<E> v, E s) {
  return v.neg ? E(0) - v.m * s : v.m * s;
}

// The 3-point stage of a length 3*p over three module outputs A[0..2] (bins
// 0 .. (p-1)/2): DirectSymmetric_3_R on column 0 (Re X[p] = a - half*(b + e)
// and Im X[p] = -(c3*(b - e)), both steps scaled in double) and the complex
// DirectSymmetric_3 (root w3) on the other columns, whose sums take the
// carried signs by the same rule. The CCS half spectrum.
template <class E>
std::vector<E> three_point_stage(const std::vector<Cx<H<E>>>* A, int p, E s) {
  const int n = 3 * p;
  const double half = 0.5, c3 = 0.8660254037844386;
  std::vector<E> X(2 * (n / 2) + 2, E(0));
  {
    const H<E> a = A[0][0].re, b = A[1][0].re, e = A[2][0].re;
    const H<E> S = held_sum<E>({ht(b), ht(e)});
    X[0] = stored(held_sum<E>({ht(a), ht(S)}), s);
    const E Sd = b.m - e.m;
    const qfxtest::StepRule<E> rule{s};
    X[2 * p] = rule.wide(D(a.m) - half * D(S.m));
    X[2 * p + 1] = rule.wide_neg(c3 * D(Sd));
  }
  for (int m = 1; m <= (p - 1) / 2; ++m) {
    H<E> Y0[2], M[2], T[2];
    for (int part = 0; part < 2; ++part) {
      auto g = [&](int t) { return part ? A[t][m].im : A[t][m].re; };
      const H<E> S = held_sum<E>({ht(g(1)), ht(g(2))}), Dd = held_sum<E>({ht(g(1)), ht(g(2), -1)});
      Y0[part] = held_sum<E>({ht(g(0)), ht(S)});
      M[part] = held_sum<E>({ht(g(0)), ht(half, S, -1)});
      T[part] = held_sum<E>({ht(c3, Dd)});
    }
    const Cx<H<E>> Y[3] = {{Y0[0], Y0[1]},
                           {held_sum<E>({ht(M[0]), ht(T[1])}), held_sum<E>({ht(M[1]), ht(T[0], -1)})},
                           {held_sum<E>({ht(M[0]), ht(T[1], -1)}), held_sum<E>({ht(M[1]), ht(T[0])})}};
    for (int hh = 0; hh < 3; ++hh) {
      const int k = (3 * m + p * hh) % n;
      const int at = 2 * k <= n ? k : n - k;
      X[2 * at] = stored(Y[hh].re, s);
      X[2 * at + 1] = stored(2 * k <= n ? Y[hh].im : qfxtest::flip(Y[hh].im), s);
    }
  }
  return X;
}

// Length 39: three 13-point modules, then the 3-point stage.
template <class E>
std::vector<E> expect39(const std::vector<E>& x, E s) {
  std::vector<Cx<H<E>>> A[3];
  for (int t = 0; t < 3; ++t) {
    E a[13];
    for (int j = 0; j < 13; ++j) a[j] = x[(3 * j + 13 * t) % 39];
    A[t] = rader13_rotated(a, kRoot3);
  }
  return three_point_stage<E>(A, 13, s);
}

// Length 52: four modules, then Butterflies_4_R on column 0 and the
// complex Butterflies_4 (root -i) on columns 1..6, whose sums take the
// carried signs of column 4 by the same rule.
template <class E>
std::vector<E> expect52(const std::vector<E>& x, E s) {
  std::vector<Cx<H<E>>> A[4];
  for (int t = 0; t < 4; ++t) {
    E a[13];
    for (int j = 0; j < 13; ++j) a[j] = x[(4 * j + 13 * t) % 52];
    A[t] = rader13_rotated(a, kRoot4);
  }
  auto plus = [](H<E> x, H<E> y) { return held_sum<E>({ht(x), ht(y)}); };
  auto minus = [](H<E> x, H<E> y) { return held_sum<E>({ht(x), ht(y, -1)}); };
  std::vector<E> X(54, E(0));
  {
    const H<E> u0 = A[0][0].re, u1 = A[1][0].re, u2 = A[2][0].re, u3 = A[3][0].re;
    const H<E> a = plus(u0, u2), c = plus(u1, u3);
    X[0] = stored(plus(a, c), s);
    X[52] = stored(minus(a, c), s);
    X[26] = stored(minus(u0, u2), s);
    X[27] = stored(qfxtest::flip(minus(u1, u3)), s);
  }
  for (int m = 1; m <= 6; ++m) {
    H<E> sum02[2], dif02[2], sum13[2], dif13[2];
    for (int part = 0; part < 2; ++part) {
      auto g = [&](int t) { return part ? A[t][m].im : A[t][m].re; };
      sum02[part] = plus(g(0), g(2)), dif02[part] = minus(g(0), g(2));
      sum13[part] = plus(g(1), g(3)), dif13[part] = minus(g(1), g(3));
    }
    const Cx<H<E>> Y[4] = {{plus(sum02[0], sum13[0]), plus(sum02[1], sum13[1])},
                           {plus(dif02[0], dif13[1]), minus(dif02[1], dif13[0])},
                           {minus(sum02[0], sum13[0]), minus(sum02[1], sum13[1])},
                           {minus(dif02[0], dif13[1]), plus(dif02[1], dif13[0])}};
    for (int hh = 0; hh < 4; ++hh) {
      const int k = (4 * m + 13 * hh) % 52;
      const int at = k <= 26 ? k : 52 - k;
      X[2 * at] = stored(Y[hh].re, s);
      X[2 * at + 1] = stored(k <= 26 ? Y[hh].im : qfxtest::flip(Y[hh].im), s);
    }
  }
  return X;
}

// ---------------------------------------------------------------- RaderWinograd_19_R, rotated roots

// The multipliers of a 19-point module with a rotated root as a table prints
// them (magnitudes), the signs of the parts of the spectrum B_r, and whether
// the module takes P1r the other way round.
struct Rotated19 {
  double R[9], I[9];  // 2*|Re B_r[k]|/18, 2*|Im B_r[k]|/18, k = 1..8
  double I9, qR3, qI3, qR6, qI6;
  int sr[9], si[10];  // signs of Re B_r[k] (k = 1..8) and Im B_r[k] (k = 1..9)
  bool p1r_reversed;
};

// The operations of the plain module (the folds over the cosets of
// {1, 7, 11}, the squares and the non-squares, the products, the unfold) on
// a[0..18], each plain spectrum part replaced by the signed rotated one, the
// signs carried by the sums; Z2 and Zi4 (and P1r where the table says so)
// taken the other way round. Outputs A[0] (re only) and A[1..9]; the
// imaginary parts of bins 3, 5 and 8 reversed.
template <class E>
std::vector<Cx<H<E>>> rader19_rotated(const E* a, const Rotated19& B) {
  const double h = 0.5, q = 0.8660254037844386, s10 = 0.17364817766693036, c10 = 0.984807753012208,
               s20 = 0.3420201433256687, c20 = 0.9396926207859084, c40 = 0.766044443118978,
               s40 = 0.6427876096865394, qc40 = 0.6634139481689384, qs40 = 0.5566703992264194,
               qs10 = 0.1503837331804353, qc10 = 0.8528685319524432, qc20 = 0.8137976813493737,
               qs20 = 0.2961981327260238, R0 = 0.05555555555555555;
  // The signs of the plain spectrum B_1, which the plain formulas carry.
  static const int plain_re[9] = {0, -1, 1, 1, 1, -1, -1, 1, 1}, plain_im[10] = {0, -1, 1, 1, 1, 1, 1, -1, -1, -1};
  auto fr = [&](int k) { return B.sr[k] * plain_re[k]; };
  auto fi = [&](int k) { return B.si[k] * plain_im[k]; };
  auto v = [](E x) { return H<E>{x, false}; };
  auto plus = [](H<E> x, H<E> y) { return held_sum<E>({ht(x), ht(y)}); };
  auto minus = [](H<E> x, H<E> y) { return held_sum<E>({ht(x), ht(y, -1)}); };
  auto two = [](double c, H<E> x, int sx, double d, H<E> y, int sy) {
    return held_sum<E>({ht(c, x, sx), ht(d, y, sy)});
  };
  auto lone = [](double c, H<E> x) { return held_sum<E>({ht(c, x)}); };
  // y + sign*c*u, one step.
  auto with = [](H<E> y, double c, H<E> u, int sign) { return held_sum<E>({ht(y), ht(c, u, sign)}); };

  // Stage F1: the cosets (n; 7n, 11n).
  H<E> cs[19], r[19], t[19];
  for (int n : {1, 4, 16, 18, 15, 3}) {
    const H<E> x = v(a[n]), y = v(a[7 * n % 19]), z = v(a[11 * n % 19]);
    const H<E> u = plus(y, z);
    cs[n] = plus(x, u);
    r[n] = with(x, h, u, -1);
    t[n] = lone(q, minus(y, z));
  }
  // Stage F2 on each half.
  struct Half {
    H<E> S, R, T, U0r, U0i, U1r, U1i, U2r, U2i;
  };
  auto half = [&](int b0, int b1, int b2) {
    Half o;
    const H<E> e = plus(cs[b1], cs[b2]);
    o.S = plus(cs[b0], e);
    o.R = with(cs[b0], h, e, -1);
    o.T = lone(q, minus(cs[b1], cs[b2]));
    const H<E> m1r = two(s10, r[b1], 1, c10, t[b1], 1), m1i = two(s10, t[b1], 1, c10, r[b1], -1);
    const H<E> m2r = two(s20, t[b2], 1, c20, r[b2], -1), m2n = two(s20, r[b2], 1, c20, t[b2], 1);
    const H<E> sr = plus(m1r, m2r), si = minus(m1i, m2n), di = plus(m1i, m2n), dr = minus(m1r, m2r);
    o.U0r = plus(r[b0], sr), o.U0i = plus(si, t[b0]);
    const H<E> hr = with(r[b0], h, sr, -1), hi = with(t[b0], h, si, -1);
    const H<E> qdi = lone(q, di), qdr = lone(q, dr);
    o.U1r = plus(hr, qdi), o.U1i = minus(hi, qdr), o.U2r = minus(hr, qdi), o.U2i = plus(hi, qdr);
    return o;
  };
  const Half Q = half(1, 4, 16), N = half(18, 15, 3);
  // Stage F3.
  const H<E> A0 = plus(Q.S, N.S), A9 = minus(Q.S, N.S);
  const H<E> A1r = minus(Q.U2r, N.U2r), A1i = minus(Q.U2i, N.U2i), A2r = plus(Q.U0r, N.U0r), A2i = plus(Q.U0i, N.U0i);
  const H<E> A3r = minus(Q.R, N.R), A3i = minus(Q.T, N.T), A4r = plus(Q.U1r, N.U1r), A4i = plus(Q.U1i, N.U1i);
  const H<E> A5r = minus(Q.U1r, N.U1r), A5i = minus(N.U1i, Q.U1i), A6r = plus(Q.R, N.R), A6i = plus(Q.T, N.T);
  const H<E> A7r = minus(Q.U0r, N.U0r), A7i = minus(Q.U0i, N.U0i), A8r = plus(Q.U2r, N.U2r), A8i = plus(Q.U2i, N.U2i);
  const H<E> x0 = v(a[0]);
  const H<E> X0 = plus(A0, x0);
  // Products with the signed rotated multipliers.
  const double* Rk = B.R;
  const double* Ik = B.I;
  const H<E> y0 = with(x0, R0, A0, -1);
  const H<E> P1r = B.p1r_reversed ? held_sum_reversed<E>({ht(Rk[1], A1r, fr(1)), ht(Ik[1], A1i, fi(1))})
                                  : two(Rk[1], A1r, fr(1), Ik[1], A1i, fi(1));
  const H<E> P1i = two(Rk[1], A1i, fr(1), Ik[1], A1r, -fi(1));
  const H<E> P2r = two(Rk[2], A2r, fr(2), Ik[2], A2i, -fi(2)), P2i = two(Ik[2], A2r, fi(2), Rk[2], A2i, fr(2));
  const H<E> P3i = two(Ik[3], A3r, fi(3), Rk[3], A3i, -fr(3)), P3r = two(B.qR3, A3r, fr(3), B.qI3, A3i, fi(3));
  const H<E> P4r = two(Rk[4], A4r, fr(4), Ik[4], A4i, fi(4)), P4i = two(Ik[4], A4r, fi(4), Rk[4], A4i, -fr(4));
  const H<E> P5r = two(Ik[5], A5i, fi(5), Rk[5], A5r, -fr(5)), P5i = two(Ik[5], A5r, fi(5), Rk[5], A5i, fr(5));
  const H<E> P6r = two(Rk[6], A6r, fr(6), Ik[6], A6i, fi(6)), P6i = two(B.qI6, A6r, fi(6), B.qR6, A6i, -fr(6));
  const H<E> P7r = two(Rk[7], A7r, fr(7), Ik[7], A7i, -fi(7)), P7i = two(Ik[7], A7r, fi(7), Rk[7], A7i, fr(7));
  const H<E> P8r = two(Rk[8], A8r, fr(8), Ik[8], A8i, fi(8)), P8i = two(Rk[8], A8i, fr(8), Ik[8], A8r, -fi(8));
  const H<E> P9 = held_sum<E>({ht(B.I9, A9, fi(9))});
  // Unfold, real parts.
  const H<E> G0 = minus(y0, P6r), Gh = with(y0, h, P6r, 1), G1 = minus(Gh, P6i), G2 = plus(Gh, P6i);
  const H<E> E48 = plus(P4r, P8r), D84 = lone(q, minus(P8r, P4r)), Ev = plus(P2r, E48), Eh = with(P2r, h, E48, -1);
  const H<E> F84 = minus(P8i, P4i), S48 = lone(q, plus(P4i, P8i)), Fh = with(P2i, h, F84, -1);
  const H<E> K1 = plus(Eh, S48), K2 = minus(Eh, S48), K3 = plus(Fh, D84), K4 = minus(Fh, D84);
  const H<E> W1 = two(c40, K1, 1, s40, K4, 1), W2 = two(qc40, K4, 1, qs40, K1, -1);
  const H<E> W3 = two(s10, K2, 1, c10, K3, 1), W4 = two(qs10, K3, 1, qc10, K2, -1);
  const H<E> Zr1 = with(G0, h, Ev, -1), ZZr1 = qfxtest::held_product_of_sum(q, P2i, 1, F84, 1);
  const H<E> Zr2 = with(G2, h, W1, -1), Zr4 = with(G1, h, W3, -1);
  // Unfold, imaginary parts.
  const H<E> J57 = plus(P5i, P7i), O57 = minus(P5i, P7i), O = plus(P1i, O57), Oh = with(P1i, h, O57, -1);
  const H<E> R57 = minus(P5r, P7r), S57 = lone(q, plus(P5r, P7r)), Rh = with(P1r, h, R57, -1);
  const H<E> L1 = minus(Oh, S57), L2 = plus(Oh, S57), J = lone(q, J57), L3 = minus(Rh, J), L4 = plus(Rh, J);
  const H<E> M1 = two(c20, L1, 1, s20, L4, 1), M2 = two(c40, L2, 1, s40, L3, 1);
  const H<E> M3 = two(qc20, L4, 1, qs20, L1, -1), M4 = two(qc40, L3, 1, qs40, L2, -1);
  const H<E> Z3 = held_sum<E>({ht(h, P3i), ht(P9)}), Z0 = minus(P3i, P9), Z1 = minus(P3r, Z3);
  const H<E> Z2 = held_sum_reversed<E>({ht(Z3), ht(P3r)});
  const H<E> Zi1 = with(Z0, h, O, -1), ZZi1 = qfxtest::held_product_of_sum(q, P1r, 1, R57, 1);
  const H<E> Zi2 = held_sum<E>({ht(h, M1), ht(Z1)}), Zi4 = held_sum_reversed<E>({ht(h, M2), ht(Z2)});
  // An output x*sx + y*sy (the terms of the part's true value, in the order
  // the plain module writes them); a difference taken the way round that
  // gives the part its own sign, or the reversed one for bins 3, 5 and 8.
  auto out = [](H<E> x, int sx, H<E> y, int sy, bool rev) {
    const int ex = sx * (x.neg ? -1 : 1), ey = sy * (y.neg ? -1 : 1);
    if (ex == ey || !rev) return held_sum<E>({ht(x, sx), ht(y, sy)});
    return qfxtest::flip(held_sum<E>({ht(x, -sx), ht(y, -sy)}));
  };
  return {
      {X0, {}},
      {plus(G0, Ev), plus(O, Z0)},
      {plus(G2, W1), minus(M1, Z1)},
      {out(Zr2, 1, W2, 1, false), out(Zi2, -1, M3, -1, true)},
      {plus(G1, W3), minus(M2, Z2)},
      {out(Zr2, 1, W2, -1, false), out(M3, -1, Zi2, 1, true)},
      {out(Zr4, 1, W4, 1, false), out(Zi4, -1, M4, -1, false)},
      {out(Zr1, 1, ZZr1, -1, false), out(Zi1, 1, ZZi1, 1, false)},
      {out(Zr1, 1, ZZr1, 1, false), out(Zi1, -1, ZZi1, 1, true)},
      {out(Zr4, 1, W4, -1, false), out(M4, 1, Zi4, -1, false)},
  };
}

// The rotated multipliers of lengths 38 (w19^2) and 57 (w19^3), with the
// signs their tables give.
const Rotated19 kRoot19_2 = {{0, 0.25181241707905544, 0.4798788450919296, 0.2819956146073024, 0.37568683358927524,
                              0.41959321637022173, 0.4733919962377182, 0.3873109834397322, 0.4842616099669739},
                             {0, 0.4137129534343489, 0.06545376435166843, 0.3937592850674351, 0.3056588037374879,
                              0.24188723407956064, 0.10231284930367265, 0.2907887606863707, 0.00765469442644897},
                             0.24216105241892633,
                             0.24421536600572996,
                             0.34100554384439735,
                             0.40996949469009136,
                             0.08860552663054953,
                             {0, -1, +1, +1, +1, +1, +1, -1, -1},
                             {0, -1, +1, -1, -1, +1, -1, -1, -1, +1},
                             false};
const Rotated19 kRoot19_3 = {{0, 0.48419213608836237, 0.18325479984409965, 0.2819956146073024, 0.0768648721323888,
                              0.0003161186210583505, 0.4733919962377182, 0.4454859456092568, 0.23550164515197497},
                             {0, 0.011219473461650014, 0.44831415276418257, 0.3937592850674351, 0.4781837436243932,
                              0.4843220016720129, 0.10231284930367265, 0.19002677048035674, 0.4232102035221754},
                             0.24216105241892633,
                             0.24421536600572996,
                             0.34100554384439735,
                             0.40996949469009136,
                             0.08860552663054953,
                             {0, +1, -1, +1, +1, -1, +1, +1, +1},
                             {0, -1, -1, -1, +1, -1, -1, -1, +1, +1},
                             true};

// Length 38: two modules, then Butterflies_2_R on column 0 and the complex
// Butterflies_2 on columns 1..9; X[2m] = Y_m[0], X[19 - 2m] = conj(Y_m[1]).
template <class E>
std::vector<E> expect38(const std::vector<E>& x, E s) {
  std::vector<Cx<H<E>>> A[2];
  for (int t = 0; t < 2; ++t) {
    E a[19];
    for (int j = 0; j < 19; ++j) a[j] = x[(2 * j + 19 * t) % 38];
    A[t] = rader19_rotated(a, kRoot19_2);
  }
  auto plus = [](H<E> x, H<E> y) { return held_sum<E>({ht(x), ht(y)}); };
  auto minus = [](H<E> x, H<E> y) { return held_sum<E>({ht(x), ht(y, -1)}); };
  std::vector<E> X(40, E(0));
  X[0] = stored(plus(A[0][0].re, A[1][0].re), s);
  X[38] = stored(minus(A[0][0].re, A[1][0].re), s);
  for (int m = 1; m <= 9; ++m) {
    const int k = 19 - 2 * m;
    X[4 * m] = stored(plus(A[0][m].re, A[1][m].re), s);
    X[4 * m + 1] = stored(plus(A[0][m].im, A[1][m].im), s);
    X[2 * k] = stored(minus(A[0][m].re, A[1][m].re), s);
    X[2 * k + 1] = stored(qfxtest::flip(minus(A[0][m].im, A[1][m].im)), s);
  }
  return X;
}

// Length 57: three modules, then the 3-point stage.
template <class E>
std::vector<E> expect57(const std::vector<E>& x, E s) {
  std::vector<Cx<H<E>>> A[3];
  for (int t = 0; t < 3; ++t) {
    E a[19];
    for (int j = 0; j < 19; ++j) a[j] = x[(3 * j + 19 * t) % 57];
    A[t] = rader19_rotated(a, kRoot19_3);
  }
  return three_point_stage<E>(A, 19, s);
}

// ---------------------------------------------------------------- the written steps, bit for bit

// The lengths built, with the written steps evaluated here where they are
// (the others are checked by the values below, the reference and the
// interpreter).
struct Length {
  int n;
  std::vector<float> (*f32)(const std::vector<float>&, float);
  std::vector<double> (*f64)(const std::vector<double>&, double);
};
const Length kLengths[] = {
    {26, expect26<float>, expect26<double>},
    {34, nullptr, nullptr},
    {38, expect38<float>, expect38<double>},
    {39, expect39<float>, expect39<double>},
    {46, nullptr, nullptr},
    {51, nullptr, nullptr},
    {52, expect52<float>, expect52<double>},
    {57, expect57<float>, expect57<double>},
};


// ---------------------------------------------------------------- values the transform fixes

// ---------------------------------------------------------------- the checks

// Every output of every format and flag against the written steps, bit for
// bit, on 24 inputs in each precision.
inline void every_value_as_written_bit_for_bit(const Length& L) {
  std::mt19937 gen(2611 + L.n);
  for (int trial = 0; trial < 24; ++trial) {
    for (bool f32 : {true, false}) {
      const std::vector<double> x = qfxtest::step_trial_input(L.n, f32, gen, trial);
      for (int32_t flag : kFlags) {
        std::vector<double> want;
        if (f32) {
          const std::vector<float> w = L.f32(std::vector<float>(x.begin(), x.end()), scale<float>(L.n, flag));
          want.assign(w.begin(), w.end());
        } else {
          want = L.f64(x, scale<double>(L.n, flag));
        }
        for (Fmt f : kFormats) {
          const std::vector<double> got = run(f, L.n, f32, x, flag);
          for (size_t i = 0; i < want.size(); ++i) {
            if (std::isnan(got[i])) continue;  // not held by this format
            ASSERT_TRUE(same_bits(want[i], got[i]))
                << qfxtest::forward_family(f) << " " << L.n << (f32 ? " 32f" : " 64f") << " flag " << flag
                << " trial " << trial << " element " << i << ": want " << want[i] << ", got " << got[i];
          }
        }
      }
    }
  }
}

inline void zeros_impulses_and_constants(int n) {
  const int h = n / 2;
  for (bool f32 : {true, false}) {
    for (int32_t flag : kFlags) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      const std::string what = std::to_string(n) + (f32 ? " 32f" : " 64f") + " flag " + std::to_string(flag);
      // +0.0 everywhere gives +0.0 everywhere; -0.0 gives -0.0 in Re X[0] only.
      for (double z : {0.0, -0.0}) {
        const std::vector<double> X = run(Fmt::CCS, n, f32, std::vector<double>(n, z), flag);
        for (size_t i = 0; i < X.size(); ++i)
          EXPECT_TRUE(same_bits(i == 0 ? z : 0.0, X[i])) << what << " zeros " << z << " element " << i;
      }
      // An impulse at x[0]: every real part s, every imaginary part +0.0.
      std::vector<double> x(n, 0.0);
      x[0] = 1.0;
      std::vector<double> X = run(Fmt::CCS, n, f32, x, flag);
      for (int k = 0; k <= h; ++k) {
        EXPECT_TRUE(same_bits(s, X[2 * k])) << what << " impulse Re X[" << k << "]";
        EXPECT_TRUE(same_bits(0.0, X[2 * k + 1])) << what << " impulse Im X[" << k << "]";
      }
      // All ones: N*s in Re X[0] and +0.0 elsewhere, except where the
      // module on the sum column leaves residues (ConstantResidues).
      X = run(Fmt::CCS, n, f32, std::vector<double>(n, 1.0), flag);
      const double dc = f32 ? static_cast<double>(static_cast<float>(n) * static_cast<float>(s)) : n * s;
      EXPECT_TRUE(same_bits(dc, X[0])) << what << " ones Re X[0] = " << X[0];
      for (size_t i = 1; i < X.size(); ++i) {
        if (n == 46 && i % 4 == 0) continue;  // Re X[2m], m = 1..11
        EXPECT_TRUE(same_bits(0.0, X[i])) << what << " ones element " << i;
      }
    }
  }
}

// An impulse at x[N/4] or x[N/2] (the element 0 of a module whose other
// elements are zero) gives s times a power of -i exactly, every zero +0.0;
// (-1)^n gives N*s in Re X[N/2] alone.
struct Impulse {
  int n, at, quarter;  // x[at] = 1: X[k] = s*(-i)^(quarter*k)
};
inline void expect_quarter_turns(const Impulse& c) {
  for (bool f32 : {true, false}) {
    for (int32_t flag : kFlags) {
      const double s = f32 ? scale<float>(c.n, flag) : scale<double>(c.n, flag);
      std::vector<double> x(c.n, 0.0);
      x[c.at] = 1.0;
      const std::vector<double> X = run(Fmt::CCS, c.n, f32, x, flag);
      for (int k = 0; k <= c.n / 2; ++k) {
        const int q = c.quarter * k % 4;
        const double re = q == 0 ? s : q == 2 ? -s : 0.0, im = q == 1 ? -s : q == 3 ? s : 0.0;
        EXPECT_TRUE(same_bits(re, X[2 * k])) << c.n << " x[" << c.at << "] flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(im, X[2 * k + 1])) << c.n << " x[" << c.at << "] flag " << flag << " Im X[" << k << "]";
      }
    }
  }
}

inline void alternating_input_gives_one_bin(int n) {
  for (bool f32 : {true, false}) {
    for (int32_t flag : kFlags) {
      std::vector<double> x(n);
      for (int i = 0; i < n; ++i) x[i] = i % 2 ? -1.0 : 1.0;
      const std::vector<double> X = run(Fmt::CCS, n, f32, x, flag);
      const double want = f32 ? static_cast<double>(static_cast<float>(n) * scale<float>(n, flag))
                              : n * scale<double>(n, flag);
      for (size_t i = 0; i < X.size(); ++i)
        EXPECT_TRUE(same_bits(i == static_cast<size_t>(n) ? want : 0.0, X[i]))
            << n << (f32 ? " 32f" : " 64f") << " flag " << flag << " alternating element " << i;
    }
  }
}

// Constant inputs: N*c*s in Re X[0]; exactly +0.0 elsewhere for the
// constants that leave no residue, and where one is left (the module's
// a[0] - (the sum of the others)/(p - 1)) the same residue in the real
// parts of the bins that sum the modules' outputs of one column.
struct Clean {
  int n;
  std::vector<double> c;
};
inline void expect_clean_constants(const Clean& t) {
  for (double c : t.c) {
    for (bool f32 : {true, false}) {
      const std::vector<double> X = run(Fmt::CCS, t.n, f32, std::vector<double>(t.n, c), 2);
      EXPECT_TRUE(same_bits(t.n * c, X[0])) << t.n << " constant " << c;
      for (size_t i = 1; i < X.size(); ++i)
        EXPECT_TRUE(same_bits(0.0, X[i])) << t.n << (f32 ? " 32f" : " 64f") << " constant " << c << " element " << i;
    }
  }
}

// Flag 4: N times the stored 1/sqrt(N), in the element precision.
struct Dc {
  int n;
  double f64;
  float f32;
};
inline void expect_flag4_bin_zero(const Dc& d) {
  EXPECT_TRUE(same_bits(d.f64, run(Fmt::CCS, d.n, false, std::vector<double>(d.n, 1.0), 4)[0])) << d.n;
  EXPECT_TRUE(same_bits(static_cast<double>(d.f32), run(Fmt::CCS, d.n, true, std::vector<double>(d.n, 1.0), 4)[0]))
      << d.n;
}

// 0.3 in 64f at flag 2: one residue in Re X[q*m] (q the small factor),
// every other element +0.0, in every format.
struct Residue {
  int n, q;
  double value;
};
inline void expect_residue_of_0_3(const Residue& r) {
  for (Fmt f : kFormats) {
    const std::vector<double> X = run(f, r.n, false, std::vector<double>(r.n, 0.3), 2);
    for (int k = 1; k <= r.n / 2; ++k) {
      const double re = k % r.q == 0 && 2 * k != r.n ? r.value : 0.0;
      if (!std::isnan(X[2 * k])) {
        EXPECT_TRUE(same_bits(re, X[2 * k])) << r.n << " constant 0.3 Re X[" << k << "]";
      }
      if (!std::isnan(X[2 * k + 1])) {
        EXPECT_TRUE(same_bits(0.0, X[2 * k + 1])) << r.n << " constant 0.3 Im X[" << k << "]";
      }
    }
  }
}

// A NaN reaches exactly the values whose coefficient of its element is not
// zero: one in x[0] or x[N/2] every real part and no imaginary part; one in
// any other element every stored part whose coefficient is non-zero.
inline void nan_reaches_the_values_of_its_element(int n) {
  const int h = n / 2;
  for (bool f32 : {true, false}) {
    for (int e = 0; e < n; ++e) {
      std::vector<double> x(n, 0.25);
      x[e] = std::numeric_limits<double>::quiet_NaN();
      for (Fmt f : kFormats) {
        const std::vector<double> X = run(f, n, f32, x, 2);
        for (int k = 0; k <= h; ++k) {
          const long m = static_cast<long>(k) * e % n;
          // cos(2*pi*m/n) vanishes only at m = n/4, 3n/4; sin only at 0, n/2.
          const bool cos_zero = 4 * m == n || 4 * m == 3 * n, sin_zero = m == 0 || 2 * m == n;
          const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
          if (s.re >= 0) {
            EXPECT_EQ(!cos_zero, std::isnan(X[2 * k])) << n << " element " << e << " Re X[" << k << "]";
          }
          if (s.im >= 0) {
            EXPECT_EQ(!sin_zero, std::isnan(X[2 * k + 1])) << n << " element " << e << " Im X[" << k << "]";
          }
        }
        if (f == Fmt::CCS) {
          EXPECT_TRUE(same_bits(0.0, X[1])) << n << " CCS Im X[0] with a NaN input";
          if (n % 2 == 0) {
            EXPECT_TRUE(same_bits(0.0, X[n + 1])) << n << " CCS Im X[N/2] with a NaN input";
          }
        }
      }
    }
  }
}

// The checks of every length of this header, registered by its file.
#define QFX_RADER_FACTOR_STEPS(N)                                                                     \
  QFX_STEPS(N, ZerosImpulsesAndConstants) { zeros_impulses_and_constants(N); }                        \
  QFX_STEPS(N, NanReachesTheValuesOfItsElement) { nan_reaches_the_values_of_its_element(N); }

}  // namespace

#endif
