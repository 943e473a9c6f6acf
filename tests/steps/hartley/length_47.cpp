// Hartley transform of length 47 (RaderWinograd_47_H): every output against
// the held-sign evaluation of its written steps, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "hartley_kernels.h"
#include "rader_squares_steps.h"
#include "real_steps.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"

namespace {

QFX_STEPS(47, EveryOutputIsItsWrittenStepBitForBit) {
  qfxtest::rader_squares_steps::expect_hartley_written_steps<float>(47);
  qfxtest::rader_squares_steps::expect_hartley_written_steps<double>(47);
}

}  // namespace
