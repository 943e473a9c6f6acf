// Hartley transform of length 7: every output against its formulas, bit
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

// Pairs x[j] with x[7-j], forms three cosine and three sine sums, and gets bins k and 7-k from
// their sum and difference.
template <class E>
H<E> formulas7(const std::vector<E>& x) {
  const double c1 = 0.62348980185873348, c2 = 0.22252093395631439, c3 = 0.90096886790241915,
               s1 = 0.7818314824680298, s2 = 0.97492791218182362, s3 = 0.43388373911755812;
  const E a1 = x[1] + x[6], a2 = x[5] + x[2], a3 = x[4] + x[3];
  const E d1 = x[1] - x[6], d2 = x[5] - x[2], d3 = x[4] - x[3];
  const double x0 = D(x[0]);
  const E C0 = ((a1 + a2) + a3) + x[0];
  // The order of the additions is part of the expected value, as floating-point addition is not
  // associative: C1 opens with a product and adds x0 last, while C2 and C3 open with x0.
  const E C1 = st<E>((((c1 * D(a1)) - (c2 * D(a2))) - (c3 * D(a3))) + x0);
  const E C2 = st<E>(((x0 - (c2 * D(a1))) - (c3 * D(a2))) + (c1 * D(a3)));
  const E C3 = st<E>(((x0 - (c3 * D(a1))) + (c1 * D(a2))) - (c2 * D(a3)));
  const E S1 = st<E>(((s1 * D(d1)) - (s2 * D(d2))) - (s3 * D(d3)));
  // Signs follow from k*j modulo 7 and from the reversed differences d2 and d3: for k = 2, j = 2
  // the sine is sin(8*pi/7) = -s3, which d2 = x[5] - x[2] turns into +s3.
  const E S2 = st<E>(((s2 * D(d1)) + (s3 * D(d2))) + (s1 * D(d3)));
  const E S3 = st<E>(((s3 * D(d1)) + (s1 * D(d2))) - (s2 * D(d3)));
  return {C0, C1 + S1, C2 + S2, C3 + S3, C3 - S3, C2 - S2, C1 - S1};
}
QFX_STEPS(7, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(7, formulas7<float>, formulas7<double>);
}

QFX_STEPS(7, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(7, formulas7<double>); }

QFX_STEPS(7, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(7, false); }

}  // namespace
