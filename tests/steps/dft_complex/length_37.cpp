// Complex DFT of length 37: a constant input, and RaderComplex around
// GoodThomas_9x4 in single precision against its written steps and the
// inner kernel in bin zero.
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

// At 37 the stored C[0] = -1/36 times 36 rounds to -1: a constant input
// leaves Y[0] = 0 and every output but X[0] exactly zero.
QFX_STEPS(37, ConstantInputGivesExactZerosOutsideBinZero) {
  std::vector<float> x(74, 0.0f);
  for (int j = 0; j < 37; ++j) x[2 * j] = 1;
  for (bool inverse : {false, true}) {
    const std::vector<float> y = run_complex<float>(inverse, 37, x, 8);
    EXPECT_EQ(y[0], 37.0f);
    for (int i = 1; i < 74; ++i) EXPECT_EQ(y[i], 0.0f) << name(inverse, 37, true) << " scalar " << i;
    EXPECT_EQ(run_complex<float>(inverse, 37, x, inverse ? 2 : 1)[0], 1.0f) << name(inverse, 37, true);
  }
}

// The second inner DFT of 37, GoodThomas_9x4: in each lane k1 the 9-point
// module CooleyTukey_3x3 with the root w9^4 over the bins (9*k1 + 4*j) mod
// 36 (3-point modules over j = c, c + 3, c + 6, the twiddles w9^4, w9^8,
// w9^8, w9^7, 3-point modules over c, output m + 3*k), then Butterflies_4
// with the plain root over k1 (outputs a + c, b - i*d, a - c, b + i*d);
// output m = (4*m9 + 9*m4) mod 36.
std::vector<StepCx<float>> second37(const std::vector<StepCx<float>>& Y) {
  typedef StepCx<float> C;
  auto twiddle = [](C a, int e) {
    return qfxtest::twiddle(a, static_cast<float>(qfxtest::cos_ext(2 * kPi * e / 9)), static_cast<float>(-qfxtest::sin_ext(2 * kPi * e / 9)));
  };
  C U[4][9];
  for (int k1 = 0; k1 < 4; ++k1) {
    C y[9];
    for (int j = 0; j < 9; ++j) y[j] = Y[(9 * k1 + 4 * j) % 36];
    C Zc[3][3];
    for (int c = 0; c < 3; ++c) three_point(y[c], y[c + 3], y[c + 6], Zc[c]);
    Zc[1][1] = twiddle(Zc[1][1], 4);
    Zc[1][2] = twiddle(Zc[1][2], 8);
    Zc[2][1] = twiddle(Zc[2][1], 8);
    Zc[2][2] = twiddle(Zc[2][2], 7);
    for (int m = 0; m < 3; ++m) {
      C o[3];
      three_point(Zc[0][m], Zc[1][m], Zc[2][m], o);
      for (int k = 0; k < 3; ++k) U[k1][m + 3 * k] = o[k];
    }
  }
  std::vector<C> Z(36);
  for (int m9 = 0; m9 < 9; ++m9) {
    const C A = U[0][m9] + U[2][m9], B = U[0][m9] - U[2][m9];
    const C Cc = U[1][m9] + U[3][m9], D = U[1][m9] - U[3][m9];
    const C z[4] = {A + Cc, qfxtest::minus_i(B, D), A - Cc, qfxtest::plus_i(B, D)};
    for (int m4 = 0; m4 < 4; ++m4) Z[(4 * m9 + 9 * m4) % 36] = z[m4];
  }
  return Z;
}
QFX_STEPS(37, RaderComplexInBothDirections) { expect_rader_steps(37, second37); }

QFX_STEPS(37, BinZeroIsTheKernelOfLengthPMinusOne) { expect_bin_zero_is_the_kernel_of_length_p_minus_one(37); }

}  // namespace
