// The complex Rader kernels of the primes 29, 31 and 37: exact values and
// zero signs, the scale step, the inverse direction as the forward output at
// the mirrored index, the output pairs of the double-precision form, the
// first inner DFT of the single-precision form against the kernel of length
// p - 1, and the single-precision kernels against their written steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bits.h"
#include "complex_kernels.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::complex_input;
using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::StepCx;

struct Kernel {
  int p;
  bool f32;
};

const Kernel kKernels[] = {{29, true}, {29, false}, {31, true}, {31, false}, {37, true}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.p) + (info.param.f32 ? "_32fc" : "_64fc");
}

std::string name(bool inverse, int p, bool f32) { return qfxtest::complex_dft_name(inverse, p, f32); }

// The smallest primitive root of p and the Rader order g^q mod p.
int generator(int p) {
  for (int g = 2; g < p; ++g) {
    long v = 1;
    int order = 0;
    do {
      v = v * g % p;
      ++order;
    } while (v != 1);
    if (order == p - 1) return g;
  }
  return 0;
}

std::vector<int> rader_order(int p) {
  std::vector<int> e(p - 1);
  long v = 1;
  for (int q = 0; q < p - 1; ++q, v = v * generator(p) % p) e[q] = static_cast<int>(v);
  return e;
}

class RaderPrime : public ::testing::TestWithParam<Kernel> {
 protected:
  bool built() const { return qfxtest::is_built(name(false, GetParam().p, GetParam().f32)); }
};

// ---------------------------------------------------------------- exact values

template <class T>
void check_impulse_at_zero(int p) {
  qfxtest::expect_impulse_gives_scale_and_positive_zero<T>(p);
  // A complex x[0] reaches every output unchanged, times the scale.
  std::vector<T> x(2 * p, T(0));
  x[0] = T(3.25);
  x[1] = T(-1.5);
  for (bool inverse : {false, true})
    for (int32_t flag : {1, 2, 4, 8}) {
      const T s = qfxtest::stored_scale<T>(qfxtest::scale_family(inverse), flag, p);
      const std::vector<T> y = run_complex<T>(inverse, p, x, flag);
      for (int k = 0; k < p; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], static_cast<T>(T(3.25) * s))) << name(inverse, p, sizeof(T) == 4) << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], static_cast<T>(T(-1.5) * s))) << name(inverse, p, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
}

TEST_P(RaderPrime, ImpulseAtZeroReachesEveryOutputExactly) {
  if (!built()) GTEST_SKIP();
  if (GetParam().f32) check_impulse_at_zero<float>(GetParam().p);
  else check_impulse_at_zero<double>(GetParam().p);
}

// +0.0 everywhere gives +0.0 everywhere; -0.0 everywhere keeps the sign only
// in X[0] = x[0] + A[0], every other output being a sum with +0.0 terms.
template <class T>
void check_zero_signs(int p) {
  for (bool inverse : {false, true})
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::string what = name(inverse, p, sizeof(T) == 4) + " flag " + std::to_string(flag);
      const std::vector<T> pos = run_complex<T>(inverse, p, std::vector<T>(2 * p, T(+0.0)), flag);
      for (int i = 0; i < 2 * p; ++i) EXPECT_TRUE(same_bits(pos[i], T(+0.0))) << what << " scalar " << i;
      const std::vector<T> neg = run_complex<T>(inverse, p, std::vector<T>(2 * p, T(-0.0)), flag);
      EXPECT_TRUE(same_bits(neg[0], T(-0.0))) << what;
      EXPECT_TRUE(same_bits(neg[1], T(-0.0))) << what;
      for (int i = 2; i < 2 * p; ++i) EXPECT_TRUE(same_bits(neg[i], T(+0.0))) << what << " scalar " << i;
    }
}

TEST_P(RaderPrime, ZeroSignsSurviveOnlyInTheSum) {
  if (!built()) GTEST_SKIP();
  if (GetParam().f32) check_zero_signs<float>(GetParam().p);
  else check_zero_signs<double>(GetParam().p);
}

