// Complex DFT kernels of lengths 45 and 48: CooleyTukey_15x3 and
// CooleyTukey_4x12 in single precision, GoodThomas_5x9 and GoodThomas_16x3 in
// double precision. The exact values and zero signs their documentation
// states, the scale step, the accuracy bounds, the forward/inverse relations,
// the single-precision 45-point kernel against the 15-point kernel that runs
// in each of its lanes, the double-precision 48-point kernel's 16-point
// modules against the 16-point kernel, and every output against the written
// steps of each form, bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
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

namespace {

using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;

std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

struct Kernel {
  int n;
  bool f32;
};
const Kernel kKernels[] = {{45, true}, {45, false}, {48, true}, {48, false}};
std::string kernel_label(const ::testing::TestParamInfo<Kernel>& i) {
  return std::to_string(i.param.n) + (i.param.f32 ? "_32fc" : "_64fc");
}

class Length45And48 : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(Length45And48, ImpulseGivesTheScaleAndPositiveZero) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(Length45And48, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 450 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 450 + GetParam().n);
}

template <class T>
void all_positive_zero(int n) {
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(inverse, n, std::vector<T>(2 * n, T(+0.0)), flag);
      for (int i = 0; i < 2 * n; ++i)
        EXPECT_TRUE(same_bits(y[i], T(+0.0)))
            << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i;
    }
}

TEST_P(Length45And48, PositiveZerosGivePositiveZeros) {
  if (GetParam().f32) all_positive_zero<float>(GetParam().n);
  else all_positive_zero<double>(GetParam().n);
}

template <class T>
void constant_input(bool inverse, int n) {
  // x[n] = 1: X[0] = N*s, every other part exactly +0.0.
  std::vector<T> x(2 * n, T(0));
  for (int j = 0; j < n; ++j) x[2 * j] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
    const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
    EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(n) * s))) << name(inverse, n, sizeof(T) == 4) << " flag " << flag;
    for (int i = 1; i < 2 * n; ++i)
      EXPECT_TRUE(same_bits(y[i], T(+0.0))) << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i;
  }
}

TEST(ExactValues, ConstantInputGivesNTimesTheScaleAndPositiveZeros) {
  // Stated for both directions of 48 and for the inverse of 45.
  for (bool inverse : {false, true}) {
    constant_input<float>(inverse, 48);
    constant_input<double>(inverse, 48);
  }
  constant_input<float>(true, 45);
  constant_input<double>(true, 45);
  // The double-precision scale 1/sqrt(48) is one unit above the nearest
  // double, and so is 48 times it.
  std::vector<double> ones(96, 0.0);
  for (int j = 0; j < 48; ++j) ones[2 * j] = 1;
  const std::vector<double> y = run_complex<double>(false, 48, ones, 4);
  EXPECT_TRUE(same_bits(y[0], 6.9282032302755105));
  EXPECT_TRUE(same_bits(qfxtest::stored_scale<double>(qfxtest::ScaleFamily::Forward, 4, 48), 0.14433756729740646));
}

template <class T>
void alternating_48() {
  // x[n] = (-1)^n: X[24] = 48*s, every other output exactly 0.
  std::vector<T> x(96, T(0));
  for (int j = 0; j < 48; ++j) x[2 * j] = j % 2 ? T(-1) : T(1);
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Forward, flag, 48);
    const std::vector<T> y = run_complex<T>(false, 48, x, flag);
    for (int k = 0; k < 48; ++k) {
      EXPECT_EQ(y[2 * k], k == 24 ? static_cast<T>(T(48) * s) : T(0))
          << name(false, 48, sizeof(T) == 4) << " Re X[" << k << "]";
      EXPECT_EQ(y[2 * k + 1], T(0)) << name(false, 48, sizeof(T) == 4) << " Im X[" << k << "]";
    }
  }
}

TEST(ExactValues, AlternatingInputOf48GivesOnlyTheMiddleOutput) {
  alternating_48<float>();
  alternating_48<double>();
}

template <class T>
void quarter_turns_48() {
  // Inverse, x[1] = 1: X[12] = i*s, X[24] = -s, X[36] = -i*s exactly.
  std::vector<T> x(96, T(0));
  x[2] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, 48);
    const std::vector<T> y = run_complex<T>(true, 48, x, flag);
    const std::string what = name(true, 48, sizeof(T) == 4) + " flag " + std::to_string(flag);
    EXPECT_EQ(y[24], T(0)) << what;
    EXPECT_EQ(y[25], s) << what;
    EXPECT_EQ(y[48], -s) << what;
    EXPECT_EQ(y[49], T(0)) << what;
    EXPECT_EQ(y[72], T(0)) << what;
    EXPECT_EQ(y[73], -s) << what;
  }
}

