// Checks that every real inverse kernel of an odd prime length meets in all
// three formats and at every flag: the symmetries that a spectrum of only
// real or only imaginary parts gives bit for bit, the signs of zero outputs,
// the lone bins against their cosines and sines, and the accuracy of random
// spectra.
#ifndef QFX_TEST_RADER_INVERSE_CHECKS_H
#define QFX_TEST_RADER_INVERSE_CHECKS_H

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "real_inverse_checks.h"
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"

namespace qfxtest {

inline std::string inverse_run_name(Packed f, int p, bool f32, int32_t flag) {
  return inverse_kernel_name(f, p, f32) + " flag " + std::to_string(flag);
}

// Real parts only: x[p-n] = x[n]; X[0] and the real parts zero: x[0] = +0
// and x[p-n] = -x[n]; x[0] takes no imaginary part.
template <class T>
void expect_parity_symmetries(int p, unsigned seed) {
  std::mt19937 rng(seed);
  for (int trial = 0; trial < 10; ++trial) {
    const Spectrum X = random_spectrum(p, rng);
    Spectrum Xr = X, Xi = X, Xj = X;
    for (int k = 0; k <= p / 2; ++k) {
      Xr.im[k] = 0.0;
      Xi.re[k] = 0.0;
      Xj.im[k] = -X.im[k] * 0.75;
    }
    for (Packed f : kInverseFormats)
      for (int32_t flag : kFlags) {
        const std::string name = inverse_run_name(f, p, sizeof(T) == 4, flag);
        const std::vector<T> yr = run_inverse<T>(f, p, Xr, flag), yi = run_inverse<T>(f, p, Xi, flag);
        const std::vector<T> y = run_inverse<T>(f, p, X, flag), yj = run_inverse<T>(f, p, Xj, flag);
        EXPECT_TRUE(positive_zero(yi[0])) << name;
        EXPECT_TRUE(same_bits(y[0], yj[0])) << name << ": x[0] depends on an imaginary part";
        for (int n = 1; n < p; ++n) {
          EXPECT_TRUE(same_bits(yr[n], yr[p - n])) << name << " real spectrum x[" << n << "]";
          EXPECT_TRUE(same_bits(yi[n], T(-yi[p - n]))) << name << " imaginary spectrum x[" << n << "]";
        }
      }
  }
}

// +0 everywhere: +0; -0 everywhere, or X[0] and the real parts -0: x[0] =
// -0, the rest +0; only X[0] -0, or only the imaginary parts -0: +0, but
// for the output `x0_alone` (-1: none) that the sign forms of a kernel's
// steps leave -0 when X[0] alone is -0.
template <class T>
void expect_zero_output_signs(int p, int x0_alone = -1) {
  struct Case {
    const char* what;
    double x0, re, im;
    bool x0_negative;
  };
  const Case cases[] = {{"all +0", 0.0, 0.0, 0.0, false},
                        {"all -0", -0.0, -0.0, -0.0, true},
                        {"real parts -0", -0.0, -0.0, 0.0, true},
                        {"X[0] -0", -0.0, 0.0, 0.0, false},
                        {"imaginary parts -0", 0.0, 0.0, -0.0, false}};
  for (const Case& c : cases) {
    Spectrum X(p);
    X.re[0] = c.x0;
    for (int k = 1; k <= p / 2; ++k) {
      X.re[k] = c.re;
      X.im[k] = c.im;
    }
    for (Packed f : kInverseFormats)
      for (int32_t flag : kFlags) {
        const std::vector<T> y = run_inverse<T>(f, p, X, flag);
        const std::string name = inverse_run_name(f, p, sizeof(T) == 4, flag) + " " + c.what;
        EXPECT_TRUE(same_bits(y[0], c.x0_negative ? T(-0.0) : T(0.0))) << name << ": x[0]";
        const bool lone = std::signbit(c.x0) && !c.x0_negative;
        for (int n = 1; n < p; ++n) {
          const bool negative = lone && n == x0_alone;
          EXPECT_TRUE(same_bits(y[n], negative ? T(-0.0) : T(0.0))) << name << ": x[" << n << "]";
        }
      }
  }
}

// Re X[k] = 1 alone: x[0] = 2s exactly, x[n] = x[p-n], x[n] close to
// 2s cos(2 pi k n/p); Im X[k] = 1 alone: x[0] = +0, x[n] = -x[p-n], close to
// -2s sin(2 pi k n/p); the bound relative to 2s.
template <class T>
void expect_lone_bin_outputs(int p, double bound) {
  const long double pi = 3.14159265358979323846264338327950288L;
  for (int k = 1; k <= p / 2; ++k)
    for (int part = 0; part < 2; ++part) {
      Spectrum X(p);
      (part == 0 ? X.re : X.im)[k] = 1.0;
      for (Packed f : kInverseFormats)
        for (int32_t flag : kFlags) {
          const T s = inverse_scale<T>(p, flag);
          const std::vector<T> y = run_inverse<T>(f, p, X, flag);
          const std::string name = inverse_run_name(f, p, sizeof(T) == 4, flag) +
                                   (part == 0 ? " Re X[" : " Im X[") + std::to_string(k) + "]";
          if (part == 0) EXPECT_TRUE(same_bits(y[0], T(2 * s))) << name;
          else EXPECT_TRUE(positive_zero(y[0])) << name;
          for (int n = 1; n < p; ++n) {
            EXPECT_TRUE(same_bits(y[n], part == 0 ? y[p - n] : T(-y[p - n]))) << name << " x[" << n << "]";
            const long double a = 2.0L * pi * ((static_cast<long>(k) * n) % p) / p;
            const long double want = part == 0 ? 2.0L * s * qfxtest::cos_ext(a) : -2.0L * s * qfxtest::sin_ext(a);
            EXPECT_LE(fabsl(y[n] - want), bound * 2.0L * s) << name << " x[" << n << "]";
          }
        }
    }
}

}  // namespace qfxtest

#endif
