// The real forward kernels of length 38: the checks of rader_factor.h and
// the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_STEPS(38)

QFX_STEPS(38, EveryValueAsWrittenBitForBit) {
  for (const Length& L : kLengths)
    if (L.n == 38) every_value_as_written_bit_for_bit(L);
}

QFX_STEPS(38, QuarterTurns) {
  expect_quarter_turns({38, 19, 2});
}

QFX_STEPS(38, AlternatingInputGivesOneBin) { alternating_input_gives_one_bin(38); }

QFX_STEPS(38, CleanConstantInputs) { expect_clean_constants({38, {1, -1, 2.5, 3, 7}}); }

QFX_STEPS(38, ConstantInputAtFlag4) { expect_flag4_bin_zero(Dc{38, 6.164414002968977, 6.164414f}); }

}  // namespace
