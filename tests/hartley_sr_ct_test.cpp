// The Hartley kernels of the split-radix and Cooley-Tukey lengths (32, 64;
// 25, 27) and of the lengths that form their cosine and sine sums by a
// real-input DFT and the last step (16, 21, 22, 24, 49, 50, 63): accuracy
// against the extended-precision definition for every flag in both
// precisions; impulses, flags 1 and 2, twice at flag 4; each kernel against
// a scalar model of its written steps, bit for bit (32 and 64 by their
// levels, 21, 22, 24, 25, 27 and 63 by their formulas, 16 and 49 by the real
// forward kernel's bins); constant inputs and the inputs that reach the
// outputs through one part of a scheme only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::Cx;

const int kLengths[] = {16, 21, 22, 24, 25, 27, 32, 49, 50, 63, 64};

template <class T>
const char* type_name() {
  return sizeof(T) == 4 ? "32f" : "64f";
}

template <class T>
std::string hartley_name(int n) {
  return qfxtest::export_name("Hartley", n, type_name<T>());
}

template <class T>
std::vector<T> run(int n, const std::vector<T>& x, int32_t flag) {
  const std::string name = hartley_name<T>(n);
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<T> dst(n, static_cast<T>(7));
  if (!fn) return dst;
  EXPECT_EQ(reinterpret_cast<qfxtest::KernelFn>(fn)(x.data(), dst.data(), flag), QFX_STATUS_OK) << name;
  return dst;
}

template <class T>
T stored(int32_t flag, int n) {
  return qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Undirected, flag, n);
}

template <class T>
std::vector<T> random_input(int n, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<T> x(n);
  for (T& v : x) v = static_cast<T>(u(gen));
  return x;
}

// H[k] = s * sum over n of x[n]*cas(2*pi*n*k/N), in extended precision.
template <class T>
std::vector<long double> definition(const std::vector<T>& x, long double s) {
  const long n = static_cast<long>(x.size());
  std::vector<long double> h(n, 0.0L);
  for (long k = 0; k < n; ++k) {
    long double acc = 0.0L;
    for (long m = 0; m < n; ++m) {
      const Cx r = qfxtest::root(m * k, n, +1);
      acc += static_cast<long double>(x[m]) * (r.real() + r.imag());
    }
    h[k] = acc * s;
  }
  return h;
}

// ---------------------------------------------------------------- accuracy, flags, impulses

template <class T>
void check_accuracy(int n) {
  const long double tol = sizeof(T) == 4 ? 4e-7L : 4e-15L;
  std::mt19937 gen(n * 17 + sizeof(T));
  for (int trial = 0; trial < 10; ++trial) {
    const std::vector<T> x = random_input<T>(n, gen);
    for (int32_t flag : qfxtest::kFlags) {
      const long double s = qfxtest::exact_scale(qfxtest::ScaleFamily::Undirected, flag, n);
      EXPECT_LT(qfxtest::relative_error(run(n, x, flag), definition(x, s)), tol)
          << hartley_name<T>(n) << " flag " << flag;
    }
  }
}

class HartleyLength : public ::testing::TestWithParam<int> {};

TEST_P(HartleyLength, MatchesTheDefinitionForEveryFlag) {
  check_accuracy<float>(GetParam());
  check_accuracy<double>(GetParam());
}

template <class T>
void check_impulse_and_flags(int n) {
  std::vector<T> x(n, T(0));
  x[0] = T(1);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<T> h = run(n, x, flag);
    for (int k = 0; k < n; ++k)
      ASSERT_TRUE(qfxtest::same_bits(h[k], stored<T>(flag, n))) << hartley_name<T>(n) << " flag " << flag << " H[" << k << "]";
  }
  std::mt19937 gen(n + 5);
  const std::vector<T> y = random_input<T>(n, gen);
  EXPECT_TRUE(qfxtest::bits_equal(run(n, y, 1), run(n, y, 2))) << hartley_name<T>(n);
}

TEST_P(HartleyLength, ImpulseGivesTheScaleAndFlags1And2Agree) {
  check_impulse_and_flags<float>(GetParam());
  check_impulse_and_flags<double>(GetParam());
}

// Twice at flag 4 is the identity up to rounding.
template <class T>
void check_twice(int n) {
  std::mt19937 gen(n + 9);
  const std::vector<T> x = random_input<T>(n, gen);
  const std::vector<T> back = run(n, run(n, x, 4), 4);
  std::vector<long double> want(x.begin(), x.end());
  EXPECT_LT(qfxtest::relative_error(back, want), sizeof(T) == 4 ? 1e-6L : 2e-15L) << hartley_name<T>(n);
}

TEST_P(HartleyLength, TwiceAtFlag4IsTheIdentity) {
  check_twice<float>(GetParam());
  check_twice<double>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyLength, ::testing::ValuesIn(kLengths),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

// A constant input: H[0] = N*c*s, every other output exactly zero (the
// lengths whose schemes cancel the constant exactly).
template <class T>
void check_constant(int n) {
  const std::vector<T> x(n, T(0.375));
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<T> h = run(n, x, flag);
    EXPECT_EQ(h[0], static_cast<T>(T(0.375) * T(n)) * stored<T>(flag, n)) << hartley_name<T>(n) << " flag " << flag;
    for (int k = 1; k < n; ++k) EXPECT_EQ(h[k], T(0)) << hartley_name<T>(n) << " flag " << flag << " H[" << k << "]";
  }
}

TEST(HartleyConstantInput, OnlyH0IsNonZero) {
  for (int n : {16, 24, 27, 32, 64}) {
    check_constant<float>(n);
    check_constant<double>(n);
  }
}

// ---------------------------------------------------------------- the split-radix model

// cos(2*pi*k/64) for k = 0 .. 16, the stored doubles.
const double kCos64[17] = {1.0,
                           0.9951847266721969,
                           0.9807852804032304,
                           0.9569403357322088,
                           0.9238795325112867,
                           0.881921264348355,
                           0.8314696123025452,
                           0.773010453362737,
                           0.7071067811865476,
                           0.6343932841636455,
                           0.5555702330196022,
                           0.47139673682599764,
                           0.3826834323650898,
                           0.2902846772544624,
                           0.19509032201612828,
                           0.0980171403295606,
                           0.0};

// cos and sin of 2*pi*m/l (l divides 64), signed.
double cos_of(long m, long l) {
  long e = ((m * (64 / l)) % 64 + 64) % 64;  // in 64ths of a turn
  double sign = 1;
  if (e > 32) e = 64 - e;              // cos(-t) = cos(t)
  if (e > 16) e = 32 - e, sign = -1;   // cos(pi - t) = -cos(t)
  return sign * kCos64[e];
}
double sin_of(long m, long l) { return cos_of(16 - m * (64 / l), 64); }

template <class T>
struct Z {
  T re, im;
};

template <class T>
struct Cplx {
  T re, im;
};

// One DoubleProductRule step: the products of single values by double
// constants summed in double, rounded once (in 64f the double expression).
template <class T>
T step2(double c, T a, double s, T b) {
  return static_cast<T>(c * static_cast<double>(a) + s * static_cast<double>(b));
}
template <class T>
T step1(double c, T a) {
  return static_cast<T>(c * static_cast<double>(a));
}

// z times w_l^m: no operation at angle 0, an exchange at pi/2, the two
// products by cos(pi/4) rounded alone at odd multiples of pi/4, else a
// rotation of one step per component.
// `pi4_steps` false: the odd multiples of pi/4 as full rotations instead (a
// form the kernels must not take; the tests check that it is told apart).
template <class T, bool pi4_steps = true>
Z<T> rotate(Z<T> z, long m, long l) {
  m = ((m % l) + l) % l;
  if (m == 0) return z;
  if (4 * m == l) return {z.im, -z.re};
  const double c = cos_of(m, l), s = sin_of(m, l);
  if (pi4_steps && (8 * m) % l == 0) {
    const T pa = step1(std::fabs(c), z.re), pb = step1(std::fabs(c), z.im);
    const T ca = c < 0 ? -pa : pa, sa = s < 0 ? -pa : pa, cb = c < 0 ? -pb : pb, sb = s < 0 ? -pb : pb;
    return {ca + sb, cb - sa};
  }
  return {step2(c, z.re, s, z.im), step2(c, z.im, -s, z.re)};
}

