// Hartley transform of length 14: every output against its formulas, bit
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

// Supplies formulas2p with the coefficient table of length 14, split as 2 x 7, and returns the
// outputs it computes.
template <class E>
H<E> formulas14(const std::vector<E>& x) {
  // The constants are magnitudes at one, two and three sevenths of a turn; the signs sit in the
  // table.
  const double c1 = 0.6234898018587335, c2 = 0.2225209339563144, c3 = 0.9009688679024191;
  const double s1 = 0.7818314824680298, s2 = 0.9749279121818236, s3 = 0.4338837391175581;
  // The coefficients belong to j = 2, 4, 6, so k*j/2 modulo 7 picks them: k = 10 gives 3, 6, 2,
  // where 6 folds to 1 with the sine negated, hence -c3, c1, -c2 and s3, -s1, s2. Bins 0 and 7
  // have no row, nor do the mirrors 14 - k of the listed ones.
  return formulas2p(x, 7,
                    {{2, {-c2, -c3, c1}, {s2, -s3, -s1}},
                     {10, {-c3, c1, -c2}, {s3, -s1, s2}},
                     {8, {c1, -c2, -c3}, {s1, s2, s3}},
                     {9, {-c2, -c3, c1}, {s2, -s3, -s1}},
                     {3, {-c3, c1, -c2}, {s3, -s1, s2}},
                     {1, {c1, -c2, -c3}, {s1, s2, s3}}});
}

QFX_STEPS(14, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(14, formulas14<float>, formulas14<double>);
}

QFX_STEPS(14, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(14, formulas14<double>); }

QFX_STEPS(14, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(14, false); }

QFX_STEPS(14, HalfSymmetricInputsGiveExactZeros) { expect_half_symmetric_inputs_give_exact_zeros(14); }

QFX_STEPS(14, TheAlternatingInputGivesNsAtHP) { expect_the_alternating_input_gives_ns_at_hp(14); }

}  // namespace
