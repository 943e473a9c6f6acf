// Complex DFT kernels of the prime-factor lengths 22, 28 and 33: the exact
// values and zero signs they give, the equal outputs of length 33, the
// forward kernels as the inverse kernels with every root conjugated, the
// scale step, tones, and the outputs of one kernel of every form against its
// written steps, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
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

using qfxtest::same_bits;
using qfxtest::ScaleFamily;

std::string name(bool inverse, int n, bool f32) { return qfxtest::complex_dft_name(inverse, n, f32); }

using qfxtest::complex_input;
using qfxtest::interleaved;
using qfxtest::interleaved_input;
using qfxtest::run_complex;
using qfxtest::scale_family;

struct Kernel {
  int n;
  bool f32;
};

const Kernel kKernels[] = {{22, true}, {22, false}, {28, true}, {28, false}, {33, true}, {33, false}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

class GoodThomasKernel : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

TEST_P(GoodThomasKernel, ImpulseGivesTheScaleAndPositiveZeroEverywhere) {
  if (GetParam().f32) qfxtest::expect_impulse_gives_scale_and_positive_zero<float>(GetParam().n);
  else qfxtest::expect_impulse_gives_scale_and_positive_zero<double>(GetParam().n);
}

TEST_P(GoodThomasKernel, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 91 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 91 + GetParam().n);
}

template <class T>
void check_conjugated_roots(int n) {
  // Each inverse kernel is the forward kernel of its length and precision
  // with every root conjugated: the same operations, so inverse output k is
  // the forward output (N - k) mod N bit for bit at the same scale.
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = interleaved_input<T>(n, 50 * seed + n);
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, n, x, ff), b = run_complex<T>(true, n, x, fi);
      for (int k = 0; k < n; ++k) {
        const int m = (n - k) % n;
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(b[2 * k + part], f[2 * m + part]))
              << name(true, n, sizeof(T) == 4) << " flag " << fi << " output " << k << " part " << part;
      }
    }
  }
}

TEST_P(GoodThomasKernel, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  if (GetParam().f32) check_conjugated_roots<float>(GetParam().n);
  else check_conjugated_roots<double>(GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GoodThomasKernel, ::testing::ValuesIn(kKernels), kernel_label);

template <class T>
void check_zero_signs(int n) {
  // The inverse kernels: an all-zero input gives +0.0 in every part; -0.0 in
  // every part gives -0.0 in both parts of X[0] and +0.0 everywhere else.
  for (T z : {T(+0.0), T(-0.0)}) {
    const std::vector<T> x(2 * n, z);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> y = run_complex<T>(true, n, x, flag);
      for (int i = 0; i < 2 * n; ++i) {
        const T want = (i < 2 && std::signbit(z)) ? T(-0.0) : T(+0.0);
        EXPECT_TRUE(same_bits(y[i], want)) << name(true, n, sizeof(T) == 4) << " input " << z << " flag " << flag
                                           << " scalar " << i << " = " << y[i];
      }
    }
  }
}

TEST(SignedZeros, InverseOf22And28KeepsTheSignOnlyInTheSum) {
  for (int n : {22, 28}) {
    check_zero_signs<float>(n);
    check_zero_signs<double>(n);
  }
}

template <class T>
void check_three_classes() {
  // Forward 33, x[11] = 1: X[k] = s*w3^k, and outputs with equal k mod 3
  // are bit-identical: (s, 0), (s*-0.5, s*-sin(pi/3)), (s*-0.5, s*sin(pi/3))
  // with sin(pi/3) as stored.
  const T h = sizeof(T) == 4 ? T(std::strtof("0.866025388", nullptr)) : T(std::strtod("0.8660254037844386", nullptr));
  std::vector<T> x(66, T(0));
  x[22] = 1;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(ScaleFamily::Forward, flag, 33);
    const std::vector<T> y = run_complex<T>(false, 33, x, flag);
    const T want_re[3] = {s, static_cast<T>(s * T(-0.5)), static_cast<T>(s * T(-0.5))};
    const T want_im[3] = {T(0), static_cast<T>(s * -h), static_cast<T>(s * h)};
    for (int k = 0; k < 33; ++k) {
      const int c = k % 3;
      EXPECT_TRUE(same_bits(y[2 * k], want_re[c])) << name(false, 33, sizeof(T) == 4) << " flag " << flag
                                                   << " Re X[" << k << "] = " << y[2 * k];
      EXPECT_TRUE(same_bits(y[2 * k + 1], y[2 * c + 1])) << name(false, 33, sizeof(T) == 4) << " flag " << flag
                                                         << " Im X[" << k << "] differs from Im X[" << c << "]";
      EXPECT_EQ(y[2 * k + 1], want_im[c]) << name(false, 33, sizeof(T) == 4) << " flag " << flag << " Im X[" << k
                                          << "]";
    }
  }
}

