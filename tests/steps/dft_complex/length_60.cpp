// Complex DFT of length 60: the kernels' written steps (the single-precision
// kernel nests the 15-point kernel lane by lane), a constant input and the
// alternating sum.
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

// Length 60, single precision: Butterflies_4 on x[c + 15j], the twiddles
// w60^(c*k1) (conjugated in the inverse) as full products in every lane,
// c = 0 alone not multiplied; then in every lane k1 the 15-point kernel of
// the same direction, unscaled (flag 8), on the fifteen twiddled values:
// X[k1 + 4*k2] is its output k2.
std::vector<Cx<float>> steps60_32(bool inverse, const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  C Y[15][4];
  for (int c = 0; c < 15; ++c) {
    const C p = x[c] + x[c + 30], q = x[c] - x[c + 30], r = x[c + 15] + x[c + 45], t = x[c + 15] - x[c + 45];
    Y[c][0] = p + r;
    Y[c][2] = p - r;
    Y[c][1] = inverse ? plus_i(q, t) : minus_i(q, t);
    Y[c][3] = inverse ? minus_i(q, t) : plus_i(q, t);
    if (c == 0) continue;
    for (int k1 = 0; k1 < 4; ++k1) {
      const float sn = sin2pi<float>(c * k1, 60);
      Y[c][k1] = qfxtest::twiddle(Y[c][k1], cos2pi<float>(c * k1, 60) + 0.0f, (inverse ? sn : -sn) + 0.0f);
    }
  }
  std::vector<C> X(60);
  for (int k1 = 0; k1 < 4; ++k1) {
    std::vector<C> y(15);
    for (int c = 0; c < 15; ++c) y[c] = Y[c][k1];
    const std::vector<float> z = run_complex<float>(inverse, 15, interleaved(y), 8);
    for (int k2 = 0; k2 < 15; ++k2) X[k1 + 4 * k2] = C{z[2 * k2], z[2 * k2 + 1]};
  }
  return X;
}

QFX_STEPS(60, SinglePrecision60NestsThe15PointKernelLaneByLane) {
  for (bool inverse : {false, true})
    for (unsigned seed : {5u, 6u, 7u}) {
      const std::vector<Cx<float>> x = complex_input<float>(60, 610 * seed);
      expect_steps<float>(inverse, 60, x, steps60_32(inverse, x));
    }
}

