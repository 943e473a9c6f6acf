// Checks that the tests of the real inverse kernels run over their lengths in
// every format: the values of impulse spectra, the overflow of a doubled
// inner bin, the unread CCS elements, and the kernels run in place.
#ifndef QFX_TEST_REAL_INVERSE_CHECKS_H
#define QFX_TEST_REAL_INVERSE_CHECKS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"

namespace qfxtest {

inline constexpr Packed kInverseFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};

// All zeros: +0.0 everywhere; with negative_zeros, all parts -0.0: -0.0 in
// x[0] only. Only X[0]: every output is X[0]*s exactly; only X[N/2]:
// (-1)^n X[N/2]*s. A unit real or imaginary part of one inner bin:
// 2*s*cos and -2*s*sin of 2*pi*k*n/N to within tol.
template <class E>
void expect_impulse_spectra(int n, long double tol, bool negative_zeros = false) {
  for (Packed f : kInverseFormats)
    for (int32_t flag : kFlags) {
      const E s = inverse_scale<E>(n, flag);
      const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4) + " flag " + std::to_string(flag);
      for (E v : run_inverse<E>(f, n, Spectrum(n), flag)) EXPECT_TRUE(same_bits(v, E(0))) << name << ": zeros give " << v;
      if (negative_zeros) {
        Spectrum M(n);
        for (int k = 0; k <= n / 2; ++k) {
          M.re[k] = -0.0;
          if (!real_bin(n, k)) M.im[k] = -0.0;
        }
        const std::vector<E> m = run_inverse<E>(f, n, M, flag);
        for (int i = 0; i < n; ++i)
          EXPECT_TRUE(same_bits(m[i], i == 0 ? -E(0) : E(0))) << name << ": negative zeros give x[" << i << "] = " << m[i];
      }
      Spectrum X(n);
      X.re[0] = 1.5;
      for (E v : run_inverse<E>(f, n, X, flag)) EXPECT_TRUE(same_bits(v, E(1.5) * s)) << name << ": X[0] = 1.5 gives " << v;
      if (n % 2 == 0) {
        Spectrum Y(n);
        Y.re[n / 2] = 1.5;
        const std::vector<E> y = run_inverse<E>(f, n, Y, flag);
        for (int i = 0; i < n; ++i)
          EXPECT_TRUE(same_bits(y[i], i % 2 ? -(E(1.5) * s) : E(1.5) * s)) << name << ": X[N/2] gives x[" << i << "]";
      }
      for (int k = 1; 2 * k < n; ++k)
        for (int part = 0; part < 2; ++part) {
          Spectrum Z(n);
          (part ? Z.im : Z.re)[k] = 1;
          const std::vector<E> z = run_inverse<E>(f, n, Z, flag);
          for (int i = 0; i < n; ++i) {
            const Cx w = root(static_cast<long>(k) * i, n, +1);
            const long double want = 2 * static_cast<long double>(s) * (part ? -w.imag() : w.real());
            EXPECT_NEAR(static_cast<double>(z[i]), static_cast<double>(want), static_cast<double>(tol))
                << name << (part ? ": Im X[" : ": Re X[") << k << "] = 1, x[" << i << "]";
          }
        }
    }
}

// An inner value above half the largest value becomes infinite at its
// doubling: output 0, the plain sum of the doubled real parts, is +inf, and
// no output that the bin's real part reaches (cos(2*pi*k*n/N) not 0; with
// every_output, every output past x[0]) is finite. At half the largest
// value output 0 is the doubled value, the largest finite one.
template <class E>
void expect_doubling_overflow(int n, int k, bool every_output = false) {
  const E big = std::numeric_limits<E>::max() / E(2);
  for (Packed f : kInverseFormats) {
    const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4);
    Spectrum X(n);
    X.re[k] = static_cast<double>(big) * (1 + 0x1p-20);
    const std::vector<E> x = run_inverse<E>(f, n, X, 1);
    EXPECT_TRUE(std::isinf(x[0]) && x[0] > 0) << name << ": Re X[" << k << "] above half the largest, x[0] = " << x[0];
    for (int i = 1; i < n; ++i)
      if (every_output || std::fabs(static_cast<double>(root(static_cast<long>(k) * i, n, +1).real())) > 1e-6) {
        EXPECT_FALSE(std::isfinite(x[i])) << name << ": Re X[" << k << "], x[" << i << "] = " << x[i];
      }
    Spectrum Y(n);
    Y.re[k] = static_cast<double>(big);
    const std::vector<E> y = run_inverse<E>(f, n, Y, 1);
    EXPECT_TRUE(same_bits(y[0], big * E(2))) << name << ": Re X[" << k << "] half the largest, x[0] = " << y[0];
  }
}

// The CCS elements 1 and, for even N, N+1 are never read: NaNs there change
// no output bit.
template <class E>
void expect_ccs_slots_ignored(int n, unsigned seed) {
  std::mt19937 rng(seed);
  const Spectrum X = random_spectrum(n, rng);
  std::vector<E> in = pack_spectrum<E>(Packed::CCS, n, X);
  const std::vector<E> plain = run_inverse_packed<E>(Packed::CCS, n, in, 8);
  in[1] = std::numeric_limits<E>::quiet_NaN();
  if (n % 2 == 0) in[n + 1] = std::numeric_limits<E>::quiet_NaN();
  const std::vector<E> with_nan = run_inverse_packed<E>(Packed::CCS, n, in, 8);
  for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(plain[i], with_nan[i])) << "N " << n << " x[" << i << "]";
}

// Run in place, every format gives the bits it gives apart, and the
// elements of the input past the N outputs (the CCS tail) stay as they were.
template <class E>
void expect_in_place(int n, unsigned seed, E unused) {
  std::mt19937 rng(seed);
  const Spectrum X = random_spectrum(n, rng);
  for (Packed f : kInverseFormats) {
    const std::string name = inverse_kernel_name(f, n, sizeof(E) == 4);
    const std::vector<E> in = pack_spectrum<E>(f, n, X, unused);
    const std::vector<E> separate = run_inverse_packed<E>(f, n, in, 1);
    std::vector<E> shared = in;
    void* fn = export_address(name);
    ASSERT_NE(fn, nullptr) << name;
    ASSERT_EQ(reinterpret_cast<KernelFn>(fn)(shared.data(), shared.data(), 1), QFX_STATUS_OK) << name;
    for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(shared[i], separate[i])) << name << " in place, x[" << i << "]";
    for (size_t i = n; i < shared.size(); ++i)
      EXPECT_TRUE(same_bits(shared[i], in[i])) << name << ": element " << i << " past the outputs changed";
  }
}

}  // namespace qfxtest

#endif
