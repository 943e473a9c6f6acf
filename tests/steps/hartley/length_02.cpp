// Hartley transform of length 2: every output against its formulas, bit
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
H<E> formulas2(const std::vector<E>& x) {
  return {x[0] + x[1], x[0] - x[1]};
}
QFX_STEPS(2, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(2, formulas2<float>, formulas2<double>);
}

QFX_STEPS(2, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(2, true); }

}  // namespace
