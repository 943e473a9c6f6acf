// Complex DFT kernels of the lengths 55, 56, 60 and 63: the exact values and
// bit relations their documentation states (the scale values, an impulse,
// zero and constant inputs, the inverse as the forward kernel with every
// root conjugated), and every output against the written steps of each
// form, bit for bit: for the single-precision 60-point form the 4-point
// stage and the twiddles written out and the 15-point stage taken from the
// 15-point kernel itself, lane by lane, as the Rader kernel of 61 nests it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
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

using qfxtest::complex_input;
using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::same_bits;
using qfxtest::scale_family;
using qfxtest::ScaleFamily;

template <class T>
using Cx = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;

template <class T>
std::string label(bool inverse, int n) {
  return qfxtest::complex_dft_name(inverse, n, sizeof(T) == 4);
}

const long double kPi = 3.141592653589793238462643383279502884L;
template <class T>
T cos2pi(long m, long n) {
  return static_cast<T>(qfxtest::cos_ext(2 * kPi * (m % n) / n));
}
template <class T>
T sin2pi(long m, long n) {
  return static_cast<T>(qfxtest::sin_ext(2 * kPi * (m % n) / n));
}

struct Kernel {
  int n;
  bool f32;
};
const Kernel kKernels[] = {{55, true}, {55, false}, {56, true}, {56, false}, {60, true}, {60, false}, {63, true}, {63, false}};
std::string kernel_name(const ::testing::TestParamInfo<Kernel>& i) {
  return std::to_string(i.param.n) + (i.param.f32 ? "_32fc" : "_64fc");
}

class CompositeIII : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(CompositeIII, ImpulseGivesTheScaleAndPositiveZero) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(CompositeIII, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 700 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 700 + GetParam().n);
}

template <class T>
void zero_input(int n) {
  // +0.0 in every part gives +0.0 in every part, both directions, every flag.
  const std::vector<T> x(2 * n, T(+0.0));
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int i = 0; i < 2 * n; ++i)
        EXPECT_TRUE(same_bits(y[i], T(+0.0))) << label<T>(inverse, n) << " flag " << flag << " scalar " << i;
    }
}

TEST_P(CompositeIII, ZeroInputGivesPositiveZeroEverywhere) {
  if (GetParam().f32) zero_input<float>(GetParam().n);
  else zero_input<double>(GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CompositeIII, ::testing::ValuesIn(kKernels), kernel_name);

// ---------------------------------------------------------------- forward and inverse

// Flags that select the same scale in the two families.
const std::array<std::array<int32_t, 2>, 4> kSameScale = {{{2, 1}, {1, 2}, {4, 4}, {8, 8}}};

template <class T>
void conjugate_identity(int n) {
  // The inverse of x equals the complex conjugate of the forward transform
  // of the conjugate of x, bit for bit, under flags of the same scale
  // (random inputs: no sum cancels to an exact zero).
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = interleaved_input<T>(n, 40 * seed + n);
    std::vector<T> xc = x;
    for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
    for (const auto& fl : kSameScale) {
      const std::vector<T> f = run_complex<T>(false, n, xc, fl[0]), b = run_complex<T>(true, n, x, fl[1]);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(b[2 * k], f[2 * k])) << label<T>(true, n) << " flag " << fl[1] << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(b[2 * k + 1], T(-f[2 * k + 1])))
            << label<T>(true, n) << " flag " << fl[1] << " Im X[" << k << "]";
      }
    }
  }
}

TEST(ConjugatedRoots, InverseIsTheConjugatedForwardOfTheConjugatedInput) {
  for (int n : {56, 60, 63}) {
    conjugate_identity<float>(n);
    conjugate_identity<double>(n);
  }
}

TEST(ConjugatedRoots, DoubleInverseIsTheForwardOutputAtTheMirroredIndex) {
  // GoodThomas_11x5, _7x8 and _7x9 with every root conjugated form the same sums:
  // inverse output k is forward output (N - k) mod N, bit for bit.
  for (int n : {55, 56, 63})
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<double> x = interleaved_input<double>(n, 560 + seed);
      for (const auto& fl : kSameScale) {
        const std::vector<double> f = run_complex<double>(false, n, x, fl[0]), b = run_complex<double>(true, n, x, fl[1]);
        for (int k = 0; k < n; ++k)
          for (int part = 0; part < 2; ++part)
            EXPECT_TRUE(same_bits(b[2 * k + part], f[2 * ((n - k) % n) + part]))
                << label<double>(true, n) << " flag " << fl[1] << " X[" << k << "] part " << part;
      }
    }
}

