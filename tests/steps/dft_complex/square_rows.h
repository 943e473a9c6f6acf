// The double-precision RaderWinograd kernels of 47 and 59 (p = 3 mod 4): the
// rows of the squares and of the non-squares modulo p.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_SQUARE_ROWS_H
#define QFX_TEST_STEPS_DFT_COMPLEX_SQUARE_ROWS_H

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"

namespace {

inline std::string name64(bool inverse, int p) { return qfxtest::complex_dft_name(inverse, p, false); }

// A real constant input puts equal values into the row of the squares and
// into the row of the non-squares: their transforms are the same nodes, so
// the odd bins of the convolution (the differences of the two rows) and with
// them every sine part are exactly zero. Every imaginary output part is
// +0.0, at every flag and in both directions.
inline void expect_equal_rows_cancel_the_sine_parts(int p) {
    for (double v : {1.0, -0.375}) {
      std::vector<double> x(2 * p, 0.0);
      for (int j = 0; j < p; ++j) x[2 * j] = v;
      for (bool inverse : {false, true})
        for (int32_t flag : qfxtest::kFlags) {
          const std::vector<double> y = qfxtest::run_complex<double>(inverse, p, x, flag);
          const double s = qfxtest::stored_scale<double>(qfxtest::scale_family(inverse), flag, p);
          EXPECT_TRUE(qfxtest::same_bits(y[0], p * v * s)) << name64(inverse, p) << " flag " << flag << " Re X[0]";
          for (int k = 0; k < p; ++k)
            EXPECT_TRUE(qfxtest::same_bits(y[2 * k + 1], +0.0)) << name64(inverse, p) << " flag " << flag << " Im X[" << k << "]";
        }
    }
}

// x[n] = 1 on the squares modulo p, 0 elsewhere: X[0] = (p - 1)/2 exactly
// and X[k] = (-1 -+ chi(k)*i*sqrt(p))/2 (chi(k) = 1 for a square k, -1
// otherwise; -+ forward, inverse), the Gauss sums of p = 3 mod 4. Only the
// bin (p - 1)/2 of the convolution and its multiplier sqrt(p)/(p - 1) carry
// the sign of chi.
inline void expect_squares_give_the_gauss_sums(int p) {
  {
    std::vector<double> x(2 * p, 0.0);
    std::vector<int> chi(p, -1);
    for (long n = 1; n < p; ++n) chi[n * n % p] = 1;
    for (int n = 1; n < p; ++n)
      if (chi[n] > 0) x[2 * n] = 1.0;
    for (bool inverse : {false, true}) {
      const std::vector<double> y = qfxtest::run_complex<double>(inverse, p, x, 8);
      EXPECT_TRUE(qfxtest::same_bits(y[0], (p - 1) / 2.0)) << name64(inverse, p);
      EXPECT_TRUE(qfxtest::same_bits(y[1], +0.0)) << name64(inverse, p);
      const long double root = std::sqrt(static_cast<long double>(p));
      for (int k = 1; k < p; ++k) {
        const long double im = (inverse ? 1 : -1) * chi[k] * root / 2;
        EXPECT_LE(std::fabs(y[2 * k] + 0.5L), 4e-15L) << name64(inverse, p) << " Re X[" << k << "]";
        EXPECT_LE(std::fabs(y[2 * k + 1] - im), 4e-15L) << name64(inverse, p) << " Im X[" << k << "]";
      }
    }
  }
}


}  // namespace

#endif
