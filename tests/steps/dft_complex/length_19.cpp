// Complex DFT of length 19: the reversed input, and the single-precision
// kernel (the kernel of 18, then its chain backwards) against its written
// steps, bit for bit.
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
#include "rader_winograd_module.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_frame.h"

namespace {

template <class T>
void check_reversed_input(int n) {
  // The inverse kernel on x equals the forward kernel on x[(p - n) mod p]
  // bit for bit: the reversal moves the Rader sequence by (p - 1)/2 and
  // turns every odd bin's sign, which the inverse spectrum does.
  for (unsigned seed : {4u, 5u}) {
    const std::vector<T> x = interleaved_input<T>(n, 90 * seed + n);
    std::vector<T> r(2 * n);
    for (int j = 0; j < n; ++j) {
      r[2 * j] = x[2 * ((n - j) % n)];
      r[2 * j + 1] = x[2 * ((n - j) % n) + 1];
    }
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}}) {
      const std::vector<T> f = run_complex<T>(false, n, r, ff), b = run_complex<T>(true, n, x, fi);
      EXPECT_TRUE(qfxtest::bits_equal(f, b)) << name(true, n, sizeof(T) == 4) << " flag " << fi;
    }
  }
}

QFX_STEPS(19, InverseIsTheForwardOfTheReversedInput) {
  check_reversed_input<float>(19);
  check_reversed_input<double>(19);
}
// DirectSymmetric_3 as the kernel of 18 writes it: t = y1 + y2,
// u = y1 - y2, Y0 = y0 + t, A = y0 - 0.5*t, D = sin(pi/3)*u; with the root
// w3 Y1 = A - i*D, Y2 = A + i*D, with w3^2 the two exchanged.
std::array<Cx<float>, 3> three_point(Cx<float> y0, Cx<float> y1, Cx<float> y2, bool squared) {
  const float h = std::strtof("0.866025388", nullptr);
  const Cx<float> t = y1 + y2, u = y1 - y2, A = y0 - 0.5f * t, D = h * u;
  return squared ? std::array<Cx<float>, 3>{y0 + t, plus_i(A, D), minus_i(A, D)}
                 : std::array<Cx<float>, 3>{y0 + t, minus_i(A, D), plus_i(A, D)};
}

// Second inner DFT of 19, CooleyTukey_3x6 on Y[c + 6j]: DirectSymmetric_3
// over j for every c; D[c][k1] times w18^(c*k1) for k1 >= 1; for every k1
// the 6-point GoodThomas_3x2 over c: 3-point modules with the root w3^2 over
// c = 0, 2, 4 and 3, 5, 1, then U[(2k' + 3k'') mod 6] = E[k'] +- O[k'];
// Z[k1 + 3*k2].
std::vector<Cx<float>> second_3x6(const std::vector<Cx<float>>& Y) {
  Cx<float> D[6][3];
  for (int c = 0; c < 6; ++c) {
    const auto o = three_point(Y[c], Y[c + 6], Y[c + 12], false);
    for (int k1 = 0; k1 < 3; ++k1) {
      const long double t = 2 * kPi * ((c * k1) % 18) / 18;
      D[c][k1] = k1 == 0 ? o[0] : qfxtest::twiddle(o[k1], static_cast<float>(qfxtest::cos_ext(t)), static_cast<float>(-qfxtest::sin_ext(t)));
    }
  }
  std::vector<Cx<float>> Z(18);
  for (int k1 = 0; k1 < 3; ++k1) {
    const auto E = three_point(D[0][k1], D[2][k1], D[4][k1], true);
    const auto O = three_point(D[3][k1], D[5][k1], D[1][k1], true);
    for (int kp = 0; kp < 3; ++kp) {
      Z[k1 + 3 * ((2 * kp) % 6)] = E[kp] + O[kp];
      Z[k1 + 3 * ((2 * kp + 3) % 6)] = E[kp] - O[kp];
    }
  }
  return Z;
}

std::vector<Cx<float>> single19_steps(const std::vector<Cx<float>>& x, bool inverse) {
  return rader_single(x, 2, inverse, second_3x6);
}

QFX_STEPS(19, Single19IsTheKernelOf18ThenItsChainBackwards) { check_steps<float>(19, single19_steps); }

}  // namespace