TEST(Length33, ImpulseAtElevenGivesThreeClassesOfEqualOutputs) {
  check_three_classes<float>();
  check_three_classes<double>();
}

template <class T>
void check_tones(int n, double tol) {
  // Forward: x[n] = w_N^(-n*k0) gives N in output k0 and noise elsewhere,
  // for every k0 (in single precision the even and odd k0 of 22 come from
  // different modules).
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int k0 = 0; k0 < n; ++k0) {
    std::vector<T> x(2 * n);
    for (int j = 0; j < n; ++j) {
      const long double a = 2 * pi * ((static_cast<long>(j) * k0) % n) / n;
      x[2 * j] = static_cast<T>(qfxtest::cos_ext(a));
      x[2 * j + 1] = static_cast<T>(qfxtest::sin_ext(a));
    }
    const std::vector<T> y = run_complex<T>(false, n, x, 8);
    for (int k = 0; k < n; ++k) {
      const std::complex<double> want(k == k0 ? n : 0, 0), got(y[2 * k], y[2 * k + 1]);
      EXPECT_LT(std::abs(got - want), tol * n) << name(false, n, sizeof(T) == 4) << " tone " << k0 << " output " << k;
    }
  }
}

TEST(Tones, Forward22And28GiveNInTheToneOutputOnly) {
  for (int n : {22, 28}) {
    check_tones<float>(n, 3e-7);
    check_tones<double>(n, 3e-14);
  }
}

// ---------------------------------------------------------------- written steps

template <class T>
using Cx = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;

// A constant as the kernel's documentation prints it, in the precision.
template <class T>
T printed(const char* f32, const char* f64) {
  return sizeof(T) == 4 ? T(std::strtof(f32, nullptr)) : T(std::strtod(f64, nullptr));
}

