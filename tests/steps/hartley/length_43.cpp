// Hartley transform of length 43: a constant input, whose zero bin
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

QFX_STEPS(43, ConstantInput) {
  check_constant<float>(43, 1e-15);
  check_constant<double>(43, 1e-15);
}

}  // namespace