// A constant input: X[0] = p exactly, and the flags 1 and 8 of the inverse
// (and 2 and 8 of the forward) kernel agree bit for bit.
template <class T>
void check_constant_input(int p) {
  std::vector<T> x(2 * p, T(0));
  for (int j = 0; j < p; ++j) x[2 * j] = 1;
  for (bool inverse : {false, true}) {
    const std::vector<T> y = run_complex<T>(inverse, p, x, 8);
    EXPECT_EQ(y[0], T(p)) << name(inverse, p, sizeof(T) == 4);
    EXPECT_TRUE(same_bits(y[1], T(+0.0))) << name(inverse, p, sizeof(T) == 4);
    const std::vector<T> z = run_complex<T>(inverse, p, x, inverse ? 1 : 2);
    for (int i = 0; i < 2 * p; ++i) EXPECT_TRUE(same_bits(y[i], z[i])) << name(inverse, p, sizeof(T) == 4) << " scalar " << i;
  }
}

TEST_P(RaderPrime, ConstantInputSumsToPAndTheUnitFlagsAgree) {
  if (!built()) GTEST_SKIP();
  if (GetParam().f32) check_constant_input<float>(GetParam().p);
  else check_constant_input<double>(GetParam().p);
}

// At 37 the stored C[0] = -1/36 times 36 rounds to -1: a constant input
// leaves Y[0] = 0 and every output but X[0] exactly zero.
TEST(Length37, ConstantInputGivesExactZerosOutsideBinZero) {
  std::vector<float> x(74, 0.0f);
  for (int j = 0; j < 37; ++j) x[2 * j] = 1;
  for (bool inverse : {false, true}) {
    const std::vector<float> y = run_complex<float>(inverse, 37, x, 8);
    EXPECT_EQ(y[0], 37.0f);
    for (int i = 1; i < 74; ++i) EXPECT_EQ(y[i], 0.0f) << name(inverse, 37, true) << " scalar " << i;
    EXPECT_EQ(run_complex<float>(inverse, 37, x, inverse ? 2 : 1)[0], 1.0f) << name(inverse, 37, true);
  }
}

TEST_P(RaderPrime, ScaleIsOneMultiplicationByTheStoredValue) {
  if (!built()) GTEST_SKIP();
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().p, 2901);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().p, 2902);
}

// ---------------------------------------------------------------- directions

// At the same scale the inverse output k is the forward output p - k: bit
// for bit in single precision (the same operations, the odd spectrum bins
// negated); within rounding in the double-precision kernels of 29 and 31.
template <class T>
void check_mirror(int p, bool exact) {
  const std::vector<T> x = interleaved_input<T>(p, 3100 + p);
  for (int32_t inv_flag : {1, 2, 4}) {
    const int32_t fwd_flag = qfxtest::matching_flag(qfxtest::ScaleFamily::Inverse, inv_flag, qfxtest::ScaleFamily::Forward);
    const std::vector<T> inv = run_complex<T>(true, p, x, inv_flag), fwd = run_complex<T>(false, p, x, fwd_flag);
    double peak = 0;
    for (T v : fwd) peak = std::fmax(peak, std::fabs(static_cast<double>(v)));
    for (int k = 0; k < p; ++k)
      for (int part = 0; part < 2; ++part) {
        const T a = inv[2 * k + part], b = fwd[2 * ((p - k) % p) + part];
        if (exact)
          EXPECT_TRUE(same_bits(a, b)) << name(true, p, sizeof(T) == 4) << " flag " << inv_flag << " X[" << k << "]";
        else
          EXPECT_LE(std::fabs(static_cast<double>(a) - static_cast<double>(b)), 4e-16 * peak)
              << name(true, p, sizeof(T) == 4) << " flag " << inv_flag << " X[" << k << "]";
      }
  }
}

TEST_P(RaderPrime, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  if (!built()) GTEST_SKIP();
  const int p = GetParam().p;
  if (GetParam().f32) check_mirror<float>(p, true);
  else check_mirror<double>(p, false);
}

INSTANTIATE_TEST_SUITE_P(Primes, RaderPrime, ::testing::ValuesIn(kKernels), kernel_label);

