// Hartley transform of length 18 (GoodThomas): the outputs of k1 = 0 against the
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

// Length 18, the outputs of k1 = 0 (H[2*k2]): the stage-1 values at k1 = 0
// are plain sums; then CooleyTukeyHartley_9 with the root power 2 (sigma =
// -1; twiddle angles 2*pi*2/9 and 2*pi*4/9, sin(2*pi/3) folded into the
// constants of R).
template <class T>
std::vector<T> length18_k1_zero(const std::vector<T>& x, T s) {
  using M = Model<T>;
  auto p = [&](int n) { return T(x[n] + x[18 - n]); };
  auto q = [&](int n) { return T(x[n] - x[18 - n]); };
  const T u0 = x[0] + x[9];
  T a[5], b[5];
  for (int j = 1; j <= 4; ++j) a[j] = p(2 * j) + p(2 * j + 9), b[j] = q(2 * j) + q(2 * j + 9);
  // G: the Hartley 3 of the positions 0, 3, 6 with the conjugate root.
  const T Cg = M::r(M::d(u0) - 0.5 * M::d(a[3])), Sg = M::r(kS3 * M::d(b[3]));
  const T G[3] = {T(u0 + a[3]), T(Cg - Sg), T(Cg + Sg)};
  // Z: the complex 3 with the conjugate root of (a1 + i*b1, a4 + i*b4, a2 - i*b2).
  const T zr[3] = {a[1], a[4], a[2]}, zi[3] = {b[1], b[4], T(-b[2])};
  const T Pr = zr[1] + zr[2], Pi = zi[1] + zi[2], Dr = zr[1] - zr[2], Di = zi[1] - zi[2];
  const T Cr = M::r(M::d(zr[0]) - 0.5 * M::d(Pr)), Ci = M::r(M::d(zi[0]) - 0.5 * M::d(Pi));
  const T Er = M::r(kS3 * M::d(Dr)), Ei = M::r(kS3 * M::d(Di));
  const T Zr[3] = {T(zr[0] + Pr), T(Cr - Ei), T(Cr + Ei)}, Zi[3] = {T(zi[0] + Pi), T(Ci + Er), T(Ci - Er)};
  const T ReT[3] = {Zr[0], M::r(0.17364817766693036 * M::d(Zr[1]) + 0.984807753012208 * M::d(Zi[1])),
                    M::r(-0.9396926207859084 * M::d(Zr[2]) + 0.3420201433256687 * M::d(Zi[2]))};
  const T R[3] = {M::r(kS3 * M::d(Zi[0])), M::r(0.1503837331804353 * M::d(Zi[1]) - 0.8528685319524432 * M::d(Zr[1])),
                  M::r(-0.8137976813493737 * M::d(Zi[2]) - 0.2961981327260238 * M::d(Zr[2]))};
  std::vector<T> H(9);
  for (int m = 0; m < 3; ++m) {
    const T V = M::r(M::d(G[m]) - 0.5 * M::d(ReT[m]));
    H[m] = T(G[m] + ReT[m]) * s;
    H[m + 3] = T(V - R[m]) * s;
    H[m + 6] = T(V + R[m]) * s;
  }
  return H;
}
QFX_STEPS(18, OutputsBitForBitAgainstTheFormulas) {
  expect_formulas<float>(18, 2, length18_k1_zero<float>);
  expect_formulas<double>(18, 2, length18_k1_zero<double>);
}

}  // namespace
