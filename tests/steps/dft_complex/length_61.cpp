// Complex DFT of length 61, single precision: the kernel of 60
// (CooleyTukey_4x15) as the first inner DFT, then the written steps, bit for
// bit.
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
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_inner_kernels.h"

namespace {

// CooleyTukey_15x4 on Y: for each lane c = 0..3 the 15-point GoodThomas_5x3
// over Y[c + 4j], which is the kernel of length 15 (flag 2) bit for bit;
// outputs k1 = 1..14 times w60^(k1*c) (factor 1 included); Butterflies_4
// over c: Z[k1 + 15*k2].
std::vector<Cf> ct_15x4(const std::vector<Cf>& Y) {
  std::array<std::array<Cf, 4>, 15> U;  // [k1][c]
  for (int c = 0; c < 4; ++c) {
    std::vector<Cf> y(15);
    for (int j = 0; j < 15; ++j) y[j] = Y[c + 4 * j];
    const std::vector<float> o = run_complex<float>(false, 15, interleaved(y), 2);
    for (int k1 = 0; k1 < 15; ++k1) {
      const Cf v{o[2 * k1], o[2 * k1 + 1]};
      U[k1][c] = k1 == 0 ? v : qfxtest::twiddle(v, cos_f(k1 * c, 60), msin_f(k1 * c, 60));
    }
  }
  std::vector<Cf> Z(60);
  for (int k1 = 0; k1 < 15; ++k1) {
    const std::array<Cf, 4>& u = U[k1];
    const Cf a = u[0] + u[2], b = u[0] - u[2], cc = u[1] + u[3], d = u[1] - u[3];
    Z[k1] = a + cc;
    Z[k1 + 15] = qfxtest::minus_i(b, d);
    Z[k1 + 30] = a - cc;
    Z[k1 + 45] = qfxtest::plus_i(b, d);
  }
  return Z;
}

// The first inner DFT is the kernel of length 60 (CooleyTukey_4x15) bit for
// bit; the second runs its modules and twiddles in the order 15, 4.
QFX_STEPS(61, KernelOfSixtyThenTheWrittenStepsBitForBit) { expect_written_steps(61, 2, ct_15x4); }

}  // namespace
