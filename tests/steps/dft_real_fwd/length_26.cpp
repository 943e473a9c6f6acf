// The real forward kernels of length 26: the checks of rader_factor.h and
// the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_STEPS(26)

QFX_STEPS(26, EveryValueAsWrittenBitForBit) {
  for (const Length& L : kLengths)
    if (L.n == 26) every_value_as_written_bit_for_bit(L);
}

QFX_STEPS(26, QuarterTurns) {
  expect_quarter_turns({26, 13, 2});
}

QFX_STEPS(26, AlternatingInputGivesOneBin) { alternating_input_gives_one_bin(26); }

}  // namespace
