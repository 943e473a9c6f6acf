// Complex DFT kernels of the lengths 3 to 7 and 10 to 13: the exact values
// their evaluation orders give, the relations between the forward and the
// inverse kernels, and the scale step.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "scale.h"

namespace {

using qfxtest::same_bits;
using qfxtest::ScaleFamily;

using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::scale_family;

// Each kernel of this group: length, precision, whether its inverse output k
// equals the forward output (N - k) mod N bit for bit.
struct Kernel {
  int n;
  bool f32;
  bool mirror_exact;
};

const Kernel kKernels[] = {
    {3, true, true},   {3, false, true},  {4, true, true},   {4, false, true},  {5, true, true},
    {5, false, true},  {6, true, true},   {6, false, true},  {7, true, true},   {7, false, true},
    {10, true, true},  {10, false, true}, {11, true, true},  {11, false, false}, {12, true, true},
    {12, false, true}, {13, true, true},  {13, false, true},
};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

class SmallKernel : public ::testing::TestWithParam<Kernel> {};

template <class T>
void check_mirror(const Kernel& k) {
  // Flag 8 scales by 1 in both directions; flag 4 by the same 1/sqrt(N).
  for (int32_t flag : {8, 4}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<T> x = interleaved_input<T>(k.n, seed * 31 + k.n);
      const std::vector<T> f = run_complex<T>(false, k.n, x, flag), b = run_complex<T>(true, k.n, x, flag);
      T largest = 0;
      for (T v : f) largest = std::max(largest, std::fabs(v));
      for (int j = 0; j < k.n; ++j) {
        const int m = (k.n - j) % k.n;
        for (int part = 0; part < 2; ++part) {
          const T inv = b[2 * j + part], fwd = f[2 * m + part];
          if (k.mirror_exact)
            EXPECT_TRUE(same_bits(inv, fwd)) << "output " << j << " part " << part << ": " << inv << " vs " << fwd;
          else
            EXPECT_LE(std::fabs(inv - fwd), 4 * std::numeric_limits<T>::epsilon() * largest) << "output " << j;
        }
      }
    }
  }
}

TEST_P(SmallKernel, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  if (GetParam().f32) check_mirror<float>(GetParam());
  else check_mirror<double>(GetParam());
}

template <class T>
void check_scale_step(const Kernel& k) {
  // The scale is the last operation on every value: the flag-8 output times
  // the stored 1/N or 1/sqrt(N), rounded once, is the output of that flag.
  const std::vector<T> x = interleaved_input<T>(k.n, 77 + k.n);
  for (bool inverse : {false, true}) {
    const ScaleFamily fam = inverse ? ScaleFamily::Inverse : ScaleFamily::Forward;
    // The flags of this direction that select 1, 1/N and 1/sqrt(N), 8 aside.
    const int32_t unscaled_flag = qfxtest::first_flag_for(fam, qfx::ScaleOne);
    const int32_t by_n_flag = qfxtest::first_flag_for(fam, qfx::ScaleInvN);
    const int32_t by_root_flag = qfxtest::first_flag_for(fam, qfx::ScaleInvSqrtN);
    const T recip = qfxtest::stored_scale<T>(fam, by_n_flag, k.n);
    const T rsqrt = qfxtest::stored_scale<T>(fam, by_root_flag, k.n);
    const std::vector<T> one = run_complex<T>(inverse, k.n, x, 8);
    const std::vector<T> unscaled = run_complex<T>(inverse, k.n, x, unscaled_flag);
    const std::vector<T> by_n = run_complex<T>(inverse, k.n, x, by_n_flag);
    const std::vector<T> by_root = run_complex<T>(inverse, k.n, x, by_root_flag);
    for (int i = 0; i < 2 * k.n; ++i) {
      EXPECT_TRUE(same_bits(unscaled[i], one[i])) << i;
      EXPECT_TRUE(same_bits(by_n[i], static_cast<T>(one[i] * recip))) << i;
      EXPECT_TRUE(same_bits(by_root[i], static_cast<T>(one[i] * rsqrt))) << i;
    }
  }
}

TEST_P(SmallKernel, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) check_scale_step<float>(GetParam());
  else check_scale_step<double>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lengths, SmallKernel, ::testing::ValuesIn(kKernels), kernel_label);

// ---------------------------------------------------------------- conjugation

template <class T>
void check_conjugation(int n) {
  // inverse(x) = conj(forward(conj(x))) bit for bit, at the same scale.
  std::vector<T> x = interleaved_input<T>(n, 500 + n), xc(x);
  for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
  for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}}) {
    const std::vector<T> f = run_complex<T>(false, n, xc, ff), b = run_complex<T>(true, n, x, fi);
    for (int j = 0; j < n; ++j) {
      EXPECT_TRUE(same_bits(b[2 * j], f[2 * j])) << n << " output " << j;
      EXPECT_TRUE(same_bits(b[2 * j + 1], static_cast<T>(-f[2 * j + 1]))) << n << " output " << j;
    }
  }
}

TEST(Conjugation, InverseIsTheConjugateForwardOfTheConjugateInput) {
  for (int n : {3, 4, 5, 6, 7}) {
    check_conjugation<float>(n);
    check_conjugation<double>(n);
  }
}

// ---------------------------------------------------------------- exact values

