// The complex kernels of 58 and 62 (GoodThomas_2x29, CooleyTukey_31x2 and
// GoodThomas_2x31 over a Rader module): the values their forms give, each
// check for one kernel of the table.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_RADER_FACTOR_TWO_H
#define QFX_TEST_STEPS_DFT_COMPLEX_RADER_FACTOR_TWO_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "scale.h"
#include "step_rows.h"
#include "step_names.h"

namespace {

using Cf = qfxtest::StepCx<float>;

struct Kernel {
  int n;
  bool f32;
  // Good's map on the input: x[N/2] is the second module's y[0].
  bool good_thomas;
  // Every output but X[0] is exactly +0.0 for a constant input (else only
  // the odd outputs and the imaginary parts are exactly zero).
  bool constant_cancels;
  // The scalars that are -0.0 for an input of -0.0 in every part.
  std::vector<int> negative_zeros;
};

const Kernel kKernels[] = {{58, true, true, false, {0, 1}},
                           {58, false, true, false, {0, 1}},
                           {62, true, false, true, {1, 62}},
                           {62, false, true, true, {0, 1}}};

inline void expect_impulse_gives_the_scale_and_positive_zero(const Kernel& k) {
  if (k.f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(k.n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(k.n);
}

inline void expect_scale_is_one_multiplication_by_the_stored_value(const Kernel& k) {
  if (k.f32) qfxtest::expect_scale_is_the_last_step<float>(k.n, 503 + k.n);
  else qfxtest::expect_scale_is_the_last_step<double>(k.n, 503 + k.n);
}

// x[N/2] = 1, all else 0: X[k] = (-1)^k*s, exactly where the impulse
// reaches the second module's y[0] only (Good's map), within the precision
// where it passes the modules and the twiddle factors (Cooley-Tukey).
template <class T>
void check_half_impulse(int n, bool exact) {
  std::vector<T> x(2 * n, T(0));
  x[n] = 1;
  const double tol = sizeof(T) == 4 ? 4e-7 : 1e-15;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      const std::string what = name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag);
      for (int k = 0; k < n; ++k) {
        const T want = k % 2 ? -s : s;
        if (exact) {
          EXPECT_TRUE(same_bits(y[2 * k], want)) << what << " Re X[" << k << "] = " << y[2 * k];
          EXPECT_EQ(y[2 * k + 1], T(0)) << what << " Im X[" << k << "]";
        } else {
          EXPECT_LE(std::fabs(y[2 * k] - want), tol * s) << what << " Re X[" << k << "]";
          EXPECT_LE(std::fabs(y[2 * k + 1]), tol * s) << what << " Im X[" << k << "]";
        }
      }
    }
}

inline void expect_impulse_at_the_middle_alternates(const Kernel& k) {
  if (k.f32) check_half_impulse<float>(k.n, k.good_thomas);
  else check_half_impulse<double>(k.n, k.good_thomas);
}

// All parts +0.0 give +0.0 everywhere; all parts -0.0 give -0.0 in the
// listed scalars (sums of negative zeros: X[0] of the Good-Thomas forms;
// Im X[0] and Re X[N/2] after the twiddle of the Cooley-Tukey form, whose
// products by +0.0 meet the negative zeros) and +0.0 elsewhere.
template <class T>
void check_zero_signs(int n, bool negative_zeros, const std::vector<int>& negative) {
  const std::vector<T> x(2 * n, negative_zeros ? T(-0.0) : T(+0.0));
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int i = 0; i < 2 * n; ++i) {
        const bool neg = negative_zeros && std::find(negative.begin(), negative.end(), i) != negative.end();
        const T want = neg ? T(-0.0) : T(+0.0);
        EXPECT_TRUE(same_bits(y[i], want)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i
                                           << " = " << y[i];
      }
    }
}

inline void expect_positive_zeros_give_positive_zeros(const Kernel& k) {
  if (k.f32) check_zero_signs<float>(k.n, false, {});
  else check_zero_signs<double>(k.n, false, {});
}

inline void expect_negative_zeros_keep_their_sign_only_where_summed_alone(const Kernel& k) {
  if (k.f32) check_zero_signs<float>(k.n, true, k.negative_zeros);
  else check_zero_signs<double>(k.n, true, k.negative_zeros);
}

