// Complex DFT of length 14 (GoodThomas_2x7): the seventh impulse, and the
// inverse kernels' written steps in both precisions, bit for bit.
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
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "step_names.h"
#include "steps.h"

namespace {

template <class T>
void check_alternating_14() {
  // x[7] = 1: X[k] = s for even k and -s for odd k.
  std::vector<T> x(28, T(0));
  x[14] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 14);
      const std::vector<T> y = run_complex<T>(inverse, 14, x, flag);
      for (int k = 0; k < 14; ++k)
        EXPECT_TRUE(same_bits(y[2 * k], k % 2 ? T(-s) : s)) << complex_dft_name(inverse, 14, sizeof(T) == 4) << " flag " << flag
                                                            << " Re X[" << k << "] = " << y[2 * k];
    }
}

QFX_STEPS(14, SeventhImpulseAlternatesTheSign) {
  check_alternating_14<float>();
  check_alternating_14<double>();
}
// The inverse of length 14: seven 2-point butterflies, then two 7-point
// modules with the root 5 in the order of their written formulas; the same
// steps in both precisions.
template <class T>
std::vector<Cx<T>> inverse14_steps(const std::vector<Cx<T>>& x) {
  const T ca = rounded<T>(qfxtest::cos_ext(kPi / 7)), cb = rounded<T>(qfxtest::cos_ext(2 * kPi / 7)), cc = rounded<T>(qfxtest::cos_ext(3 * kPi / 7));
  const T sa = rounded<T>(qfxtest::sin_ext(kPi / 7)), sb = rounded<T>(qfxtest::sin_ext(2 * kPi / 7)), sc = rounded<T>(qfxtest::sin_ext(3 * kPi / 7));
  std::vector<Cx<T>> y(7), d(7), X(14);
  for (int n2 = 0; n2 < 7; ++n2) {
    y[n2] = x[2 * n2] + x[(2 * n2 + 7) % 14];
    d[n2] = x[2 * n2] - x[(2 * n2 + 7) % 14];
  }
  for (int k1 = 0; k1 < 2; ++k1) {
    const std::vector<Cx<T>>& u = k1 == 0 ? y : d;
    const Cx<T> p1 = u[1] + u[6], p2 = u[5] + u[2], p3 = u[4] + u[3];
    const Cx<T> m1 = u[1] - u[6], m2 = u[5] - u[2], m3 = u[4] - u[3];
    Cx<T> U[7];
    U[0] = u[0] + (p1 + (p2 + p3));
    const Cx<T> C[3] = {u[0] - cc * p1 - ca * p2 + cb * p3, u[0] - ca * p1 + cb * p2 - cc * p3,
                        cb * p1 + u[0] - cc * p2 - ca * p3};
    const Cx<T> S[3] = {sc * m1 + (sa * m2 + sb * m3), sc * m3 - (sa * m1 + sb * m2), sc * m2 - sb * m1 + sa * m3};
    for (int j = 1; j <= 3; ++j) {
      U[j] = plus_i(C[j - 1], S[j - 1]);
      U[7 - j] = minus_i(C[j - 1], S[j - 1]);
    }
    for (int k2 = 0; k2 < 7; ++k2) X[(7 * k1 + 2 * k2) % 14] = U[k2];
  }
  return X;
}
// The inverse kernels' trials: four inputs, the flags that scale.
Trials inverse_trials() { return {{1514u, 1814u, 2114u, 2414u}, {1, 2, 4}}; }

QFX_STEPS(14, InverseInBothPrecisions) {
  expect_complex_steps<float>(true, 14, inverse_trials(), inverse14_steps<float>);
  expect_complex_steps<double>(true, 14, inverse_trials(), inverse14_steps<double>);
}

}  // namespace
