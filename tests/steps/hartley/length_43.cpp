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

template <class E>
void check_constant(int n, double bound) {
  const std::vector<E> y = run<E>(n, std::vector<E>(n, E(1)), 8);
  EXPECT_TRUE(qfxtest::same_bits(y[0], E(n))) << name_of(n, sizeof(E) == 4) << " H[0] " << y[0];
  for (int k = 1; k < n; ++k)
    EXPECT_LE(std::fabs(static_cast<double>(y[k])), bound) << name_of(n, sizeof(E) == 4) << " H[" << k << "]";
}

QFX_STEPS(43, ConstantInput) {
  check_constant<float>(43, 1e-15);
  check_constant<double>(43, 1e-15);
}

}  // namespace
