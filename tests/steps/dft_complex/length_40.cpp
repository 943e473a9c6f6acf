// Complex DFT of length 40: CooleyTukey_10x4 in single precision and
// GoodThomas_8x5 over CooleyTukey_2x4 in double precision; exact values,
// the twin's reads, and every output against the written steps.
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
#include "buffers.h"
#include "complex_kernels.h"
#include "exports.h"
#include "guarded.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "composite.h"

namespace {

template <class T>
void inverse_40_exact() {
  const int n = 40;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, n);
    // All ones: X[0] = 40*s, exactly 0 elsewhere.
    std::vector<T> x(2 * n, T(0));
    for (int j = 0; j < n; ++j) x[2 * j] = 1;
    std::vector<T> y = transform<T>(true, n, x, flag);
    EXPECT_EQ(y[0], static_cast<T>(T(40) * s)) << label<T>(true, n) << " flag " << flag;
    EXPECT_EQ(y[1], T(0)) << label<T>(true, n) << " flag " << flag;
    for (int i = 2; i < 2 * n; ++i) EXPECT_EQ(y[i], T(0)) << label<T>(true, n) << " flag " << flag << " scalar " << i;
    // x[1] = 1: X[10] = i*s, X[20] = -s, X[30] = -i*s exactly.
    x.assign(2 * n, T(0));
    x[2] = 1;
    y = transform<T>(true, n, x, flag);
    const std::array<std::array<T, 3>, 3> want = {{{10, 0, s}, {20, -s, 0}, {30, 0, -s}}};
    for (const auto& w : want) {
      const int k = static_cast<int>(w[0]);
      EXPECT_EQ(y[2 * k], w[1]) << label<T>(true, n) << " flag " << flag << " Re X[" << k << "]";
      EXPECT_EQ(y[2 * k + 1], w[2]) << label<T>(true, n) << " flag " << flag << " Im X[" << k << "]";
    }
  }
}

QFX_STEPS(40, InverseOfOnesAndOfTheSecondImpulse) {
  inverse_40_exact<float>();
  inverse_40_exact<double>();
}
QFX_STEPS(40, TheTwinsReadNothingOutsideTheInput) {
  twin_at_guard_page<float>(40);
  twin_at_guard_page<double>(40);
}

// The 5-point module of both precisions of 40, as the inverse kernels'
// documentation writes it: u1 = z1 + z4, d1 = z1 - z4, u2 = z2 + z3,
// d2 = z3 - z2; V0 = z0 + (u1 + u2); C1 = (z0 - cos(pi/5)*u1) +
// cos(2pi/5)*u2; C2 = (z0 + cos(2pi/5)*u1) - cos(pi/5)*u2; Q1 =
// sin(pi/5)*d1 + sin(2pi/5)*d2; Q2 = sin(2pi/5)*d1 - sin(pi/5)*d2.
template <class T>
struct Five {
  Z<T> V0, C1, C2, Q1, Q2, d1, d2;
};
template <class T>
Five<T> five(const std::array<Z<T>, 5>& z) {
  const T cp = cos_of<T>(1, 10), c2p = cos_of<T>(1, 5), sp = sin_of<T>(1, 10), s2p = sin_of<T>(1, 5);
  const Z<T> u1 = z[1] + z[4], d1 = z[1] - z[4], u2 = z[2] + z[3], d2 = z[3] - z[2];
  return {z[0] + (u1 + u2), (z[0] - cp * u1) + c2p * u2, (z[0] + c2p * u1) - cp * u2, sp * d1 + s2p * d2,
          s2p * d1 - sp * d2, d1, d2};
}

// GoodThomas_5x2, the DFT of length 10 with the direction's root: the
// 5-point modules with the root w5^2 forward (exp(+2pi*i*2/5) inverse) on
// (y0, y2, y4, y6, y8) and (y5, y7, y9, y1, y3): inverse V1, V4 = C1 +/- i*Q1,
// V2, V3 = C2 -/+ i*Q2, forward the conjugate pairing; then
// Y[2a mod 10] = V0[a] + V1[a], Y[(2a + 5) mod 10] = V0[a] - V1[a].
std::array<Z<float>, 10> steps_10(const std::array<Z<float>, 10>& y, bool inverse) {
  std::array<std::array<Z<float>, 5>, 2> V;
  for (int b = 0; b < 2; ++b) {
    std::array<Z<float>, 5> z;
    for (int a = 0; a < 5; ++a) z[a] = y[(2 * a + 5 * b) % 10];
    const Five<float> m = five(z);
    V[b][0] = m.V0;
    V[b][1] = inverse ? plus_i(m.C1, m.Q1) : minus_i(m.C1, m.Q1);
    V[b][4] = inverse ? minus_i(m.C1, m.Q1) : plus_i(m.C1, m.Q1);
    V[b][2] = inverse ? minus_i(m.C2, m.Q2) : plus_i(m.C2, m.Q2);
    V[b][3] = inverse ? plus_i(m.C2, m.Q2) : minus_i(m.C2, m.Q2);
  }
  std::array<Z<float>, 10> Y;
  for (int a = 0; a < 5; ++a) {
    Y[(2 * a) % 10] = V[0][a] + V[1][a];
    Y[(2 * a + 5) % 10] = V[0][a] - V[1][a];
  }
  return Y;
}

