// The real forward kernels of length 39: the checks of rader_factor.h and
// the values stated for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rader_factor.h"
#include "steps.h"

namespace {

QFX_RADER_FACTOR_STEPS(39)

QFX_STEPS(39, EveryValueAsWrittenBitForBit) {
  for (const Length& L : kLengths)
    if (L.n == 39) every_value_as_written_bit_for_bit(L);
}

QFX_STEPS(39, CleanConstantInputs) { expect_clean_constants({39, {1, -1, 2.5, 3, 7}}); }

QFX_STEPS(39, ConstantInputAtFlag4) { expect_flag4_bin_zero(Dc{39, 6.244997998398398, 6.2449975f}); }

}  // namespace
