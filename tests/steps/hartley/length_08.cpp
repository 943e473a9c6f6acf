// Hartley transform of length 8: every output against its formulas, bit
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

// Splits the input into sums and differences of elements four apart; the sums give the even bins
// and the differences the odd ones.
template <class E>
H<E> formulas8(const std::vector<E>& x) {
  const double r = 0.70710678118654757;
  const E e0 = x[0] + x[4], f0 = x[0] - x[4], e1 = x[1] + x[5], f1 = x[1] - x[5];
  const E e2 = x[2] + x[6], f2 = x[2] - x[6], e3 = x[3] + x[7], f3 = x[3] - x[7];
  // These two products are the only steps that go through double; the remaining ones are sums in
  // E.
  const E P = st<E>(r * D(f1)), Q = st<E>(r * D(f3));
  const E U = P - Q, V = P + Q;
  // I3 is the negated sine sum of bin 3, so it is subtracted at H[3] and added at H[5]; x[1] = 1
  // alone gives C3 = I3 = -r and H[3] = 0.
  const E C1 = f0 + U, C3 = f0 - U, S1 = f2 + V, I3 = f2 - V;
  const E C2 = e0 - e2, S2 = e1 - e3, Ev = e0 + e2, O = e1 + e3, C0 = Ev + O, C4 = Ev - O;
  return {C0, C1 + S1, C2 + S2, C3 - I3, C4, C3 + I3, C2 - S2, C1 - S1};
}
QFX_STEPS(8, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(8, formulas8<float>, formulas8<double>);
}

QFX_STEPS(8, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(8, formulas8<double>); }

QFX_STEPS(8, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(8, false); }

}  // namespace