TEST(Length56, DoubleImpulseAtOneGivesExactQuarterAndEighthTurns) {
  // x[1] = 1, flag 8: X[14] = -i and X[42] = +i with real parts +0.0 (the
  // inverse the other way round), X[7] = sqrt(1/2)*(1 -/+ i).
  std::vector<double> x(112, 0.0);
  x[2] = 1;
  const double h = 0.7071067811865476;
  for (bool inverse : {false, true}) {
    const std::vector<double> y = run_complex<double>(inverse, 56, x, 8);
    const double sg = inverse ? 1.0 : -1.0;
    EXPECT_TRUE(same_bits(y[28], +0.0)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[29], sg)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[84], +0.0)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[85], -sg)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[14], h)) << label<double>(inverse, 56);
    EXPECT_TRUE(same_bits(y[15], sg * h)) << label<double>(inverse, 56);
  }
}

// ---------------------------------------------------------------- written steps

// Every output of a kernel at every flag against the steps' unscaled
// outputs `want`, scaled once.
template <class T>
void expect_steps(bool inverse, int n, const std::vector<Cx<T>>& x, const std::vector<Cx<T>>& want) {
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
    const std::vector<T> got = run_complex<T>(inverse, n, interleaved(x), flag);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(same_bits(got[2 * k], static_cast<T>(want[k].re * s)))
          << label<T>(inverse, n) << " flag " << flag << " Re X[" << k << "]";
      EXPECT_TRUE(same_bits(got[2 * k + 1], static_cast<T>(want[k].im * s)))
          << label<T>(inverse, n) << " flag " << flag << " Im X[" << k << "]";
    }
  }
}

// The 7-point module of both 56-point kernels: Y0 and the plain cosine and
// sine sums A[j], B[j] (j = 1..3), plain output j = A - i*B, 7 - j = A + i*B.
template <class T>
struct Seven {
  Cx<T> y0, A[4], B[4];
  // Output k of the module with the root w7^r.
  Cx<T> out(int r, int k) const {
    const int j = r * k % 7;
    if (j == 0) return y0;
    return j <= 3 ? minus_i(A[j], B[j]) : plus_i(A[7 - j], B[7 - j]);
  }
};
template <class T>
Seven<T> seven(const Cx<T> y[7]) {
  const T c1 = cos2pi<T>(1, 7), c2 = -cos2pi<T>(2, 7), c3 = -cos2pi<T>(3, 7);
  const T s1 = sin2pi<T>(1, 7), s2 = sin2pi<T>(2, 7), s3 = sin2pi<T>(3, 7);
  const Cx<T> t1 = y[1] + y[6], t2 = y[2] + y[5], t3 = y[3] + y[4];
  const Cx<T> d1 = y[1] - y[6], d2 = y[2] - y[5], d3 = y[3] - y[4];
  Seven<T> m;
  m.y0 = ((t2 + t3) + t1) + y[0];
  m.A[1] = ((y[0] + c1 * t1) - c2 * t2) - c3 * t3;
  m.A[2] = ((y[0] - c2 * t1) - c3 * t2) + c1 * t3;
  m.A[3] = ((y[0] - c3 * t1) + c1 * t2) - c2 * t3;
  m.B[1] = (s1 * d1 + s2 * d2) + s3 * d3;
  m.B[2] = s2 * d1 - (s3 * d2 + s1 * d3);
  m.B[3] = (s3 * d1 - s1 * d2) + s2 * d3;
  return m;
}

// Length 56, single precision: in each subsequence c the two 7-point
// modules (root w7^2, inverse w7^5) and the 2-point modules give D_c[k];
// the twiddles w56^(c*k) as full products (bin 0 by 1 and 0; c = 0 by 1
// alone), Butterflies_4 over c: X[k + 14q].
std::vector<Cx<float>> steps56_32(bool inverse, const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  const int r = inverse ? 5 : 2;
  C T[4][14];
  for (int c = 0; c < 4; ++c) {
    C y0[7], y1[7];
    for (int m = 0; m < 7; ++m) {
      y0[m] = x[c + 8 * m];
      y1[m] = x[c + (28 + 8 * m) % 56];
    }
    const Seven<float> a = seven(y0), b = seven(y1);
    for (int k1 = 0; k1 < 7; ++k1) {
      const C u = a.out(r, k1), v = b.out(r, k1);
      T[c][2 * k1 % 14] = u + v;
      T[c][(2 * k1 + 7) % 14] = u - v;
    }
    if (c == 0) continue;
    for (int k = 0; k < 14; ++k) {
      const float sn = sin2pi<float>(c * k, 56);
      T[c][k] = qfxtest::twiddle(T[c][k], cos2pi<float>(c * k, 56) + 0.0f, (inverse ? sn : -sn) + 0.0f);
    }
  }
  for (int k = 12; k < 14; ++k) T[0][k] = C{T[0][k].re * 1.0f, T[0][k].im * 1.0f};
  std::vector<C> X(56);
  for (int k = 0; k < 14; ++k) {
    const C u0 = T[0][k] + T[2][k], u1 = T[0][k] - T[2][k], u2 = T[1][k] + T[3][k], u3 = T[1][k] - T[3][k];
    X[k] = u0 + u2;
    X[k + 28] = u0 - u2;
    X[k + 14] = inverse ? plus_i(u1, u3) : minus_i(u1, u3);
    X[k + 42] = inverse ? minus_i(u1, u3) : plus_i(u1, u3);
  }
  return X;
}

