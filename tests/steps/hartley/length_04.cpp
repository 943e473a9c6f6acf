// Hartley transform of length 4: every output against its formulas, bit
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
H<E> formulas4(const std::vector<E>& x) {
  const E a = x[0] + x[2], b = x[0] - x[2], c = x[1] + x[3], d = x[1] - x[3];
  return {c + a, d + b, a - c, b - d};
}
QFX_STEPS(4, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(4, formulas4<float>, formulas4<double>);
}

QFX_STEPS(4, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(4, true); }

}  // namespace
