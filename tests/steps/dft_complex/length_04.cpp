// Complex DFT of length 4 (Butterflies_4): the exact outputs of the second
// impulse in both directions.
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
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"

namespace {

using qfxtest::complex_dft_name;
using qfxtest::run_complex;
using qfxtest::ScaleFamily;

using qfxtest::ComplexFn32;
using qfxtest::ComplexFn64;

// With a single 1 at x[1], output k is the root (-i)^k. These roots have parts of 0 and +-1 only,
// so nothing rounds and one table of doubles serves both precisions.
QFX_STEPS(4, ForwardOfTheSecondImpulseIsExact) {
  // x = (0, 1, 0, 0) gives X = (1, -i, -1, i) exactly.
  const double want[8] = {1, 0, 0, -1, -1, 0, 0, 1};
  const Qfx64fc in64[4] = {{0, 0}, {1, 0}, {0, 0}, {0, 0}};
  const Qfx32fc in32[4] = {{0, 0}, {1, 0}, {0, 0}, {0, 0}};
  alignas(16) Qfx64fc out64[4];
  Qfx32fc out32[4];
  auto f64 = reinterpret_cast<ComplexFn64>(qfxtest::export_address(complex_dft_name(false, 4, false)));
  auto f32 = reinterpret_cast<ComplexFn32>(qfxtest::export_address(complex_dft_name(false, 4, true)));
  ASSERT_EQ(f64(in64, out64, 8), QFX_STATUS_OK);
  ASSERT_EQ(f32(in32, out32, 8), QFX_STATUS_OK);
  for (int i = 0; i < 8; ++i) {
    // The complex array is read as flat scalars to line up with the (re, im) order of want:
    // want[3] = -1 is Im X[1]. EXPECT_EQ accepts a zero of either sign.
    EXPECT_EQ(reinterpret_cast<const double*>(out64)[i], want[i]) << i;
    EXPECT_EQ(reinterpret_cast<const float*>(out32)[i], static_cast<float>(want[i])) << i;
  }
}
// Conjugate roots swap the signs of Im X[1] and Im X[3] against the forward case, so scalar 3 is s
// and scalar 7 is -s.
QFX_STEPS(4, InverseOfTheSecondImpulseIsExact) {
  // x = (0, 1, 0, 0) with the root +i: (1, i, -1, -i), times the scale.
  for (int32_t flag : {1, 2}) {
    const double s = qfxtest::stored_scale<double>(ScaleFamily::Inverse, flag, 4);
    const std::vector<double> want{s, 0, 0, s, -s, 0, 0, -s};
    const std::vector<double> y64 = run_complex<double>(true, 4, {0, 0, 1, 0, 0, 0, 0, 0}, flag);
    const std::vector<float> y32 = run_complex<float>(true, 4, {0, 0, 1, 0, 0, 0, 0, 0}, flag);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(y64[i], want[i]) << i;
      // The scale is looked up in double only, so the float kernel must return that value rounded
      // to float.
      EXPECT_EQ(y32[i], static_cast<float>(want[i])) << i;
    }
  }
}

}  // namespace
