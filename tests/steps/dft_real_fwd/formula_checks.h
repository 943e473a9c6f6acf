// The checks that the real forward kernels of lengths 18, 24, 28 and 33
// run against their formulas, which each length's file writes out step by
// step (operands, order of evaluation, rotated roots, carried negations, sign
// forms, the values formed in double in 32f): every output bit for bit in
// both precisions, every flag and every format; the formats against each
// other; the values the transform fixes for impulses and zero inputs; the
// zeros of CCS for NaN and infinite inputs.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_FORMULA_CHECKS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_FORMULA_CHECKS_H

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "bits.h"
#include "formula_kernels.h"
#include "packed.h"
#include "real_steps.h"
#include "reference.h"
#include "step_cases.h"
#include "steps.h"

namespace {

inline int ccs_size(int n) { return qfxtest::packed_scalars(Fmt::CCS, n); }

// Where a format keeps the CCS element c (Re X[c/2] or Im X[c/2]); -1: nowhere.
inline int position(Fmt f, int n, int c) {
  const qfxtest::Slots s = qfxtest::packed_slots(f, n, c / 2);
  return c % 2 ? s.im : s.re;
}

using qfxtest::same_bits;

const long double kPi = 3.141592653589793238462643383279502884L;
inline double cos_pi(int m, int d) { return static_cast<double>(qfxtest::cos_ext(kPi * m / d)); }
inline double sin_pi(int m, int d) { return static_cast<double>(qfxtest::sin_ext(kPi * m / d)); }
const double kH = 0.8660254037844386;  // sin(pi/3)

// The kernel's outputs in CCS order by its formulas, written out step by
// step in the file of its length, which defines them.
template <class E>
std::vector<E> formulas(const std::vector<E>& x, const Rule<E>& r);

template <class E>
void expect_formulas(int n, bool f32) {
  std::mt19937 gen(n * 31 + f32);
  for (int trial = 0; trial < 400; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(n, f32, gen, trial);
    const std::vector<E> x(xd.begin(), xd.end());
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<E> want = formulas(x, Rule<E>{scale<E>(n, flag)});
      ASSERT_EQ(static_cast<int>(want.size()), ccs_size(n));
      for (Fmt f : kFormats) {
        const std::vector<double> got = run(f, n, f32, xd, flag);
        for (int c = 0; c < ccs_size(n); ++c) {
          const int p = position(f, n, c);
          if (p < 0) continue;
          ASSERT_TRUE(same_bits(got[p], static_cast<double>(want[c])))
              << qfxtest::packed_name(f) << (c % 2 ? " Im X[" : " Re X[") << c / 2 << "], flag " << flag
              << ", trial " << trial << ": " << got[p] << " against " << static_cast<double>(want[c]);
        }
      }
    }
  }
}

inline void every_output_is_its_formula_bit_for_bit(int n, bool f32) {
  if (f32) expect_formulas<float>(n, true);
  else expect_formulas<double>(n, false);
}

inline void the_formats_hold_the_same_bits(int n, bool f32) {
  // Pack and Perm of an odd length are the same layout: the whole dst agrees.
  // Otherwise every element agrees with its CCS element.
  std::mt19937 gen(n * 7 + f32);
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, trial);
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<double> ccs = run(Fmt::CCS, n, f32, x, flag);
      const std::vector<double> pack = run(Fmt::Pack, n, f32, x, flag), perm = run(Fmt::Perm, n, f32, x, flag);
      for (int c = 0; c < ccs_size(n); ++c) {
        const int pk = position(Fmt::Pack, n, c), pm = position(Fmt::Perm, n, c);
        if (pk >= 0) {
          EXPECT_TRUE(same_bits(ccs[c], pack[pk])) << "Pack, CCS element " << c << ", flag " << flag;
        }
        if (pm >= 0) {
          EXPECT_TRUE(same_bits(ccs[c], perm[pm])) << "Perm, CCS element " << c << ", flag " << flag;
        }
      }
      for (int i = 0; n % 2 && i < n; ++i) EXPECT_TRUE(same_bits(pack[i], perm[i])) << "element " << i;
    }
  }
}

inline void impulse_zeros_and_negative_zeros(int n, bool f32) {
  // x = (1, 0, ...): Re X[k] = s, every imaginary part +0.0. x = +0.0: +0.0
  // everywhere (the outputs formed as 0 - s*v included). x = -0.0: -0.0 in
  // Re X[0], +0.0 everywhere else.
  enum Input { Impulse, Zero, NegativeZero };
  for (Input in : {Impulse, Zero, NegativeZero}) {
    std::vector<double> x(n, in == NegativeZero ? -0.0 : 0.0);
    if (in == Impulse) x[0] = 1.0;
    for (int32_t flag : {1, 2, 4, 8}) {
      const double s = f32 ? scale<float>(n, flag) : scale<double>(n, flag);
      for (Fmt f : kFormats) {
        const std::vector<double> y = run(f, n, f32, x, flag);
        for (int c = 0; c < ccs_size(n); ++c) {
          const int p = position(f, n, c);
          if (p < 0) continue;
          double want = 0.0;
          if (in == Impulse && c % 2 == 0) want = s;
          if (in == NegativeZero && c == 0) want = -0.0;
          EXPECT_TRUE(same_bits(y[p], want))
              << "input " << in << ", " << qfxtest::packed_name(f) << " element " << c << ", flag " << flag << ": "
              << y[p];
        }
      }
    }
  }
}

inline void ccs_zeros_stay_for_nan_and_infinite_inputs(int n, bool f32) {
  const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
  for (double v : specials)
    for (int at : {0, 1, n - 1}) {
      std::vector<double> x(n, 0.25);
      x[at] = v;
      const std::vector<double> y = run(Fmt::CCS, n, f32, x, 1);
      EXPECT_TRUE(same_bits(y[1], 0.0)) << "element 1, input " << v << " at " << at;
      if (n % 2 == 0) {
        EXPECT_TRUE(same_bits(y[n + 1], 0.0)) << "element " << n + 1 << ", input " << v << " at " << at;
      }
      if (std::isnan(v)) {
        EXPECT_TRUE(std::isnan(y[0])) << "Re X[0] takes the NaN";
      }
    }
}

// The checks of this header, registered by the file of each length.
#define QFX_FORMULA_CHECKS_STEPS(N)                                                                  \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsItsFormulaBitForBit,                                       \
                          every_output_is_its_formula_bit_for_bit(N, f32))                           \
  QFX_EACH_PRECISION_CASE(N, TheFormatsHoldTheSameBits, the_formats_hold_the_same_bits(N, f32))      \
  QFX_EACH_PRECISION_CASE(N, ImpulseZerosAndNegativeZeros, impulse_zeros_and_negative_zeros(N, f32)) \
  QFX_EACH_PRECISION_CASE(N, CcsZerosStayForNanAndInfiniteInputs,                                    \
                          ccs_zeros_stay_for_nan_and_infinite_inputs(N, f32))

}  // namespace

#endif