// ---------------------------------------------------------------- output pairs

// The double-precision kernels form X[n] and X[p - n] from one
// real-coefficient part R and one imaginary-coefficient part I as R +/- i*I:
// an input with x[n] = x[p - n] has I = 0 (the outputs n and p - n agree
// bit for bit), one with x[n] = -x[p - n] and x[0] = 0 has R = 0 (they are
// opposite).
TEST(RaderWinogradPairs, MirrorSymmetricInputsGiveEqualOrOppositePairs) {
  for (int p : {29, 31}) {
    const std::vector<double> r = interleaved_input<double>(p, 3700 + p);
    std::vector<double> even(2 * p), odd(2 * p, 0.0);
    even[0] = r[0];
    even[1] = r[1];
    for (int n = 1; n < p; ++n)
      for (int part = 0; part < 2; ++part) {
        const int lo = n < p - n ? n : p - n;
        even[2 * n + part] = r[2 * lo + part];
        odd[2 * n + part] = n < p - n ? r[2 * n + part] : -r[2 * (p - n) + part];
      }
    for (bool inverse : {false, true}) {
      const std::vector<double> ye = run_complex<double>(inverse, p, even, 8), yo = run_complex<double>(inverse, p, odd, 8);
      for (int n = 1; n < p; ++n)
        for (int part = 0; part < 2; ++part) {
          EXPECT_TRUE(same_bits(ye[2 * n + part], ye[2 * (p - n) + part])) << name(inverse, p, false) << " n " << n;
          EXPECT_TRUE(same_bits(yo[2 * n + part], -yo[2 * (p - n) + part])) << name(inverse, p, false) << " n " << n;
        }
    }
  }
}

// ---------------------------------------------------------------- inner DFT

// X[0] = x[0]*1 + A[0]*1 with A the first inner DFT, which is the kernel of
// length p - 1 on the inputs in Rader order (flag 2: scale 1): so X[0] of
// the Rader kernel at scale 1 is x[0] + that kernel's output 0, rounded once.
TEST(RaderComplexInnerDft, BinZeroIsTheKernelOfLengthPMinusOne) {
  for (int p : {29, 31, 37}) {
    if (!qfxtest::is_built(name(false, p, true))) continue;
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<float> x = interleaved_input<float>(p, 4000 + 10 * p + seed);
      const std::vector<int> e = rader_order(p);
      std::vector<float> a(2 * (p - 1));
      for (int q = 0; q < p - 1; ++q) {
        a[2 * q] = x[2 * e[q]];
        a[2 * q + 1] = x[2 * e[q] + 1];
      }
      const std::vector<float> A = run_complex<float>(false, p - 1, a, 2);
      for (bool inverse : {false, true}) {
        const std::vector<float> y = run_complex<float>(inverse, p, x, inverse ? 1 : 2);
        EXPECT_TRUE(same_bits(y[0], x[0] + A[0])) << name(inverse, p, true) << " seed " << seed;
        EXPECT_TRUE(same_bits(y[1], x[1] + A[1])) << name(inverse, p, true) << " seed " << seed;
      }
    }
  }
}

// ---------------------------------------------------------------- written steps

// The kernel spectrum C[k] = B[k]/(p - 1) of the forward Rader kernel,
// B[k] = sum over q of exp(-2*pi*i*(g^-q mod p)/p) * exp(-2*pi*i*q*k/(p-1)),
// from the exact angles (integers reduced modulo p*(p - 1)) in long double,
// rounded to float.
StepCx<float> spectrum32(int p, int k) {
  const long n = p - 1, pn = static_cast<long>(p) * n;
  const std::vector<int> e = rader_order(p);
  long double re = 0, im = 0;
  for (long q = 0; q < n; ++q) {
    const long ginv_q = e[(n - q) % n];  // g^-q mod p
    const long a = (ginv_q * n + q * k * p) % pn;
    const long double angle = -2.0L * 3.14159265358979323846264338327950288L * a / pn;
    re += qfxtest::cos_ext(angle);
    im += qfxtest::sin_ext(angle);
  }
  return {static_cast<float>(re / n), static_cast<float>(im / n)};
}

