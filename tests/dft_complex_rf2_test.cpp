// Complex DFT kernels of the lengths 51, 52, 53 and 57: the exact values and zero
// signs they give, impulses against the roots of unity, accuracy against
// the definition, and each inverse against the conjugated forward.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;

struct Kernel {
  int n;
  bool f32;
  // Largest error of a random input relative to the largest exact output,
  // forward and inverse.
  double fwd_tol, inv_tol;
  // Largest error of an impulse response against s * w^(n*k).
  double impulse_tol;
};

const Kernel kKernels[] = {
    {51, false, 1e-15, 1e-15, 1e-15},
    {51, true, 3e-7, 3e-7, 4e-7},
    {52, false, 6e-16, 6e-16, 1e-15},
    {52, true, 2e-7, 2e-7, 3e-7},
    {53, false, 2e-14, 1e-15, 1e-15},
    {53, true, 3e-7, 3e-7, 4e-7},
    {57, false, 1e-15, 1e-15, 1e-15},
    {57, true, 3e-7, 3e-7, 4e-7},
};

std::string label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

std::string name(bool inverse, const Kernel& k) { return qfxtest::complex_dft_name(inverse, k.n, k.f32); }

class RaderFactorKernel : public ::testing::TestWithParam<Kernel> {};

TEST_P(RaderFactorKernel, ImpulseAtZeroGivesTheScaleAndPositiveZero) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(RaderFactorKernel, ScaleIsTheLastStep) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 811 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 811 + GetParam().n);
}

// x[n] = c for every n, c with few significant bits: X[0] = (N*c)*s rounded
// once, and +0.0 in both parts of every other output (the bin sums cancel
// exactly, and no sum of zeros gives -0.0).
template <class T>
void check_constant_inputs(const Kernel& kr) {
  const int n = kr.n;
  const T values[][2] = {{0, 0}, {1, 0}, {0, 1}, {T(2.5), T(-0.75)}};
  for (const auto& c : values) {
    std::vector<T> x(2 * n);
    for (int j = 0; j < n; ++j) {
      x[2 * j] = c[0];
      x[2 * j + 1] = c[1];
    }
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
        const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
        const std::string what = name(inverse, kr) + " flag " + std::to_string(flag) + " c = (" +
                                 std::to_string(c[0]) + ", " + std::to_string(c[1]) + ")";
        EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(n) * c[0] * s))) << what << " Re X[0] = " << y[0];
        EXPECT_TRUE(same_bits(y[1], static_cast<T>(T(n) * c[1] * s))) << what << " Im X[0] = " << y[1];
        for (int i = 2; i < 2 * n; ++i) EXPECT_TRUE(same_bits(y[i], T(+0.0))) << what << " scalar " << i << " = " << y[i];
      }
  }
}

TEST_P(RaderFactorKernel, ConstantInputGivesBinZeroAloneAndPositiveZeros) {
  if (GetParam().f32) check_constant_inputs<float>(GetParam());
  else check_constant_inputs<double>(GetParam());
}

// x[m] = 1 at one m != 0: X[k] = s * w^(m*k) to rounding, every m, both
// directions, flag 8 and the flag of 1/N.
template <class T>
void check_impulses(const Kernel& kr) {
  const int n = kr.n;
  for (bool inverse : {false, true})
    for (int32_t flag : {8, inverse ? 2 : 1}) {
      const long double s = qfxtest::exact_scale(scale_family(inverse), flag, n);
      for (int m = 1; m < n; ++m) {
        std::vector<T> x(2 * n, T(0));
        x[2 * m] = 1;
        const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
        long double err = 0;
        for (int k = 0; k < n; ++k) {
          const qfxtest::Cx want = s * qfxtest::root(static_cast<long>(m) * k, n, inverse ? 1 : -1);
          err = std::fmax(err, std::abs(qfxtest::Cx(y[2 * k], y[2 * k + 1]) - want));
        }
        EXPECT_LT(err, kr.impulse_tol * s) << name(inverse, kr) << " flag " << flag << " impulse at " << m;
      }
    }
}

TEST_P(RaderFactorKernel, ImpulsesGiveTheRootsOfUnity) {
  if (GetParam().f32) check_impulses<float>(GetParam());
  else check_impulses<double>(GetParam());
}

