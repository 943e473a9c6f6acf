// The Hartley kernels of the lengths 13*M, 19*M and 58 (HartleyFromDFT over
// the arrangement GoodThomas_pxM_R or GoodThomas_2x29_R of the real forward
// kernel of the same length): the cosine and sine sums bit for bit those of the real forward
// kernel before its scale step, combined in the element precision (also
// where the single-precision real forward kernels of lengths 39 and 57 scale
// two values still in double); the values the transform fixes (zeros of
// either sign, an impulse at x[0] and at x[N/2], a constant input). Accuracy against the
// definition, the scale step, flags 1 and 2, the contract and the
// interpreter bit test run over every export in their own suites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bits.h"
#include "hartley_kernels.h"
#include "scale.h"

namespace {

namespace hartley = qfxtest::hartley;

const int kLengths[] = {26, 38, 39, 52, 57, 58};

class HartleyRaderFactor : public ::testing::TestWithParam<int> {};

TEST_P(HartleyRaderFactor, ZerosOfEitherSign) {
  hartley::expect_zeros<float>(GetParam());
  hartley::expect_zeros<double>(GetParam());
}

TEST_P(HartleyRaderFactor, ImpulseAtZeroGivesTheScaleExactly) {
  hartley::expect_impulse<float>(GetParam());
  hartley::expect_impulse<double>(GetParam());
}

// All inputs 1 at flag 8: every module's sums cancel exactly (the zero bin
// 1 - (1/(p-1))*(p-1) rounds to 0 in both precisions), so H[0] = N and every
// other output is +0.0.
template <class E>
void expect_constant(int n) {
  const std::vector<E> y = hartley::run<E>(n, std::vector<E>(n, E(1)), 8);
  EXPECT_TRUE(qfxtest::same_bits(y[0], E(n))) << hartley::name_of(n, sizeof(E) == 4) << " H[0] " << y[0];
  for (int k = 1; k < n; ++k)
    EXPECT_TRUE(qfxtest::positive_zero(y[k])) << hartley::name_of(n, sizeof(E) == 4) << " H[" << k << "] " << y[k];
}

TEST_P(HartleyRaderFactor, ConstantInputLeavesOnlyTheZeroBin) {
  if (GetParam() == 58) GTEST_SKIP() << "the 29-point modules leave residues (Length58ConstantInput)";
  expect_constant<float>(GetParam());
  expect_constant<double>(GetParam());
}

// Length 58, all ones at flag 8: H[0] = 58 exactly and +0.0 at every odd k
// (the difference column is zero); the even outputs are zero only up to
// the rounding residues of the 29-point module on the sum column.
template <class E>
void expect_constant58() {
  const std::vector<E> y = hartley::run<E>(58, std::vector<E>(58, E(1)), 8);
  EXPECT_TRUE(qfxtest::same_bits(y[0], E(58))) << "H[0] " << y[0];
  for (int k = 1; k < 58; ++k) {
    if (k % 2) {
      EXPECT_TRUE(qfxtest::positive_zero(y[k])) << "H[" << k << "] " << y[k];
    } else {
      EXPECT_LT(std::fabs(static_cast<double>(y[k])), 4e-15) << "H[" << k << "]";
    }
  }
}

TEST(HartleyRaderFactorValues, Length58ConstantInput) {
  expect_constant58<float>();
  expect_constant58<double>();
}

TEST_P(HartleyRaderFactor, RepeatsTheRealForwardSums) {
  hartley::expect_real_forward_sums<float>(GetParam(), 40);
  hartley::expect_real_forward_sums<double>(GetParam(), 40);
}

// An impulse at x[N/2] of an even length: the element 0 of the second
// module alone, so that H[k] = (-1)^k * s exactly.
template <class E>
void expect_alternating_impulse(int n) {
  for (int32_t flag : {1, 2, 4, 8}) {
    std::vector<E> x(n, E(0));
    x[n / 2] = E(1);
    const std::vector<E> y = hartley::run<E>(n, x, flag);
    const E s = hartley::scale<E>(n, flag);
    for (int k = 0; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(y[k], k % 2 ? -s : s))
          << hartley::name_of(n, sizeof(E) == 4) << " flag " << flag << " H[" << k << "] " << y[k];
  }
}

TEST(HartleyRaderFactorEven, ImpulseAtTheMiddleAlternates) {
  for (int n : {26, 38, 52}) {
    expect_alternating_impulse<float>(n);
    expect_alternating_impulse<double>(n);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyRaderFactor, ::testing::ValuesIn(kLengths),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

}  // namespace