// The 7-point module of the kernel of length 28 with the root w7^r (forward
// sums: t_j, d_j the pair sums and differences; Y0 = y0 + (t1 + (t2 + t3));
// A_j, B_j the cosine and sine sums, output j = A_j - i*B_j, 7 - j =
// A_j + i*B_j for the plain root), outputs in the order of the root w7^r.
std::vector<StepCx<float>> seven_point(const std::vector<StepCx<float>>& y, int r) {
  const long double pi = 3.14159265358979323846264338327950288L;
  auto c = [&](int m) { return static_cast<float>(std::fabs(qfxtest::cos_ext(2 * pi * m / 7))); };
  auto s = [&](int m) { return static_cast<float>(qfxtest::sin_ext(2 * pi * m / 7)); };
  const float c1 = c(1), c2 = c(2), c3 = c(3), s1 = s(1), s2 = s(2), s3 = s(3);
  StepCx<float> t[4], d[4];
  for (int j = 1; j <= 3; ++j) {
    t[j] = y[j] + y[7 - j];
    d[j] = y[j] - y[7 - j];
  }
  StepCx<float> A[4], B[4];
  A[0] = y[0] + (t[1] + (t[2] + t[3]));
  A[1] = y[0] + c1 * t[1] - c2 * t[2] - c3 * t[3];
  A[2] = y[0] - c2 * t[1] - c3 * t[2] + c1 * t[3];
  A[3] = y[0] - c3 * t[1] + c1 * t[2] - c2 * t[3];
  B[1] = s1 * d[1] + s2 * d[2] + s3 * d[3];
  B[2] = s2 * d[1] - (s3 * d[2] + s1 * d[3]);
  B[3] = s3 * d[1] - s1 * d[2] + s2 * d[3];
  std::vector<StepCx<float>> fwd(7);
  fwd[0] = A[0];
  for (int j = 1; j <= 3; ++j) {
    fwd[j] = qfxtest::minus_i(A[j], B[j]);
    fwd[7 - j] = qfxtest::plus_i(A[j], B[j]);
  }
  std::vector<StepCx<float>> out(7);
  for (int k = 0; k < 7; ++k) out[k] = fwd[r * k % 7];
  return out;
}

// The second inner DFT of 29, GoodThomas_7x4: the 7-point modules with the
// root w7^4 over the groups j of each lane k1 (bins (7*k1 + 4*j) mod 28),
// Butterflies_4 with the root i over k1 (a = y0 + y2, b = y0 - y2,
// c = y1 + y3, d = y1 - y3; outputs a + c, b + i*d, a - c, b - i*d);
// output m = (4*m7 + 7*m4) mod 28.
std::vector<StepCx<float>> second29(const std::vector<StepCx<float>>& Y) {
  std::vector<std::vector<StepCx<float>>> U(4);
  for (int k1 = 0; k1 < 4; ++k1) {
    std::vector<StepCx<float>> col(7);
    for (int j = 0; j < 7; ++j) col[j] = Y[(7 * k1 + 4 * j) % 28];
    U[k1] = seven_point(col, 4);
  }
  std::vector<StepCx<float>> Z(28);
  for (int m7 = 0; m7 < 7; ++m7) {
    const StepCx<float> A = U[0][m7] + U[2][m7], B = U[0][m7] - U[2][m7];
    const StepCx<float> C = U[1][m7] + U[3][m7], D = U[1][m7] - U[3][m7];
    const StepCx<float> z[4] = {A + C, qfxtest::plus_i(B, D), A - C, qfxtest::minus_i(B, D)};
    for (int m4 = 0; m4 < 4; ++m4) Z[(4 * m7 + 7 * m4) % 28] = z[m4];
  }
  return Z;
}

const long double kPi = 3.14159265358979323846264338327950288L;