TEST(DirectSymmetric3, SinglePrecisionProductIsFormedInDouble) {
  // x = (0, 5, 0): the magnitude 4.330127239227295 is 5*sin(pi/3) formed in
  // double and rounded once (a single product would give 4.330126762390137).
  const std::vector<float> x{0, 0, 5, 0, 0, 0};
  for (bool inverse : {false, true}) {
    const std::vector<float> y = run_complex<float>(inverse, 3, x, 8);
    const float s = inverse ? 1.0f : -1.0f;
    const std::vector<float> want{5, 0, -2.5f, s * 4.330127239227295f, -2.5f, -s * 4.330127239227295f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(y[i], want[i]) << (inverse ? "inverse " : "forward ") << i;
  }
}

TEST(DirectSymmetric3, SecondImpulseGivesTheStoredSine) {
  const double s3 = 0.8660254037844386;
  const std::vector<double> want{1, 0, -0.5, -s3, -0.5, s3};
  const std::vector<double> y64 = run_complex<double>(false, 3, {0, 0, 1, 0, 0, 0}, 8);
  const std::vector<float> y32 = run_complex<float>(false, 3, {0, 0, 1, 0, 0, 0}, 8);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(y64[i], want[i]) << i;
    EXPECT_EQ(y32[i], static_cast<float>(want[i])) << i;
  }
}

TEST(DirectSymmetric5, SinglePrecisionSumsOfProductsAreRoundedOnce) {
  // x = (2, 0, 1, 1, 0): A_1 evaluated in single precision would give
  // 0.3819659948348999.
  const std::vector<float> x{2, 0, 0, 0, 1, 0, 1, 0, 0, 0};
  const float a1 = 0.3819660246372223f, a2 = 2.6180338859558105f;
  const std::vector<float> want{4, 0, a1, 0, a2, 0, a2, 0, a1, 0};
  for (bool inverse : {false, true}) {
    const std::vector<float> y = run_complex<float>(inverse, 5, x, 8);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(y[i], want[i]) << (inverse ? "inverse " : "forward ") << i;
  }
}

TEST(Butterflies4, InverseOfTheSecondImpulseIsExact) {
  // x = (0, 1, 0, 0) with the root +i: (1, i, -1, -i), times the scale.
  for (int32_t flag : {1, 2}) {
    const double s = qfxtest::stored_scale<double>(ScaleFamily::Inverse, flag, 4);
    const std::vector<double> want{s, 0, 0, s, -s, 0, 0, -s};
    const std::vector<double> y64 = run_complex<double>(true, 4, {0, 0, 1, 0, 0, 0, 0, 0}, flag);
    const std::vector<float> y32 = run_complex<float>(true, 4, {0, 0, 1, 0, 0, 0, 0, 0}, flag);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(y64[i], want[i]) << i;
      EXPECT_EQ(y32[i], static_cast<float>(want[i])) << i;
    }
  }
}

TEST(GoodThomas6, SecondImpulseGivesMinusOneAtTheMiddle) {
  const std::vector<double> y64 = run_complex<double>(false, 6, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
  const std::vector<float> y32 = run_complex<float>(false, 6, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
  EXPECT_EQ(y64[6], -1.0);
  EXPECT_EQ(y64[7], 0.0);
  EXPECT_EQ(y32[6], -1.0f);
  EXPECT_EQ(y32[7], 0.0f);
}

// The Rader kernels (single precision 7, 11, 13; double precision 13).
struct Rader {
  int p;
  bool f32;
};
const Rader kRader[] = {{7, true}, {11, true}, {13, true}, {13, false}};

class RaderKernel : public ::testing::TestWithParam<Rader> {};

template <class T>
void check_impulse_at_zero(int p) {
  // x[0] = a, all else 0: every output is exactly a times the scale.
  std::vector<T> x(2 * p, 0);
  x[0] = T(3.25);
  x[1] = T(-1.5);
  for (bool inverse : {false, true})
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<T> y = run_complex<T>(inverse, p, x, flag), one = run_complex<T>(inverse, p, x, 8);
      for (int j = 0; j < p; ++j) {
        EXPECT_EQ(y[2 * j], y[0]) << "output " << j << " flag " << flag;
        EXPECT_EQ(y[2 * j + 1], y[1]) << "output " << j << " flag " << flag;
      }
      EXPECT_EQ(one[0], T(3.25));
      EXPECT_EQ(one[1], T(-1.5));
    }
}

template <class T>
void check_constant_input(int p) {
  // x[n] = 1: X[0] = p and every other output exactly zero.
  std::vector<T> x(2 * p, 0);
  for (int j = 0; j < p; ++j) x[2 * j] = 1;
  for (bool inverse : {false, true}) {
    const std::vector<T> y = run_complex<T>(inverse, p, x, 8);
    EXPECT_EQ(y[0], T(p));
    EXPECT_EQ(y[1], T(0));
    for (int i = 2; i < 2 * p; ++i) EXPECT_EQ(y[i], T(0)) << "scalar " << i;
  }
}

TEST_P(RaderKernel, ImpulseAtZeroReachesEveryOutputExactly) {
  if (GetParam().f32) check_impulse_at_zero<float>(GetParam().p);
  else check_impulse_at_zero<double>(GetParam().p);
}

TEST_P(RaderKernel, ConstantInputGivesExactZerosOutsideBinZero) {
  if (GetParam().f32) check_constant_input<float>(GetParam().p);
  else check_constant_input<double>(GetParam().p);
}

INSTANTIATE_TEST_SUITE_P(Primes, RaderKernel, ::testing::ValuesIn(kRader),
                         [](const auto& info) { return std::to_string(info.param.p) + (info.param.f32 ? "_32fc" : "_64fc"); });

}  // namespace