TEST(WrittenSteps, SinglePrecision56BothDirections) {
  for (bool inverse : {false, true})
    for (unsigned seed : {5u, 6u, 7u}) {
      const std::vector<Cx<float>> x = complex_input<float>(56, 560 * seed);
      expect_steps<float>(inverse, 56, x, steps56_32(inverse, x));
    }
}

// Length 56, double precision, forward: the 7-point modules of the rows b
// (root w7), the 8-point cosine and sine sums of the seven sequences, and
// the output pairs P +/- i*Q.
std::vector<Cx<double>> forward56_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.7071067811865476;
  Seven<double> row[8];
  for (int b = 0; b < 8; ++b) {
    C y[7];
    for (int a = 0; a < 7; ++a) y[a] = x[(8 * a + 7 * b) % 56];
    row[b] = seven(y);
  }
  // Cosine sums C[0..4] and sine sums S[1..3] of a sequence over b.
  struct Eight {
    C c[5], s[4];
    C cos(int q) const { return c[q <= 4 ? q : 8 - q]; }
    C sin(int q) const { return q == 0 || q == 4 ? C{0, 0} : q < 4 ? s[q] : -s[8 - q]; }
  };
  auto eight = [&](auto get) {
    C u[4], e[4];
    for (int c = 0; c < 4; ++c) {
      u[c] = get(c) + get(c + 4);
      e[c] = get(c) - get(c + 4);
    }
    const C t1 = h * e[1], t3 = h * e[3];
    Eight r;
    r.c[0] = (u[0] + u[2]) + (u[1] + u[3]);
    r.c[4] = (u[0] + u[2]) - (u[1] + u[3]);
    r.c[2] = u[0] - u[2];
    r.s[2] = u[1] - u[3];
    r.c[1] = e[0] + (t1 - t3);
    r.c[3] = e[0] - (t1 - t3);
    r.s[1] = e[2] + (t1 + t3);
    r.s[3] = (t1 + t3) - e[2];
    return r;
  };
  std::vector<C> X(56);
  const Eight a0 = eight([&](int b) { return row[b].y0; });
  for (int q = 0; q < 8; ++q) X[7 * q] = plus_i(a0.cos(q), a0.sin(q));
  for (int a = 1; a <= 3; ++a) {
    const Eight A = eight([&](int b) { return row[b].A[a]; }), B = eight([&](int b) { return row[b].B[a]; });
    for (int q = 0; q < 8; ++q) {
      const int k = (8 * a + 7 * q) % 56;
      const C P = q == 0 || q == 4 ? A.cos(q) : A.cos(q) + B.sin(q);
      const C Q = q == 0 || q == 4 ? -B.cos(q) : A.sin(q) - B.cos(q);
      X[k] = plus_i(P, Q);
      X[56 - k] = minus_i(P, Q);
    }
  }
  return X;
}

TEST(WrittenSteps, DoublePrecision56Forward) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<double>> x = complex_input<double>(56, 570 * seed);
    expect_steps<double>(false, 56, x, forward56_steps64(x));
  }
}