TEST(ExactValues, InverseOf48TurnsTheSecondImpulseByQuarterTurns) {
  quarter_turns_48<float>();
  quarter_turns_48<double>();
}

// The scalars that hold -0.0 for an input of -0.0 in every part, where the
// documentation says where they are (forward kernels); every other scalar is
// +0.0 where it says so too.
struct ZeroPattern {
  int n;
  bool f32;
  std::vector<int> negative;
  bool rest_stated;
};
const ZeroPattern kZeroPatterns[] = {
    {45, true, {1, 60}, true},   // Im X[0], Re X[30]
    {45, false, {0, 1}, true},   // X[0]
    {48, true, {1, 88}, true},   // Im X[0], Re X[44]
    {48, false, {0, 1}, false},  // X[0], formed by additions only
};

template <class T>
void forward_zero_signs(const ZeroPattern& z) {
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<T> y = run_complex<T>(false, z.n, std::vector<T>(2 * z.n, T(-0.0)), flag);
    for (int i = 0; i < 2 * z.n; ++i) {
      bool negative = false;
      for (int j : z.negative) negative = negative || j == i;
      if (negative || z.rest_stated) {
        EXPECT_TRUE(same_bits(y[i], negative ? T(-0.0) : T(+0.0)))
            << name(false, z.n, sizeof(T) == 4) << " flag " << flag << " scalar " << i << " = " << y[i];
      }
    }
  }
}

TEST(ZeroSigns, ForwardOfNegativeZerosGivesTheStatedPattern) {
  for (const ZeroPattern& z : kZeroPatterns) {
    if (z.f32) forward_zero_signs<float>(z);
    else forward_zero_signs<double>(z);
  }
}

// ---------------------------------------------------------------- accuracy

// The error against the definition on inputs drawn from [-1, 1], flag 8:
// length 45 relative to the largest output, length 48 relative to the
// Euclidean norm of the input.
struct Bound {
  int n;
  bool f32;
  bool inverse;
  bool by_norm;
  long double bound;
};
const Bound kBounds[] = {{45, true, false, false, 2e-7L}, {45, false, false, false, 2e-14L},
                         {48, true, false, true, 3e-7L},  {48, false, false, true, 4e-14L}};

template <class T>
void accuracy(const Bound& b) {
  const int n = b.n;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const std::vector<T> v = qfxtest::interleaved_input<T>(n, 4500 + 10 * seed + n);
    std::vector<qfxtest::Cx> x(n);
    long double norm = 0;
    for (int j = 0; j < n; ++j) {
      x[j] = {v[2 * j], v[2 * j + 1]};
      norm += std::norm(x[j]);
    }
    const std::vector<qfxtest::Cx> want = qfxtest::dft(x, b.inverse ? 1 : -1);
    const std::vector<T> y = run_complex<T>(b.inverse, n, v, 8);
    long double err = 0, top = 0;
    for (int k = 0; k < n; ++k) {
      err = std::fmax(err, std::abs(qfxtest::Cx(y[2 * k], y[2 * k + 1]) - want[k]));
      top = std::fmax(top, std::abs(want[k]));
    }
    EXPECT_LT(err / (b.by_norm ? sqrtl(norm) : top), b.bound) << name(b.inverse, n, b.f32) << " seed " << seed;
  }
}

TEST(Accuracy, WithinTheStatedBounds) {
  for (const Bound& b : kBounds) {
    if (b.f32) accuracy<float>(b);
    else accuracy<double>(b);
  }
}

// ---------------------------------------------------------------- forward and inverse

const std::array<std::array<int32_t, 2>, 4> kSameScale = {{{2, 1}, {1, 2}, {4, 4}, {8, 8}}};

TEST(ConjugatedRoots, DoubleInverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  // GoodThomas_5x9 and _16x3 with every root conjugated form the same sums:
  // inverse output k is forward output (N - k) mod N, bit for bit.
  for (int n : {45, 48})
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<double> x = qfxtest::interleaved_input<double>(n, 60 * seed + n);
      for (const auto& fl : kSameScale) {
        const std::vector<double> f = run_complex<double>(false, n, x, fl[0]);
        const std::vector<double> b = run_complex<double>(true, n, x, fl[1]);
        for (int k = 0; k < n; ++k)
          for (int part = 0; part < 2; ++part)
            EXPECT_TRUE(same_bits(b[2 * k + part], f[2 * ((n - k) % n) + part]))
                << name(true, n, false) << " flag " << fl[1] << " X[" << k << "] part " << part;
      }
    }
}

