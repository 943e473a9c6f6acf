// Hartley transform of length 32: SplitRadixHartley: the model of its levels, and its parts, bit for bit.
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

// Length 32: levels 32, 16, 8, 4, the folded class of level 32 by
// CooleyTukey_2x4 followed by the twiddles w32^k.
QFX_STEPS(32, IsTheModelOfItsLevels) {
  check_split_radix_model<float>(32, 0);
  check_split_radix_model<double>(32, 0);
}


// Only even samples: the folded part is zero and H[k + 16] = H[k].
template <class T>
void check_even_only() {
  std::mt19937 gen(41);
  std::vector<T> x = random_input<T>(32, gen);
  for (int i = 1; i < 32; i += 2) x[i] = T(0);
  const std::vector<T> h = run(32, x, 8);
  for (int k = 0; k < 16; ++k) EXPECT_TRUE(qfxtest::same_bits(h[k], h[k + 16])) << "H[" << k << "]";
}

// Only x[8] = a and x[24] = b: the level-4 butterfly alone, no product.
template <class T>
void check_level4_only() {
  std::vector<T> x(32, T(0));
  const T a = T(0.8125), b = T(-0.3);
  x[8] = a, x[24] = b;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = stored<T>(flag, 32);
    const T want[4] = {(a + b) * s, (a - b) * s, -(a + b) * s, -(a - b) * s};
    const std::vector<T> h = run(32, x, flag);
    for (int k = 0; k < 32; ++k) EXPECT_EQ(h[k], want[k % 4]) << "flag " << flag << " H[" << k << "]";
  }
}

QFX_STEPS(32, PartsReachTheOutputsAlone) {
  check_even_only<float>();
  check_even_only<double>();
  check_level4_only<float>();
  check_level4_only<double>();
}

}  // namespace
