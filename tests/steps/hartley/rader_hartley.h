// The Hartley kernels over RaderHartley modules (33, 44 and 55 over
// RaderHartley_11, 34 and 51 over the 17-point module) as their tests write
// them out, and the checks of those kernels.
#ifndef QFX_TEST_STEPS_HARTLEY_RADER_HARTLEY_H
#define QFX_TEST_STEPS_HARTLEY_RADER_HARTLEY_H

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::ScaleFamily;

inline std::string name_of(int n, bool f32) { return qfxtest::export_name("Hartley", n, f32 ? "32f" : "64f"); }

// Runs a kernel on x; what it wrote.
template <class E>
std::vector<E> run(int n, const std::vector<E>& x, int32_t flag, bool in_place = false) {
  void* fn = qfxtest::export_address(name_of(n, sizeof(E) == 4));
  EXPECT_NE(fn, nullptr) << name_of(n, sizeof(E) == 4);
  std::vector<E> in = x, out(n, E(7));
  if (!fn) return out;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  E* dst = in_place ? in.data() : out.data();
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(in.data(), dst, flag), QFX_STATUS_OK) << name_of(n, sizeof(E) == 4);
  return std::vector<E>(dst, dst + n);
}

template <class E>
E scale(int n, int32_t flag) {
  return qfxtest::stored_scale<E>(ScaleFamily::Undirected, flag, n);
}

// ---------------------------------------------------------------- M x 11
//
// The kernels of lengths 33, 44 and 55 written out step by step: pairs, the
// M-point stage on class 0 and on the cosine and sine sums of each mirror
// pair of classes, M eleven-point Rader Hartley modules with the rotation
// M, the scale. DoubleProductRule: a step with a product is evaluated in
// double from the element values and rounded once (st); every other sum
// and the scale are element-precision operations.

template <class E>
E st(double v) {
  return static_cast<E>(v);
}

const double kHalf = 0.5, kS3 = 0.8660254037844386;
const double kC1 = 0.30901699437494745, kC2 = 0.8090169943749475;
const double kS1 = 0.9510565162951535, kS2 = 0.5877852522924731;
const double kK0 = 0.1, kK5 = 0.33166247903554;
// 2*Re B[k]/10 and 2*Im B[k]/10, k = 1 .. 4, of the rotations 3, 4 and 5,
// signed, as printed.
const double kBeta[3][4][2] = {
    {{0.014582488655234533, 0.6631646485033864},
     {-0.6631375114867465, -0.015768349918910414},
     {0.6435764741901582, -0.16065279913205566},
     {0.6208226732134614, -0.23362193480940913}},
    {{0.3780009190896476, -0.5450828424811973},
     {-0.18992416871531467, -0.6355539395974167},
     {0.04608617622907071, -0.6617220446385197},
     {-0.3649365652299704, 0.5539145271232301}},
    {{-0.4015958813743768, -0.527940098934659},
     {-0.2199173525985185, 0.6258085634010284},
     {0.35166595918026655, 0.5624331543870997},
     {-0.639575621015979, -0.1759062960840939}},
};

// The five-point step, centre value first: F0, Re F1, Re F2 and the sine
// sums S1 = -Im F1, S2 = -Im F2.
template <class E>
struct Five {
  E f0, r1, r2, s1, s2;
};
template <class E>
Five<E> five(const E e[5]) {
  const E P1 = e[1] + e[4], P2 = e[2] + e[3], Q1 = e[1] - e[4], Q2 = e[2] - e[3];
  return {(e[0] + P1) + P2, st<E>((e[0] + kC1 * P1) - kC2 * P2), st<E>((e[0] - kC2 * P1) + kC1 * P2),
          st<E>(kS1 * Q1 + kS2 * Q2), st<E>(kS2 * Q1 - kS1 * Q2)};
}

