// The checks shared by the complex kernels of 50 and 54 (GoodThomas_25x2 and
// _27x2 in double precision): roots reduced exactly, the inverse as the
// forward kernel with conjugated roots, real inputs, and the trials of their
// written steps.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_TWO_FACTOR_H
#define QFX_TEST_STEPS_DFT_COMPLEX_TWO_FACTOR_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "reference.h"
#include "steps.h"
#include "step_names.h"

namespace {

// cos and sin of 2*pi*m/n rounded to T, +0.0 where the value is zero.
template <class T>
inline T cos2pi(long m, long n) {
  return rounded<T>(qfxtest::cos_ext(2 * kPi * static_cast<long double>(m % n) / n)) + T(0);
}
template <class T>
T sin2pi(long m, long n) {
  return rounded<T>(qfxtest::sin_ext(2 * kPi * static_cast<long double>(m % n) / n)) + T(0);
}

template <class T>
void check_conjugated(int n) {
  // The inverse kernel is the forward kernel with every root conjugated: on
  // the conjugated input the forward kernel gives the conjugated inverse
  // outputs bit for bit, at every pair of flags with the same scale (random
  // inputs: no exact cancellation to zero).
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = interleaved_input<T>(n, 70 * seed + n);
    std::vector<T> xc = x;
    for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, n, xc, ff), b = run_complex<T>(true, n, x, fi);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(b[2 * k], f[2 * k])) << name(true, n, sizeof(T) == 4) << " flag " << fi << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(b[2 * k + 1], T(-f[2 * k + 1])))
            << name(true, n, sizeof(T) == 4) << " flag " << fi << " Im X[" << k << "]";
      }
    }
  }
}

template <class T>
void check_real_input_conjugate_pairs(bool inverse, int n) {
  // A real input: X[n - k] is exactly the conjugate of X[k] (the
  // real-coefficient values keep zero imaginary lanes).
  for (unsigned seed : {1u, 2u}) {
    std::vector<T> x = interleaved_input<T>(n, 960 + seed);
    for (int j = 0; j < n; ++j) x[2 * j + 1] = 0;
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int k = 1; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], y[2 * (n - k)])) << name(inverse, n, sizeof(T) == 4) << " Re X[" << k << "]";
        // X[n/2] is its own partner: its imaginary part is +0.0.
        EXPECT_TRUE(same_bits(y[2 * k + 1], 2 * k == n ? T(+0.0) : T(-y[2 * (n - k) + 1])))
            << name(inverse, n, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
  }
}

// Each written transform gives the outputs before the scale; the kernel's
// output at every flag is that value times the stored scale, rounded once.
template <class T>
void check_steps(bool inverse, int n, std::vector<Cx<T>> (*steps)(const std::vector<Cx<T>>&)) {
  std::vector<unsigned> seeds;
  for (unsigned s : {5u, 6u, 7u, 8u}) seeds.push_back(300 * s + n + (inverse ? 1 : 0));
  qfxtest::steps::expect_complex_steps<T>(inverse, n, {seeds}, steps);
}

}  // namespace

#endif
