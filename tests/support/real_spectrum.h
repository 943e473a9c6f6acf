// The half spectra that the tests of the real inverse kernels feed them:
// bins 0 to n/2 of a real signal's spectrum, in double.
#ifndef QFX_TEST_REAL_SPECTRUM_H
#define QFX_TEST_REAL_SPECTRUM_H

#include <random>
#include <vector>

namespace qfxtest {

struct Spectrum {
  std::vector<double> re, im;
  explicit Spectrum(int n) : re(n / 2 + 1, 0.0), im(n / 2 + 1, 0.0) {}
};

// Bin 0, and bin n/2 of an even n, have no imaginary part.
inline bool real_bin(int n, int k) { return k == 0 || 2 * k == n; }

// Values uniform in [-scale, scale], the imaginary parts of the real bins 0.
inline Spectrum random_spectrum(int n, std::mt19937& rng, double scale = 1.0) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Spectrum X(n);
  for (int k = 0; k <= n / 2; ++k) {
    X.re[k] = scale * u(rng);
    X.im[k] = real_bin(n, k) ? 0.0 : scale * u(rng);
  }
  return X;
}

// Values close to each other (near 1, imaginary parts near +-1), so that
// sums cancel inside the steps and an early rounding or another association
// shows in the low bits.
inline Spectrum cancelling_spectrum(int n, std::mt19937& rng) {
  std::uniform_int_distribution<int> pick(-3, 3);
  Spectrum X(n);
  for (int k = 0; k <= n / 2; ++k) {
    X.re[k] = 1.0 + pick(rng) * 0x1p-23 + pick(rng) * 0x1p-40;
    if (!real_bin(n, k)) X.im[k] = (pick(rng) >= 0 ? 1.0 : -1.0) + pick(rng) * 0x1p-23;
  }
  return X;
}

}  // namespace qfxtest

#endif
