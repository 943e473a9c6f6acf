// The real forward kernels of the prime lengths 47 (RaderWinograd_47_R:
// the squares and the non-squares modulo 47 through two transforms of
// length 23 with the root w23^2, a 2-point stage, the products with the
// kernel spectrum over 46 and two real-output transforms of length 23) and
// 59 (RaderWinograd_59_R, the same outline over transforms of length 29):
// the checks both lengths run, each of one length in one precision. Every
// output bit for bit against the written steps evaluated independently
// (tests/support/rader_squares_steps.h); the values the transform fixes
// (impulses, zeros of either sign, constant, even and odd inputs,
// non-finite inputs), the scale relations between the flags, the agreement
// of the formats and the accuracy within one of zero; in single precision
// the products, overflows and subnormals of the single sums.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_RADER_SQUARES_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_RADER_SQUARES_H

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "packed.h"
#include "qfxsyn.h"
#include "rader_squares_steps.h"
#include "real_forward_kernels.h"
#include "reference.h"
#include "scale.h"
#include "step_cases.h"
#include "steps.h"

namespace {

using qfxtest::same_bits;
using namespace qfxtest::real_forward;
using qfxtest::steps::each_precision;

inline std::vector<double> written(int n, bool f32, const std::vector<double>& x, int32_t flag) {
  return qfxtest::real_forward::written(n, f32, x, flag, [n](const auto& v, const auto& rule) {
    return qfxtest::rader_squares_steps::steps(n, v, rule);
  });
}

inline void every_output_is_its_written_step_bit_for_bit(int n, bool f32) {
  expect_written_steps(n, f32, [&](const std::vector<double>& x, int32_t flag) { return written(n, f32, x, flag); },
                       150);
}

inline void formats_agree_on_every_input(int n, bool f32) {
  expect_formats_agree(n, f32);
}

inline void impulses_and_zeros(int n, bool f32) {
  // x[0] = v: every Re X[k] is v*s, every imaginary part +0.0 (also those
  // stored as 0 - s*v). Zeros: +0.0 everywhere; -0.0 in: -0.0 only as
  // Re X[0].
  for (int32_t flag : qfxtest::kFlags)
    expect_point_inputs(n, f32, flag, qfxtest::real_forward::impulses_and_zeros(n, f32, flag, -3.0));
}

inline void constant_inputs(int n, bool f32) {
  // A constant c: Re X[0] = (N*c)*s for c = 1 and -3; the real parts of the
  // other bins are rounding residues, not zeros. In double precision (and
  // for 59 in single precision too, whose two forward transforms are
  // rounded alike) every imaginary part is +0.0; the single-precision
  // kernels of 47 round their two forward transforms differently and leave
  // residues for c = -3, every one of magnitude below 1e-22.
  for (double c : {1.0, -3.0}) {
    const std::vector<double> x(n, c);
    const std::vector<double> y = ccs(n, f32, x, 2);
    EXPECT_TRUE(same_bits(y[0], n * c)) << c;
    bool residue = false;
    for (int k = 1; k <= n / 2; ++k) {
      residue = residue || y[2 * k] != 0.0;
      EXPECT_LT(std::fabs(y[2 * k]), f32 ? 1e-5 : 1e-14) << c << ": Re X[" << k << "]";
      if (n == 47 && f32) {
        if (c == -3.0) {
          EXPECT_NE(y[2 * k + 1], 0.0) << "Im X[" << k << "]";
          EXPECT_LT(std::fabs(y[2 * k + 1]), 1e-22) << "Im X[" << k << "]";
        }
      } else {
        EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << c << ": Im X[" << k << "]";
      }
    }
    EXPECT_TRUE(residue) << c;
  }
  if (!f32) {
    std::vector<double> ones(n, 1.0);
    const std::vector<double> y = ccs(n, false, ones, 2);
    for (int k = 1; k <= n / 2; ++k) EXPECT_LE(std::fabs(y[2 * k]), n == 47 ? 8e-16 : 1.2e-15) << "Re X[" << k << "]";
  }
}

inline void even_and_odd_inputs(int n, bool f32) {
  // x[n] = x[N-n]: every imaginary part +0.0; x[0] = +0.0 and
  // x[n] = -x[N-n]: every real part +0.0. The forward transforms of the
  // squares and the non-squares then see equal or opposite data; at 59 in
  // both precisions, at 47 in double precision, they perform the same
  // operations in the same precisions.
  std::mt19937 gen(n + 5 * f32);
  for (int trial = 0; trial < 40; ++trial) {
    const bool odd = trial % 2;
    std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, trial / 2);
    if (odd) x[0] = 0.0;
    for (int i = 1; i <= n / 2; ++i) x[n - i] = odd ? -x[i] : x[i];
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int k = 0; k <= n / 2; ++k) {
        if (odd) {
          EXPECT_TRUE(same_bits(y[2 * k], 0.0)) << "odd Re X[" << k << "], flag " << flag << ", trial " << trial;
        } else if (k > 0) {
          EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << "even Im X[" << k << "], flag " << flag << ", trial " << trial;
        }
      }
    }
  }
}

