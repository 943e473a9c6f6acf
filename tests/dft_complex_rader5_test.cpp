// Double-precision complex DFT kernels of the Rader primes 41, 43, 47, 59 and 61
// (RealCoefficientForm): the exact values and zero signs they give, their
// accuracy against the exact transform, the round trips, the inverse
// against the forward with the index negated, for 43 the bin 0 of the
// forward stage, which is the forward kernel of length 42, and for 47 and
// 59 the odd bins of their convolution, which cancel exactly when the rows
// of the squares and of the non-squares are equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;

std::string name(bool inverse, int p) { return qfxtest::complex_dft_name(inverse, p, false); }

struct Kernel {
  int p;
  // Bound on the error against the exact DFT, relative to the largest
  // output magnitude, for inputs in [-1, 1].
  double accuracy;
  // Every output but X[0] is exactly +0.0 for a constant input (else within
  // double rounding of zero).
  bool constant_cancels;
  // Output pairs (k, p - k) in which the inverse may differ from the
  // mirrored forward in the last bits (some odd-bin sums associated in
  // another order); every other inverse output equals the mirrored forward
  // bit for bit. Empty with `mirror_bitwise` false: any pair may differ.
  bool mirror_bitwise;
  std::vector<int> mirror_rounded;
};

const Kernel kKernels[] = {{41, 1.5e-15, false, false, {}},
                           {43, 1.5e-15, false, false, {}},
                           {47, 2e-15, false, true, {}},
                           {59, 2e-15, false, true, {}},
                           {61, 2e-15, true, true, {10, 14, 28, 30}}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) { return std::to_string(info.param.p); }

class RaderPrime64 : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(RaderPrime64, ImpulseGivesTheScaleAndPositiveZero) {
  qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().p);
}

// Also: the flags of scale 1 (forward 2 and 8, inverse 1 and 8) give the
// same bits.
TEST_P(RaderPrime64, ScaleIsOneMultiplicationByTheStoredValue) {
  qfxtest::expect_scale_is_the_last_step<double>(GetParam().p, 401 + GetParam().p);
}

// x[0] = c, all else 0: every output is s*c rounded once.
TEST_P(RaderPrime64, ImpulseAtZeroIsScaledOnceInEveryOutput) {
  const int p = GetParam().p;
  std::vector<double> x(2 * p, 0.0);
  x[0] = 3.25;
  x[1] = -0.1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, p);
      const std::vector<double> y = run_complex<double>(inverse, p, x, flag);
      for (int k = 0; k < p; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], x[0] * s)) << name(inverse, p) << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], x[1] * s)) << name(inverse, p) << " flag " << flag << " Im X[" << k << "]";
      }
    }
}

// Zeros: every real part r0 and every imaginary part i0 (each +0.0 or
// -0.0) give X[0] = (r0, i0), the sum of the zeros, and +0.0 in every
// other output part, in both directions and at every flag.
TEST_P(RaderPrime64, ZeroInputKeepsItsSignOnlyInBinZero) {
  const int p = GetParam().p;
  for (bool re_neg : {false, true})
    for (bool im_neg : {false, true}) {
      std::vector<double> x(2 * p);
      for (int j = 0; j < p; ++j) {
        x[2 * j] = re_neg ? -0.0 : +0.0;
        x[2 * j + 1] = im_neg ? -0.0 : +0.0;
      }
      for (bool inverse : {false, true})
        for (int32_t flag : qfxtest::kFlags) {
          const std::vector<double> y = run_complex<double>(inverse, p, x, flag);
          for (int i = 0; i < 2 * p; ++i) {
            const bool neg = (i == 0 && re_neg) || (i == 1 && im_neg);
            EXPECT_TRUE(same_bits(y[i], neg ? -0.0 : +0.0))
                << name(inverse, p) << " flag " << flag << " input (" << (re_neg ? "-0" : "+0") << ", "
                << (im_neg ? "-0" : "+0") << "), scalar " << i << " = " << y[i];
          }
        }
    }
}

