// The real forward kernels of length 43 (RaderWinograd_43_R): every output
// against the written steps of rader_prime_factor.h, the values the transform
// fixes, the scale relations, and the written forms told apart from the
// algebraically equal ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "rader_prime_factor.h"
#include "steps.h"

namespace {

QFX_RADER_PRIME_FACTOR_STEPS(43)

QFX_STEPS(43, KernelsTakeTheWrittenFormWhereAnotherGivesOtherBits) {
  models.expect_told_apart({
      // Im W_0(m) kept in double across the sine sums of class 0.
      {"43 32f Im W_0(m) in double", 43, true, Alt::RoundedImU0},
      // The associations of the difference half's classes 0 and 2.
      {"43 64f CC_2, CC_3 of class 0", 43, false, Alt::PlainCC},
      {"43 64f SS_2 of class 2", 43, false, Alt::PlainSS},
  });
}

}  // namespace
