// Hartley transform of length 10: every output against its formulas, bit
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

// Describes length 10 as 2 x 5 by a coefficient table and leaves the arithmetic to formulas2p.
template <class E>
H<E> formulas10(const std::vector<E>& x) {
  const double c1 = 0.8090169943749475, c2 = 0.30901699437494745, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  // A row holds a bin k, then cos and sin of 2*pi*k*j/10 at j = 2 and 4: k = 2 gives 144 and 288
  // degrees, hence -c1, c2 and s2, -s1. Rows 2 and 7 agree, as do 6 and 1, because adding 5 to k
  // adds whole turns at even j.
  return formulas2p(x, 5,
                    {{2, {-c1, c2}, {s2, -s1}},
                     {6, {c2, -c1}, {s1, s2}},
                     {7, {-c1, c2}, {s2, -s1}},
                     {1, {c2, -c1}, {s1, s2}}});
}

QFX_STEPS(10, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(10, formulas10<float>, formulas10<double>);
}

QFX_STEPS(10, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(10, formulas10<double>); }

QFX_STEPS(10, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(10, false); }

QFX_STEPS(10, HalfSymmetricInputsGiveExactZeros) { expect_half_symmetric_inputs_give_exact_zeros(10); }

// For x[j] = (-1)^j each term of bin 5 is 1, so its unscaled sum is 10.
QFX_STEPS(10, TheAlternatingInputGivesNsAtHP) { expect_the_alternating_input_gives_ns_at_hp(10); }

}  // namespace