// The 3-point module of the kernels of 30 and 36 with the plain forward
// root (or w3^2 when `conj`): A = a1 + a2, H = a0 - 0.5*A, V = sin(pi/3)*
// (a1 - a2); outputs a0 + A, H - i*V, H + i*V.
void three_point(StepCx<float> a0, StepCx<float> a1, StepCx<float> a2, StepCx<float> o[3]) {
  const float h = static_cast<float>(qfxtest::sin_ext(kPi / 3));
  const StepCx<float> A = a1 + a2, B = a1 - a2, H = a0 - 0.5f * A, V = h * B;
  o[0] = a0 + A;
  o[1] = qfxtest::minus_i(H, V);
  o[2] = qfxtest::plus_i(H, V);
}

// The second inner DFT of 31, GoodThomas_3x5x2: the 3-point modules over
// the bins (3*i, 3*i + 10, 3*i + 20), then for each of their outputs m3 the
// 10-point module GoodThomas_5x2 over i (the 5-point modules of the kernel
// of 30 on the inputs (2*j5 + 5*j2) mod 10, the 2-point modules over j2);
// output m = (10*m3 + 3*m10) mod 30.
std::vector<StepCx<float>> second31(const std::vector<StepCx<float>>& Y) {
  typedef StepCx<float> C;
  const float c1 = static_cast<float>(qfxtest::cos_ext(2 * kPi / 5)), c2 = static_cast<float>(-qfxtest::cos_ext(4 * kPi / 5));
  const float s1 = static_cast<float>(qfxtest::sin_ext(2 * kPi / 5)), s2 = static_cast<float>(qfxtest::sin_ext(4 * kPi / 5));
  C T[3][10];
  for (int i = 0; i < 10; ++i) {
    C o[3];
    three_point(Y[3 * i], Y[(3 * i + 10) % 30], Y[(3 * i + 20) % 30], o);
    for (int m3 = 0; m3 < 3; ++m3) T[m3][i] = o[m3];
  }
  std::vector<C> Z(30);
  for (int m3 = 0; m3 < 3; ++m3) {
    C F[2][5];
    for (int j2 = 0; j2 < 2; ++j2) {
      C a[5];
      for (int j5 = 0; j5 < 5; ++j5) a[j5] = T[m3][(2 * j5 + 5 * j2) % 10];
      const C p1 = a[1] + a[4], p2 = a[2] + a[3], d1 = a[1] - a[4], d2 = a[3] - a[2];
      const C A1 = a[0] + c1 * p1 - c2 * p2, A2 = a[0] - c2 * p1 + c1 * p2;
      const C B1 = s1 * d1 - s2 * d2, B2 = s2 * d1 + s1 * d2;
      F[j2][0] = a[0] + (p1 + p2);
      F[j2][1] = qfxtest::minus_i(A1, B1);
      F[j2][4] = qfxtest::plus_i(A1, B1);
      F[j2][2] = qfxtest::minus_i(A2, B2);
      F[j2][3] = qfxtest::plus_i(A2, B2);
    }
    for (int k5 = 0; k5 < 5; ++k5)
      for (int k2 = 0; k2 < 2; ++k2) {
        const int m10 = (2 * k5 + 5 * k2) % 10;
        Z[(10 * m3 + 3 * m10) % 30] = k2 == 0 ? F[0][k5] + F[1][k5] : F[0][k5] - F[1][k5];
      }
  }
  return Z;
}

