// Hartley transform of length 3: every output against its formulas, bit
// for bit, in both precisions and at every flag; a constant input.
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

#include "steps.h"
#include "written_formulas.h"

namespace {

template <class E>
H<E> formulas3(const std::vector<E>& x) {
  const E t = x[1] + x[2], u = x[1] - x[2];
  const E C = st<E>(D(x[0]) - 0.5 * D(t)), S = st<E>(0.8660254037844386 * D(u));
  return {t + x[0], C + S, C - S};
}
QFX_STEPS(3, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(3, formulas3<float>, formulas3<double>);
}

QFX_STEPS(3, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(3, formulas3<double>); }

QFX_STEPS(3, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(3, true); }

}  // namespace
