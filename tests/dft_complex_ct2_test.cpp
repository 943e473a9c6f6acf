// Complex DFT kernels of lengths 18 and 24: CooleyTukey_6x3 and
// CooleyTukey_4x6 (around GoodThomas_3x2, full twiddle vectors) in single
// precision, GoodThomas_9x2 over CooleyTukey_3x3 and GoodThomas_8x3 over
// CooleyTukey_2x4 in double precision. The exact values and zero signs their
// documentation states, a pure tone, the scale step, the relations between
// the forward and the inverse kernels, and every output against the written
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

using qfxtest::same_bits;
using qfxtest::ScaleFamily;

using qfxtest::scale_family;

template <class T>
std::string label(bool inverse, int n) {
  return qfxtest::complex_dft_name(inverse, n, sizeof(T) == 4);
}

// The kernel on interleaved (re, im) scalars; the output starts as a value
// no kernel writes.
template <class T>
std::vector<T> transform(bool inverse, int n, const std::vector<T>& x, int32_t flag) {
  return qfxtest::run_complex<T>(inverse, n, x, flag, T(-3.5));
}

struct Kernel {
  int n;
  bool f32;
};
const Kernel kKernels[] = {{18, true}, {18, false}, {24, true}, {24, false}};
std::string kernel_name(const ::testing::TestParamInfo<Kernel>& i) {
  return std::to_string(i.param.n) + (i.param.f32 ? "_32fc" : "_64fc");
}

class CompositeCt : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

template <class T>
void impulse_at_zero(int n) {
  // The forward kernels give s in every output (real part exactly s,
  // imaginary part zero); the inverse kernel of 18 gives s with every
  // imaginary part +0.0.
  std::vector<T> x(2 * n, T(0));
  x[0] = 1;
  std::vector<bool> directions = {false};
  if (n == 18) directions.push_back(true);
  for (bool inverse : directions)
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = transform<T>(inverse, n, x, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], s)) << label<T>(inverse, n) << " flag " << flag << " Re X[" << k << "]";
        if (inverse)
          EXPECT_TRUE(same_bits(y[2 * k + 1], T(+0.0))) << label<T>(inverse, n) << " Im X[" << k << "]";
        else
          EXPECT_EQ(y[2 * k + 1], T(0)) << label<T>(inverse, n) << " flag " << flag << " Im X[" << k << "]";
      }
    }
}

TEST_P(CompositeCt, ImpulseAtZeroGivesTheScaleEverywhere) {
  if (GetParam().f32) impulse_at_zero<float>(GetParam().n);
  else impulse_at_zero<double>(GetParam().n);
}

// The scalars of the inverse kernel's output that hold -0.0 for an input of
// -0.0 in every part, where the documentation says where they are (18: all
// others +0.0; 24: X[0] only is stated).
struct ZeroPattern {
  int n;
  bool f32;
  std::vector<int> negative;  // scalar indices holding -0.0
  bool rest_stated;           // every other scalar is stated to be +0.0
};

const ZeroPattern kZeroPatterns[] = {
    // 32fc: the products by the lane constants 1 and 0 make Re X[0] +0.0.
    {18, true, {1, 12}, true},
    {18, false, {0, 1}, true},
    // X[0] = (+0.0, -0.0): the twiddle product of lane 0 by 1 + 0i makes
    // the real parts of the rows c = 1..5 +0.0.
    {24, true, {1}, false},
    {24, false, {0, 1}, false},
};

template <class T>
void inverse_zero_signs(const ZeroPattern& z) {
  const int n = z.n;
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<T> pos = transform<T>(true, n, std::vector<T>(2 * n, T(+0.0)), flag);
    for (int i = 0; i < 2 * n; ++i)
      EXPECT_TRUE(same_bits(pos[i], T(+0.0))) << label<T>(true, n) << " +0.0 input, flag " << flag << " scalar " << i;
    const std::vector<T> neg = transform<T>(true, n, std::vector<T>(2 * n, T(-0.0)), flag);
    for (int i = 0; i < 2 * n; ++i) {
      bool negative = false;
      for (int j : z.negative) negative = negative || j == i;
      if (negative)
        EXPECT_TRUE(same_bits(neg[i], T(-0.0))) << label<T>(true, n) << " flag " << flag << " scalar " << i;
      else if (z.rest_stated || i < 2)
        EXPECT_TRUE(same_bits(neg[i], T(+0.0))) << label<T>(true, n) << " flag " << flag << " scalar " << i;
    }
  }
}

