// Complex DFT of length 24: CooleyTukey_4x6 (around GoodThomas_3x2, full
// twiddle vectors) in single precision and GoodThomas_8x3 over
// CooleyTukey_2x4 in double precision, every output against the written
// steps, bit for bit.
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
#include "six_point.h"

namespace {

const PrintedTwiddle kW24[] = {{0, "1", "0"},
                               {1, "0.965925813", "-0.258819044"},
                               {2, "0.866025388", "-0.5"},
                               {3, "0.707106769", "-0.707106769"},
                               {4, "0.5", "-0.866025388"},
                               {5, "0.258819044", "-0.965925813"},
                               {6, "0", "-1"},
                               {8, "-0.5", "-0.866025388"},
                               {9, "-0.707106769", "-0.707106769"},
                               {10, "-0.866025388", "-0.5"},
                               {12, "-1", "0"},
                               {15, "-0.707106769", "0.707106769"}};
// CooleyTukey_4x6: Butterflies_4 on x[c + 6j], the full twiddle products for
// c = 1..5 (bin 0 by 1 and 0), GoodThomas_3x2 over c; X[k1 + 4*k6].
std::vector<Z<float>> steps_4x6(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<Z<float>, 4>, 6> T;
  for (int c = 0; c < 6; ++c) {
    const Z<float> a = x[c] + x[c + 12], b = x[c] - x[c + 12], p = x[c + 6] + x[c + 18], d = x[c + 6] - x[c + 18];
    T[c] = {a + p, minus_i(b, d), a - p, plus_i(b, d)};
    if (inverse) std::swap(T[c][1], T[c][3]);
    if (c == 0) continue;
    for (int k = 0; k < 4; ++k) {
      const Z<float> w = factor(kW24, c * k, inverse);
      T[c][k] = twiddle(T[c][k], w.re, w.im);
    }
  }
  std::vector<Z<float>> X(24);
  for (int k1 = 0; k1 < 4; ++k1) {
    std::array<Z<float>, 6> u;
    for (int c = 0; c < 6; ++c) u[c] = T[c][k1];
    const std::array<Z<float>, 6> U = gt_3x2(u, inverse ? 5 : 1);
    for (int k6 = 0; k6 < 6; ++k6) X[k1 + 4 * k6] = U[k6];
  }
  return X;
}
// GoodThomas_8x3, forward: columns x[(3*j1 + 8*j2) mod 24], each
// CooleyTukey_2x4 with the root w8^3: s_c, d_c = y_c +/- y_(c+4),
// g1 = c8*d1, g3 = c8*d3, u = g1 - g3, v = g1 + g3; outputs 0 and 4 whole,
// 1 = (d0 - u) + i*(d2 - v), 2 = (s0 - s2) + i*(s1 - s3),
// 3 = (d0 + u) - i*(d2 + v). Then DirectSymmetric_3 with the root w3^2 over
// the columns: on the whole rows with i*sin(pi/3)*D from the exchanged D
// times (-sin(pi/3), +sin(pi/3)); on C and S apart with P = CC -/+ SS,
// Q = SC +/- CS.
std::vector<Z<double>> steps_8x3(const std::vector<Z<double>>& x) {
  const double c8 = printed<double>("0.7071067811865476"), half = 0.5, h = printed<double>("0.8660254037844386");
  std::array<Z<double>, 3> u0, u4;
  std::array<std::array<Split, 4>, 3> row;  // [j2][k1], k1 = 1..3
  for (int j2 = 0; j2 < 3; ++j2) {
    Z<double> y[8], s[4], d[4];
    for (int j1 = 0; j1 < 8; ++j1) y[j1] = x[(3 * j1 + 8 * j2) % 24];
    for (int c = 0; c < 4; ++c) {
      s[c] = y[c] + y[c + 4];
      d[c] = y[c] - y[c + 4];
    }
    const Z<double> s02 = s[0] + s[2], s13 = s[1] + s[3];
    u0[j2] = s02 + s13;
    u4[j2] = s02 - s13;
    const Z<double> g1 = c8 * d[1], g3 = c8 * d[3], u = g1 - g3, v = g1 + g3;
    row[j2][1] = {d[0] - u, d[2] - v, +1};
    row[j2][2] = {s[0] - s[2], s[1] - s[3], +1};
    row[j2][3] = {d[0] + u, d[2] + v, -1};
  }
  std::vector<Z<double>> X(24);
  for (int r = 0; r < 2; ++r) {
    const std::array<Z<double>, 3>& w = r == 0 ? u0 : u4;
    const int k1 = r == 0 ? 0 : 4;
    const Z<double> t = w[1] + w[2], d = w[1] - w[2], A = w[0] - half * t;
    const Z<double> iD = {d.im * -h, d.re * h};
    X[(3 * k1) % 24] = w[0] + t;
    X[(3 * k1 + 8) % 24] = A + iD;
    X[(3 * k1 + 16) % 24] = A - iD;
  }
  for (int k1 = 1; k1 <= 3; ++k1) {
    Z<double> Y0[2], A[2], B[2];  // of C and of S
    for (int part = 0; part < 2; ++part) {
      auto v = [&](int j2) { return part == 0 ? row[j2][k1].C : row[j2][k1].S; };
      const Z<double> t = v(1) + v(2), d = v(1) - v(2);
      Y0[part] = v(0) + t;
      A[part] = v(0) - half * t;
      B[part] = h * d;
    }
    const int sigma = row[0][k1].sigma;
    join(X, (3 * k1) % 24, Y0[0], Y0[1], sigma);
    for (int k2 = 1; k2 <= 2; ++k2) {
      const int sigma2 = k2 == 1 ? +1 : -1;  // the 3-point output A + sigma2*i*B
      const bool same = sigma * sigma2 > 0;
      const Z<double> P = same ? A[0] - B[1] : A[0] + B[1];
      const Z<double> Q = same ? A[1] + B[0] : A[1] - B[0];
      join(X, (3 * k1 + 8 * k2) % 24, P, Q, sigma);
    }
  }
  return X;
}
QFX_STEPS(24, CooleyTukey4x6InBothDirections) {
  expect_steps<float>(24, false, steps_4x6);
  expect_steps<float>(24, true, steps_4x6);
}

// The inverse double-precision kernel is its forward kernel mirrored (the
// family suite's inverse relations).
std::vector<Z<double>> forward_only_8x3(const std::vector<Z<double>>& x, bool) { return steps_8x3(x); }

QFX_STEPS(24, GoodThomas8x3OverCooleyTukey2x4) { expect_steps<double>(24, false, forward_only_8x3); }

}  // namespace
