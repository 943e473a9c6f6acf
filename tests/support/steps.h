// A kernel's written steps as the tests state them: the registry of the
// step models of every length (one table per family, one runner over it)
// and the one trial loop that runs a model against its kernel over seeds,
// flags and formats, bit for bit.
//
// A file tests/steps/<family>/length_NN.cpp holds the models of one length
// and registers each with QFX_STEPS(NN, Name) { ...assertions... }. The
// family's runner (tests/steps/runner.cpp) instantiates one value-
// parameterised test over the family's cases, so a length's steps run as
// <family>/WrittenSteps.Follow/LengthNN_Name.
#ifndef QFX_TEST_STEPS_H
#define QFX_TEST_STEPS_H

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <ostream>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "scale.h"

namespace qfxtest {
namespace steps {

// The constants of the written steps: pi, a value rounded once to the
// element precision, and a value as its table prints it.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

template <class T>
T rounded(long double v) {
  return static_cast<T>(v);
}

template <class T>
T printed(const char* text) {
  return static_cast<T>(std::stod(text));
}

// One registered case: the written steps (or the values they state) of one
// kernel length, checked by run().
struct Case {
  int length;
  const char* name;
  void (*run)();
};

inline std::vector<Case>& registry() {
  static std::vector<Case> cases;
  return cases;
}

// How a failing case names itself.
inline void PrintTo(const Case& c, std::ostream* os) { *os << "length " << c.length << ", " << c.name; }

struct Registrar {
  Registrar(int length, const char* name, void (*run)()) { registry().push_back({length, name, run}); }
};

// One trial: the input's seed, the flag and the output format (0 where a
// family has one format).
struct Trial {
  unsigned seed;
  int32_t flag;
  int format;
};

// The trials of a model: every seed with every flag and every format.
struct Trials {
  std::vector<unsigned> seeds;
  std::vector<int32_t> flags{1, 2, 4, 8};
  std::vector<int> formats{0};
  // A zero matches a zero of either sign (which values a kernel holds
  // negated is its own choice; the value tests pin the zero signs).
  bool zero_of_either_sign = false;
};

// The one trial loop: for each trial, want(trial) and got(trial) scalar for
// scalar, by their bits. label(i) names scalar i of an output.
template <class T, class Want, class Got, class Label>
void expect_trials(const std::string& kernel, const Trials& trials, Want want, Got got, Label label) {
  for (unsigned seed : trials.seeds)
    for (int32_t flag : trials.flags)
      for (int format : trials.formats) {
        const Trial t{seed, flag, format};
        const std::vector<T> w = want(t), g = got(t);
        ASSERT_EQ(w.size(), g.size()) << kernel;
        int wrong = 0;
        for (size_t i = 0; i < w.size() && wrong < 8; ++i) {
          const bool same = trials.zero_of_either_sign && w[i] == 0 ? g[i] == 0 : same_bits(w[i], g[i]);
          if (!same) ++wrong;
          EXPECT_TRUE(same) << kernel << " seed " << seed << " flag " << flag << " format " << format << " "
                            << label(i) << ": " << std::hexfloat << g[i] << " vs " << w[i];
        }
      }
}

// A check run in both precisions, single first: check(f32), each failure
// naming its precision (a fatal failure ends that precision's run only).
template <class Check>
void each_precision(Check check) {
  for (bool f32 : {true, false}) {
    SCOPED_TRACE(f32 ? "32f" : "64f");
    check(f32);
  }
}

// Re X[k] and Im X[k] of interleaved complex outputs.
inline std::string complex_scalar(size_t i) {
  return std::string(i % 2 ? "Im X[" : "Re X[") + std::to_string(i / 2) + "]";
}

// A complex kernel against the model of its steps before the scale:
// model(x) gives the unscaled outputs on the complex input x = input(seed);
// each output times the stored scale of the flag, rounded once, is the
// kernel's output bit for bit.
template <class T, class Input, class Model>
void expect_complex_steps(bool inverse, int n, const Trials& trials, Input input, Model model) {
  const std::string kernel = complex_dft_name(inverse, n, sizeof(T) == 4);
  auto want = [&](const Trial& t) {
    const std::vector<StepCx<T>> X = model(input(t.seed));
    const T s = stored_scale<T>(scale_family(inverse), t.flag, n);
    std::vector<T> v;
    for (const StepCx<T>& c : X) v.insert(v.end(), {static_cast<T>(c.re * s), static_cast<T>(c.im * s)});
    return v;
  };
  auto got = [&](const Trial& t) { return run_complex<T>(inverse, n, interleaved(input(t.seed)), t.flag); };
  expect_trials<T>(kernel, trials, want, got, complex_scalar);
}

// The same on the uniform input of each seed.
template <class T, class Model>
void expect_complex_steps(bool inverse, int n, const Trials& trials, Model model) {
  expect_complex_steps<T>(
      inverse, n, trials, [n](unsigned seed) { return complex_input<T>(n, seed); }, model);
}

// The forward kernel of length n against the model of its steps on four
// uniform inputs (seeds 300*s + n, s = 5 .. 8) at every flag.
template <class T>
void expect_forward_steps_on_four_inputs(int n, std::vector<StepCx<T>> (*model)(const std::vector<StepCx<T>>&)) {
  std::vector<unsigned> seeds;
  for (unsigned s : {5u, 6u, 7u, 8u}) seeds.push_back(300 * s + n);
  expect_complex_steps<T>(false, n, {seeds}, model);
}

// The forward double-precision kernel of length n against steps(x, flag),
// its written steps with the scale, on the six inputs drawn from seed0 ..
// seed0 + 5 and at every flag.
template <class Steps>
void expect_forward_steps_bitwise(int n, unsigned seed0, Steps steps) {
  Trials trials;
  for (unsigned seed = seed0; seed < seed0 + 6; ++seed) trials.seeds.push_back(seed);
  expect_trials<double>(
      complex_dft_name(false, n, false), trials,
      [&](const Trial& t) { return steps(interleaved_input<double>(n, t.seed), t.flag); },
      [&](const Trial& t) { return run_complex<double>(false, n, interleaved_input<double>(n, t.seed), t.flag); },
      complex_scalar);
}

// A guard on a model of a kernel's steps, model(inverse, x): its outputs are
// the DFT of the direction to within 1e-13 (a wrong sign or index would be
// far off).
template <class Model>
void expect_model_is_the_transform(int n, unsigned seed, Model model) {
  for (bool inverse : {false, true}) {
    const std::vector<double> v = interleaved_input<double>(n, seed);
    const std::vector<StepCx<double>> X = model(inverse, as_step_complex(v));
    std::vector<Cx> xs(n);
    for (int j = 0; j < n; ++j) xs[j] = {v[2 * j], v[2 * j + 1]};
    const std::vector<Cx> ref = dft(xs, inverse ? +1 : -1);
    for (int k = 0; k < n; ++k) {
      EXPECT_NEAR(X[k].re, static_cast<double>(ref[k].real()), 1e-13) << (inverse ? "inverse" : "forward") << " " << k;
      EXPECT_NEAR(X[k].im, static_cast<double>(ref[k].imag()), 1e-13) << (inverse ? "inverse" : "forward") << " " << k;
    }
  }
}

// The double-precision kernels of length n, both directions, every flag,
// src/dst at each pair of byte offsets (the trials' formats), against
// model(inverse, x) times the stored scale on each of the inputs (the
// trials' seeds index them). A zero matches a zero of either sign, since
// which values a kernel holds negated is its own choice (an all-zero input
// must still give +0.0, which the value tests check).
template <class Model>
void expect_outputs_are_the_model(int n, const std::vector<std::vector<double>>& inputs,
                                  const std::vector<std::pair<size_t, size_t>>& placements, Model model) {
  Trials trials;
  for (unsigned t = 0; t < inputs.size(); ++t) trials.seeds.push_back(t);
  trials.formats.clear();
  for (int f = 0; f < static_cast<int>(placements.size()); ++f) trials.formats.push_back(f);
  trials.zero_of_either_sign = true;
  for (bool inverse : {false, true}) {
    std::vector<std::vector<StepCx<double>>> X;
    for (const std::vector<double>& x : inputs) X.push_back(model(inverse, as_step_complex(x)));
    expect_trials<double>(
        complex_dft_name(inverse, n, false), trials,
        [&](const Trial& t) {
          const double s = stored_scale<double>(scale_family(inverse), t.flag, n);
          std::vector<double> v;
          for (const StepCx<double>& c : X[t.seed]) v.insert(v.end(), {s * c.re, s * c.im});
          return v;
        },
        [&](const Trial& t) {
          const auto [so, dof] = placements[t.format];
          return run_complex_64fc_at(inverse, n, inputs[t.seed], t.flag, so, dof);
        },
        complex_scalar);
  }
}

}  // namespace steps
}  // namespace qfxtest

#define QFX_STEPS_JOIN2(a, b) a##b
#define QFX_STEPS_JOIN(a, b) QFX_STEPS_JOIN2(a, b)

// Registers the case Name of kernel length `length`; the braces that follow
// are its body.
#define QFX_STEPS(length, Name)                                                                  \
  static void QFX_STEPS_JOIN(qfx_steps_, Name)();                                                \
  static const ::qfxtest::steps::Registrar QFX_STEPS_JOIN(qfx_steps_registrar_, Name)(length, #Name, \
                                                                                     QFX_STEPS_JOIN(qfx_steps_, Name)); \
  static void QFX_STEPS_JOIN(qfx_steps_, Name)()

#endif