inline void non_finite_inputs(int n, bool f32) {
  // x[0] reaches the real parts only: NaN (or an infinity) there leaves the
  // imaginary parts bit for bit those of x[0] = 0. Any other element NaN:
  // every output NaN; infinite: that infinity in Re X[0], NaN elsewhere.
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  std::mt19937 gen(n * 3 + f32);
  for (int trial = 0; trial < 6; ++trial) {
    std::vector<double> x = qfxtest::step_trial_input(n, f32, gen, 0);
    x[0] = 0.0;
    const std::vector<double> base = ccs(n, f32, x, 2);
    for (double v : {nan, inf, -inf}) {
      x[0] = v;
      const std::vector<double> y = ccs(n, f32, x, 2);
      for (int k = 0; k <= n / 2; ++k) {
        if (std::isnan(v)) {
          EXPECT_TRUE(std::isnan(y[2 * k])) << "Re X[" << k << "]";
        } else {
          EXPECT_EQ(y[2 * k], v) << "Re X[" << k << "]";
        }
        if (k > 0) {
          EXPECT_TRUE(same_bits(y[2 * k + 1], base[2 * k + 1])) << "Im X[" << k << "]";
        }
      }
    }
    std::vector<double> z(n, 0.0);
    const int at = 1 + static_cast<int>(gen() % (n - 1));
    for (double v : {nan, inf, -inf}) {
      z[at] = v;
      const std::vector<double> y = ccs(n, f32, z, 2);
      for (int c = 0; c < ccs_size(n); ++c) {
        if (c == 1) continue;
        if (c == 0 && !std::isnan(v)) {
          EXPECT_EQ(y[0], v) << "x[" << at << "]";
        } else {
          EXPECT_TRUE(std::isnan(y[c])) << "element " << c << ", x[" << at << "] = " << v;
        }
      }
    }
  }
}

inline void impulse_at_x1_gives_the_roots_of_unity(int n, bool f32) {
  expect_impulse_at_x1(n, f32, f32 ? 3e-7 : 2e-15);
}

// No output is scaled in double.
inline void flags_one_and_four_are_flag_two_times_the_stored_scale(int n, bool f32) {
  expect_flags_scale_once(n, f32, 40, n + 100 * f32);
}

inline void inputs_within_one_of_zero_match_the_definition(int n, bool f32) {
  // Against the defining sum at flag 2: below 5e-14 (47) and 2e-14 (59) in
  // double and 1e-5 in single precision, also for inputs of +1 and -1 that
  // follow the signs of one cosine.
  std::mt19937 gen(n * 11 + f32);
  for (int trial = 0; trial < 2 * (n / 2) + 10; ++trial) {
    std::vector<double> x(n);
    if (trial < n / 2) {
      for (int i = 0; i < n; ++i) x[i] = qfxtest::root(static_cast<long>(trial + 1) * i, n, 1).real() < 0 ? -1.0 : 1.0;
    } else {
      x = qfxtest::step_trial_input(n, f32, gen, 0);
    }
    const std::vector<double> y = ccs(n, f32, x, 2);
    for (int k = 0; k <= n / 2; ++k) {
      long double re = 0, im = 0;
      for (int i = 0; i < n; ++i) {
        const qfxtest::Cx w = qfxtest::root(static_cast<long>(i) * k, n, -1);
        re += x[i] * w.real();
        im += x[i] * w.imag();
      }
      const double tol = f32 ? 1e-5 : n == 47 ? 5e-14 : 2e-14;
      EXPECT_NEAR(y[2 * k], static_cast<double>(re), tol) << "Re X[" << k << "], trial " << trial;
      EXPECT_NEAR(y[2 * k + 1], static_cast<double>(im), tol) << "Im X[" << k << "], trial " << trial;
    }
  }
}