template <class T, bool pi4_steps = true>
std::vector<Z<T>> dif(const std::vector<Z<T>>& z) {
  const size_t L = z.size();
  if (L == 1) return z;
  const size_t h = L / 2;
  std::vector<Z<T>> S(h), D(h), out(L);
  for (size_t m = 0; m < h; ++m) {
    S[m] = {z[m].re + z[m + h].re, z[m].im + z[m + h].im};
    D[m] = rotate<T, pi4_steps>(Z<T>{z[m].re - z[m + h].re, z[m].im - z[m + h].im}, static_cast<long>(m), static_cast<long>(L));
  }
  const std::vector<Z<T>> a = dif<T, pi4_steps>(S), b = dif<T, pi4_steps>(D);
  for (size_t k = 0; k < h; ++k) out[2 * k] = a[k], out[2 * k + 1] = b[k];
  return out;
}

// The level of length L on x[(N/L)*m]; `shifted`: the level whose odd part
// takes the shift 2*pi*(4m+1)/L into its first decimation stage.
template <class T, bool pi4_steps = true>
std::vector<T> level(const std::vector<T>& x, int L, int shifted) {
  const int N = static_cast<int>(x.size()), t = N / L;
  if (L == 2) return {x[0] + x[t], x[0] - x[t]};
  const std::vector<T> E = level<T, pi4_steps>(x, L / 2, shifted);
  const int q = L / 4;
  std::vector<Z<T>> z(q), Y(q);
  for (int j = 0; j < q; ++j) {
    const int n = t * (4 * j + 1), l = n < N / 2 ? n : N - n;
    const T p = x[l] + x[N - l], d = x[l] - x[N - l];
    z[j] = {p, n < N / 2 ? d : -d};
  }
  if (L == shifted) {
    const int h = q / 2;
    std::vector<Z<T>> S(h), D(h);
    for (int m = 0; m < h; ++m) {
      S[m] = {z[m].re + z[m + h].re, z[m].im + z[m + h].im};
      D[m] = rotate<T, pi4_steps>(Z<T>{z[m].re - z[m + h].re, z[m].im - z[m + h].im}, 4 * m + 1, L);
    }
    const std::vector<Z<T>> a = dif<T, pi4_steps>(S), b = dif<T, pi4_steps>(D);
    for (int k = 0; k < h; ++k) Y[2 * k] = rotate<T, pi4_steps>(a[k], k, L / 2), Y[2 * k + 1] = rotate<T, pi4_steps>(b[k], k, L / 2);
  } else {
    const std::vector<Z<T>> Zs = dif<T, pi4_steps>(z);
    for (int k = 0; k < q; ++k) Y[k] = rotate<T, pi4_steps>(Zs[k], k, L);
  }
  std::vector<T> out(L);
  for (int k = 0; k < q; ++k) {
    out[k] = E[k] + Y[k].re, out[k + L / 2] = E[k] - Y[k].re;
    out[k + q] = E[k + q] + Y[k].im, out[k + q + L / 2] = E[k + q] - Y[k].im;
  }
  return out;
}

template <class T>
void check_split_radix_model(int n, int shifted) {
  std::mt19937 gen(n * 3 + sizeof(T));
  bool told_apart = false;
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(n, gen);
    const std::vector<T> h = level(x, n, shifted);
    if (h != level<T, false>(x, n, shifted)) told_apart = true;
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(n, x, flag);
      for (int k = 0; k < n; ++k)
        ASSERT_EQ(got[k], h[k] * stored<T>(flag, n)) << hartley_name<T>(n) << " flag " << flag << " H[" << k << "]";
    }
  }
  // In 32f the inputs tell the rounding points of the products by
  // cos(pi/4) apart (in 64f the two forms are the same operations).
  if (sizeof(T) == 4) EXPECT_TRUE(told_apart) << hartley_name<T>(n);
}

// Length 32: levels 32, 16, 8, 4, the folded class of level 32 by
// CooleyTukey_2x4 followed by the twiddles w32^k.
TEST(SplitRadixHartley, Length32IsTheModelOfItsLevels) {
  check_split_radix_model<float>(32, 0);
  check_split_radix_model<double>(32, 0);
}

// Length 64: levels 64 to 2; level 32 takes the shift 2*pi*(4m+1)/32 into
// its first decimation stage, the others run the radix-2 DFT of the folded
// class and then the twiddles of their length.
TEST(SplitRadixHartley, Length64IsTheModelOfItsLevels) {
  check_split_radix_model<float>(64, 32);
  check_split_radix_model<double>(64, 32);
}

// Length 64: an impulse at x[32] gives s*(-1)^k; one at x[1] reaches the
// outputs through the odd part of level 64 alone, as cas(2*pi*k/64)*s.
template <class T>
void check_impulses_64() {
  for (int32_t flag : qfxtest::kFlags) {
    const T s = stored<T>(flag, 64);
    std::vector<T> x(64, T(0));
    x[32] = T(1);
    std::vector<T> h = run(64, x, flag);
    for (int k = 0; k < 64; ++k) EXPECT_EQ(h[k], k % 2 ? -s : s) << "flag " << flag << " H[" << k << "]";
    x[32] = T(0), x[1] = T(1);
    h = run(64, x, flag);
    const std::vector<T> model = level(x, 64, 32);
    for (int k = 0; k < 64; ++k) {
      EXPECT_EQ(h[k], model[k] * s) << "flag " << flag << " H[" << k << "]";
      EXPECT_NEAR(h[k], (cos_of(k, 64) + sin_of(k, 64)) * s, sizeof(T) == 4 ? 3e-7 : 1e-15) << "H[" << k << "]";
    }
  }
}

TEST(SplitRadixHartley, Length64Impulses) {
  check_impulses_64<float>();
  check_impulses_64<double>();
}

// Only even samples: the folded part is zero and H[k + 16] = H[k].
template <class T>
void check_even_only() {
  std::mt19937 gen(41);
  std::vector<T> x = random_input<T>(32, gen);
  for (int i = 1; i < 32; i += 2) x[i] = T(0);
  const std::vector<T> h = run(32, x, 8);
  for (int k = 0; k < 16; ++k) EXPECT_TRUE(qfxtest::same_bits(h[k], h[k + 16])) << "H[" << k << "]";
}

// Only x[8] = a and x[24] = b: the level-4 butterfly alone, no product.
template <class T>
void check_level4_only() {
  std::vector<T> x(32, T(0));
  const T a = T(0.8125), b = T(-0.3);
  x[8] = a, x[24] = b;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = stored<T>(flag, 32);
    const T want[4] = {(a + b) * s, (a - b) * s, -(a + b) * s, -(a - b) * s};
    const std::vector<T> h = run(32, x, flag);
    for (int k = 0; k < 32; ++k) EXPECT_EQ(h[k], want[k % 4]) << "flag " << flag << " H[" << k << "]";
  }
}

TEST(SplitRadixHartley, Length32PartsReachTheOutputsAlone) {
  check_even_only<float>();
  check_even_only<double>();
  check_level4_only<float>();
  check_level4_only<double>();
}

// ---------------------------------------------------------------- lengths by the real forward bins

