// Complex DFT of length 36: the exact values, the scale step, the conjugated
// roots and real inputs, and the forward kernels' written steps in both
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
#include "step_names.h"
#include "steps.h"

namespace {

// Forward 36 in single precision: Butterflies_4 on the columns, then
// CooleyTukey_3x3 with the root w9^4 on every row, every step as written.
std::vector<Cx<float>> forward36_steps32(const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  const float half = 0.5f, h = rounded<float>(qfxtest::sin_ext(kPi / 3));
  auto twiddle = [](C a, int e) {
    const float c = rounded<float>(qfxtest::cos_ext(2 * kPi * e / 9)), d = rounded<float>(-qfxtest::sin_ext(2 * kPi * e / 9));
    return C{a.re * c - a.im * d, a.re * d + a.im * c};
  };
  C Y[4][9];
  for (int n2 = 0; n2 < 9; ++n2) {
    C a[4];
    for (int n1 = 0; n1 < 4; ++n1) a[n1] = x[(9 * n1 + 4 * n2) % 36];
    const C S02 = a[0] + a[2], D02 = a[0] - a[2], S13 = a[1] + a[3], D13 = a[1] - a[3];
    Y[0][n2] = S02 + S13;
    Y[2][n2] = S02 - S13;
    Y[1][n2] = minus_i(D02, D13);
    Y[3][n2] = plus_i(D02, D13);
  }
  auto three = [&](C a0, C a1, C a2, C o[3]) {
    const C A = a1 + a2, B = a1 - a2, H = a0 - half * A, V = h * B;
    o[0] = a0 + A;
    o[1] = minus_i(H, V);
    o[2] = plus_i(H, V);
  };
  std::vector<C> X(36);
  for (int k1 = 0; k1 < 4; ++k1) {
    const C* y = Y[k1];
    C Z[3][3];
    for (int c = 0; c < 3; ++c) three(y[c], y[c + 3], y[c + 6], Z[c]);
    Z[1][1] = twiddle(Z[1][1], 4);
    Z[1][2] = twiddle(Z[1][2], 8);
    Z[2][1] = twiddle(Z[2][1], 8);
    Z[2][2] = twiddle(Z[2][2], 7);
    for (int m = 0; m < 3; ++m) {
      C o[3];
      three(Z[0][m], Z[1][m], Z[2][m], o);
      for (int k2 = 0; k2 < 3; ++k2) X[(9 * k1 + 4 * (m + 3 * k2)) % 36] = o[k2];
    }
  }
  return X;
}

QFX_STEPS(36, ForwardOf36InSinglePrecision) {
  qfxtest::steps::expect_forward_steps_on_four_inputs<float>(36, forward36_steps32);
}

template <class T>
void check_impulse_36() {
  // x[0] = 1: every output is (s, +0.0) exactly; an all-zero input gives
  // +0.0 in every part.
  std::vector<T> x(72, T(0));
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> z = run_complex<T>(inverse, 36, x, flag);
      for (int i = 0; i < 72; ++i)
        EXPECT_TRUE(same_bits(z[i], T(+0.0))) << complex_dft_name(inverse, 36, sizeof(T) == 4) << " zero input, scalar " << i;
      std::vector<T> e = x;
      e[0] = 1;
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 36);
      const std::vector<T> y = run_complex<T>(inverse, 36, e, flag);
      for (int k = 0; k < 36; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], s)) << complex_dft_name(inverse, 36, sizeof(T) == 4) << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], T(+0.0))) << complex_dft_name(inverse, 36, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
}

QFX_STEPS(36, ImpulseAndZeroInputAreExact) {
  check_impulse_36<float>();
  check_impulse_36<double>();
}

QFX_STEPS(36, ScaleIsOneMultiplicationByTheStoredValue) {
  qfxtest::expect_scale_is_the_last_step<float>(36, 91 + 36);
  qfxtest::expect_scale_is_the_last_step<double>(36, 91 + 36);
}

template <class T>
void check_conjugated_36() {
  // The inverse kernel is the forward kernel with every root conjugated:
  // on the conjugated input the forward kernel gives the conjugated inverse
  // outputs, bit for bit (random inputs: no exact cancellation to zero).
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = interleaved_input<T>(36, 90 * seed);
    std::vector<T> xc = x;
    for (int j = 0; j < 36; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, 36, xc, ff), b = run_complex<T>(true, 36, x, fi);
      for (int k = 0; k < 36; ++k) {
        EXPECT_TRUE(same_bits(b[2 * k], f[2 * k])) << complex_dft_name(true, 36, sizeof(T) == 4) << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(b[2 * k + 1], T(-f[2 * k + 1]))) << complex_dft_name(true, 36, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
  }
}

QFX_STEPS(36, InverseIsTheForwardKernelWithConjugatedRoots) {
  check_conjugated_36<float>();
  check_conjugated_36<double>();
}

