// The spectra as the real inverse Good-Thomas kernels read them and the
// arithmetic of their written formulas: a step is a double expression of
// widened element values and double constants, rounded to the element type
// once (in 64f the same double operations); everything else is element
// arithmetic. And the check of spectra whose outputs repeat with the period
// of one module.
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_BINS_H
#define QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_BINS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "direct_rows.h"
#include "real_spectrum.h"

namespace {
namespace good_thomas_bins {

using qfxtest::rows::D;
using qfxtest::rows::R;

template <class E>
using C = qfxtest::rows::Cx<E>;
using qfxtest::rows::conj;
template <class E>
C<E> add(C<E> a, C<E> b) {
  return {a.re + b.re, a.im + b.im};
}
template <class E>
C<E> sub(C<E> a, C<E> b) {
  return {a.re - b.re, a.im - b.im};
}

// The inputs as the kernels read them, and the doubled inner values.
template <class E>
struct Read {
  std::vector<E> r, i, a, b;
  Read(const qfxtest::Spectrum& X, int n) {
    for (int k = 0; k <= n / 2; ++k) {
      r.push_back(static_cast<E>(X.re[k]));
      i.push_back(static_cast<E>(X.im[k]));
      a.push_back(r.back() * E(2));
      b.push_back(i.back() * E(2));
    }
  }
  // The doubled bin k of the full spectrum (a bin above N/2 conjugated).
  C<E> bin(int k, int n) const {
    k %= n;
    return 2 * k <= n ? C<E>{a[k], b[k]} : C<E>{a[n - k], -b[n - k]};
  }
};

// The bins as the kernels read them: X'[k] doubled for the inner bins (the
// imaginary part as read where `undoubled`), the real bins as read; a bin
// above N/2 as the conjugate of its mirror.
template <class E>
struct Bins {
  int n;
  std::vector<C<E>> v;
  Bins(const qfxtest::Spectrum& X, int n_, std::vector<int> undoubled = {}) : n(n_) {
    for (int k = 0; k <= n / 2; ++k) {
      const E r = static_cast<E>(X.re[k]), i = static_cast<E>(X.im[k]);
      if (qfxtest::real_bin(n, k)) {
        v.push_back({r, E(0)});
        continue;
      }
      const bool u = std::find(undoubled.begin(), undoubled.end(), k) != undoubled.end();
      v.push_back({r * E(2), u ? i : i * E(2)});
    }
  }
  C<E> at(long k) const {
    k = ((k % n) + n) % n;
    return k <= n / 2 ? v[k] : conj(v[n - k]);
  }
  E re(long k) const { return at(k).re; }
};

// A spectrum with random values (u of rng) in the bins `bins` only, whose
// outputs depend on n modulo `period` only: x[i] = x[i % period] bit for
// bit, in both precisions, of the kernel of format f with flag.
struct PeriodCase {
  int n, period;
  std::vector<int> bins;
};
inline void expect_period(const PeriodCase& c, qfxtest::Packed f, int32_t flag, std::mt19937& rng,
                          std::uniform_real_distribution<double>& u) {
  qfxtest::Spectrum X(c.n);
  for (int k : c.bins) {
    X.re[k] = u(rng);
    if (!qfxtest::real_bin(c.n, k)) X.im[k] = u(rng);
  }
  auto check = [&](auto zero) {
    using E = decltype(zero);
    const std::vector<E> x = qfxtest::run_inverse<E>(f, c.n, X, flag);
    for (int i = c.period; i < c.n; ++i)
      EXPECT_TRUE(qfxtest::same_bits(x[i], x[i % c.period]))
          << qfxtest::inverse_kernel_name(f, c.n, sizeof(E) == 4) << " flag " << flag << " x[" << i << "]";
  };
  check(0.0f);
  check(0.0);
}

}  // namespace good_thomas_bins
}  // namespace

#endif
