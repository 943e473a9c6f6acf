// Complex DFT kernels of the prime-factor lengths 14, 15, 20 and 21: the
// exact values and zero signs they give, the relations between their forward
// and inverse kernels, the scale step, and the outputs of the inverse kernels
// of 14 and 15 against their written steps, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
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

const Kernel kKernels[] = {{14, true}, {14, false}, {15, true}, {15, false},
                           {20, true}, {20, false}, {21, true}, {21, false}};

std::string kernel_label(const ::testing::TestParamInfo<Kernel>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32fc" : "_64fc");
}

class GoodThomasKernel : public ::testing::TestWithParam<Kernel> {};

// ---------------------------------------------------------------- exact values

template <class T>
void check_impulse(int n) {
  // x[0] = 1: the real part of every output is s exactly; the inverse
  // kernels give +0.0 in every imaginary part, the forward kernels zero.
  std::vector<T> x(2 * n, T(0));
  x[0] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, n);
      const std::vector<T> y = run_complex<T>(inverse, n, x, flag);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], s)) << name(inverse, n, sizeof(T) == 4) << " flag " << flag << " Re X[" << k
                                            << "] = " << y[2 * k];
        if (inverse)
          EXPECT_TRUE(same_bits(y[2 * k + 1], T(+0.0))) << name(inverse, n, sizeof(T) == 4) << " Im X[" << k << "]";
        else
          EXPECT_EQ(y[2 * k + 1], T(0)) << name(inverse, n, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
}

TEST_P(GoodThomasKernel, ImpulseGivesTheScaleInEveryRealPart) {
  if (GetParam().f32) check_impulse<float>(GetParam().n);
  else check_impulse<double>(GetParam().n);
}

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

TEST_P(GoodThomasKernel, InverseOfSignedZerosKeepsTheSignOnlyInTheSum) {
  if (GetParam().f32) check_zero_signs<float>(GetParam().n);
  else check_zero_signs<double>(GetParam().n);
}

template <class T>
void check_real_input(int n) {
  // The forward kernels on a real input: X[k] and X[N-k] are exact complex
  // conjugates, Im X[0] is zero.
  for (unsigned seed : {1u, 2u, 3u}) {
    std::vector<T> x = interleaved_input<T>(n, 900 + seed + n);
    for (int j = 0; j < n; ++j) x[2 * j + 1] = 0;
    for (int32_t flag : {1, 4, 8}) {
      const std::vector<T> y = run_complex<T>(false, n, x, flag);
      EXPECT_EQ(y[1], T(0)) << name(false, n, sizeof(T) == 4);
      for (int k = 1; k < n; ++k) {
        EXPECT_TRUE(same_bits(y[2 * k], y[2 * (n - k)])) << name(false, n, sizeof(T) == 4) << " Re X[" << k << "]";
        EXPECT_EQ(y[2 * k + 1], -y[2 * (n - k) + 1]) << name(false, n, sizeof(T) == 4) << " Im X[" << k << "]";
      }
    }
  }
}

TEST_P(GoodThomasKernel, RealInputGivesExactConjugatePairs) {
  if (GetParam().f32) check_real_input<float>(GetParam().n);
  else check_real_input<double>(GetParam().n);
}

TEST_P(GoodThomasKernel, ScaleIsOneMultiplicationByTheStoredValue) {
  if (GetParam().f32) qfxtest::expect_scale_is_the_last_step<float>(GetParam().n, 77 + GetParam().n);
  else qfxtest::expect_scale_is_the_last_step<double>(GetParam().n, 77 + GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GoodThomasKernel, ::testing::ValuesIn(kKernels), kernel_label);

template <class T>
void check_alternating_14() {
  // x[7] = 1: X[k] = s for even k and -s for odd k.
  std::vector<T> x(28, T(0));
  x[14] = 1;
  for (bool inverse : {false, true})
    for (int32_t flag : qfxtest::kFlags) {
      const T s = qfxtest::stored_scale<T>(scale_family(inverse), flag, 14);
      const std::vector<T> y = run_complex<T>(inverse, 14, x, flag);
      for (int k = 0; k < 14; ++k)
        EXPECT_TRUE(same_bits(y[2 * k], k % 2 ? T(-s) : s)) << name(inverse, 14, sizeof(T) == 4) << " flag " << flag
                                                            << " Re X[" << k << "] = " << y[2 * k];
    }
}

TEST(Length14, SeventhImpulseAlternatesTheSign) {
  check_alternating_14<float>();
  check_alternating_14<double>();
}

// ---------------------------------------------------------------- forward and inverse

template <class T>
void check_conjugated_roots(int n) {
  // The inverse kernels of 20 and 21 are the forward kernels with every root
  // conjugated: the same operations, so inverse output k is the forward
  // output (N - k) mod N bit for bit at the same scale.
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<T> x = interleaved_input<T>(n, 40 * seed + n);
    for (auto [ff, fi] : {std::pair{2, 1}, {1, 2}, {4, 4}, {8, 8}}) {
      const std::vector<T> f = run_complex<T>(false, n, x, ff), b = run_complex<T>(true, n, x, fi);
      for (int k = 0; k < n; ++k) {
        const int m = (n - k) % n;
        for (int part = 0; part < 2; ++part)
          EXPECT_TRUE(same_bits(b[2 * k + part], f[2 * m + part]))
              << name(true, n, sizeof(T) == 4) << " output " << k << " part " << part;
      }
    }
  }
}