// x[n] = 1 + i: X[0] = p*s in both parts, rounded once (p exactly at
// s = 1); the other outputs are exactly zero where the
// bin-0 product cancels x[0] exactly, else zero within double rounding.
TEST_P(RaderPrime64, ConstantInputGivesBinZeroExactly) {
  const int p = GetParam().p;
  const std::vector<double> x(2 * p, 1.0);
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, p);
      const std::vector<double> y = run_complex<double>(inverse, p, x, flag);
      const std::string what = name(inverse, p) + " flag " + std::to_string(flag);
      const double want = p * s;
      EXPECT_TRUE(same_bits(y[0], want)) << what << " Re X[0] = " << y[0];
      EXPECT_TRUE(same_bits(y[1], want)) << what << " Im X[0] = " << y[1];
      for (int i = 2; i < 2 * p; ++i) {
        if (GetParam().constant_cancels) EXPECT_TRUE(same_bits(y[i], +0.0)) << what << " scalar " << i << " = " << y[i];
        else EXPECT_LE(std::fabs(y[i]), 1e-15 * p * s) << what << " scalar " << i;
      }
    }
}

// x[1] = 1: X[k] = exp(-+2*pi*i*k/p) at flag 8.
TEST_P(RaderPrime64, ImpulseAtOneGivesTheRoots) {
  const int p = GetParam().p;
  std::vector<double> x(2 * p, 0.0);
  x[2] = 1.0;
  for (bool inverse : {false, true}) {
    const std::vector<double> y = run_complex<double>(inverse, p, x, 8);
    for (int k = 0; k < p; ++k) {
      const qfxtest::Cx w = qfxtest::root(k, p, inverse ? 1 : -1);
      EXPECT_LE(std::fabs(y[2 * k] - static_cast<double>(w.real())), 1e-15) << name(inverse, p) << " Re X[" << k << "]";
      EXPECT_LE(std::fabs(y[2 * k + 1] - static_cast<double>(w.imag())), 1e-15)
          << name(inverse, p) << " Im X[" << k << "]";
    }
  }
}

// ---------------------------------------------------------------- accuracy

// Against the exact DFT at every flag, the exact transform scaled by the
// stored scale value.
TEST_P(RaderPrime64, AgreesWithTheExactTransform) {
  const Kernel& kr = GetParam();
  const int p = kr.p;
  for (unsigned seed = 0; seed < 8; ++seed) {
    const std::vector<double> v = interleaved_input<double>(p, 53 * p + seed);
    std::vector<qfxtest::Cx> x(p);
    for (int j = 0; j < p; ++j) x[j] = qfxtest::Cx(v[2 * j], v[2 * j + 1]);
    for (bool inverse : {false, true}) {
      const std::vector<qfxtest::Cx> exact = qfxtest::dft(x, inverse ? 1 : -1);
      for (int32_t flag : qfxtest::kFlags) {
        const long double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, p);
        const std::vector<double> y = run_complex<double>(inverse, p, v, flag);
        std::vector<qfxtest::Cx> got(p), want(p);
        for (int k = 0; k < p; ++k) {
          got[k] = qfxtest::Cx(y[2 * k], y[2 * k + 1]);
          want[k] = s * exact[k];
        }
        EXPECT_LT(qfxtest::relative_error(got, want), kr.accuracy) << name(inverse, p) << " flag " << flag;
      }
    }
  }
}

// The forward and the inverse at the flag pairs (1, 1), (2, 2) and (4, 4)
// give the input back.
TEST_P(RaderPrime64, RoundTripGivesTheInputBack) {
  const int p = GetParam().p;
  const std::vector<double> x = interleaved_input<double>(p, 7 * p);
  for (int32_t flag : {1, 2, 4}) {
    const std::vector<double> back = run_complex<double>(true, p, run_complex<double>(false, p, x, flag), flag);
    for (int i = 0; i < 2 * p; ++i) EXPECT_LE(std::fabs(back[i] - x[i]), 2e-15) << "flag " << flag << " scalar " << i;
  }
}