TEST(ZeroSigns, InverseOfSignedZerosGivesTheStatedPattern) {
  for (const ZeroPattern& z : kZeroPatterns) {
    if (z.f32) inverse_zero_signs<float>(z);
    else inverse_zero_signs<double>(z);
  }
}

template <class T>
void pure_tones(int n) {
  // x[n] = w^(-n*k0) (forward) or w^(n*k0) (inverse) gives N in output k0
  // and the noise of the precision elsewhere, for every k0 (for 18 in single
  // precision k0 = 3, 9 and 15 run through the column factors w18^3 and
  // w18^6 as full products).
  const long double pi = 3.141592653589793238462643383279502884L;
  const long double tol = (sizeof(T) == 4 ? 3e-7L : 3e-14L) * n;
  for (bool inverse : {false, true})
    for (int k0 = 0; k0 < n; ++k0) {
      std::vector<T> x(2 * n);
      for (int j = 0; j < n; ++j) {
        const long double a = 2 * pi * ((static_cast<long>(j) * k0) % n) / n;
        x[2 * j] = static_cast<T>(qfxtest::cos_ext(a));
        x[2 * j + 1] = static_cast<T>(inverse ? -qfxtest::sin_ext(a) : qfxtest::sin_ext(a));
      }
      const std::vector<T> y = transform<T>(inverse, n, x, inverse ? 1 : 2);
      for (int k = 0; k < n; ++k) {
        const long double want = k == k0 ? n : 0;
        EXPECT_LE(fabsl(y[2 * k] - want), tol) << label<T>(inverse, n) << " k0 " << k0 << " Re X[" << k << "]";
        EXPECT_LE(fabsl(static_cast<long double>(y[2 * k + 1])), tol)
            << label<T>(inverse, n) << " k0 " << k0 << " Im X[" << k << "]";
      }
    }
}

TEST_P(CompositeCt, PureToneGivesNInItsOwnOutput) {
  if (GetParam().f32) pure_tones<float>(GetParam().n);
  else pure_tones<double>(GetParam().n);
}

template <class T>
void scale_step(int n) {
  // The scale is each output's last operation: the flag-8 output times the
  // stored scale, rounded once, is the output of every flag.
  const std::vector<T> x = qfxtest::uniform_values<T>(2 * n, 1800u + n);
  for (bool inverse : {false, true}) {
    const std::vector<T> one = transform<T>(inverse, n, x, 8);
    for (int32_t flag : {1, 2, 4}) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = transform<T>(inverse, n, x, flag);
      for (int i = 0; i < 2 * n; ++i)
        EXPECT_TRUE(same_bits(y[i], static_cast<T>(one[i] * s)))
            << label<T>(inverse, n) << " flag " << flag << " scalar " << i;
    }
  }
}

TEST_P(CompositeCt, ScaleIsOneProductByTheStoredValue) {
  if (GetParam().f32) scale_step<float>(GetParam().n);
  else scale_step<double>(GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CompositeCt, ::testing::ValuesIn(kKernels), kernel_name);

// ---------------------------------------------------------------- forward and inverse

// Flags that select the same scale in the two families.
const std::array<std::array<int32_t, 2>, 4> kSameScale = {{{2, 1}, {1, 2}, {4, 4}, {8, 8}}};

TEST(ConjugatedRoots, DoubleInverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  // GoodThomas_9x2 and _8x3 with every root conjugated form the same sums:
  // inverse output k is forward output (N - k) mod N, bit for bit.
  for (int n : {18, 24})
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<double> x = qfxtest::uniform_values<double>(2 * n, 50 * seed + n);
      for (const auto& fl : kSameScale) {
        const std::vector<double> f = transform<double>(false, n, x, fl[0]), b = transform<double>(true, n, x, fl[1]);
        for (int k = 0; k < n; ++k)
          for (int part = 0; part < 2; ++part)
            EXPECT_TRUE(same_bits(b[2 * k + part], f[2 * ((n - k) % n) + part]))
                << label<double>(true, n) << " flag " << fl[1] << " X[" << k << "] part " << part;
      }
    }
}