// CooleyTukey_10x4: steps_10 on x[c + 4j]; for c = 1, 2, 3 the full twiddle
// products by the nearest floats to cos(2pi*c*k1/40) and -+sin(2pi*c*k1/40)
// (+0.0 for a zero), also for the factors 1 and -+i; the c = 0 values of
// k1 = 8, 9 times 1.0; Butterflies_4 over c: A = T0 + T2, B = T0 - T2,
// C = T1 + T3, D = T1 - T3, X[k1] = A + C, X[k1 + 20] = A - C,
// X[k1 + 10] = B -/+ i*D, X[k1 + 30] = B +/- i*D (forward/inverse).
std::vector<Z<float>> steps_10x4(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<Z<float>, 10>, 4> T;
  for (int c = 0; c < 4; ++c) {
    std::array<Z<float>, 10> y;
    for (int j = 0; j < 10; ++j) y[j] = x[c + 4 * j];
    T[c] = steps_10(y, inverse);
    for (int k1 = 0; k1 < 10; ++k1) {
      if (c == 0) {
        if (k1 >= 8) T[c][k1] = {T[c][k1].re * 1.0f, T[c][k1].im * 1.0f};
        continue;
      }
      const float s = sin_of<float>(static_cast<long>(c) * k1, 40);
      T[c][k1] = twiddle(T[c][k1], cos_of<float>(static_cast<long>(c) * k1, 40), (inverse ? s : -s) + 0.0f);
    }
  }
  std::vector<Z<float>> X(40);
  for (int k1 = 0; k1 < 10; ++k1) {
    const Z<float> A = T[0][k1] + T[2][k1], B = T[0][k1] - T[2][k1], C = T[1][k1] + T[3][k1], D = T[1][k1] - T[3][k1];
    X[k1] = A + C;
    X[k1 + 20] = A - C;
    X[k1 + 10] = inverse ? plus_i(B, D) : minus_i(B, D);
    X[k1 + 30] = inverse ? minus_i(B, D) : plus_i(B, D);
  }
  return X;
}

// GoodThomas_8x5, inverse, as its documentation writes it: column m takes
// y[j] = x[(5j + 8m) mod 40]; CooleyTukey_2x4 with the root exp(+2pi*i*5/8):
// a_j, b_j = y[j] +/- y[j+4]; e = h*b1 - h*b3, f = h*b1 + h*b3; P0 =
// (a0 + a2) + (a1 + a3), P4 = (a0 + a2) - (a1 + a3), P2 = a0 - a2,
// S2 = a1 - a3, P1 = b0 - e, P3 = b0 + e, S1 = b2 - f, S3 = -(b2 + f); then
// the 5-point modules with the root exp(+2pi*i*3/5) over m: rows 0 and 4
// with i*Q1, i*Q2 from the exchanged differences and the signed pairs,
// Z1, Z4 = C1 -/+ i*Q1, Z2, Z3 = C2 +/- i*Q2; rows 1..3 from their P and S
// modules joined crosswise, X[k], X[40 - k] = R +/- i*I.
struct CtEight {
  Z<double> P[5], S[4];  // P0..P4, S1..S3
};
CtEight eight(const std::array<Z<double>, 8>& y) {
  const double h = 0.7071067811865476;
  Z<double> a[4], b[4];
  for (int j = 0; j < 4; ++j) {
    a[j] = y[j] + y[j + 4];
    b[j] = y[j] - y[j + 4];
  }
  const Z<double> hb1 = h * b[1], hb3 = h * b[3], e = hb1 - hb3, f = hb1 + hb3;
  CtEight o;
  o.P[0] = (a[0] + a[2]) + (a[1] + a[3]);
  o.P[4] = (a[0] + a[2]) - (a[1] + a[3]);
  o.P[2] = a[0] - a[2];
  o.S[2] = a[1] - a[3];
  o.P[1] = b[0] - e;
  o.P[3] = b[0] + e;
  o.S[1] = b[2] - f;
  o.S[3] = -(b[2] + f);
  return o;
}