// The model's unscaled outputs against the kernel, for several inputs and
// the flags that scale.
template <class T>
void check_steps(bool inverse, int n, std::vector<Cx<T>> (*steps)(const std::vector<Cx<T>>&)) {
  for (unsigned seed : {5u, 6u, 7u, 8u}) {
    const std::vector<Cx<T>> x = complex_input<T>(n, 300 * seed + n + (inverse ? 1 : 0));
    const std::vector<Cx<T>> want = steps(x);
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

// A symmetric module's values with real coefficients: Y0, the cosine sums
// A_k = y0 + sum_j cos(2pi*j*k/p)*(y_j + y_(p-j)) and the sine sums
// B_k = sum_j sin(2pi*j*k/p)*(y_j - y_(p-j)), k = 1..(p-1)/2, each formed in
// the order of its recipe (a sum that the recipe forms negated is negated
// here: the same bits wherever it is not zero).
template <class T>
struct Parts {
  int p;
  Cx<T> y0;
  std::vector<Cx<T>> A, B;  // index k, 0 unused
};

// Output k of the module with the root w_p^r (r a power of the forward root).
template <class T>
Cx<T> output(const Parts<T>& m, int r, int k) {
  const int j = static_cast<int>((static_cast<long>(r) * k) % m.p);
  if (j == 0) return m.y0;
  return 2 * j < m.p ? minus_i(m.A[j], m.B[j]) : plus_i(m.A[m.p - j], m.B[m.p - j]);
}

// The cosine part and the sine part of output k for the root w_p^r, with
// output = cos - i*sin.
template <class T>
std::pair<Cx<T>, Cx<T>> cos_sin(const Parts<T>& m, int r, int k) {
  const int j = static_cast<int>((static_cast<long>(r) * k) % m.p);
  return 2 * j < m.p ? std::pair{m.A[j], m.B[j]} : std::pair{m.A[m.p - j], -m.B[m.p - j]};
}

template <class T>
Parts<T> three_point(Cx<T> y0, Cx<T> y1, Cx<T> y2) {
  const T half = T(0.5), h = printed<T>("0.866025388", "0.8660254037844386");
  const Cx<T> t = y1 + y2, u = y1 - y2;
  return {3, y0 + t, {{}, y0 - half * t}, {{}, h * u}};
}

// The 7-point module of length 28: the building-block kernel's sums.
template <class T>
Parts<T> seven_point(const Cx<T>* y) {
  const T c1 = printed<T>("0.623489797", "0.6234898018587335"), c2 = printed<T>("0.222520933", "0.2225209339563144"),
          c3 = printed<T>("0.90096885", "0.9009688679024191");
  const T s1 = printed<T>("0.781831503", "0.7818314824680298"), s2 = printed<T>("0.974927902", "0.9749279121818236"),
          s3 = printed<T>("0.433883727", "0.4338837391175581");
  const Cx<T> t1 = y[1] + y[6], d1 = y[1] - y[6], t2 = y[2] + y[5], d2 = y[2] - y[5], t3 = y[3] + y[4],
              d3 = y[3] - y[4];
  Parts<T> m{7, y[0] + (t1 + (t2 + t3)), std::vector<Cx<T>>(4), std::vector<Cx<T>>(4)};
  m.A[1] = y[0] + c1 * t1 - c2 * t2 - c3 * t3;
  m.B[1] = s1 * d1 + s2 * d2 + s3 * d3;
  m.A[2] = y[0] - c2 * t1 - c3 * t2 + c1 * t3;
  m.B[2] = s2 * d1 - (s3 * d2 + s1 * d3);
  m.A[3] = y[0] - c3 * t1 + c1 * t2 - c2 * t3;
  m.B[3] = s3 * d1 - s1 * d2 + s2 * d3;
  return m;
}

// The 11-point module of lengths 22 and 33: the building-block forward
// kernel's sums, with its own reversed differences e_j (forward 33) or with
// every difference d_j = y_j - y_(11-j) (22, inverse 33).
template <class T>
Parts<T> eleven_point(const Cx<T>* y, bool index_pairs) {
  T c[6], s[6];
  const char* f32[2][5] = {{"0.841253519", "0.415415019", "0.142314836", "0.654860735", "0.959492981"},
                           {"0.540640831", "0.909631968", "0.989821434", "0.755749583", "0.281732559"}};
  const char* f64[2][5] = {
      {"0.8412535328311812", "0.41541501300188644", "0.14231483827328514", "0.6548607339452851", "0.9594929736144974"},
      {"0.5406408174555976", "0.9096319953545183", "0.9898214418809327", "0.7557495743542583", "0.28173255684142967"}};
  for (int m = 1; m <= 5; ++m) {
    c[m] = printed<T>(f32[0][m - 1], f64[0][m - 1]);
    s[m] = printed<T>(f32[1][m - 1], f64[1][m - 1]);
  }
  Cx<T> t[6], d[6];
  for (int j = 1; j <= 5; ++j) {
    t[j] = y[j] + y[11 - j];
    d[j] = y[j] - y[11 - j];
  }
  Parts<T> m{11, y[0] + (t[1] + (t[5] + (t[3] + (t[4] + t[2])))), std::vector<Cx<T>>(6), std::vector<Cx<T>>(6)};
  m.A[1] = c[1] * t[1] + y[0] - c[5] * t[5] - c[3] * t[3] - c[4] * t[4] + c[2] * t[2];
  m.A[2] = c[2] * t[1] + c[1] * t[5] + y[0] - c[5] * t[3] - c[3] * t[4] - c[4] * t[2];
  m.A[3] = y[0] - c[3] * t[1] - c[4] * t[5] + (c[2] * t[3] + c[1] * t[4]) - c[5] * t[2];
  m.A[4] = y[0] - c[4] * t[1] + (c[2] * t[5] + c[1] * t[3]) - c[5] * t[4] - c[3] * t[2];
  m.A[5] = y[0] - c[5] * t[1] - c[3] * t[5] - c[4] * t[3] + (c[2] * t[4] + c[1] * t[2]);
  if (index_pairs) {
    m.B[1] = s[5] * d[5] + s[1] * d[1] + s[3] * d[3] + (s[4] * d[4] + s[2] * d[2]);
    m.B[2] = -(s[5] * d[3] - (s[2] * d[1] - s[1] * d[5]) + s[3] * d[4] - s[4] * d[2]);
    m.B[3] = s[3] * d[1] + s[4] * d[5] - s[2] * d[3] + s[1] * d[4] - s[5] * d[2];
    m.B[4] = s[5] * d[4] + (s[4] * d[1] - (s[2] * d[5] - s[1] * d[3])) - s[3] * d[2];
    m.B[5] = s[3] * d[5] + s[5] * d[1] + s[4] * d[3] - s[2] * d[4] - s[1] * d[2];
  } else {
    const Cx<T> e2 = y[9] - y[2], e4 = y[7] - y[4], e5 = y[6] - y[5];
    m.B[1] = -(s[5] * e5 - s[1] * d[1] - s[3] * d[3] + (s[4] * e4 + s[2] * e2));
    m.B[2] = -(s[5] * d[3] - (s[2] * d[1] + s[1] * e5) - s[3] * e4 + s[4] * e2);
    m.B[3] = s[3] * d[1] - s[4] * e5 - s[2] * d[3] - s[1] * e4 + s[5] * e2;
    m.B[4] = -(s[5] * e4 - (s[4] * d[1] + (s[2] * e5 + s[1] * d[3])) - s[3] * e2);
    m.B[5] = -(s[3] * e5 - s[5] * d[1] - s[4] * d[3] - s[2] * e4 - s[1] * e2);
  }
  return m;
}

// Inverse 22, single precision (GoodThomas_2x11): the 2-point modules over
// (x[2*n2], x[2*n2 + 11]), then for k1 = 0, 1 the 11-point module with the
// root 9 over n2; its output k2 is X[11*k1 + 2*k2 mod 22].
template <class T>
std::vector<Cx<T>> inverse22_single_steps(const std::vector<Cx<T>>& x) {
  Cx<T> y[2][11];
  for (int n2 = 0; n2 < 11; ++n2) {
    y[0][n2] = x[2 * n2] + x[(2 * n2 + 11) % 22];
    y[1][n2] = x[2 * n2] - x[(2 * n2 + 11) % 22];
  }
  std::vector<Cx<T>> X(22);
  for (int k1 = 0; k1 < 2; ++k1) {
    const Parts<T> m = eleven_point(y[k1], true);
    for (int k2 = 0; k2 < 11; ++k2) X[(11 * k1 + 2 * k2) % 22] = output(m, 9, k2);
  }
  return X;
}

// Forward 22, double precision (GoodThomas_11x2): the 11-point modules with
// the root 2 over the even elements and over x[11], x[13], ..., x[9]; their
// sums u[0][j2] and, for k1 = 1..5, C[k1][j2] and S[k1][j2] with
// u[k1] = C - i*S; X[0], X[11] = u[0][0] +/- u[0][1];
// P = C[k1][0] +/- C[k1][1], Q = S[k1][0] +/- S[k1][1],
// X[k] = P - i*Q and X[22 - k] = P + i*Q, k = (2*k1 + 11*k2) mod 22.
std::vector<Cx<double>> forward22_double_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  std::vector<Parts<double>> col;
  for (int j2 = 0; j2 < 2; ++j2) {
    C a[11];
    for (int j1 = 0; j1 < 11; ++j1) a[j1] = x[(2 * j1 + 11 * j2) % 22];
    col.push_back(eleven_point(a, true));
  }
  std::vector<C> X(22);
  X[0] = col[0].y0 + col[1].y0;
  X[11] = col[0].y0 - col[1].y0;
  for (int k1 = 1; k1 <= 5; ++k1) {
    const auto [c0, s0] = cos_sin(col[0], 2, k1);
    const auto [c1, s1] = cos_sin(col[1], 2, k1);
    for (int k2 = 0; k2 < 2; ++k2) {
      const C P = k2 == 0 ? c0 + c1 : c0 - c1, Q = k2 == 0 ? s0 + s1 : s0 - s1;
      const int k = (2 * k1 + 11 * k2) % 22;
      X[k] = minus_i(P, Q);
      X[22 - k] = plus_i(P, Q);
    }
  }
  return X;
}

// Inverse 28, single precision (GoodThomas_4x7): the 4-point modules with the
// root 1 over x[(7*a + 4*b) mod 28], a = 0..3, one per b; then for each A
// the 7-point module with the root 3 over b; X[(7*A + 4*B) mod 28].
template <class T>
std::vector<Cx<T>> inverse28_single_steps(const std::vector<Cx<T>>& x) {
  Cx<T> U[4][7];
  for (int b = 0; b < 7; ++b) {
    Cx<T> u[4];
    for (int a = 0; a < 4; ++a) u[a] = x[(7 * a + 4 * b) % 28];
    const Cx<T> s02 = u[0] + u[2], d02 = u[0] - u[2], s13 = u[1] + u[3], d13 = u[1] - u[3];
    U[0][b] = s02 + s13;
    U[2][b] = s02 - s13;
    U[1][b] = minus_i(d02, d13);
    U[3][b] = plus_i(d02, d13);
  }
  std::vector<Cx<T>> X(28);
  for (int A = 0; A < 4; ++A) {
    const Parts<T> m = seven_point(U[A]);
    for (int B = 0; B < 7; ++B) X[(7 * A + 4 * B) % 28] = output(m, 3, B);
  }
  return X;
}

// Forward 28, double precision (GoodThomas_4x7 in real-coefficient form): the
// 4-point modules with the root 3 deliver u[0] = (a0 + a2) + (a1 + a3),
// u[2] = (a0 + a2) - (a1 + a3) whole and C = a0 - a2, S = -(a1 - a3) with
// u[1] = C - i*S; the 7-point module with the root 4 on u[0] and u[2] as on
// any input, and on C and on S apart: output k2 of C is CC - i*SC, of S
// CS - i*SS; P = CC - SS, Q = SC + CS, X[k] = P - i*Q and X[28 - k] =
// P + i*Q for k = (7 + 4*k2) mod 28.
std::vector<Cx<double>> forward28_double_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  C u0[7], u2[7], Cv[7], Sv[7];
  for (int j2 = 0; j2 < 7; ++j2) {
    C a[4];
    for (int j1 = 0; j1 < 4; ++j1) a[j1] = x[(7 * j1 + 4 * j2) % 28];
    u0[j2] = (a[0] + a[2]) + (a[1] + a[3]);
    u2[j2] = (a[0] + a[2]) - (a[1] + a[3]);
    Cv[j2] = a[0] - a[2];
    Sv[j2] = -(a[1] - a[3]);
  }
  const Parts<double> m0 = seven_point(u0), m2 = seven_point(u2), mc = seven_point(Cv), ms = seven_point(Sv);
  std::vector<C> X(28);
  for (int k2 = 0; k2 < 7; ++k2) {
    X[(4 * k2) % 28] = output(m0, 4, k2);
    X[(14 + 4 * k2) % 28] = output(m2, 4, k2);
    C P, Q;
    if (k2 == 0) {
      P = mc.y0;
      Q = ms.y0;
    } else {
      const auto [CC, SC] = cos_sin(mc, 4, k2);
      const auto [CS, SS] = cos_sin(ms, 4, k2);
      P = CC - SS;
      Q = SC + CS;
    }
    const int k = (7 + 4 * k2) % 28;
    X[k] = minus_i(P, Q);
    X[28 - k] = plus_i(P, Q);
  }
  return X;
}

