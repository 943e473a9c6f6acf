// Hartley transform of length 59 (RaderWinograd_59_H): every output against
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

QFX_STEPS(59, EveryOutputIsItsWrittenStepBitForBit) {
  qfxtest::rader_squares_steps::expect_hartley_written_steps<float>(59);
  qfxtest::rader_squares_steps::expect_hartley_written_steps<double>(59);
}

}  // namespace
