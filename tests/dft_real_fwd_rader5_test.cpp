// The real forward DFT kernels of length 53 (RaderWinograd_53_R: the
// symmetric pairs, GoodThomas_R 4 x 13 on the Rader sequence with two real
// and one complex 13-point module, the products with the kernel spectrum,
// the even bins by GoodThomas 2 x 13 and the odd bins by the twiddled sums
// and differences, each half through two real-output 13-point modules): the
// values the transform fixes (zeros of either sign, impulses, constant,
// symmetric and antisymmetric inputs), the sign forms of the outputs, the
// scale relations between the flags and the three formats agreeing.
// Accuracy against the reference, the contract and the interpreter bit test
// run over every export in their own suites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "real_forward_kernels.h"
#include "reference.h"

namespace {

using namespace qfxtest::real_forward;
using qfxtest::same_bits;

const int kN = 53;

class RaderRealForward53 : public ::testing::TestWithParam<bool> {};

std::string precision(const ::testing::TestParamInfo<bool>& info) { return info.param ? "32f" : "64f"; }

// v*s rounded once in the element precision.
double times_s(bool f32, double v, int32_t flag) {
  return f32 ? static_cast<double>(static_cast<float>(v) * scale<float>(kN, flag)) : v * scale<double>(kN, flag);
}

// x[0] = v and every other element w: the CCS array the documentation
// gives, Re X[0] = re0, every other real part re, every imaginary part
// +0.0 (also the fourteen written 0 - s*v).
TEST_P(RaderRealForward53, ZerosImpulsesAndConstants) {
  const bool f32 = GetParam();
  for (int32_t flag : qfxtest::kFlags) {
    struct In {
      const char* what;
      double x0, rest, re0, re;
    };
    std::vector<In> ins = {{"+0.0", 0.0, 0.0, 0.0, 0.0},
                           {"-0.0", -0.0, -0.0, -0.0, 0.0},
                           {"impulse 1", 1.0, 0.0, times_s(f32, 1.0, flag), times_s(f32, 1.0, flag)},
                           {"impulse -3.5", -3.5, 0.0, times_s(f32, -3.5, flag), times_s(f32, -3.5, flag)}};
    // Constants whose multiples up to 53*c are exact.
    for (double c : {1.0, -2.5, 7.0}) ins.push_back({"constant", c, c, times_s(f32, kN * c, flag), 0.0});
    for (const In& in : ins) {
      std::vector<double> x(kN, in.rest);
      x[0] = in.x0;
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, kN, f32, x, flag).ccs;
        for (int c = 0; c < ccs_size(kN); ++c) {
          if (!holds(f, kN, c)) continue;
          const double want = c == 0 ? in.re0 : c % 2 == 0 ? in.re : 0.0;
          EXPECT_TRUE(same_bits(y[c], want)) << packed_name(f) << " element " << c << ", " << in.what << " "
                                             << in.rest << ", flag " << flag << ": " << y[c] << " against " << want;
        }
      }
    }
  }
}

// Constants not exact in their multiples: the imaginary parts still exactly
// +0.0 (every pair difference vanishes), the real parts residues of the size
// of the last bit of c.
TEST_P(RaderRealForward53, InexactConstantsKeepZeroImaginaryParts) {
  const bool f32 = GetParam();
  for (double c : {0.1, 0.3}) {
    const double cf = f32 ? static_cast<double>(static_cast<float>(c)) : c;
    const std::vector<double> y = ccs(kN, f32, std::vector<double>(kN, cf), 2);
    EXPECT_NEAR(y[0], kN * cf, (f32 ? 1e-5 : 1e-13) * kN * cf);
    for (int k = 1; k <= kN / 2; ++k) {
      EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << "Im X[" << k << "], c " << c;
      EXPECT_LE(std::fabs(y[2 * k]), (f32 ? 4e-6 : 8e-15) * cf) << "Re X[" << k << "], c " << c;
    }
  }
}

