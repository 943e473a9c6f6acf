// Hartley transform of length 9: every output against its formulas, bit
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

// Splits length 9 into three 3-point transforms over elements three apart, turns the second and
// third by 40 and 80 degrees, and combines them with further 3-point steps.
template <class E>
H<E> formulas9(const std::vector<E>& x) {
  const double h = 0.8660254037844386, g1 = 0.76604444311897801, o1 = 0.64278760968653936,
               g2 = 0.17364817766693036, o2 = 0.98480775301220802;
  E T[3], R[3], J[3];
  for (int c = 0; c < 3; ++c) {
    const E Pc = x[c + 3] + x[c + 6], Qc = x[c + 3] - x[c + 6];
    T[c] = x[c] + Pc;
    R[c] = st<E>(D(x[c]) - 0.5 * D(Pc));
    J[c] = st<E>(h * D(Qc));
  }
  // The plain sums T need no rotation and yield bins 0, 3 and 6.
  const E U = T[1] + T[2], V = T[1] - T[2];
  const E C0 = T[0] + U, C3 = st<E>(D(T[0]) - 0.5 * D(U)), S3 = st<E>(h * D(V));
  // With R - iJ as the complex value, multiplying by g - io gives the real part gR - oJ and the
  // negated imaginary part oR + gJ, which are A and B.
  const E A1 = st<E>((g1 * D(R[1])) - (o1 * D(J[1]))), B1 = st<E>((o1 * D(R[1])) + (g1 * D(J[1])));
  const E A2 = st<E>((g2 * D(R[2])) - (o2 * D(J[2]))), B2 = st<E>((o2 * D(R[2])) + (g2 * D(J[2])));
  const E Sa = A1 + A2, Sb = B1 + B2, Da = A1 - A2, Db = B1 - B2;
  const E C1 = R[0] + Sa, S1 = Sb + J[0];
  const E M = st<E>(D(R[0]) - 0.5 * D(Sa)), K = st<E>(D(J[0]) - 0.5 * D(Sb));
  const E G = st<E>(h * D(Db)), Ee = st<E>(h * D(Da));
  // C2 and I2 are the cosine and sine sums of bin 7; H[2] is its mirror, 9 - 7, and so takes C2 -
  // I2.
  const E C2 = M + G, C4 = M - G, S4 = K + Ee, I2 = K - Ee;
  return {C0, C1 + S1, C2 - I2, C3 + S3, C4 + S4, C4 - S4, C3 - S3, C2 + I2, C1 - S1};
}
QFX_STEPS(9, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(9, formulas9<float>, formulas9<double>);
}

QFX_STEPS(9, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(9, formulas9<double>); }

QFX_STEPS(9, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(9, false); }

}  // namespace
