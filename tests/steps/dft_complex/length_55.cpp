// Complex DFT of length 55: the forward kernels' written steps in both
// precisions, bit for bit.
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
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "seven_point.h"

namespace {

// The plain 5-point sums of the 55-point kernels (d2 = y3 - y2): Y0, A[j],
// B[j]; plain output j = A - i*B, 5 - j = A + i*B.
template <class T>
struct Five {
  Cx<T> y0, A[3], B[3];
  Cx<T> out(int r, int k) const {
    const int j = r * k % 5;
    if (j == 0) return y0;
    return j <= 2 ? minus_i(A[j], B[j]) : plus_i(A[5 - j], B[5 - j]);
  }
};
template <class T>
Five<T> five(const Cx<T> y[5]) {
  const T c1 = cos2pi<T>(1, 5), c2 = -cos2pi<T>(2, 5), s1 = sin2pi<T>(1, 5), s2 = sin2pi<T>(2, 5);
  const Cx<T> t1 = y[1] + y[4], t2 = y[2] + y[3], d1 = y[1] - y[4], d2 = y[3] - y[2];
  Five<T> f;
  f.y0 = y[0] + (t1 + t2);
  f.A[1] = (y[0] + c1 * t1) - c2 * t2;
  f.A[2] = (y[0] - c2 * t1) + c1 * t2;
  f.B[1] = s1 * d1 - s2 * d2;
  f.B[2] = s2 * d1 + s1 * d2;
  return f;
}

// The plain 11-point sums of the forward 55-point kernels: Y0, A[j], B[j]
// (the sums written for -B1, -B2, -B4, -B5 negated exactly).
template <class T>
struct Eleven {
  Cx<T> y0, A[6], B[6];
  Cx<T> out(int r, int k) const {
    const int j = r * k % 11;
    if (j == 0) return y0;
    return j <= 5 ? minus_i(A[j], B[j]) : plus_i(A[11 - j], B[11 - j]);
  }
};
template <class T>
Eleven<T> eleven(const Cx<T> y[11]) {
  T c[6], sn[6];
  for (int m = 1; m <= 5; ++m) {
    c[m] = std::fabs(cos2pi<T>(m, 11));
    sn[m] = sin2pi<T>(m, 11);
  }
  Cx<T> t[6];
  for (int j = 1; j <= 5; ++j) t[j] = y[j] + y[11 - j];
  const Cx<T> d1 = y[1] - y[10], d3 = y[3] - y[8], e5 = y[6] - y[5], e4 = y[7] - y[4], e2 = y[9] - y[2];
  Eleven<T> e;
  e.y0 = y[0] + (t[1] + (t[5] + (t[3] + (t[4] + t[2]))));
  e.A[1] = c[1] * t[1] + y[0] - c[5] * t[5] - c[3] * t[3] - c[4] * t[4] + c[2] * t[2];
  e.A[2] = c[2] * t[1] + c[1] * t[5] + y[0] - c[5] * t[3] - c[3] * t[4] - c[4] * t[2];
  e.A[3] = y[0] - c[3] * t[1] - c[4] * t[5] + (c[2] * t[3] + c[1] * t[4]) - c[5] * t[2];
  e.A[4] = y[0] - c[4] * t[1] + (c[2] * t[5] + c[1] * t[3]) - c[5] * t[4] - c[3] * t[2];
  e.A[5] = y[0] - c[5] * t[1] - c[3] * t[5] - c[4] * t[3] + (c[2] * t[4] + c[1] * t[2]);
  e.B[1] = -(sn[5] * e5 - sn[1] * d1 - sn[3] * d3 + (sn[4] * e4 + sn[2] * e2));
  e.B[2] = -(sn[5] * d3 - (sn[2] * d1 + sn[1] * e5) - sn[3] * e4 + sn[4] * e2);
  e.B[3] = sn[3] * d1 - sn[4] * e5 - sn[2] * d3 - sn[1] * e4 + sn[5] * e2;
  e.B[4] = -(sn[5] * e4 - (sn[4] * d1 + (sn[2] * e5 + sn[1] * d3)) - sn[3] * e2);
  e.B[5] = -(sn[3] * e5 - sn[5] * d1 - sn[4] * d3 - sn[2] * e4 - sn[1] * e2);
  return e;
}

// Length 55, single precision, forward: the 5-point modules (root w5) on
// the columns, every output whole, then the 11-point modules (root w11^5).
std::vector<Cx<float>> forward55_steps32(const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  C Y[11][5];
  for (int n2 = 0; n2 < 11; ++n2) {
    C y[5];
    for (int n1 = 0; n1 < 5; ++n1) y[n1] = x[(11 * n1 + 5 * n2) % 55];
    const Five<float> f = five(y);
    for (int k1 = 0; k1 < 5; ++k1) Y[n2][k1] = f.out(1, k1);
  }
  std::vector<C> X(55);
  for (int k1 = 0; k1 < 5; ++k1) {
    C z[11];
    for (int n2 = 0; n2 < 11; ++n2) z[n2] = Y[n2][k1];
    const Eleven<float> e = eleven(z);
    for (int k2 = 0; k2 < 11; ++k2) X[(11 * k1 + 5 * k2) % 55] = e.out(5, k2);
  }
  return X;
}

// Length 55, double precision, forward: the 11-point modules (root w11^5)
// give T, C_u, S_u of every column; the 5-point modules (root w5) on T and
// on C_u and S_u; P = Cc - Ss, Q = Cs + Sc and the mirrored P', Q'.
std::vector<Cx<double>> forward55_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  C T[5], Cu[6][5], Su[6][5];
  for (int b = 0; b < 5; ++b) {
    C y[11];
    for (int a = 0; a < 11; ++a) y[a] = x[(5 * a + 11 * b) % 55];
    const Eleven<double> e = eleven(y);
    T[b] = e.y0;
    for (int u = 1; u <= 5; ++u) {
      const int j = 5 * u % 11;
      Cu[u][b] = j <= 5 ? e.A[j] : e.A[11 - j];
      Su[u][b] = j <= 5 ? e.B[j] : -e.B[11 - j];
    }
  }
  std::vector<C> X(55);
  const Five<double> t = five(T);
  for (int v = 0; v < 5; ++v) X[11 * v] = t.out(1, v);
  for (int u = 1; u <= 5; ++u) {
    const Five<double> c = five(Cu[u]), s = five(Su[u]);
    X[5 * u] = minus_i(c.y0, s.y0);
    X[55 - 5 * u] = plus_i(c.y0, s.y0);
    for (int v = 1; v <= 2; ++v) {
      const int k = (5 * u + 11 * v) % 55, kk = (5 * u + 11 * (5 - v)) % 55;
      const C P = c.A[v] - s.B[v], Q = c.B[v] + s.A[v], P2 = c.A[v] + s.B[v], Q2 = c.B[v] - s.A[v];
      X[k] = minus_i(P, Q);
      X[55 - k] = plus_i(P, Q);
      X[kk] = plus_i(P2, Q2);
      X[55 - kk] = minus_i(P2, Q2);
    }
  }
  return X;
}

QFX_STEPS(55, Forward55InBothPrecisions) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<float>> xf = complex_input<float>(55, 550 * seed);
    expect_steps<float>(false, 55, xf, forward55_steps32(xf));
    const std::vector<Cx<double>> xd = complex_input<double>(55, 551 * seed);
    expect_steps<double>(false, 55, xd, forward55_steps64(xd));
  }
}

}  // namespace