TEST(ConjugatedRoots, InverseOutputIsTheForwardOutputAtTheMirroredIndex) {
  for (int n : {20, 21}) {
    check_conjugated_roots<float>(n);
    check_conjugated_roots<double>(n);
  }
}

// ---------------------------------------------------------------- written steps

template <class T>
using Cx = qfxtest::StepCx<T>;
using qfxtest::minus_i;
using qfxtest::plus_i;

// A constant of the element precision, the long double value rounded once.
template <class T>
T rounded(long double v) {
  return static_cast<T>(v);
}
const long double kPi = 3.141592653589793238462643383279502884L;

template <class T>
void expect_outputs(const std::string& what, const std::vector<T>& got, const std::vector<Cx<T>>& want, T s) {
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_TRUE(same_bits(got[2 * k], static_cast<T>(want[k].re * s))) << what << " Re X[" << k << "]";
    EXPECT_TRUE(same_bits(got[2 * k + 1], static_cast<T>(want[k].im * s))) << what << " Im X[" << k << "]";
  }
}

// The inverse of length 14: seven 2-point butterflies, then two 7-point
// modules with the root 5 in the order of their written formulas; the same
// steps in both precisions.
template <class T>
std::vector<Cx<T>> inverse14_steps(const std::vector<Cx<T>>& x) {
  const T ca = rounded<T>(qfxtest::cos_ext(kPi / 7)), cb = rounded<T>(qfxtest::cos_ext(2 * kPi / 7)), cc = rounded<T>(qfxtest::cos_ext(3 * kPi / 7));
  const T sa = rounded<T>(qfxtest::sin_ext(kPi / 7)), sb = rounded<T>(qfxtest::sin_ext(2 * kPi / 7)), sc = rounded<T>(qfxtest::sin_ext(3 * kPi / 7));
  std::vector<Cx<T>> y(7), d(7), X(14);
  for (int n2 = 0; n2 < 7; ++n2) {
    y[n2] = x[2 * n2] + x[(2 * n2 + 7) % 14];
    d[n2] = x[2 * n2] - x[(2 * n2 + 7) % 14];
  }
  for (int k1 = 0; k1 < 2; ++k1) {
    const std::vector<Cx<T>>& u = k1 == 0 ? y : d;
    const Cx<T> p1 = u[1] + u[6], p2 = u[5] + u[2], p3 = u[4] + u[3];
    const Cx<T> m1 = u[1] - u[6], m2 = u[5] - u[2], m3 = u[4] - u[3];
    Cx<T> U[7];
    U[0] = u[0] + (p1 + (p2 + p3));
    const Cx<T> C[3] = {u[0] - cc * p1 - ca * p2 + cb * p3, u[0] - ca * p1 + cb * p2 - cc * p3,
                        cb * p1 + u[0] - cc * p2 - ca * p3};
    const Cx<T> S[3] = {sc * m1 + (sa * m2 + sb * m3), sc * m3 - (sa * m1 + sb * m2), sc * m2 - sb * m1 + sa * m3};
    for (int j = 1; j <= 3; ++j) {
      U[j] = plus_i(C[j - 1], S[j - 1]);
      U[7 - j] = minus_i(C[j - 1], S[j - 1]);
    }
    for (int k2 = 0; k2 < 7; ++k2) X[(7 * k1 + 2 * k2) % 14] = U[k2];
  }
  return X;
}

