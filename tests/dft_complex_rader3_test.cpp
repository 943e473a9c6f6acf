// Complex DFT kernels of the Rader primes 41, 43 and 61: the exact values and
// zero signs they give, the inverse against the forward with the index
// negated, and the single-precision kernels against their written steps
// bit for bit, whose first inner DFT is the library's own forward kernel of
// length p - 1.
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
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;
using Cf = qfxtest::StepCx<float>;

std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

struct Kernel {
  int p;
  bool f32;
  // Every output but X[0] is exactly zero for a constant input.
  bool constant_cancels;
  // The inverse equals the forward with the index negated bit for bit (else
  // to rounding: some odd-bin sums are associated in another order).
  bool mirror_bitwise;
  // The first inner DFT multiplies values by a twiddle factor 1 + 0i (the
  // zero signs of X[0] follow from it).
  bool unit_twiddles;
};

const Kernel kKernels[] = {{41, true, true, true, true}, {43, true, false, true, false}, {61, true, true, true, true}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.p) + (info.param.f32 ? "_32fc" : "_64fc");
}

class RaderPrime : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(RaderPrime, ImpulseGivesTheScaleAndPositiveZero) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().p);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().p);
}

TEST_P(RaderPrime, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().p, 301 + GetParam().p);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().p, 301 + GetParam().p);
}

// x[0] = c, all else 0: every output is s*c rounded once.
template <class T>
void check_impulse_value(int p) {
  std::vector<T> x(2 * p, T(0));
  x[0] = T(3.25);
  x[1] = T(-0.1);
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, p);
      const std::vector<T> y = run_complex<T>(inverse, p, x, flag);
      for (int k = 0; k < p; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], static_cast<T>(x[0] * s))) << name(inverse, p, sizeof(T) == 4) << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], static_cast<T>(x[1] * s))) << name(inverse, p, sizeof(T) == 4) << " flag " << flag << " Im X[" << k << "]";
      }
    }
}

TEST_P(RaderPrime, ImpulseAtZeroIsScaledOnceInEveryOutput) {
  if (GetParam().f32) check_impulse_value<float>(GetParam().p);
  else check_impulse_value<double>(GetParam().p);
}

// Zeros: every real part r0 and every imaginary part i0 (each +0.0 or
// -0.0) give +0.0 outside X[0] (the spectrum products of zeros are summed
// with a positive zero) and in X[0] = x[0] + A[0] the sign the arithmetic
// gives: A[0] alone sums the inputs' zeros; where the first inner DFT also
// multiplies by 1 + 0i, Re(v*(1 + 0i)) = r0*1 - i0*0 is -0.0 only for
// (-0.0, +0.0) and Im = r0*0 + i0*1 only for (-0.0, -0.0).
template <class T>
void check_zero_signs(const Kernel& kr) {
  const int p = kr.p;
  for (bool re_neg : {false, true})
    for (bool im_neg : {false, true}) {
      std::vector<T> x(2 * p);
      for (int j = 0; j < p; ++j) {
        x[2 * j] = re_neg ? T(-0.0) : T(+0.0);
        x[2 * j + 1] = im_neg ? T(-0.0) : T(+0.0);
      }
      const bool x0_re_neg = kr.unit_twiddles ? re_neg && !im_neg : re_neg;
      const bool x0_im_neg = kr.unit_twiddles ? re_neg && im_neg : im_neg;
      for (bool inverse : {false, true})
        for (int32_t flag : qfxtest::kFlags) {
          const std::vector<T> y = run_complex<T>(inverse, p, x, flag);
          for (int i = 0; i < 2 * p; ++i) {
            const bool neg = (i == 0 && x0_re_neg) || (i == 1 && x0_im_neg);
            EXPECT_TRUE(same_bits(y[i], neg ? T(-0.0) : T(+0.0)))
                << name(inverse, p, sizeof(T) == 4) << " flag " << flag << " input (" << (re_neg ? "-0" : "+0") << ", "
                << (im_neg ? "-0" : "+0") << "), scalar " << i << " = " << y[i];
          }
        }
    }
}

TEST_P(RaderPrime, ZeroInputKeepsItsSignOnlyInBinZero) {
  if (GetParam().f32) check_zero_signs<float>(GetParam());
  else check_zero_signs<double>(GetParam());
}