// Inverse 33, single precision (GoodThomas_11x3): the 11-point modules with
// the root 8 over x[(3*n1 + 11*n2) mod 33], their outputs formed whole; the
// 3-point modules with the root 1 over n2; X[(3*k1 + 11*k2) mod 33].
template <class T>
std::vector<Cx<T>> inverse33_single_steps(const std::vector<Cx<T>>& x) {
  Cx<T> Y[3][11];
  for (int n2 = 0; n2 < 3; ++n2) {
    Cx<T> a[11];
    for (int n1 = 0; n1 < 11; ++n1) a[n1] = x[(3 * n1 + 11 * n2) % 33];
    const Parts<T> m = eleven_point(a, true);
    for (int k1 = 0; k1 < 11; ++k1) Y[n2][k1] = output(m, 8, k1);
  }
  std::vector<Cx<T>> X(33);
  for (int k1 = 0; k1 < 11; ++k1) {
    const Parts<T> m = three_point(Y[0][k1], Y[1][k1], Y[2][k1]);
    for (int k2 = 0; k2 < 3; ++k2) X[(3 * k1 + 11 * k2) % 33] = output(m, 1, k2);
  }
  return X;
}

// Forward 33, double precision: the 11-point modules on the groups n3 give
// T_k and U_k; for each k11 the 3-point steps E = T0 + (T1 + T2),
// F = U0 + (U1 + U2), P = T0 - (T1 + T2)*0.5, Q = U0 - (U1 + U2)*0.5,
// R = (T1 - T2)*sin(pi/3), S = (U1 - U2)*sin(pi/3) and the outputs of the
// table at K(k11, k3) = (12*k11 + 22*k3) mod 33.
std::vector<Cx<double>> forward33_double_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.8660254037844386;
  std::vector<Parts<double>> g;
  for (int n3 = 0; n3 < 3; ++n3) {
    C a[11];
    for (int n11 = 0; n11 < 11; ++n11) a[n11] = x[(3 * n11 + 11 * n3) % 33];
    g.push_back(eleven_point(a, false));
  }
  auto K = [](int k11, int k3) { return (12 * k11 + 22 * k3) % 33; };
  std::vector<C> X(33);
  {
    const C T0 = g[0].y0, T1 = g[1].y0, T2 = g[2].y0;
    const C P = T0 - 0.5 * (T1 + T2), R = h * (T1 - T2);
    X[0] = T0 + (T1 + T2);
    X[22] = minus_i(P, R);
    X[11] = plus_i(P, R);
  }
  for (int k11 = 1; k11 <= 5; ++k11) {
    const C T0 = g[0].A[k11], T1 = g[1].A[k11], T2 = g[2].A[k11];
    const C U0 = g[0].B[k11], U1 = g[1].B[k11], U2 = g[2].B[k11];
    const C E = T0 + (T1 + T2), F = U0 + (U1 + U2), P = T0 - 0.5 * (T1 + T2), Q = U0 - 0.5 * (U1 + U2);
    const C R = h * (T1 - T2), S = h * (U1 - U2);
    X[K(k11, 0)] = minus_i(E, F);
    X[K(k11, 1)] = minus_i(P - S, Q + R);
    X[K(k11, 2)] = minus_i(P + S, Q - R);
    X[K(11 - k11, 0)] = plus_i(E, F);
    X[K(11 - k11, 1)] = plus_i(P + S, Q - R);
    X[K(11 - k11, 2)] = plus_i(P - S, Q + R);
  }
  return X;
}