// The inverse of length 15: the 5-point modules with the root 2; in single
// precision the 3-point modules on their whole outputs, in double precision
// the 3-point steps on the sums and on the parts C and S apart.
template <class T>
std::vector<Cx<T>> inverse15_steps(const std::vector<Cx<T>>& x) {
  const T c1 = rounded<T>(qfxtest::cos_ext(kPi / 5)), c2 = rounded<T>(qfxtest::cos_ext(2 * kPi / 5));
  const T s1 = rounded<T>(qfxtest::sin_ext(kPi / 5)), s2 = rounded<T>(qfxtest::sin_ext(2 * kPi / 5));
  const T h = rounded<T>(qfxtest::sin_ext(kPi / 3)), half = T(0.5);
  Cx<T> Y[3][5], Cp[3][3], Sp[3][3];  // [n2][k1], C and S by j = 1, 2
  for (int n2 = 0; n2 < 3; ++n2) {
    Cx<T> a[5];
    for (int n1 = 0; n1 < 5; ++n1) a[n1] = x[(3 * n1 + 5 * n2) % 15];
    const Cx<T> p = a[1] + a[4], q = a[2] + a[3], d = a[1] - a[4], e = a[2] - a[3];
    Y[n2][0] = (p + q) + a[0];
    Cp[n2][1] = a[0] - c1 * p + c2 * q;
    Cp[n2][2] = a[0] + c2 * p - c1 * q;
    Sp[n2][1] = s2 * e - s1 * d;
    Sp[n2][2] = s2 * d + s1 * e;
    Y[n2][1] = plus_i(Cp[n2][1], Sp[n2][1]);
    Y[n2][4] = minus_i(Cp[n2][1], Sp[n2][1]);
    Y[n2][2] = plus_i(Cp[n2][2], Sp[n2][2]);
    Y[n2][3] = minus_i(Cp[n2][2], Sp[n2][2]);
  }
  std::vector<Cx<T>> X(15);
  if (sizeof(T) == 4) {
    for (int k1 = 0; k1 < 5; ++k1) {
      const Cx<T> y0 = Y[0][k1], y1 = Y[1][k1], y2 = Y[2][k1];
      const Cx<T> Tt = y1 + y2, U = y1 - y2;
      const Cx<T> E = y0 - half * Tt, F = h * U;
      X[(3 * k1) % 15] = y0 + Tt;
      X[(3 * k1 + 5) % 15] = minus_i(E, F);
      X[(3 * k1 + 10) % 15] = plus_i(E, F);
    }
    return X;
  }
  {
    const Cx<T> Tt = Y[1][0] + Y[2][0], U = Y[1][0] - Y[2][0];
    const Cx<T> E = Y[0][0] - half * Tt, F = h * U;
    X[0] = Y[0][0] + Tt;
    X[5] = minus_i(E, F);
    X[10] = plus_i(E, F);
  }
  for (int j = 1; j <= 2; ++j) {
    const Cx<T> CT = Cp[1][j] + Cp[2][j], CU = Cp[1][j] - Cp[2][j];
    const Cx<T> ST = Sp[1][j] + Sp[2][j], SU = Sp[1][j] - Sp[2][j];
    const Cx<T> CE0 = Cp[0][j] + CT, CE1 = Cp[0][j] - half * CT, CF = h * CU;
    const Cx<T> SE0 = Sp[0][j] + ST, SE1 = Sp[0][j] - half * ST, SF = h * SU;
    const Cx<T> P[3] = {CE0, CE1 + SF, CE1 - SF}, Q[3] = {SE0, SE1 - CF, SE1 + CF};
    const int ka = j, kb = 5 - j;
    for (int m = 0; m < 3; ++m) {
      X[(3 * ka + 5 * m) % 15] = plus_i(P[m], Q[m]);
      X[(3 * kb + 10 * m) % 15] = minus_i(P[m], Q[m]);
    }
  }
  return X;
}

