// Complex DFT of length 29: RaderComplex around GoodThomas_7x4 in single
// precision against its written steps, the inner kernel in bin zero, and
// the double-precision kernels' output pairs.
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
#include "rader_complex.h"

namespace {

// The 7-point module of the kernel of length 28 with the root w7^r (forward
// sums: t_j, d_j the pair sums and differences; Y0 = y0 + (t1 + (t2 + t3));
// A_j, B_j the cosine and sine sums, output j = A_j - i*B_j, 7 - j =
// A_j + i*B_j for the plain root), outputs in the order of the root w7^r.
std::vector<StepCx<float>> seven_point(const std::vector<StepCx<float>>& y, int r) {
  const long double pi = 3.14159265358979323846264338327950288L;
  auto c = [&](int m) { return static_cast<float>(std::fabs(qfxtest::cos_ext(2 * pi * m / 7))); };
  auto s = [&](int m) { return static_cast<float>(qfxtest::sin_ext(2 * pi * m / 7)); };
  const float c1 = c(1), c2 = c(2), c3 = c(3), s1 = s(1), s2 = s(2), s3 = s(3);
  StepCx<float> t[4], d[4];
  for (int j = 1; j <= 3; ++j) {
    t[j] = y[j] + y[7 - j];
    d[j] = y[j] - y[7 - j];
  }
  StepCx<float> A[4], B[4];
  A[0] = y[0] + (t[1] + (t[2] + t[3]));
  A[1] = y[0] + c1 * t[1] - c2 * t[2] - c3 * t[3];
  A[2] = y[0] - c2 * t[1] - c3 * t[2] + c1 * t[3];
  A[3] = y[0] - c3 * t[1] + c1 * t[2] - c2 * t[3];
  B[1] = s1 * d[1] + s2 * d[2] + s3 * d[3];
  B[2] = s2 * d[1] - (s3 * d[2] + s1 * d[3]);
  B[3] = s3 * d[1] - s1 * d[2] + s2 * d[3];
  std::vector<StepCx<float>> fwd(7);
  fwd[0] = A[0];
  for (int j = 1; j <= 3; ++j) {
    fwd[j] = qfxtest::minus_i(A[j], B[j]);
    fwd[7 - j] = qfxtest::plus_i(A[j], B[j]);
  }
  std::vector<StepCx<float>> out(7);
  for (int k = 0; k < 7; ++k) out[k] = fwd[r * k % 7];
  return out;
}

// The second inner DFT of 29, GoodThomas_7x4: the 7-point modules with the
// root w7^4 over the groups j of each lane k1 (bins (7*k1 + 4*j) mod 28),
// Butterflies_4 with the root i over k1 (a = y0 + y2, b = y0 - y2,
// c = y1 + y3, d = y1 - y3; outputs a + c, b + i*d, a - c, b - i*d);
// output m = (4*m7 + 7*m4) mod 28.
std::vector<StepCx<float>> second29(const std::vector<StepCx<float>>& Y) {
  std::vector<std::vector<StepCx<float>>> U(4);
  for (int k1 = 0; k1 < 4; ++k1) {
    std::vector<StepCx<float>> col(7);
    for (int j = 0; j < 7; ++j) col[j] = Y[(7 * k1 + 4 * j) % 28];
    U[k1] = seven_point(col, 4);
  }
  std::vector<StepCx<float>> Z(28);
  for (int m7 = 0; m7 < 7; ++m7) {
    const StepCx<float> A = U[0][m7] + U[2][m7], B = U[0][m7] - U[2][m7];
    const StepCx<float> C = U[1][m7] + U[3][m7], D = U[1][m7] - U[3][m7];
    const StepCx<float> z[4] = {A + C, qfxtest::plus_i(B, D), A - C, qfxtest::minus_i(B, D)};
    for (int m4 = 0; m4 < 4; ++m4) Z[(4 * m7 + 7 * m4) % 28] = z[m4];
  }
  return Z;
}
QFX_STEPS(29, RaderComplexInBothDirections) { expect_rader_steps(29, second29); }

QFX_STEPS(29, BinZeroIsTheKernelOfLengthPMinusOne) { expect_bin_zero_is_the_kernel_of_length_p_minus_one(29); }

QFX_STEPS(29, MirrorSymmetricInputsGiveEqualOrOppositePairs) { expect_mirror_symmetric_pairs(29); }

}  // namespace
