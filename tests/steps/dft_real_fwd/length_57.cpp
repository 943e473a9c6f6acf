// The real forward kernels of length 57: the checks of rader_factor.h and
// the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_STEPS(57)

QFX_STEPS(57, EveryValueAsWrittenBitForBit) {
  for (const Length& L : kLengths)
    if (L.n == 57) every_value_as_written_bit_for_bit(L);
}

QFX_STEPS(57, CleanConstantInputs) { expect_clean_constants({57, {1, -1, 2, 3}}); }

QFX_STEPS(57, ConstantPointThreeLeavesOneResidue) { expect_residue_of_0_3(Residue{57, 3, 1.6653345369377348e-16}); }

}  // namespace
