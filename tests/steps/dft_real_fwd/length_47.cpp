// The real forward kernels of length 47 (RaderWinograd_47_R): the checks
// of rader_squares.h; the even and odd inputs in double precision only (the
// single-precision forward transforms of the squares and the non-squares
// are rounded differently), and the single sum that 7.2e36 leaves finite.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "rader_squares.h"
#include "steps.h"

namespace {

QFX_RADER_SQUARES_STEPS(47)

QFX_STEPS(47, EvenAndOddInputsInDouble) { even_and_odd_inputs(47, false); }

// 7.2e36 in every element overflows nothing: Re X[0] = 7.1999993e36.
QFX_STEPS(47, NoSingleSumOverflowsAt7e36) {
  const std::vector<double> y47 = run32(47, 7.2e36, 1, 7.2e36);
  EXPECT_EQ(y47[0], static_cast<double>(7.1999993e36f));
}

}  // namespace
