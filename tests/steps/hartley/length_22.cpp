// Hartley transform of length 22: GoodThomas_R 2 x 11: every output against its formulas, bit for bit.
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

// Length 22 (GoodThomas_R 2 x 11) by its formulas: b0, b1 by the 2-point
// butterflies of (x[2m], x[2m+11]); on each column P_j = b[j] + b[11-j],
// M_j = b[j] - b[11-j]; C = b[0] + sum over j = 1..5 of cos(4*pi*j*j2/11)*P_j
// and S = sum of sin(4*pi*j*j2/11)*M_j, each one step in the pairs' index
// order; column 0 gives the bins 2*j2, column 1 the bins 11 + 2*j2.
template <class T>
std::vector<T> model22(const std::vector<T>& x) {
  const double C[6] = {1, 0.8412535328311812, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                       0.9594929736144974};
  const double S[6] = {0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583,
                       0.28173255684142967};
  auto cs = [&](int m, bool sine) {
    m %= 11;
    const int i = m <= 5 ? m : 11 - m;
    if (sine) return m <= 5 ? S[i] : -S[i];
    return 4 * i < 11 ? C[i] : -C[i];
  };
  std::vector<T> h(22);
  for (int col = 0; col < 2; ++col) {
    T b[11];
    for (int m = 0; m < 11; ++m) {
      const T e = x[2 * m], f = x[(2 * m + 11) % 22];
      b[m] = col == 0 ? e + f : e - f;
    }
    T P[6], M[6];
    for (int j = 1; j <= 5; ++j) P[j] = b[j] + b[11 - j], M[j] = b[j] - b[11 - j];
    h[col * 11] = ((((P[1] + P[2]) + P[3]) + P[4]) + P[5]) + b[0];
    for (int j2 = 1; j2 <= 5; ++j2) {
      double c = b[0], s = 0;
      for (int j = 1; j <= 5; ++j) {
        c += cs(2 * j * j2, false) * static_cast<double>(P[j]);
        s = j == 1 ? cs(2 * j * j2, true) * static_cast<double>(M[j]) : s + cs(2 * j * j2, true) * static_cast<double>(M[j]);
      }
      const int k = (11 * col + 2 * j2) % 22;
      const T Cv = static_cast<T>(c), Sv = static_cast<T>(s);
      h[k] = Cv + Sv, h[22 - k] = Cv - Sv;
    }
  }
  return h;
}


QFX_STEPS(22, IsItsFormulas) {
  check_model<float>(22, 2222, model22<float>);
  check_model<double>(22, 2222, model22<double>);
}

}  // namespace