// Length 63, single precision: CooleyTukey_3x3 with the root W = w9^7
// (inverse w9^2) on every column, the twiddles W, W^2, W^2, W^4 as full
// products, then the 7-point modules (root w7^2, inverse w7^5) on the rows.
std::vector<Cx<float>> steps63_32(bool inverse, const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  const float h = sin2pi<float>(1, 6);
  auto three = [&](C a0, C a1, C a2, C o[3]) {
    const C p = a1 + a2, q = a1 - a2, t = a0 - 0.5f * p, v = h * q;
    o[0] = a0 + p;
    o[1] = inverse ? plus_i(t, v) : minus_i(t, v);
    o[2] = inverse ? minus_i(t, v) : plus_i(t, v);
  };
  auto w = [&](C a, int e) {
    const float sn = sin2pi<float>(7 * e, 9);
    return qfxtest::twiddle(a, cos2pi<float>(7 * e, 9), inverse ? sn : -sn);
  };
  C Y[7][9];
  for (int n2 = 0; n2 < 7; ++n2) {
    C A[3][3];
    for (int c = 0; c < 3; ++c) {
      const C* y0 = &x[0];
      three(y0[(7 * c + 9 * n2) % 63], y0[(7 * (c + 3) + 9 * n2) % 63], y0[(7 * (c + 6) + 9 * n2) % 63], A[c]);
    }
    A[1][1] = w(A[1][1], 1);
    A[1][2] = w(A[1][2], 2);
    A[2][1] = w(A[2][1], 2);
    A[2][2] = w(A[2][2], 4);
    for (int a = 0; a < 3; ++a) {
      C o[3];
      three(A[0][a], A[1][a], A[2][a], o);
      for (int b = 0; b < 3; ++b) Y[n2][a + 3 * b] = o[b];
    }
  }
  std::vector<C> X(63);
  for (int k1 = 0; k1 < 9; ++k1) {
    C z[7];
    for (int n2 = 0; n2 < 7; ++n2) z[n2] = Y[n2][k1];
    const Seven<float> m = seven(z);
    for (int k2 = 0; k2 < 7; ++k2) X[(7 * k1 + 9 * k2) % 63] = m.out(inverse ? 5 : 2, k2);
  }
  return X;
}

TEST(WrittenSteps, SinglePrecision63BothDirections) {
  for (bool inverse : {false, true})
    for (unsigned seed : {5u, 6u, 7u}) {
      const std::vector<Cx<float>> x = complex_input<float>(63, 630 * seed);
      expect_steps<float>(inverse, 63, x, steps63_32(inverse, x));
    }
}

// Length 63, double precision, forward: the 7-point modules of the columns
// (root w7^2) give T, P_k, S_k; CooleyTukey_3x3 (root w9^7) on each gives
// the cosine parts C[0..4] and sine parts Q[1..4]; the joining step.
std::vector<Cx<double>> forward63_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.8660254037844386, t1 = 0.17364817766693036, t2 = 0.984807753012208;
  const double t3 = 0.3420201433256687, t4 = 0.9396926207859084;
  C col[7][9];  // T, P1, S1, P2, S2, P3, S3 over b
  for (int b = 0; b < 9; ++b) {
    C y[7];
    for (int a = 0; a < 7; ++a) y[a] = x[(9 * a + 7 * b) % 63];
    const Seven<double> m = seven(y);
    col[0][b] = m.y0;
    for (int k = 1; k <= 3; ++k) {
      const int j = 2 * k % 7;
      col[2 * k - 1][b] = j <= 3 ? m.A[j] : m.A[7 - j];
      col[2 * k][b] = j <= 3 ? m.B[j] : -m.B[7 - j];
    }
  }
  struct Nine {
    C c[5], q[5];
    C cos(int k) const { return c[k <= 4 ? k : 9 - k]; }
    C sin(int k) const { return k == 0 ? C{0, 0} : k <= 4 ? q[k] : -q[9 - k]; }
  };
  C iq3{0, 0};  // h*(u1 - u2) of the sums
  auto nine = [&](const C* Z, bool sums) {
    C u[3], m[3], e[3];
    for (int c = 0; c < 3; ++c) {
      u[c] = Z[c] + (Z[c + 3] + Z[c + 6]);
      m[c] = Z[c] - 0.5 * (Z[c + 3] + Z[c + 6]);
      e[c] = h * (Z[c + 3] - Z[c + 6]);
    }
    const C r1 = t1 * m[1] + t2 * e[1], q1 = t2 * m[1] - t1 * e[1];
    const C r2 = t3 * e[2] - t4 * m[2], q2 = t3 * m[2] + t4 * e[2];
    Nine n;
    n.c[0] = u[0] + (u[1] + u[2]);
    n.c[3] = u[0] - 0.5 * (u[1] + u[2]);
    n.q[3] = h * (u[1] - u[2]);
    if (sums) iq3 = n.q[3];
    n.c[1] = m[0] + (r1 + r2);
    n.q[1] = e[0] - (q1 + q2);
    const C mm = m[0] - 0.5 * (r1 + r2), g = e[0] + 0.5 * (q1 + q2);
    n.c[4] = mm + h * (q1 - q2);
    n.c[2] = mm - h * (q1 - q2);
    n.q[4] = g + h * (r1 - r2);
    n.q[2] = h * (r1 - r2) - g;
    return n;
  };
  std::vector<C> X(63);
  const Nine T = nine(col[0], true);
  X[0] = T.c[0];
  for (int k2 = 1; k2 <= 4; ++k2) {
    X[7 * k2] = minus_i(T.c[k2], T.q[k2]);
    X[63 - 7 * k2] = plus_i(T.c[k2], T.q[k2]);
  }
  for (int k1 = 1; k1 <= 3; ++k1) {
    const Nine P = nine(col[2 * k1 - 1], false), S = nine(col[2 * k1], false);
    for (int k2 = 0; k2 < 9; ++k2) {
      const int K = (9 * k1 + 7 * k2) % 63;
      const C A = k2 == 0 ? P.cos(0) : P.cos(k2) - S.sin(k2), B = k2 == 0 ? S.cos(0) : P.sin(k2) + S.cos(k2);
      X[K] = minus_i(A, B);
      X[63 - K] = plus_i(A, B);
    }
  }
  return X;
}

