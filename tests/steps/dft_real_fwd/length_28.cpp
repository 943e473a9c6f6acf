// The real forward kernels of length 28 (GoodThomas 4 x 7): their formulas
// written out here step by step, the checks of formula_checks.h on them, and
// the values stated for the length.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "formula_checks.h"
#include "steps.h"

namespace {

struct Seven {
  double c1 = cos_pi(1, 7), c2 = cos_pi(2, 7), c3 = cos_pi(3, 7);
  double s1 = sin_pi(1, 7), s2 = sin_pi(2, 7), s3 = sin_pi(3, 7);
};

// The real 7-point module with the root w7^4: Y0 and the six product sums,
// unrounded (doubles).
template <class E>
struct Real7 {
  E y0;
  double re1, re2, re3, f1, f2, f3;
};

template <class E>
Real7<E> real7(const E* u) {
  const Seven k;
  auto D = [](E v) { return Rule<E>::D(v); };
  const E P1 = u[1] + u[6], P2 = u[2] + u[5], P3 = u[3] + u[4];
  const E D1 = u[1] - u[6], D2 = u[5] - u[2], D3 = u[4] - u[3];
  Real7<E> o;
  o.y0 = u[0] + P1 + P2 + P3;
  o.re1 = D(u[0]) - k.c1 * D(P1) + k.c2 * D(P2) - k.c3 * D(P3);
  o.f1 = k.s1 * D(D1) + k.s2 * D(D2) - k.s3 * D(D3);
  o.re2 = D(u[0]) + k.c2 * D(P1) - k.c3 * D(P2) - k.c1 * D(P3);
  o.f2 = k.s3 * D(D2) - k.s2 * D(D1) + k.s1 * D(D3);
  o.re3 = D(u[0]) - k.c3 * D(P1) - k.c1 * D(P2) + k.c2 * D(P3);
  o.f3 = k.s3 * D(D1) + k.s1 * D(D2) + k.s2 * D(D3);
  return o;
}

template <class E>
std::vector<E> formulas(const std::vector<E>& x, const Rule<E>& r) {
  const Seven k;
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  E A[7], B[7], R[7], I[7];
  for (int n2 = 0; n2 < 7; ++n2) {
    const E a0 = x[4 * n2], a1 = x[(7 + 4 * n2) % 28], a2 = x[(14 + 4 * n2) % 28], a3 = x[(21 + 4 * n2) % 28];
    const E s02 = a0 + a2, s13 = a1 + a3;
    A[n2] = s02 + s13, B[n2] = s02 - s13, R[n2] = a0 - a2, I[n2] = a1 - a3;
  }
  const Real7<E> a = real7(A), b = real7(B);
  // Column 1: the complex 7-point module.
  const E PR1 = R[1] + R[6], PR2 = R[2] + R[5], PR3 = R[3] + R[4];
  const E DR1 = R[1] - R[6], DR2 = R[5] - R[2], DR3 = R[4] - R[3];
  const E PI1 = I[1] + I[6], PI2 = I[2] + I[5], PI3 = I[3] + I[4];
  const E DI1 = I[1] - I[6], DI2 = I[5] - I[2], DI3 = I[4] - I[3];
  const E CR1 = step(D(R[0]) - k.c1 * D(PR1) + k.c2 * D(PR2) - k.c3 * D(PR3));
  const E CI1 = step(D(I[0]) - k.c1 * D(PI1) + k.c2 * D(PI2) - k.c3 * D(PI3));
  const E CR2 = step(D(R[0]) + k.c2 * D(PR1) - k.c3 * D(PR2) - k.c1 * D(PR3));
  const E CI2 = step(D(I[0]) + k.c2 * D(PI1) - k.c3 * D(PI2) - k.c1 * D(PI3));
  const E CR3 = step(D(R[0]) - k.c3 * D(PR1) - k.c1 * D(PR2) + k.c2 * D(PR3));
  const E CI3 = step(D(I[0]) - k.c3 * D(PI1) - k.c1 * D(PI2) + k.c2 * D(PI3));
  const E SI1 = step(k.s3 * D(DI3) - k.s1 * D(DI1) - k.s2 * D(DI2));
  const E SR1 = step(k.s1 * D(DR1) + k.s2 * D(DR2) - k.s3 * D(DR3));
  const E SI2 = step(k.s2 * D(DI1) - k.s3 * D(DI2) - k.s1 * D(DI3));
  const E SR2 = step(k.s3 * D(DR2) - k.s2 * D(DR1) + k.s1 * D(DR3));
  const E SI3 = step(k.s3 * D(DI1) + k.s1 * D(DI2) + k.s2 * D(DI3));
  const E SR3 = step(k.s3 * D(DR1) + k.s1 * D(DR2) + k.s2 * D(DR3));
  const E ReY0 = R[0] + PR1 + PR2 + PR3, ImY0 = I[0] + PI1 + PI2 + PI3;
  return {r.one(a.y0), E(0),
          r.one(CR2 - SI2), r.neg(CI2 - SR2),
          r.wide(b.re3), r.wide_neg(b.f3),
          r.one(CR1 - SI1), r.one(CI1 - SR1),
          r.wide(a.re1), r.wide(a.f1),
          r.one(CR3 + SI3), r.neg(CI3 - SR3),
          r.wide(b.re2), r.wide_neg(b.f2),
          r.one(ReY0), r.one(ImY0),
          r.wide(a.re2), r.wide(a.f2),
          r.one(CR3 - SI3), r.neg(CI3 + SR3),
          r.wide(b.re1), r.wide_neg(b.f1),
          r.one(CR1 + SI1), r.one(CI1 + SR1),
          r.wide(a.re3), r.wide(a.f3),
          r.one(CR2 + SI2), r.neg(CI2 + SR2),
          r.one(b.y0), E(0)};
}

QFX_FORMULA_CHECKS_STEPS(28)

QFX_STEPS(28, Length28ConstantInputLeavesTheCosineSumRoundings) {
  // Twenty-eight ones, flag 8: Re X[0] = 28; Re X[4], Re X[8], Re X[12] are
  // the roundings of the cosine sums of column 0 (about -4.4e-16, -8.9e-16,
  // -8.9e-16, in both precisions); every other element exactly zero.
  for (bool f32 : {false, true}) {
    const std::vector<double> y = run(Fmt::CCS, 28, f32, std::vector<double>(28, 1.0), 8);
    EXPECT_EQ(y[0], 28.0);
    const double about[] = {-4.4e-16, -8.9e-16, -8.9e-16};
    for (int i = 0; i < 3; ++i) {
      const double v = y[8 + 8 * i];
      EXPECT_NEAR(v, about[i], 0.05e-15) << (f32 ? "32f" : "64f") << " Re X[" << 4 + 4 * i << "]";
    }
    for (int c = 1; c < 30; ++c) {
      if (c == 8 || c == 16 || c == 24) continue;
      EXPECT_TRUE(same_bits(y[c], 0.0)) << (f32 ? "32f" : "64f") << " element " << c << ": " << y[c];
    }
  }
}

}  // namespace
