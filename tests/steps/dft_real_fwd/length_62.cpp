// The real forward kernels of length 62 (GoodThomas_31x2_R over the rotated
// 31-point module of rader_prime_factor.h): every output against the written
// steps, zeros, impulses, the alternating and constant inputs, and the
// written form of module 1 told apart from the one of module 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "rader_prime_factor.h"
#include "scale.h"
#include "steps.h"

namespace {

QFX_STEPS(62, KernelsTakeTheWrittenFormWhereAnotherGivesOtherBits) {
  models.expect_told_apart({
      // Module 1 of 62 forms its five zero-frequency sums in double.
      {"62 32f module 1 sums in double", 62, true, Alt::RoundedDc},
  });
}

// GoodThomas_31x2_R with the 31-point module rotated to w31^2 on the even
// and on the odd samples, then the 2-point stage.
QFX_STEPS(62, EveryOutputIsItsWrittenStepBitForBit) {
  for (bool f32 : {true, false})
    models.expect_every_output(62, f32);
}

QFX_STEPS(62, ZerosImpulsesAndAlternatingInput) {
  // +0.0: +0.0 everywhere; -0.0: -0.0 in Re X[0] only; x[0] = 1: s in every
  // real part; x[31] = 1: (-1)^k*s; (-1)^n: 62*s in Re X[31] alone; every
  // other element +0.0, at every flag and in every format.
  const int n = 62;
  for (bool f32 : {true, false})
    for (int32_t flag : qfxtest::kFlags) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      const double all = f32 ? static_cast<double>(62.0f * static_cast<float>(s)) : 62.0 * s;
      for (int in = 0; in < 5; ++in) {
        std::vector<double> x(n, in == 1 ? -0.0 : 0.0);
        if (in == 2) x[0] = 1.0;
        if (in == 3) x[31] = 1.0;
        if (in == 4)
          for (int i = 0; i < n; ++i) x[i] = i % 2 ? -1.0 : 1.0;
        for (Fmt f : kFormats) {
          const std::vector<double> y = run(f, n, f32, x, flag).ccs;
          for (int c = 0; c < 64; ++c) {
            if (f != Fmt::CCS && (c == 1 || c == 63)) continue;  // Im X[0], Im X[31]: CCS only
            double want = 0.0;
            if (in == 1 && c == 0) want = -0.0;
            if ((in == 2 || in == 3) && c % 2 == 0) want = in == 3 && (c / 2) % 2 ? -s : s;
            if (in == 4 && c == 62) want = all;
            EXPECT_TRUE(same_bits(y[c], want)) << qfxtest::packed_name(f) << " input " << in << " flag " << flag
                                               << " element " << c << ": " << y[c];
          }
        }
      }
    }
}

QFX_STEPS(62, ConstantInputs) {
  // Flag 2: Re X[0] = 62*c, exactly +0.0 elsewhere for these constants.
  for (bool f32 : {true, false})
    for (double c : {1.0, -1.0, 3.0, 0.5, 100.0}) {
      const std::vector<double> y = ccs(62, f32, std::vector<double>(62, c), 2);
      EXPECT_TRUE(same_bits(y[0], 62 * c)) << c;
      for (int e = 1; e < 64; ++e) EXPECT_TRUE(same_bits(y[e], 0.0)) << c << (f32 ? " 32f" : " 64f") << " element " << e;
    }
  // Flag 4: 62 times the stored 1/sqrt(62), in the element precision.
  EXPECT_TRUE(same_bits(ccs(62, true, std::vector<double>(62, 1.0), 4)[0], static_cast<double>(7.8740077f)));
  EXPECT_TRUE(same_bits(ccs(62, false, std::vector<double>(62, 1.0), 4)[0], 7.874007874011811));
}

}  // namespace