TEST(WrittenSteps, DoublePrecision63Forward) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<double>> x = complex_input<double>(63, 640 * seed);
    expect_steps<double>(false, 63, x, forward63_steps64(x));
  }
}

template <class T>
void non_finite_63() {
  // A NaN or an infinity in one input element makes every output
  // non-finite (a NaN one: every output NaN in single precision).
  for (int at : {0, 1, 31, 62})
    for (T bad : {std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::infinity()}) {
      std::vector<T> x = interleaved_input<T>(63, 6300 + at);
      x[2 * at + 1] = bad;
      for (bool inverse : {false, true}) {
        const std::vector<T> y = run_complex<T>(inverse, 63, x, 2);
        for (int k = 0; k < 63; ++k) {
          const bool finite = std::isfinite(y[2 * k]) && std::isfinite(y[2 * k + 1]);
          EXPECT_FALSE(finite) << label<T>(inverse, 63) << " input " << at << " X[" << k << "]";
          if (sizeof(T) == 4 && std::isnan(bad))
            EXPECT_TRUE(std::isnan(y[2 * k]) || std::isnan(y[2 * k + 1])) << label<T>(inverse, 63) << " X[" << k << "]";
        }
      }
    }
}

TEST(Length63, NonFiniteInputReachesEveryOutput) {
  non_finite_63<float>();
  non_finite_63<double>();
}

// The plain 5-point sums of the 55-point kernels (d2 = y3 - y2): Y0, A[j],
// B[j]; plain output j = A - i*B, 5 - j = A + i*B.
template <class T>
struct Five {
  Cx<T> y0, A[3], B[3];
  Cx<T> out(int r, int k) const {
    const int j = r * k % 5;
    if (j == 0) return y0;
    return j <= 2 ? minus_i(A[j], B[j]) : plus_i(A[5 - j], B[5 - j]);
  }
};
template <class T>
Five<T> five(const Cx<T> y[5]) {
  const T c1 = cos2pi<T>(1, 5), c2 = -cos2pi<T>(2, 5), s1 = sin2pi<T>(1, 5), s2 = sin2pi<T>(2, 5);
  const Cx<T> t1 = y[1] + y[4], t2 = y[2] + y[3], d1 = y[1] - y[4], d2 = y[3] - y[2];
  Five<T> f;
  f.y0 = y[0] + (t1 + t2);
  f.A[1] = (y[0] + c1 * t1) - c2 * t2;
  f.A[2] = (y[0] - c2 * t1) + c1 * t2;
  f.B[1] = s1 * d1 - s2 * d2;
  f.B[2] = s2 * d1 + s1 * d2;
  return f;
}