// C[k] = Re X[k] and S[k] = -Im X[k] of the real forward kernel (CCS, flag
// 8); each Hartley output is their sum or difference, then the scale.
// `other`: bins whose sums the Hartley kernel associates otherwise (checked
// to be close only).
template <class T>
void check_from_real_forward(int n, const std::vector<int>& other = {}) {
  void* fwd = qfxtest::export_address(qfxtest::export_name("DFTFwd_RToCCS", n, type_name<T>()));
  ASSERT_NE(fwd, nullptr);
  std::mt19937 gen(n * 7 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(n, gen);
    std::vector<T> ccs(n + 2);
    ASSERT_EQ(reinterpret_cast<qfxtest::KernelFn>(fwd)(x.data(), ccs.data(), 8), QFX_STATUS_OK);
    std::vector<T> want(n);
    want[0] = ccs[0];
    if (n % 2 == 0) want[n / 2] = ccs[n];
    std::vector<bool> exact(n, true);
    for (int k = 1; 2 * k < n; ++k) {
      const T C = ccs[2 * k], S = -ccs[2 * k + 1];
      want[k] = C + S, want[n - k] = C - S;
    }
    for (int k : other) exact[k] = exact[n - k] = false;
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(n, x, flag);
      for (int k = 0; k < n; ++k) {
        const T w = want[k] * stored<T>(flag, n);
        if (exact[k]) ASSERT_EQ(got[k], w) << hartley_name<T>(n) << " flag " << flag << " H[" << k << "]";
        else EXPECT_NEAR(got[k], w, (sizeof(T) == 4 ? 1e-5 : 1e-13) * stored<T>(flag, n)) << "H[" << k << "]";
      }
    }
  }
}

TEST(HartleyFromRealForward, Length16IsTheSumOfTheRealForwardBins) {
  check_from_real_forward<float>(16);
  check_from_real_forward<double>(16);
}

// Length 49 by its written steps and orders of summation: cosine sums in
// pair order 1, 5, 4, the data value last when the first coefficient is
// positive; sine sums from their first positive term; stage-2 cosine sums
// from the class-0 term; ST of k2 = 1 and 3 formed negated.
template <class T>
std::vector<T> model49(const std::vector<T>& x) {
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  auto cos7 = [](long m) { return static_cast<double>(qfxtest::root(m, 7, +1).real()); };
  auto sin7 = [](long m) { return static_cast<double>(qfxtest::root(m, 7, +1).imag()); };
  const int order[3] = {1, 5, 4};
  // x0 + sum of coef*v: the data value last when the first coefficient is
  // positive (stage 1), or first (stage 2, `x0_first`).
  auto cos_sum = [&](T x0, const double* co, const T* v, bool x0_first) {
    double acc;
    if (x0_first || co[0] < 0) {
      acc = d(x0);
      for (int i = 0; i < 3; ++i) acc += co[i] * d(v[i]);
    } else {
      acc = co[0] * d(v[0]);
      for (int i = 1; i < 3; ++i) acc += co[i] * d(v[i]);
      acc += d(x0);
    }
    return sg(acc);
  };
  auto sin_sum = [&](const double* co, const T* v) {
    int f = 0;
    while (co[f] < 0) ++f;
    double acc = co[f] * d(v[f]);
    for (int i = 0; i < 3; ++i)
      if (i != f) acc += co[i] * d(v[i]);
    return sg(acc);
  };
  T A[7];
  Cplx<T> RT[7][4];  // (R, T) = (cosine part, sine part)
  for (int c = 0; c < 7; ++c) {
    T y[7];
    for (int j = 0; j < 7; ++j) y[j] = x[c + 7 * j];
    T P[3], Q[3];
    for (int i = 0; i < 3; ++i) P[i] = y[order[i]] + y[7 - order[i]], Q[i] = y[order[i]] - y[7 - order[i]];
    A[c] = ((P[0] + P[1]) + P[2]) + y[0];
    for (int k1 = 1; k1 <= 3; ++k1) {
      double co[3], si[3];
      for (int i = 0; i < 3; ++i) co[i] = cos7(k1 * order[i]), si[i] = sin7(k1 * order[i]);
      const T Cc = cos_sum(y[0], co, P, false), Sc = sin_sum(si, Q);
      if (c == 0) {
        RT[c][k1] = {Cc, Sc};
        continue;
      }
      const Cx r = qfxtest::root(c * k1, 49, +1);
      const double ct = static_cast<double>(r.real()), st = static_cast<double>(r.imag());
      RT[c][k1] = {sg(ct * d(Cc) - st * d(Sc)), sg(st * d(Cc) + ct * d(Sc))};
    }
  }
  std::vector<T> C(25), S(25);
  {
    T AP[3], AD[3];
    for (int i = 0; i < 3; ++i) AP[i] = A[order[i]] + A[7 - order[i]], AD[i] = A[order[i]] - A[7 - order[i]];
    C[0] = ((A[0] + AP[0]) + AP[1]) + AP[2];
    for (int k2 = 1; k2 <= 3; ++k2) {
      double co[3], si[3];
      for (int i = 0; i < 3; ++i) co[i] = cos7(k2 * order[i]), si[i] = sin7(k2 * order[i]);
      C[7 * k2] = cos_sum(A[0], co, AP, true), S[7 * k2] = sin_sum(si, AD);
    }
  }
  auto put = [&](int k, T c, T s) {
    if (k <= 24) C[k] = c, S[k] = s;
    else C[49 - k] = c, S[49 - k] = -s;
  };
  for (int k1 = 1; k1 <= 3; ++k1) {
    T RP[3], RD[3], TP[3], TD[3];
    for (int i = 0; i < 3; ++i) {
      const Cplx<T> a = RT[order[i]][k1], b = RT[7 - order[i]][k1];
      RP[i] = a.re + b.re, RD[i] = a.re - b.re, TP[i] = a.im + b.im, TD[i] = a.im - b.im;
    }
    const T R0 = RT[0][k1].re, T0 = RT[0][k1].im;
    put(k1, ((R0 + RP[0]) + RP[1]) + RP[2], ((T0 + TP[0]) + TP[1]) + TP[2]);
    for (int k2 = 1; k2 <= 3; ++k2) {
      double co[3], si[3], nsi[3];
      for (int i = 0; i < 3; ++i) co[i] = cos7(k2 * order[i]), si[i] = sin7(k2 * order[i]), nsi[i] = -si[i];
      const T CR = cos_sum(R0, co, RP, true), CT = cos_sum(T0, co, TP, true), SR = sin_sum(si, RD);
      const bool negate = nsi[0] > 0 || nsi[1] > 0 || nsi[2] > 0;
      const T ST = negate ? -sin_sum(nsi, TD) : sin_sum(si, TD);
      put(k1 + 7 * k2, CR - ST, CT + SR);
      put(k1 + 7 * (7 - k2), CR + ST, CT - SR);
    }
  }
  std::vector<T> H(49);
  H[0] = C[0];
  for (int k = 1; k <= 24; ++k) H[k] = C[k] + S[k], H[49 - k] = C[k] - S[k];
  return H;
}

template <class T>
void check_model49() {
  std::mt19937 gen(4900 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(49, gen);
    const std::vector<T> want = model49(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(49, x, flag);
      for (int k = 0; k < 49; ++k)
        ASSERT_EQ(got[k], want[k] * stored<T>(flag, 49)) << hartley_name<T>(49) << " flag " << flag << " H[" << k << "]";
    }
  }
}

TEST(HartleyFromRealForward, Length49IsItsWrittenSteps) {
  check_model49<float>();
  check_model49<double>();
}

// Length 49 forms the bins of CooleyTukey_49_R in the real forward kernel's
// stages and orders, up to the sign of some sine sums, except where its own
// orders of summation differ: the first cosine output of every complex
// column summed from the class-0 term (the real forward kernel associates
// the imaginary part of column 2 otherwise: bins 9 and 44), the sine sums of
// frequency 3 of the 7-point modules from their first positive term (all of
// column 3, bins 21 and 28) and the two associations of Q3 exchanged in the
// complex columns (bins 22, 23, 29, 30 and those of column 3). Those bins
// are only close; every other output is the sum of the real forward bins.
TEST(HartleyFromRealForward, Length49IsTheRealForwardBinsWhereItsOrdersAgree) {
  const std::vector<int> other{3, 10, 17, 24, 31, 38, 45, 21, 22, 23, 29, 30, 5, 9};
  check_from_real_forward<float>(49, other);
  check_from_real_forward<double>(49, other);
}

