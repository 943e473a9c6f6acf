// Hartley transform of length 11: every output against its formulas, bit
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

// Length 11 by its rules: pairs in the order m = 1, 6, 3, 7, 9; the
// representatives 1, 2, 4, 8, 5; terms in pair order; a cosine sum with a
// negative first coefficient starts from x0, else adds it last; a sine sum
// starts from its first positively weighted term.
template <class E>
H<E> formulas11(const std::vector<E>& x) {
  // |cos(2*pi*j/11)| and sin(2*pi*j/11), j = 1 .. 5.
  const double C[6] = {0, 0.8412535328311812, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                       0.9594929736144974};
  const double S[6] = {0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583,
                       0.28173255684142967};
  auto cosv = [&](int m) {
    m %= 11;
    const int j = m <= 5 ? m : 11 - m;
    return j <= 2 ? C[j] : -C[j];
  };
  auto sinv = [&](int m) {
    m %= 11;
    return m <= 5 ? S[m] : -S[11 - m];
  };
  const int order[5] = {1, 6, 3, 7, 9};
  E p[5], q[5];
  for (int i = 0; i < 5; ++i) p[i] = x[order[i]] + x[11 - order[i]], q[i] = x[order[i]] - x[11 - order[i]];
  H<E> h(11);
  h[0] = ((((p[0] + p[1]) + p[2]) + p[3]) + p[4]) + x[0];
  for (int k : {1, 2, 4, 8, 5}) {
    double c;
    if (cosv(k) > 0) {
      c = cosv(k) * D(p[0]);
      for (int i = 1; i < 5; ++i) c += cosv(k * order[i]) * D(p[i]);
      c += D(x[0]);
    } else {
      c = D(x[0]);
      for (int i = 0; i < 5; ++i) c += cosv(k * order[i]) * D(p[i]);
    }
    int first = 0;
    while (sinv(k * order[first]) < 0) ++first;
    double s = sinv(k * order[first]) * D(q[first]);
    for (int i = 0; i < 5; ++i)
      if (i != first) s += sinv(k * order[i]) * D(q[i]);
    const E Ck = st<E>(c), Sk = st<E>(s);
    h[k] = Ck + Sk;
    h[11 - k] = Ck - Sk;
  }
  return h;
}


QFX_STEPS(11, EveryOutputIsItsFormulaBitForBit) {
  expect_every_output_is_its_formula(11, formulas11<float>, formulas11<double>);
}

QFX_STEPS(11, SingleStepsAreRoundedOnceFromDouble) { expect_single_steps_rounded_once_from_double(11, formulas11<double>); }

QFX_STEPS(11, AConstantInputGivesNTimesItAtH0) { expect_constant_gives_n_times_it_at_h0(11, false); }

}  // namespace