// The plain 11-point sums of the forward 55-point kernels: Y0, A[j], B[j]
// (the sums written for -B1, -B2, -B4, -B5 negated exactly).
template <class T>
struct Eleven {
  Cx<T> y0, A[6], B[6];
  Cx<T> out(int r, int k) const {
    const int j = r * k % 11;
    if (j == 0) return y0;
    return j <= 5 ? minus_i(A[j], B[j]) : plus_i(A[11 - j], B[11 - j]);
  }
};
template <class T>
Eleven<T> eleven(const Cx<T> y[11]) {
  T c[6], sn[6];
  for (int m = 1; m <= 5; ++m) {
    c[m] = std::fabs(cos2pi<T>(m, 11));
    sn[m] = sin2pi<T>(m, 11);
  }
  Cx<T> t[6];
  for (int j = 1; j <= 5; ++j) t[j] = y[j] + y[11 - j];
  const Cx<T> d1 = y[1] - y[10], d3 = y[3] - y[8], e5 = y[6] - y[5], e4 = y[7] - y[4], e2 = y[9] - y[2];
  Eleven<T> e;
  e.y0 = y[0] + (t[1] + (t[5] + (t[3] + (t[4] + t[2]))));
  e.A[1] = c[1] * t[1] + y[0] - c[5] * t[5] - c[3] * t[3] - c[4] * t[4] + c[2] * t[2];
  e.A[2] = c[2] * t[1] + c[1] * t[5] + y[0] - c[5] * t[3] - c[3] * t[4] - c[4] * t[2];
  e.A[3] = y[0] - c[3] * t[1] - c[4] * t[5] + (c[2] * t[3] + c[1] * t[4]) - c[5] * t[2];
  e.A[4] = y[0] - c[4] * t[1] + (c[2] * t[5] + c[1] * t[3]) - c[5] * t[4] - c[3] * t[2];
  e.A[5] = y[0] - c[5] * t[1] - c[3] * t[5] - c[4] * t[3] + (c[2] * t[4] + c[1] * t[2]);
  e.B[1] = -(sn[5] * e5 - sn[1] * d1 - sn[3] * d3 + (sn[4] * e4 + sn[2] * e2));
  e.B[2] = -(sn[5] * d3 - (sn[2] * d1 + sn[1] * e5) - sn[3] * e4 + sn[4] * e2);
  e.B[3] = sn[3] * d1 - sn[4] * e5 - sn[2] * d3 - sn[1] * e4 + sn[5] * e2;
  e.B[4] = -(sn[5] * e4 - (sn[4] * d1 + (sn[2] * e5 + sn[1] * d3)) - sn[3] * e2);
  e.B[5] = -(sn[3] * e5 - sn[5] * d1 - sn[4] * d3 - sn[2] * e4 - sn[1] * e2);
  return e;
}

// Length 55, single precision, forward: the 5-point modules (root w5) on
// the columns, every output whole, then the 11-point modules (root w11^5).
std::vector<Cx<float>> forward55_steps32(const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  C Y[11][5];
  for (int n2 = 0; n2 < 11; ++n2) {
    C y[5];
    for (int n1 = 0; n1 < 5; ++n1) y[n1] = x[(11 * n1 + 5 * n2) % 55];
    const Five<float> f = five(y);
    for (int k1 = 0; k1 < 5; ++k1) Y[n2][k1] = f.out(1, k1);
  }
  std::vector<C> X(55);
  for (int k1 = 0; k1 < 5; ++k1) {
    C z[11];
    for (int n2 = 0; n2 < 11; ++n2) z[n2] = Y[n2][k1];
    const Eleven<float> e = eleven(z);
    for (int k2 = 0; k2 < 11; ++k2) X[(11 * k1 + 5 * k2) % 55] = e.out(5, k2);
  }
  return X;
}

// Length 55, double precision, forward: the 11-point modules (root w11^5)
// give T, C_u, S_u of every column; the 5-point modules (root w5) on T and
// on C_u and S_u; P = Cc - Ss, Q = Cs + Sc and the mirrored P', Q'.
std::vector<Cx<double>> forward55_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  C T[5], Cu[6][5], Su[6][5];
  for (int b = 0; b < 5; ++b) {
    C y[11];
    for (int a = 0; a < 11; ++a) y[a] = x[(5 * a + 11 * b) % 55];
    const Eleven<double> e = eleven(y);
    T[b] = e.y0;
    for (int u = 1; u <= 5; ++u) {
      const int j = 5 * u % 11;
      Cu[u][b] = j <= 5 ? e.A[j] : e.A[11 - j];
      Su[u][b] = j <= 5 ? e.B[j] : -e.B[11 - j];
    }
  }
  std::vector<C> X(55);
  const Five<double> t = five(T);
  for (int v = 0; v < 5; ++v) X[11 * v] = t.out(1, v);
  for (int u = 1; u <= 5; ++u) {
    const Five<double> c = five(Cu[u]), s = five(Su[u]);
    X[5 * u] = minus_i(c.y0, s.y0);
    X[55 - 5 * u] = plus_i(c.y0, s.y0);
    for (int v = 1; v <= 2; ++v) {
      const int k = (5 * u + 11 * v) % 55, kk = (5 * u + 11 * (5 - v)) % 55;
      const C P = c.A[v] - s.B[v], Q = c.B[v] + s.A[v], P2 = c.A[v] + s.B[v], Q2 = c.B[v] - s.A[v];
      X[k] = minus_i(P, Q);
      X[55 - k] = plus_i(P, Q);
      X[kk] = plus_i(P2, Q2);
      X[55 - kk] = minus_i(P2, Q2);
    }
  }
  return X;
}

TEST(WrittenSteps, Forward55InBothPrecisions) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<float>> xf = complex_input<float>(55, 550 * seed);
    expect_steps<float>(false, 55, xf, forward55_steps32(xf));
    const std::vector<Cx<double>> xd = complex_input<double>(55, 551 * seed);
    expect_steps<double>(false, 55, xd, forward55_steps64(xd));
  }
}