// RaderHartley_11 with the rotation r on y0 and s_q, d_q (c_q = 2^q mod 11).
template <class E>
std::vector<E> rader_hartley_11(int r, E y0, const E s[5], const E d[5]) {
  const double(*beta)[2] = kBeta[r - 3];
  const Five<E> Fe = five(s);
  const E od[5] = {d[0], -d[1], d[2], -d[3], d[4]};
  const Five<E> Fo = five(od);
  // A[k] = (Re, Im), k = 1 .. 4.
  const E A[5][2] = {{}, {Fo.r2, Fo.s2}, {Fe.r1, -Fe.s1}, {Fo.r1, Fo.s1}, {Fe.r2, -Fe.s2}};
  const E Y0 = st<E>(y0 - kK0 * Fe.f0), Y5 = st<E>(kK5 * Fo.f0);
  E re[5], im[5];
  for (int k = 1; k <= 4; ++k) {
    const double br = beta[k - 1][0], bi = beta[k - 1][1];
    re[k] = st<E>(A[k][0] * br - A[k][1] * bi);
    im[k] = st<E>(A[k][0] * bi + A[k][1] * br);
  }
  std::vector<E> Z(11);
  Z[0] = y0 + Fe.f0;
  auto group = [&](E z0, E rw1, E iw1, E rw2, E iw2, const int at[5]) {
    const E ua = st<E>((z0 - kC2 * rw2) + kC1 * rw1), va = st<E>(kS1 * iw1 + kS2 * iw2);
    const E ub = st<E>((z0 + kC1 * rw2) - kC2 * rw1), vb = st<E>(kS1 * iw2 - kS2 * iw1);
    Z[at[0]] = (z0 + rw2) + rw1;
    Z[at[1]] = ua - va;
    Z[at[2]] = ua + va;
    Z[at[3]] = ub + vb;
    Z[at[4]] = ub - vb;
  };
  const int even[5] = {1, 3, 4, 9, 5}, odd[5] = {10, 8, 7, 2, 6};
  group(Y0 + Y5, re[1] + re[4], im[1] - im[4], re[2] + re[3], im[2] - im[3], even);
  group(Y0 - Y5, re[4] - re[1], -im[4] - im[1], re[2] - re[3], im[2] + im[3], odd);
  return Z;
}

// The whole kernel of length 11*M, scaled by s.
template <class E>
std::vector<E> formulas_m11(const std::vector<E>& x, int M, E s) {
  const int N = 11 * M;
  std::vector<E> p(N), m(N);
  for (int n = 1; 2 * n < N; ++n) p[n] = x[n] + x[N - n], m[n] = x[n] - x[N - n];
  auto P = [&](int n) { return 2 * n < N ? p[n] : p[N - n]; };
  auto Mi = [&](int n) { return 2 * n < N ? m[n] : -m[N - n]; };
  // Module inputs: y0[u], s[u][q], d[u][q].
  std::vector<E> y0(M);
  std::vector<std::vector<E>> sv(M, std::vector<E>(5)), dv(M, std::vector<E>(5));
  if (M == 3) {
    const E Pc = x[11] + x[22], C = st<E>(x[0] - kHalf * Pc), T = st<E>(kS3 * m[11]);
    y0 = {x[0] + Pc, C - T, C + T};
  } else if (M == 4) {
    const E e = x[0] + x[22], f = x[0] - x[22];
    y0 = {p[11] + e, f - m[11], e - p[11], m[11] + f};
  } else {
    const E P1 = p[11], P2 = p[22], Q1 = m[11], Q2 = m[22];
    const E C0 = (P1 + P2) + x[0], C1 = st<E>((kC1 * P1 - kC2 * P2) + x[0]), C2 = st<E>((x[0] - kC2 * P1) + kC1 * P2);
    const E S1 = st<E>(kS1 * Q1 + kS2 * Q2), S2 = st<E>(kS2 * Q1 - kS1 * Q2);
    y0 = {C0, C1 + S1, C2 + S2, C2 - S2, C1 - S1};
  }
  for (int q = 0, j = 1; q < 5; ++q, j = j * 2 % 11) {
    E pi[5], mi[5];
    for (int i = 0; i < M; ++i) {
      const int n = (11 * i + M * j) % N;
      pi[i] = P(n), mi[i] = Mi(n);
    }
    if (M == 3) {
      const E Pp = pi[1] + pi[2], Pm = mi[1] + mi[2];
      const E Cp0 = pi[0] + Pp, Cp1 = st<E>(pi[0] - kHalf * Pp), Tp = st<E>(kS3 * (pi[1] - pi[2]));
      const E Cm0 = mi[0] + Pm, Cm1 = st<E>(mi[0] - kHalf * Pm), Tm = st<E>(kS3 * (mi[1] - mi[2]));
      sv[0][q] = Cp0, dv[0][q] = Cm0;
      sv[1][q] = Cp1 - Tm, dv[1][q] = Cm1 + Tp;
      sv[2][q] = Cp1 + Tm, dv[2][q] = Cm1 - Tp;
    } else if (M == 4) {
      const E ep = pi[0] + pi[2], fp = pi[0] - pi[2], gp = pi[1] + pi[3], hp = pi[1] - pi[3];
      const E em = mi[0] + mi[2], fm = mi[0] - mi[2], gm = mi[1] + mi[3], hm = mi[1] - mi[3];
      sv[0][q] = ep + gp, dv[0][q] = em + gm;
      sv[2][q] = ep - gp, dv[2][q] = em - gm;
      sv[1][q] = fp - hm, dv[1][q] = fm + hp;
      sv[3][q] = fp + hm, dv[3][q] = fm - hp;
    } else {
      const Five<E> Fp = five(pi), Fm = five(mi);
      sv[0][q] = Fp.f0, dv[0][q] = Fm.f0;
      sv[1][q] = Fp.r1 + Fm.s1, dv[1][q] = Fm.r1 - Fp.s1;
      sv[4][q] = Fp.r1 - Fm.s1, dv[4][q] = Fm.r1 + Fp.s1;
      sv[2][q] = Fp.r2 + Fm.s2, dv[2][q] = Fm.r2 - Fp.s2;
      sv[3][q] = Fp.r2 - Fm.s2, dv[3][q] = Fm.r2 + Fp.s2;
    }
  }
  std::vector<E> h(N);
  for (int u = 0; u < M; ++u) {
    const std::vector<E> Z = rader_hartley_11<E>(M, y0[u], sv[u].data(), dv[u].data());
    for (int v = 0; v < 11; ++v) h[(11 * u + M * v) % N] = s * Z[v];
  }
  return h;
}

