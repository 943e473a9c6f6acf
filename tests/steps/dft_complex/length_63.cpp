// Complex DFT of length 63: the kernels' written steps, bit for bit, and
// non-finite inputs.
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

// Length 63, single precision: CooleyTukey_3x3 with the root W = w9^7
// (inverse w9^2) on every column, the twiddles W, W^2, W^2, W^4 as full
// products, then the 7-point modules (root w7^2, inverse w7^5) on the rows.
std::vector<Cx<float>> steps63_32(bool inverse, const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  const float h = sin2pi<float>(1, 6);
  auto three = [&](C a0, C a1, C a2, C o[3]) {
    const C p = a1 + a2, q = a1 - a2, t = a0 - 0.5f * p, v = h * q;
    o[0] = a0 + p;
    o[1] = inverse ? plus_i(t, v) : minus_i(t, v);
    o[2] = inverse ? minus_i(t, v) : plus_i(t, v);
  };
  auto w = [&](C a, int e) {
    const float sn = sin2pi<float>(7 * e, 9);
    return qfxtest::twiddle(a, cos2pi<float>(7 * e, 9), inverse ? sn : -sn);
  };
  C Y[7][9];
  for (int n2 = 0; n2 < 7; ++n2) {
    C A[3][3];
    for (int c = 0; c < 3; ++c) {
      const C* y0 = &x[0];
      three(y0[(7 * c + 9 * n2) % 63], y0[(7 * (c + 3) + 9 * n2) % 63], y0[(7 * (c + 6) + 9 * n2) % 63], A[c]);
    }
    A[1][1] = w(A[1][1], 1);
    A[1][2] = w(A[1][2], 2);
    A[2][1] = w(A[2][1], 2);
    A[2][2] = w(A[2][2], 4);
    for (int a = 0; a < 3; ++a) {
      C o[3];
      three(A[0][a], A[1][a], A[2][a], o);
      for (int b = 0; b < 3; ++b) Y[n2][a + 3 * b] = o[b];
    }
  }
  std::vector<C> X(63);
  for (int k1 = 0; k1 < 9; ++k1) {
    C z[7];
    for (int n2 = 0; n2 < 7; ++n2) z[n2] = Y[n2][k1];
    const Seven<float> m = seven(z);
    for (int k2 = 0; k2 < 7; ++k2) X[(7 * k1 + 9 * k2) % 63] = m.out(inverse ? 5 : 2, k2);
  }
  return X;
}

QFX_STEPS(63, SinglePrecision63BothDirections) {
  for (bool inverse : {false, true})
    for (unsigned seed : {5u, 6u, 7u}) {
      const std::vector<Cx<float>> x = complex_input<float>(63, 630 * seed);
      expect_steps<float>(inverse, 63, x, steps63_32(inverse, x));
    }
}

