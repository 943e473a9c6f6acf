// Hartley transform of length 5: every output against its formulas, bit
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

// Builds the five expected outputs by folding x[j] with x[5-j] into sums and differences, then
// writes bins k and 5-k as one cosine sum plus and minus one sine sum.
template <class E>
H<E> formulas5(const std::vector<E>& x) {
  const double c1 = 0.30901699437494745, c2 = 0.80901699437494745, s1 = 0.95105651629515353,
               s2 = 0.58778525229247314;
  // d2 is x[3] - x[2], the reverse of the order in d1, so s2 enters S1 with a minus: x[2] = 1
  // alone gives d2 = -1 and S1 = +s2.
  const E a1 = x[1] + x[4], a2 = x[3] + x[2], d1 = x[1] - x[4], d2 = x[3] - x[2];
  const E C0 = (a1 + a2) + x[0];
  const E C1 = st<E>(((c1 * D(a1)) - (c2 * D(a2))) + D(x[0])), C2 = st<E>((D(x[0]) - (c2 * D(a1))) + (c1 * D(a2)));
  const E S1 = st<E>((s1 * D(d1)) - (s2 * D(d2))), S2 = st<E>((s2 * D(d1)) + (s1 * D(d2)));
  return {C0, C1 + S1, C2 + S2, C2 - S2, C1 - S1};
}
QFX_STEPS(5, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(5, formulas5<float>, formulas5<double>);
}

QFX_STEPS(5, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(5, formulas5<double>); }

QFX_STEPS(5, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(5, false); }

}  // namespace
