// Complex DFT of length 2 (Butterflies_2): the stored reciprocal of flag 4
// and the two directions with flags 1 and 2 exchanged.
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

// An impulse at x[0] makes both outputs of the 2-point butterfly equal to 1, so each real part is
// the stored scale itself. The literals are compared exactly, and a freshly computed 1/sqrt(2)
// would not match in double.
QFX_STEPS(2, WithFlag4MultipliesByTheStoredReciprocal) {
  const Qfx64fc in64[2] = {{1, 0}, {0, 0}};
  Qfx64fc out64[2];
  const Qfx32fc in32[2] = {{1, 0}, {0, 0}};
  Qfx32fc out32[2];
  for (bool inverse : {false, true}) {
    auto f64 = reinterpret_cast<ComplexFn64>(qfxtest::export_address(complex_dft_name(inverse, 2, false)));
    auto f32 = reinterpret_cast<ComplexFn32>(qfxtest::export_address(complex_dft_name(inverse, 2, true)));
    ASSERT_EQ(f64(in64, out64, 4), QFX_STATUS_OK);
    ASSERT_EQ(f32(in32, out32, 4), QFX_STATUS_OK);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(out64[k].re, 0.7071067811865475);  // one unit below the double nearest to 1/sqrt(2)
      EXPECT_EQ(out32[k].re, 0.70710677f);
      // A comparison with 0.0 would also accept -0.0, so the sign bit is tested directly.
      EXPECT_FALSE(std::signbit(out64[k].im));
      EXPECT_FALSE(std::signbit(out32[k].im));
    }
  }
}

// The only nontrivial root of length 2 is -1, which is its own conjugate, so the unscaled sums are
// the same in both directions and just the meaning of the flag differs.
QFX_STEPS(2, ForwardAndInverseAgreeWithFlags1And2Exchanged) {
  std::mt19937 gen(2);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Qfx64fc x64[2];
  Qfx32fc x32[2];
  for (int i = 0; i < 2; ++i) {
    x64[i] = {u(gen), u(gen)};
    x32[i] = {static_cast<float>(u(gen)), static_cast<float>(u(gen))};
  }
  auto fwd64 = reinterpret_cast<ComplexFn64>(qfxtest::export_address(complex_dft_name(false, 2, false)));
  auto inv64 = reinterpret_cast<ComplexFn64>(qfxtest::export_address(complex_dft_name(true, 2, false)));
  auto fwd32 = reinterpret_cast<ComplexFn32>(qfxtest::export_address(complex_dft_name(false, 2, true)));
  auto inv32 = reinterpret_cast<ComplexFn32>(qfxtest::export_address(complex_dft_name(true, 2, true)));
  // Each pair holds the forward flag, then the inverse flag; 4 and 8 pair with themselves. The
  // first entry names std::pair so that the list has an element type.
  for (auto [ff, fi] : {std::pair{1, 2}, {2, 1}, {4, 4}, {8, 8}}) {
    Qfx64fc a64[2], b64[2];
    Qfx32fc a32[2], b32[2];
    ASSERT_EQ(fwd64(x64, a64, ff), QFX_STATUS_OK);
    ASSERT_EQ(inv64(x64, b64, fi), QFX_STATUS_OK);
    ASSERT_EQ(fwd32(x32, a32, ff), QFX_STATUS_OK);
    ASSERT_EQ(inv32(x32, b32, fi), QFX_STATUS_OK);
    // Comparing bytes is stricter than ==, since a zero of the other sign fails.
    EXPECT_EQ(std::memcmp(a64, b64, sizeof a64), 0) << ff;
    EXPECT_EQ(std::memcmp(a32, b32, sizeof a32), 0) << ff;
  }
}

}  // namespace
