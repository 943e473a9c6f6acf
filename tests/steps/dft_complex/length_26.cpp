// Complex DFT of length 26: the forward kernels (GoodThomas_13x2 over RaderWinograd_13)
// against their written steps, bit for bit.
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

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "scale.h"
#include "steps.h"
#include "rader_factor.h"

namespace {

// GoodThomas_13x2 forward: module b on x[(2j + 13b) mod 26], then
// X[2k mod 26], X[(2k + 13) mod 26] = Y_0[k] +/- Y_1[k]; in double
// precision the butterflies run on R and Q apart and each pair is joined
// last.
template <class T>
std::vector<Cx<T>> written_26(const std::vector<Cx<T>>& x) {
  const Kappa13<T> k = kappa_root2<T>();
  const bool dbl = sizeof(T) == 8;
  std::vector<Cx<T>> Y[2], R[2], Q[2];
  for (int b = 0; b < 2; ++b) {
    std::vector<Cx<T>> y(13);
    for (int j = 0; j < 13; ++j) y[j] = x[(2 * j + 13 * b) % 26];
    rader_winograd_13(y, k, dbl, Y[b], R[b], Q[b]);
  }
  std::vector<Cx<T>> X(26);
  X[0] = Y[0][0] + Y[1][0];
  X[13] = Y[0][0] - Y[1][0];
  for (int j : {1, 2, 3, 5, 6, 9}) {
    for (int c = 0; c < 2; ++c) {
      const int kk = (2 * j + 13 * c) % 26, mirror = (26 - kk) % 26;
      if (!dbl) {
        X[kk] = c ? Y[0][j] - Y[1][j] : Y[0][j] + Y[1][j];
        X[mirror] = c ? Y[0][13 - j] - Y[1][13 - j] : Y[0][13 - j] + Y[1][13 - j];
      } else {
        const Cx<T> P = c ? R[0][j] - R[1][j] : R[0][j] + R[1][j];
        const Cx<T> I = c ? Q[0][j] - Q[1][j] : Q[0][j] + Q[1][j];
        X[kk] = qfxtest::plus_i(P, I);
        X[mirror] = qfxtest::minus_i(P, I);
      }
    }
  }
  return X;
}
QFX_STEPS(26, FollowsItsWrittenSteps) {
  check_written_steps<float>(26, written_26<float>);
  check_written_steps<double>(26, written_26<double>);
}

}  // namespace
