// Inputs that tell a real forward kernel's written form of a value from an
// algebraically equal one: the kernel must give the written bits wherever
// the two forms differ.
#ifndef QFX_TEST_WRITTEN_FORMS_H
#define QFX_TEST_WRITTEN_FORMS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "bits.h"
#include "packed.h"
#include "real_forward_kernels.h"
#include "real_steps.h"

namespace qfxtest {
namespace real_forward {

// Runs step_trial_input trials (random values only) until up to eight
// inputs give other CCS bits under `written` and `other` (each (x, flag) ->
// CCS array); on each every format of the kernel must hold the written
// bits. Returns how many such inputs were found.
template <class Written, class Other>
int told_apart(int n, bool f32, unsigned seed, const Written& written, const Other& other) {
  std::mt19937 gen(seed);
  int found = 0;
  for (int trial = 0; trial < 20000 && found < 8; ++trial) {
    const std::vector<double> x = step_trial_input(n, f32, gen, trial % 2);
    const int32_t flag = trial % 2 ? 1 : 2;
    const std::vector<double> want = written(x, flag);
    if (bits_equal(want, other(x, flag))) continue;
    ++found;
    for (Fmt f : kFormats) {
      const std::vector<double> got = run(f, n, f32, x, flag).ccs;
      for (int c = 0; c < ccs_size(n); ++c) {
        if (!holds(f, n, c)) continue;
        EXPECT_TRUE(same_bits(got[c], want[c])) << packed_name(f) << " CCS element " << c << ", trial " << trial;
      }
    }
  }
  return found;
}

}  // namespace real_forward
}  // namespace qfxtest

#endif
