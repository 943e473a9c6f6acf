// The Hartley kernels of the prime lengths 47 and 59, which take their
// cosine and sine sums from the real-input Rader modules of the real forward
// kernels of the same lengths: the values every length fixes exactly (zeros
// of either sign, an impulse at x[0]), the scale relations between the
// flags, an impulse at x[1] against the cas function, the combined
// spectrum of the real forward kernel repeated in value, and every output bit
// for bit against the written steps evaluated independently
// (tests/support/rader_47_59_steps.h), whose sine branch runs with the
// opposite sign of the real forward kernel's.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "rader_47_59_steps.h"
#include "hartley_kernels.h"
#include "real_steps.h"
#include "reference.h"

namespace {

namespace hk = qfxtest::hartley;

class HartleyPrime3 : public ::testing::TestWithParam<int> {};

TEST_P(HartleyPrime3, ZerosOfEitherSign) {
  hk::expect_zeros<float>(GetParam());
  hk::expect_zeros<double>(GetParam());
}

TEST_P(HartleyPrime3, ImpulseAtZeroGivesTheScaleExactly) {
  hk::expect_impulse<float>(GetParam());
  hk::expect_impulse<double>(GetParam());
}

// Every output against the held-sign evaluation of the kernel's steps, on
// random values, zeros of both signs and mixes of them, at every flag.
template <class E>
void check_written_steps(int n) {
  std::mt19937 gen(300 + n + 7 * sizeof(E));
  for (int trial = 0; trial < 150; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(n, sizeof(E) == 4, gen, trial);
    const std::vector<E> x(xd.begin(), xd.end());
    for (int32_t flag : qfxtest::kFlags) {
      const qfxtest::StepRule<E> rule{hk::scale<E>(n, flag)};
      const std::vector<E> want = qfxtest::rader47_59::hartley_steps<E>(n, x, rule);
      const std::vector<E> got = hk::run<E>(n, x, flag);
      for (int k = 0; k < n; ++k)
        ASSERT_TRUE(qfxtest::same_bits(got[k], want[k])) << hk::name_of(n, sizeof(E) == 4) << " H[" << k << "], flag "
                                                        << flag << ", trial " << trial << ": " << got[k] << " against "
                                                        << want[k];
    }
  }
}

TEST_P(HartleyPrime3, EveryOutputIsItsWrittenStepBitForBit) {
  check_written_steps<float>(GetParam());
  check_written_steps<double>(GetParam());
}

// The sums are those of the real forward kernel, in the same order, the
// sine branch's up to sign: at flag 8 H[k] = Re X[k] - Im X[k] and
// H[N-k] = Re X[k] + Im X[k] in value.
TEST_P(HartleyPrime3, RepeatsTheRealForwardSpectrum) {
  hk::expect_real_forward_sums<float>(GetParam(), 200);
  hk::expect_real_forward_sums<double>(GetParam(), 200);
}

// Flags 1 and 2 both scale by 1/N; flags 4 and 1 are the flag-8 output
// times the stored scale, rounded once in the element precision.
template <class E>
void check_flags(int n) {
  std::mt19937 gen(900 + n);
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(n, sizeof(E) == 4, gen, trial % 4);
    const std::vector<E> x(xd.begin(), xd.end());
    const std::vector<E> one = hk::run<E>(n, x, 8);
    EXPECT_TRUE(qfxtest::bits_equal(hk::run<E>(n, x, 1), hk::run<E>(n, x, 2))) << hk::name_of(n, sizeof(E) == 4);
    for (int32_t flag : {1, 4}) {
      const std::vector<E> y = hk::run<E>(n, x, flag);
      for (int k = 0; k < n; ++k)
        EXPECT_TRUE(qfxtest::same_bits(y[k], E(one[k] * hk::scale<E>(n, flag))))
            << hk::name_of(n, sizeof(E) == 4) << " H[" << k << "], flag " << flag << ", trial " << trial;
    }
  }
}

TEST_P(HartleyPrime3, FlagsScaleTheUnscaledOutputOnce) {
  check_flags<float>(GetParam());
  check_flags<double>(GetParam());
}

template <class E>
void check_cas(int n) {
  std::vector<E> x(n, E(0));
  x[1] = E(1);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<E> y = hk::run<E>(n, x, flag);
    const double s = static_cast<double>(hk::scale<E>(n, flag));
    for (int k = 0; k < n; ++k) {
      const qfxtest::Cx w = qfxtest::root(k, n, 1);
      const double cas = static_cast<double>(w.real() + w.imag());
      EXPECT_NEAR(static_cast<double>(y[k]), s * cas, (sizeof(E) == 4 ? 4e-7 : 2e-15) * s)
          << hk::name_of(n, sizeof(E) == 4) << " H[" << k << "], flag " << flag;
    }
  }
}

TEST_P(HartleyPrime3, ImpulseAtOneGivesTheCasFunction) {
  check_cas<float>(GetParam());
  check_cas<double>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyPrime3, ::testing::Values(47, 59),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

}  // namespace
