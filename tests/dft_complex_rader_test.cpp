// Complex DFT kernels of the Rader primes 17, 19 and 23: the exact values
// and zero signs they give, the inverse kernels as the forward kernels with
// the outputs of every pair exchanged, the scale step, and the outputs
// against their written steps bit for bit (the single-precision kernels
// with the kernel of length p - 1 as their first inner DFT).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "power_mod.h"
#include "qfxsyn.h"
#include "rader_23_steps.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::complex_input;
using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;

std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

struct Kernel {
  int n;
  bool f32;
};

const Kernel kKernels[] = {{17, true}, {17, false}, {19, true}, {19, false}, {23, true}, {23, false}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

class RaderPrimeKernel : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(RaderPrimeKernel, ImpulseGivesTheScaleAndPositiveZeroEverywhere) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(RaderPrimeKernel, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 17 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 17 + GetParam().n);
}

template <class T>
void check_mirrored_outputs(int n) {
  // The inverse kernel is the forward kernel with the conjugate kernel
  // sequence: inverse output k is forward output (p - k) mod p bit for bit
  // at the same scale.
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = interleaved_input<T>(n, 70 * seed + n);
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, n, x, ff), b = run_complex<T>(true, n, x, fi);
      for (int k = 0; k < n; ++k)
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(b[2 * k + part], f[2 * ((n - k) % n) + part]))
              << name(true, n, sizeof(T) == 4) << " flag " << fi << " output " << k << " part " << part;
    }
  }
}

TEST_P(RaderPrimeKernel, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  if (GetParam().f32) check_mirrored_outputs<float>(GetParam().n);
  else check_mirrored_outputs<double>(GetParam().n);
}

template <class T>
void check_positive_zeros(int n) {
  // +0.0 in every part gives +0.0 in every part, both directions.
  const std::vector<T> x(2 * n, T(+0.0));
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int i = 0; i < 2 * n; ++i)
        EXPECT_TRUE(same_bits(y[i], T(+0.0))) << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i;
    }
}

TEST_P(RaderPrimeKernel, ZeroInputGivesPositiveZeros) {
  if (GetParam().f32) check_positive_zeros<float>(GetParam().n);
  else check_positive_zeros<double>(GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RaderPrimeKernel, ::testing::ValuesIn(kKernels), kernel_label);

template <class T>
void check_negative_zeros(int n) {
  // -0.0 in every part: X[0] = (-0.0, -0.0), every other part +0.0.
  const std::vector<T> x(2 * n, T(-0.0));
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int i = 0; i < 2 * n; ++i)
        EXPECT_TRUE(same_bits(y[i], i < 2 ? T(-0.0) : T(+0.0)))
            << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i << " = " << y[i];
    }
}

TEST(SignedZeros, NegativeZeroStaysOnlyInTheSum) {
  check_negative_zeros<double>(17);
  check_negative_zeros<double>(19);
  check_negative_zeros<float>(23);
  check_negative_zeros<double>(23);
}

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

TEST(ReversedInput, Nineteen) {
  check_reversed_input<float>(19);
  check_reversed_input<double>(19);
}

