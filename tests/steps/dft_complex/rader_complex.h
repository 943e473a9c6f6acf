// The RaderComplex frame of the complex kernels of 29, 31 and 37 as their
// models write it: the Rader order, the single-precision spectrum, the
// 3-point module of the kernels of 30 and 36, the frame around the inner
// DFTs, and the checks of its bins.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_RADER_COMPLEX_H
#define QFX_TEST_STEPS_DFT_COMPLEX_RADER_COMPLEX_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "reference.h"
#include "steps.h"
#include "step_names.h"

namespace {

using qfxtest::StepCx;

// The smallest primitive root of p and the Rader order g^q mod p.
inline int generator(int p) {
  for (int g = 2; g < p; ++g) {
    long v = 1;
    int order = 0;
    do {
      v = v * g % p;
      ++order;
    } while (v != 1);
    if (order == p - 1) return g;
  }
  return 0;
}

inline std::vector<int> rader_order(int p) {
  std::vector<int> e(p - 1);
  long v = 1;
  for (int q = 0; q < p - 1; ++q, v = v * generator(p) % p) e[q] = static_cast<int>(v);
  return e;
}

// The kernel spectrum C[k] = B[k]/(p - 1) of the forward Rader kernel,
// B[k] = sum over q of exp(-2*pi*i*(g^-q mod p)/p) * exp(-2*pi*i*q*k/(p-1)),
// from the exact angles (integers reduced modulo p*(p - 1)) in long double,
// rounded to float.
inline StepCx<float> spectrum32(int p, int k) {
  const long n = p - 1, pn = static_cast<long>(p) * n;
  const std::vector<int> e = rader_order(p);
  long double re = 0, im = 0;
  for (long q = 0; q < n; ++q) {
    const long ginv_q = e[(n - q) % n];  // g^-q mod p
    const long a = (ginv_q * n + q * k * p) % pn;
    const long double angle = -2.0L * 3.14159265358979323846264338327950288L * a / pn;
    re += qfxtest::cos_ext(angle);
    im += qfxtest::sin_ext(angle);
  }
  return {static_cast<float>(re / n), static_cast<float>(im / n)};
}

// The 3-point module of the kernels of 30 and 36 with the plain forward
// root (or w3^2 when `conj`): A = a1 + a2, H = a0 - 0.5*A, V = sin(pi/3)*
// (a1 - a2); outputs a0 + A, H - i*V, H + i*V.
inline void three_point(StepCx<float> a0, StepCx<float> a1, StepCx<float> a2, StepCx<float> o[3]) {
  const float h = static_cast<float>(qfxtest::sin_ext(kPi / 3));
  const StepCx<float> A = a1 + a2, B = a1 - a2, H = a0 - 0.5f * A, V = h * B;
  o[0] = a0 + A;
  o[1] = qfxtest::minus_i(H, V);
  o[2] = qfxtest::plus_i(H, V);
}

// RaderComplex written out: A from the kernel of length p - 1 (flag 2) on
// the Rader sequence, the spectrum products bin by bin (the inverse with the
// odd bins negated), x[0] into Y[0], the second inner DFT as written above;
// X[0] = x[0] + A[0], X[g^m mod p] = Z[m].
inline std::vector<float> rader_steps(int p, const std::vector<float>& x, bool inverse,
                               std::vector<StepCx<float>> (*second)(const std::vector<StepCx<float>>&)) {
  const int n = p - 1;
  const std::vector<int> e = rader_order(p);
  std::vector<float> a(2 * n);
  for (int q = 0; q < n; ++q) {
    a[2 * q] = x[2 * e[q]];
    a[2 * q + 1] = x[2 * e[q] + 1];
  }
  const std::vector<float> Av = run_complex<float>(false, n, a, 2);
  std::vector<StepCx<float>> Y(n);
  for (int k = 0; k < n; ++k) {
    StepCx<float> c = spectrum32(p, k);
    if (inverse && k % 2) c = -c;
    const StepCx<float> A{Av[2 * k], Av[2 * k + 1]};
    Y[k] = {A.re * c.re - A.im * c.im, A.re * c.im + A.im * c.re};
  }
  Y[0] = StepCx<float>{x[0], x[1]} + Y[0];
  const std::vector<StepCx<float>> Z = second(Y);
  std::vector<float> out(2 * p);
  out[0] = x[0] + Av[0];
  out[1] = x[1] + Av[1];
  for (int m = 0; m < n; ++m) {
    out[2 * e[m]] = Z[m].re;
    out[2 * e[m] + 1] = Z[m].im;
  }
  return out;
}

// The double-precision kernels form X[n] and X[p - n] from one
// real-coefficient part R and one imaginary-coefficient part I as R +/- i*I:
// an input with x[n] = x[p - n] has I = 0 (the outputs n and p - n agree
// bit for bit), one with x[n] = -x[p - n] and x[0] = 0 has R = 0 (they are
// opposite).
inline void expect_mirror_symmetric_pairs(int p) {
  const std::vector<double> r = interleaved_input<double>(p, 3700 + p);
  std::vector<double> even(2 * p), odd(2 * p, 0.0);
  even[0] = r[0];
  even[1] = r[1];
  for (int n = 1; n < p; ++n)
    for (int part = 0; part < 2; ++part) {
      const int lo = n < p - n ? n : p - n;
      even[2 * n + part] = r[2 * lo + part];
      odd[2 * n + part] = n < p - n ? r[2 * n + part] : -r[2 * (p - n) + part];
    }
  for (bool inverse : {false, true}) {
    const std::vector<double> ye = run_complex<double>(inverse, p, even, 8), yo = run_complex<double>(inverse, p, odd, 8);
    for (int n = 1; n < p; ++n)
      for (int part = 0; part < 2; ++part) {
        EXPECT_TRUE(same_bits(ye[2 * n + part], ye[2 * (p - n) + part])) << name(inverse, p, false) << " n " << n;
        EXPECT_TRUE(same_bits(yo[2 * n + part], -yo[2 * (p - n) + part])) << name(inverse, p, false) << " n " << n;
      }
  }
}

// X[0] = x[0]*1 + A[0]*1 with A the first inner DFT, which is the kernel of
// length p - 1 on the inputs in Rader order (flag 2: scale 1): so X[0] of
// the Rader kernel at scale 1 is x[0] + that kernel's output 0, rounded once.
inline void expect_bin_zero_is_the_kernel_of_length_p_minus_one(int p) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<float> x = interleaved_input<float>(p, 4000 + 10 * p + seed);
    const std::vector<int> e = rader_order(p);
    std::vector<float> a(2 * (p - 1));
    for (int q = 0; q < p - 1; ++q) {
      a[2 * q] = x[2 * e[q]];
      a[2 * q + 1] = x[2 * e[q] + 1];
    }
    const std::vector<float> A = run_complex<float>(false, p - 1, a, 2);
    for (bool inverse : {false, true}) {
      const std::vector<float> y = run_complex<float>(inverse, p, x, inverse ? 1 : 2);
      EXPECT_TRUE(same_bits(y[0], x[0] + A[0])) << name(inverse, p, true) << " seed " << seed;
      EXPECT_TRUE(same_bits(y[1], x[1] + A[1])) << name(inverse, p, true) << " seed " << seed;
    }
  }
}

// RaderComplex against rader_steps with the given second inner DFT, at the
// unit flag of each direction, on three inputs.
inline void expect_rader_steps(int p, std::vector<StepCx<float>> (*second)(const std::vector<StepCx<float>>&)) {
  for (bool inverse : {false, true}) {
    const qfxtest::steps::Trials trials{{100u * p + 11, 100u * p + 12, 100u * p + 13}, {inverse ? 1 : 2}};
    qfxtest::steps::expect_trials<float>(
        name(inverse, p, true), trials,
        [&](const qfxtest::steps::Trial& t) {
          return rader_steps(p, interleaved_input<float>(p, t.seed), inverse, second);
        },
        [&](const qfxtest::steps::Trial& t) {
          return run_complex<float>(inverse, p, interleaved_input<float>(p, t.seed), t.flag);
        },
        qfxtest::steps::complex_scalar);
  }
}

}  // namespace

#endif