// x[n] = 1: X[0] = p exactly at s = 1 and p*s rounded once otherwise; the
// other outputs are exactly zero where the spectrum product of bin 0
// cancels x[0] exactly, else near zero.
template <class T>
void check_constant_input(const Kernel& kr) {
  const int p = kr.p;
  std::vector<T> x(2 * p, T(0));
  for (int j = 0; j < p; ++j) x[2 * j] = 1;
  const double tol = sizeof(T) == 4 ? 3e-7 : 2e-15;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, p);
      const std::vector<T> y = run_complex<T>(inverse, p, x, flag);
      const std::string what = name(inverse, p, sizeof(T) == 4) + " flag " + std::to_string(flag);
      EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(p) * s))) << what << " X[0] = " << y[0];
      EXPECT_TRUE(same_bits(y[1], T(0))) << what;
      for (int i = 2; i < 2 * p; ++i) {
        if (kr.constant_cancels) EXPECT_EQ(y[i], T(0)) << what << " scalar " << i;
        else EXPECT_LE(std::fabs(y[i]), tol * p * s) << what << " scalar " << i;
      }
    }
}

TEST_P(RaderPrime, ConstantInputGivesBinZeroExactly) {
  if (GetParam().f32) check_constant_input<float>(GetParam());
  else check_constant_input<double>(GetParam());
}

// The inverse at a scale value equals the forward at the same value with
// the index negated: inverse flags 2, 4, 1, 8 against forward 1, 4, 2, 8.
template <class T>
void check_inverse_is_mirrored_forward(const Kernel& kr) {
  const int p = kr.p;
  const int32_t inv_flags[] = {2, 4, 1, 8}, fwd_flags[] = {1, 4, 2, 8};
  for (unsigned seed = 0; seed < 6; ++seed) {
    const std::vector<T> x = interleaved_input<T>(p, 71 * p + seed);
    for (int f = 0; f < 4; ++f) {
      const std::vector<T> inv = run_complex<T>(true, p, x, inv_flags[f]);
      const std::vector<T> fwd = run_complex<T>(false, p, x, fwd_flags[f]);
      T big = 0;
      for (T v : fwd) big = std::max(big, T(std::fabs(v)));
      for (int k = 0; k < p; ++k)
        for (int part = 0; part < 2; ++part) {
          const T a = inv[2 * k + part], b = fwd[2 * ((p - k) % p) + part];
          if (kr.mirror_bitwise || k == 0)
            EXPECT_TRUE(same_bits(a, b)) << name(true, p, sizeof(T) == 4) << " flag " << inv_flags[f] << " X[" << k
                                         << "] part " << part << ": " << a << " vs " << b;
          else
            EXPECT_LE(std::fabs(a - b), 4e-16 * big) << name(true, p, false) << " X[" << k << "] part " << part;
        }
    }
  }
}

TEST_P(RaderPrime, InverseIsTheForwardWithTheIndexNegated) {
  if (GetParam().f32) check_inverse_is_mirrored_forward<float>(GetParam());
  else check_inverse_is_mirrored_forward<double>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kernels, RaderPrime, ::testing::ValuesIn(kKernels), kernel_label);

// ---------------------------------------------------------------- written steps

const long double kPi = 3.141592653589793238462643383279502884L;

using qfxtest::power_mod;

// cos(2*pi*j/n) and -sin(2*pi*j/n) as floats, the angle reduced exactly;
// exact values at the quarter turns, zeros +0.0.
float cos_f(long j, long n) {
  j = ((j % n) + n) % n;
  if (4 * j % n == 0) return j == 0 ? 1.0f : 4 * j == 2 * n ? -1.0f : 0.0f;
  return static_cast<float>(qfxtest::cos_ext(2 * kPi * j / n));
}
float msin_f(long j, long n) {
  j = ((j % n) + n) % n;
  if (4 * j % n == 0) return 4 * j == n ? -1.0f : 4 * j == 3 * n ? 1.0f : 0.0f;
  return -static_cast<float>(qfxtest::sin_ext(2 * kPi * j / n)) + 0.0f;
}

// The multiplier of bin k: C[k] = B[k]/(p - 1) rounded to float,
// B[k] = sum over q of exp(-2*pi*i*g'^q/p)*exp(-2*pi*i*q*k/(p - 1)) with the
// angles reduced exactly; the inverse (-1)^k*C[k]; exact zero parts +0.0.
std::vector<Cf> spectrum(int p, int g, bool inverse) {
  const long n = p - 1, M = static_cast<long>(p) * n;
  const long gi = power_mod(g, p - 2, p);
  std::vector<Cf> c(n);
  for (long k = 0; k < n; ++k) {
    long double re = 0, im = 0;
    for (long q = 0; q < n; ++q) {
      const long r = (power_mod(gi, q, p) * n + (q * k % n) * p) % M;
      re += qfxtest::cos_ext(2 * kPi * r / M);
      im -= qfxtest::sin_ext(2 * kPi * r / M);
    }
    re /= n;
    im /= n;
    auto part = [&](long double v) {
      if (std::fabs(v) < 1e-15L) return 0.0f;
      const float f = static_cast<float>(v);
      return (inverse && k % 2 ? -f : f) + 0.0f;
    };
    c[k] = {part(re), part(im)};
  }
  return c;
}

