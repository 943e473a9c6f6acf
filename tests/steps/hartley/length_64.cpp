// Hartley transform of length 64: SplitRadixHartley: the model of its levels, and impulses, bit for bit.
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

// Length 64: levels 64 to 2; level 32 takes the shift 2*pi*(4m+1)/32 into
// its first decimation stage, the others run the radix-2 DFT of the folded
// class and then the twiddles of their length.
QFX_STEPS(64, IsTheModelOfItsLevels) {
  check_split_radix_model<float>(64, 32);
  check_split_radix_model<double>(64, 32);
}

// Length 64: an impulse at x[32] gives s*(-1)^k; one at x[1] reaches the
// outputs through the odd part of level 64 alone, as cas(2*pi*k/64)*s.
template <class T>
void check_impulses_64() {
  for (int32_t flag : qfxtest::kFlags) {
    const T s = stored<T>(flag, 64);
    std::vector<T> x(64, T(0));
    x[32] = T(1);
    std::vector<T> h = run(64, x, flag);
    for (int k = 0; k < 64; ++k) EXPECT_EQ(h[k], k % 2 ? -s : s) << "flag " << flag << " H[" << k << "]";
    x[32] = T(0), x[1] = T(1);
    h = run(64, x, flag);
    const std::vector<T> model = level(x, 64, 32);
    for (int k = 0; k < 64; ++k) {
      EXPECT_EQ(h[k], model[k] * s) << "flag " << flag << " H[" << k << "]";
      EXPECT_NEAR(h[k], (table_cos(k, 64) + table_sin(k, 64)) * s, sizeof(T) == 4 ? 3e-7 : 1e-15) << "H[" << k << "]";
    }
  }
}

QFX_STEPS(64, Impulses) {
  check_impulses_64<float>();
  check_impulses_64<double>();
}

}  // namespace