TEST(ConjugatedRoots, SingleInverseIsTheConjugateForwardOfTheConjugate) {
  // CooleyTukey_6x3 and _4x6: the two directions differ only in the sign of
  // every sine term (twiddle sines included), so the inverse output on x
  // equals the conjugate of the forward output on conj(x), up to the sign of
  // exact zeros.
  for (int n : {18, 24})
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<float> x = qfxtest::uniform_values<float>(2 * n, 70 * seed + n);
      std::vector<float> xc = x;
      for (int j = 0; j < n; ++j) xc[2 * j + 1] = -xc[2 * j + 1];
      for (const auto& fl : kSameScale) {
        const std::vector<float> f = transform<float>(false, n, xc, fl[0]), b = transform<float>(true, n, x, fl[1]);
        for (int k = 0; k < n; ++k) {
          EXPECT_EQ(b[2 * k], f[2 * k]) << label<float>(true, n) << " flag " << fl[1] << " Re X[" << k << "]";
          EXPECT_EQ(b[2 * k + 1], -f[2 * k + 1]) << label<float>(true, n) << " flag " << fl[1] << " Im X[" << k << "]";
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

// DirectSymmetric_3 on (a0, a1, a2) with the root w3^root: S = a1 + a2,
// D = a1 - a2, Y0 = a0 + S, t = a0 - 0.5*S, u = sin(pi/3)*D; root 1:
// Y1 = t - i*u, Y2 = t + i*u; root 2 exchanges them.
template <class T>
std::array<Z<T>, 3> ds3(Z<T> a0, Z<T> a1, Z<T> a2, int root) {
  const T h = printed<T>(sizeof(T) == 4 ? "0.866025388" : "0.8660254037844386");
  const Z<T> S = a1 + a2, D = a1 - a2, t = a0 - T(0.5) * S, u = h * D;
  if (root == 1) return {a0 + S, minus_i(t, u), plus_i(t, u)};
  return {a0 + S, plus_i(t, u), minus_i(t, u)};
}

// GoodThomas_3x2 with the root w6^root (1 or 5): the 3-point modules with the
// root w3^(2*root) on (u0, u2, u4) and (u3, u5, u1), then U[2k mod 6] =
// E[k] + O[k], U[(2k + 3) mod 6] = E[k] - O[k].
template <class T>
std::array<Z<T>, 6> gt_3x2(const std::array<Z<T>, 6>& u, int root) {
  const int r3 = (2 * root) % 3;
  const std::array<Z<T>, 3> E = ds3(u[0], u[2], u[4], r3), O = ds3(u[3], u[5], u[1], r3);
  std::array<Z<T>, 6> U;
  for (int k = 0; k < 3; ++k) {
    U[(2 * k) % 6] = E[k] + O[k];
    U[(2 * k + 3) % 6] = E[k] - O[k];
  }
  return U;
}

// The twiddle factors of the single-precision tables as their documentation
// prints them, Re w_N^e and Im w_N^e of the forward direction (the inverse
// tables hold the sines with the other sign).
struct Printed {
  int e;
  const char *re, *im;
};
const Printed kW18[] = {{0, "1", "0"},
                        {1, "0.939692616", "-0.342020154"},
                        {2, "0.766044438", "-0.642787635"},
                        {3, "0.5", "-0.866025388"},
                        {4, "0.173648179", "-0.98480773"},
                        {5, "-0.173648179", "-0.98480773"},
                        {6, "-0.5", "-0.866025388"},
                        {8, "-0.939692616", "-0.342020154"},
                        {10, "-0.939692616", "0.342020154"}};
const Printed kW24[] = {{0, "1", "0"},
                        {1, "0.965925813", "-0.258819044"},
                        {2, "0.866025388", "-0.5"},
                        {3, "0.707106769", "-0.707106769"},
                        {4, "0.5", "-0.866025388"},
                        {5, "0.258819044", "-0.965925813"},
                        {6, "0", "-1"},
                        {8, "-0.5", "-0.866025388"},
                        {9, "-0.707106769", "-0.707106769"},
                        {10, "-0.866025388", "-0.5"},
                        {12, "-1", "0"},
                        {15, "-0.707106769", "0.707106769"}};

template <size_t M>
Z<float> factor(const Printed (&w)[M], int e, bool inverse) {
  for (const Printed& p : w)
    if (p.e == e) {
      const float s = printed<float>(p.im);
      return {printed<float>(p.re), inverse ? 0.0f - s : s};  // +0.0 for a zero sine
    }
  ADD_FAILURE() << "no printed factor w^" << e;
  return {0, 0};
}

// CooleyTukey_6x3: GoodThomas_3x2 on x[c + 3j], the full twiddle products
// (bin 0 of c = 1, 2 by 1 and 0; bins 4, 5 of c = 0 by 1.0), the 3-point
// modules over c; X[k1 + 6*k2].
std::vector<Z<float>> steps_6x3(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<Z<float>, 6>, 3> T;
  for (int c = 0; c < 3; ++c) {
    std::array<Z<float>, 6> y;
    for (int j = 0; j < 6; ++j) y[j] = x[c + 3 * j];
    T[c] = gt_3x2(y, inverse ? 5 : 1);
    for (int k = 0; k < 6; ++k) {
      if (c == 0 && k >= 4) T[c][k] = {T[c][k].re * 1.0f, T[c][k].im * 1.0f};
      if (c == 0) continue;
      const Z<float> w = factor(kW18, c * k, inverse);
      T[c][k] = twiddle(T[c][k], w.re, w.im);
    }
  }
  std::vector<Z<float>> X(18);
  for (int k1 = 0; k1 < 6; ++k1) {
    const std::array<Z<float>, 3> o = ds3(T[0][k1], T[1][k1], T[2][k1], inverse ? 2 : 1);
    for (int k2 = 0; k2 < 3; ++k2) X[k1 + 6 * k2] = o[k2];
  }
  return X;
}

// CooleyTukey_4x6: Butterflies_4 on x[c + 6j], the full twiddle products for
// c = 1..5 (bin 0 by 1 and 0), GoodThomas_3x2 over c; X[k1 + 4*k6].
std::vector<Z<float>> steps_4x6(const std::vector<Z<float>>& x, bool inverse) {
  std::array<std::array<Z<float>, 4>, 6> T;
  for (int c = 0; c < 6; ++c) {
    const Z<float> a = x[c] + x[c + 12], b = x[c] - x[c + 12], p = x[c + 6] + x[c + 18], d = x[c + 6] - x[c + 18];
    T[c] = {a + p, minus_i(b, d), a - p, plus_i(b, d)};
    if (inverse) std::swap(T[c][1], T[c][3]);
    if (c == 0) continue;
    for (int k = 0; k < 4; ++k) {
      const Z<float> w = factor(kW24, c * k, inverse);
      T[c][k] = twiddle(T[c][k], w.re, w.im);
    }
  }
  std::vector<Z<float>> X(24);
  for (int k1 = 0; k1 < 4; ++k1) {
    std::array<Z<float>, 6> u;
    for (int c = 0; c < 6; ++c) u[c] = T[c][k1];
    const std::array<Z<float>, 6> U = gt_3x2(u, inverse ? 5 : 1);
    for (int k6 = 0; k6 < 6; ++k6) X[k1 + 4 * k6] = U[k6];
  }
  return X;
}

// A first-stage output of RealCoefficientForm: u = C + sigma*i*S.
struct Split {
  Z<double> C, S;
  int sigma;
};

// The last step of a pair row: X[k], X[N - k] = P +/- sigma*i*Q.
void join(std::vector<Z<double>>& X, int k, Z<double> P, Z<double> Q, int sigma) {
  const int n = static_cast<int>(X.size());
  X[k] = sigma > 0 ? plus_i(P, Q) : minus_i(P, Q);
  X[(n - k) % n] = sigma > 0 ? minus_i(P, Q) : plus_i(P, Q);
}

// GoodThomas_9x2, forward: columns x[(2*j1 + 9*j2) mod 18], each
// CooleyTukey_3x3 with the root w9^2: the 3-point modules with the root w3^2
// (Z1 = H + i*V); chain 0 on the Z0; output 1 of c = 1 rotated by
// w9^2 = cos(4pi/9) - i*sin(4pi/9): H' = cos*H + sin*V, V' = cos*V - sin*H;
// of c = 2 by w9^4 = -cos(pi/9) - i*sin(pi/9): H' = -(cos*H - sin*V),
// V' = -(cos*V + sin*H); the 3-point level on the H' and on the V' apart,
// joined crosswise. Then Butterflies_2 on the sums and on C and S apart.
std::vector<Z<double>> steps_9x2(const std::vector<Z<double>>& x) {
  const double half = 0.5, h = printed<double>("0.8660254037844386");
  const double c49 = printed<double>("0.17364817766693036"), s49 = printed<double>("0.984807753012208");
  const double s19 = printed<double>("0.3420201433256687"), c19 = printed<double>("0.9396926207859084");
  std::array<Z<double>, 2> sum;
  std::array<std::array<Split, 5>, 2> row;  // [j2][k1], k1 = 1..4
  for (int j2 = 0; j2 < 2; ++j2) {
    Z<double> y[9], Z0[3], H[3], V[3];
    for (int j1 = 0; j1 < 9; ++j1) y[j1] = x[(2 * j1 + 9 * j2) % 18];
    for (int c = 0; c < 3; ++c) {
      const Z<double> A = y[c + 3] + y[c + 6], B = y[c + 3] - y[c + 6];
      Z0[c] = y[c] + A;
      H[c] = y[c] - half * A;
      V[c] = h * B;
    }
    // Chain 0: outputs 0 and 3, 6 = m +/- i*t.
    const Z<double> T = Z0[1] + Z0[2], D = Z0[1] - Z0[2];
    sum[j2] = Z0[0] + T;
    row[j2][3] = {Z0[0] - half * T, h * D, +1};
    // Chain 1.
    const Z<double> a1 = c49 * H[1] + s49 * V[1], b1 = c49 * V[1] - s49 * H[1];
    const Z<double> a2n = c19 * H[2] - s19 * V[2], b2n = c19 * V[2] + s19 * H[2];  // a2 = -a2n, b2 = -b2n
    const Z<double> ta = a1 - a2n, da = a1 + a2n, tb = b1 - b2n, db = b1 + b2n;
    const Z<double> Ya = H[0] + ta, Aa = H[0] - half * ta, Ba = h * da;
    const Z<double> Yb = V[0] + tb, Ab = V[0] - half * tb, Bb = h * db;
    row[j2][1] = {Ya, Yb, +1};        // output 1 = Ya + i*Yb
    row[j2][4] = {Aa - Bb, Ab + Ba, +1};  // output 4
    row[j2][2] = {Aa + Bb, Ab - Ba, -1};  // output 2, the mirror of output 7
  }
  std::vector<Z<double>> X(18);
  X[0] = sum[0] + sum[1];
  X[9] = sum[0] - sum[1];
  for (int k1 = 1; k1 <= 4; ++k1) {
    const Split& a = row[0][k1];
    const Split& b = row[1][k1];
    join(X, (2 * k1) % 18, a.C + b.C, a.S + b.S, a.sigma);
    join(X, (2 * k1 + 9) % 18, a.C - b.C, a.S - b.S, a.sigma);
  }
  return X;
}

// GoodThomas_8x3, forward: columns x[(3*j1 + 8*j2) mod 24], each
// CooleyTukey_2x4 with the root w8^3: s_c, d_c = y_c +/- y_(c+4),
// g1 = c8*d1, g3 = c8*d3, u = g1 - g3, v = g1 + g3; outputs 0 and 4 whole,
// 1 = (d0 - u) + i*(d2 - v), 2 = (s0 - s2) + i*(s1 - s3),
// 3 = (d0 + u) - i*(d2 + v). Then DirectSymmetric_3 with the root w3^2 over
// the columns: on the whole rows with i*sin(pi/3)*D from the exchanged D
// times (-sin(pi/3), +sin(pi/3)); on C and S apart with P = CC -/+ SS,
// Q = SC +/- CS.
std::vector<Z<double>> steps_8x3(const std::vector<Z<double>>& x) {
  const double c8 = printed<double>("0.7071067811865476"), half = 0.5, h = printed<double>("0.8660254037844386");
  std::array<Z<double>, 3> u0, u4;
  std::array<std::array<Split, 4>, 3> row;  // [j2][k1], k1 = 1..3
  for (int j2 = 0; j2 < 3; ++j2) {
    Z<double> y[8], s[4], d[4];
    for (int j1 = 0; j1 < 8; ++j1) y[j1] = x[(3 * j1 + 8 * j2) % 24];
    for (int c = 0; c < 4; ++c) {
      s[c] = y[c] + y[c + 4];
      d[c] = y[c] - y[c + 4];
    }
    const Z<double> s02 = s[0] + s[2], s13 = s[1] + s[3];
    u0[j2] = s02 + s13;
    u4[j2] = s02 - s13;
    const Z<double> g1 = c8 * d[1], g3 = c8 * d[3], u = g1 - g3, v = g1 + g3;
    row[j2][1] = {d[0] - u, d[2] - v, +1};
    row[j2][2] = {s[0] - s[2], s[1] - s[3], +1};
    row[j2][3] = {d[0] + u, d[2] + v, -1};
  }
  std::vector<Z<double>> X(24);
  for (int r = 0; r < 2; ++r) {
    const std::array<Z<double>, 3>& w = r == 0 ? u0 : u4;
    const int k1 = r == 0 ? 0 : 4;
    const Z<double> t = w[1] + w[2], d = w[1] - w[2], A = w[0] - half * t;
    const Z<double> iD = {d.im * -h, d.re * h};
    X[(3 * k1) % 24] = w[0] + t;
    X[(3 * k1 + 8) % 24] = A + iD;
    X[(3 * k1 + 16) % 24] = A - iD;
  }
  for (int k1 = 1; k1 <= 3; ++k1) {
    Z<double> Y0[2], A[2], B[2];  // of C and of S
    for (int part = 0; part < 2; ++part) {
      auto v = [&](int j2) { return part == 0 ? row[j2][k1].C : row[j2][k1].S; };
      const Z<double> t = v(1) + v(2), d = v(1) - v(2);
      Y0[part] = v(0) + t;
      A[part] = v(0) - half * t;
      B[part] = h * d;
    }
    const int sigma = row[0][k1].sigma;
    join(X, (3 * k1) % 24, Y0[0], Y0[1], sigma);
    for (int k2 = 1; k2 <= 2; ++k2) {
      const int sigma2 = k2 == 1 ? +1 : -1;  // the 3-point output A + sigma2*i*B
      const bool same = sigma * sigma2 > 0;
      const Z<double> P = same ? A[0] - B[1] : A[0] + B[1];
      const Z<double> Q = same ? A[1] + B[0] : A[1] - B[0];
      join(X, (3 * k1 + 8 * k2) % 24, P, Q, sigma);
    }
  }
  return X;
}

template <class T>
std::vector<Z<T>> step_input(int n, unsigned seed) {
  // Random values, with exact zeros of both signs in the second seed.
  const std::vector<T> v = qfxtest::uniform_values<T>(2 * n, seed);
  std::vector<Z<T>> x(n);
  for (int j = 0; j < n; ++j) x[j] = {v[2 * j], v[2 * j + 1]};
  if (seed % 2 == 0)
    for (int j = 0; j < n; j += 3) x[j] = {j % 2 ? T(-0.0) : T(0.0), x[j].im};
  return x;
}

template <class T>
void expect_steps(int n, bool inverse, std::vector<Z<T>> (*steps)(const std::vector<Z<T>>&, bool)) {
  for (unsigned seed : {11u, 12u, 13u}) {
    const std::vector<Z<T>> x = step_input<T>(n, seed + 20 * n);
    const std::vector<Z<T>> want = steps(x, inverse);
    std::vector<T> in;
    for (const Z<T>& z : x) in.insert(in.end(), {z.re, z.im});
    for (int32_t flag : {1, 2, 4}) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = transform<T>(inverse, n, in, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], static_cast<T>(want[k].re * s)))
            << label<T>(inverse, n) << " seed " << seed << " flag " << flag << " Re X[" << k << "]";
        EXPECT_TRUE(same_bits(y[2 * k + 1], static_cast<T>(want[k].im * s)))
            << label<T>(inverse, n) << " seed " << seed << " flag " << flag << " Im X[" << k << "]";
      }
    }
  }
}

std::vector<Z<double>> forward_only_9x2(const std::vector<Z<double>>& x, bool) { return steps_9x2(x); }
std::vector<Z<double>> forward_only_8x3(const std::vector<Z<double>>& x, bool) { return steps_8x3(x); }

TEST(WrittenSteps, CooleyTukey6x3InBothDirections) {
  expect_steps<float>(18, false, steps_6x3);
  expect_steps<float>(18, true, steps_6x3);
}

TEST(WrittenSteps, CooleyTukey4x6InBothDirections) {
  expect_steps<float>(24, false, steps_4x6);
  expect_steps<float>(24, true, steps_4x6);
}

// The inverse double-precision kernels are their forward kernels mirrored
// (ConjugatedRoots above).
TEST(WrittenSteps, GoodThomas9x2OverCooleyTukey3x3) { expect_steps<double>(18, false, forward_only_9x2); }

TEST(WrittenSteps, GoodThomas8x3OverCooleyTukey2x4) { expect_steps<double>(24, false, forward_only_8x3); }

}  // namespace