// The kernel from its steps: A = the forward kernel of length p - 1 (flag 2)
// on a[q] = x[g^q]; X[0] = A[0]*1 + x[0]*1; Y[k] = A[k]*C[k] (bin group 0
// as Re A*Re C + Im A*(-Im C), the same rounding as the difference);
// Y[0] = x[0]*1 + Y[0]; Z = second(Y); X[g^m] = s*Z[m], X[0] = s*X[0].
template <class Second>
std::vector<float> rader_steps(int p, int g, bool inverse, const std::vector<float>& x, int32_t flag, Second second) {
  const int n = p - 1;
  std::vector<Cf> a(n);
  for (int q = 0; q < n; ++q) {
    const long e = power_mod(g, q, p);
    a[q] = {x[2 * e], x[2 * e + 1]};
  }
  const std::vector<float> A = run_complex<float>(false, n, interleaved(a), 2);
  const std::vector<Cf> C = spectrum(p, g, inverse);
  std::vector<Cf> Y(n);
  for (int k = 0; k < n; ++k) Y[k] = qfxtest::twiddle(Cf{A[2 * k], A[2 * k + 1]}, C[k].re, C[k].im);
  const Cf x0{x[0] * 1.0f, x[1] * 1.0f};
  const Cf X0 = Cf{A[0] * 1.0f, A[1] * 1.0f} + x0;
  Y[0] = x0 + Y[0];
  const std::vector<Cf> Z = second(Y);
  const float s = qfxtest::stored_scale<float>(scale_family(inverse), flag, p);
  std::vector<float> X(2 * p);
  X[0] = s * X0.re;
  X[1] = s * X0.im;
  for (int m = 0; m < n; ++m) {
    const long e = power_mod(g, m, p);
    X[2 * e] = s * Z[m].re;
    X[2 * e + 1] = s * Z[m].im;
  }
  return X;
}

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

// DirectSymmetric_7 of the 42-point kernel with the root w7^6:
// u1 = y1 + y6, d1 = y1 - y6, u2 = y5 + y2, e2 = y5 - y2, u3 = y4 + y3,
// e3 = y4 - y3; C0 = ((u2 + u3) + u1) + y0; C1 = ((c1*u1 + y0) - c2*u2) - c3*u3;
// C2 = ((y0 - c2*u1) - c3*u2) + c1*u3; C3 = ((y0 - c3*u1) + c1*u2) - c2*u3;
// T1 = (s2*e2 - s1*d1) + s3*e3; T2 = s2*d1 + (s3*e2 + s1*e3);
// T3 = s2*e3 - (s3*d1 + s1*e2); Y1, Y6 = C1 -/+ i*T1, Y2, Y5 = C2 +/- i*T2,
// Y3, Y4 = C3 -/+ i*T3.
std::array<Cf, 7> seven(const std::array<Cf, 7>& y) {
  const float c1 = 0.6234898f, c2 = 0.22252093f, c3 = 0.90096885f;
  const float s1 = 0.7818315f, s2 = 0.9749279f, s3 = 0.43388373f;
  const Cf u1 = y[1] + y[6], d1 = y[1] - y[6], u2 = y[5] + y[2], e2 = y[5] - y[2], u3 = y[4] + y[3], e3 = y[4] - y[3];
  const Cf C0 = ((u2 + u3) + u1) + y[0];
  const Cf C1 = ((c1 * u1 + y[0]) - c2 * u2) - c3 * u3;
  const Cf C2 = ((y[0] - c2 * u1) - c3 * u2) + c1 * u3;
  const Cf C3 = ((y[0] - c3 * u1) + c1 * u2) - c2 * u3;
  const Cf T1 = (s2 * e2 - s1 * d1) + s3 * e3;
  const Cf T2 = s2 * d1 + (s3 * e2 + s1 * e3);
  const Cf T3 = s2 * e3 - (s3 * d1 + s1 * e2);
  using qfxtest::minus_i;
  using qfxtest::plus_i;
  return {C0, minus_i(C1, T1), plus_i(C2, T2), minus_i(C3, T3), plus_i(C3, T3), minus_i(C2, T2), plus_i(C1, T1)};
}

// DirectSymmetric_3 with the root w3^2: S = A1 + A2, E = A1 - A2, H = A0 -
// 0.5*S, D = sin(pi/3)*E; outputs A0 + S, H + i*D, H - i*D.
std::array<Cf, 3> three(Cf A0, Cf A1, Cf A2) {
  const float h = 0.8660254f;
  const Cf S = A1 + A2, E = A1 - A2, H = A0 - 0.5f * S, D = h * E;
  return {A0 + S, qfxtest::plus_i(H, D), qfxtest::minus_i(H, D)};
}