// Length 22 (GoodThomas_R 2 x 11) by its formulas: b0, b1 by the 2-point
// butterflies of (x[2m], x[2m+11]); on each column P_j = b[j] + b[11-j],
// M_j = b[j] - b[11-j]; C = b[0] + sum over j = 1..5 of cos(4*pi*j*j2/11)*P_j
// and S = sum of sin(4*pi*j*j2/11)*M_j, each one step in the pairs' index
// order; column 0 gives the bins 2*j2, column 1 the bins 11 + 2*j2.
template <class T>
std::vector<T> model22(const std::vector<T>& x) {
  const double C[6] = {1, 0.8412535328311812, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                       0.9594929736144974};
  const double S[6] = {0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583,
                       0.28173255684142967};
  auto cs = [&](int m, bool sine) {
    m %= 11;
    const int i = m <= 5 ? m : 11 - m;
    if (sine) return m <= 5 ? S[i] : -S[i];
    return 4 * i < 11 ? C[i] : -C[i];
  };
  std::vector<T> h(22);
  for (int col = 0; col < 2; ++col) {
    T b[11];
    for (int m = 0; m < 11; ++m) {
      const T e = x[2 * m], f = x[(2 * m + 11) % 22];
      b[m] = col == 0 ? e + f : e - f;
    }
    T P[6], M[6];
    for (int j = 1; j <= 5; ++j) P[j] = b[j] + b[11 - j], M[j] = b[j] - b[11 - j];
    h[col * 11] = ((((P[1] + P[2]) + P[3]) + P[4]) + P[5]) + b[0];
    for (int j2 = 1; j2 <= 5; ++j2) {
      double c = b[0], s = 0;
      for (int j = 1; j <= 5; ++j) {
        c += cs(2 * j * j2, false) * static_cast<double>(P[j]);
        s = j == 1 ? cs(2 * j * j2, true) * static_cast<double>(M[j]) : s + cs(2 * j * j2, true) * static_cast<double>(M[j]);
      }
      const int k = (11 * col + 2 * j2) % 22;
      const T Cv = static_cast<T>(c), Sv = static_cast<T>(s);
      h[k] = Cv + Sv, h[22 - k] = Cv - Sv;
    }
  }
  return h;
}

template <class T>
void check_model22() {
  std::mt19937 gen(2222 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(22, gen);
    const std::vector<T> want = model22(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(22, x, flag);
      for (int k = 0; k < 22; ++k)
        ASSERT_EQ(got[k], want[k] * stored<T>(flag, 22)) << hartley_name<T>(22) << " flag " << flag << " H[" << k << "]";
    }
  }
}

TEST(HartleyGoodThomas, Length22IsItsFormulas) {
  check_model22<float>();
  check_model22<double>();
}

// ---------------------------------------------------------------- Cooley-Tukey Hartley

// The 5-point Hartley computation of class 0 of length 25, in the element
// precision (each cosine and sine sum one double step in 32f).
template <class T>
std::vector<T> hartley5(const T y[5]) {
  const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  const T a0 = y[1] + y[4], a1 = y[2] + y[3], b0 = y[1] - y[4], b1 = y[2] - y[3];
  const double d0 = y[0];
  const T C1 = static_cast<T>(d0 + c1 * static_cast<double>(a0) - c2 * static_cast<double>(a1));
  const T C2 = static_cast<T>(d0 - c2 * static_cast<double>(a0) + c1 * static_cast<double>(a1));
  const T S1 = static_cast<T>(s1 * static_cast<double>(b0) + s2 * static_cast<double>(b1));
  const T S2 = static_cast<T>(s2 * static_cast<double>(b0) - s1 * static_cast<double>(b1));
  return {(a0 + a1) + y[0], C1 + S1, C2 + S2, C2 - S2, C1 - S1};
}

// An input only in class 0 (multiples of R): the outputs repeat with period
// M, H[j + M*g] = A0[j]*s exactly; for 25 A0 is the 5-point computation.
template <class T>
void check_class0_only(int n, int R) {
  const int M = n / R;
  std::mt19937 gen(n + 77);
  std::vector<T> x(n, T(0));
  const std::vector<T> v = random_input<T>(M, gen);
  for (int m = 0; m < M; ++m) x[R * m] = v[m];
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<T> h = run(n, x, flag);
    for (int k = M; k < n; ++k) EXPECT_TRUE(qfxtest::same_bits(h[k], h[k % M])) << hartley_name<T>(n) << " H[" << k << "]";
    if (n == 25) {
      const std::vector<T> a = hartley5(v.data());
      for (int j = 0; j < M; ++j) EXPECT_EQ(h[j], a[j] * stored<T>(flag, n)) << hartley_name<T>(n) << " H[" << j << "]";
    }
  }
}

TEST(CooleyTukeyHartley, ClassZeroAloneRepeatsWithPeriodM) {
  check_class0_only<float>(25, 5);
  check_class0_only<double>(25, 5);
  check_class0_only<float>(27, 3);
  check_class0_only<double>(27, 3);
  // The same for the lengths 49 (zero but at the multiples of 7) and 50
  // (zero at every odd index).
  check_class0_only<float>(49, 7);
  check_class0_only<double>(49, 7);
  check_class0_only<float>(50, 2);
  check_class0_only<double>(50, 2);
}

// Length 50 with every even sample zero: H[k + 25] = -H[k].
template <class T>
void check_odd_only_50() {
  std::mt19937 gen(5050);
  std::vector<T> x = random_input<T>(50, gen);
  for (int i = 0; i < 50; i += 2) x[i] = T(0);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<T> h = run(50, x, flag);
    for (int k = 0; k < 25; ++k) EXPECT_EQ(h[k + 25], -h[k]) << hartley_name<T>(50) << " flag " << flag << " H[" << k << "]";
  }
}

// Length 63: an impulse at x[7] reaches the outputs through class 1 of the
// input map alone: H[k] = cas(2*pi*k/9)*s up to rounding.
template <class T>
void check_impulse7_63() {
  std::vector<T> x(63, T(0));
  x[7] = T(1);
  for (int32_t flag : qfxtest::kFlags) {
    const T s = stored<T>(flag, 63);
    const std::vector<T> h = run(63, x, flag);
    for (int k = 0; k < 63; ++k) {
      const Cx r = qfxtest::root(k, 9, +1);
      EXPECT_NEAR(h[k], static_cast<double>((r.real() + r.imag()) * s), sizeof(T) == 4 ? 3e-7 : 1e-15) << "H[" << k << "]";
    }
  }
}

TEST(HartleyGoodThomas, Length63ImpulseAtSeven) {
  check_impulse7_63<float>();
  check_impulse7_63<double>();
}

