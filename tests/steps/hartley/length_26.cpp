// Hartley transform of length 26: an impulse at x[N/2] reaches only the
// element 0 of the second module.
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
#include "scale.h"
#include "steps.h"

namespace {

QFX_STEPS(26, ImpulseAtTheMiddleAlternates) {
  qfxtest::hartley::expect_alternating_impulse<float>(26);
  qfxtest::hartley::expect_alternating_impulse<double>(26);
}

}  // namespace