// x[n] = x[53 - n]: every imaginary part exactly +0.0. x[n] = -x[53 - n]:
// every real part, Re X[0] included, exactly s*x[0].
TEST_P(RaderRealForward53, SymmetricAndAntisymmetricInputs) {
  const bool f32 = GetParam();
  std::mt19937 gen(530 + f32);
  for (int trial = 0; trial < 40; ++trial) {
    const bool anti = trial % 2;
    std::vector<double> x = qfxtest::step_trial_input(kN, f32, gen, 0);
    for (int i = 1; i <= kN / 2; ++i) x[kN - i] = anti ? -x[i] : x[i];
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = ccs(kN, f32, x, flag);
      for (int k = 0; k <= kN / 2; ++k) {
        if (anti) EXPECT_TRUE(same_bits(y[2 * k], times_s(f32, x[0], flag))) << "antisymmetric Re X[" << k << "]";
        else EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << "symmetric Im X[" << k << "], flag " << flag;
      }
    }
  }
}

// x[1] = 1: X[k] = exp(-2*pi*i*k/53).
TEST_P(RaderRealForward53, ImpulseAtX1GivesTheRootsOfUnity) {
  const bool f32 = GetParam();
  std::vector<double> x(kN, 0.0);
  x[1] = 1.0;
  const std::vector<double> y = ccs(kN, f32, x, 2);
  for (int k = 0; k <= kN / 2; ++k) {
    const qfxtest::Cx w = qfxtest::root(k, kN, -1);
    const double tol = f32 ? 4e-7 : 2e-15;
    EXPECT_NEAR(y[2 * k], static_cast<double>(w.real()), tol) << "Re X[" << k << "]";
    EXPECT_NEAR(y[2 * k + 1], static_cast<double>(w.imag()), tol) << "Im X[" << k << "]";
  }
}

// No output is scaled in double: flags 2 and 8 agree bit for bit, and the
// output at flag 1 or 4 is the flag-2 output times the stored scale rounded
// once (the forms 0 - s*v and s*(0 - v) agree).
TEST_P(RaderRealForward53, FlagsScaleTheFlagTwoResultOnce) {
  const bool f32 = GetParam();
  std::mt19937 gen(5300 + f32);
  for (int trial = 0; trial < 60; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(kN, f32, gen, trial);
    const std::vector<double> two = ccs(kN, f32, x, 2);
    EXPECT_TRUE(qfxtest::bits_equal(two, ccs(kN, f32, x, 8)));
    for (int32_t flag : {1, 4}) {
      const std::vector<double> y = ccs(kN, f32, x, flag);
      for (int c = 0; c < ccs_size(kN); ++c) {
        if (c == 1) continue;
        EXPECT_TRUE(same_bits(y[c], times_s(f32, two[c], flag))) << "element " << c << ", flag " << flag;
      }
    }
  }
}

// Pack and Perm are identical; CCS holds Re X[0], +0.0, then the Pack
// elements 1..52.
TEST_P(RaderRealForward53, FormatsHoldTheSameValues) {
  const bool f32 = GetParam();
  std::mt19937 gen(53000 + f32);
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(kN, f32, gen, trial);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> c = run(Fmt::CCS, kN, f32, x, flag).raw, p = run(Fmt::Pack, kN, f32, x, flag).raw,
                                m = run(Fmt::Perm, kN, f32, x, flag).raw;
      ASSERT_EQ(c.size(), 54u);
      ASSERT_EQ(p.size(), 53u);
      EXPECT_TRUE(qfxtest::bits_equal(p, m));
      EXPECT_TRUE(same_bits(c[0], p[0]));
      EXPECT_TRUE(same_bits(c[1], 0.0));
      for (int i = 1; i < kN; ++i) EXPECT_TRUE(same_bits(c[i + 1], p[i])) << "element " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Precisions, RaderRealForward53, ::testing::Values(true, false), precision);

}  // namespace
