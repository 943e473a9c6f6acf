// Hartley transform of length 31: a constant input, whose zero bin
// A[0]/(p-1) cancels z exactly (the other outputs are the rounding the
// forward transform leaves in A[k]).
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
#include "prime_formulas.h"

namespace {

QFX_STEPS(31, ConstantInput) {
  check_constant<float>(31, 0);
  check_constant<double>(31, 0);
}

}  // namespace
