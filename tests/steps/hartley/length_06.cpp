// Hartley transform of length 6: every output against its formulas, bit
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

// Splits length 6 into two 3-point transforms, over x[0], x[2], x[4] and over x[3], x[5], x[1],
// and joins them by sums and differences.
template <class E>
H<E> formulas6(const std::vector<E>& x) {
  const double h = 0.8660254037844386;
  // Each triple steps its index by 2 modulo 6, so no rotation is needed between the two stages.
  const E p0 = x[2] + x[4], q0 = x[2] - x[4], p1 = x[5] + x[1], q1 = x[5] - x[1];
  const E T0 = x[0] + p0, T1 = x[3] + p1;
  const E R0 = st<E>(D(x[0]) - 0.5 * D(p0)), R1 = st<E>(D(x[3]) - 0.5 * D(p1));
  const E J0 = st<E>(h * D(q0)), J1 = st<E>(h * D(q1));
  // I1 and I2 are the negated sine sums of bins 1 and 2, hence C1 - I1 at H[1] and C1 + I1 at
  // H[5].
  const E C0 = T0 + T1, C3 = T0 - T1, C1 = R0 - R1, C2 = R0 + R1, I1 = J1 - J0, I2 = J0 + J1;
  return {C0, C1 - I1, C2 - I2, C3, C2 + I2, C1 + I1};
}
QFX_STEPS(6, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(6, formulas6<float>, formulas6<double>);
}

QFX_STEPS(6, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(6, formulas6<double>); }

QFX_STEPS(6, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(6, false); }

}  // namespace
