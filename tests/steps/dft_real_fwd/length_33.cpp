// The real forward kernels of length 33 (GoodThomas 11 x 3): their formulas
// written out here step by step, the checks of formula_checks.h on them, and
// the values stated for the length.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "formula_checks.h"
#include "steps.h"

namespace {

// cos(m*pi/11) and sin(m*pi/11) as a table magnitude a_j or b_j with a sign.
struct Signed {
  double mag;
  int sign;
};
Signed cos11(int m) {
  m = ((m % 22) + 22) % 22;
  if (m > 11) m = 22 - m;
  return m <= 5 ? Signed{cos_pi(m, 11), +1} : Signed{cos_pi(11 - m, 11), -1};
}
Signed sin11(int m) {
  m = ((m % 22) + 22) % 22;
  int sign = +1;
  if (m > 11) m = 22 - m, sign = -1;
  return {sin_pi(m <= 5 ? m : 11 - m, 11), sign};
}

// The chain of signed products in the given order of pairs (0 stands for
// u0 in a cosine sum), left to right in double; the first term positive.
template <class E>
inline double chain(const std::vector<int>& order, const E* P, E u0, int k, bool sine, double factor) {
  double acc = 0;
  bool first = true;
  for (int j : order) {
    double v;
    int sign;
    if (j == 0) {
      v = static_cast<double>(u0), sign = +1;
    } else {
      const Signed c = sine ? sin11(6 * j * k) : cos11(6 * j * k);
      v = c.mag * static_cast<double>(P[j]);
      sign = c.sign * static_cast<int>(factor);
    }
    if (first) {
      EXPECT_GT(sign, 0) << "a sum of length 33 that starts with a subtraction";
      acc = v;
      first = false;
    } else {
      acc = sign > 0 ? acc + v : acc - v;
    }
  }
  return acc;
}

template <class E>
std::vector<E> formulas(const std::vector<E>& x, const Rule<E>& r) {
  auto D = [](E v) { return Rule<E>::D(v); };
  auto step = [](double v) { return Rule<E>::step(v); };
  // Stage 1: Y[k1][n2], with the carried -Im Y[3] in im[3].
  E y0[3], re[6][3], im[6][3];
  for (int n2 = 0; n2 < 3; ++n2) {
    E u[11], P[11], Dd[11];
    for (int m = 0; m < 11; ++m) u[m] = x[(3 * m + 11 * n2) % 33];
    for (int j : {1, 6, 3, 7, 9}) P[j] = u[j] + u[11 - j], Dd[j] = u[j] - u[11 - j];
    y0[n2] = ((((P[1] + P[6]) + P[3]) + P[7]) + P[9]) + u[0];
    const std::vector<int> pairs{1, 6, 3, 7, 9};
    const std::vector<int> from_u0{0, 1, 6, 3, 7, 9}, u0_last{1, 6, 3, 7, 9, 0};
    for (int k = 1; k <= 5; ++k) re[k][n2] = step(chain(k == 3 || k == 4 ? u0_last : from_u0, P, u[0], k, false, 1));
    // Im Y[k] = -(sum of sin*D): the factor -1; the carried -Im Y[3]: +1.
    im[1][n2] = step(chain({6, 1, 3, 7, 9}, Dd, u[0], 1, true, -1));
    im[4][n2] = step(chain({6, 1, 3, 7, 9}, Dd, u[0], 4, true, -1));
    im[2][n2] = step(chain({1, 6, 3, 7, 9}, Dd, u[0], 2, true, -1));
    im[3][n2] = step(chain({3, 1, 6, 7, 9}, Dd, u[0], 3, true, +1));
    im[5][n2] = step(chain({7, 1, 6, 3, 9}, Dd, u[0], 5, true, -1));
  }
  // Stage 2.
  struct C {
    E re, im;
  };
  C W[6][3];
  for (int k1 = 1; k1 <= 5; ++k1) {
    const E* a = re[k1];
    const E* b = im[k1];
    const E SR = a[1] + a[2];
    const E TR = step(D(a[0]) - 0.5 * D(SR)), UR = step(kH * D(a[1] - a[2]));
    E TI, UI, im0;
    if (k1 == 3) {  // b holds G = -Im a
      const E SI = b[1] + b[2];
      TI = step(0.5 * D(SI) - D(b[0]));
      UI = step(kH * D(b[2] - b[1]));
      im0 = b[0] + SI;  // -Im W[3, 0]
    } else {
      const E SI = b[1] + b[2];
      TI = step(D(b[0]) - 0.5 * D(SI));
      UI = step(kH * D(b[1] - b[2]));
      im0 = b[0] + SI;
    }
    W[k1][0] = {a[0] + SR, im0};
    W[k1][1] = {TR - UI, TI + UR};
    W[k1][2] = {TR + UI, TI - UR};
  }
  const E t = y0[1] + y0[2];
  std::vector<E> X(34);
  X[0] = r.one(y0[0] + t), X[1] = E(0);
  X[22] = r.wide(D(y0[0]) - 0.5 * D(t));
  X[23] = r.wide(kH * D(y0[1] - y0[2]));
  // k -> (k1, k2, conjugated): X[k] = W or conj W.
  const struct {
    int k, k1, k2;
    bool conj;
  } map[] = {{1, 4, 2, false},  {2, 3, 2, true},   {3, 1, 0, false},  {4, 5, 2, false}, {5, 2, 2, true},
             {6, 2, 0, false},  {7, 5, 1, true},   {8, 1, 2, true},   {9, 3, 0, true},  {10, 4, 1, true},
             {12, 4, 0, false}, {13, 3, 1, true},  {14, 1, 1, false}, {15, 5, 0, false}, {16, 2, 1, true}};
  for (const auto& m : map) {
    const C& w = W[m.k1][m.k2];
    X[2 * m.k] = r.one(w.re);
    // Im X[9] = 0 - s*(G0 + SI), the carried value as formed.
    X[2 * m.k + 1] = m.conj ? r.neg(w.im) : r.one(w.im);
  }
  return X;
}

QFX_FORMULA_CHECKS_STEPS(33)

QFX_STEPS(33, Length33ConstantInputAndImpulseAtX1) {
  for (bool f32 : {false, true}) {
    // Ones, flag 2: Re X[0] = 33 exactly, the rest zero to within the
    // rounding of the double sums of products.
    const std::vector<double> y = run(Fmt::CCS, 33, f32, std::vector<double>(33, 1.0), 2);
    EXPECT_EQ(y[0], 33.0);
    for (int c = 1; c < 34; ++c) EXPECT_LT(std::fabs(y[c]), 1e-14) << (f32 ? "32f" : "64f") << " element " << c;
    // x[1] = 1, flag 2: X[k] = w33^k to within the rounding of the precision.
    std::vector<double> x(33, 0.0);
    x[1] = 1.0;
    const std::vector<double> z = run(Fmt::CCS, 33, f32, x, 2);
    const double tol = f32 ? 3e-7 : 1e-15;
    for (int k = 0; k <= 16; ++k) {
      const qfxtest::Cx w = qfxtest::root(k, 33, -1);
      EXPECT_NEAR(z[2 * k], static_cast<double>(w.real()), tol) << "Re X[" << k << "]";
      EXPECT_NEAR(z[2 * k + 1], static_cast<double>(w.imag()), tol) << "Im X[" << k << "]";
    }
  }
}

}  // namespace
