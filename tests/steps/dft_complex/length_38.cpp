// Complex DFT of length 38: the forward kernels (GoodThomas_2x19 over RaderWinograd_19 in single precision)
// against their written steps, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "scale.h"
#include "steps.h"
#include "rader_factor.h"

namespace {

// The single-precision 19-point module with the root w19^2, written out
// with the printed constants: c_k, d_k = 2 Re B[k]/18, 2 Im B[k]/18 with
// their signs, B[9] = +i*sqrt(19).
struct Pair19 {
  // Here j is a formal imaginary unit kept apart from the i inside each Cx, so p and q are both
  // complex and conj19 negates only the j part.
  Cx<float> p, q;  // p + j*q
};
Pair19 operator+(Pair19 a, Pair19 b) { return {a.p + b.p, a.q + b.q}; }
Pair19 operator-(Pair19 a, Pair19 b) { return {a.p - b.p, a.q - b.q}; }
Pair19 operator*(float c, Pair19 a) { return {c * a.p, c * a.q}; }
Pair19 conj19(Pair19 a) { return {a.p, -a.q}; }

// Powers of 2 order the nonzero inputs and powers of 10, its inverse mod 19, the outputs, so
// Y[10^m] = y[0] + sum of a[q]*w19^(2*2^(q-m)). That cyclic correlation of length 18 is done as a
// transform, products per bin and a transform back. Operand grouping must stay as written, since
// the comparison is bit for bit.
std::vector<Cx<float>> rader_winograd_19_f32(const std::vector<Cx<float>>& y) {
  // Names with two letters before the angle are products with s, for example sc40 = s*c40 and ss40
  // = s*s40.
  const float half = 0.5f, s = num<float>("0.86602539"), c80 = num<float>("0.17364818"),
              s80 = num<float>("0.98480773"), c160 = num<float>("-0.93969262"), s160 = num<float>("0.34202015"),
              c40 = num<float>("0.76604444"), s40 = num<float>("0.64278764"), sc20 = num<float>("0.81379765"),
              ss20 = num<float>("0.29619813"), ss40 = num<float>("0.55667043"), sc40 = num<float>("0.66341394"),
              ss80 = num<float>("0.85286856"), sc80 = num<float>("0.15038373"), r34 = num<float>("0.43301269");
  const char* const cs[8] = {"-0.251812417079", "0.479878845092", "0.281995614607", "0.375686833589",
                             "0.419593216370",  "0.473391996238", "-0.387310983440", "-0.484261609967"};
  const char* const ds[8] = {"-0.413712953434", "0.0654537643517", "-0.393759285067", "-0.305658803737",
                             "0.241887234080",  "-0.102312849304", "-0.290788760686", "-0.00765469442645"};
  Cx<float> a[18];
  for (int q = 0; q < 18; ++q) a[q] = y[power_mod(2, q, 19)];
  // Entries 6 and 7 stay unset; past this loop only 0 to 4 are read, because bin 9 - k is the
  // j-conjugate of bin k.
  Pair19 E[2][9];
  for (int h = 0; h < 2; ++h) {
    Cx<float> e[9], T[3];
    Pair19 R[3];
    // Splits 18 into 2 x 9 without twiddles: h = 1, t = 5 reads a[19 % 18] = a[1].
    for (int t = 0; t < 9; ++t) e[t] = a[(2 * t + 9 * h) % 18];
    for (int v = 0; v < 3; ++v) {
      const Cx<float> u = e[v + 3] + e[v + 6];
      T[v] = e[v] + u;
      R[v] = {e[v] - half * u, s * (e[v + 3] - e[v + 6])};
    }
    R[1] = {c80 * R[1].p + s80 * R[1].q, c80 * R[1].q - s80 * R[1].p};
    R[2] = {c160 * R[2].p + s160 * R[2].q, c160 * R[2].q - s160 * R[2].p};
    const Cx<float> tt = T[1] + T[2], u = T[0] - half * tt, w = s * (T[1] - T[2]);
    E[h][0] = {T[0] + tt, {0, 0}};
    E[h][3] = {u, -w};
    const Pair19 rt = R[1] + R[2], M = R[0] - half * rt, D = s * (R[1] - R[2]);
    E[h][2] = R[0] + rt;
    E[h][5] = {M.p + D.q, M.q - D.p};
    E[h][8] = {M.p - D.q, M.q + D.p};
    E[h][1] = conj19(E[h][8]);
    E[h][4] = conj19(E[h][5]);
  }
  const Cx<float> A0 = E[0][0].p + E[1][0].p, A9 = E[0][0].p - E[1][0].p;
  Cx<float> C[9], S[9];
  for (int j = 1; j <= 4; ++j) {
    // The h = 1 half enters bin k with sign (-1)^k. Bins j and 9 - j differ in parity, so one
    // takes the sum and the other the difference.
    const Pair19 plus = j % 2 ? E[0][j] - E[1][j] : E[0][j] + E[1][j];
    const Pair19 minus = j % 2 ? E[0][j] + E[1][j] : E[0][j] - E[1][j];
    C[j] = plus.p;
    S[j] = -plus.q;
    C[9 - j] = minus.p;
    S[9 - j] = minus.q;
  }
  Cx<float> U[9], V[9];
  for (int k = 1; k <= 8; ++k) {
    const float c = num<float>(cs[k - 1]), d = num<float>(ds[k - 1]);
    // U + j*V = (c + j*d)*(C - j*S).
    U[k] = c * C[k] + d * S[k];
    V[k] = d * C[k] - c * S[k];
  }
  std::vector<Cx<float>> Y(19);
  Y[0] = y[0] + A0;
  const Cx<float> Z = y[0] - num<float>("0.0555555555556") * A0, W = num<float>("0.242161052419") * A9;
  Pair19 Xe[5], Xo[5];
  for (int k = 2; k <= 8; k += 2) {
    const int kp = 9 - k;
    // Bins k and 9 - k fold onto one 9-point bin. The multiplier of an odd bin is i*(d - j*c) once
    // i and j are separated, which is why U and V of kp trade places.
    Xe[k / 2] = {qfxtest::plus_i(U[k], V[kp]), qfxtest::plus_i(V[k], U[kp])};
    Xo[k / 2] = {-qfxtest::minus_i(U[k], V[kp]), qfxtest::minus_i(V[k], U[kp])};
  }
  // 3-point butterfly over bins 2, 8 and 14, the last being the conjugate of bin 4. Bin 6, X[3],
  // is left to the callers.
  auto group1 = [&](const Pair19* X, Pair19* G) {
    const Pair19 x2 = conj19(X[2]), t = X[4] + x2, M = X[1] - half * t, D = s * (X[4] - x2);
    G[0] = X[1] + t;
    G[1] = {M.p - D.q, M.q + D.p};
    G[2] = {M.p + D.q, M.q - D.p};
  };
  // Adds to x the j-real part of v turned by 180, -60 and +60 degrees. With v = 1, A = 0.5 and B =
  // -0.75, giving x - 1, x + 0.5, x + 0.5.
  auto sixty = [&](Cx<float> x, Pair19 v, Cx<float>* f) {
    const Cx<float> A = half * v.p + s * v.q, B = r34 * v.q - 0.75f * v.p, hx = x - half * A;
    f[0] = hx + B;
    f[1] = x + A;
    f[2] = hx - B;
  };
  auto put = [&](int m, Cx<float> v) { Y[power_mod(10, m, 19)] = v; };
  Pair19 G[3];
  group1(Xe, G);
  // Bin 9 alternates in sign with m, so even outputs start from Z + i*W and odd ones from Z - i*W.
  const Cx<float> ye = qfxtest::plus_i(Z, W), yo = qfxtest::minus_i(Z, W);
  const Cx<float> hx = ye - half * Xe[3].p, sx = s * Xe[3].q;
  const Cx<float> g0[3] = {ye + Xe[3].p, hx - sx, hx + sx};
  for (int m1 = 0; m1 < 3; ++m1) {
    Cx<float> A = G[0].p, sB = s * G[0].q;
    if (m1 == 1) {
      A = c40 * G[1].p - s40 * G[1].q;
      sB = sc40 * G[1].q + ss40 * G[1].p;
    } else if (m1 == 2) {
      A = c80 * G[2].p - s80 * G[2].q;
      sB = sc80 * G[2].q + ss80 * G[2].p;
    }
    const Cx<float> h = g0[m1] - half * A, f[3] = {g0[m1] + A, h - sB, h + sB};
    // Adding 9 to an odd index keeps it mod 9 and makes it even: m1 = 1, m2 = 0 gives m = 10,
    // which is Y[9].
    for (int m2 = 0; m2 < 3; ++m2) put((m1 + 3 * m2) % 2 ? m1 + 3 * m2 + 9 : m1 + 3 * m2, f[m2]);
  }
  group1(Xo, G);
  Cx<float> go[3];
  sixty(yo, Xo[3], go);
  for (int j1 = 0; j1 < 3; ++j1) {
    Cx<float> f[3];
    if (j1 == 0) {
      sixty(go[0], G[0], f);
    } else {
      const Cx<float> A = j1 == 1 ? c80 * G[1].p + s80 * G[1].q : c160 * G[2].p + s160 * G[2].q;
      const Cx<float> sB = j1 == 1 ? sc80 * G[1].q - ss80 * G[1].p : -(sc20 * G[2].q) - ss20 * G[2].p;
      const Cx<float> h = go[j1] + half * A;
      f[0] = go[j1] - A;
      f[1] = h + sB;
      f[2] = h - sB;
    }
    // Covers the odd m: j1 = 1, j2 = 2 gives 23 % 18 = 5.
    for (int j2 = 0; j2 < 3; ++j2) put((2 * (j1 + 3 * j2) + 9) % 18, f[j2]);
  }
  return Y;
}

// GoodThomas_2x19 forward in single precision: u0[t], u1[t] =
// x[2t] +/- x[2t + 19] (mod 38), the module on each, Y0[j] to X[2j],
// Y1[j] to X[2j + 19].
std::vector<Cx<float>> written_38(const std::vector<Cx<float>>& x) {
  std::vector<Cx<float>> u(19), w(19), X(38);
  for (int t = 0; t < 19; ++t) {
    // For t = 10 the pair is x[20] and x[1]. The second term changes sign in odd outputs, hence
    // the difference in w.
    u[t] = x[(2 * t) % 38] + x[(2 * t + 19) % 38];
    w[t] = x[(2 * t) % 38] - x[(2 * t + 19) % 38];
  }
  const std::vector<Cx<float>> Y0 = rader_winograd_19_f32(u), Y1 = rader_winograd_19_f32(w);
  for (int j = 0; j < 19; ++j) {
    X[(2 * j) % 38] = Y0[j];
    X[(2 * j + 19) % 38] = Y1[j];
  }
  return X;
}
QFX_STEPS(38, FollowsItsWrittenSteps) { check_written_steps<float>(38, written_38); }

}  // namespace
