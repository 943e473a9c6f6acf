// The Hartley kernels of the prime lengths 41, 53 and 61: the values every
// length fixes exactly (zeros of either sign, an impulse at x[0], a constant
// input where the arithmetic cancels exactly), partly overlapping arrays,
// and the kernels that take their cosine and sine sums from the real-input
// Rader module of the prime against the real forward kernel of the same
// length, whose combined spectrum they repeat bit for bit outside the sine
// sums they add in another order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "hartley_kernels.h"
#include "qfxsyn.h"
#include "real_steps.h"

namespace {

namespace hk = qfxtest::hartley;

const int kLengths[] = {41, 53, 61};

class HartleyPrime2 : public ::testing::TestWithParam<int> {};

TEST_P(HartleyPrime2, ZerosOfEitherSign) {
  hk::expect_zeros<float>(GetParam());
  hk::expect_zeros<double>(GetParam());
}

// z = x[0], every product and every sine sum is zero.
TEST_P(HartleyPrime2, ImpulseAtZeroGivesTheScaleExactly) {
  hk::expect_impulse<float>(GetParam());
  hk::expect_impulse<double>(GetParam());
}

template <class E>
void check_overlap(int n) {
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  auto fn = reinterpret_cast<Fn>(qfxtest::export_address(hk::name_of(n, sizeof(E) == 4)));
  ASSERT_NE(fn, nullptr);
  std::mt19937 gen(700 + n);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<E> x(n);
  for (E& v : x) v = E(u(gen));
  const std::vector<E> want = hk::run<E>(n, x, 4);
  // dst one element above and one below src, inside one buffer.
  for (int shift : {1, -1}) {
    std::vector<E> buf(n + 2, E(7));
    E* src = buf.data() + 1;
    std::copy(x.begin(), x.end(), src);
    ASSERT_EQ(fn(src, src + shift, 4), QFX_STATUS_OK);
    for (int k = 0; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(src[shift + k], want[k])) << hk::name_of(n, sizeof(E) == 4) << " dst = src"
                                                               << (shift > 0 ? "+1" : "-1") << ": H[" << k << "]";
  }
}

// Every input is read before the first output is written, so dst may
// overlap src partly.
TEST_P(HartleyPrime2, PartlyOverlappingArrays) {
  check_overlap<float>(GetParam());
  check_overlap<double>(GetParam());
}

// x[j] = 1: the transforms of the constant Rader sequence cancel exactly but
// in the zero bin A[0] = p - 1, and z = 1 - A[0]/(p-1) rounds to 0, so every
// output but H[0] is +0.0.
TEST(HartleyPrime2Ones, ConstantInputCancelsExactly) {
  for (int n : {53, 61}) {
    hk::expect_ones<float>(n);
    hk::expect_ones<double>(n);
  }
}

// Flag 4 scales by 1/sqrt(p): an impulse x[0] = 1 gives the stored value in
// every output, 1/sqrt(53) = 0.13736056394868904 in double precision.
TEST(HartleyPrime2Scale, Flag4Of53IsTheReciprocalSquareRoot) {
  std::vector<double> x(53, 0.0);
  x[0] = 1;
  const std::vector<double> y = hk::run<double>(53, x, 4);
  for (int k = 0; k < 53; ++k) EXPECT_EQ(y[k], 0.13736056394868904) << "H[" << k << "]";
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyPrime2, ::testing::ValuesIn(kLengths),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

// ---------------------------------------------------------------- real forward module
//
// At flag 8, H[k] = C[k] + S[k] and H[p-k] = C[k] - S[k] in the element
// precision, with C[k] = Re X[k] and S[k] = -Im X[k] as the real forward
// kernel of the same length and precision stores them in CCS: bit for bit,
// except in the bins whose sine sums the Hartley kernel adds in another
// order. There the terms are the same, so the values agree to the last
// bits; and since the order differs, the double-precision kernel's values do
// differ from the real forward kernel's in some trials.
struct FromRealForward {
  int p;
  std::vector<int> regrouped;  // bins k (1 .. (p-1)/2) whose sine sums differ in order
};

template <class E>
void check_from_real_forward(const FromRealForward& c) {
  const int p = c.p;
  const bool f32 = sizeof(E) == 4;
  const std::string fwd = qfxtest::export_name("DFTFwd_RToCCS", p, f32 ? "32f" : "64f");
  void* fn = qfxtest::export_address(fwd);
  ASSERT_NE(fn, nullptr) << fwd;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  std::vector<int> differed(p, 0);
  std::mt19937 gen(5000 + p);
  const int trials = 200;
  for (int trial = 0; trial < trials; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(p, f32, gen, trial % 4);
    const std::vector<E> x(xd.begin(), xd.end());
    std::vector<E> X(p + 1, E(7));
    ASSERT_EQ(reinterpret_cast<Fn>(fn)(x.data(), X.data(), 8), QFX_STATUS_OK);
    const std::vector<E> H = hk::run<E>(p, x, 8);
    EXPECT_TRUE(qfxtest::same_value(X[0], H[0])) << hk::name_of(p, f32) << " trial " << trial << " H[0]";
    for (int k = 1; 2 * k < p; ++k) {
      const E C = X[2 * k], S = -X[2 * k + 1];
      bool regrouped = false;
      for (int r : c.regrouped) regrouped = regrouped || r == k;
      if (regrouped) {
        const double tol = (f32 ? 1e-6 : 2e-15) * (std::fabs(double(C)) + std::fabs(double(S)) + 1);
        EXPECT_NEAR(double(H[k]), double(E(C + S)), tol) << hk::name_of(p, f32) << " trial " << trial << " H[" << k << "]";
        EXPECT_NEAR(double(H[p - k]), double(E(C - S)), tol)
            << hk::name_of(p, f32) << " trial " << trial << " H[" << p - k << "]";
        if (E(C + S) != H[k] || E(C - S) != H[p - k]) ++differed[k];
        continue;
      }
      if (trial % 4 < 2) {
        EXPECT_TRUE(qfxtest::same_value(E(C + S), H[k])) << hk::name_of(p, f32) << " trial " << trial << " H[" << k << "]";
        EXPECT_TRUE(qfxtest::same_value(E(C - S), H[p - k]))
            << hk::name_of(p, f32) << " trial " << trial << " H[" << p - k << "]";
      } else {
        // Where zeros of either sign meet, the sign of a zero result follows
        // how each kernel orients its differences and writes its outputs
        // (the real forward kernel stores some as 0 - s*v): the values agree.
        EXPECT_EQ(E(C + S), H[k]) << hk::name_of(p, f32) << " trial " << trial << " H[" << k << "]";
        EXPECT_EQ(E(C - S), H[p - k]) << hk::name_of(p, f32) << " trial " << trial << " H[" << p - k << "]";
      }
    }
  }
  if (!f32) {
    for (int r : c.regrouped)
      EXPECT_GT(differed[r], 0) << hk::name_of(p, f32) << " bin " << r << ": the real forward kernel's order";
  }
}

class HartleyPrime2FromRealForward : public ::testing::TestWithParam<FromRealForward> {};

TEST_P(HartleyPrime2FromRealForward, RepeatsTheRealForwardSpectrum) {
  check_from_real_forward<float>(GetParam());
  check_from_real_forward<double>(GetParam());
}

const FromRealForward kFromRealForward[] = {
    {41, {2, 7, 8, 12, 14, 15}},
    {61, {}},
};

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyPrime2FromRealForward, ::testing::ValuesIn(kFromRealForward),
                         [](const ::testing::TestParamInfo<FromRealForward>& i) { return std::to_string(i.param.p); });

}  // namespace