// Length 52: an impulse at n = 13 or 26 meets only the 4-point stage's
// products by +-1 and +-i and the 13-point modules' input 0, which reaches
// every output through additions of zeros: X[k] = (-+i)^k, (-1)^k exactly at
// flag 8.
template <class T>
void check_quarter_impulses(const Kernel& kr) {
  const int n = kr.n;
  for (bool inverse : {false, true})
    for (int m : {n / 4, n / 2, 3 * n / 4}) {
      std::vector<T> x(2 * n, T(0));
      x[2 * m] = 1;
      const std::vector<T> y = run_complex<T>(inverse, n, x, 8);
      for (int k = 0; k < n; ++k) {
        // w^(m*k) with w = -+i for m = n/4: the power (m/(n/4))*k mod 4.
        const int q = static_cast<int>((static_cast<long>(m / (n / 4)) * k) % 4);
        const int e = inverse ? q : (4 - q) % 4;  // power of +i
        const T re[4] = {1, 0, -1, 0}, im[4] = {0, 1, 0, -1};
        EXPECT_EQ(y[2 * k], re[e]) << name(inverse, kr) << " impulse at " << m << " Re X[" << k << "]";
        EXPECT_EQ(y[2 * k + 1], im[e]) << name(inverse, kr) << " impulse at " << m << " Im X[" << k << "]";
      }
    }
}

TEST_P(RaderFactorKernel, QuarterImpulsesGivePowersOfIExactly) {
  if (GetParam().n % 4 != 0) GTEST_SKIP() << "length not a multiple of 4";
  if (GetParam().f32) check_quarter_impulses<float>(GetParam());
  else check_quarter_impulses<double>(GetParam());
}

// Random inputs against the definition in extended precision.
template <class T>
void check_accuracy(const Kernel& kr) {
  const int n = kr.n;
  for (unsigned seed = 0; seed < 8; ++seed) {
    const std::vector<T> v = qfxtest::interleaved_input<T>(n, 977 * n + seed);
    std::vector<qfxtest::Cx> x(n);
    for (int j = 0; j < n; ++j) x[j] = qfxtest::Cx(v[2 * j], v[2 * j + 1]);
    for (bool inverse : {false, true}) {
      const std::vector<qfxtest::Cx> want = qfxtest::dft(x, inverse ? 1 : -1);
      const std::vector<T> y = run_complex<T>(inverse, n, v, 8);
      std::vector<qfxtest::Cx> got(n);
      for (int k = 0; k < n; ++k) got[k] = qfxtest::Cx(y[2 * k], y[2 * k + 1]);
      EXPECT_LT(qfxtest::relative_error(got, want), inverse ? kr.inv_tol : kr.fwd_tol)
          << name(inverse, kr) << " seed " << seed;
    }
  }
}

TEST_P(RaderFactorKernel, MatchesTheDefinition) {
  if (GetParam().f32) check_accuracy<float>(GetParam());
  else check_accuracy<double>(GetParam());
}

// At flags of equal scale, the inverse of an input is the conjugate of the
// forward of the conjugated input (equal values; a zero may differ in sign).
template <class T>
void check_inverse_is_conjugate_forward(const Kernel& kr) {
  const int n = kr.n;
  const int32_t inv_flags[] = {1, 2, 4, 8}, fwd_flags[] = {2, 1, 4, 8};
  for (unsigned seed = 0; seed < 4; ++seed) {
    const std::vector<T> x = qfxtest::interleaved_input<T>(n, 409 * n + seed);
    std::vector<T> xc = x;
    for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
    for (int f = 0; f < 4; ++f) {
      const std::vector<T> inv = run_complex<T>(true, n, x, inv_flags[f]);
      const std::vector<T> fwd = run_complex<T>(false, n, xc, fwd_flags[f]);
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(inv[2 * k], fwd[2 * k]) << name(true, kr) << " flag " << inv_flags[f] << " Re X[" << k << "]";
        EXPECT_EQ(inv[2 * k + 1], -fwd[2 * k + 1]) << name(true, kr) << " flag " << inv_flags[f] << " Im X[" << k << "]";
      }
    }
  }
}

TEST_P(RaderFactorKernel, InverseIsTheConjugatedForward) {
  if (GetParam().f32) check_inverse_is_conjugate_forward<float>(GetParam());
  else check_inverse_is_conjugate_forward<double>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kernels, RaderFactorKernel, ::testing::ValuesIn(kKernels), label);

}  // namespace