// Length 63 by its written steps (GoodThomas_R 7 x 9): the 7-point modules
// with the root w7^2 (I[1] and I[3] in their own order), the real 9-point
// column and the three complex 3 x 3 columns with the root w9^7, then the
// last step; each named value one step.
template <class T>
std::vector<T> model63(const std::vector<T>& x) {
  const double c1 = 0.62348980185873348, c2 = 0.22252093395631439, c3 = 0.90096886790241915;
  const double s1 = 0.7818314824680298, s2 = 0.97492791218182362, s3 = 0.43388373911755812;
  const double h = 0.8660254037844386;
  // cos and sin of 2*pi*m/9, signed.
  auto cs9 = [](int m, bool sine) {
    const double c[9] = {1, 0.76604444311897801, 0.17364817766693036, -0.5, -0.93969262078590843,
                         -0.93969262078590843, -0.5, 0.17364817766693036, 0.76604444311897801};
    const double sn[9] = {0, 0.64278760968653936, 0.98480775301220802, 0.8660254037844386, 0.34202014332566871,
                          -0.34202014332566871, -0.8660254037844386, -0.98480775301220802, -0.64278760968653936};
    m = ((m % 9) + 9) % 9;
    return sine ? sn[m] : c[m];
  };
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  // The 7-point modules: Y[r][k1].
  Cplx<T> Y[9][4];
  for (int r = 0; r < 9; ++r) {
    T y[7];
    for (int j = 0; j < 7; ++j) y[j] = x[(9 * j + 7 * r) % 63];
    const T a1 = y[1] + y[6], a2 = y[5] + y[2], a3 = y[4] + y[3];
    const T d1 = y[1] - y[6], d2 = y[5] - y[2], d3 = y[4] - y[3];
    const T C0 = ((a1 + a2) + a3) + y[0];
    const T C1 = sg((((c1 * d(a1)) - (c2 * d(a2))) - (c3 * d(a3))) + d(y[0]));
    const T C2 = sg(((d(y[0]) - (c2 * d(a1))) - (c3 * d(a2))) + (c1 * d(a3)));
    const T C3 = sg(((d(y[0]) - (c3 * d(a1))) + (c1 * d(a2))) - (c2 * d(a3)));
    const T S2 = sg(((s2 * d(d1)) + (s3 * d(d2))) + (s1 * d(d3)));
    const T I1 = sg(((s2 * d(d2)) - (s1 * d(d1))) + (s3 * d(d3)));
    const T I3 = sg(((s2 * d(d3)) - (s3 * d(d1))) - (s1 * d(d2)));
    Y[r][0] = {C0, T(0)};
    Y[r][1] = {C2, -S2};
    Y[r][2] = {C3, -I3};
    Y[r][3] = {C1, -I1};
  }
  std::vector<T> C(32), S(32);
  // Column 0: the real 9-point module with the root w9^7.
  {
    T Tc[3], Rc[3], Jc[3];
    for (int c = 0; c < 3; ++c) {
      const T a = Y[c][0].re, b = Y[c + 3][0].re, e = Y[c + 6][0].re;
      const T P = b + e, Q = b - e;
      Tc[c] = a + P, Rc[c] = sg(d(a) - 0.5 * d(P)), Jc[c] = sg(h * d(Q));
    }
    const T U = Tc[1] + Tc[2], V = Tc[1] - Tc[2];
    C[0] = Tc[0] + U, C[21] = sg(d(Tc[0]) - 0.5 * d(U)), S[21] = sg(h * d(V));
    const double g1 = cs9(7, false), o1 = cs9(7, true), g2 = cs9(14, false), o2 = cs9(14, true);
    const T A1 = sg((g1 * d(Rc[1])) - (o1 * d(Jc[1]))), B1 = sg((o1 * d(Rc[1])) + (g1 * d(Jc[1])));
    const T A2 = sg((g2 * d(Rc[2])) - (o2 * d(Jc[2]))), B2 = sg((o2 * d(Rc[2])) + (g2 * d(Jc[2])));
    const T Sa = A1 + A2, Sb = B1 + B2, Da = A1 - A2, Db = B1 - B2;
    C[7] = Rc[0] + Sa, S[7] = Sb + Jc[0];
    const T M = sg(d(Rc[0]) - 0.5 * d(Sa)), K = sg(d(Jc[0]) - 0.5 * d(Sb)), G = sg(h * d(Db)), E = sg(h * d(Da));
    C[14] = M + G, C[28] = M - G, S[28] = K + E, S[14] = -(K - E);
  }
  auto dft3 = [&](Cplx<T> z0, Cplx<T> z1, Cplx<T> z2, Cplx<T> out[3]) {
    const T sa = z1.re + z2.re, sb = z1.im + z2.im, da = z1.re - z2.re, db = z1.im - z2.im;
    out[0] = {z0.re + sa, z0.im + sb};
    const T ra = sg(d(z0.re) - 0.5 * d(sa)), rb = sg(d(z0.im) - 0.5 * d(sb));
    const T ta = sg(h * d(db)), tb = sg(h * d(da));
    out[1] = {ra + ta, rb - tb};
    out[2] = {ra - ta, rb + tb};
  };
  for (int k1 = 1; k1 <= 3; ++k1) {
    Cplx<T> F[3][3], Z[9];
    for (int c = 0; c < 3; ++c) dft3(Y[c][k1], Y[c + 3][k1], Y[c + 6][k1], F[c]);
    for (int c = 1; c < 3; ++c)
      for (int q = 1; q < 3; ++q) {
        const double co = cs9(7 * c * q, false), si = cs9(7 * c * q, true);
        const Cplx<T> f = F[c][q];
        F[c][q] = {sg((d(f.re) * co) + (d(f.im) * si)), sg((d(f.im) * co) - (d(f.re) * si))};
      }
    for (int q = 0; q < 3; ++q) {
      Cplx<T> out[3];
      dft3(F[0][q], F[1][q], F[2][q], out);
      for (int m = 0; m < 3; ++m) Z[q + 3 * m] = out[m];
    }
    for (int k2 = 0; k2 < 9; ++k2) {
      const int k = (9 * k1 + 7 * k2) % 63;
      if (k <= 31) C[k] = Z[k2].re, S[k] = -Z[k2].im;
      else C[63 - k] = Z[k2].re, S[63 - k] = Z[k2].im;
    }
  }
  std::vector<T> H(63);
  H[0] = C[0];
  for (int k = 1; k <= 31; ++k) H[k] = C[k] + S[k], H[63 - k] = C[k] - S[k];
  return H;
}

template <class T>
void check_model63() {
  std::mt19937 gen(6363 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(63, gen);
    const std::vector<T> want = model63(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(63, x, flag);
      for (int k = 0; k < 63; ++k)
        ASSERT_EQ(got[k], want[k] * stored<T>(flag, 63)) << hartley_name<T>(63) << " flag " << flag << " H[" << k << "]";
    }
  }
}

TEST(HartleyGoodThomas, Length63IsItsWrittenSteps) {
  check_model63<float>();
  check_model63<double>();
}

