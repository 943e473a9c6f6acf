// Hartley transform of length 34 over the 17-point module: constant inputs,
// and the module against the real forward kernel's, bit for bit.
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

// A constant input c: every pair difference is zero and every pair sum 2c,
// so the pair sums reach no output but H[0], and every other output is
// exactly +0.0.
QFX_STEPS(34, ConstantInputGivesPositiveZerosButAtZero) {
  check_constant<float>(34);
  check_constant<double>(34);
}

QFX_STEPS(34, ModulesRepeatTheRealForwardModulesBitForBit) {
  check_module_against_real_forward<float>(34);
  check_module_against_real_forward<double>(34);
}

}  // namespace
