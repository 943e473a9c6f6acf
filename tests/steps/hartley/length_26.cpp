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

namespace hartley = qfxtest::hartley;

// An impulse at x[N/2] of an even length: the element 0 of the second
// module alone, so that H[k] = (-1)^k * s exactly.
template <class E>
void expect_alternating_impulse(int n) {
  for (int32_t flag : {1, 2, 4, 8}) {
    std::vector<E> x(n, E(0));
    x[n / 2] = E(1);
    const std::vector<E> y = hartley::run<E>(n, x, flag);
    const E s = hartley::scale<E>(n, flag);
    for (int k = 0; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(y[k], k % 2 ? -s : s))
          << hartley::name_of(n, sizeof(E) == 4) << " flag " << flag << " H[" << k << "] " << y[k];
  }
}


QFX_STEPS(26, ImpulseAtTheMiddleAlternates) {
  expect_alternating_impulse<float>(26);
  expect_alternating_impulse<double>(26);
}

}  // namespace