// x[n] = 1: X[0] = N*s rounded once; every imaginary part and the odd
// outputs (the module of the differences, all zero) are exactly zero; the
// even real parts are exactly zero too where bin 0's product cancels y[0]
// exactly, else zero within the precision.
template <class T>
void check_constant_input(int n, bool cancels) {
  std::vector<T> x(2 * n, T(0));
  for (int j = 0; j < n; ++j) x[2 * j] = 1;
  const double tol = sizeof(T) == 4 ? 4e-7 : 4e-15;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      const std::string what = name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag);
      EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(n) * s))) << what << " X[0] = " << y[0];
      for (int k = 1; k < n; ++k) {
        // The kernels whose constant input cancels exactly give +0.0.
        auto zero = [cancels](T v) { return cancels ? same_bits(v, T(+0.0)) : v == T(0); };
        EXPECT_TRUE(zero(y[2 * k + 1])) << what << " Im X[" << k << "] = " << y[2 * k + 1];
        if (k % 2 || cancels) EXPECT_TRUE(zero(y[2 * k])) << what << " Re X[" << k << "] = " << y[2 * k];
        else EXPECT_LE(std::fabs(y[2 * k]), tol * n * s) << what << " Re X[" << k << "]";
      }
    }
}

inline void expect_constant_input_gives_bin_zero_exactly(const Kernel& k) {
  if (k.f32) check_constant_input<float>(k.n, k.constant_cancels);
  else check_constant_input<double>(k.n, k.constant_cancels);
}

// Only the even-indexed inputs nonzero: the second module transform works
// on exact zeros (in the single-precision kernel of length 58 both lanes on
// the same values), so X[k] and X[k + N/2] agree bit for bit; a fault that
// mixes the two transforms or the two halves of the output breaks it.
template <class T>
void check_even_inputs_repeat(int n) {
  for (unsigned seed = 0; seed < 3; ++seed) {
    std::vector<T> x = interleaved_input<T>(n, 613 * n + seed);
    for (int j = 1; j < n; j += 2) x[2 * j] = x[2 * j + 1] = T(0);
    for (bool inverse : {false, true}) {
      const std::vector<T> y = run_complex<T>(inverse, n, x, 8);
      for (int k = 0; k < n / 2; ++k)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(y[2 * k + part], y[2 * (k + n / 2) + part]))
              << name(inverse, n, sizeof(T) == 4) << " seed " << seed << " X[" << k << "] part " << part;
    }
  }
}

inline void expect_even_inputs_repeat_in_both_halves(const Kernel& k) {
  if (k.f32) check_even_inputs_repeat<float>(k.n);
  else check_even_inputs_repeat<double>(k.n);
}

// The inverse at a flag equals the forward at the flag of the same scale on
// the input with its parts exchanged, its output's parts exchanged back.
template <class T>
void check_inverse_on_exchanged_parts(int n) {
  const int32_t inv_flags[] = {1, 2, 4, 8}, fwd_flags[] = {2, 1, 4, 8};
  for (unsigned seed = 0; seed < 4; ++seed) {
    const std::vector<T> x = interleaved_input<T>(n, 89 * n + seed);
    std::vector<T> xs(x.size());
    for (int j = 0; j < n; ++j) {
      xs[2 * j] = x[2 * j + 1];
      xs[2 * j + 1] = x[2 * j];
    }
    for (int f = 0; f < 4; ++f) {
      const std::vector<T> inv = run_complex<T>(true, n, x, inv_flags[f]);
      const std::vector<T> fwd = run_complex<T>(false, n, xs, fwd_flags[f]);
      for (int k = 0; k < n; ++k)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(inv[2 * k + part], fwd[2 * k + 1 - part]))
              << name(true, n, sizeof(T) == 4) << " flag " << inv_flags[f] << " seed " << seed << " X[" << k
              << "] part " << part;
    }
  }
}

inline void expect_inverse_is_the_forward_on_exchanged_parts(const Kernel& k) {
  if (k.f32) check_inverse_on_exchanged_parts<float>(k.n);
  else check_inverse_on_exchanged_parts<double>(k.n);
}

}  // namespace

// The cases of this header for one length, registered by its file, each on
// the rows of kKernels of that length (both precisions).
#define QFX_RADER_FACTOR_TWO_STEPS(length)                                                  \
  QFX_STEPS_ON_ROWS_OF(length, ImpulseAtTheMiddleAlternates, kKernels, n,                   \
                       expect_impulse_at_the_middle_alternates)                             \
  QFX_STEPS_ON_ROWS_OF(length, NegativeZerosKeepTheirSignOnlyWhereSummedAlone, kKernels, n, \
                       expect_negative_zeros_keep_their_sign_only_where_summed_alone)       \
  QFX_STEPS_ON_ROWS_OF(length, ConstantInputGivesBinZeroExactly, kKernels, n,               \
                       expect_constant_input_gives_bin_zero_exactly)                        \
  QFX_STEPS_ON_ROWS_OF(length, EvenInputsRepeatInBothHalves, kKernels, n,                   \
                       expect_even_inputs_repeat_in_both_halves)                            \
  QFX_STEPS_ON_ROWS_OF(length, InverseIsTheForwardOnExchangedParts, kKernels, n,            \
                       expect_inverse_is_the_forward_on_exchanged_parts)

#endif
