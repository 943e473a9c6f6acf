// Complex DFT of length 31: RaderComplex around GoodThomas_3x5x2 in single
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

// The second inner DFT of 31, GoodThomas_3x5x2: the 3-point modules over
// the bins (3*i, 3*i + 10, 3*i + 20), then for each of their outputs m3 the
// 10-point module GoodThomas_5x2 over i (the 5-point modules of the kernel
// of 30 on the inputs (2*j5 + 5*j2) mod 10, the 2-point modules over j2);
// output m = (10*m3 + 3*m10) mod 30.
std::vector<StepCx<float>> second31(const std::vector<StepCx<float>>& Y) {
  typedef StepCx<float> C;
  const float c1 = static_cast<float>(qfxtest::cos_ext(2 * kPi / 5)), c2 = static_cast<float>(-qfxtest::cos_ext(4 * kPi / 5));
  const float s1 = static_cast<float>(qfxtest::sin_ext(2 * kPi / 5)), s2 = static_cast<float>(qfxtest::sin_ext(4 * kPi / 5));
  C T[3][10];
  for (int i = 0; i < 10; ++i) {
    C o[3];
    three_point(Y[3 * i], Y[(3 * i + 10) % 30], Y[(3 * i + 20) % 30], o);
    for (int m3 = 0; m3 < 3; ++m3) T[m3][i] = o[m3];
  }
  std::vector<C> Z(30);
  for (int m3 = 0; m3 < 3; ++m3) {
    C F[2][5];
    for (int j2 = 0; j2 < 2; ++j2) {
      C a[5];
      for (int j5 = 0; j5 < 5; ++j5) a[j5] = T[m3][(2 * j5 + 5 * j2) % 10];
      const C p1 = a[1] + a[4], p2 = a[2] + a[3], d1 = a[1] - a[4], d2 = a[3] - a[2];
      const C A1 = a[0] + c1 * p1 - c2 * p2, A2 = a[0] - c2 * p1 + c1 * p2;
      const C B1 = s1 * d1 - s2 * d2, B2 = s2 * d1 + s1 * d2;
      F[j2][0] = a[0] + (p1 + p2);
      F[j2][1] = qfxtest::minus_i(A1, B1);
      F[j2][4] = qfxtest::plus_i(A1, B1);
      F[j2][2] = qfxtest::minus_i(A2, B2);
      F[j2][3] = qfxtest::plus_i(A2, B2);
    }
    for (int k5 = 0; k5 < 5; ++k5)
      for (int k2 = 0; k2 < 2; ++k2) {
        const int m10 = (2 * k5 + 5 * k2) % 10;
        Z[(10 * m3 + 3 * m10) % 30] = k2 == 0 ? F[0][k5] + F[1][k5] : F[0][k5] - F[1][k5];
      }
  }
  return Z;
}
QFX_STEPS(31, RaderComplexInBothDirections) { expect_rader_steps(31, second31); }

QFX_STEPS(31, BinZeroIsTheKernelOfLengthPMinusOne) { expect_bin_zero_is_the_kernel_of_length_p_minus_one(31); }

QFX_STEPS(31, MirrorSymmetricInputsGiveEqualOrOppositePairs) { expect_mirror_symmetric_pairs(31); }

}  // namespace
