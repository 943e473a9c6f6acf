// Hartley transform of length 25: CooleyTukey: class 0 alone, a constant input and every output
// against the written steps, bit for bit.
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
#include "cooley_tukey.h"

namespace {

QFX_STEPS(25, ClassZeroAloneRepeatsWithPeriodM) {
  check_class0_only<float>(25, 5);
  check_class0_only<double>(25, 5);
}
// Length 25 by its written steps: class 0 by the 5-point Hartley
// computation, the class pairs by the complex DirectSymmetric_5 (its
// real-coefficient parts combined last; Z[0] = ((u0 + a0) + a1)), the
// twiddles of 25 and the 5-point combination.
template <class T>
std::vector<T> model25(const std::vector<T>& x) {
  const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  T y[5];
  for (int m = 0; m < 5; ++m) y[m] = x[5 * m];
  const std::vector<T> A0 = hartley5(y);
  Cplx<T> P[3][5];
  for (int r = 1; r <= 2; ++r) {
    T u[5], v[5];
    for (int m = 0; m < 5; ++m) {
      const int n = 5 * m + r;
      u[m] = x[n] + x[25 - n], v[m] = x[n] - x[25 - n];
    }
    struct Sums {
      T Y0, C1, C2, S1, S2;
    };
    auto sums = [&](const T g[5]) {
      const T a0 = g[1] + g[4], a1 = g[3] + g[2], b0 = g[1] - g[4], b1 = g[2] - g[3];
      return Sums{(g[0] + a0) + a1, sg(((c1 * d(a0)) + d(g[0])) - c2 * d(a1)), sg((d(g[0]) - c2 * d(a0)) + c1 * d(a1)),
                  sg(s1 * d(b0) + s2 * d(b1)), sg(s2 * d(b0) - s1 * d(b1))};
    };
    const Sums U = sums(u), V = sums(v);
    Cplx<T> Z[5] = {{U.Y0, V.Y0},
                    {U.C1 + V.S1, V.C1 - U.S1},
                    {U.C2 + V.S2, V.C2 - U.S2},
                    {U.C2 - V.S2, V.C2 + U.S2},
                    {U.C1 - V.S1, V.C1 + U.S1}};
    P[r][0] = Z[0];
    for (int j = 1; j < 5; ++j) {
      const Cx w = qfxtest::root(r * j, 25, +1);
      const double co = static_cast<double>(w.real()), si = static_cast<double>(w.imag());
      P[r][j] = {sg(co * d(Z[j].re) + si * d(Z[j].im)), sg(co * d(Z[j].im) - si * d(Z[j].re))};
    }
  }
  std::vector<T> H(25);
  for (int j = 0; j < 5; ++j) {
    const T a = A0[j];
    const T P1 = P[1][j].re, P2 = P[2][j].re, Q1 = P[1][j].im, Q2 = P[2][j].im;
    H[j] = (a + P1) + P2;
    const T E1 = sg((d(a) + c1 * d(P1)) - c2 * d(P2)), F1 = sg(s1 * d(Q1) + s2 * d(Q2));
    const T E2 = sg((d(a) - c2 * d(P1)) + c1 * d(P2)), F2 = sg(s2 * d(Q1) - s1 * d(Q2));
    H[j + 5] = E1 + F1, H[j + 20] = E1 - F1, H[j + 10] = E2 + F2, H[j + 15] = E2 - F2;
  }
  return H;
}


QFX_STEPS(25, IsItsWrittenSteps) {
  check_model<float>(25, 2500, model25<float>);
  check_model<double>(25, 2500, model25<double>);
}
// Length 25: a constant input leaves the outputs k > 0 zero up to rounding.
template <class T>
void check_constant_25() {
  const std::vector<T> x(25, T(1));
  const std::vector<T> h = run(25, x, 8);
  EXPECT_EQ(h[0], T(25));
  for (int k = 1; k < 25; ++k) EXPECT_LT(std::fabs(h[k]), sizeof(T) == 4 ? 1e-5 : 1e-13) << "H[" << k << "]";
}


QFX_STEPS(25, ConstantInput) {
  check_constant_25<float>();
  check_constant_25<double>();
}

}  // namespace
