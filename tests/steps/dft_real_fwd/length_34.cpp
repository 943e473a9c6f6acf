// The real forward kernels of length 34: the checks of rader_factor.h and
// the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_STEPS(34)

QFX_STEPS(34, QuarterTurns) {
  expect_quarter_turns({34, 17, 2});
}

QFX_STEPS(34, AlternatingInputGivesOneBin) { alternating_input_gives_one_bin(34); }

}  // namespace
