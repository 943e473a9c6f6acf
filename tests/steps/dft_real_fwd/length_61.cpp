// The real forward kernels of length 61 (RaderWinograd_61_R): every output
// against the written steps of rader_even_odd_bins.h, the values the transform
// fixes, the scale relations, and the written forms told apart from the
// algebraically equal ones.
#include <gtest/gtest.h>

#include <vector>

#include "rader_even_odd_bins.h"
#include "steps.h"

namespace {

QFX_RADER_EVEN_ODD_BINS_STEPS(61)

QFX_STEPS(61, KernelsTakeTheWrittenFormWhereAnotherGivesOtherBits) {
  models.expect_told_apart({
      // The imaginary parts of the 3-point totals of output 0 kept in double.
      {"61 32f J1, J2 of output 0 in double", 61, true, Alt::RoundedJ61},
      // sin(pi/3)*Im Y[10] and Im Y[20] from the folded constants.
      {"61 32f folded bins 10 and 20", 61, true, Alt::UnfoldedQ61},
      {"61 64f folded bins 10 and 20", 61, false, Alt::UnfoldedQ61},
      // The bin-5 twiddle merged with sin(pi/3).
      {"61 32f merged bin 5", 61, true, Alt::Bin5Rotated61},
      {"61 64f merged bin 5", 61, false, Alt::Bin5Rotated61},
  });
}

}  // namespace
