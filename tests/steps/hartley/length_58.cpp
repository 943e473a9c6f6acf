// Hartley transform of length 58: a constant input, whose 29-point modules
// leave residues in the even outputs.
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

namespace hartley = qfxtest::hartley;

// Length 58, all ones at flag 8: H[0] = 58 exactly and +0.0 at every odd k
// (the difference column is zero); the even outputs are zero only up to
// the rounding residues of the 29-point module on the sum column.
template <class E>
void expect_constant58() {
  const std::vector<E> y = hartley::run<E>(58, std::vector<E>(58, E(1)), 8);
  EXPECT_TRUE(qfxtest::same_bits(y[0], E(58))) << "H[0] " << y[0];
  for (int k = 1; k < 58; ++k) {
    if (k % 2) {
      EXPECT_TRUE(qfxtest::positive_zero(y[k])) << "H[" << k << "] " << y[k];
    } else {
      EXPECT_LT(std::fabs(static_cast<double>(y[k])), 4e-15) << "H[" << k << "]";
    }
  }
}

QFX_STEPS(58, ConstantInputLeavesResiduesOnlyInTheEvenOutputs) {
  expect_constant58<float>();
  expect_constant58<double>();
}

}  // namespace
