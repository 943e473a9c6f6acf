// The RaderComplex frame of the single-precision complex kernels of 41, 43
// and 61 as their models write it: the first inner DFT is the kernel of
// length p - 1, then the spectrum products and the second inner DFT as
// written; and the trial of every output at every flag.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_RADER_INNER_KERNELS_H
#define QFX_TEST_STEPS_DFT_COMPLEX_RADER_INNER_KERNELS_H

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "power_mod.h"
#include "reference.h"
#include "steps.h"
#include "step_names.h"

namespace {

using Cf = qfxtest::StepCx<float>;

using qfxtest::power_mod;

// cos(2*pi*j/n) and -sin(2*pi*j/n) as floats, the angle reduced exactly;
// exact values at the quarter turns, zeros +0.0.
inline float cos_f(long j, long n) {
  j = ((j % n) + n) % n;
  if (4 * j % n == 0) return j == 0 ? 1.0f : 4 * j == 2 * n ? -1.0f : 0.0f;
  return static_cast<float>(qfxtest::cos_ext(2 * kPi * j / n));
}
inline float msin_f(long j, long n) {
  j = ((j % n) + n) % n;
  if (4 * j % n == 0) return 4 * j == n ? -1.0f : 4 * j == 3 * n ? 1.0f : 0.0f;
  return -static_cast<float>(qfxtest::sin_ext(2 * kPi * j / n)) + 0.0f;
}

// The multiplier of bin k: C[k] = B[k]/(p - 1) rounded to float,
// B[k] = sum over q of exp(-2*pi*i*g'^q/p)*exp(-2*pi*i*q*k/(p - 1)) with the
// angles reduced exactly; the inverse (-1)^k*C[k]; exact zero parts +0.0.
inline std::vector<Cf> spectrum(int p, int g, bool inverse) {
  const long n = p - 1, M = static_cast<long>(p) * n;
  const long gi = power_mod(g, p - 2, p);
  std::vector<Cf> c(n);
  for (long k = 0; k < n; ++k) {
    long double re = 0, im = 0;
    for (long q = 0; q < n; ++q) {
      const long r = (power_mod(gi, q, p) * n + (q * k % n) * p) % M;
      re += qfxtest::cos_ext(2 * kPi * r / M);
      im -= qfxtest::sin_ext(2 * kPi * r / M);
    }
    re /= n;
    im /= n;
    auto part = [&](long double v) {
      if (std::fabs(v) < 1e-15L) return 0.0f;
      const float f = static_cast<float>(v);
      return (inverse && k % 2 ? -f : f) + 0.0f;
    };
    c[k] = {part(re), part(im)};
  }
  return c;
}

// The kernel from its steps: A = the forward kernel of length p - 1 (flag 2)
// on a[q] = x[g^q]; X[0] = A[0]*1 + x[0]*1; Y[k] = A[k]*C[k] (bin group 0
// as Re A*Re C + Im A*(-Im C), the same rounding as the difference);
// Y[0] = x[0]*1 + Y[0]; Z = second(Y); X[g^m] = s*Z[m], X[0] = s*X[0].
template <class Second>
std::vector<float> rader_steps(int p, int g, bool inverse, const std::vector<float>& x, int32_t flag, Second second) {
  const int n = p - 1;
  std::vector<Cf> a(n);
  for (int q = 0; q < n; ++q) {
    const long e = power_mod(g, q, p);
    a[q] = {x[2 * e], x[2 * e + 1]};
  }
  const std::vector<float> A = run_complex<float>(false, n, interleaved(a), 2);
  const std::vector<Cf> C = spectrum(p, g, inverse);
  std::vector<Cf> Y(n);
  for (int k = 0; k < n; ++k) Y[k] = qfxtest::twiddle(Cf{A[2 * k], A[2 * k + 1]}, C[k].re, C[k].im);
  const Cf x0{x[0] * 1.0f, x[1] * 1.0f};
  const Cf X0 = Cf{A[0] * 1.0f, A[1] * 1.0f} + x0;
  Y[0] = x0 + Y[0];
  const std::vector<Cf> Z = second(Y);
  const float s = qfxtest::stored_scale<float>(scale_family(inverse), flag, p);
  std::vector<float> X(2 * p);
  X[0] = s * X0.re;
  X[1] = s * X0.im;
  for (int m = 0; m < n; ++m) {
    const long e = power_mod(g, m, p);
    X[2 * e] = s * Z[m].re;
    X[2 * e + 1] = s * Z[m].im;
  }
  return X;
}

// Every output of the kernel against its steps, both directions, every flag,
// on four inputs.
inline void expect_written_steps(int p, int g, std::vector<Cf> (*second)(const std::vector<Cf>&)) {
  for (bool inverse : {false, true}) {
    const qfxtest::steps::Trials trials{{977u * p, 977u * p + 1, 977u * p + 2, 977u * p + 3}};
    qfxtest::steps::expect_trials<float>(
        name(inverse, p, true), trials,
        [&](const qfxtest::steps::Trial& t) {
          return rader_steps(p, g, inverse, interleaved_input<float>(p, t.seed), t.flag, second);
        },
        [&](const qfxtest::steps::Trial& t) {
          return run_complex<float>(inverse, p, interleaved_input<float>(p, t.seed), t.flag);
        },
        qfxtest::steps::complex_scalar);
  }
}

}  // namespace

#endif
