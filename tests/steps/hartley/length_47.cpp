// Hartley transform of length 47 (RaderWinograd_47_H): every output against
// the held-sign evaluation of its written steps, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bits.h"
#include "hartley_kernels.h"
#include "rader_squares_steps.h"
#include "real_steps.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"

namespace {

namespace hk = qfxtest::hartley;

// Every output against the held-sign evaluation of the kernel's steps, on
// random values, zeros of both signs and mixes of them, at every flag.
template <class E>
void check_written_steps(int n) {
  std::mt19937 gen(300 + n + 7 * sizeof(E));
  std::vector<std::vector<E>> inputs;
  qfxtest::steps::Trials trials;
  for (int trial = 0; trial < 150; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(n, sizeof(E) == 4, gen, trial);
    inputs.emplace_back(xd.begin(), xd.end());
    trials.seeds.push_back(trial);
  }
  qfxtest::steps::expect_trials<E>(
      hk::name_of(n, sizeof(E) == 4), trials,
      [&](const qfxtest::steps::Trial& t) {
        const qfxtest::StepRule<E> rule{hk::scale<E>(n, t.flag)};
        return qfxtest::rader_squares_steps::hartley_steps<E>(n, inputs[t.seed], rule);
      },
      [&](const qfxtest::steps::Trial& t) { return hk::run<E>(n, inputs[t.seed], t.flag); },
      [](size_t k) { return "H[" + std::to_string(k) + "]"; });
}

QFX_STEPS(47, EveryOutputIsItsWrittenStepBitForBit) {
  check_written_steps<float>(47);
  check_written_steps<double>(47);
}

}  // namespace
