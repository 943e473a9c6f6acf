// The values, bounds and models shared by the complex kernels of 45 and 48:
// a constant input, the stated accuracy, the roots of the single-precision
// tables, DirectSymmetric_3, and the trials of their written steps.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_DIRECT_SYMMETRIC_TRIALS_H
#define QFX_TEST_STEPS_DFT_COMPLEX_DIRECT_SYMMETRIC_TRIALS_H

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "reference.h"
#include "steps.h"

namespace {

#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "step_names.h"

template <class T>
void constant_input(bool inverse, int n) {
  // x[n] = 1: X[0] = N*s, every other part exactly +0.0.
  std::vector<T> x(2 * n, T(0));
  for (int j = 0; j < n; ++j) x[2 * j] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
    const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
    EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(n) * s))) << name(inverse, n, sizeof(T) == 4) << " flag " << flag;
    for (int i = 1; i < 2 * n; ++i)
      EXPECT_TRUE(same_bits(y[i], T(+0.0))) << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i;
  }
}

// The error against the definition on inputs drawn from [-1, 1], flag 8:
// length 45 relative to the largest output, length 48 relative to the
// Euclidean norm of the input.
struct Bound {
  int n;
  bool f32;
  bool inverse;
  bool by_norm;
  long double bound;
};
const Bound kBounds[] = {{45, true, false, false, 2e-7L}, {45, false, false, false, 2e-14L},
                         {48, true, false, true, 3e-7L},  {48, false, false, true, 4e-14L}};

template <class T>
void accuracy(const Bound& b) {
  const int n = b.n;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const std::vector<T> v = qfxtest::interleaved_input<T>(n, 4500 + 10 * seed + n);
    std::vector<qfxtest::Cx> x(n);
    long double norm = 0;
    for (int j = 0; j < n; ++j) {
      x[j] = {v[2 * j], v[2 * j + 1]};
      norm += std::norm(x[j]);
    }
    const std::vector<qfxtest::Cx> want = qfxtest::dft(x, b.inverse ? 1 : -1);
    const std::vector<T> y = run_complex<T>(b.inverse, n, v, 8);
    long double err = 0, top = 0;
    for (int k = 0; k < n; ++k) {
      err = std::fmax(err, std::abs(qfxtest::Cx(y[2 * k], y[2 * k + 1]) - want[k]));
      top = std::fmax(top, std::abs(want[k]));
    }
    EXPECT_LT(err / (b.by_norm ? sqrtl(norm) : top), b.bound) << name(b.inverse, n, b.f32) << " seed " << seed;
  }
}

// The stated bounds of one length.
void expect_stated_accuracy(int n) {
  for (const Bound& b : kBounds) {
    if (b.n != n) continue;
    if (b.f32) accuracy<float>(b);
    else accuracy<double>(b);
  }
}

template <class T>
using Z = qfxtest::StepCx<T>;

// Re and Im of w_N^(c*k) in the direction's sign, the nearest floats; the
// quarter turns exactly 0 and +-1 (zeros +0.0).
Z<float> root32(long e, int n, bool inverse) {
  const long double pi = 3.141592653589793238462643383279502884L;
  e %= n;
  float c, s;
  if ((4 * e) % n == 0) {
    const int q = static_cast<int>(4 * e / n);
    c = q == 0 ? 1.0f : q == 2 ? -1.0f : 0.0f;
    s = q == 1 ? 1.0f : q == 3 ? -1.0f : 0.0f;
  } else {
    c = static_cast<float>(qfxtest::cos_ext(2 * pi * e / n));
    s = static_cast<float>(qfxtest::sin_ext(2 * pi * e / n));
  }
  return {c + 0.0f, (inverse ? s : -s) + 0.0f};
}

inline std::vector<Z<float>> from_interleaved(const std::vector<float>& v) {
  std::vector<Z<float>> z(v.size() / 2);
  for (size_t j = 0; j < z.size(); ++j) z[j] = {v[2 * j], v[2 * j + 1]};
  return z;
}

// Inputs of the written-step checks: random values; with zeros, also random
// values with exact zeros of both signs, and zeros only, each with a random
// sign (the signs of zero results follow each value's operations).
enum class StepInput { Random, SomeZeros, SignedZeros };

template <class T>
std::vector<Z<T>> step_input(int n, unsigned seed, StepInput kind) {
  const std::vector<T> v = qfxtest::uniform_values<T>(2 * n, seed);
  std::vector<Z<T>> x(n);
  for (int j = 0; j < n; ++j) x[j] = {v[2 * j], v[2 * j + 1]};
  if (kind == StepInput::SomeZeros)
    for (int j = 0; j < n; j += 4) x[j] = {j % 8 ? T(-0.0) : T(0.0), x[j].im};
  if (kind == StepInput::SignedZeros)
    for (Z<T>& z : x) z = {std::signbit(z.re) ? T(-0.0) : T(0.0), std::signbit(z.im) ? T(-0.0) : T(0.0)};
  return x;
}

template <class T>
void expect_steps(int n, bool inverse, bool with_zeros, std::vector<Z<T>> (*steps)(const std::vector<Z<T>>&, bool)) {
  std::vector<StepInput> kinds = {StepInput::Random};
  if (with_zeros) kinds.insert(kinds.end(), {StepInput::SomeZeros, StepInput::SignedZeros, StepInput::SignedZeros});
  for (unsigned seed = 21; seed < 21 + kinds.size(); ++seed) {
    const std::vector<Z<T>> x = step_input<T>(n, seed + 30 * n, kinds[seed - 21]);
    const std::vector<Z<T>> want = steps(x, inverse);
    const std::vector<T> in = qfxtest::interleaved(x);
    for (int32_t flag : {1, 2, 4, 8}) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, in, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], static_cast<T>(want[k].re * s)))
            << name(inverse, n, sizeof(T) == 4) << " seed " << seed << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], static_cast<T>(want[k].im * s)))
            << name(inverse, n, sizeof(T) == 4) << " seed " << seed << " flag " << flag << " Im X[" << k << "]";
      }
    }
  }
}

}  // namespace

#endif