// Length 24 by its written formulas (GoodThomas_R 3 x 8): the 3-point
// modules with the root w3^2, SplitRadixReal_8 with the root w8^3 on the
// real column, CooleyTukey_2x4 with the root w8^3 on the complex column.
template <class T>
std::vector<T> model24(const std::vector<T>& x) {
  const double h = 0.8660254037844386, c8 = 0.7071067811865476;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  T r[8];
  Cplx<T> z[8];
  for (int m = 0; m < 8; ++m) {
    const T a = x[3 * m], b = x[(3 * m + 8) % 24], c = x[(3 * m + 16) % 24];
    r[m] = a + (b + c);
    z[m] = {sg(d(a) - 0.5 * d(b + c)), sg(h * d(b - c))};
  }
  std::vector<T> C(13), S(13);
  T A[4], B[4];
  for (int n = 0; n < 4; ++n) A[n] = r[n] + r[n + 4], B[n] = r[n] - r[n + 4];
  const T e1 = sg(c8 * d(B[1])), e3 = sg(c8 * d(B[3]));
  C[0] = (A[0] + A[2]) + (A[1] + A[3]), C[12] = (A[0] + A[2]) - (A[1] + A[3]);
  C[6] = A[0] - A[2], S[6] = A[3] - A[1];
  C[3] = B[0] + (e3 - e1), S[3] = (e1 + e3) - B[2];
  C[9] = B[0] - (e3 - e1), S[9] = B[2] + (e1 + e3);
  Cplx<T> sv[4], tv[4];
  for (int n = 0; n < 4; ++n) {
    sv[n] = {z[n].re + z[n + 4].re, z[n].im + z[n + 4].im};
    const Cplx<T> w{z[n].re - z[n + 4].re, z[n].im - z[n + 4].im};
    const T pa = sg(c8 * d(w.re)), pb = sg(c8 * d(w.im));
    if (n == 0) tv[n] = w;
    else if (n == 1) tv[n] = {pb - pa, -(pa + pb)};  // times w8^3
    else if (n == 2) tv[n] = {-w.im, w.re};          // times +i
    else tv[n] = {pa + pb, pb - pa};                 // times w8^9 = w8
  }
  Cplx<T> Z[8];
  auto fly = [&](const Cplx<T> u[4], int first) {  // 4-point butterflies, root w4^3
    const Cplx<T> a{u[0].re + u[2].re, u[0].im + u[2].im}, b{u[0].re - u[2].re, u[0].im - u[2].im};
    const Cplx<T> e{u[1].re + u[3].re, u[1].im + u[3].im}, f{u[1].re - u[3].re, u[1].im - u[3].im};
    Z[first] = {a.re + e.re, a.im + e.im};
    Z[first + 4] = {a.re - e.re, a.im - e.im};
    Z[first + 2] = {b.re - f.im, b.im + f.re};  // b + i*f
    Z[first + 6] = {b.re + f.im, b.im - f.re};  // b - i*f
  };
  fly(sv, 0), fly(tv, 1);
  for (int j = 0; j < 8; ++j) {
    const int k = (8 + 3 * j) % 24;
    if (k <= 12) C[k] = Z[j].re, S[k] = -Z[j].im;
    else C[24 - k] = Z[j].re, S[24 - k] = Z[j].im;
  }
  std::vector<T> H(24);
  H[0] = C[0], H[12] = C[12];
  for (int k = 1; k < 12; ++k) H[k] = C[k] + S[k], H[24 - k] = C[k] - S[k];
  return H;
}

template <class T>
void check_model24() {
  std::mt19937 gen(2424 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(24, gen);
    const std::vector<T> want = model24(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(24, x, flag);
      for (int k = 0; k < 24; ++k)
        ASSERT_EQ(got[k], want[k] * stored<T>(flag, 24)) << hartley_name<T>(24) << " flag " << flag << " H[" << k << "]";
    }
  }
}

TEST(HartleyGoodThomas, Length24IsItsWrittenFormulas) {
  check_model24<float>();
  check_model24<double>();
}

// Length 21 (GoodThomas_R 7 x 3) in the order its kernel fixes: each output
// of DirectSymmetric_7_R with the root w7^3 is the plain module's output
// 3*k1 mod 7 in the plain module's order (a conjugate with the other sign),
// then DirectSymmetric_3_R on column 0 and the complex DirectSymmetric_3 on
// the columns 1 to 3.
template <class T>
std::vector<T> model21(const std::vector<T>& x) {
  const double C1 = 0.6234898018587335, C2 = 0.2225209339563144, C3 = 0.9009688679024191;
  const double S1 = 0.7818314824680298, S2 = 0.9749279121818236, S3 = 0.4338837391175581;
  const double h = 0.8660254037844386;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  Cplx<T> Y[3][4];
  for (int m2 = 0; m2 < 3; ++m2) {
    T a[7];
    for (int m1 = 0; m1 < 7; ++m1) a[m1] = x[(3 * m1 + 7 * m2) % 21];
    const T p0 = a[1] + a[6], p1 = a[5] + a[2], p2 = a[4] + a[3];
    const T q0 = a[1] - a[6], q1 = a[5] - a[2], q2 = a[4] - a[3];
    const T X0 = ((p0 + p1) + p2) + a[0];
    const T Re1 = sg(((C1 * d(p0) - C2 * d(p1)) - C3 * d(p2)) + d(a[0]));
    const T Re2 = sg(((d(a[0]) - C2 * d(p0)) - C3 * d(p1)) + C1 * d(p2));
    const T Re3 = sg(((d(a[0]) - C3 * d(p0)) + C1 * d(p1)) - C2 * d(p2));
    const T Im1 = sg((S2 * d(q1) - S1 * d(q0)) + S3 * d(q2));
    const T Im2 = -sg((S2 * d(q0) + S3 * d(q1)) + S1 * d(q2));
    const T Im3 = sg((S2 * d(q2) - S3 * d(q0)) - S1 * d(q1));
    Y[m2][0] = {X0, T(0)};
    Y[m2][1] = {Re3, Im3};
    Y[m2][2] = {Re1, -Im1};
    Y[m2][3] = {Re2, Im2};
  }
  std::vector<T> C(11), S(11);
  {
    const T A = Y[0][0].re, B = Y[1][0].re, Cc = Y[2][0].re;
    C[0] = A + (B + Cc);
    C[7] = sg(d(A) - 0.5 * d(B + Cc)), S[7] = sg(h * d(B - Cc));
  }
  for (int k1 = 1; k1 <= 3; ++k1) {
    const Cplx<T> A = Y[0][k1], B = Y[1][k1], Cc = Y[2][k1];
    const Cplx<T> Sm{B.re + Cc.re, B.im + Cc.im}, D{B.re - Cc.re, B.im - Cc.im};
    const Cplx<T> M{sg(d(A.re) - 0.5 * d(Sm.re)), sg(d(A.im) - 0.5 * d(Sm.im))};
    const Cplx<T> E{sg(h * d(D.re)), sg(h * d(D.im))};
    const Cplx<T> Z[3] = {{A.re + Sm.re, A.im + Sm.im}, {M.re + E.im, M.im - E.re}, {M.re - E.im, M.im + E.re}};
    for (int j = 0; j < 3; ++j) {
      const int k = (3 * k1 + 7 * j) % 21;
      if (k <= 10) C[k] = Z[j].re, S[k] = -Z[j].im;
      else C[21 - k] = Z[j].re, S[21 - k] = Z[j].im;
    }
  }
  std::vector<T> H(21);
  H[0] = C[0];
  for (int k = 1; k <= 10; ++k) H[k] = C[k] + S[k], H[21 - k] = C[k] - S[k];
  return H;
}

template <class T>
void check_model21() {
  std::mt19937 gen(2121 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(21, gen);
    const std::vector<T> want = model21(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(21, x, flag);
      for (int k = 0; k < 21; ++k)
        ASSERT_EQ(got[k], want[k] * stored<T>(flag, 21)) << hartley_name<T>(21) << " flag " << flag << " H[" << k << "]";
    }
  }
}

TEST(HartleyGoodThomas, Length21IsItsFormulas) {
  check_model21<float>();
  check_model21<double>();
}