// GoodThomas_3x7x2 on Y: the 3-point modules over Y[3i], Y[3i + 14],
// Y[3i + 28] for i = 0..13; then for each k3 the 7-point modules over the
// columns i = (2*r7 + 7*r2) mod 14 for r2 = 0, 1 and the butterflies across
// r2: Z[(14*k3 + 3*((2*k7 + 7*k2) mod 14)) mod 42].
std::vector<Cf> gt_3x7x2(const std::vector<Cf>& Y) {
  std::array<std::array<Cf, 3>, 14> U;
  for (int i = 0; i < 14; ++i) U[i] = three(Y[3 * i], Y[(3 * i + 14) % 42], Y[(3 * i + 28) % 42]);
  std::vector<Cf> Z(42);
  for (int k3 = 0; k3 < 3; ++k3) {
    std::array<std::array<Cf, 7>, 2> V;
    for (int r2 = 0; r2 < 2; ++r2) {
      std::array<Cf, 7> y;
      for (int r7 = 0; r7 < 7; ++r7) y[r7] = U[(2 * r7 + 7 * r2) % 14][k3];
      V[r2] = seven(y);
    }
    for (int k7 = 0; k7 < 7; ++k7) {
      Z[(14 * k3 + 3 * (2 * k7 % 14)) % 42] = V[0][k7] + V[1][k7];
      Z[(14 * k3 + 3 * ((2 * k7 + 7) % 14)) % 42] = V[0][k7] - V[1][k7];
    }
  }
  return Z;
}

void expect_written_steps(int p, int g, std::vector<Cf> (*second)(const std::vector<Cf>&)) {
  for (unsigned seed = 0; seed < 4; ++seed) {
    const std::vector<float> x = interleaved_input<float>(p, 977 * p + seed);
    for (bool inverse : {false, true})
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<float> want = rader_steps(p, g, inverse, x, flag, second);
        const std::vector<float> got = run_complex<float>(inverse, p, x, flag);
        for (int i = 0; i < 2 * p; ++i)
          ASSERT_TRUE(same_bits(got[i], want[i])) << name(inverse, p, true) << " flag " << flag << " seed " << seed
                                                  << " scalar " << i << ": " << got[i] << " vs " << want[i];
      }
  }
}

// The first inner DFT is the kernel of length 40 (CooleyTukey_10x4) bit for
// bit; the second runs its modules and twiddles in the order 4, 10.
TEST(RaderComplex41, KernelOfFortyThenTheWrittenStepsBitForBit) { expect_written_steps(41, 6, ct_4x10); }

// The first inner DFT is the kernel of length 42 (GoodThomas_7x2x3) bit for
// bit; the second runs its modules in the order 3, 7, 2.
TEST(RaderComplex43, KernelOfFortyTwoThenTheWrittenStepsBitForBit) { expect_written_steps(43, 3, gt_3x7x2); }

// CooleyTukey_15x4 on Y: for each lane c = 0..3 the 15-point GoodThomas_5x3
// over Y[c + 4j], which is the kernel of length 15 (flag 2) bit for bit;
// outputs k1 = 1..14 times w60^(k1*c) (factor 1 included); Butterflies_4
// over c: Z[k1 + 15*k2].
std::vector<Cf> ct_15x4(const std::vector<Cf>& Y) {
  std::array<std::array<Cf, 4>, 15> U;  // [k1][c]
  for (int c = 0; c < 4; ++c) {
    std::vector<Cf> y(15);
    for (int j = 0; j < 15; ++j) y[j] = Y[c + 4 * j];
    const std::vector<float> o = run_complex<float>(false, 15, interleaved(y), 2);
    for (int k1 = 0; k1 < 15; ++k1) {
      const Cf v{o[2 * k1], o[2 * k1 + 1]};
      U[k1][c] = k1 == 0 ? v : qfxtest::twiddle(v, cos_f(k1 * c, 60), msin_f(k1 * c, 60));
    }
  }
  std::vector<Cf> Z(60);
  for (int k1 = 0; k1 < 15; ++k1) {
    const std::array<Cf, 4>& u = U[k1];
    const Cf a = u[0] + u[2], b = u[0] - u[2], cc = u[1] + u[3], d = u[1] - u[3];
    Z[k1] = a + cc;
    Z[k1 + 15] = qfxtest::minus_i(b, d);
    Z[k1 + 30] = a - cc;
    Z[k1 + 45] = qfxtest::plus_i(b, d);
  }
  return Z;
}

// The first inner DFT is the kernel of length 60 (CooleyTukey_4x15) bit for
// bit; the second runs its modules and twiddles in the order 15, 4.
TEST(RaderComplex61, KernelOfSixtyThenTheWrittenStepsBitForBit) { expect_written_steps(61, 2, ct_15x4); }

}  // namespace