// The forward kernel of length 20 in double precision, GoodThomas_5x4 in
// real-coefficient form: 5-point modules with the root w5^4 (their sums in
// the order the recipe chooses) deliver the column sums whole and A_k, B_k
// apart, u[k] = A_k + i*B_k; the 4-point module with the root w4 runs on the
// sums and on A and on B separately; each pair X[k], X[20 - k] = P +/- i*Q
// is formed only at the end.
std::vector<Cx<double>> forward20_steps(const std::vector<Cx<double>>& x) {
  typedef Cx<double> C;
  const double c1 = rounded<double>(qfxtest::cos_ext(2 * kPi / 5)), c2 = rounded<double>(-qfxtest::cos_ext(4 * kPi / 5));
  const double s1 = rounded<double>(qfxtest::sin_ext(2 * kPi / 5)), s2 = rounded<double>(qfxtest::sin_ext(4 * kPi / 5));
  C Y0[4], A[3][4], B[3][4];  // [k][column]
  for (int j2 = 0; j2 < 4; ++j2) {
    C a[5];
    for (int j1 = 0; j1 < 5; ++j1) a[j1] = x[(4 * j1 + 5 * j2) % 20];
    const C t1 = a[1] + a[4], t2 = a[2] + a[3], d1 = a[1] - a[4], d2 = a[3] - a[2];
    Y0[j2] = a[0] + (t1 + t2);
    A[1][j2] = a[0] + c1 * t1 - c2 * t2;
    A[2][j2] = a[0] - c2 * t1 + c1 * t2;
    B[1][j2] = s1 * d1 - s2 * d2;
    B[2][j2] = s2 * d1 + s1 * d2;
  }
  std::vector<C> X(20);
  {
    const C a = Y0[0] + Y0[2], b = Y0[0] - Y0[2], c = Y0[1] + Y0[3], d = Y0[1] - Y0[3];
    X[0] = a + c;
    X[5] = minus_i(b, d);
    X[10] = a - c;
    X[15] = plus_i(b, d);
  }
  for (int k1 = 1; k1 <= 2; ++k1) {
    const C* u = A[k1];
    const C* v = B[k1];
    const C ua = u[0] + u[2], ub = u[0] - u[2], uc = u[1] + u[3], ud = u[1] - u[3];
    const C va = v[0] + v[2], vb = v[0] - v[2], vc = v[1] + v[3], vd = v[1] - v[3];
    const C P[4] = {ua + uc, ub + vd, ua - uc, ub - vd};
    const C Q[4] = {va + vc, vb - ud, va - vc, vb + ud};
    for (int k2 = 0; k2 < 4; ++k2) {
      const int k = (4 * k1 + 5 * k2) % 20;
      X[k] = plus_i(P[k2], Q[k2]);
      X[(20 - k) % 20] = minus_i(P[k2], Q[k2]);
    }
  }
  return X;
}

TEST(WrittenSteps, ForwardOf20InDoublePrecisionKeepsTheRealCoefficientParts) {
  for (unsigned seed : {5u, 6u, 7u}) {
    const std::vector<Cx<double>> x = complex_input<double>(20, 310 * seed);
    const std::vector<Cx<double>> want = forward20_steps(x);
    for (int32_t flag : {1, 2, 4}) {
      const double s = qfxtest::stored_scale<double>(ScaleFamily::Forward, flag, 20);
      expect_outputs(name(false, 20, false) + " flag " + std::to_string(flag),
                     run_complex<double>(false, 20, interleaved(x), flag), want, s);
    }
  }
}

template <class T>
void check_steps(int n, std::vector<Cx<T>> (*steps)(const std::vector<Cx<T>>&)) {
  for (unsigned seed : {5u, 6u, 7u, 8u}) {
    const std::vector<Cx<T>> x = complex_input<T>(n, 300 * seed + n);
    const std::vector<Cx<T>> want = steps(x);
    for (int32_t flag : {1, 2, 4}) {
      const T s = qfxtest::stored_scale<T>(ScaleFamily::Inverse, flag, n);
      expect_outputs(name(true, n, sizeof(T) == 4) + " flag " + std::to_string(flag),
                     run_complex<T>(true, n, interleaved(x), flag), want, s);
    }
  }
}

TEST(WrittenSteps, InverseOf14InBothPrecisions) {
  check_steps<float>(14, inverse14_steps<float>);
  check_steps<double>(14, inverse14_steps<double>);
}

TEST(WrittenSteps, InverseOf15InBothPrecisions) {
  check_steps<float>(15, inverse15_steps<float>);
  check_steps<double>(15, inverse15_steps<double>);
}

}  // namespace
