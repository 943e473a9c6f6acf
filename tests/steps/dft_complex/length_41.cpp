// Complex DFT of length 41, single precision: the kernel of 40
// (CooleyTukey_10x4) as the first inner DFT, then the written steps, bit for
// bit.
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
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "rader_inner_kernels.h"

namespace {

// DirectSymmetric_5 of the 40-point kernel with the root w5^2:
// u1 = z1 + z4, d1 = z1 - z4, u2 = z2 + z3, d2 = z3 - z2; V0 = z0 + (u1 + u2);
// A1 = (z0 + cos(2pi/5)*u1) - cos(pi/5)*u2, A2 = (z0 - cos(pi/5)*u1) +
// cos(2pi/5)*u2; B1 = sin(2pi/5)*d1 - sin(pi/5)*d2, B2 = sin(pi/5)*d1 +
// sin(2pi/5)*d2; outputs V0, A2 - i*B2, A1 + i*B1, A1 - i*B1, A2 + i*B2.
std::array<Cf, 5> five(const std::array<Cf, 5>& z) {
  const float cp5 = 0.809017003f, c2p5 = 0.309017003f, sp5 = 0.587785244f, s2p5 = 0.951056540f;
  const Cf u1 = z[1] + z[4], d1 = z[1] - z[4], u2 = z[2] + z[3], d2 = z[3] - z[2];
  const Cf V0 = z[0] + (u1 + u2);
  const Cf A1 = (z[0] + c2p5 * u1) - cp5 * u2, A2 = (z[0] - cp5 * u1) + c2p5 * u2;
  const Cf B1 = s2p5 * d1 - sp5 * d2, B2 = sp5 * d1 + s2p5 * d2;
  return {V0, qfxtest::minus_i(A2, B2), qfxtest::plus_i(A1, B1), qfxtest::minus_i(A1, B1), qfxtest::plus_i(A2, B2)};
}

// GoodThomas_5x2: the 5-point modules on v0, v2, v4, v6, v8 and on v5, v7,
// v9, v1, v3, then Y[2e mod 10] = V0[e] + V1[e], Y[(2e + 5) mod 10] = V0[e] - V1[e].
std::array<Cf, 10> ten(const std::array<Cf, 10>& v) {
  const std::array<Cf, 5> V0 = five({v[0], v[2], v[4], v[6], v[8]}), V1 = five({v[5], v[7], v[9], v[1], v[3]});
  std::array<Cf, 10> y;
  for (int e = 0; e < 5; ++e) {
    y[2 * e % 10] = V0[e] + V1[e];
    y[(2 * e + 5) % 10] = V0[e] - V1[e];
  }
  return y;
}

// CooleyTukey_4x10 on Y: for each c = 0..9 Butterflies_4 (forward) over
// Y[c + 10j], outputs m1 = 1..3 times w40^(c*m1) as full complex products
// (factor 1 included), then GoodThomas_5x2 over c: Z[m1 + 4*m2].
std::vector<Cf> ct_4x10(const std::vector<Cf>& Y) {
  std::array<std::array<Cf, 10>, 4> U;
  for (int c = 0; c < 10; ++c) {
    const Cf a = Y[c] + Y[c + 20], b = Y[c] - Y[c + 20], cc = Y[c + 10] + Y[c + 30], d = Y[c + 10] - Y[c + 30];
    const Cf B[4] = {a + cc, qfxtest::minus_i(b, d), a - cc, qfxtest::plus_i(b, d)};
    U[0][c] = B[0];
    for (int m1 = 1; m1 < 4; ++m1) U[m1][c] = qfxtest::twiddle(B[m1], cos_f(c * m1, 40), msin_f(c * m1, 40));
  }
  std::vector<Cf> Z(40);
  for (int m1 = 0; m1 < 4; ++m1) {
    const std::array<Cf, 10> z = ten(U[m1]);
    for (int m2 = 0; m2 < 10; ++m2) Z[m1 + 4 * m2] = z[m2];
  }
  return Z;
}
// The first inner DFT is the kernel of length 40 (CooleyTukey_10x4) bit for
// bit; the second runs its modules and twiddles in the order 4, 10.
QFX_STEPS(41, KernelOfFortyThenTheWrittenStepsBitForBit) { expect_written_steps(41, 6, ct_4x10); }

}  // namespace