// The kernel of length 11*M against formulas_m11 on six inputs at every
// flag, bit for bit.
template <class E>
void check_m11(int M) {
  const int n = 11 * M;
  qfxtest::steps::expect_trials<E>(
      name_of(n, sizeof(E) == 4), {{21u, 22u, 23u, 24u, 25u, 26u}},
      [&](const qfxtest::steps::Trial& t) {
        return formulas_m11<E>(qfxtest::uniform_values<E>(n, t.seed), M, scale<E>(n, t.flag));
      },
      [&](const qfxtest::steps::Trial& t) { return run<E>(n, qfxtest::uniform_values<E>(n, t.seed), t.flag); },
      [](size_t k) { return "H[" + std::to_string(k) + "]"; });
}

// ---------------------------------------------------------------- 17-point modules

template <class E>
void check_constant(int n) {
  for (int32_t flag : qfxtest::kFlags)
    for (E c : {E(1), E(-0.375), E(1e5)}) {
      const std::vector<E> y = run<E>(n, std::vector<E>(n, c), flag);
      for (int k = 1; k < n; ++k)
        EXPECT_TRUE(qfxtest::positive_zero(y[k])) << name_of(n, sizeof(E) == 4) << " c " << c << " H[" << k << "]";
    }
}

// The seventeen-point module of length N (root w17^(N/17)) on y[m] = x[s*m]
// (s = N/17), every other element zero, against the real forward kernel of
// length N on the same input, whose bins X[s*k], k = 0 .. 8, are that
// module's C[k] - i*S[k] at flag 8 (stored unscaled): the Hartley kernel
// gives H[s*k] = C[k] + S[k] and H[N - s*k] = C[k] - S[k] bit for bit, and
// the other stage's outputs j = 0 .. s-1 alike (the 2-point butterflies of
// length 34 and the 3-point stage of length 51 add zeros only).
template <class E>
void check_module_against_real_forward(int n) {
  const int s = n / 17;
  const std::string fwd = qfxtest::export_name("DFTFwd_RToCCS", n, sizeof(E) == 4 ? "32f" : "64f");
  void* fn = qfxtest::export_address(fwd);
  ASSERT_NE(fn, nullptr) << fwd;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  for (unsigned seed = 31; seed <= 38; ++seed) {
    const std::vector<E> y = qfxtest::uniform_values<E>(17, seed);
    std::vector<E> x(n, E(0));
    for (int m = 0; m < 17; ++m) x[s * m] = y[m];
    std::vector<E> X(2 * (n / 2) + 2, E(7));
    ASSERT_EQ(reinterpret_cast<Fn>(fn)(x.data(), X.data(), 8), QFX_STATUS_OK) << fwd;
    const std::vector<E> H = run<E>(n, x, 8);
    std::vector<E> T(17);
    T[0] = X[0];
    for (int k = 1; k <= 8; ++k) {
      const E C = X[2 * s * k], S = -X[2 * s * k + 1];
      T[k] = C + S;
      T[17 - k] = C - S;
    }
    // The other stage adds zeros only: H[(s*k + 17*j) mod N] = T[k] for
    // j = 0 .. s-1.
    for (int j = 0; j < s; ++j)
      for (int k = 0; k < 17; ++k) {
        const int at = (s * k + 17 * j) % n;
        EXPECT_TRUE(qfxtest::same_bits(T[k], H[at]))
            << name_of(n, sizeof(E) == 4) << " seed " << seed << " H[" << at << "] " << H[at] << ", from " << fwd
            << " " << T[k];
      }
  }
}

}  // namespace

#endif
