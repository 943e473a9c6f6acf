// Hartley transform of length 16: the sums of the real forward bins, bit for bit.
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
#include "cooley_tukey.h"

namespace {

QFX_STEPS(16, IsTheSumOfTheRealForwardBins) {
  check_from_real_forward<float>(16);
  check_from_real_forward<double>(16);
}

}  // namespace