// Inverse 33, double precision: the 11-point modules with the root 8 give
// Y_n2[0] and, for k1 = 1..5, A_n2[k1], S_n2[k1] with Y = A - i*S; the
// output pairs P -/+ i*R of the table.
std::vector<Cx<double>> inverse33_double_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double h = 0.8660254037844386;
  std::vector<Parts<double>> col;
  for (int n2 = 0; n2 < 3; ++n2) {
    C a[11];
    for (int n1 = 0; n1 < 11; ++n1) a[n1] = x[(3 * n1 + 11 * n2) % 33];
    col.push_back(eleven_point(a, true));
  }
  std::vector<C> X(33);
  {
    const C Y0 = col[0].y0, Y1 = col[1].y0, Y2 = col[2].y0;
    const C P = Y0 - 0.5 * (Y1 + Y2), R = h * (Y1 - Y2);
    X[0] = Y0 + (Y1 + Y2);
    X[11] = minus_i(P, R);
    X[22] = plus_i(P, R);
  }
  for (int k1 = 1; k1 <= 5; ++k1) {
    const auto [A0, S0] = cos_sin(col[0], 8, k1);
    const auto [A1, S1] = cos_sin(col[1], 8, k1);
    const auto [A2, S2] = cos_sin(col[2], 8, k1);
    const C P0 = A0 + (A1 + A2), R0 = S0 + (S1 + S2);
    const C P1 = A0 - 0.5 * (A1 + A2) - h * (S1 - S2), R1 = S0 - 0.5 * (S1 + S2) + h * (A1 - A2);
    const C P2 = A0 - 0.5 * (A1 + A2) + h * (S1 - S2), R2 = S0 - 0.5 * (S1 + S2) - h * (A1 - A2);
    X[3 * k1] = minus_i(P0, R0);
    X[33 - 3 * k1] = plus_i(P0, R0);
    X[(3 * k1 + 11) % 33] = minus_i(P1, R1);
    X[(55 - 3 * k1) % 33] = plus_i(P1, R1);
    X[(3 * k1 + 22) % 33] = minus_i(P2, R2);
    X[(44 - 3 * k1) % 33] = plus_i(P2, R2);
  }
  return X;
}

TEST(WrittenSteps, Length22InBothForms) {
  check_steps<float>(true, 22, inverse22_single_steps<float>);
  check_steps<double>(false, 22, forward22_double_steps);
}

TEST(WrittenSteps, Length28InBothLayouts) {
  check_steps<float>(true, 28, inverse28_single_steps<float>);
  check_steps<double>(false, 28, forward28_double_steps);
}

TEST(WrittenSteps, Length33InBothLayoutsAndBothDoubleTables) {
  check_steps<float>(true, 33, inverse33_single_steps<float>);
  check_steps<double>(false, 33, forward33_double_steps);
  check_steps<double>(true, 33, inverse33_double_steps);
}

}  // namespace
