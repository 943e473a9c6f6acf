// Complex DFT of length 16: the forward double-precision
// kernel's odd pairs as written, and the signs of zero they give.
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
#include "guarded.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "steps.h"
#include "call.h"

namespace {


// The forward 16-point double-precision kernel as its stages are written:
// stage 1 s_c, d_c; the even bins by the 8-point CooleyTukey_2x4 on s; the
// odd bins from the pairs e_0 = (d0, -d4), e_1 = (cos*d1 - sin*d5,
// -(sin*d1 + cos*d5)), e_2 = (c8*d2 - c8*d6, -(c8*d2 + c8*d6)), e_3 =
// (sin*d3 - cos*d7, -(cos*d3 + sin*d7)) (the imaginary-side parts negated
// values) and the radix-4 module over them; X[k] = A + i*B, X[16-k] = A - i*B.
// Evaluated in scalar double arithmetic with every operation as written, so
// the signs of exact zeros are those the written order gives.
struct Cd {
  double re, im;
};
Cd operator+(Cd a, Cd b) { return {a.re + b.re, a.im + b.im}; }
Cd operator-(Cd a, Cd b) { return {a.re - b.re, a.im - b.im}; }
Cd operator-(Cd a) { return {-a.re, -a.im}; }
Cd operator*(double c, Cd a) { return {c * a.re, c * a.im}; }
Cd times_i(Cd a) { return {-a.im, a.re}; }
struct PairCd {
  Cd a, b;  // E = a + i*b
};
PairCd operator+(PairCd x, PairCd y) { return {x.a + y.a, x.b + y.b}; }
PairCd operator-(PairCd x, PairCd y) { return {x.a - y.a, x.b - y.b}; }

std::vector<Cd> written_forward16(const std::vector<Cd>& x) {
  const double c8 = 0.7071067811865476, cs = 0.9238795325112867, sn = 0.3826834323650898;
  Cd s[8], d[8];
  for (int c = 0; c < 8; ++c) {
    s[c] = x[c] + x[c + 8];
    d[c] = x[c] - x[c + 8];
  }
  std::vector<Cd> X(16);
  // Even bins: CooleyTukey_2x4 on s.
  Cd S[4], D[4];
  for (int c = 0; c < 4; ++c) {
    S[c] = s[c] + s[c + 4];
    D[c] = s[c] - s[c + 4];
  }
  const Cd g1 = c8 * D[1], g3 = c8 * D[3];
  X[0] = (S[0] + S[2]) + (S[1] + S[3]);
  X[8] = (S[0] + S[2]) - (S[1] + S[3]);
  X[4] = (S[0] - S[2]) - times_i(S[1] - S[3]);
  X[12] = (S[0] - S[2]) + times_i(S[1] - S[3]);
  const Cd u = g1 - g3, v = g1 + g3, A = D[0] + u, B = D[0] - u, C = D[2] + v, Dd = v - D[2];
  X[2] = A - times_i(C);
  X[14] = A + times_i(C);
  X[6] = B - times_i(Dd);
  X[10] = B + times_i(Dd);
  // Odd bins.
  const PairCd e0{d[0], -d[4]}, e1{cs * d[1] - sn * d[5], -(sn * d[1] + cs * d[5])},
      e2{c8 * d[2] - c8 * d[6], -(c8 * d[2] + c8 * d[6])}, e3{sn * d[3] - cs * d[7], -(cs * d[3] + sn * d[7])};
  const PairCd a = e0 + e2, b = e0 - e2, c = e1 + e3, dd = e1 - e3;
  const PairCd y[4] = {a + c, PairCd{b.a + dd.b, b.b - dd.a}, a - c, PairCd{b.a - dd.b, b.b + dd.a}};
  for (int k3 = 0; k3 < 4; ++k3) {
    const int k = 1 + 4 * k3;
    X[k] = y[k3].a + times_i(y[k3].b);
    X[16 - k] = y[k3].a - times_i(y[k3].b);
  }
  return X;
}

QFX_STEPS(16, DoublePrecisionForwardFormsItsOddPairsAsWritten) {
  // Inputs of mostly +-0 and some +-1 make many exact zeros; their signs follow the
  // written order of operations (a negated sum added, not a magnitude
  // subtracted), bit for bit.
  auto fn = reinterpret_cast<qfxtest::KernelFn>(qfxtest::export_address("qfxsDFTFwd_CToC_16_64fc"));
  ASSERT_NE(fn, nullptr);
  std::mt19937 gen(16);
  for (int trial = 0; trial < 50000; ++trial) {
    std::vector<Cd> x(16);
    alignas(16) Qfx64fc in[16], out[16];
    for (int i = 0; i < 16; ++i) {
      auto pick = [&] {
        const unsigned r = gen();
        return (r & 3) ? ((r & 4) ? -0.0 : 0.0) : ((r & 8) ? -1.0 : 1.0);
      };
      x[i] = {pick(), pick()};
      in[i] = {x[i].re, x[i].im};
    }
    ASSERT_EQ(fn(in, out, 8), QFX_STATUS_OK);
    const std::vector<Cd> want = written_forward16(x);
    for (int k = 0; k < 16; ++k) {
      ASSERT_TRUE(qfxtest::same_bits(out[k].re, want[k].re)) << "trial " << trial << ", Re X[" << k << "]";
      ASSERT_TRUE(qfxtest::same_bits(out[k].im, want[k].im)) << "trial " << trial << ", Im X[" << k << "]";
    }
  }
}

QFX_STEPS(16, DoublePrecisionForwardSignsOfZeroOfOnePinnedInput) {
  // x[2] = (0, -1), x[5] = (-0, 1), x[11] = (0, -1), x[14] = (-0, 1) and
  // signed zeros elsewhere: Im X[3] is -0.0 and Im X[5] +0.0, as the written
  // order gives (magnitudes with their signs folded into the sums would give
  // the opposite signs).
  const double z = 0.0, m = -0.0;
  const double v[32] = {z, m, m, m, z, -1, m, m, m, z, m, 1, z, z, z, m,
                        z, z, z, z, m, z, z, -1, m, z, m, z, m, 1, z, z};
  alignas(16) Qfx64fc in[16], out[16];
  std::memcpy(in, v, sizeof in);
  auto fn = reinterpret_cast<qfxtest::KernelFn>(qfxtest::export_address("qfxsDFTFwd_CToC_16_64fc"));
  ASSERT_EQ(fn(in, out, 8), QFX_STATUS_OK);
  EXPECT_TRUE(std::signbit(out[3].im)) << out[3].im;
  EXPECT_EQ(out[3].im, 0.0);
  EXPECT_FALSE(std::signbit(out[5].im)) << out[5].im;
  EXPECT_EQ(out[5].im, 0.0);
}

}  // namespace