// Length 50 by its written steps: the 25-point module with the root w25^2
// on the even samples and on x[(2n + 25) mod 50] (bins carried as cosine
// and sine parts, the sums in their documented orders, ST of k2 = 4 formed
// negated), then the 2-point step and the last step.
template <class T>
std::vector<T> model50(const std::vector<T>& x) {
  const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  auto module25 = [&](const T* w, Cplx<T> W[25]) {  // W[k] = (Wc, Ws)
    T A[5];
    Cplx<T> Rt[5][5];  // Rt[c][f], f = 2, 4
    for (int c = 0; c < 5; ++c) {
      T y[5];
      for (int j = 0; j < 5; ++j) y[j] = w[c + 5 * j];
      const T P1 = y[1] + y[4], Q1 = y[1] - y[4], P3 = y[3] + y[2], Q3 = y[3] - y[2];
      A[c] = (P1 + P3) + y[0];
      const Cplx<T> f2{sg((d(y[0]) - c2 * d(P1)) + c1 * d(P3)), sg(s2 * d(Q1) + s1 * d(Q3))};
      const Cplx<T> f4{sg((c1 * d(P1) - c2 * d(P3)) + d(y[0])), sg(s2 * d(Q3) - s1 * d(Q1))};
      for (int f : {2, 4}) {
        const Cplx<T> v = f == 2 ? f2 : f4;
        if (c == 0) {
          Rt[c][f] = v;
          continue;
        }
        const Cx r = qfxtest::root(c * f, 25, +1);
        const double co = static_cast<double>(r.real()), si = static_cast<double>(r.imag());
        Rt[c][f] = {sg(co * d(v.re) - si * d(v.im)), sg(si * d(v.re) + co * d(v.im))};
      }
    }
    const T AP1 = A[1] + A[4], AD1 = A[1] - A[4], AP3 = A[3] + A[2], AD3 = A[3] - A[2];
    W[0] = {(A[0] + AP1) + AP3, T(0)};
    W[10] = {sg((d(A[0]) - c2 * d(AP1)) + c1 * d(AP3)), sg(s2 * d(AD1) + s1 * d(AD3))};
    W[20] = {sg((d(A[0]) + c1 * d(AP1)) - c2 * d(AP3)), sg(s2 * d(AD3) - s1 * d(AD1))};
    for (int f : {2, 4}) {
      const T R0 = Rt[0][f].re, T0 = Rt[0][f].im;
      const T RP1 = Rt[1][f].re + Rt[4][f].re, RD1 = Rt[1][f].re - Rt[4][f].re;
      const T RP3 = Rt[3][f].re + Rt[2][f].re, RD3 = Rt[3][f].re - Rt[2][f].re;
      const T TP1 = Rt[1][f].im + Rt[4][f].im, TD1 = Rt[1][f].im - Rt[4][f].im;
      const T TP3 = Rt[3][f].im + Rt[2][f].im, TD3 = Rt[3][f].im - Rt[2][f].im;
      W[f] = {(R0 + RP1) + RP3, (T0 + TP1) + TP3};
      // k2 = 2
      T CR = sg((d(R0) - c2 * d(RP1)) + c1 * d(RP3)), CT = sg((d(T0) - c2 * d(TP1)) + c1 * d(TP3));
      T SR = sg(s2 * d(RD1) + s1 * d(RD3)), ST = sg(s2 * d(TD1) + s1 * d(TD3));
      W[(f + 10) % 25] = {CR - ST, CT + SR}, W[(f + 15) % 25] = {CR + ST, CT - SR};
      // k2 = 4
      CR = sg((d(R0) + c1 * d(RP1)) - c2 * d(RP3)), CT = sg((d(T0) + c1 * d(TP1)) - c2 * d(TP3));
      SR = sg(s2 * d(RD3) - s1 * d(RD1));
      const T STn = sg(s1 * d(TD1) - s2 * d(TD3));
      W[(f + 20) % 25] = {CR + STn, CT + SR}, W[(f + 5) % 25] = {CR - STn, CT - SR};
    }
    for (int k = 1; k < 25; ++k)
      if (k % 5 != 0 && k % 5 != 2 && k % 5 != 4) W[k] = {W[25 - k].re, -W[25 - k].im};
    W[5] = {W[20].re, -W[20].im}, W[15] = {W[10].re, -W[10].im};
  };
  T u[25], v[25];
  for (int n = 0; n < 25; ++n) u[n] = x[2 * n % 50], v[n] = x[(2 * n + 25) % 50];
  Cplx<T> U[25], V[25];
  module25(u, U), module25(v, V);
  std::vector<T> H(50);
  H[0] = U[0].re + V[0].re, H[25] = U[0].re - V[0].re;
  for (int k = 1; k < 25; ++k) {
    const T C = k % 2 == 0 ? U[k].re + V[k].re : U[k].re - V[k].re;
    const T S = k % 2 == 0 ? U[k].im + V[k].im : U[k].im - V[k].im;
    H[k] = C + S, H[50 - k] = C - S;
  }
  return H;
}

template <class T>
void check_model50() {
  std::mt19937 gen(5000 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(50, gen);
    const std::vector<T> want = model50(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(50, x, flag);
      for (int k = 0; k < 50; ++k)
        ASSERT_EQ(got[k], want[k] * stored<T>(flag, 50)) << hartley_name<T>(50) << " flag " << flag << " H[" << k << "]";
    }
  }
}

TEST(HartleyGoodThomas, Length50IsItsWrittenSteps) {
  check_model50<float>();
  check_model50<double>();
}

TEST(HartleyGoodThomas, Length50OddSamplesAloneAlternate) {
  check_odd_only_50<float>();
  check_odd_only_50<double>();
}

// Length 27 with only pair differences in the class pair (x[n] = -x[27-n]
// for n = 1, 2 mod 3, zero in class 0): every P and A0 is zero, and
// H[9] = -H[18] = Q'[0]*s with Q'[0] = h*(Im F_0[0] + (Im F_1[0] + Im F_2[0])),
// Im F_c[0] = v[c] + (v[c+3] + v[c+6]); in 32f the last addition is done in
// double inside the product step.
template <class T>
void check_q0_27(bool& distinguishes) {
  const double h = 0.8660254037844386;
  std::mt19937 gen(2727 + sizeof(T));
  for (int trial = 0; trial < 50; ++trial) {
    const std::vector<T> v = random_input<T>(9, gen);
    std::vector<T> x(27, T(0));
    for (int m = 0; m < 9; ++m) {
      const int n = 3 * m + 1;
      x[n] = v[m] / 2, x[27 - n] = -v[m] / 2;
    }
    T F[3];
    for (int c = 0; c < 3; ++c) F[c] = v[c] + (v[c + 3] + v[c + 6]);
    const T q0 = static_cast<T>(h * (static_cast<double>(F[0]) + static_cast<double>(F[1] + F[2])));
    const T single = static_cast<T>(h * static_cast<double>(F[0] + (F[1] + F[2])));
    if (q0 != single) distinguishes = true;
    for (int32_t flag : qfxtest::kFlags) {
      const T s = stored<T>(flag, 27);
      const std::vector<T> out = run(27, x, flag);
      EXPECT_EQ(out[9], q0 * s) << hartley_name<T>(27) << " flag " << flag;
      EXPECT_EQ(out[18], -q0 * s) << hartley_name<T>(27) << " flag " << flag;
    }
  }
}

