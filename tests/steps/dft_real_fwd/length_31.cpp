// The real forward kernels of length 31 (RaderWinograd_31_R): every output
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

QFX_RADER_PRIME_FACTOR_STEPS(31)

QFX_STEPS(31, KernelsTakeTheWrittenFormWhereAnotherGivesOtherBits) {
  models.expect_told_apart({
      // Im U(0) kept in double across the two sine products.
      {"31 32f Im U(0) in double", 31, true, Alt::RoundedImU0},
      // The odd group's e2 at m3 = 0 in its own order (in 32f the two orders
      // differ in double but hardly ever after the rounding to single).
      {"31 64f odd e2 at m3 = 0", 31, false, Alt::PlainE2},
      // t10 and t25 from the folded constants.
      {"31 32f folded t10, t25", 31, true, Alt::UnfoldedT},
      {"31 64f folded t10, t25", 31, false, Alt::UnfoldedT},
  });
}

}  // namespace
