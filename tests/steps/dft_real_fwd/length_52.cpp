// The real forward kernels of length 52: the checks of rader_factor.h and
// the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_STEPS(52)

QFX_STEPS(52, EveryValueAsWrittenBitForBit) {
  for (const Length& L : kLengths)
    if (L.n == 52) every_value_as_written_bit_for_bit(L);
}

QFX_STEPS(52, QuarterTurns) {
  expect_quarter_turns({52, 13, 1});
  expect_quarter_turns({52, 39, 3});
}

QFX_STEPS(52, AlternatingInputGivesOneBin) { alternating_input_gives_one_bin(52); }

QFX_STEPS(52, CleanConstantInputs) { expect_clean_constants({52, {1, 2, 3, -1}}); }

QFX_STEPS(52, ConstantInputAtFlag4) { expect_flag4_bin_zero(Dc{52, 7.211102550927979, 7.2111025f}); }

QFX_STEPS(52, ConstantPointThreeLeavesOneResidue) { expect_residue_of_0_3(Residue{52, 4, 2.220446049250313e-16}); }

}  // namespace