// The second inner DFT of 37, GoodThomas_9x4: in each lane k1 the 9-point
// module CooleyTukey_3x3 with the root w9^4 over the bins (9*k1 + 4*j) mod
// 36 (3-point modules over j = c, c + 3, c + 6, the twiddles w9^4, w9^8,
// w9^8, w9^7, 3-point modules over c, output m + 3*k), then Butterflies_4
// with the plain root over k1 (outputs a + c, b - i*d, a - c, b + i*d);
// output m = (4*m9 + 9*m4) mod 36.
std::vector<StepCx<float>> second37(const std::vector<StepCx<float>>& Y) {
  typedef StepCx<float> C;
  auto twiddle = [](C a, int e) {
    return qfxtest::twiddle(a, static_cast<float>(qfxtest::cos_ext(2 * kPi * e / 9)), static_cast<float>(-qfxtest::sin_ext(2 * kPi * e / 9)));
  };
  C U[4][9];
  for (int k1 = 0; k1 < 4; ++k1) {
    C y[9];
    for (int j = 0; j < 9; ++j) y[j] = Y[(9 * k1 + 4 * j) % 36];
    C Zc[3][3];
    for (int c = 0; c < 3; ++c) three_point(y[c], y[c + 3], y[c + 6], Zc[c]);
    Zc[1][1] = twiddle(Zc[1][1], 4);
    Zc[1][2] = twiddle(Zc[1][2], 8);
    Zc[2][1] = twiddle(Zc[2][1], 8);
    Zc[2][2] = twiddle(Zc[2][2], 7);
    for (int m = 0; m < 3; ++m) {
      C o[3];
      three_point(Zc[0][m], Zc[1][m], Zc[2][m], o);
      for (int k = 0; k < 3; ++k) U[k1][m + 3 * k] = o[k];
    }
  }
  std::vector<C> Z(36);
  for (int m9 = 0; m9 < 9; ++m9) {
    const C A = U[0][m9] + U[2][m9], B = U[0][m9] - U[2][m9];
    const C Cc = U[1][m9] + U[3][m9], D = U[1][m9] - U[3][m9];
    const C z[4] = {A + Cc, qfxtest::minus_i(B, D), A - Cc, qfxtest::plus_i(B, D)};
    for (int m4 = 0; m4 < 4; ++m4) Z[(4 * m9 + 9 * m4) % 36] = z[m4];
  }
  return Z;
}

// RaderComplex written out: A from the kernel of length p - 1 (flag 2) on
// the Rader sequence, the spectrum products bin by bin (the inverse with the
// odd bins negated), x[0] into Y[0], the second inner DFT as written above;
// X[0] = x[0] + A[0], X[g^m mod p] = Z[m].
std::vector<float> rader_steps(int p, const std::vector<float>& x, bool inverse,
                               std::vector<StepCx<float>> (*second)(const std::vector<StepCx<float>>&)) {
  const int n = p - 1;
  const std::vector<int> e = rader_order(p);
  std::vector<float> a(2 * n);
  for (int q = 0; q < n; ++q) {
    a[2 * q] = x[2 * e[q]];
    a[2 * q + 1] = x[2 * e[q] + 1];
  }
  const std::vector<float> Av = run_complex<float>(false, n, a, 2);
  std::vector<StepCx<float>> Y(n);
  for (int k = 0; k < n; ++k) {
    StepCx<float> c = spectrum32(p, k);
    if (inverse && k % 2) c = -c;
    const StepCx<float> A{Av[2 * k], Av[2 * k + 1]};
    Y[k] = {A.re * c.re - A.im * c.im, A.re * c.im + A.im * c.re};
  }
  Y[0] = StepCx<float>{x[0], x[1]} + Y[0];
  const std::vector<StepCx<float>> Z = second(Y);
  std::vector<float> out(2 * p);
  out[0] = x[0] + Av[0];
  out[1] = x[1] + Av[1];
  for (int m = 0; m < n; ++m) {
    out[2 * e[m]] = Z[m].re;
    out[2 * e[m] + 1] = Z[m].im;
  }
  return out;
}

TEST(WrittenSteps, RaderComplexInBothDirections) {
  const struct {
    int p;
    std::vector<StepCx<float>> (*second)(const std::vector<StepCx<float>>&);
  } forms[] = {{29, second29}, {31, second31}, {37, second37}};
  for (const auto& f : forms) {
    if (!qfxtest::is_built(name(false, f.p, true))) continue;
    for (unsigned seed : {11u, 12u, 13u})
      for (bool inverse : {false, true}) {
        const std::vector<float> x = interleaved_input<float>(f.p, 100 * f.p + seed);
        const std::vector<float> want = rader_steps(f.p, x, inverse, f.second);
        const std::vector<float> got = run_complex<float>(inverse, f.p, x, inverse ? 1 : 2);
        for (int i = 0; i < 2 * f.p; ++i)
          EXPECT_TRUE(same_bits(got[i], want[i])) << name(inverse, f.p, true) << " seed " << seed << " scalar " << i;
      }
  }
}

}  // namespace