TEST(ConjugatedRoots, SingleInverseIsTheConjugateForwardOfTheConjugate) {
  // CooleyTukey_15x3 and _4x12: the two directions differ only in the sign
  // of every sine term (twiddle sines included), so the inverse output on x
  // equals the conjugate of the forward output on conj(x), up to the sign of
  // exact zeros.
  for (int n : {45, 48})
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<float> x = qfxtest::interleaved_input<float>(n, 80 * seed + n);
      std::vector<float> xc = x;
      for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
      for (const auto& fl : kSameScale) {
        const std::vector<float> f = run_complex<float>(false, n, xc, fl[0]), b = run_complex<float>(true, n, x, fl[1]);
        for (int k = 0; k < n; ++k) {
          EXPECT_EQ(b[2 * k], f[2 * k]) << name(true, n, true) << " flag " << fl[1] << " Re X[" << k << "]";
          EXPECT_EQ(b[2 * k + 1], -f[2 * k + 1]) << name(true, n, true) << " flag " << fl[1] << " Im X[" << k << "]";
        }
      }
    }
}

// ---------------------------------------------------------------- written steps

template <class T>
using Z = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;
using qfxtest::twiddle;

template <class T>
T printed(const char* text) {
  return static_cast<T>(std::stod(text));
}

// Re and Im of w_N^(c*k) in the direction's sign, the nearest floats; the
// quarter turns exactly 0 and +-1 (zeros +0.0).
Z<float> root32(long e, int n, bool inverse) {
  const long double pi = 3.141592653589793238462643383279502884L;
  e %= n;
  float c, s;
  if ((4 * e) % n == 0) {
    const int q = static_cast<int>(4 * e / n);
    c = q == 0 ? 1.0f : q == 2 ? -1.0f : 0.0f;
    s = q == 1 ? 1.0f : q == 3 ? -1.0f : 0.0f;
  } else {
    c = static_cast<float>(qfxtest::cos_ext(2 * pi * e / n));
    s = static_cast<float>(qfxtest::sin_ext(2 * pi * e / n));
  }
  return {c + 0.0f, (inverse ? s : -s) + 0.0f};
}

// DirectSymmetric_3 on (a0, a1, a2): S = a1 + a2, D = a1 - a2, Y0 = a0 + S,
// t = a0 - 0.5*S, u = sin(pi/3)*D; root w3: Y1 = t - i*u, Y2 = t + i*u;
// root w3^2 exchanges them.
template <class T>
std::array<Z<T>, 3> ds3(Z<T> a0, Z<T> a1, Z<T> a2, int root) {
  const T h = printed<T>(sizeof(T) == 4 ? "0.866025388" : "0.8660254037844386");
  const Z<T> S = a1 + a2, D = a1 - a2, t = a0 - T(0.5) * S, u = h * D;
  if (root == 1) return {a0 + S, minus_i(t, u), plus_i(t, u)};
  return {a0 + S, plus_i(t, u), minus_i(t, u)};
}

std::vector<Z<float>> from_interleaved(const std::vector<float>& v) {
  std::vector<Z<float>> z(v.size() / 2);
  for (size_t j = 0; j < z.size(); ++j) z[j] = {v[2 * j], v[2 * j + 1]};
  return z;
}

