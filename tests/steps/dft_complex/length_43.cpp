// Complex DFT of length 43: in single precision the kernel of 42
// (GoodThomas_7x2x3) as the first inner DFT, then the written steps, bit for
// bit; in double precision bin zero as the kernel of 42 plus x[0].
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
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_inner_kernels.h"

namespace {

// DirectSymmetric_7 of the 42-point kernel with the root w7^6:
// u1 = y1 + y6, d1 = y1 - y6, u2 = y5 + y2, e2 = y5 - y2, u3 = y4 + y3,
// e3 = y4 - y3; C0 = ((u2 + u3) + u1) + y0; C1 = ((c1*u1 + y0) - c2*u2) - c3*u3;
// C2 = ((y0 - c2*u1) - c3*u2) + c1*u3; C3 = ((y0 - c3*u1) + c1*u2) - c2*u3;
// T1 = (s2*e2 - s1*d1) + s3*e3; T2 = s2*d1 + (s3*e2 + s1*e3);
// T3 = s2*e3 - (s3*d1 + s1*e2); Y1, Y6 = C1 -/+ i*T1, Y2, Y5 = C2 +/- i*T2,
// Y3, Y4 = C3 -/+ i*T3.
std::array<Cf, 7> seven(const std::array<Cf, 7>& y) {
  const float c1 = 0.6234898f, c2 = 0.22252093f, c3 = 0.90096885f;
  const float s1 = 0.7818315f, s2 = 0.9749279f, s3 = 0.43388373f;
  const Cf u1 = y[1] + y[6], d1 = y[1] - y[6], u2 = y[5] + y[2], e2 = y[5] - y[2], u3 = y[4] + y[3], e3 = y[4] - y[3];
  const Cf C0 = ((u2 + u3) + u1) + y[0];
  const Cf C1 = ((c1 * u1 + y[0]) - c2 * u2) - c3 * u3;
  const Cf C2 = ((y[0] - c2 * u1) - c3 * u2) + c1 * u3;
  const Cf C3 = ((y[0] - c3 * u1) + c1 * u2) - c2 * u3;
  const Cf T1 = (s2 * e2 - s1 * d1) + s3 * e3;
  const Cf T2 = s2 * d1 + (s3 * e2 + s1 * e3);
  const Cf T3 = s2 * e3 - (s3 * d1 + s1 * e2);
  using qfxtest::minus_i;
  using qfxtest::plus_i;
  return {C0, minus_i(C1, T1), plus_i(C2, T2), minus_i(C3, T3), plus_i(C3, T3), minus_i(C2, T2), plus_i(C1, T1)};
}

// DirectSymmetric_3 with the root w3^2: S = A1 + A2, E = A1 - A2, H = A0 -
// 0.5*S, D = sin(pi/3)*E; outputs A0 + S, H + i*D, H - i*D.
std::array<Cf, 3> three(Cf A0, Cf A1, Cf A2) {
  const float h = 0.8660254f;
  const Cf S = A1 + A2, E = A1 - A2, H = A0 - 0.5f * S, D = h * E;
  return {A0 + S, qfxtest::plus_i(H, D), qfxtest::minus_i(H, D)};
}

// GoodThomas_3x7x2 on Y: the 3-point modules over Y[3i], Y[3i + 14],
// Y[3i + 28] for i = 0..13; then for each k3 the 7-point modules over the
// columns i = (2*r7 + 7*r2) mod 14 for r2 = 0, 1 and the butterflies across
// r2: Z[(14*k3 + 3*((2*k7 + 7*k2) mod 14)) mod 42].
std::vector<Cf> gt_3x7x2(const std::vector<Cf>& Y) {
  std::array<std::array<Cf, 3>, 14> U;
  for (int i = 0; i < 14; ++i) U[i] = three(Y[3 * i], Y[(3 * i + 14) % 42], Y[(3 * i + 28) % 42]);
  std::vector<Cf> Z(42);
  for (int k3 = 0; k3 < 3; ++k3) {
    std::array<std::array<Cf, 7>, 2> V;
    for (int r2 = 0; r2 < 2; ++r2) {
      std::array<Cf, 7> y;
      for (int r7 = 0; r7 < 7; ++r7) y[r7] = U[(2 * r7 + 7 * r2) % 14][k3];
      V[r2] = seven(y);
    }
    for (int k7 = 0; k7 < 7; ++k7) {
      Z[(14 * k3 + 3 * (2 * k7 % 14)) % 42] = V[0][k7] + V[1][k7];
      Z[(14 * k3 + 3 * ((2 * k7 + 7) % 14)) % 42] = V[0][k7] - V[1][k7];
    }
  }
  return Z;
}
// The first inner DFT is the kernel of length 42 (GoodThomas_7x2x3) bit for
// bit; the second runs its modules in the order 3, 7, 2.
QFX_STEPS(43, KernelOfFortyTwoThenTheWrittenStepsBitForBit) { expect_written_steps(43, 3, gt_3x7x2); }

std::string name(bool inverse, int p) { return qfxtest::complex_dft_name(inverse, p, false); }

// The fold and forward stage of 43 is the forward kernel of length 42 on
// a[q] = x[3^q mod 43] before its output pairs: its bin 0 (the sum of the
// a[q] in the kernel's order) plus x[0] is X[0] of 43, bit for bit, in both
// directions.
QFX_STEPS(43, BinZeroIsTheKernelOfFortyTwoPlusX0) {
  for (unsigned seed = 0; seed < 6; ++seed) {
    const std::vector<double> x = interleaved_input<double>(43, 313 + seed);
    std::vector<double> a(84);
    long n = 1;
    for (int q = 0; q < 42; ++q, n = n * 3 % 43) {
      a[2 * q] = x[2 * n];
      a[2 * q + 1] = x[2 * n + 1];
    }
    const std::vector<double> A = run_complex<double>(false, 42, a, 8);
    for (bool inverse : {false, true}) {
      const std::vector<double> y = run_complex<double>(inverse, 43, x, 8);
      EXPECT_TRUE(same_bits(y[0], x[0] + A[0])) << name(inverse, 43) << " seed " << seed;
      EXPECT_TRUE(same_bits(y[1], x[1] + A[1])) << name(inverse, 43) << " seed " << seed;
    }
  }
}

}  // namespace