// Forward 36 in double precision, in its real-coefficient form: the rows
// Y[0], Y[2], D02, D13; on each the chains 0 and 1 of the 9-point module,
// outputs as P + i*q; rows 1 and 3 joined from D02 and D13.
std::vector<Cx<double>> forward36_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double half = 0.5, h = rounded<double>(qfxtest::sin_ext(kPi / 3));
  const double ca = rounded<double>(qfxtest::cos_ext(kPi / 9)), sa = rounded<double>(qfxtest::sin_ext(kPi / 9));
  const double cb = rounded<double>(qfxtest::cos_ext(2 * kPi / 9)), sb = rounded<double>(qfxtest::sin_ext(2 * kPi / 9));
  C rows[4][9];  // Y[0], Y[2], D02, D13
  for (int n2 = 0; n2 < 9; ++n2) {
    C a[4];
    for (int n1 = 0; n1 < 4; ++n1) a[n1] = x[(9 * n1 + 4 * n2) % 36];
    const C S02 = a[0] + a[2], D02 = a[0] - a[2], S13 = a[1] + a[3], D13 = a[1] - a[3];
    rows[0][n2] = S02 + S13;
    rows[1][n2] = S02 - S13;
    rows[2][n2] = D02;
    rows[3][n2] = D13;
  }
  C P[4][9], q[4][9];
  for (int r = 0; r < 4; ++r) {
    const C* y = rows[r];
    C Z0[3], H[3], V[3];
    for (int c = 0; c < 3; ++c) {
      const C A = y[c + 3] + y[c + 6], B = y[c + 3] - y[c + 6];
      Z0[c] = y[c] + A;
      H[c] = y[c] - half * A;
      V[c] = h * B;
    }
    {
      const C TA = Z0[1] + Z0[2], TB = Z0[1] - Z0[2];
      const C TH = Z0[0] - half * TA, U = h * TB;
      P[r][0] = Z0[0] + TA;
      q[r][0] = C{0, 0};
      P[r][3] = TH;
      q[r][3] = -U;
      P[r][6] = TH;
      q[r][6] = U;
    }
    // T[c][1] = (H - i*V)*(cos(phi) - i*sin(phi)), phi = 8pi/9 and 16pi/9.
    const C re1 = (-ca) * H[1] - sa * V[1], q1 = -(sa * H[1] + (-ca) * V[1]);
    const C re2 = cb * H[2] - (-sb) * V[2], q2 = -((-sb) * H[2] + cb * V[2]);
    const C re0 = H[0], q0 = -V[0];
    const C TAr = re1 + re2, TBr = re1 - re2, TAq = q1 + q2, TBq = q1 - q2;
    const C THr = re0 - half * TAr, THq = q0 - half * TAq, Ur = h * TBr, Uq = h * TBq;
    P[r][1] = re0 + TAr;
    q[r][1] = q0 + TAq;
    P[r][4] = THr + Uq;
    q[r][4] = THq - Ur;
    P[r][7] = THr - Uq;
    q[r][7] = THq + Ur;
    for (int k : {1, 4, 7}) {
      P[r][9 - k] = P[r][k];
      q[r][9 - k] = -q[r][k];
    }
  }
  std::vector<C> X(36);
  for (int k9 = 0; k9 < 9; ++k9) {
    X[(4 * k9) % 36] = plus_i(P[0][k9], q[0][k9]);
    X[(18 + 4 * k9) % 36] = plus_i(P[1][k9], q[1][k9]);
    C Pj, qj;
    if (k9 == 0) {
      Pj = P[2][0];
      qj = -P[3][0];
    } else {
      Pj = P[2][k9] + q[3][k9];
      qj = q[2][k9] - P[3][k9];
    }
    X[(9 + 4 * k9) % 36] = plus_i(Pj, qj);
    X[(27 + 4 * ((9 - k9) % 9)) % 36] = minus_i(Pj, qj);
  }
  return X;
}

QFX_STEPS(36, ForwardOf36InDoublePrecision) {
  qfxtest::steps::expect_forward_steps_on_four_inputs<double>(36, forward36_steps64);
}

template <class T>
void check_real_input_36() {
  // A real input: X[36 - k] is exactly the conjugate of X[k], both
  // directions.
  for (unsigned seed : {1u, 2u}) {
    std::vector<T> x = interleaved_input<T>(36, 960 + seed);
    for (int j = 0; j < 36; ++j) x[2 * j + 1] = 0;
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_complex<T>(inverse, 36, x, flag);
        for (int k = 1; k < 36; ++k) {
          EXPECT_TRUE(same_bits(y[2 * k], y[2 * (36 - k)])) << complex_dft_name(inverse, 36, false) << " Re X[" << k << "]";
          EXPECT_EQ(y[2 * k + 1], -y[2 * (36 - k) + 1]) << complex_dft_name(inverse, 36, false) << " Im X[" << k << "]";
        }
      }
  }
}

QFX_STEPS(36, RealInputGivesExactConjugatePairsInDoublePrecision) { check_real_input_36<double>(); }

}  // namespace
