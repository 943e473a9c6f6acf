// Complex DFT of length 56: the double-precision impulse at one, and the
// kernels' written steps, bit for bit.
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

QFX_STEPS(56, DoubleImpulseAtOneGivesExactQuarterAndEighthTurns) {
  // x[1] = 1, flag 8: X[14] = -i and X[42] = +i with real parts +0.0 (the
  // inverse the other way round), X[7] = sqrt(1/2)*(1 -/+ i).
  std::vector<double> x(112, 0.0);
  x[2] = 1;
  const double h = 0.7071067811865476;
  for (bool inverse : {false, true}) {
    const std::vector<double> y = run_complex<double>(inverse, 56, x, 8);
    const double sg = inverse ? 1.0 : -1.0;
    EXPECT_TRUE(same_bits(y[28], +0.0)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[29], sg)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[84], +0.0)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[85], -sg)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[14], h)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[15], sg * h)) << label<double>(inverse, 56);
  }
}
// Length 56, single precision: in each subsequence c the two 7-point
// modules (root w7^2, inverse w7^5) and the 2-point modules give D_c[k];
// the twiddles w56^(c*k) as full products (bin 0 by 1 and 0; c = 0 by 1
// alone), Butterflies_4 over c: X[k + 14q].
std::vector<Cx<float>> steps56_32(bool inverse, const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  const int r = inverse ? 5 : 2;
  C T[4][14];
  for (int c = 0; c < 4; ++c) {
    C y0[7], y1[7];
    for (int m = 0; m < 7; ++m) {
      y0[m] = x[c + 8 * m];
      y1[m] = x[c + (28 + 8 * m) % 56];
    }
    const Seven<float> a = seven(y0), b = seven(y1);
    for (int k1 = 0; k1 < 7; ++k1) {
      const C u = a.out(r, k1), v = b.out(r, k1);
      T[c][2 * k1 % 14] = u + v;
      T[c][(2 * k1 + 7) % 14] = u - v;
    }
    if (c == 0) continue;
    for (int k = 0; k < 14; ++k) {
      const float sn = sin2pi<float>(c * k, 56);
      T[c][k] = qfxtest::twiddle(T[c][k], cos2pi<float>(c * k, 56) + 0.0f, (inverse ? sn : -sn) + 0.0f);
    }
  }
  for (int k = 12; k < 14; ++k) T[0][k] = C{T[0][k].re * 1.0f, T[0][k].im * 1.0f};
  std::vector<C> X(56);
  for (int k = 0; k < 14; ++k) {
    const C u0 = T[0][k] + T[2][k], u1 = T[0][k] - T[2][k], u2 = T[1][k] + T[3][k], u3 = T[1][k] - T[3][k];
    X[k] = u0 + u2;
    X[k + 28] = u0 - u2;
    X[k + 14] = inverse ? plus_i(u1, u3) : minus_i(u1, u3);
    X[k + 42] = inverse ? minus_i(u1, u3) : plus_i(u1, u3);
  }
  return X;
}

QFX_STEPS(56, SinglePrecision56BothDirections) {
  for (bool inverse : {false, true})
    for (unsigned seed : {5u, 6u, 7u}) {
      const std::vector<Cx<float>> x = complex_input<float>(56, 560 * seed);
      expect_steps<float>(inverse, 56, x, steps56_32(inverse, x));
    }
}

// Length 56, double precision, forward: the 7-point modules of the rows b
// (root w7), the 8-point cosine and sine sums of the seven sequences, and
// the output pairs P +/- i*Q.
std::vector<Cx<double>> forward56_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.7071067811865476;
  Seven<double> row[8];
  for (int b = 0; b < 8; ++b) {
    C y[7];
    for (int a = 0; a < 7; ++a) y[a] = x[(8 * a + 7 * b) % 56];
    row[b] = seven(y);
  }
  // Cosine sums C[0..4] and sine sums S[1..3] of a sequence over b.
  struct Eight {
    C c[5], s[4];
    C cos(int q) const { return c[q <= 4 ? q : 8 - q]; }
    C sin(int q) const { return q == 0 || q == 4 ? C{0, 0} : q < 4 ? s[q] : -s[8 - q]; }
  };
  auto eight = [&](auto get) {
    C u[4], e[4];
    for (int c = 0; c < 4; ++c) {
      u[c] = get(c) + get(c + 4);
      e[c] = get(c) - get(c + 4);
    }
    const C t1 = h * e[1], t3 = h * e[3];
    Eight r;
    r.c[0] = (u[0] + u[2]) + (u[1] + u[3]);
    r.c[4] = (u[0] + u[2]) - (u[1] + u[3]);
    r.c[2] = u[0] - u[2];
    r.s[2] = u[1] - u[3];
    r.c[1] = e[0] + (t1 - t3);
    r.c[3] = e[0] - (t1 - t3);
    r.s[1] = e[2] + (t1 + t3);
    r.s[3] = (t1 + t3) - e[2];
    return r;
  };
  std::vector<C> X(56);
  const Eight a0 = eight([&](int b) { return row[b].y0; });
  for (int q = 0; q < 8; ++q) X[7 * q] = plus_i(a0.cos(q), a0.sin(q));
  for (int a = 1; a <= 3; ++a) {
    const Eight A = eight([&](int b) { return row[b].A[a]; }), B = eight([&](int b) { return row[b].B[a]; });
    for (int q = 0; q < 8; ++q) {
      const int k = (8 * a + 7 * q) % 56;
      const C P = q == 0 || q == 4 ? A.cos(q) : A.cos(q) + B.sin(q);
      const C Q = q == 0 || q == 4 ? -B.cos(q) : A.sin(q) - B.cos(q);
      X[k] = plus_i(P, Q);
      X[56 - k] = minus_i(P, Q);
    }
  }
  return X;
}

QFX_STEPS(56, DoublePrecision56Forward) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<double>> x = complex_input<double>(56, 570 * seed);
    expect_steps<double>(false, 56, x, forward56_steps64(x));
  }
}

}  // namespace
