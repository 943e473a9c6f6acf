// Hartley transform of length 50: the odd samples, class 0 alone and every output against the
// written steps, bit for bit.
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

// Length 50 with every even sample zero: H[k + 25] = -H[k].
template <class T>
void check_odd_only_50() {
  std::mt19937 gen(5050);
  std::vector<T> x = random_input<T>(50, gen);
  // Raising k by 25 adds n half turns to the phase of sample n, which flips the sign for odd n
  // only; a nonzero even sample would break the relation.
  for (int i = 0; i < 50; i += 2) x[i] = T(0);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<T> h = run(50, x, flag);
    // This compares by value, so zeros of opposite sign count as equal.
    for (int k = 0; k < 25; ++k) EXPECT_EQ(h[k + 25], -h[k]) << hartley_name<T>(50) << " flag " << flag << " H[" << k << "]";
  }
}


QFX_STEPS(50, ClassZeroAloneRepeatsWithPeriodM) {
  check_class0_only<float>(50, 2);
  check_class0_only<double>(50, 2);
}
// Length 50 by its written steps: the 25-point module with the root w25^2
// on the even samples and on x[(2n + 25) mod 50] (bins carried as cosine
// and sine parts, the sums in their documented orders, ST of k2 = 4 formed
// negated), then the 2-point step and the last step.
template <class T>
std::vector<T> model50(const std::vector<T>& x) {
  // Cosines and sines of 72 and 36 degrees. The cosine of 144 degrees is -c2, so its terms are
  // written as subtractions.
  const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  auto d = [](T v) { return static_cast<double>(v); };
  // Products and their sums are held in double and rounded to T once here, while plain sums of T
  // values round at each step. Moving a cast or a parenthesis can change the last bit.
  auto sg = [](double v) { return static_cast<T>(v); };
  auto module25 = [&](const T* w, Cplx<T> W[25]) {  // W[k] = (Wc, Ws)
    T A[5];
    // Input is real, so only the columns k mod 5 = 2 and 4 are computed; columns 3 and 1 follow as
    // their conjugates.
    Cplx<T> Rt[5][5];  // Rt[c][f], f = 2, 4
    for (int c = 0; c < 5; ++c) {
      T y[5];
      for (int j = 0; j < 5; ++j) y[j] = w[c + 5 * j];
      const T P1 = y[1] + y[4], Q1 = y[1] - y[4], P3 = y[3] + y[2], Q3 = y[3] - y[2];
      A[c] = (P1 + P3) + y[0];
      const Cplx<T> f2{sg((d(y[0]) - c2 * d(P1)) + c1 * d(P3)), sg(s2 * d(Q1) + s1 * d(Q3))};
      const Cplx<T> f4{sg((c1 * d(P1) - c2 * d(P3)) + d(y[0])), sg(s2 * d(Q3) - s1 * d(Q1))};
      for (int f : {2, 4}) {
        const Cplx<T> v = f == 2 ? f2 : f4;
        if (c == 0) {
          Rt[c][f] = v;
          continue;
        }
        // Sample c + 5j at bin f + 5*k2 leaves the phase c*f/25 of a turn between the stages, e.g.
        // 12/25 for c = 3, f = 4.
        const Cx r = qfxtest::root(c * f, 25, +1);
        const double co = static_cast<double>(r.real()), si = static_cast<double>(r.imag());
        Rt[c][f] = {sg(co * d(v.re) - si * d(v.im)), sg(si * d(v.re) + co * d(v.im))};
      }
    }
    const T AP1 = A[1] + A[4], AD1 = A[1] - A[4], AP3 = A[3] + A[2], AD3 = A[3] - A[2];
    W[0] = {(A[0] + AP1) + AP3, T(0)};
    W[10] = {sg((d(A[0]) - c2 * d(AP1)) + c1 * d(AP3)), sg(s2 * d(AD1) + s1 * d(AD3))};
    W[20] = {sg((d(A[0]) + c1 * d(AP1)) - c2 * d(AP3)), sg(s2 * d(AD3) - s1 * d(AD1))};
    for (int f : {2, 4}) {
      const T R0 = Rt[0][f].re, T0 = Rt[0][f].im;
      const T RP1 = Rt[1][f].re + Rt[4][f].re, RD1 = Rt[1][f].re - Rt[4][f].re;
      const T RP3 = Rt[3][f].re + Rt[2][f].re, RD3 = Rt[3][f].re - Rt[2][f].re;
      const T TP1 = Rt[1][f].im + Rt[4][f].im, TD1 = Rt[1][f].im - Rt[4][f].im;
      const T TP3 = Rt[3][f].im + Rt[2][f].im, TD3 = Rt[3][f].im - Rt[2][f].im;
      W[f] = {(R0 + RP1) + RP3, (T0 + TP1) + TP3};
      // k2 = 2
      T CR = sg((d(R0) - c2 * d(RP1)) + c1 * d(RP3)), CT = sg((d(T0) - c2 * d(TP1)) + c1 * d(TP3));
      // The bin is the sum of (R + iT) times the root, so ST enters the cosine part and SR the
      // sine part; k2 = 3 flips both signs.
      T SR = sg(s2 * d(RD1) + s1 * d(RD3)), ST = sg(s2 * d(TD1) + s1 * d(TD3));
      W[(f + 10) % 25] = {CR - ST, CT + SR}, W[(f + 15) % 25] = {CR + ST, CT - SR};
      // k2 = 4
      CR = sg((d(R0) + c1 * d(RP1)) - c2 * d(RP3)), CT = sg((d(T0) + c1 * d(TP1)) - c2 * d(TP3));
      SR = sg(s2 * d(RD3) - s1 * d(RD1));
      // STn is -ST, hence the swapped signs of the cosine parts below.
      const T STn = sg(s1 * d(TD1) - s2 * d(TD3));
      W[(f + 20) % 25] = {CR + STn, CT + SR}, W[(f + 5) % 25] = {CR - STn, CT - SR};
    }
    // Fills residues 1 and 3 from 4 and 2, e.g. W[1] from W[24], so both computed columns must be
    // complete first.
    for (int k = 1; k < 25; ++k)
      if (k % 5 != 0 && k % 5 != 2 && k % 5 != 4) W[k] = {W[25 - k].re, -W[25 - k].im};
    W[5] = {W[20].re, -W[20].im}, W[15] = {W[10].re, -W[10].im};
  };
  T u[25], v[25];
  // The odd samples start at x[25] and wrap: n = 13 reads x[1].
  for (int n = 0; n < 25; ++n) u[n] = x[2 * n % 50], v[n] = x[(2 * n + 25) % 50];
  Cplx<T> U[25], V[25];
  module25(u, U), module25(v, V);
  std::vector<T> H(50);
  H[0] = U[0].re + V[0].re, H[25] = U[0].re - V[0].re;
  for (int k = 1; k < 25; ++k) {
    // The offset of 25 samples in v contributes a factor (-1)^k, so V is added at even k and
    // subtracted at odd k.
    const T C = k % 2 == 0 ? U[k].re + V[k].re : U[k].re - V[k].re;
    const T S = k % 2 == 0 ? U[k].im + V[k].im : U[k].im - V[k].im;
    H[k] = C + S, H[50 - k] = C - S;
  }
  return H;
}


QFX_STEPS(50, IsItsWrittenSteps) {
  check_model<float>(50, 5000, model50<float>);
  check_model<double>(50, 5000, model50<double>);
}
QFX_STEPS(50, OddSamplesAloneAlternate) {
  check_odd_only_50<float>();
  check_odd_only_50<double>();
}

}  // namespace
