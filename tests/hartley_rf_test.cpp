// The Hartley kernels of the lengths 13*M (HartleyFromDFT over the
// arrangement GoodThomas_13xM_R of the real forward kernel of the same
// length): the cosine and sine sums bit for bit those of the real forward
// kernel before its scale step, combined in the element precision (also
// where the single-precision real forward kernel of length 39 scales two
// values still in double); the values the transform fixes (zeros of either
// sign, an impulse at x[0], a constant input); and the accuracy the kernels
// promise at every flag. The scale step, flags 1 and 2, the contract and the
// interpreter bit test run over every export in their own suites.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "hartley_kernels.h"
#include "reference.h"
#include "scale.h"

namespace {

namespace hartley = qfxtest::hartley;

const int kLengths[] = {26};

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
// 1 - (1/12)*12 rounds to 0 in both precisions), so H[0] = N and every other
// output is +0.0.
template <class E>
void expect_constant(int n) {
  const std::vector<E> y = hartley::run<E>(n, std::vector<E>(n, E(1)), 8);
  EXPECT_TRUE(qfxtest::same_bits(y[0], E(n))) << hartley::name_of(n, sizeof(E) == 4) << " H[0] " << y[0];
  for (int k = 1; k < n; ++k)
    EXPECT_TRUE(qfxtest::positive_zero(y[k])) << hartley::name_of(n, sizeof(E) == 4) << " H[" << k << "] " << y[k];
}

TEST_P(HartleyRaderFactor, ConstantInputLeavesOnlyTheZeroBin) {
  expect_constant<float>(GetParam());
  expect_constant<double>(GetParam());
}

TEST_P(HartleyRaderFactor, RepeatsTheRealForwardSums) {
  hartley::expect_real_forward_sums<float>(GetParam(), 40);
  hartley::expect_real_forward_sums<double>(GetParam(), 40);
}

// H[k] = sum x[n]*cas(2*pi*n*k/N), the angle reduced as an integer.
std::vector<long double> exact_hartley(const std::vector<double>& x) {
  const long n = static_cast<long>(x.size());
  std::vector<long double> h(n, 0.0L);
  for (long k = 0; k < n; ++k)
    for (long j = 0; j < n; ++j) {
      const qfxtest::Cx w = qfxtest::root(j * k, n, +1);
      h[k] += x[j] * (w.real() + w.imag());
    }
  return h;
}

// For inputs in [-1, 1] the largest deviation from the exact transform stays
// below 2e-7 (32f) and 2e-14 (64f) of the largest output, at every flag.
template <class E>
void expect_accuracy(int n, long double bound) {
  std::mt19937 gen(n * 17 + sizeof(E));
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<E> x(n);
    for (E& v : x) v = static_cast<E>(u(gen));
    const std::vector<long double> exact = exact_hartley(std::vector<double>(x.begin(), x.end()));
    for (int32_t flag : qfxtest::kFlags) {
      const long double s = qfxtest::exact_scale(qfxtest::ScaleFamily::Undirected, flag, n);
      std::vector<long double> want(n);
      for (int k = 0; k < n; ++k) want[k] = exact[k] * s;
      const std::vector<E> y = hartley::run<E>(n, x, flag);
      EXPECT_LT(qfxtest::relative_error(y, want), bound)
          << hartley::name_of(n, sizeof(E) == 4) << " trial " << trial << " flag " << flag;
    }
  }
}

TEST_P(HartleyRaderFactor, StaysWithinTheStatedAccuracy) {
  expect_accuracy<float>(GetParam(), 2e-7L);
  expect_accuracy<double>(GetParam(), 2e-14L);
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyRaderFactor, ::testing::ValuesIn(kLengths),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

}  // namespace
