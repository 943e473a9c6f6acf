// The step models of the real forward kernels as a header of them lists its
// lengths, and the checks those headers share: the written steps' CCS array
// of a length at a flag, every output of every format against it, the search
// for inputs that tell the written steps from another form, and the cases
// that several headers register alike (the roots of unity, the scale
// relations between the flags).
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_STEP_MODELS_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_STEP_MODELS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

#include "bits.h"
#include "real_forward_kernels.h"
#include "real_steps.h"
#include "scale.h"
#include "step_cases.h"
#include "steps.h"

namespace qfxtest {
namespace real_forward {

// How a header's search for inputs that tell two forms apart draws its
// trials: at most `trials` of them; the input step_trial_input of the trial
// (by_parity: of the trial's parity); flag 1 on the first four trials of
// each eight (by_parity: on the odd trials) and `other_flag` on the rest;
// every_format: every format's output checked, not only the CCS kernel's.
struct Draw {
  int trials;
  bool every_format;
  bool by_parity;
  int32_t other_flag;
};

// A complex value of a module; `im` holds the imaginary part itself, or
// its negation where the kernel carries that (the flag says which).
template <class E>
struct Cv {
  E re, im;
  bool carried;
};

// The step models of a header's lengths: steps(x, rule, alt) of each length
// in both element precisions, Rule the header's rule of the outputs and Alt
// its numbering of the other forms (Alt::None: the written steps).
template <class Alt, template <class> class Rule = StepRule>
struct Models {
  template <class E>
  using Steps = std::vector<E> (*)(const std::vector<E>&, const Rule<E>&, Alt);
  struct Length {
    int n;
    Steps<float> f32;
    Steps<double> f64;
  };
  std::vector<Length> lengths;
  Draw draw;

  template <class E>
  std::vector<E> steps(int n, const std::vector<E>& x, const Rule<E>& r, Alt alt) const {
    for (const Length& l : lengths)
      if (l.n == n) {
        if constexpr (std::is_same_v<E, float>) return l.f32(x, r, alt);
        else return l.f64(x, r, alt);
      }
    ADD_FAILURE() << "no steps of length " << n;
    return {};
  }

  // The written steps' CCS array as doubles (alt: the other form's), in the
  // element precision with the rule of the flag's stored scale.
  std::vector<double> written(int n, bool f32, const std::vector<double>& x, int32_t flag,
                              Alt alt = Alt::None) const {
    if (f32) {
      const std::vector<float> y =
          steps(n, std::vector<float>(x.begin(), x.end()), Rule<float>{scale<float>(n, flag)}, alt);
      return std::vector<double>(y.begin(), y.end());
    }
    return steps(n, x, Rule<double>{scale<double>(n, flag)}, alt);
  }

  // Every output of every format and flag against the written steps, bit
  // for bit.
  void expect_every_output(int n, bool f32) const {
    expect_written_steps(n, f32, [&](const std::vector<double>& x, int32_t flag) { return written(n, f32, x, flag); });
  }

  // Finds up to eight inputs (random values, signed zeros, mixes; the
  // `fixtures` first) on which the written steps and the form alt give
  // other bits, drawn as `draw` says; on each the kernel must give the
  // written bits, and the two forms may differ only in the `allowed` CCS
  // elements (empty: any). Returns how many were found.
  int told_apart(int n, bool f32, Alt alt, const std::vector<int>& allowed = {},
                 const std::vector<std::vector<double>>& fixtures = {}) const {
    const Draw d = draw;
    return real_forward::told_apart(
        n, f32, {static_cast<int>(alt), d.trials, d.every_format, allowed, fixtures},
        [&](std::mt19937& gen, int trial) { return step_trial_input(n, f32, gen, d.by_parity ? trial % 2 : trial); },
        [d](int trial) { return (d.by_parity ? trial % 2 != 0 : (trial + 8) % 8 < 4) ? 1 : d.other_flag; },
        [&](const std::vector<double>& x, int32_t flag, bool other) {
          return written(n, f32, x, flag, other ? alt : Alt::None);
        });
  }