// The inverse GoodThomas_5x3 of the 45-point kernel's lanes, with
// c1 = cos(2pi/5), c2 = cos(pi/5), s1 = sin(2pi/5), s2 = sin(pi/5): for q = 0,
// 1, 2 DirectSymmetric_5 on b_p = y[(3p + 5q) mod 15]: t14 = b1 + b4,
// d14 = b1 - b4, t23 = b3 + b2, d32 = b3 - b2; A = (t14 + t23) + b0;
// P1 = (b0 + c1*t14) - c2*t23; P2 = (b0 - c2*t14) + c1*t23;
// Q1 = s2*d32 - s1*d14; Q2 = s2*d14 + s1*d32; U_q = (A, P2 - i*Q2,
// P1 - i*Q1, P1 + i*Q1, P2 + i*Q2); then for r = 0..4 DirectSymmetric_3 on
// (U_0[r], U_1[r], U_2[r]): Y[3r], Y[3r + 5], Y[3r + 10] = sigma, T - i*S,
// T + i*S (indices mod 15).
std::vector<Z<float>> inverse_5x3(const std::vector<Z<float>>& y) {
  const long double pi = 3.141592653589793238462643383279502884L;
  const float c1 = static_cast<float>(qfxtest::cos_ext(2 * pi / 5)), c2 = static_cast<float>(qfxtest::cos_ext(pi / 5));
  const float s1 = static_cast<float>(qfxtest::sin_ext(2 * pi / 5)), s2 = static_cast<float>(qfxtest::sin_ext(pi / 5));
  std::array<std::array<Z<float>, 5>, 3> U;
  for (int q = 0; q < 3; ++q) {
    Z<float> b[5];
    for (int p = 0; p < 5; ++p) b[p] = y[(3 * p + 5 * q) % 15];
    const Z<float> t14 = b[1] + b[4], d14 = b[1] - b[4], t23 = b[3] + b[2], d32 = b[3] - b[2];
    const Z<float> A = (t14 + t23) + b[0], P1 = (b[0] + c1 * t14) - c2 * t23, P2 = (b[0] - c2 * t14) + c1 * t23;
    const Z<float> Q1 = s2 * d32 - s1 * d14, Q2 = s2 * d14 + s1 * d32;
    U[q] = {A, minus_i(P2, Q2), minus_i(P1, Q1), plus_i(P1, Q1), plus_i(P2, Q2)};
  }
  std::vector<Z<float>> Y(15);
  for (int r = 0; r < 5; ++r) {
    const std::array<Z<float>, 3> o = ds3(U[0][r], U[1][r], U[2][r], 1);
    for (int t = 0; t < 3; ++t) Y[(3 * r + 5 * t) % 15] = o[t];
  }
  return Y;
}

// CooleyTukey_15x3: forward, lane c holds the 15-point kernel's output for
// y_c[m] = x[c + 3m] at flag 8 (its operations before the scale); inverse,
// lane c holds inverse_5x3 of y_c; the twiddles
// w45^(c*k) for c = 1, 2 as full products (k = 0 by 1 and 0), the outputs
// 12..14 of c = 0 times 1; DirectSymmetric_3 over c; X[k + 15*k3].
std::vector<Z<float>> steps_15x3(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::vector<Z<float>>, 3> W;
  for (int c = 0; c < 3; ++c) {
    std::vector<Z<float>> y(x.begin(), x.begin() + 15);
    for (int m = 0; m < 15; ++m) y[m] = x[c + 3 * m];
    W[c] = inverse ? inverse_5x3(y) : from_interleaved(run_complex<float>(false, 15, qfxtest::interleaved(y), 8));
    for (int k = 0; k < 15; ++k) {
      if (c == 0) {
        if (k >= 12) W[c][k] = 1.0f * W[c][k];
        continue;
      }
      const Z<float> w = root32(static_cast<long>(c) * k, 45, inverse);
      W[c][k] = twiddle(W[c][k], w.re, w.im);
    }
  }
  std::vector<Z<float>> X(45);
  for (int k = 0; k < 15; ++k) {
    const std::array<Z<float>, 3> o = ds3(W[0][k], W[1][k], W[2][k], inverse ? 2 : 1);
    for (int k3 = 0; k3 < 3; ++k3) X[k + 15 * k3] = o[k3];
  }
  return X;
}

// CooleyTukey_4x12: Butterflies_4 on x[c + 12j] (s1 = a + e, d1 = a - e,
// s2 = b + f, d2 = b - f; Y0 = s1 + s2, Y2 = s1 - s2, Y1 = d1 - i*d2,
// Y3 = d1 + i*d2, inverse Y1 and Y3 exchanged); the twiddles w48^(c*k1) as
// full products for c = 1..11; GoodThomas_3x4 over c: DirectSymmetric_3 on
// (T[3h], T[3h + 4], T[3h + 8]) (indices mod 12) with the root w3 (inverse
// w3^2), then Butterflies_4 over h with the root w4^3 (inverse w4):
// u = D0 + D2, v = D0 - D2, w = D1 + D3, z = D1 - D3, Z0 = u + w,
// Z2 = u - w, Z1 = v + i*z, Z3 = v - i*z (inverse Z1, Z3 exchanged); output
// k2 of module t is X[k1 + 4*((4t + 3*k2) mod 12)].
std::vector<Z<float>> steps_4x12(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<Z<float>, 4>, 12> T;
  for (int c = 0; c < 12; ++c) {
    const Z<float> a = x[c], b = x[c + 12], e = x[c + 24], f = x[c + 36];
    const Z<float> s1 = a + e, d1 = a - e, s2 = b + f, d2 = b - f;
    T[c] = {s1 + s2, minus_i(d1, d2), s1 - s2, plus_i(d1, d2)};
    if (inverse) std::swap(T[c][1], T[c][3]);
    if (c == 0) continue;
    for (int k1 = 0; k1 < 4; ++k1) {
      const Z<float> w = root32(static_cast<long>(c) * k1, 48, inverse);
      T[c][k1] = twiddle(T[c][k1], w.re, w.im);
    }
  }
  std::vector<Z<float>> X(48);
  for (int k1 = 0; k1 < 4; ++k1) {
    std::array<std::array<Z<float>, 3>, 4> D;
    for (int h = 0; h < 4; ++h)
      D[h] = ds3(T[(3 * h) % 12][k1], T[(3 * h + 4) % 12][k1], T[(3 * h + 8) % 12][k1], inverse ? 2 : 1);
    for (int t = 0; t < 3; ++t) {
      const Z<float> u = D[0][t] + D[2][t], v = D[0][t] - D[2][t], w = D[1][t] + D[3][t], z = D[1][t] - D[3][t];
      std::array<Z<float>, 4> V = {u + w, plus_i(v, z), u - w, minus_i(v, z)};
      if (inverse) std::swap(V[1], V[3]);
      for (int k2 = 0; k2 < 4; ++k2) X[k1 + 4 * ((4 * t + 3 * k2) % 12)] = V[k2];
    }
  }
  return X;
}