// ---------------------------------------------------------------- single precision

inline std::vector<double> run32(int n, double v, int32_t flag, double x0) {
  std::vector<double> x(n, static_cast<double>(static_cast<float>(v)));
  x[0] = static_cast<double>(static_cast<float>(x0));
  return ccs(n, true, x, flag);
}

// All elements 1.0, flag 1: 47 gives 0.99999994 = 1 - 2^-24 (the single
// product of 47.0 and the single 1/47), 59 gives exactly 1.0; flag 2 gives
// N exactly; every imaginary part is +0.0.
inline void ones_at_flag_one_give_the_single_product_of_n_and_one_over_n(int n) {
  const std::vector<double> y1 = run32(n, 1.0, 1, 1.0), y2 = run32(n, 1.0, 2, 1.0);
  EXPECT_TRUE(same_bits(y1[0], n == 47 ? 1.0 - std::ldexp(1.0, -24) : 1.0)) << n << ": " << y1[0];
  EXPECT_TRUE(same_bits(y2[0], static_cast<double>(n))) << n;
  for (int k = 1; k <= n / 2; ++k) {
    EXPECT_TRUE(same_bits(y1[2 * k + 1], 0.0)) << n << ": Im X[" << k << "]";
    EXPECT_TRUE(same_bits(y2[2 * k + 1], 0.0)) << n << ": Im X[" << k << "]";
  }
}

// All elements 1e37, flag 1: A[0] = U0[0] + U1[0] overflows the single
// range, so Re X[0] is +infinity and every other real part -infinity
// (z0 = x[0] - A[0]/(N-1)), every imaginary part +0.0.
inline void the_single_sums_overflow_at_1e37(int n) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> y = run32(n, 1e37, 1, 1e37);
  EXPECT_EQ(y[0], inf) << n;
  for (int k = 1; k <= n / 2; ++k) {
    EXPECT_EQ(y[2 * k], -inf) << n << ": Re X[" << k << "]";
    EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << n << ": Im X[" << k << "]";
  }
}

inline void subnormal_inputs_are_not_flushed(int n) {
  const double d = static_cast<double>(std::numeric_limits<float>::denorm_min());
  const std::vector<double> y = run32(n, d, 2, d);
  EXPECT_TRUE(same_bits(y[0], n * d)) << n;
}

// The checks of both lengths, the steps with 150 inputs (and the even and
// odd inputs in the precisions whose two forward transforms are rounded
// alike), registered by each length's file.
#define QFX_RADER_SQUARES_STEPS(N)                                                           \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsItsWrittenStepBitForBit,                           \
                          every_output_is_its_written_step_bit_for_bit(N, f32))              \
  QFX_EACH_PRECISION_CASE(N, FormatsAgreeOnEveryInput, formats_agree_on_every_input(N, f32)) \
  QFX_EACH_PRECISION_CASE(N, ImpulsesAndZeros, impulses_and_zeros(N, f32))                   \
  QFX_EACH_PRECISION_CASE(N, ConstantInputs, constant_inputs(N, f32))                        \
  QFX_EACH_PRECISION_CASE(N, NonFiniteInputs, non_finite_inputs(N, f32))                     \
  QFX_EACH_PRECISION_CASE(N, ImpulseAtX1GivesTheRootsOfUnity,                                \
                          impulse_at_x1_gives_the_roots_of_unity(N, f32))                    \
  QFX_EACH_PRECISION_CASE(N, FlagsOneAndFourAreFlagTwoTimesTheStoredScale,                   \
                          flags_one_and_four_are_flag_two_times_the_stored_scale(N, f32))    \
  QFX_EACH_PRECISION_CASE(N, InputsWithinOneOfZeroMatchTheDefinition,                        \
                          inputs_within_one_of_zero_match_the_definition(N, f32))            \
  QFX_STEPS(N, OnesAtFlagOneGiveTheSingleProductOfNAndOneOverN) {                            \
    ones_at_flag_one_give_the_single_product_of_n_and_one_over_n(N);                         \
  }                                                                                          \
  QFX_STEPS(N, TheSingleSumsOverflowAt1e37) { the_single_sums_overflow_at_1e37(N); }         \
  QFX_STEPS(N, SubnormalInputsAreNotFlushed) { subnormal_inputs_are_not_flushed(N); }

}  // namespace

#endif