template <class T>
void constant_input(int n) {
  // 1 + 0i everywhere: X[0] = N*s exactly and every other output zero
  // within rounding.
  std::vector<T> x(2 * n, T(0));
  for (int j = 0; j < n; ++j) x[2 * j] = 1;
  const double tol = sizeof(T) == 4 ? 2e-6 : 1e-14;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(n) * s))) << label<T>(inverse, n) << " flag " << flag;
      EXPECT_EQ(y[1], T(0)) << label<T>(inverse, n) << " flag " << flag;
      for (int i = 2; i < 2 * n; ++i) EXPECT_LE(std::fabs(y[i]), tol * n) << label<T>(inverse, n) << " scalar " << i;
    }
}

TEST_P(CompositeIII, ConstantInputGivesNTimesTheScaleInTheSum) {
  if (GetParam().f32) constant_input<float>(GetParam().n);
  else constant_input<double>(GetParam().n);
}

// Length 60, single precision: Butterflies_4 on x[c + 15j], the twiddles
// w60^(c*k1) (conjugated in the inverse) as full products in every lane,
// c = 0 alone not multiplied; then in every lane k1 the 15-point kernel of
// the same direction, unscaled (flag 8), on the fifteen twiddled values:
// X[k1 + 4*k2] is its output k2.
std::vector<Cx<float>> steps60_32(bool inverse, const std::vector<Cx<float>>& x) {
  typedef Cx<float> C;
  C Y[15][4];
  for (int c = 0; c < 15; ++c) {
    const C p = x[c] + x[c + 30], q = x[c] - x[c + 30], r = x[c + 15] + x[c + 45], t = x[c + 15] - x[c + 45];
    Y[c][0] = p + r;
    Y[c][2] = p - r;
    Y[c][1] = inverse ? plus_i(q, t) : minus_i(q, t);
    Y[c][3] = inverse ? minus_i(q, t) : plus_i(q, t);
    if (c == 0) continue;
    for (int k1 = 0; k1 < 4; ++k1) {
      const float sn = sin2pi<float>(c * k1, 60);
      Y[c][k1] = qfxtest::twiddle(Y[c][k1], cos2pi<float>(c * k1, 60) + 0.0f, (inverse ? sn : -sn) + 0.0f);
    }
  }
  std::vector<C> X(60);
  for (int k1 = 0; k1 < 4; ++k1) {
    std::vector<C> y(15);
    for (int c = 0; c < 15; ++c) y[c] = Y[c][k1];
    const std::vector<float> z = run_complex<float>(inverse, 15, interleaved(y), 8);
    for (int k2 = 0; k2 < 15; ++k2) X[k1 + 4 * k2] = C{z[2 * k2], z[2 * k2 + 1]};
  }
  return X;
}

TEST(WrittenSteps, SinglePrecision60NestsThe15PointKernelLaneByLane) {
  for (bool inverse : {false, true})
    for (unsigned seed : {5u, 6u, 7u}) {
      const std::vector<Cx<float>> x = complex_input<float>(60, 610 * seed);
      expect_steps<float>(inverse, 60, x, steps60_32(inverse, x));
    }
}