// Length 63, double precision, forward: the 7-point modules of the columns
// (root w7^2) give T, P_k, S_k; CooleyTukey_3x3 (root w9^7) on each gives
// the cosine parts C[0..4] and sine parts Q[1..4]; the joining step.
std::vector<Cx<double>> forward63_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.8660254037844386, t1 = 0.17364817766693036, t2 = 0.984807753012208;
  const double t3 = 0.3420201433256687, t4 = 0.9396926207859084;
  C col[7][9];  // T, P1, S1, P2, S2, P3, S3 over b
  for (int b = 0; b < 9; ++b) {
    C y[7];
    for (int a = 0; a < 7; ++a) y[a] = x[(9 * a + 7 * b) % 63];
    const Seven<double> m = seven(y);
    col[0][b] = m.y0;
    for (int k = 1; k <= 3; ++k) {
      const int j = 2 * k % 7;
      col[2 * k - 1][b] = j <= 3 ? m.A[j] : m.A[7 - j];
      col[2 * k][b] = j <= 3 ? m.B[j] : -m.B[7 - j];
    }
  }
  struct Nine {
    C c[5], q[5];
    C cos(int k) const { return c[k <= 4 ? k : 9 - k]; }
    C sin(int k) const { return k == 0 ? C{0, 0} : k <= 4 ? q[k] : -q[9 - k]; }
  };
  C iq3{0, 0};  // h*(u1 - u2) of the sums
  auto nine = [&](const C* Z, bool sums) {
    C u[3], m[3], e[3];
    for (int c = 0; c < 3; ++c) {
      u[c] = Z[c] + (Z[c + 3] + Z[c + 6]);
      m[c] = Z[c] - 0.5 * (Z[c + 3] + Z[c + 6]);
      e[c] = h * (Z[c + 3] - Z[c + 6]);
    }
    const C r1 = t1 * m[1] + t2 * e[1], q1 = t2 * m[1] - t1 * e[1];
    const C r2 = t3 * e[2] - t4 * m[2], q2 = t3 * m[2] + t4 * e[2];
    Nine n;
    n.c[0] = u[0] + (u[1] + u[2]);
    n.c[3] = u[0] - 0.5 * (u[1] + u[2]);
    n.q[3] = h * (u[1] - u[2]);
    if (sums) iq3 = n.q[3];
    n.c[1] = m[0] + (r1 + r2);
    n.q[1] = e[0] - (q1 + q2);
    const C mm = m[0] - 0.5 * (r1 + r2), g = e[0] + 0.5 * (q1 + q2);
    n.c[4] = mm + h * (q1 - q2);
    n.c[2] = mm - h * (q1 - q2);
    n.q[4] = g + h * (r1 - r2);
    n.q[2] = h * (r1 - r2) - g;
    return n;
  };
  std::vector<C> X(63);
  const Nine T = nine(col[0], true);
  X[0] = T.c[0];
  for (int k2 = 1; k2 <= 4; ++k2) {
    X[7 * k2] = minus_i(T.c[k2], T.q[k2]);
    X[63 - 7 * k2] = plus_i(T.c[k2], T.q[k2]);
  }
  for (int k1 = 1; k1 <= 3; ++k1) {
    const Nine P = nine(col[2 * k1 - 1], false), S = nine(col[2 * k1], false);
    for (int k2 = 0; k2 < 9; ++k2) {
      const int K = (9 * k1 + 7 * k2) % 63;
      const C A = k2 == 0 ? P.cos(0) : P.cos(k2) - S.sin(k2), B = k2 == 0 ? S.cos(0) : P.sin(k2) + S.cos(k2);
      X[K] = minus_i(A, B);
      X[63 - K] = plus_i(A, B);
    }
  }
  return X;
}

QFX_STEPS(63, DoublePrecision63Forward) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<double>> x = complex_input<double>(63, 640 * seed);
    expect_steps<double>(false, 63, x, forward63_steps64(x));
  }
}

template <class T>
void non_finite_63() {
  // A NaN or an infinity in one input element makes every output
  // non-finite (a NaN one: every output NaN in single precision).
  for (int at : {0, 1, 31, 62})
    for (T bad : {std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::infinity()}) {
      std::vector<T> x = interleaved_input<T>(63, 6300 + at);
      x[2 * at + 1] = bad;
      for (bool inverse : {false, true}) {
        const std::vector<T> y = run_complex<T>(inverse, 63, x, 2);
        for (int k = 0; k < 63; ++k) {
          const bool finite = std::isfinite(y[2 * k]) && std::isfinite(y[2 * k + 1]);
          EXPECT_FALSE(finite) << label<T>(inverse, 63) << " input " << at << " X[" << k << "]";
          if (sizeof(T) == 4 && std::isnan(bad)) {
            EXPECT_TRUE(std::isnan(y[2 * k]) || std::isnan(y[2 * k + 1])) << label<T>(inverse, 63) << " X[" << k << "]";
          }
        }
      }
    }
}

QFX_STEPS(63, NonFiniteInputReachesEveryOutput) {
  non_finite_63<float>();
  non_finite_63<double>();
}

}  // namespace
