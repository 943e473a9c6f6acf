// The real forward kernels of length 58 (over the 29-point module of
// rader_winograd.h): every output against the written steps, zeros, impulses,
// constant and alternating inputs, and the regrouped sums.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_winograd.h"
#include "steps.h"

namespace {


// GoodThomas_2x29_R: both modules are the 29-point module with the root
// w29^2, the rotated spectrum and its eleven regrouped sums.
QFX_STEPS(58, EveryOutputIsItsWrittenStepBitForBit) {
  for (bool f32 : {true, false})
    models.expect_every_output(58, f32);
}

QFX_STEPS(58, ZerosAndImpulses) {
  // +0.0: +0.0 everywhere; -0.0: -0.0 in Re X[0] only. x[0] = 1: s in every
  // real part; x[0] = x[29] = 1: 2*s in the even bins, +0.0 in the odd ones
  // (the difference column is zero); every imaginary part +0.0.
  const int n = 58;
  for (bool f32 : {true, false})
    for (int32_t flag : qfxtest::kFlags) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      for (Fmt f : kFormats) {
        for (double z : {0.0, -0.0}) {
          const std::vector<double> y = run(f, n, f32, std::vector<double>(n, z), flag).ccs;
          for (int c = 0; c < ccs_size(n); ++c)
            EXPECT_TRUE(same_bits(y[c], c == 0 ? z : 0.0)) << qfxtest::packed_name(f) << " zeros " << z << " element " << c;
        }
        for (int pair : {0, 1}) {
          std::vector<double> x(n, 0.0);
          x[0] = 1.0;
          if (pair) x[29] = 1.0;
          const std::vector<double> y = run(f, n, f32, x, flag).ccs;
          for (int k = 0; k <= 29; ++k) {
            const double re = pair ? (k % 2 ? 0.0 : 2 * s) : s;
            EXPECT_TRUE(same_bits(y[2 * k], re)) << qfxtest::packed_name(f) << " pair " << pair << " Re X[" << k << "]";
            EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << qfxtest::packed_name(f) << " pair " << pair << " Im X[" << k << "]";
          }
        }
      }
      // x[1] = 1: X[k] = s*w58^k within rounding, Re X[29] = -s exactly.
      std::vector<double> x(n, 0.0);
      x[1] = 1.0;
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int k = 0; k <= 29; ++k) {
        const qfxtest::Cx w = qfxtest::root(k, n, -1) * static_cast<long double>(s);
        EXPECT_NEAR(y[2 * k], static_cast<double>(w.real()), f32 ? 2e-7 : 2e-15) << "x[1] Re X[" << k << "]";
        EXPECT_NEAR(y[2 * k + 1], static_cast<double>(w.imag()), f32 ? 2e-7 : 2e-15) << "x[1] Im X[" << k << "]";
      }
      EXPECT_TRUE(same_bits(y[58], -s)) << "x[1] Re X[29], flag " << flag;
    }
}

QFX_STEPS(58, ConstantAndAlternatingInputsLeaveResiduesInOneColumn) {
  // Ones at flag 2: Re X[0] = 58, +0.0 in every imaginary part and in the
  // odd bins, residues below 1.1e-15 (not all zero) in Re X[2], ..., Re X[28];
  // (-1)^n the same with the columns exchanged, 58 in Re X[29].
  const int n = 58;
  for (bool f32 : {true, false})
    for (int alt : {0, 1}) {
      std::vector<double> x(n, 1.0);
      if (alt)
        for (int i = 1; i < n; i += 2) x[i] = -1.0;
      const std::vector<double> y = ccs(n, f32, x, 2);
      int residues = 0;
      for (int k = 0; k <= 29; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << "alt " << alt << " Im X[" << k << "]";
        if (k == (alt ? 29 : 0)) {
          EXPECT_TRUE(same_bits(y[2 * k], 58.0)) << "alt " << alt << " Re X[" << k << "]";
        } else if (k % 2 == alt) {
          EXPECT_LT(std::fabs(y[2 * k]), 1.1e-15) << "alt " << alt << " Re X[" << k << "]";
          residues += y[2 * k] != 0;
        } else {
          EXPECT_TRUE(same_bits(y[2 * k], 0.0)) << "alt " << alt << " Re X[" << k << "]";
        }
      }
      EXPECT_GT(residues, 0) << "alt " << alt << (f32 ? " 32f" : " 64f");
    }
  // Flag 4 in 32f: the single product of 58 and the stored single 1/sqrt(58).
  const std::vector<double> y = ccs(n, true, std::vector<double>(n, 1.0), 4);
  EXPECT_TRUE(same_bits(y[0], static_cast<double>(58.0f * 0.13130644f)));
  EXPECT_TRUE(same_bits(ccs(n, false, std::vector<double>(n, 1.0), 4)[0], 58.0 * 0.13130643285972254));
}

QFX_STEPS(58, TheRegroupedSumsAreObservable) {
  // The modules in the association of the kernel of length 29, on the
  // rotated spectrum, give other last bits in some outputs of most inputs.
  for (bool f32 : {true, false}) {
    std::mt19937 gen(5829 + f32);
    int differ = 0;
    for (int trial = 0; trial < 20; ++trial) {
      const std::vector<double> x = qfxtest::step_trial_input(58, f32, gen, 0);
      differ += !qfxtest::bits_equal(ccs(58, f32, x, 2), models.written(58, f32, x, 2, Alt::Plain29));
    }
    EXPECT_GT(differ, 10) << (f32 ? "32f" : "64f");
  }
}

}  // namespace