  // A form the kernels must not take: on up to eight inputs where the
  // written steps and the form give other bits, the kernel gives the
  // written bits.
  struct FormCase {
    const char* what;
    int n;
    bool f32;
    Alt alt;
  };
  void expect_told_apart(const std::vector<FormCase>& forms) const {
    for (const FormCase& c : forms) EXPECT_GT(told_apart(c.n, c.f32, c.alt), 0) << c.what;
  }
};

// Flag 2 and flag 8 both scale by the stored 1: the same bits. Flags 1 and 4
// scale by 1/N and 1/sqrt(N): within the rounding of the flag-2 result times
// the exact scale.
inline void expect_flags_two_and_eight_agree_and_one_and_four_scale(int n, bool f32) {
  std::mt19937 gen(n + 100 * f32);
  for (int trial = 0; trial < 50; ++trial) {
    const std::vector<double> x = step_trial_input(n, f32, gen, 0);
    const std::vector<double> two = ccs(n, f32, x, 2);
    EXPECT_TRUE(bits_equal(two, ccs(n, f32, x, 8)));
    for (int32_t flag : {1, 4}) {
      const double s = stored_scale<double>(ScaleFamily::Forward, flag, n);
      const std::vector<double> y = ccs(n, f32, x, flag);
      for (int c = 0; c < ccs_size(n); ++c)
        EXPECT_NEAR(y[c], two[c] * s, (f32 ? 4e-7 : 1e-15) * (std::fabs(two[c]) * s + 1e-3))
            << "element " << c << ", flag " << flag;
    }
  }
}

}  // namespace real_forward
}  // namespace qfxtest

// Every output against the written steps of the header's `models`, and the
// formats holding the same bits also for infinities and NaNs.
#define QFX_WRITTEN_STEPS_AND_FORMATS_CASES(N)                                   \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsItsWrittenStepBitForBit,               \
                          models.expect_every_output(N, f32))                    \
  QFX_EACH_PRECISION_CASE(N, FormatsHoldTheSameBitsAlsoForInfinitiesAndNaNs,     \
                          ::qfxtest::real_forward::expect_formats_agree(N, f32))

// x[1] = 1 alone at flag 2: every bin the root w^k, within 4e-7 in single
// and 2e-15 in double precision.
#define QFX_ROOTS_OF_UNITY_CASE(N)                                                                   \
  QFX_EACH_PRECISION_CASE(N, ImpulseAtX1GivesTheRootsOfUnity,                                        \
                          ::qfxtest::real_forward::expect_impulse_at_x1(N, f32, f32 ? 4e-7 : 2e-15))

// The roots of unity, and the flags' scales within the rounding of the
// flag-2 result.
#define QFX_ROOTS_AND_FLAG_SCALES_CASES(N)                                                                          \
  QFX_ROOTS_OF_UNITY_CASE(N)                                                                                        \
  QFX_EACH_PRECISION_CASE(N, FlagsTwoAndEightAgreeAndFlagsOneAndFourScale,                                          \
                          ::qfxtest::real_forward::expect_flags_two_and_eight_agree_and_one_and_four_scale(N, f32))

// The checks after the written steps that the prime lengths of Rader's
// scheme run alike: the header's impulses_zeros_and_constant_inputs(n,
// f32); x[n] = x[N-n] giving every imaginary part exactly +0.0 and
// x[n] = -x[N-n] every real part, Re X[0] included, exactly s*x[0]; the
// roots of unity; no output scaled in double: the output at flag 1 or 4 is
// the flag-2 output times s rounded once to the element precision (the
// sign forms 0 - s*v and s*(0 - v) agree bit for bit), and flags 2 and 8
// agree, over 60 inputs.
#define QFX_RADER_PRIME_LENGTH_CASES(N)                                                          \
  QFX_EACH_PRECISION_CASE(N, ImpulsesZerosAndConstantInputs,                                     \
                          impulses_zeros_and_constant_inputs(N, f32))                            \
  QFX_EACH_PRECISION_CASE(N, SymmetricAndAntisymmetricInputs,                                    \
                          ::qfxtest::real_forward::expect_symmetric_inputs(N, f32, N + 5 * f32)) \
  QFX_ROOTS_OF_UNITY_CASE(N)                                                                     \
  QFX_EACH_PRECISION_CASE(N, FlagsOneAndFourAreFlagTwoTimesTheStoredScale,                       \
                          ::qfxtest::real_forward::expect_flags_scale_once(N, f32, 60, N + 100 * f32))

#endif