std::vector<Z<double>> steps_8x5_inverse(const std::vector<Z<double>>& x, bool) {
  const double sp = 0.5877852522924731, s2p = 0.9510565162951535;
  std::array<CtEight, 5> col;
  for (int m = 0; m < 5; ++m) {
    std::array<Z<double>, 8> y;
    for (int j = 0; j < 8; ++j) y[j] = x[(5 * j + 8 * m) % 40];
    col[m] = eight(y);
  }
  auto over_m = [&](auto value) {
    std::array<Z<double>, 5> z;
    for (int m = 0; m < 5; ++m) z[m] = value(col[m]);
    return five(z);
  };
  std::vector<Z<double>> X(40);
  for (int k1 : {0, 4}) {
    const Five<double> r = over_m([&](const CtEight& c) { return c.P[k1]; });
    const Z<double> iQ1 = times_ic(r.d1, sp) + times_ic(r.d2, s2p), iQ2 = times_ic(r.d1, s2p) - times_ic(r.d2, sp);
    const std::array<Z<double>, 5> Zk = {r.V0, r.C1 - iQ1, r.C2 + iQ2, r.C2 - iQ2, r.C1 + iQ1};
    for (int k2 = 0; k2 < 5; ++k2) X[(5 * k1 + 8 * k2) % 40] = Zk[k2];
  }
  for (int k1 = 1; k1 <= 3; ++k1) {
    const Five<double> p = over_m([&](const CtEight& c) { return c.P[k1]; });
    const Five<double> s = over_m([&](const CtEight& c) { return c.S[k1]; });
    auto join = [&](int k, Z<double> R, Z<double> I) {
      X[k % 40] = plus_i(R, I);
      X[(40 - k % 40) % 40] = minus_i(R, I);
    };
    join(5 * k1, p.V0, s.V0);
    join(5 * k1 + 8, p.C1 + s.Q1, s.C1 - p.Q1);
    join(5 * k1 + 32, p.C1 - s.Q1, s.C1 + p.Q1);
    join(5 * k1 + 16, p.C2 - s.Q2, s.C2 + p.Q2);
    join(5 * k1 + 24, p.C2 + s.Q2, s.C2 - p.Q2);
  }
  return X;
}
QFX_STEPS(40, CooleyTukey10x4InBothDirections) {
  expect_steps<float>(40, false, steps_10x4);
  expect_steps<float>(40, true, steps_10x4);
}

QFX_STEPS(40, CooleyTukey10x4FirstStageIsTheKernelOf10) {
  // The written GoodThomas_5x2 is the computation of the kernels of 10 before
  // their scale step (forward flag 2, inverse flag 1: the scale 1).
  for (bool inverse : {false, true})
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      const std::vector<Z<float>> x = qfxtest::signed_zero_input<float>(10, 100 + seed);
      std::array<Z<float>, 10> y;
      for (int j = 0; j < 10; ++j) y[j] = x[j];
      const std::array<Z<float>, 10> want = steps_10(y, inverse);
      const std::vector<float> got = transform<float>(inverse, 10, qfxtest::interleaved(x), inverse ? 1 : 2);
      for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(same_bits(got[2 * k], want[k].re)) << label<float>(inverse, 10) << " seed " << seed << " " << k;
        EXPECT_TRUE(same_bits(got[2 * k + 1], want[k].im)) << label<float>(inverse, 10) << " seed " << seed << " " << k;
      }
    }
}

// The forward double kernel is the inverse one mirrored (ConjugatedRoots).
QFX_STEPS(40, GoodThomas8x5OverCooleyTukey2x4) { expect_steps<double>(40, true, steps_8x5_inverse); }
QFX_STEPS(40, GoodThomas8x5EightPointModulesAreTheKernelOf8) {
  // The 8-point module with the root exp(+2pi*i*5/8) (forward: its conjugate)
  // joined, P_k1 + i*S_k1 (forward P_k1 - i*S_k1), is output 5*k1 mod 8 of
  // the kernel of 8 at the scale 1.
  for (bool inverse : {false, true})
    for (unsigned seed : {1u, 3u, 5u}) {
      const std::vector<Z<double>> x = qfxtest::signed_zero_input<double>(8, 200 + seed);
      std::array<Z<double>, 8> y;
      for (int j = 0; j < 8; ++j) y[j] = x[j];
      const CtEight e = eight(y);
      const std::vector<double> got = transform<double>(inverse, 8, qfxtest::interleaved(x), inverse ? 1 : 2);
      for (int k1 = 0; k1 < 8; ++k1) {
        Z<double> want;
        if (k1 == 0 || k1 == 4) want = e.P[k1];
        else if (k1 < 4) want = inverse ? plus_i(e.P[k1], e.S[k1]) : minus_i(e.P[k1], e.S[k1]);
        else want = inverse ? minus_i(e.P[8 - k1], e.S[8 - k1]) : plus_i(e.P[8 - k1], e.S[8 - k1]);
        const int k = (5 * k1) % 8;
        EXPECT_TRUE(same_bits(got[2 * k], want.re)) << label<double>(inverse, 8) << " seed " << seed << " " << k;
        EXPECT_TRUE(same_bits(got[2 * k + 1], want.im)) << label<double>(inverse, 8) << " seed " << seed << " " << k;
      }
    }
}

}  // namespace
