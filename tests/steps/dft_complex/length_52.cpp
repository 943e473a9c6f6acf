// Complex DFT of length 52: the impulses that meet only the 4-point stage's
// products by +-1 and +-i.
#include <gtest/gtest.h>

#include <vector>

#include "complex_kernels.h"
#include "steps.h"

namespace {

// An impulse at n = 13, 26 or 39 meets only the 4-point stage's products by
// +-1 and +-i and the 13-point modules' input 0, which reaches every output
// through additions of zeros: X[k] = (-+i)^k, (-1)^k, (+-i)^k exactly at
// flag 8.
template <class T>
void check_quarter_impulses() {
  const int n = 52;
  for (bool inverse : {false, true})
    for (int m : {n / 4, n / 2, 3 * n / 4}) {
      std::vector<T> x(2 * n, T(0));
      x[2 * m] = 1;
      const std::vector<T> y = qfxtest::run_complex<T>(inverse, n, x, 8);
      for (int k = 0; k < n; ++k) {
        // w^(m*k) with w = -+i for m = n/4: the power (m/(n/4))*k mod 4.
        const int q = static_cast<int>((static_cast<long>(m / (n / 4)) * k) % 4);
        const int e = inverse ? q : (4 - q) % 4;  // power of +i
        const T re[4] = {1, 0, -1, 0}, im[4] = {0, 1, 0, -1};
        const std::string name = qfxtest::complex_dft_name(inverse, n, sizeof(T) == 4);
        EXPECT_EQ(y[2 * k], re[e]) << name << " impulse at " << m << " Re X[" << k << "]";
        EXPECT_EQ(y[2 * k + 1], im[e]) << name << " impulse at " << m << " Im X[" << k << "]";
      }
    }
}

QFX_STEPS(52, QuarterImpulsesGivePowersOfIExactly) {
  check_quarter_impulses<float>();
  check_quarter_impulses<double>();
}

}  // namespace
