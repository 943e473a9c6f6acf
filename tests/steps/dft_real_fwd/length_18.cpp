// The real forward kernels of length 18 (GoodThomas 2 x 9 over the real
// 9-point Cooley-Tukey module): their formulas written out here step by step,
// the checks of formula_checks.h on them, and the values stated for the
// length.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "formula_checks.h"
#include "steps.h"

namespace {

// One real 9-point module (CooleyTukey_9_R, root w9^2) over u[0..8].
template <class E>
struct Nine {
  E U0, A0, PA, MA;                 // output 0; the parts of output 3
  E re1, im1, re4, im4, re7, im7;  // outputs 1, 4, 7
};

template <class E>
Nine<E> nine(const E* u) {
  const double c4 = cos_pi(4, 9), s4 = sin_pi(4, 9), s1 = sin_pi(1, 9), c1 = cos_pi(1, 9);
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  E A[3], BR[3], BI[3];
  for (int m = 0; m < 3; ++m) {
    const E p = u[m + 3] + u[m + 6], e = u[m + 3] - u[m + 6];
    A[m] = u[m] + p;
    BR[m] = step(D(u[m]) - 0.5 * D(p));
    BI[m] = step(kH * D(e));
  }
  const E t1r = step(c4 * D(BR[1]) + s4 * D(BI[1])), t1i = step(c4 * D(BI[1]) - s4 * D(BR[1]));
  const E t2r = step(s1 * D(BI[2]) - c1 * D(BR[2])), g = step(s1 * D(BR[2]) + c1 * D(BI[2]));
  Nine<E> o;
  o.A0 = A[0];
  o.PA = A[1] + A[2];
  o.MA = A[1] - A[2];
  o.U0 = A[0] + o.PA;
  const E sr = t1r + t2r, si = t1i - g;
  const E dr = step(kH * D(t1r - t2r)), di = step(kH * D(t1i + g));
  const E er = step(D(BR[0]) - 0.5 * D(sr)), ei = step(D(BI[0]) - 0.5 * D(si));
  o.re1 = BR[0] + sr, o.im1 = BI[0] + si;
  o.re4 = er - di, o.im4 = ei + dr;
  o.re7 = er + di, o.im7 = ei - dr;
  return o;
}

template <class E>
std::vector<E> formulas(const std::vector<E>& x, const Rule<E>& r) {
  E y[9], d[9];
  for (int n2 = 0; n2 < 9; ++n2) {
    const E a = x[2 * n2 % 18], b = x[(2 * n2 + 9) % 18];
    y[n2] = a + b;
    d[n2] = a - b;
  }
  const Nine<E> c = nine(y), e = nine(d);  // e: the primed column 1
  auto D = [](E v) { return Rule<E>::D(v); };
  return {r.one(c.U0), E(0),
          r.one(e.re4), r.neg(e.im4),
          r.one(c.re1), r.one(c.im1),
          r.wide(D(e.A0) - 0.5 * D(e.PA)), r.wide_neg(kH * D(e.MA)),
          r.one(c.re7), r.neg(c.im7),
          r.one(e.re7), r.one(e.im7),
          r.wide(D(c.A0) - 0.5 * D(c.PA)), r.wide(kH * D(c.MA)),
          r.one(e.re1), r.neg(e.im1),
          r.one(c.re4), r.one(c.im4),
          r.one(e.U0), E(0)};
}

QFX_FORMULA_CHECKS_STEPS(18)

QFX_STEPS(18, Length18StatedScales) {
  // Flag 1, 2, 4 and 8 scale by 1/18, 1, 1/sqrt(18) and 1: the constant
  // input gives Re X[0] = 18*s; flags 2 and 8 give the same bits. The
  // double 1/sqrt(18) is 0.23570226039551587, one unit from the nearest.
  EXPECT_EQ(scale<double>(18, 4), 0.23570226039551587);
  EXPECT_NE(scale<double>(18, 4), static_cast<double>(1.0L / sqrtl(18.0L)));
  std::mt19937 gen(18);
  for (bool f32 : {false, true}) {
    const std::vector<double> x = qfxtest::step_trial_input(18, f32, gen, 0);
    for (Fmt f : kFormats) {
      const std::vector<double> two = run(f, 18, f32, x, 2), eight = run(f, 18, f32, x, 8);
      for (size_t i = 0; i < two.size(); ++i) EXPECT_TRUE(same_bits(two[i], eight[i])) << "element " << i;
    }
    for (int32_t flag : {1, 2, 4, 8}) {
      const double s = f32 ? scale<float>(18, flag) : scale<double>(18, flag);
      const std::vector<double> y = run(Fmt::CCS, 18, f32, std::vector<double>(18, 1.0), flag);
      EXPECT_EQ(y[0], f32 ? static_cast<double>(18.0f * static_cast<float>(s)) : 18.0 * s) << flag;
    }
  }
}

}  // namespace
