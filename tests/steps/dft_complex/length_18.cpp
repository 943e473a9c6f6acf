// Complex DFT of length 18: CooleyTukey_6x3 (around GoodThomas_3x2, full
// twiddle vectors) in single precision and GoodThomas_9x2 over
// CooleyTukey_3x3 in double precision, every output against the written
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

const PrintedTwiddle kW18[] = {{0, "1", "0"},
                               {1, "0.939692616", "-0.342020154"},
                               {2, "0.766044438", "-0.642787635"},
                               {3, "0.5", "-0.866025388"},
                               {4, "0.173648179", "-0.98480773"},
                               {5, "-0.173648179", "-0.98480773"},
                               {6, "-0.5", "-0.866025388"},
                               {8, "-0.939692616", "-0.342020154"},
                               {10, "-0.939692616", "0.342020154"}};
// CooleyTukey_6x3: GoodThomas_3x2 on x[c + 3j], the full twiddle products
// (bin 0 of c = 1, 2 by 1 and 0; bins 4, 5 of c = 0 by 1.0), the 3-point
// modules over c; X[k1 + 6*k2].
std::vector<Z<float>> steps_6x3(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<Z<float>, 6>, 3> T;
  for (int c = 0; c < 3; ++c) {
    std::array<Z<float>, 6> y;
    for (int j = 0; j < 6; ++j) y[j] = x[c + 3 * j];
    T[c] = gt_3x2(y, inverse ? 5 : 1);
    for (int k = 0; k < 6; ++k) {
      if (c == 0 && k >= 4) T[c][k] = {T[c][k].re * 1.0f, T[c][k].im * 1.0f};
      if (c == 0) continue;
      const Z<float> w = factor(kW18, c * k, inverse);
      T[c][k] = twiddle(T[c][k], w.re, w.im);
    }
  }
  std::vector<Z<float>> X(18);
  for (int k1 = 0; k1 < 6; ++k1) {
    const std::array<Z<float>, 3> o = ds3(T[0][k1], T[1][k1], T[2][k1], inverse ? 2 : 1);
    for (int k2 = 0; k2 < 3; ++k2) X[k1 + 6 * k2] = o[k2];
  }
  return X;
}
// GoodThomas_9x2, forward: columns x[(2*j1 + 9*j2) mod 18], each
// CooleyTukey_3x3 with the root w9^2: the 3-point modules with the root w3^2
// (Z1 = H + i*V); chain 0 on the Z0; output 1 of c = 1 rotated by
// w9^2 = cos(4pi/9) - i*sin(4pi/9): H' = cos*H + sin*V, V' = cos*V - sin*H;
// of c = 2 by w9^4 = -cos(pi/9) - i*sin(pi/9): H' = -(cos*H - sin*V),
// V' = -(cos*V + sin*H); the 3-point level on the H' and on the V' apart,
// joined crosswise. Then Butterflies_2 on the sums and on C and S apart.
std::vector<Z<double>> steps_9x2(const std::vector<Z<double>>& x) {
  const double half = 0.5, h = printed<double>("0.8660254037844386");
  const double c49 = printed<double>("0.17364817766693036"), s49 = printed<double>("0.984807753012208");
  const double s19 = printed<double>("0.3420201433256687"), c19 = printed<double>("0.9396926207859084");
  std::array<Z<double>, 2> sum;
  std::array<std::array<Split, 5>, 2> row;  // [j2][k1], k1 = 1..4
  for (int j2 = 0; j2 < 2; ++j2) {
    Z<double> y[9], Z0[3], H[3], V[3];
    for (int j1 = 0; j1 < 9; ++j1) y[j1] = x[(2 * j1 + 9 * j2) % 18];
    for (int c = 0; c < 3; ++c) {
      const Z<double> A = y[c + 3] + y[c + 6], B = y[c + 3] - y[c + 6];
      Z0[c] = y[c] + A;
      H[c] = y[c] - half * A;
      V[c] = h * B;
    }
    // Chain 0: outputs 0 and 3, 6 = m +/- i*t.
    const Z<double> T = Z0[1] + Z0[2], D = Z0[1] - Z0[2];
    sum[j2] = Z0[0] + T;
    row[j2][3] = {Z0[0] - half * T, h * D, +1};
    // Chain 1.
    const Z<double> a1 = c49 * H[1] + s49 * V[1], b1 = c49 * V[1] - s49 * H[1];
    const Z<double> a2n = c19 * H[2] - s19 * V[2], b2n = c19 * V[2] + s19 * H[2];  // a2 = -a2n, b2 = -b2n
    const Z<double> ta = a1 - a2n, da = a1 + a2n, tb = b1 - b2n, db = b1 + b2n;
    const Z<double> Ya = H[0] + ta, Aa = H[0] - half * ta, Ba = h * da;
    const Z<double> Yb = V[0] + tb, Ab = V[0] - half * tb, Bb = h * db;
    row[j2][1] = {Ya, Yb, +1};        // output 1 = Ya + i*Yb
    row[j2][4] = {Aa - Bb, Ab + Ba, +1};  // output 4
    row[j2][2] = {Aa + Bb, Ab - Ba, -1};  // output 2, the mirror of output 7
  }
  std::vector<Z<double>> X(18);
  X[0] = sum[0] + sum[1];
  X[9] = sum[0] - sum[1];
  for (int k1 = 1; k1 <= 4; ++k1) {
    const Split& a = row[0][k1];
    const Split& b = row[1][k1];
    join(X, (2 * k1) % 18, a.C + b.C, a.S + b.S, a.sigma);
    join(X, (2 * k1 + 9) % 18, a.C - b.C, a.S - b.S, a.sigma);
  }
  return X;
}
QFX_STEPS(18, CooleyTukey6x3InBothDirections) {
  expect_steps<float>(18, false, steps_6x3);
  expect_steps<float>(18, true, steps_6x3);
}

// The inverse double-precision kernel is its forward kernel mirrored (the
// family suite's inverse relations).
std::vector<Z<double>> forward_only_9x2(const std::vector<Z<double>>& x, bool) { return steps_9x2(x); }

QFX_STEPS(18, GoodThomas9x2OverCooleyTukey3x3) { expect_steps<double>(18, false, forward_only_9x2); }

}  // namespace
