// The real forward kernels of length 41 (RaderWinograd_41_R): every output
// against the written steps of rader_even_odd_bins.h, the values the transform
// fixes, the scale relations, and the written forms told apart from the
// algebraically equal ones.
#include <gtest/gtest.h>

#include <vector>

#include "rader_even_odd_bins.h"
#include "steps.h"

namespace {

QFX_RADER_EVEN_ODD_BINS_STEPS(41)

QFX_STEPS(41, KernelsTakeTheWrittenFormWhereAnotherGivesOtherBits) {
  models.expect_told_apart({
      // Cb of the class m0 = -1 with its two products joined first.
      {"41 64f Cb of class -1", 41, false, Alt::Cb41},
      // E2's a in its own association.
      {"41 64f a of E2", 41, false, Alt::E2a41},
  });
}

}  // namespace
