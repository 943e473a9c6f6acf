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
#include "small_formulas.h"

namespace {

// Lengths 10 and 14 by the rows of their tables: C[k] = w +- terms, S[k] the
// sine terms, left to right, over the class values.
struct Row2P {
  int k;
  double c[3], s[3];  // signed coefficients of the classes
};

template <class E>
H<E> formulas2p(const std::vector<E>& x, int P, const std::vector<Row2P>& rows) {
  const int n = 2 * P, m = (P - 1) / 2;
  const E wp = x[0] + x[P], wm = x[0] - x[P];
  std::vector<E> p(P), q(P), a, b, d, u;
  for (int j = 1; j < P; ++j) p[j] = x[j] + x[n - j], q[j] = x[j] - x[n - j];
  for (int i = 1; i <= m; ++i) {
    const int e = 2 * i, o = P - 2 * i;
    a.push_back(p[e] + p[o]), b.push_back(q[e] - q[o]), d.push_back(p[e] - p[o]), u.push_back(q[e] + q[o]);
  }
  H<E> h(n);
  E h0 = wp, hp = wm;
  for (int i = 0; i < m; ++i) h0 = h0 + a[i], hp = hp + d[i];
  h[0] = h0, h[P] = hp;
  for (const Row2P& r : rows) {
    const bool even = r.k % 2 == 0;
    double c = D(even ? wp : wm), s = 0;
    for (int i = 0; i < m; ++i) {
      c += r.c[i] * D(even ? a[i] : d[i]);
      s = i == 0 ? r.s[0] * D(even ? b[0] : u[0]) : s + r.s[i] * D(even ? b[i] : u[i]);
    }
    const E Ck = st<E>(c), Sk = st<E>(s);
    h[r.k] = Ck + Sk;
    h[n - r.k] = Ck - Sk;
  }
  return h;
}

template <class E>
H<E> formulas10(const std::vector<E>& x) {
  const double c1 = 0.8090169943749475, c2 = 0.30901699437494745, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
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

QFX_STEPS(10, TheAlternatingInputGivesNsAtHP) { expect_the_alternating_input_gives_ns_at_hp(10); }

}  // namespace
