// Hartley transform of length 49: class 0 alone, every output against the written steps, and the
// real forward bins where its orders agree, bit for bit.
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

QFX_STEPS(49, ClassZeroAloneRepeatsWithPeriodM) {
  check_class0_only<float>(49, 7);
  check_class0_only<double>(49, 7);
}
// Length 49 by its written steps and orders of summation: cosine sums in
// pair order 1, 5, 4, the data value last when the first coefficient is
// positive; sine sums from their first positive term; stage-2 cosine sums
// from the class-0 term; ST of k2 = 1 and 3 formed negated.
template <class T>
std::vector<T> model49(const std::vector<T>& x) {
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  auto cos7 = [](long m) { return static_cast<double>(qfxtest::root(m, 7, +1).real()); };
  auto sin7 = [](long m) { return static_cast<double>(qfxtest::root(m, 7, +1).imag()); };
  const int order[3] = {1, 5, 4};
  // x0 + sum of coef*v: the data value last when the first coefficient is
  // positive (stage 1), or first (stage 2, `x0_first`).
  auto cos_sum = [&](T x0, const double* co, const T* v, bool x0_first) {
    double acc;
    if (x0_first || co[0] < 0) {
      acc = d(x0);
      for (int i = 0; i < 3; ++i) acc += co[i] * d(v[i]);
    } else {
      acc = co[0] * d(v[0]);
      for (int i = 1; i < 3; ++i) acc += co[i] * d(v[i]);
      acc += d(x0);
    }
    return sg(acc);
  };
  auto sin_sum = [&](const double* co, const T* v) {
    int f = 0;
    while (co[f] < 0) ++f;
    double acc = co[f] * d(v[f]);
    for (int i = 0; i < 3; ++i)
      if (i != f) acc += co[i] * d(v[i]);
    return sg(acc);
  };
  T A[7];
  Cplx<T> RT[7][4];  // (R, T) = (cosine part, sine part)
  for (int c = 0; c < 7; ++c) {
    T y[7];
    for (int j = 0; j < 7; ++j) y[j] = x[c + 7 * j];
    T P[3], Q[3];
    for (int i = 0; i < 3; ++i) P[i] = y[order[i]] + y[7 - order[i]], Q[i] = y[order[i]] - y[7 - order[i]];
    A[c] = ((P[0] + P[1]) + P[2]) + y[0];
    for (int k1 = 1; k1 <= 3; ++k1) {
      double co[3], si[3];
      for (int i = 0; i < 3; ++i) co[i] = cos7(k1 * order[i]), si[i] = sin7(k1 * order[i]);
      const T Cc = cos_sum(y[0], co, P, false), Sc = sin_sum(si, Q);
      if (c == 0) {
        RT[c][k1] = {Cc, Sc};
        continue;
      }
      const Cx r = qfxtest::root(c * k1, 49, +1);
      const double ct = static_cast<double>(r.real()), st = static_cast<double>(r.imag());
      RT[c][k1] = {sg(ct * d(Cc) - st * d(Sc)), sg(st * d(Cc) + ct * d(Sc))};
    }
  }
  std::vector<T> C(25), S(25);
  {
    T AP[3], AD[3];
    for (int i = 0; i < 3; ++i) AP[i] = A[order[i]] + A[7 - order[i]], AD[i] = A[order[i]] - A[7 - order[i]];
    C[0] = ((A[0] + AP[0]) + AP[1]) + AP[2];
    for (int k2 = 1; k2 <= 3; ++k2) {
      double co[3], si[3];
      for (int i = 0; i < 3; ++i) co[i] = cos7(k2 * order[i]), si[i] = sin7(k2 * order[i]);
      C[7 * k2] = cos_sum(A[0], co, AP, true), S[7 * k2] = sin_sum(si, AD);
    }
  }
  auto put = [&](int k, T c, T s) {
    if (k <= 24) C[k] = c, S[k] = s;
    else C[49 - k] = c, S[49 - k] = -s;
  };
  for (int k1 = 1; k1 <= 3; ++k1) {
    T RP[3], RD[3], TP[3], TD[3];
    for (int i = 0; i < 3; ++i) {
      const Cplx<T> a = RT[order[i]][k1], b = RT[7 - order[i]][k1];
      RP[i] = a.re + b.re, RD[i] = a.re - b.re, TP[i] = a.im + b.im, TD[i] = a.im - b.im;
    }
    const T R0 = RT[0][k1].re, T0 = RT[0][k1].im;
    put(k1, ((R0 + RP[0]) + RP[1]) + RP[2], ((T0 + TP[0]) + TP[1]) + TP[2]);
    for (int k2 = 1; k2 <= 3; ++k2) {
      double co[3], si[3], nsi[3];
      for (int i = 0; i < 3; ++i) co[i] = cos7(k2 * order[i]), si[i] = sin7(k2 * order[i]), nsi[i] = -si[i];
      const T CR = cos_sum(R0, co, RP, true), CT = cos_sum(T0, co, TP, true), SR = sin_sum(si, RD);
      const bool negate = nsi[0] > 0 || nsi[1] > 0 || nsi[2] > 0;
      const T ST = negate ? -sin_sum(nsi, TD) : sin_sum(si, TD);
      put(k1 + 7 * k2, CR - ST, CT + SR);
      put(k1 + 7 * (7 - k2), CR + ST, CT - SR);
    }
  }
  std::vector<T> H(49);
  H[0] = C[0];
  for (int k = 1; k <= 24; ++k) H[k] = C[k] + S[k], H[49 - k] = C[k] - S[k];
  return H;
}


QFX_STEPS(49, IsItsWrittenSteps) {
  check_model<float>(49, 4900, model49<float>);
  check_model<double>(49, 4900, model49<double>);
}
// Length 49 forms the bins of CooleyTukey_49_R in the real forward kernel's
// stages and orders, up to the sign of some sine sums, except where its own
// orders of summation differ: the first cosine output of every complex
// column summed from the class-0 term (the real forward kernel associates
// the imaginary part of column 2 otherwise: bins 9 and 44), the sine sums of
// frequency 3 of the 7-point modules from their first positive term (all of
// column 3, bins 21 and 28) and the two associations of Q3 exchanged in the
// complex columns (bins 22, 23, 29, 30 and those of column 3). Those bins
// are only close; every other output is the sum of the real forward bins.
QFX_STEPS(49, IsTheRealForwardBinsWhereItsOrdersAgree) {
  const std::vector<int> other{3, 10, 17, 24, 31, 38, 45, 21, 22, 23, 29, 30, 5, 9};
  check_from_real_forward<float>(49, other);
  check_from_real_forward<double>(49, other);
}

}  // namespace
