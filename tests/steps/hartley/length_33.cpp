// Hartley transform of length 33 (3 x 11 over RaderHartley_11 with the
// rotation 3): every output against the written steps, bit for bit.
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

#include "steps.h"
#include "rader_hartley.h"

namespace {

QFX_STEPS(33, OutputsBitForBitAgainstTheWrittenSteps) {
  check_m11<float>(3);
  check_m11<double>(3);
}

}  // namespace
