// Complex DFT of length 44: exact values, the stated accuracy and the
// twin's reads.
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
#include "buffers.h"
#include "complex_kernels.h"
#include "exports.h"
#include "guarded.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "composite.h"

namespace {

// Checks the length-44 complex transform on interleaved real and imaginary scalars, in float and
// double. One template compares outputs with closed forms: a ramp, a constant and an imaginary
// impulse, using bit or value equality where the result is exact and a tolerance elsewhere. The
// other compares seeded inputs with a reference transform and a shifted impulse with scaled roots
// of unity. A last test hands both element types to the shared guard-page check.
template <class T>
void exact_44() {
  const int n = 44;
  const long double pi = 3.141592653589793238462643383279502884L;
  // The ramp x[n] = n at flag 8: the four outputs of additions alone exactly,
  // the others -22 + 22i*cot(pi*k/44) to within rounding.
  std::vector<T> x(2 * n, T(0));
  for (int j = 0; j < n; ++j) x[2 * j] = static_cast<T>(j);
  std::vector<T> y = transform<T>(false, n, x, 8);
  // Each row is bin, real part, imaginary part. Bin 0 is 0 + 1 + ... + 43 = 43*44/2 = 946; bin 22
  // alternates signs, 22 pairs of -1 giving -22; bins 11 and 33 have cot(pi/4) = 1 and cot(3*pi/4)
  // = -1, hence +22 and -22.
  const std::array<std::array<T, 3>, 4> want = {{{0, 946, 0}, {22, -22, 0}, {11, -22, 22}, {33, -22, -22}}};
  for (const auto& w : want) {
    const int k = static_cast<int>(w[0]);
    EXPECT_EQ(y[2 * k], w[1]) << label<T>(false, n) << " Re X[" << k << "]";
    EXPECT_EQ(y[2 * k + 1], w[2]) << label<T>(false, n) << " Im X[" << k << "]";
  }
  // The relative bound is multiplied by 946, the magnitude of bin 0 and the largest output of the
  // ramp, giving about 1.9e-4 in float and 1.9e-11 in double.
  const long double tol = (sizeof(T) == 4 ? 2e-7L : 2e-14L) * 946;
  // Starts at 1 because the cotangent has a pole at k = 0.
  for (int k = 1; k < n; ++k) {
    if (k == 11 || k == 22 || k == 33) continue;
    EXPECT_LE(fabsl(y[2 * k] + 22), tol) << label<T>(false, n) << " Re X[" << k << "]";
    EXPECT_LE(fabsl(y[2 * k + 1] - 22 / qfxtest::tan_ext(pi * k / n)), tol) << label<T>(false, n) << " Im X[" << k << "]";
  }
  // A constant input: X[0] = 44 with the flags 2 and 8, 1 with the flag 1,
  // imaginary part +0.0; in the inverse direction 44*s.
  for (int j = 0; j < n; ++j) x[2 * j] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    y = transform<T>(false, n, x, flag);
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Forward, flag, n);
    // Flag 4 has no literal expectation here; it is covered by the product with the stored scale
    // below. For flag 1 both checks must hold, so 44 times the rounded scale has to round to
    // exactly 1.
    if (flag != 4) {
      EXPECT_TRUE(same_bits(y[0], flag == 1 ? T(1) : T(44))) << label<T>(false, n) << " flag " << flag;
    }
    EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(44) * s))) << label<T>(false, n) << " flag " << flag;
    EXPECT_TRUE(same_bits(y[1], T(+0.0))) << label<T>(false, n) << " flag " << flag;
    for (int i = 2; i < 2 * n; ++i)
      EXPECT_LE(fabsl(y[i]), sizeof(T) == 4 ? 1e-5L : 1e-13L) << label<T>(false, n) << " flag " << flag << " " << i;
    const T si = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, n);
    y = transform<T>(true, n, x, flag);
    EXPECT_EQ(y[0], static_cast<T>(T(44) * si)) << label<T>(true, n) << " flag " << flag;
  }
  // x[0] = i: real parts +0.0, imaginary parts s, in both directions.
  x.assign(2 * n, T(0));
  // Scalar 1 is the imaginary part of x[0]. Index 0 meets the root 1 in every bin, so each output
  // is i*s, and the bit comparison also rejects a real part of -0.0.
  x[1] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      y = transform<T>(inverse, n, x, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], T(+0.0))) << label<T>(inverse, n) << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], s)) << label<T>(inverse, n) << " flag " << flag << " Im X[" << k << "]";
      }
    }
}

QFX_STEPS(44, OfTheRampConstantsAndTheImaginaryImpulse) {
  exact_44<float>();
  exact_44<double>();
}

template <class T>
void accuracy_44() {
  // Inputs spread over [-1, 1]: every output within 2e-7 (32fc) or 2e-14
  // (64fc) of the exact transform, relative to the largest output magnitude;
  // x[1] = 1 gives s*w^(-+k) to within rounding.
  const int n = 44;
  const long double bound = sizeof(T) == 4 ? 2e-7L : 2e-14L;
  for (bool inverse : {false, true}) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      const std::vector<T> v = qfxtest::uniform_values<T>(2 * n, 440 + seed);
      std::vector<qfxtest::Cx> x(n);
      for (int j = 0; j < n; ++j) x[j] = {v[2 * j], v[2 * j + 1]};
      const std::vector<qfxtest::Cx> want = qfxtest::dft(x, inverse ? +1 : -1);
      // The result is compared with the reference with no factor between them, so this needs the
      // flag whose output is unscaled.
      const std::vector<T> y = transform<T>(inverse, n, v, 8);
      std::vector<qfxtest::Cx> got(n);
      for (int k = 0; k < n; ++k) got[k] = {y[2 * k], y[2 * k + 1]};
      EXPECT_LE(qfxtest::relative_error(got, want), bound) << label<T>(inverse, n) << " seed " << seed;
    }
    std::vector<T> x(2 * n, T(0));
    // Scalar 2 is the real part of x[1], so bin k isolates a single root. Forward at k = 11 the
    // root is exp(-i*pi/2) = -i, so the expected pair is (0, -s).
    x[2] = 1;
    for (int32_t flag : qfxtest::kFlags) {
      // Takes the exact scale instead of the stored one used above, so the rounding of the stored
      // scale counts against the tolerance too.
      const long double s = qfxtest::exact_scale(scale_family(inverse), flag, n);
      const std::vector<T> y = transform<T>(inverse, n, x, flag);
      for (int k = 0; k < n; ++k) {
        const qfxtest::Cx w = s * qfxtest::root(k, n, inverse ? +1 : -1);
        EXPECT_LE(fabsl(y[2 * k] - w.real()), 2 * bound) << label<T>(inverse, n) << " flag " << flag << " k " << k;
        EXPECT_LE(fabsl(y[2 * k + 1] - w.imag()), 2 * bound) << label<T>(inverse, n) << " flag " << flag << " k " << k;
      }
    }
  }
}

QFX_STEPS(44, WithinItsStatedAccuracyBound) {
  accuracy_44<float>();
  accuracy_44<double>();
}
QFX_STEPS(44, TheTwinsReadNothingOutsideTheInput) {
  twin_at_guard_page<float>(44);
  twin_at_guard_page<double>(44);
}

}  // namespace