// GoodThomas_5x9, inverse: column m = 0..8 by DirectSymmetric_5 on
// b_p = x[(9p + 5m) mod 45]: t14 = b1 + b4, d14 = b1 - b4, t23 = b3 + b2,
// d32 = b3 - b2; A = (t14 + t23) + b0; P1 = (b0 + c1*t14) - c2*t23;
// P2 = (b0 - c2*t14) + c1*t23; Q1 = s2*d32 - s1*d14; Q2 = s2*d14 + s1*d32.
// On each channel the 9-point module with the root e^(+2pi*i*5/9):
// sp, dp, sigma, T, S of the columns c = 0, 1, 2; G1 = g1*T1 + d1*S1,
// H1 = g1*S1 - d1*T1, G2 = g2*T2 + d2*S2, H2 = d2*T2 - g2*S2; D = G2 - G1,
// Gs = G1 + G2, Hd = H1 - H2, Hs = H1 + H2, M = T0 - 0.5*D,
// L = 0.5*Hs + S0, ss = sigma1 + sigma2; E = sigma0 + ss; R1 = T0 + D,
// J1 = Hs - S0; R2 = M - h*Hd, J2 = L + h*Gs; R3 = sigma0 - 0.5*ss,
// J3 = h*(sigma2 - sigma1); R4 = M + h*Hd, J4 = h*Gs - L. Then the table of
// output pairs.
struct Nine {
  Z<double> E, R[5], J[5], d12;
};

Nine nine(const std::array<Z<double>, 9>& v) {
  const double h = printed<double>("0.8660254037844386");
  const double g1 = printed<double>("0.93969262078590843"), d1 = printed<double>("0.34202014332566871");
  const double g2 = printed<double>("0.76604444311897801"), d2 = printed<double>("0.64278760968653936");
  Z<double> sigma[3], T[3], S[3];
  for (int c = 0; c < 3; ++c) {
    const Z<double> sp = v[c + 3] + v[c + 6], dp = v[c + 3] - v[c + 6];
    sigma[c] = v[c] + sp;
    T[c] = v[c] - 0.5 * sp;
    S[c] = h * dp;
  }
  const Z<double> G1 = g1 * T[1] + d1 * S[1], H1 = g1 * S[1] - d1 * T[1];
  const Z<double> G2 = g2 * T[2] + d2 * S[2], H2 = d2 * T[2] - g2 * S[2];
  const Z<double> D = G2 - G1, Gs = G1 + G2, Hd = H1 - H2, Hs = H1 + H2;
  const Z<double> M = T[0] - 0.5 * D, L = 0.5 * Hs + S[0], ss = sigma[1] + sigma[2];
  Nine o;
  o.E = sigma[0] + ss;
  o.R[1] = T[0] + D;
  o.J[1] = Hs - S[0];
  o.R[2] = M - h * Hd;
  o.J[2] = L + h * Gs;
  o.R[3] = sigma[0] - 0.5 * ss;
  o.J[3] = h * (sigma[2] - sigma[1]);
  o.R[4] = M + h * Hd;
  o.J[4] = h * Gs - L;
  o.d12 = sigma[1] - sigma[2];
  return o;
}

