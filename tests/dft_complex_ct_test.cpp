// The Cooley-Tukey complex kernels (lengths 8, 9, 16, 25, 27, 32, 49, 64):
// exact values and signs of zero, the forward/inverse relations that hold bit
// for bit, and reads that stay inside the input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <limits>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "guarded.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "scale.h"

namespace {

using qfxtest::Guarded;
using qfxtest::ScaleFamily;

typedef qfxtest::KernelFn Fn;

const int kLengths[] = {8, 9, 16, 25, 27, 32, 49, 64};

std::string name(int n, bool inverse, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

bool built(int n, bool inverse, bool f32) { return qfxtest::is_built(name(n, inverse, f32)); }

Fn kernel(int n, bool inverse, bool f32) {
  return reinterpret_cast<Fn>(qfxtest::export_address(name(n, inverse, f32)));
}

// A kernel call on 2n scalars held as doubles (exact for floats), with both
// arrays on a 16-byte boundary.
std::vector<double> call(int n, bool inverse, bool f32, const std::vector<double>& in, int32_t flag) {
  alignas(16) unsigned char src[64 * 16], dst[64 * 16];
  const int bytes = f32 ? 4 : 8;
  for (int i = 0; i < 2 * n; ++i) qfxtest::store_scalar(src + i * bytes, bytes, in[i]);
  EXPECT_EQ(kernel(n, inverse, f32)(src, dst, flag), QFX_STATUS_OK) << name(n, inverse, f32);
  std::vector<double> out(2 * n);
  for (int i = 0; i < 2 * n; ++i) out[i] = qfxtest::load_scalar(dst + i * bytes, bytes);
  return out;
}

// Compared as doubles: a float result converts to a double exactly, its
// sign of zero included.
bool same_bits(double a, double b) { return qfxtest::same_bits(a, b); }

// n complex values as interleaved (re, im) scalars of the precision.
std::vector<double> random_input(int n, bool f32, unsigned seed) {
  if (!f32) return qfxtest::uniform_values<double>(2 * static_cast<size_t>(n), seed);
  const std::vector<float> x = qfxtest::uniform_values<float>(2 * static_cast<size_t>(n), seed);
  return std::vector<double>(x.begin(), x.end());
}

ScaleFamily family(bool inverse) { return inverse ? ScaleFamily::Inverse : ScaleFamily::Forward; }

// The stored scale value of a flag.
double scale(int n, bool inverse, bool f32, int32_t flag) {
  return f32 ? qfxtest::stored_scale<float>(family(inverse), flag, n)
             : qfxtest::stored_scale<double>(family(inverse), flag, n);
}

struct Kernel {
  int n;
  bool inverse, f32;
};

std::vector<Kernel> built_kernels() {
  std::vector<Kernel> v;
  for (int n : kLengths)
    for (bool inv : {false, true})
      for (bool f32 : {true, false})
        if (built(n, inv, f32)) v.push_back({n, inv, f32});
  return v;
}

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return name(info.param.n, info.param.inverse, info.param.f32);
}

class CooleyTukeyKernel : public ::testing::TestWithParam<Kernel> {};

TEST_P(CooleyTukeyKernel, AllZeroInputGivesPositiveZeroEverywhere) {
  const Kernel k = GetParam();
  for (int32_t flag : {1, 2, 4, 8}) {
    const std::vector<double> y = call(k.n, k.inverse, k.f32, std::vector<double>(2 * k.n, 0.0), flag);
    for (int i = 0; i < 2 * k.n; ++i) EXPECT_TRUE(same_bits(y[i], 0.0)) << "flag " << flag << ", scalar " << i;
  }
}

TEST_P(CooleyTukeyKernel, EveryFlagMultipliesByItsStoredScaleValue) {
  // x[0] = 1: the unscaled X[0] is exactly 1, so X[0] is the stored value.
  const Kernel k = GetParam();
  std::vector<double> x(2 * k.n, 0.0);
  x[0] = 1.0;
  for (int32_t flag : {1, 2, 4, 8}) {
    const std::vector<double> y = call(k.n, k.inverse, k.f32, x, flag);
    EXPECT_EQ(y[0], scale(k.n, k.inverse, k.f32, flag)) << "flag " << flag;
  }
}

INSTANTIATE_TEST_SUITE_P(Built, CooleyTukeyKernel, ::testing::ValuesIn(built_kernels()), kernel_label);

// ---------------------------------------------------------------- direction relations

// The flag of the forward direction that selects the scale value `flag`
// selects in the inverse direction.
int32_t matching_flag(int32_t flag) {
  return qfxtest::matching_flag(ScaleFamily::Inverse, flag, ScaleFamily::Forward);
}

struct Mirror {
  int n;
  bool f32;
  std::vector<int> differ;  // outputs formed with another association
};

// Kernels whose inverse output k is the forward output n - k bit for bit.
const Mirror kMirrors[] = {
    {8, true, {}}, {8, false, {}}, {9, false, {}}, {25, false, {2, 8, 12, 13, 17, 23}}, {27, false, {}},
    {49, false, {11, 17, 32, 38}}, {64, false, {}},
};

TEST(CooleyTukeyDirections, InverseOutputIsTheMirroredForwardOutput) {
  int checked = 0;
  for (const Mirror& m : kMirrors) {
    if (!built(m.n, false, m.f32) || !built(m.n, true, m.f32)) continue;
    ++checked;
    for (unsigned seed = 1; seed <= 4; ++seed) {
      const std::vector<double> x = random_input(m.n, m.f32, seed * 31 + m.n);
      for (int32_t flag : {1, 2, 4, 8}) {
        const std::vector<double> fwd = call(m.n, false, m.f32, x, matching_flag(flag));
        const std::vector<double> inv = call(m.n, true, m.f32, x, flag);
        for (int k = 0; k < m.n; ++k) {
          const int j = (m.n - k) % m.n;
          const bool exact = same_bits(inv[2 * k], fwd[2 * j]) && same_bits(inv[2 * k + 1], fwd[2 * j + 1]);
          bool listed = false;
          for (int d : m.differ) listed = listed || d == k;
          if (!listed) {
            EXPECT_TRUE(exact) << name(m.n, true, m.f32) << " output " << k << ", flag " << flag;
          } else {
            EXPECT_NEAR(inv[2 * k], fwd[2 * j], 1e-14) << name(m.n, true, m.f32) << " output " << k;
            EXPECT_NEAR(inv[2 * k + 1], fwd[2 * j + 1], 1e-14) << name(m.n, true, m.f32) << " output " << k;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// Single-precision kernels whose inverse is, bit for bit, the conjugate of the
// forward kernel applied to the conjugated input.
const int kConjugateLengths[] = {8, 9, 49, 64};

TEST(CooleyTukeyDirections, SinglePrecisionInverseIsTheConjugatedForward) {
  int checked = 0;
  for (int n : kConjugateLengths) {
    if (!built(n, false, true) || !built(n, true, true)) continue;
    ++checked;
    for (unsigned seed = 1; seed <= 4; ++seed) {
      std::vector<double> x = random_input(n, true, seed * 17 + n);
      std::vector<double> xc(x);
      for (int i = 1; i < 2 * n; i += 2) xc[i] = -xc[i];
      for (int32_t flag : {1, 2, 4, 8}) {
        const std::vector<double> inv = call(n, true, true, x, flag);
        const std::vector<double> fwd = call(n, false, true, xc, matching_flag(flag));
        for (int i = 0; i < 2 * n; ++i)
          EXPECT_TRUE(same_bits(inv[i], i % 2 ? -fwd[i] : fwd[i])) << name(n, true, true) << " scalar " << i;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// ---------------------------------------------------------------- lengths 8 and 9

TEST(CooleyTukey8, InverseOfTheSecondImpulseHitsTheImaginaryAxisExactly) {
  // x[1] = 1: X[k] = s*w8^k with X[2] = s*i and X[6] = -s*i exactly.
  for (bool f32 : {true, false}) {
    std::vector<double> x(16, 0.0);
    x[2] = 1.0;
    for (int32_t flag : {1, 2, 4, 8}) {
      const double s = scale(8, true, f32, flag);
      const std::vector<double> y = call(8, true, f32, x, flag);
      EXPECT_EQ(y[4], 0.0) << flag;
      EXPECT_EQ(y[5], s) << flag;
      EXPECT_EQ(y[12], 0.0) << flag;
      EXPECT_EQ(y[13], -s) << flag;
      EXPECT_EQ(y[0], s);
      EXPECT_EQ(y[8], -s);
    }
  }
}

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

TEST(CooleyTukey16, DoublePrecisionForwardFormsItsOddPairsAsWritten) {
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

TEST(CooleyTukey16, DoublePrecisionForwardSignsOfZeroOfOnePinnedInput) {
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

TEST(CooleyTukey9, SinglePrecisionReadsNothingPastTheNinthElement) {
  for (bool inverse : {false, true}) {
    std::vector<double> x = random_input(9, true, inverse ? 5 : 6);
    const std::vector<double> want = call(9, inverse, true, x, 8);
    // Unaligned path: the array ends where readable memory ends.
    Guarded src(9 * 8, Guarded::Side::End), dst(9 * 8, Guarded::Side::End);
    for (int i = 0; i < 18; ++i) src.as<float>()[i] = static_cast<float>(x[i]);
    src.read_only();
    ASSERT_EQ(kernel(9, inverse, true)(src.data(), dst.data(), 8), QFX_STATUS_OK);
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(same_bits(dst.as<float>()[i], want[i])) << i;
    // Aligned path: the scalars after x8 hold a NaN and an infinity.
    alignas(16) float in[20], out[18];
    for (int i = 0; i < 18; ++i) in[i] = static_cast<float>(x[i]);
    in[18] = std::numeric_limits<float>::quiet_NaN();
    in[19] = std::numeric_limits<float>::infinity();
    ASSERT_EQ(kernel(9, inverse, true)(in, out, 8), QFX_STATUS_OK);
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(same_bits(out[i], want[i])) << i;
  }
}

// ---------------------------------------------------------------- length 64

TEST(CooleyTukey64, ForwardImpulseAndConstantGiveExactValues) {
  for (bool f32 : {true, false}) {
    std::vector<double> impulse(128, 0.0), ones(128, 0.0);
    impulse[0] = 1.0;
    for (int n = 0; n < 64; ++n) ones[2 * n] = 1.0;
    for (int32_t flag : {2, 8}) {
      const std::vector<double> y = call(64, false, f32, impulse, flag);
      for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(y[2 * k], 1.0) << k;
        EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << k;
      }
    }
    for (auto [flag, x0] : {std::pair{1, 1.0}, {2, 64.0}, {4, 8.0}, {8, 64.0}}) {
      const std::vector<double> y = call(64, false, f32, ones, flag);
      EXPECT_EQ(y[0], x0) << flag;
      for (int i = 1; i < 128; ++i) EXPECT_TRUE(same_bits(y[i], 0.0)) << "flag " << flag << ", scalar " << i;
    }
  }
}

TEST(CooleyTukey64, InverseOfTheSecondImpulseWithFlag1) {
  for (bool f32 : {true, false}) {
    std::vector<double> x(128, 0.0);
    x[2] = 1.0;
    const double r = f32 ? 0.70710677f : 0.7071067811865476;
    const std::vector<double> y = call(64, true, f32, x, 1);
    const double want[][3] = {{0, 1, 0}, {16, 0, 1}, {32, -1, 0}, {48, 0, -1}, {8, r, r}};
    for (const auto& w : want) {
      const int k = static_cast<int>(w[0]);
      EXPECT_EQ(y[2 * k], w[1]) << k;
      EXPECT_EQ(y[2 * k + 1], w[2]) << k;
    }
  }
}

TEST(CooleyTukey64, InverseOfAPeriodicInputIsZeroOffTheMultiples) {
  for (bool f32 : {true, false})
    for (int m : {2, 4, 8, 16}) {
      const int period = 64 / m;
      const std::vector<double> base = random_input(period, f32, 40 + m);
      std::vector<double> x(128);
      for (int i = 0; i < 128; ++i) x[i] = base[i % (2 * period)];
      const std::vector<double> y = call(64, true, f32, x, 1);
      for (int k = 0; k < 64; ++k) {
        if (k % m == 0) continue;
        EXPECT_EQ(y[2 * k], 0.0) << "M " << m << ", k " << k;
        EXPECT_EQ(y[2 * k + 1], 0.0) << "M " << m << ", k " << k;
      }
    }
}

TEST(CooleyTukey64, DoublePrecisionInverseOfARealInputIsHermitianBitForBit) {
  std::vector<double> x = random_input(64, false, 64);
  for (int n = 0; n < 64; ++n) x[2 * n + 1] = 0.0;
  const std::vector<double> y = call(64, true, false, x, 8);
  EXPECT_EQ(y[1], 0.0);
  EXPECT_EQ(y[65], 0.0);
  for (int k = 1; k < 64; ++k) {
    if (k == 32) continue;
    EXPECT_TRUE(same_bits(y[2 * (64 - k)], y[2 * k])) << k;
    EXPECT_TRUE(same_bits(y[2 * (64 - k) + 1], -y[2 * k + 1])) << k;
  }
}

TEST(CooleyTukey64, InverseFlag2IsFlag1TimesTheStoredReciprocal) {
  for (bool f32 : {true, false}) {
    const std::vector<double> x = random_input(64, f32, 3);
    const std::vector<double> one = call(64, true, f32, x, 1), two = call(64, true, f32, x, 2),
                              four = call(64, true, f32, x, 4);
    for (int i = 0; i < 128; ++i) {
      EXPECT_EQ(two[i], one[i] / 64) << i;
      EXPECT_EQ(four[i], one[i] / 8) << i;
    }
  }
}

// ---------------------------------------------------------------- lengths 25, 27 and 49

TEST(CooleyTukeyOddSquares, ImpulseAtZeroGivesTheScaleWithPositiveZeroImaginaryParts) {
  for (int n : {25, 27, 49})
    for (bool inverse : {false, true})
      for (bool f32 : {true, false}) {
        std::vector<double> x(2 * n, 0.0);
        x[0] = 1.0;
        for (int32_t flag : {1, 2, 4, 8}) {
          const std::vector<double> y = call(n, inverse, f32, x, flag);
          for (int k = 0; k < n; ++k) {
            EXPECT_EQ(y[2 * k], scale(n, inverse, f32, flag)) << name(n, inverse, f32) << " " << k;
            EXPECT_TRUE(same_bits(y[2 * k + 1], 0.0)) << name(n, inverse, f32) << " " << k;
          }
        }
      }
}

TEST(CooleyTukeyOddSquares, ConstantInputGivesOneBinAndPositiveZeros) {
  for (int n : {25, 27})
    for (bool inverse : {false, true})
      for (bool f32 : {true, false})
        for (int part : {0, 1}) {  // x[n] = 1, then x[n] = i
          std::vector<double> x(2 * n, 0.0);
          for (int i = 0; i < n; ++i) x[2 * i + part] = 1.0;
          const std::vector<double> y = call(n, inverse, f32, x, 8);
          EXPECT_EQ(y[part], n) << name(n, inverse, f32);
          EXPECT_TRUE(same_bits(y[1 - part], 0.0)) << name(n, inverse, f32);
          for (int i = 2; i < 2 * n; ++i) EXPECT_TRUE(same_bits(y[i], 0.0)) << name(n, inverse, f32) << " " << i;
        }
}

TEST(CooleyTukeyOddSquares, NegativeZeroInputGivesTheStatedSignsOfZero) {
  // 64fc: X[0] = (-0, -0), +0 elsewhere. 32fc: X[0] = (+0, -0), +0 elsewhere,
  // but for length 27 the real part of X[18] (forward) or X[9] (inverse).
  for (int n : {25, 27})
    for (bool inverse : {false, true})
      for (bool f32 : {true, false}) {
        const std::vector<double> y = call(n, inverse, f32, std::vector<double>(2 * n, -0.0), 8);
        for (int i = 0; i < 2 * n; ++i) {
          bool negative = i == 1 || (i == 0 && !f32);
          if (f32 && n == 27 && i == 2 * (inverse ? 9 : 18)) negative = true;
          EXPECT_TRUE(same_bits(y[i], negative ? -0.0 : 0.0)) << name(n, inverse, f32) << " scalar " << i;
        }
      }
}

TEST(CooleyTukeyOddSquares, Length25ImpulseAtFiveGivesTheModuleConstants) {
  for (bool f32 : {true, false})
    for (bool inverse : {false, true}) {
      // The stated doubles of cos(2pi/5), -cos(4pi/5), sin(2pi/5), sin(4pi/5);
      // the single-precision tables hold them rounded to float.
      auto v = [f32](double d) { return f32 ? static_cast<float>(d) : d; };
      const double c1 = v(0.30901699437494745), c2 = v(0.8090169943749475);
      const double s1 = v(0.9510565162951535), s2 = v(0.5877852522924731);
      const double sg = inverse ? -1 : 1;
      const double want[5][2] = {{1, 0}, {c1, -sg * s1}, {-c2, -sg * s2}, {-c2, sg * s2}, {c1, sg * s1}};
      std::vector<double> x(50, 0.0);
      x[10] = 1.0;
      const std::vector<double> y = call(25, inverse, f32, x, 8);
      for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(y[2 * k], want[k % 5][0]) << name(25, inverse, f32) << " " << k;
        EXPECT_EQ(y[2 * k + 1], want[k % 5][1]) << name(25, inverse, f32) << " " << k;
      }
    }
}

TEST(CooleyTukeyOddSquares, Length49InputOnTheFirstSubsequenceGivesPeriodSeven) {
  for (bool inverse : {false, true})
    for (bool f32 : {true, false}) {
      const std::vector<double> r = random_input(7, f32, 49);
      std::vector<double> x(98, 0.0);
      for (int j = 0; j < 7; ++j) {
        x[14 * j] = r[2 * j];
        x[14 * j + 1] = r[2 * j + 1];
      }
      const std::vector<double> y = call(49, inverse, f32, x, 8);
      for (int k = 7; k < 49; ++k) {
        EXPECT_EQ(y[2 * k], y[2 * (k % 7)]) << name(49, inverse, f32) << " " << k;
        EXPECT_EQ(y[2 * k + 1], y[2 * (k % 7) + 1]) << name(49, inverse, f32) << " " << k;
      }
    }
}

}  // namespace
