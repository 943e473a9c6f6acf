// Hartley transform of length 55 (5 x 11 over RaderHartley_11 with the
// rotation 5): every output against the written steps, bit for bit.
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

QFX_STEPS(55, OutputsBitForBitAgainstTheWrittenSteps) {
  check_m11<float>(5);
  check_m11<double>(5);
}

}  // namespace
