// The spectra as the real inverse Good-Thomas kernels read them and the
// arithmetic of their written formulas: a step is a double expression of
// widened element values and double constants, rounded to the element type
// once (in 64f the same double operations); everything else is element
// arithmetic.
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_BINS_H
#define QFX_TEST_STEPS_DFT_REAL_INV_GOOD_THOMAS_BINS_H

#include <algorithm>
#include <vector>

#include "real_spectrum.h"

namespace {
namespace good_thomas_bins {

inline double D(float v) { return v; }
inline double D(double v) { return v; }
template <class E>
E R(double v) {
  return static_cast<E>(v);
}

template <class E>
struct C {
  E re, im;
};
template <class E>
C<E> conj(C<E> z) {
  return {z.re, -z.im};
}
template <class E>
C<E> add(C<E> a, C<E> b) {
  return {a.re + b.re, a.im + b.im};
}
template <class E>
C<E> sub(C<E> a, C<E> b) {
  return {a.re - b.re, a.im - b.im};
}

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

}  // namespace good_thomas_bins
}  // namespace

#endif