// Length 27 by its written steps: class 0 by CooleyTukeyHartley_9, the
// class pair by CooleyTukey_3x3, the twiddles of 27 with h folded into the
// second component, the 3-point combination; Q'[0] adds its last two
// summands in double.
template <class T>
std::vector<T> model27(const std::vector<T>& x) {
  const double h = 0.8660254037844386;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  auto trig = [](long m, long n, bool sine) {
    const Cx r = qfxtest::root(m, n, +1);
    return static_cast<double>(sine ? r.imag() : r.real());
  };
  auto ds3 = [&](Cplx<T> z0, Cplx<T> z1, Cplx<T> z2, Cplx<T> out[3], T* im0a, T* im0b) {
    const Cplx<T> S{z1.re + z2.re, z1.im + z2.im}, D{z1.re - z2.re, z1.im - z2.im};
    out[0] = {z0.re + S.re, im0a ? T(0) : z0.im + S.im};
    if (im0a) *im0a = z0.im, *im0b = S.im;
    const Cplx<T> M{sg(d(z0.re) - 0.5 * d(S.re)), sg(d(z0.im) - 0.5 * d(S.im))};
    const Cplx<T> Tt{sg(h * d(D.re)), sg(h * d(D.im))};
    out[1] = {M.re + Tt.im, M.im - Tt.re};
    out[2] = {M.re - Tt.im, M.im + Tt.re};
  };
  // P + i*Q' with Q' = h*Q, the folded constants the products of the doubles.
  auto folded = [&](Cplx<T> z, long m, long n) {
    const double c = trig(m, n, false), s = trig(m, n, true);
    return Cplx<T>{sg(c * d(z.re) + s * d(z.im)), sg((h * c) * d(z.im) - (h * s) * d(z.re))};
  };
  // Class 0.
  T y[9];
  for (int m = 0; m < 9; ++m) y[m] = x[3 * m];
  const T B0 = y[0] + (y[3] + y[6]), T0 = sg(d(y[0]) - 0.5 * d(y[3] + y[6])), D0 = sg(h * d(y[3] - y[6]));
  const T B[3] = {B0, T0 + D0, T0 - D0};
  Cplx<T> zp[3], Zp[3];
  for (int m = 0; m < 3; ++m) {
    const int n = 3 * (3 * m + 1);
    zp[m] = {x[n] + x[27 - n], x[n] - x[27 - n]};
  }
  ds3(zp[0], zp[1], zp[2], Zp, nullptr, nullptr);
  T A0[9];
  for (int j = 0; j < 3; ++j) {
    const Cplx<T> w = j == 0 ? Cplx<T>{Zp[0].re, sg(h * d(Zp[0].im))} : folded(Zp[j], j, 9);
    A0[j] = B[j] + w.re;
    const T t = sg(d(B[j]) - 0.5 * d(w.re));
    A0[j + 3] = t + w.im, A0[j + 6] = t - w.im;
  }
  // The class pair.
  Cplx<T> z[9], F[3][3], Z[9];
  for (int m = 0; m < 9; ++m) {
    const int n = 3 * m + 1;
    z[m] = {x[n] + x[27 - n], x[n] - x[27 - n]};
  }
  for (int c = 0; c < 3; ++c) ds3(z[c], z[c + 3], z[c + 6], F[c], nullptr, nullptr);
  for (int c = 1; c < 3; ++c)
    for (int k1 = 1; k1 < 3; ++k1) {
      const double co = trig(c * k1, 9, false), si = trig(c * k1, 9, true);
      const Cplx<T> f = F[c][k1];
      F[c][k1] = {sg(co * d(f.re) + si * d(f.im)), sg(co * d(f.im) - si * d(f.re))};
    }
  T im0a = 0, im0b = 0;
  for (int k1 = 0; k1 < 3; ++k1) {
    Cplx<T> out[3];
    ds3(F[0][k1], F[1][k1], F[2][k1], out, k1 == 0 ? &im0a : nullptr, k1 == 0 ? &im0b : nullptr);
    for (int k2 = 0; k2 < 3; ++k2) Z[k1 + 3 * k2] = out[k2];
  }
  std::vector<T> H(27);
  for (int j = 0; j < 9; ++j) {
    const Cplx<T> w = j == 0 ? Cplx<T>{Z[0].re, sg(h * (d(im0a) + d(im0b)))} : folded(Z[j], j, 27);
    H[j] = A0[j] + w.re;
    const T t = sg(d(A0[j]) - 0.5 * d(w.re));
    H[j + 9] = t + w.im, H[j + 18] = t - w.im;
  }
  return H;
}

template <class T>
void check_model27() {
  std::mt19937 gen(2700 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(27, gen);
    const std::vector<T> want = model27(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(27, x, flag);
      for (int k = 0; k < 27; ++k)
        ASSERT_EQ(got[k], want[k] * stored<T>(flag, 27)) << hartley_name<T>(27) << " flag " << flag << " H[" << k << "]";
    }
  }
}

TEST(CooleyTukeyHartley, Length27IsItsWrittenSteps) {
  check_model27<float>();
  check_model27<double>();
}

TEST(CooleyTukeyHartley, Length27FirstFoldedSineIsOneDoubleStep) {
  bool distinguishes = false;
  check_q0_27<float>(distinguishes);
  EXPECT_TRUE(distinguishes) << "no input told the double sum from the single one";
  bool unused = false;
  check_q0_27<double>(unused);
}

// Length 25 by its written steps: class 0 by the 5-point Hartley
// computation, the class pairs by the complex DirectSymmetric_5 (its
// real-coefficient parts combined last; Z[0] = ((u0 + a0) + a1)), the
// twiddles of 25 and the 5-point combination.
template <class T>
std::vector<T> model25(const std::vector<T>& x) {
  const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  auto d = [](T v) { return static_cast<double>(v); };
  auto sg = [](double v) { return static_cast<T>(v); };
  T y[5];
  for (int m = 0; m < 5; ++m) y[m] = x[5 * m];
  const std::vector<T> A0 = hartley5(y);
  Cplx<T> P[3][5];
  for (int r = 1; r <= 2; ++r) {
    T u[5], v[5];
    for (int m = 0; m < 5; ++m) {
      const int n = 5 * m + r;
      u[m] = x[n] + x[25 - n], v[m] = x[n] - x[25 - n];
    }
    struct Sums {
      T Y0, C1, C2, S1, S2;
    };
    auto sums = [&](const T g[5]) {
      const T a0 = g[1] + g[4], a1 = g[3] + g[2], b0 = g[1] - g[4], b1 = g[2] - g[3];
      return Sums{(g[0] + a0) + a1, sg(((c1 * d(a0)) + d(g[0])) - c2 * d(a1)), sg((d(g[0]) - c2 * d(a0)) + c1 * d(a1)),
                  sg(s1 * d(b0) + s2 * d(b1)), sg(s2 * d(b0) - s1 * d(b1))};
    };
    const Sums U = sums(u), V = sums(v);
    Cplx<T> Z[5] = {{U.Y0, V.Y0},
                    {U.C1 + V.S1, V.C1 - U.S1},
                    {U.C2 + V.S2, V.C2 - U.S2},
                    {U.C2 - V.S2, V.C2 + U.S2},
                    {U.C1 - V.S1, V.C1 + U.S1}};
    P[r][0] = Z[0];
    for (int j = 1; j < 5; ++j) {
      const Cx w = qfxtest::root(r * j, 25, +1);
      const double co = static_cast<double>(w.real()), si = static_cast<double>(w.imag());
      P[r][j] = {sg(co * d(Z[j].re) + si * d(Z[j].im)), sg(co * d(Z[j].im) - si * d(Z[j].re))};
    }
  }
  std::vector<T> H(25);
  for (int j = 0; j < 5; ++j) {
    const T a = A0[j];
    const T P1 = P[1][j].re, P2 = P[2][j].re, Q1 = P[1][j].im, Q2 = P[2][j].im;
    H[j] = (a + P1) + P2;
    const T E1 = sg((d(a) + c1 * d(P1)) - c2 * d(P2)), F1 = sg(s1 * d(Q1) + s2 * d(Q2));
    const T E2 = sg((d(a) - c2 * d(P1)) + c1 * d(P2)), F2 = sg(s2 * d(Q1) - s1 * d(Q2));
    H[j + 5] = E1 + F1, H[j + 20] = E1 - F1, H[j + 10] = E2 + F2, H[j + 15] = E2 - F2;
  }
  return H;
}

template <class T>
void check_model25() {
  std::mt19937 gen(2500 + sizeof(T));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<T> x = random_input<T>(25, gen);
    const std::vector<T> want = model25(x);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<T> got = run(25, x, flag);
      for (int k = 0; k < 25; ++k)
        ASSERT_EQ(got[k], want[k] * stored<T>(flag, 25)) << hartley_name<T>(25) << " flag " << flag << " H[" << k << "]";
    }
  }
}

TEST(CooleyTukeyHartley, Length25IsItsWrittenSteps) {
  check_model25<float>();
  check_model25<double>();
}

// Length 25: a constant input leaves the outputs k > 0 zero up to rounding.
template <class T>
void check_constant_25() {
  const std::vector<T> x(25, T(1));
  const std::vector<T> h = run(25, x, 8);
  EXPECT_EQ(h[0], T(25));
  for (int k = 1; k < 25; ++k) EXPECT_LT(std::fabs(h[k]), sizeof(T) == 4 ? 1e-5 : 1e-13) << "H[" << k << "]";
}

TEST(CooleyTukeyHartley, Length25ConstantInput) {
  check_constant_25<float>();
  check_constant_25<double>();
}

}  // namespace