std::vector<Z<double>> steps_5x9(const std::vector<Z<double>>& x) {
  const double c1 = printed<double>("0.30901699437494745"), c2 = printed<double>("0.80901699437494745");
  const double s2 = printed<double>("0.58778525229247314"), s1 = printed<double>("0.95105651629515353");
  const double h = printed<double>("0.8660254037844386");
  std::array<std::array<Z<double>, 9>, 5> ch;  // A, P1, Q1, P2, Q2
  for (int m = 0; m < 9; ++m) {
    Z<double> b[5];
    for (int p = 0; p < 5; ++p) b[p] = x[(9 * p + 5 * m) % 45];
    const Z<double> t14 = b[1] + b[4], d14 = b[1] - b[4], t23 = b[3] + b[2], d32 = b[3] - b[2];
    ch[0][m] = (t14 + t23) + b[0];
    ch[1][m] = (b[0] + c1 * t14) - c2 * t23;
    ch[2][m] = s2 * d32 - s1 * d14;
    ch[3][m] = (b[0] - c2 * t14) + c1 * t23;
    ch[4][m] = s2 * d14 + s1 * d32;
  }
  Nine F[5];
  for (int c = 0; c < 5; ++c) F[c] = nine(ch[c]);
  const Nine &A = F[0], &P1 = F[1], &Q1 = F[2], &P2 = F[3], &Q2 = F[4];
  std::vector<Z<double>> X(45);
  auto pair = [&](int first, int second, Z<double> R, Z<double> I, bool first_plus) {
    X[first % 45] = first_plus ? plus_i(R, I) : minus_i(R, I);
    X[second % 45] = first_plus ? minus_i(R, I) : plus_i(R, I);
  };
  X[0] = A.E;
  for (int t : {1, 2, 4}) pair(5 * t, 45 - 5 * t, A.R[t], A.J[t], true);
  const Z<double> G = {A.d12.im * -h, A.d12.re * h};  // exchanged, times (-h, +h)
  X[15] = A.R[3] - G;
  X[30] = A.R[3] + G;
  pair(9, 36, P1.E, Q1.E, true);
  pair(18, 27, P2.E, Q2.E, false);
  for (int t = 1; t <= 4; ++t) {
    pair(9 + 5 * t, 36 - 5 * t, P1.R[t] - Q1.J[t], P1.J[t] + Q1.R[t], true);
    pair(45 + 9 - 5 * t, 36 + 5 * t, P1.R[t] + Q1.J[t], Q1.R[t] - P1.J[t], true);
    pair(18 + 5 * t, 27 - 5 * t, P2.R[t] + Q2.J[t], P2.J[t] - Q2.R[t], true);
    pair(18 - 5 * t + 45, 27 + 5 * t, P2.R[t] - Q2.J[t], P2.J[t] + Q2.R[t], false);
  }
  return X;
}

// CooleyTukey_2x2x4 with the root e^(+2pi*i*3/16) on y[0..15], a value
// written as the pair (R, I) = R + i*I of real-coefficient values:
// e[j], d[j] = y[j] +/- y[j+8]; co_j = cos(pi/8)*d[j], si_j = sin(pi/8)*d[j]
// (j odd), h_j = sqrt(1/2)*d[j] (j = 2, 6), g1 = sqrt(1/2)*(e1 - e5),
// g3 = sqrt(1/2)*(e3 - e7); f' = (d0, -d4), (si1 + co5, co1 - si5),
// (h6 - h2, h2 + h6), (-(co3 + si7), co7 - si3); e' = (e[j] + e[j+4], 0);
// e'' = (e0 - e4, 0), (-g1, g1), (0, -(e2 - e6)), (g3, g3); Butterflies_4
// with the root -i on each quarter; C[k], S[k] with Y[k] = C + i*S.
struct Rc {
  Z<double> R, I;
};
Rc operator+(Rc a, Rc b) { return {a.R + b.R, a.I + b.I}; }
Rc operator-(Rc a, Rc b) { return {a.R - b.R, a.I - b.I}; }