template <class T>
void check_constant_input(int n) {
  // Every element 1: X[0] = p*s and every other output exactly zero (the
  // folds cancel exactly and 1/16 is exact).
  const std::vector<T> x(2 * n, T(0));
  std::vector<T> ones = x;
  for (int j = 0; j < n; ++j) ones[2 * j] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, ones, flag);
      EXPECT_EQ(y[0], static_cast<T>(T(n) * s)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag;
      EXPECT_EQ(y[1], T(0)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag;
      for (int i = 2; i < 2 * n; ++i)
        EXPECT_EQ(y[i], T(0)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " scalar " << i;
    }
}

TEST(ConstantInput, SeventeenGivesTheSumAndExactZeros) {
  check_constant_input<float>(17);
  check_constant_input<double>(17);
}

// ---------------------------------------------------------------- written steps

template <class T>
using Cx = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;

const long double kPi = 3.141592653589793238462643383279502884L;

using qfxtest::power_mod;

// The Rader order g^q mod p.
std::vector<int> rader_order(int p, int g) {
  std::vector<int> e(p - 1);
  for (int q = 0; q < p - 1; ++q) e[q] = static_cast<int>(power_mod(g, q, p));
  return e;
}

// C[k] = B[k]/(p - 1) of the direction (forward: B the DFT of length p - 1
// of exp(-2*pi*i*g^(-q)/p); inverse: of its conjugate), in long double with
// the angles reduced as integers, rounded to T.
template <class T>
Cx<T> spectrum(int p, int g, int k, bool inverse) {
  const long n = p - 1, pn = static_cast<long>(p) * n, ginv = power_mod(g, n - 1, p);
  long double re = 0, im = 0;
  for (long q = 0; q < n; ++q) {
    const long a = (power_mod(ginv, q, p) * n * (inverse ? -1 : 1) + q * k * p) % pn;
    const long double t = -2 * kPi * static_cast<long double>((a + pn) % pn) / pn;
    re += qfxtest::cos_ext(t);
    im += qfxtest::sin_ext(t);
  }
  return {static_cast<T>(re / n), static_cast<T>(im / n)};
}

// The model's unscaled outputs against the kernel, for several inputs and
// the flags that scale, both directions.
template <class T>
void check_steps(int n, std::vector<Cx<T>> (*steps)(const std::vector<Cx<T>>&, bool)) {
  for (bool inverse : {false, true})
    for (unsigned seed : {5u, 6u, 7u}) {
      const std::vector<Cx<T>> x = complex_input<T>(n, 300 * seed + n + (inverse ? 1 : 0));
      const std::vector<Cx<T>> want = steps(x, inverse);
      for (int32_t flag : {1, 2, 4}) {
        const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
        const std::vector<T> got = run_complex<T>(inverse, n, interleaved(x), flag);
        const std::string what = name(inverse, n, sizeof(T) == 4) + " flag " + std::to_string(flag);
        for (int k = 0; k < n; ++k) {
          EXPECT_TRUE(same_bits(got[2 * k], static_cast<T>(want[k].re * s))) << what << " Re X[" << k << "]";
          EXPECT_TRUE(same_bits(got[2 * k + 1], static_cast<T>(want[k].im * s))) << what << " Im X[" << k << "]";
        }
      }
    }
}

// The single-precision frame around the inner DFTs: A = the forward kernel
// of length p - 1 at flag 2 on the Rader sequence; X[0] = x[0] + A[0];
// Y[k] = A[k]*C[k] (Re A*Re C - Im A*Im C, Re A*Im C + Im A*Re C);
// Y[0] += x[0]; Z = second(Y); X[g^m] = Z[m].
std::vector<Cx<float>> rader_single(const std::vector<Cx<float>>& x, int g, bool inverse,
                                    std::vector<Cx<float>> (*second)(const std::vector<Cx<float>>&)) {
  const int p = static_cast<int>(x.size()), n = p - 1;
  const std::vector<int> e = rader_order(p, g);
  std::vector<Cx<float>> a(n);
  for (int q = 0; q < n; ++q) a[q] = x[e[q]];
  const std::vector<float> Av = run_complex<float>(false, n, interleaved(a), 2);
  std::vector<Cx<float>> Y(n);
  for (int k = 0; k < n; ++k) {
    const Cx<float> A{Av[2 * k], Av[2 * k + 1]}, C = spectrum<float>(p, g, k, inverse);
    Y[k] = {A.re * C.re - A.im * C.im, A.re * C.im + A.im * C.re};
  }
  std::vector<Cx<float>> X(p);
  X[0] = {x[0].re + Av[0], x[0].im + Av[1]};
  Y[0] = Y[0] + x[0];
  const std::vector<Cx<float>> Z = second(Y);
  for (int m = 0; m < n; ++m) X[e[m]] = Z[m];
  return X;
}

// Butterflies_4 as the kernels of 16 write it: h0 = t0 + t2, h1 = t0 - t2,
// h2 = t1 + t3, h3 = t1 - t3; outputs h0 + h2, h1 - i*h3, h0 - h2, h1 + i*h3.
std::array<Cx<float>, 4> butterflies4(Cx<float> t0, Cx<float> t1, Cx<float> t2, Cx<float> t3) {
  const Cx<float> h0 = t0 + t2, h1 = t0 - t2, h2 = t1 + t3, h3 = t1 - t3;
  return {h0 + h2, minus_i(h1, h3), h0 - h2, plus_i(h1, h3)};
}

// The twiddle w16^e (cos, -sin) as the table holds it.
Cx<float> w16(int e) {
  const long double t = 2 * kPi * (e % 16) / 16;
  return {static_cast<float>(qfxtest::cos_ext(t)), static_cast<float>(-qfxtest::sin_ext(t))};
}

// Second inner DFT of 17, CooleyTukey_4x4 on Y[c + 4j]: Butterflies_4 over
// j for every c; D[c][m1] times w16^(c*m1) (every c, m1 >= 1; c = 0 by
// (1, 0)); Butterflies_4 over c; Z[m1 + 4*m2].
std::vector<Cx<float>> second_4x4(const std::vector<Cx<float>>& Y) {
  Cx<float> D[4][4];
  for (int c = 0; c < 4; ++c) {
    const auto o = butterflies4(Y[c], Y[c + 4], Y[c + 8], Y[c + 12]);
    for (int m1 = 0; m1 < 4; ++m1) {
      const Cx<float> w = w16(c * m1);
      D[c][m1] = m1 == 0 ? o[0] : qfxtest::twiddle(o[m1], w.re, w.im);
    }
  }
  std::vector<Cx<float>> Z(16);
  for (int m1 = 0; m1 < 4; ++m1) {
    const auto o = butterflies4(D[0][m1], D[1][m1], D[2][m1], D[3][m1]);
    for (int m2 = 0; m2 < 4; ++m2) Z[m1 + 4 * m2] = o[m2];
  }
  return Z;
}

std::vector<Cx<float>> single17_steps(const std::vector<Cx<float>>& x, bool inverse) {
  return rader_single(x, 3, inverse, second_4x4);
}

TEST(WrittenSteps, Single17IsTheKernelOf16ThenItsChainOnTheProducts) { check_steps<float>(17, single17_steps); }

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

TEST(WrittenSteps, Single19IsTheKernelOf18ThenItsChainBackwards) { check_steps<float>(19, single19_steps); }

// Second inner DFT of 23, GoodThomas_11x2: the 11-point modules with the
// root w11^2 over k2 on Y[(11*c + 2*k2) mod 22], c = 0, 1, then
// Z[2*m2 mod 22], Z[(2*m2 + 11) mod 22] = V0[m2] +- V1[m2].
std::vector<Cx<float>> second_11x2(const std::vector<Cx<float>>& Y) {
  qfxtest::rader23::Eleven<float> V[2];
  for (int c = 0; c < 2; ++c) {
    Cx<float> y[11];
    for (int k2 = 0; k2 < 11; ++k2) y[k2] = Y[(11 * c + 2 * k2) % 22];
    V[c] = qfxtest::rader23::eleven_point(y);
  }
  std::vector<Cx<float>> Z(22);
  for (int m2 = 0; m2 < 11; ++m2) {
    Z[(2 * m2) % 22] = V[0].output(2, m2) + V[1].output(2, m2);
    Z[(2 * m2 + 11) % 22] = V[0].output(2, m2) - V[1].output(2, m2);
  }
  return Z;
}

std::vector<Cx<float>> single23_steps(const std::vector<Cx<float>>& x, bool inverse) {
  return rader_single(x, 5, inverse, second_11x2);
}

TEST(WrittenSteps, Single23IsTheKernelOf22ThenItsStagesReversed) { check_steps<float>(23, single23_steps); }

// RaderWinograd_17 as written, with the signed values 2*Re C[k], 2*Im C[k]
// of the direction (the kernel stores magnitudes and takes the signs in its
// additions: the same bits wherever no sum is zero).
std::vector<Cx<double>> double17_steps(const std::vector<Cx<double>>& x, bool inverse) {
  typedef Cx<double> C;
  const std::vector<int> e = rader_order(17, 3);
  C a[16];
  for (int q = 0; q < 16; ++q) a[q] = x[e[q]];
  C s1[8], d1[8], s2[4], d2[4], s3[2], d3[2];
  for (int q = 0; q < 8; ++q) s1[q] = a[q] + a[q + 8], d1[q] = a[q] - a[q + 8];
  for (int q = 0; q < 4; ++q) s2[q] = s1[q] + s1[q + 4], d2[q] = s1[q] - s1[q + 4];
  for (int q = 0; q < 2; ++q) s3[q] = s2[q] + s2[q + 2], d3[q] = s2[q] - s2[q + 2];
  const C s4 = s3[0] + s3[1], d4 = s3[0] - s3[1];
  const double r = 0.7071067811865476, c8 = 0.9238795325112867, s8 = 0.3826834323650898;
  C U[8], V[8];
  U[4] = d3[0], V[4] = d3[1];
  {
    const C t = r * d2[1] - r * d2[3], u = r * d2[1] + r * d2[3];
    U[2] = d2[0] + t, U[6] = d2[0] - t, V[2] = d2[2] + u, V[6] = u - d2[2];
  }
  {
    const C t = r * d1[2] - r * d1[6], u = r * d1[2] + r * d1[6];
    const C e0 = d1[0] + t, e1 = d1[0] - t, f0 = u + d1[4], f1 = u - d1[4];
    const C t2 = r * d1[3] - r * d1[7], u2 = r * d1[3] + r * d1[7];
    const C o0 = d1[1] + t2, o1 = d1[1] - t2, p0 = u2 + d1[5], p1 = u2 - d1[5];
    const C R1 = c8 * o0 - s8 * p0, R1p = s8 * o0 + c8 * p0, R3 = s8 * o1 - c8 * p1, R3p = c8 * o1 + s8 * p1;
    U[1] = e0 + R1, U[7] = e0 - R1, V[1] = f0 + R1p, V[7] = R1p - f0;
    U[3] = e1 + R3, U[5] = e1 - R3, V[3] = f1 + R3p, V[5] = R3p - f1;
  }
  C E[8], F[8];
  for (int k = 1; k <= 7; ++k) {
    const Cx<double> c = spectrum<double>(17, 3, k, inverse);
    const double re = 2 * c.re, im = 2 * c.im;
    E[k] = re * U[k] + im * V[k];
    F[k] = im * U[k] - re * V[k];
  }
  const C R0 = x[0] - 0.0625 * s4, H = 0.2576941016011038 * d4;
  C P[8], G[8];
  {
    const C L0 = R0 + H, L1 = R0 - H;
    const C v0 = L0 + E[4], v2 = L0 - E[4], v1 = L1 + F[4], v3 = L1 - F[4];
    const C e26p = E[2] + E[6], f26m = F[2] - F[6];
    const C h1 = r * (E[2] - E[6]) + r * (F[2] + F[6]), h3 = r * (F[2] + F[6]) - r * (E[2] - E[6]);
    P[0] = v0 + e26p, P[4] = v0 - e26p, P[2] = v2 + f26m, P[6] = v2 - f26m;
    P[1] = v1 + h1, P[5] = v1 - h1, P[3] = v3 + h3, P[7] = v3 - h3;
  }
  {
    const C ap = F[1] + F[7], bp = E[1] - E[7], cp = F[3] + F[5], dp = E[3] - E[5];
    G[0] = ap + cp, G[4] = dp - bp;
    G[2] = r * (ap - cp) - r * (bp + dp), G[6] = -(r * (ap - cp)) - r * (bp + dp);
    const C am = F[1] - F[7], bm = E[1] + E[7], cm = F[3] - F[5], dm = E[3] + E[5];
    G[1] = c8 * (am - dm) + s8 * (cm - bm), G[5] = c8 * (cm - bm) - s8 * (am - dm);
    G[3] = s8 * (am + dm) - c8 * (bm + cm), G[7] = -(c8 * (am + dm)) - s8 * (bm + cm);
  }
  std::vector<C> X(17);
  X[0] = x[0] + s4;
  for (int m = 0; m < 8; ++m) {
    X[e[m]] = plus_i(P[m], G[m]);
    X[e[m + 8]] = minus_i(P[m], G[m]);
  }
  return X;
}

TEST(WrittenSteps, Double17FoldsEvaluatesMultipliesAndJoins) { check_steps<double>(17, double17_steps); }

// RaderWinograd_23 as written, with the signed multipliers of the inverse
// table (the forward kernel: the difference channel's of the other sign).
std::vector<Cx<double>> double23_steps(const std::vector<Cx<double>>& x, bool inverse) {
  typedef Cx<double> C;
  const double al[5] = {0.04453017869194607, 0.37256465572342584, 0.1664104262200474, -0.005134227435360646,
                        0.4300007996022861};
  const double be[5] = {0.43370463199482034, 0.22644695169903334, 0.4029766924691319, -0.43595445213547385,
                        -0.07198581089002037};
  const double ga[5] = {-0.028555549440596593, 0.17583093692664623, 0.43594373606982356, 0.27718353274096963,
                        0.06955203016683642};
  const double de[5] = {-0.435048532033203, 0.39895629616237027, -0.005975249750696168, -0.33652924658242556,
                        0.4304011613922187};
  const double sd = inverse ? 1 : -1;
  const double k1 = 0.527221112864967, l1 = 0.4025393125514894, k2 = 0.4140324199662142, l2 = 0.5182443007085755;
  const double m1 = 0.5082556049431003, n1 = 0.4262349587304204, m2 = 0.635213297150478, n2 = 0.19106037559687397;
  // The same values as the module's signed spectrum parts: the even bins 2k
  // (al, be), the odd bins 11 - 2k (-sd*ga, sd*de), the bin 11 and the
  // inner 11-point module's bins 2, 4 (k, l), 3 (m1, n1) and 1 (n2, -m2).
  qfxtest::rader23::Rw23Consts c{};
  for (int k = 1; k <= 5; ++k) {
    c.R[2 * k] = al[k - 1], c.T[2 * k] = be[k - 1];
    c.R[11 - 2 * k] = -(sd * ga[k - 1]), c.T[11 - 2 * k] = sd * de[k - 1];
  }
  c.I11 = sd * 0.21799234196875997;
  c.inner = {{0, n2, k1, m1, k2}, {0, -m2, l1, n1, l2}, -0.33166247903554, 1};
  C u[11], v[11];
  for (int j = 0; j < 11; ++j) {
    const long n = power_mod(2, j, 23);
    u[j] = x[n] + x[23 - n];
    v[j] = x[n] - x[23 - n];
  }
  const qfxtest::rader23::Core23 o = qfxtest::rader23::core23(c, x[0], u, v);
  std::vector<C> X(23);
  X[0] = x[0] + o.y0;
  for (int m = 0; m < 11; ++m) {
    const long n = power_mod(2, m, 23);
    X[n] = plus_i(o.zu[m], o.zv[m]);
    X[23 - n] = minus_i(o.zu[m], o.zv[m]);
  }
  return X;
}

TEST(WrittenSteps, Double23FoldsThroughTwoElevenPointChannels) { check_steps<double>(23, double23_steps); }

}  // namespace
