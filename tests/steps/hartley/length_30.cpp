// Hartley transform of length 30 (GoodThomas 3 x 5 x 2): the last stage
// splits by parity.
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
#include "good_thomas.h"

namespace {

// Length 30 ends with a Hartley 2 over j3, the parity of the element: an
// input zero at every odd index gives H[k + 15] = H[k], one zero at every
// even index H[k + 15] = -H[k], exactly, since the last stage only adds and
// subtracts the two 5-point outputs.
QFX_STEPS(30, LastStageSplitsByParity) {
  const int n = 30;
  const std::vector<double> r = values<float>(n, 21);
  for (int parity : {0, 1}) {
    std::vector<double> x(n, 0.0);
    for (int i = parity; i < n; i += 2) x[i] = r[i];
    for (bool f32 : {true, false}) {
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<double> h = f32 ? run<float>(n, x, flag) : run<double>(n, x, flag);
        for (int k = 0; k < 15; ++k) {
          const double want = parity == 0 ? h[k] : -h[k];
          EXPECT_TRUE(qfxtest::same_bits(h[k + 15], want))
              << (f32 ? "32f" : "64f") << " parity " << parity << " flag " << flag << " k " << k;
        }
      }
    }
  }
}

}  // namespace