void sixteen(const std::array<Z<double>, 16>& y, std::array<Z<double>, 9>& C, std::array<Z<double>, 8>& S) {
  const double r2 = printed<double>("0.7071067811865476"), s8 = printed<double>("0.3826834323650898");
  const double c8 = printed<double>("0.9238795325112867");
  Z<double> e[8], d[8];
  for (int j = 0; j < 8; ++j) {
    e[j] = y[j] + y[j + 8];
    d[j] = y[j] - y[j + 8];
  }
  auto co = [&](int j) { return c8 * d[j]; };
  auto si = [&](int j) { return s8 * d[j]; };
  const Z<double> h2 = r2 * d[2], h6 = r2 * d[6], g1 = r2 * (e[1] - e[5]), g3 = r2 * (e[3] - e[7]);
  // Butterflies_4 with the root -i on the quarter z: V0 = p + r, V1 = q - i*t,
  // V2 = p - r, V3 = q + i*t (-i*t = (I(t), -R(t))).
  auto radix4 = [](const std::array<Rc, 4>& z) {
    const Rc p = z[0] + z[2], q = z[0] - z[2], r = z[1] + z[3], t = z[1] - z[3];
    return std::array<Rc, 4>{p + r, q + Rc{t.I, -t.R}, p - r, q + Rc{-t.I, t.R}};
  };
  const std::array<Rc, 4> Yf = radix4({Rc{d[0], -d[4]}, Rc{si(1) + co(5), co(1) - si(5)}, Rc{h6 - h2, h2 + h6},
                                       Rc{-(co(3) + si(7)), co(7) - si(3)}});
  // e' and e'' have zero parts: written without the additions of zeros.
  Z<double> E[4];
  for (int j = 0; j < 4; ++j) E[j] = e[j] + e[j + 4];
  const Z<double> p = E[0] + E[2], q = E[0] - E[2], r = E[1] + E[3], t = E[1] - E[3];
  const Z<double> a0 = e[0] - e[4], b2 = e[2] - e[6];
  C[0] = p + r;
  C[8] = p - r;
  C[4] = q;
  S[4] = -t;
  // e'': p = (a0, -b2), q = (a0, b2), r = (g3 - g1, g1 + g3),
  // t = (-(g1 + g3), g1 - g3); Y2 = p + r, Y6 = q - i*t.
  C[2] = a0 - (g1 - g3);
  S[2] = -(b2 - (g1 + g3));
  C[6] = a0 + (g1 - g3);
  S[6] = b2 + (g1 + g3);
  C[1] = Yf[0].R;
  S[1] = Yf[0].I;
  C[5] = Yf[1].R;
  S[5] = Yf[1].I;
  C[7] = Yf[2].R;  // Y9 = C7 - i*S7
  S[7] = -Yf[2].I;
  C[3] = Yf[3].R;  // Y13 = C3 - i*S3
  S[3] = -Yf[3].I;
}

// GoodThomas_16x3, inverse: the 16-point modules on x[(3j + 16m) mod 48],
// then DirectSymmetric_3 over m per row k1 (rows 1..7 on C and S: P, Q of
// X[3k1], X[3k1 + 16], X[3k1 + 32]; rows 0 and 8 with i*Q from the exchanged
// dC times (-sin(pi/3), +sin(pi/3))); X[k], X[48 - k] = P +/- i*Q.
std::vector<Z<double>> steps_16x3(const std::vector<Z<double>>& x) {
  const double h = printed<double>("0.8660254037844386");
  std::array<std::array<Z<double>, 9>, 3> C;
  std::array<std::array<Z<double>, 8>, 3> S;
  for (int m = 0; m < 3; ++m) {
    std::array<Z<double>, 16> y;
    for (int j = 0; j < 16; ++j) y[j] = x[(3 * j + 16 * m) % 48];
    sixteen(y, C[m], S[m]);
  }
  std::vector<Z<double>> X(48);
  auto pair = [&](int k, Z<double> P, Z<double> Q) {
    X[k % 48] = plus_i(P, Q);
    X[(48 - k % 48) % 48] = minus_i(P, Q);
  };
  for (int k1 : {0, 8}) {
    const Z<double> tC = C[1][k1] + C[2][k1], dC = C[1][k1] - C[2][k1];
    X[3 * k1] = C[0][k1] + tC;
    const Z<double> mC = C[0][k1] - 0.5 * tC, iQ = {dC.im * -h, dC.re * h};
    X[3 * k1 + 16] = mC + iQ;
    X[(3 * k1 + 32) % 48] = mC - iQ;
  }
  for (int k1 = 1; k1 <= 7; ++k1) {
    const Z<double> tC = C[1][k1] + C[2][k1], dC = C[1][k1] - C[2][k1];
    const Z<double> tS = S[1][k1] + S[2][k1], dS = S[1][k1] - S[2][k1];
    pair(3 * k1, C[0][k1] + tC, S[0][k1] + tS);
    const Z<double> mC = C[0][k1] - 0.5 * tC, mS = S[0][k1] - 0.5 * tS, rC = h * dC, rS = h * dS;
    pair(3 * k1 + 16, mC - rS, mS + rC);
    pair(3 * k1 + 32, mC + rS, mS - rC);
  }
  return X;
}

// Inputs of the written-step checks: random values; with zeros, also random
// values with exact zeros of both signs, and zeros only, each with a random
// sign (the signs of zero results follow each value's operations).
enum class StepInput { Random, SomeZeros, SignedZeros };