// The inverse at a scale value equals the forward at the same value with
// the index negated: inverse flags 2, 4, 1, 8 against forward 1, 4, 2, 8.
// X[0] agrees bit for bit, the others within 4e-16 of the largest output
// magnitude, and bit for bit outside the pairs the kernel names.
TEST_P(RaderPrime64, InverseIsTheForwardWithTheIndexNegated) {
  const Kernel& kr = GetParam();
  const int p = kr.p;
  const int32_t inv_flags[] = {2, 4, 1, 8}, fwd_flags[] = {1, 4, 2, 8};
  for (unsigned seed = 0; seed < 6; ++seed) {
    const std::vector<double> x = interleaved_input<double>(p, 71 * p + seed);
    for (int f = 0; f < 4; ++f) {
      const std::vector<double> inv = run_complex<double>(true, p, x, inv_flags[f]);
      const std::vector<double> fwd = run_complex<double>(false, p, x, fwd_flags[f]);
      double big = 0;
      for (double v : fwd) big = std::max(big, std::fabs(v));
      for (int k = 0; k < p; ++k) {
        const bool rounded =
            !kr.mirror_bitwise || std::count(kr.mirror_rounded.begin(), kr.mirror_rounded.end(), std::min(k, p - k)) > 0;
        for (int part = 0; part < 2; ++part) {
          const double a = inv[2 * k + part], b = fwd[2 * ((p - k) % p) + part];
          const std::string what = name(true, p) + " flag " + std::to_string(inv_flags[f]) + " X[" + std::to_string(k) +
                                   "] part " + std::to_string(part);
          if (k == 0 || !rounded) EXPECT_TRUE(same_bits(a, b)) << what << ": " << a << " vs " << b;
          else EXPECT_LE(std::fabs(a - b), 4e-16 * big) << what;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, RaderPrime64, ::testing::ValuesIn(kKernels), kernel_label);

// ---------------------------------------------------------------- length 43

// The fold and forward stage of 43 is the forward kernel of length 42 on
// a[q] = x[3^q mod 43] before its output pairs: its bin 0 (the sum of the
// a[q] in the kernel's order) plus x[0] is X[0] of 43, bit for bit, in both
// directions.
TEST(RaderWinograd43, BinZeroIsTheKernelOfFortyTwoPlusX0) {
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

// ------------------------------------------------------------ lengths 47, 59

// A real constant input puts equal values into the row of the squares and
// into the row of the non-squares: their transforms are the same nodes, so
// the odd bins of the convolution (the differences of the two rows) and with
// them every sine part are exactly zero. Every imaginary output part is
// +0.0, at every flag and in both directions.
TEST(RaderWinogradSquareRows, EqualRowsCancelTheSineParts) {
  for (int p : {47, 59})
    for (double v : {1.0, -0.375}) {
      std::vector<double> x(2 * p, 0.0);
      for (int j = 0; j < p; ++j) x[2 * j] = v;
      for (bool inverse : {false, true})
        for (int32_t flag : qfxtest::kFlags) {
          const std::vector<double> y = run_complex<double>(inverse, p, x, flag);
          const double s = qfxtest::stored_scale<double>(scale_family(inverse), flag, p);
          EXPECT_TRUE(same_bits(y[0], p * v * s)) << name(inverse, p) << " flag " << flag << " Re X[0]";
          for (int k = 0; k < p; ++k)
            EXPECT_TRUE(same_bits(y[2 * k + 1], +0.0)) << name(inverse, p) << " flag " << flag << " Im X[" << k << "]";
        }
    }
}

// x[n] = 1 on the squares modulo p, 0 elsewhere: X[0] = (p - 1)/2 exactly
// and X[k] = (-1 -+ chi(k)*i*sqrt(p))/2 (chi(k) = 1 for a square k, -1
// otherwise; -+ forward, inverse), the Gauss sums of p = 3 mod 4. Only the
// bin (p - 1)/2 of the convolution and its multiplier sqrt(p)/(p - 1) carry
// the sign of chi.
TEST(RaderWinogradSquareRows, SquaresGiveTheGaussSums) {
  for (int p : {47, 59}) {
    std::vector<double> x(2 * p, 0.0);
    std::vector<int> chi(p, -1);
    for (long n = 1; n < p; ++n) chi[n * n % p] = 1;
    for (int n = 1; n < p; ++n)
      if (chi[n] > 0) x[2 * n] = 1.0;
    for (bool inverse : {false, true}) {
      const std::vector<double> y = run_complex<double>(inverse, p, x, 8);
      EXPECT_TRUE(same_bits(y[0], (p - 1) / 2.0)) << name(inverse, p);
      EXPECT_TRUE(same_bits(y[1], +0.0)) << name(inverse, p);
      const long double root = std::sqrt(static_cast<long double>(p));
      for (int k = 1; k < p; ++k) {
        const long double im = (inverse ? 1 : -1) * chi[k] * root / 2;
        EXPECT_LE(std::fabs(y[2 * k] + 0.5L), 4e-15L) << name(inverse, p) << " Re X[" << k << "]";
        EXPECT_LE(std::fabs(y[2 * k + 1] - im), 4e-15L) << name(inverse, p) << " Im X[" << k << "]";
      }
    }
  }
}

}  // namespace
