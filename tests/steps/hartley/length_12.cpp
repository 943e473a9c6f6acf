// Hartley transform of length 12 (GoodThomas): all its outputs against the
// formulas, bit for bit, in both precisions.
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
#include "good_thomas.h"

namespace {

// Length 12 in full: 3 x 4, the Hartley 3 on the classes 0 and 2, the
// complex 3 on the pair 1/3, then the Hartley 4 with the root cubed.
template <class T>
std::vector<T> length12_formulas(const std::vector<T>& x, T s) {
  using M = Model<T>;
  auto hartley3 = [](T u0, T u1, T u2, T h[3]) {
    const T a = u1 + u2, b = u1 - u2;
    const T C = M::r(M::d(u0) - 0.5 * M::d(a)), S = M::r(kS3 * M::d(b));
    h[0] = u0 + a, h[1] = C + S, h[2] = C - S;
  };
  T h0[3], h2[3];
  hartley3(x[0], x[4], x[8], h0);
  hartley3(x[6], x[10], x[2], h2);
  const T zr[3] = {T(x[3] + x[9]), T(x[7] + x[5]), T(x[11] + x[1])};
  const T zi[3] = {T(x[3] - x[9]), T(x[7] - x[5]), T(x[11] - x[1])};
  const T Pr = zr[1] + zr[2], Pi = zi[1] + zi[2], Dr = zr[1] - zr[2], Di = zi[1] - zi[2];
  const T Cr = M::r(M::d(zr[0]) - 0.5 * M::d(Pr)), Ci = M::r(M::d(zi[0]) - 0.5 * M::d(Pi));
  const T Er = M::r(kS3 * M::d(Dr)), Ei = M::r(kS3 * M::d(Di));
  const T A[3] = {T(zr[0] + Pr), T(Cr + Ei), T(Cr - Ei)};
  const T B[3] = {T(zi[0] + Pi), T(Ci - Er), T(Ci + Er)};
  std::vector<T> H(12);
  for (int k1 = 0; k1 < 3; ++k1) {
    const T a = h0[k1] + h2[k1], b = h0[k1] - h2[k1];
    const T h[4] = {T(a + A[k1]), T(b - B[k1]), T(a - A[k1]), T(b + B[k1])};
    for (int k2 = 0; k2 < 4; ++k2) H[(4 * k1 + 3 * k2) % 12] = h[k2] * s;
  }
  return H;
}
QFX_STEPS(12, OutputsBitForBitAgainstTheFormulas) {
  expect_formulas<float>(12, 1, length12_formulas<float>);
  expect_formulas<double>(12, 1, length12_formulas<double>);
}

}  // namespace