template <class T>
std::vector<Z<T>> step_input(int n, unsigned seed, StepInput kind) {
  const std::vector<T> v = qfxtest::uniform_values<T>(2 * n, seed);
  std::vector<Z<T>> x(n);
  for (int j = 0; j < n; ++j) x[j] = {v[2 * j], v[2 * j + 1]};
  if (kind == StepInput::SomeZeros)
    for (int j = 0; j < n; j += 4) x[j] = {j % 8 ? T(-0.0) : T(0.0), x[j].im};
  if (kind == StepInput::SignedZeros)
    for (Z<T>& z : x) z = {std::signbit(z.re) ? T(-0.0) : T(0.0), std::signbit(z.im) ? T(-0.0) : T(0.0)};
  return x;
}

template <class T>
void expect_steps(int n, bool inverse, bool with_zeros, std::vector<Z<T>> (*steps)(const std::vector<Z<T>>&, bool)) {
  std::vector<StepInput> kinds = {StepInput::Random};
  if (with_zeros) kinds.insert(kinds.end(), {StepInput::SomeZeros, StepInput::SignedZeros, StepInput::SignedZeros});
  for (unsigned seed = 21; seed < 21 + kinds.size(); ++seed) {
    const std::vector<Z<T>> x = step_input<T>(n, seed + 30 * n, kinds[seed - 21]);
    const std::vector<Z<T>> want = steps(x, inverse);
    const std::vector<T> in = qfxtest::interleaved(x);
    for (int32_t flag : {1, 2, 4, 8}) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, in, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], static_cast<T>(want[k].re * s)))
            << name(inverse, n, sizeof(T) == 4) << " seed " << seed << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], static_cast<T>(want[k].im * s)))
            << name(inverse, n, sizeof(T) == 4) << " seed " << seed << " flag " << flag << " Im X[" << k << "]";
      }
    }
  }
}

std::vector<Z<double>> inverse_only_5x9(const std::vector<Z<double>>& x, bool) { return steps_5x9(x); }
std::vector<Z<double>> inverse_only_16x3(const std::vector<Z<double>>& x, bool) { return steps_16x3(x); }

TEST(WrittenSteps, CooleyTukey15x3RunsTheFifteenPointKernelInEachForwardLane) {
  expect_steps<float>(45, false, true, steps_15x3);
}

TEST(WrittenSteps, CooleyTukey15x3InverseWithItsOwnFivePointForm) { expect_steps<float>(45, true, true, steps_15x3); }

TEST(WrittenSteps, CooleyTukey4x12InBothDirections) {
  expect_steps<float>(48, false, true, steps_4x12);
  expect_steps<float>(48, true, true, steps_4x12);
}

// The forward double-precision kernels are their inverse kernels mirrored
// (ConjugatedRoots above).
TEST(WrittenSteps, GoodThomas5x9OverCooleyTukey3x3) { expect_steps<double>(45, true, true, inverse_only_5x9); }

// The 16-point module's zero parts and shared values may be held with either
// sign; only exact zeros would tell the forms apart, so the input has none.
TEST(WrittenSteps, GoodThomas16x3OverCooleyTukey2x2x4) { expect_steps<double>(48, true, false, inverse_only_16x3); }

TEST(SixteenPointModules, EachIsTheSixteenPointKernelOnItsColumnReordered) {
  // Forward: with input only in column g (x[(3m + 16g) mod 48]), the
  // 3-point stage adds zeros to the column's outputs, so X[(3q) mod 48] is
  // output q of the column's 16-point module, which is the 16-point kernel's
  // output q on z[11m mod 16] (3*11 = 1 mod 16), bit for bit.
  for (int g = 0; g < 3; ++g)
    for (unsigned seed : {1u, 2u}) {
      const std::vector<double> v = qfxtest::uniform_values<double>(32, 160 * seed + g);
      std::vector<double> x(96, 0.0), z16(32);
      for (int m = 0; m < 16; ++m) {
        const int e = (3 * m + 16 * g) % 48;
        x[2 * e] = v[2 * m];
        x[2 * e + 1] = v[2 * m + 1];
      }
      for (int m = 0; m < 16; ++m) {
        z16[2 * m] = v[2 * ((11 * m) % 16)];
        z16[2 * m + 1] = v[2 * ((11 * m) % 16) + 1];
      }
      const std::vector<double> y = run_complex<double>(false, 48, x, 8), w = run_complex<double>(false, 16, z16, 8);
      for (int q = 0; q < 16; ++q)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(y[2 * ((3 * q) % 48) + part], w[2 * q + part]))
              << "column " << g << " seed " << seed << " output " << q << " part " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, Length45And48, ::testing::ValuesIn(kKernels), kernel_label);

}  // namespace