// Length 60, double precision, forward: the 3-point modules T, P, Q; the
// 5-point modules over n2 (RaderWinograd_5 on T, DirectSymmetric_5 on P and
// Q); the fifteen columns (k1, k2) as R + i*J; Butterflies_4 over n3 on R
// and J apart; X = R + i*J.
std::vector<Cx<double>> forward60_steps64(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.8660254037844386, sa = 0.9510565162951535, sb = 0.5877852522924731;
  const double rt5q = 0.5590169943749475, cb = 0.8090169943749475, ca = 0.30901699437494745;
  C R[4][3][5], J[4][3][5];  // [n3][k1][k2]
  for (int n3 = 0; n3 < 4; ++n3) {
    C T[5], P[5], Q[5];
    for (int n2 = 0; n2 < 5; ++n2) {
      const int c = (12 * n2 + 15 * n3) % 60;
      const C a = x[c], b = x[(c + 20) % 60], d = x[(c + 40) % 60];
      T[n2] = a + (b + d);
      P[n2] = a - 0.5 * (b + d);
      Q[n2] = h * (b - d);
    }
    struct Five {
      C sum, A[3], B[3];
    };
    auto five = [&](const C* y, bool winograd) {
      const C e1 = y[1] + y[4], e2 = y[2] + y[3], o1 = y[1] - y[4], o2 = y[2] - y[3];
      Five f;
      f.sum = y[0] + (e1 + e2);
      if (winograd) {
        const C m0 = y[0] - 0.25 * (e1 + e2), m1 = rt5q * (e1 - e2);
        f.A[1] = m0 - m1;
        f.A[2] = m0 + m1;
      } else {
        f.A[1] = (y[0] - cb * e1) + ca * e2;
        f.A[2] = (y[0] + ca * e1) - cb * e2;
      }
      f.B[1] = sb * o1 - sa * o2;
      f.B[2] = -(sa * o1 + sb * o2);
      return f;
    };
    const Five t = five(T, true), p = five(P, false), q = five(Q, false);
    const C zero{0, 0};
    R[n3][0][0] = t.sum;
    J[n3][0][0] = zero;
    R[n3][1][0] = R[n3][2][0] = p.sum;
    J[n3][1][0] = q.sum;
    J[n3][2][0] = -q.sum;
    for (int k2 = 1; k2 <= 2; ++k2) {
      R[n3][0][k2] = R[n3][0][5 - k2] = t.A[k2];
      J[n3][0][k2] = -t.B[k2];
      J[n3][0][5 - k2] = t.B[k2];
      R[n3][1][k2] = R[n3][2][5 - k2] = p.A[k2] + q.B[k2];
      J[n3][1][k2] = q.A[k2] - p.B[k2];
      J[n3][2][5 - k2] = -(q.A[k2] - p.B[k2]);
      R[n3][1][5 - k2] = R[n3][2][k2] = p.A[k2] - q.B[k2];
      J[n3][1][5 - k2] = q.A[k2] + p.B[k2];
      J[n3][2][k2] = -(q.A[k2] + p.B[k2]);
    }
  }
  std::vector<C> X(60);
  for (int k1 = 0; k1 < 3; ++k1)
    for (int k2 = 0; k2 < 5; ++k2) {
      auto at = [&](C (*v)[3][5], int n3) { return v[n3][k1][k2]; };
      const C pR = at(R, 0) + at(R, 2), qR = at(R, 0) - at(R, 2), rR = at(R, 1) + at(R, 3), tR = at(R, 1) - at(R, 3);
      const C pJ = at(J, 0) + at(J, 2), qJ = at(J, 0) - at(J, 2), rJ = at(J, 1) + at(J, 3), tJ = at(J, 1) - at(J, 3);
      const C out[4][2] = {{pR + rR, pJ + rJ}, {qR - tJ, qJ + tR}, {pR - rR, pJ - rJ}, {qR + tJ, qJ - tR}};
      for (int k3 = 0; k3 < 4; ++k3) X[(20 * k1 + 12 * k2 + 15 * k3) % 60] = plus_i(out[k3][0], out[k3][1]);
    }
  return X;
}

TEST(WrittenSteps, DoublePrecision60Forward) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<double>> x = complex_input<double>(60, 620 * seed);
    expect_steps<double>(false, 60, x, forward60_steps64(x));
  }
}

template <class T>
void constant_input_60() {
  // 1 + 0i everywhere: X[0] = 60*s exactly and every other output exactly
  // zero (the rounded module constants cancel exactly on equal inputs).
  std::vector<T> x(120, T(0));
  for (int j = 0; j < 60; ++j) x[2 * j] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 60);
      const std::vector<T> y = run_complex<T>(inverse, 60, x, flag);
      EXPECT_TRUE(same_bits(y[0], static_cast<T>(T(60) * s))) << label<T>(inverse, 60) << " flag " << flag;
      EXPECT_TRUE(same_bits(y[1], T(+0.0))) << label<T>(inverse, 60) << " flag " << flag;
      for (int i = 2; i < 120; ++i) EXPECT_EQ(y[i], T(0)) << label<T>(inverse, 60) << " flag " << flag << " scalar " << i;
    }
}

TEST(Length60, ConstantInputGivesSixtyTimesTheScaleAndZerosElsewhere) {
  constant_input_60<float>();
  constant_input_60<double>();
}

TEST(Length60, AlternatingSumIsTheMiddleOutput) {
  // X[30] = s*(x[0] - x[1] + x[2] - ... - x[59]) within double rounding.
  const std::vector<double> x = interleaved_input<double>(60, 6060);
  long double re = 0, im = 0;
  for (int j = 0; j < 60; ++j) {
    re += (j % 2 ? -1 : 1) * static_cast<long double>(x[2 * j]);
    im += (j % 2 ? -1 : 1) * static_cast<long double>(x[2 * j + 1]);
  }
  for (bool inverse : {false, true}) {
    const std::vector<double> y = run_complex<double>(inverse, 60, x, 8);
    EXPECT_NEAR(y[60], static_cast<double>(re), 1e-13);
    EXPECT_NEAR(y[61], static_cast<double>(im), 1e-13);
  }
}

}  // namespace