// Length 60, double precision, forward: the 3-point modules T, P, Q; the
// 5-point modules over n2 (RaderWinograd_5 on T, DirectSymmetric_5 on P and
// Q); the fifteen columns (k1, k2) as R + i*J; Butterflies_4 over n3 on R
// and J apart; X = R + i*J.
std::vector<Cx<double>> forward60_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.8660254037844386, sa = 0.9510565162951535, sb = 0.5877852522924731;
  const double rt5q = 0.5590169943749475, cb = 0.8090169943749475, ca = 0.30901699437494745;
  C R[4][3][5], J[4][3][5];  // [n3][k1][k2]
  for (int n3 = 0; n3 < 4; ++n3) {
    C T[5], P[5], Q[5];
    for (int n2 = 0; n2 < 5; ++n2) {
      const int c = (12 * n2 + 15 * n3) % 60;
      const C a = x[c], b = x[(c + 20) % 60], d = x[(c + 40) % 60];
      T[n2] = a + (b + d);
      P[n2] = a - 0.5 * (b + d);
      Q[n2] = h * (b - d);
    }
    struct Five {
      C sum, A[3], B[3];
    };
    auto five = [&](const C* y, bool winograd) {
      const C e1 = y[1] + y[4], e2 = y[2] + y[3], o1 = y[1] - y[4], o2 = y[2] - y[3];
      Five f;
      f.sum = y[0] + (e1 + e2);
      if (winograd) {
        const C m0 = y[0] - 0.25 * (e1 + e2), m1 = rt5q * (e1 - e2);
        f.A[1] = m0 - m1;
        f.A[2] = m0 + m1;
      } else {
        f.A[1] = (y[0] - cb * e1) + ca * e2;
        f.A[2] = (y[0] + ca * e1) - cb * e2;
      }
      f.B[1] = sb * o1 - sa * o2;
      f.B[2] = -(sa * o1 + sb * o2);
      return f;
    };
    const Five t = five(T, true), p = five(P, false), q = five(Q, false);
    const C zero{0, 0};
    R[n3][0][0] = t.sum;
    J[n3][0][0] = zero;
    R[n3][1][0] = R[n3][2][0] = p.sum;
    J[n3][1][0] = q.sum;
    J[n3][2][0] = -q.sum;
    for (int k2 = 1; k2 <= 2; ++k2) {
      R[n3][0][k2] = R[n3][0][5 - k2] = t.A[k2];
      J[n3][0][k2] = -t.B[k2];
      J[n3][0][5 - k2] = t.B[k2];
      R[n3][1][k2] = R[n3][2][5 - k2] = p.A[k2] + q.B[k2];
      J[n3][1][k2] = q.A[k2] - p.B[k2];
      J[n3][2][5 - k2] = -(q.A[k2] - p.B[k2]);
      R[n3][1][5 - k2] = R[n3][2][k2] = p.A[k2] - q.B[k2];
      J[n3][1][5 - k2] = q.A[k2] + p.B[k2];
      J[n3][2][k2] = -(q.A[k2] + p.B[k2]);
    }
  }
  std::vector<C> X(60);
  for (int k1 = 0; k1 < 3; ++k1)
    for (int k2 = 0; k2 < 5; ++k2) {
      auto at = [&](C (*v)[3][5], int n3) { return v[n3][k1][k2]; };
      const C pR = at(R, 0) + at(R, 2), qR = at(R, 0) - at(R, 2), rR = at(R, 1) + at(R, 3), tR = at(R, 1) - at(R, 3);
      const C pJ = at(J, 0) + at(J, 2), qJ = at(J, 0) - at(J, 2), rJ = at(J, 1) + at(J, 3), tJ = at(J, 1) - at(J, 3);
      const C out[4][2] = {{pR + rR, pJ + rJ}, {qR - tJ, qJ + tR}, {pR - rR, pJ - rJ}, {qR + tJ, qJ - tR}};
      for (int k3 = 0; k3 < 4; ++k3) X[(20 * k1 + 12 * k2 + 15 * k3) % 60] = plus_i(out[k3][0], out[k3][1]);
    }
  return X;
}

QFX_STEPS(60, DoublePrecision60Forward) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<double>> x = complex_input<double>(60, 620 * seed);
    expect_steps<double>(false, 60, x, forward60_steps64(x));
  }
}

template <class T>
void constant_input_60() {
  // 1 + 0i everywhere: X[0] = 60*s exactly and every other output exactly
  // zero (the rounded module constants cancel exactly on equal inputs).
  std::vector<T> x(120, T(0));
  for (int j = 0; j < 60; ++j) x[2 * j] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 60);
      const std::vector<T> y = run_complex<T>(inverse, 60, x, flag);
      EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(60) * s))) << label<T>(inverse, 60) << " flag " << flag;
      EXPECT_TRUE(same_bits(y[1], T(+0.0))) << label<T>(inverse, 60) << " flag " << flag;
      for (int i = 2; i < 120; ++i) EXPECT_EQ(y[i], T(0)) << label<T>(inverse, 60) << " flag " << flag << " scalar " << i;
    }
}

QFX_STEPS(60, ConstantInputGivesSixtyTimesTheScaleAndZerosElsewhere) {
  constant_input_60<float>();
  constant_input_60<double>();
}

QFX_STEPS(60, AlternatingSumIsTheMiddleOutput) {
  // X[30] = s*(x[0] - x[1] + x[2] - ... - x[59]) within double rounding.
  const std::vector<double> x = interleaved_input<double>(60, 6060);
  long double re = 0, im = 0;
  for (int j = 0; j < 60; ++j) {
    re += (j % 2 ? -1 : 1) * static_cast<long double>(x[2 * j]);
    im += (j % 2 ? -1 : 1) * static_cast<long double>(x[2 * j + 1]);
  }
  for (bool inverse : {false, true}) {
    const std::vector<double> y = run_complex<double>(inverse, 60, x, 8);
    EXPECT_NEAR(y[60], static_cast<double>(re), 1e-13);
    EXPECT_NEAR(y[61], static_cast<double>(im), 1e-13);
  }
}

}  // namespace
