// The split-radix real forward kernels of lengths 8, 16, 32 and 64: the exact
// values and signed zeros that their arithmetic fixes (zero, constant and
// alternating inputs, impulses in each residue class, the sign form of every
// imaginary part), the single-precision rounding points, and for lengths 8
// and 16 every output against the kernels' formulas evaluated here step by
// step. Accuracy, formats and flags are covered by dft_real_fwd_test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "qfxsyn.h"
#include "reference.h"

namespace {

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

// The CCS kernel of length n: Re X[k] at 2k, Im X[k] at 2k + 1.
std::vector<double> ccs(int n, bool f32, const std::vector<double>& x, int32_t flag) {
  const std::string name = qfxtest::export_name("DFTFwd_RToCCS", n, f32 ? "32f" : "64f");
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<double> y(n + 2);
  if (!fn) return y;
  if (f32) {
    std::vector<float> in(x.begin(), x.end()), out(n + 2, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK);
    for (int i = 0; i < n + 2; ++i) y[i] = out[i];
  } else {
    std::vector<double> out(n + 2, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(x.data(), out.data(), flag), QFX_STATUS_OK);
    y = out;
  }
  return y;
}

using qfxtest::positive_zero;
// Results of either precision compared as doubles (a float widens exactly).
bool same_bits(double a, double b) { return qfxtest::same_bits(a, b); }

struct Length {
  int n;
  bool f32;
  // Bins whose imaginary part is formed as 0 - s*v; every other one is s*v.
  std::set<int> negated;
};

const std::set<int> kNegated8{1, 2, 3};
const std::set<int> kNegated16{1, 2, 3, 4, 6, 7};
const std::set<int> kNegated32{1, 2, 4, 5, 6, 7, 8, 12, 14, 15};
const std::set<int> kNegated64{1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 24, 27, 28, 29, 30, 31};

std::vector<Length> lengths() {
  std::vector<Length> v;
  for (bool f32 : {true, false}) {
    v.push_back({8, f32, kNegated8});
    v.push_back({16, f32, kNegated16});
    v.push_back({32, f32, kNegated32});
    v.push_back({64, f32, kNegated64});
  }
  return v;
}

class SplitRadixLength : public ::testing::TestWithParam<Length> {};

TEST_P(SplitRadixLength, ZeroInputsGivePositiveZerosButX0OfNegativeZeros) {
  const Length& L = GetParam();
  for (double z : {0.0, -0.0})
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<double> y = ccs(L.n, L.f32, std::vector<double>(L.n, z), flag);
      EXPECT_TRUE(same_bits(y[0], z)) << "Re X[0], input " << z << ", flag " << flag;
      for (int i = 1; i < L.n + 2; ++i) EXPECT_TRUE(positive_zero(y[i])) << i << ", input " << z << ", flag " << flag;
    }
}

TEST_P(SplitRadixLength, ImaginaryPartsTakeTheirSignForm) {
  // On inputs that are zeros of either sign every value is a zero, and its
  // sign shows how it was formed: 0 - s*v is +0.0 whatever v is; s*v is
  // -0.0 when v is -0.0. Up to length 16 every sign pattern is tried, and
  // each imaginary part formed as s*v must come out -0.0 for one of them;
  // above, random patterns check the outputs formed as 0 - s*v (an s*v
  // output need not reach -0.0 at all: v may be a difference of two values
  // that are never both zeros of the needed signs).
  const Length& L = GetParam();
  const bool every_pattern = L.n <= 16;
  const long patterns = every_pattern ? 1L << L.n : 20000;
  std::mt19937 gen(L.n + L.f32);
  std::set<int> seen_negative;
  for (long t = 0; t < patterns; ++t) {
    std::vector<double> x(L.n);
    for (int i = 0; i < L.n; ++i) x[i] = (every_pattern ? (t >> i) & 1 : gen() & 1) ? -0.0 : 0.0;
    const std::vector<double> y = ccs(L.n, L.f32, x, 2);
    for (int k = 1; k < L.n / 2; ++k) {
      const double im = y[2 * k + 1];
      ASSERT_EQ(im, 0.0) << k;
      if (L.negated.count(k)) {
        ASSERT_TRUE(positive_zero(im)) << "Im X[" << k << "], pattern " << t;
      } else if (std::signbit(im)) {
        seen_negative.insert(k);
      }
    }
  }
  for (int k = 1; k < L.n / 2 && every_pattern; ++k) {
    if (!L.negated.count(k)) {
      EXPECT_TRUE(seen_negative.count(k)) << "Im X[" << k << "] is never -0.0: not s*v";
    }
  }
}

TEST_P(SplitRadixLength, ConstantAndAlternatingInputsGiveOneExactBin) {
  const Length& L = GetParam();
  for (bool alternating : {false, true}) {
    std::vector<double> x(L.n);
    for (int i = 0; i < L.n; ++i) x[i] = alternating && i % 2 ? -1.0 : 1.0;
    const std::vector<double> y = ccs(L.n, L.f32, x, 2);
    const int bin = alternating ? L.n / 2 : 0;
    for (int i = 0; i < L.n + 2; ++i) {
      if (i == 2 * bin) {
        EXPECT_EQ(y[i], L.n) << (alternating ? "X[N/2]" : "X[0]");
      } else {
        EXPECT_TRUE(positive_zero(y[i])) << i << (alternating ? ", alternating" : ", constant");
      }
    }
  }
}

// cos(pi/4), cos(pi/8), sin(pi/8).
const double kC4 = 0.70710678118654757, kC8 = 0.92387953251128674, kS8 = 0.38268343236508978;

// cos(2*pi*m/n) and sin(2*pi*m/n) rounded to double, the angle reduced to
// the first octant by exact symmetries first, exact zeros where they are.
double octant_cos(long m, long n);
double octant_sin(long m, long n) {
  m = ((m % n) + n) % n;
  if (2 * m > n) return -octant_sin(n - m, n);  // sin(2pi - t) = -sin t
  if (4 * m > n) return octant_sin(n / 2 - m, n);
  if (m == 0) return 0.0;
  if (8 * m > n) return octant_cos(n / 4 - m, n);
  const long double pi = 3.141592653589793238462643383279502884L;
  return static_cast<double>(qfxtest::sin_ext(2.0L * pi * m / n));
}
double octant_cos(long m, long n) {
  m = ((m % n) + n) % n;
  if (2 * m > n) m = n - m;
  if (4 * m > n) return -octant_cos(n / 2 - m, n);
  if (4 * m == n) return 0.0;
  if (8 * m > n) return octant_sin(n / 4 - m, n);
  const long double pi = 3.141592653589793238462643383279502884L;
  return static_cast<double>(qfxtest::cos_ext(2.0L * pi * m / n));
}

TEST_P(SplitRadixLength, ImpulsesInTheClassesGiveTheRootsExactly) {
  // x[r] = 1: X[k] = exp(-2*pi*i*r*k/N). For r = 1, 2, 3 the module of the
  // class sees a unit impulse, so each value is a constant of the table times
  // 1 (or a sum with zeros): the double nearest to the root in 64f and its
  // single rounding in 32f. r = 3 takes the rotations above pi/2.
  const Length& L = GetParam();
  for (int r : {1, 2, 3}) {
    std::vector<double> x(L.n, 0.0);
    x[r] = 1.0;
    const std::vector<double> y = ccs(L.n, L.f32, x, 2);
    for (int k = 0; k <= L.n / 2; ++k) {
      double re = octant_cos(static_cast<long>(r) * k, L.n), im = -octant_sin(static_cast<long>(r) * k, L.n);
      if (L.f32) {
        re = static_cast<float>(re);
        im = static_cast<float>(im);
      }
      if (re != 0.0) {
        EXPECT_TRUE(same_bits(y[2 * k], re)) << "x[" << r << "], Re X[" << k << "] " << y[2 * k];
      } else {
        EXPECT_EQ(y[2 * k], 0.0) << "x[" << r << "], Re X[" << k << "]";
      }
      if (im != 0.0) {
        EXPECT_TRUE(same_bits(y[2 * k + 1], im)) << "x[" << r << "], Im X[" << k << "] " << y[2 * k + 1];
      } else {
        EXPECT_EQ(y[2 * k + 1], 0.0) << "x[" << r << "], Im X[" << k << "]";
      }
    }
  }
}

// The scheme step by step in the element precision T, every complex value as
// (real part, negated imaginary part) in its plain orientation: the residue
// classes by the modules of length N/4, the twiddles in the form their angle
// gives (a product by cos(pi/4) or a rotation component rounded once), the
// butterflies A, B, G, H and the output table. Orientation only decides the
// sign of zeros, so this gives every output value but not the signs of its
// zeros.
template <class T>
struct Scheme {
  struct Cv {
    T r, n;
  };
  static T prod(double c, T u) { return static_cast<T>(c * static_cast<double>(u)); }
  static T two(double c1, T u1, double c2, T u2) {  // c1*u1 + c2*u2, c's signed
    return static_cast<T>(c1 * static_cast<double>(u1) + c2 * static_cast<double>(u2));
  }

  // Outputs 0..L/2 of the real-input module of length L.
  static std::vector<Cv> module(const std::vector<T>& y) {
    const int l = static_cast<int>(y.size());
    if (l == 2) return {{y[0] + y[1], 0}, {y[0] - y[1], 0}};
    if (l == 4) {
      const T a = y[0] + y[2], b = y[0] - y[2], c = y[1] + y[3], d = y[1] - y[3];
      return {{a + c, 0}, {b, d}, {a - c, 0}};
    }
    return split_radix(y);
  }

  // w^e * M, w = exp(-2*pi*i/N), 0 < e < 3N/8, e != N/4.
  static Cv twiddle(const Cv& m, int e, int n) {
    if (8 * e == n) {
      const T p = prod(kC4, m.r), q = prod(kC4, m.n);
      return {p - q, p + q};
    }
    if (4 * e < n) {
      const double c = octant_cos(e, n), s = octant_sin(e, n);
      return {two(c, m.r, -s, m.n), two(s, m.r, c, m.n)};
    }
    // w^e = -i * w^(e - N/4): real part -(s'*Mr + c'*Mn), negated imaginary part c'*Mr - s'*Mn.
    const double c = octant_cos(e - n / 4, n), s = octant_sin(e - n / 4, n);
    return {-two(s, m.r, c, m.n), two(c, m.r, -s, m.n)};
  }

  static std::vector<Cv> split_radix(const std::vector<T>& y) {
    const int n = static_cast<int>(y.size()), l = n / 4;
    std::vector<Cv> M[4];
    for (int r = 0; r < 4; ++r) {
      std::vector<T> cls;
      for (int m = 0; m < l; ++m) cls.push_back(y[4 * m + r]);
      M[r] = module(cls);
    }
    std::vector<Cv> X(n / 2 + 1);
    const T A0 = M[0][0].r + M[2][0].r, G0 = M[1][0].r + M[3][0].r;
    X[0] = {A0 + G0, 0};
    X[n / 2] = {A0 - G0, 0};
    X[n / 4] = {M[0][0].r - M[2][0].r, M[1][0].r - M[3][0].r};
    for (int j = 1; j < l / 2; ++j) {
      const Cv t2 = twiddle(M[2][j], 2 * j, n), t1 = twiddle(M[1][j], j, n), t3 = twiddle(M[3][j], 3 * j, n);
      const Cv A{M[0][j].r + t2.r, M[0][j].n + t2.n}, B{M[0][j].r - t2.r, M[0][j].n - t2.n};
      const Cv G{t1.r + t3.r, t1.n + t3.n}, H{t1.r - t3.r, t1.n - t3.n};
      X[j] = {A.r + G.r, A.n + G.n};
      X[n / 2 - j] = {A.r - G.r, G.n - A.n};
      X[n / 4 + j] = {B.r - H.n, B.n + H.r};
      X[n / 4 - j] = {B.r + H.n, H.r - B.n};
    }
    const int h = l / 2;
    const T u = prod(kC4, M[1][h].r), v = prod(kC4, M[3][h].r);
    X[n / 8] = {M[0][h].r + (u - v), M[2][h].r + (u + v)};
    X[3 * n / 8] = {M[0][h].r - (u - v), (u + v) - M[2][h].r};
    return X;
  }
};

TEST_P(SplitRadixLength, EveryOutputIsTheSchemeStepByStep) {
  const Length& L = GetParam();
  std::mt19937 gen(L.n * 13 + L.f32);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<double> x(L.n);
    for (double& v : x) v = L.f32 ? static_cast<float>(dist(gen)) : dist(gen);
    if (trial % 3 == 1) x[L.n - 1] = x[1];  // some differences zero
    // Symmetric input: from length 32 on, classes 1 and 3 are mirror images
    // whose module values are formed by different operations, so the
    // imaginary parts keep rounding residues instead of vanishing.
    if (trial % 3 == 2) {
      for (int i = 1; i < L.n / 2; ++i) x[L.n - i] = x[i];
    }
    std::vector<double> re, nim;
    if (L.f32) {
      for (const auto& c : Scheme<float>::split_radix(std::vector<float>(x.begin(), x.end()))) {
        re.push_back(c.r * (1.0f / L.n));
        nim.push_back(c.n * (1.0f / L.n));
      }
    } else {
      for (const auto& c : Scheme<double>::split_radix(x)) {
        re.push_back(c.r * (1.0 / L.n));
        nim.push_back(c.n * (1.0 / L.n));
      }
    }
    const std::vector<double> y = ccs(L.n, L.f32, x, 1);
    for (int k = 0; k <= L.n / 2; ++k) {
      ASSERT_EQ(y[2 * k], re[k]) << "Re X[" << k << "], trial " << trial;
      if (k != 0 && k != L.n / 2) {
        ASSERT_EQ(y[2 * k + 1], -nim[k]) << "Im X[" << k << "], trial " << trial;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SplitRadix, SplitRadixLength, ::testing::ValuesIn(lengths()), [](const auto& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32f" : "_64f");
});

// ---------------------------------------------------------------- the formulas, step by step

// Element precision T: sums in T; a product by a constant, or a rotation
// component (two products and their sum), in double and rounded to T once.
template <class T>
struct Steps {
  static T prod(double c, T u) { return static_cast<T>(c * static_cast<double>(u)); }
  static T rot_sub(double c1, T u1, double c2, T u2) {
    return static_cast<T>(c1 * static_cast<double>(u1) - c2 * static_cast<double>(u2));
  }
  static T rot_add(double c1, T u1, double c2, T u2) {
    return static_cast<T>(c1 * static_cast<double>(u1) + c2 * static_cast<double>(u2));
  }
};

// Length 8 into CCS, flag 1 (s = 1/8, exact in both precisions).
template <class T>
std::vector<double> formulas8(const std::vector<double>& xd) {
  using P = Steps<T>;
  std::vector<T> y(xd.begin(), xd.end());
  const T s = static_cast<T>(0.125);
  const T a0 = y[0] + y[4], a1 = y[0] - y[4], b0 = y[2] + y[6], b1 = y[2] - y[6];
  const T p0 = y[1] + y[5], p1 = y[1] - y[5], q0 = y[3] + y[7], q1 = y[3] - y[7];
  const T u = P::prod(kC4, p1), v = P::prod(kC4, q1);
  const T A = a0 + b0, G = p0 + q0;
  const T z = 0;
  std::vector<T> X(10, z);
  X[0] = (A + G) * s;
  X[8] = (A - G) * s;
  X[4] = (a0 - b0) * s;
  X[5] = z - s * (p0 - q0);
  X[2] = (a1 + (u - v)) * s;
  X[3] = z - s * (b1 + (u + v));
  X[6] = (a1 - (u - v)) * s;
  X[7] = z - s * ((u + v) - b1);
  return std::vector<double>(X.begin(), X.end());
}

// Length 16 into CCS, flag 1 (s = 1/16).
template <class T>
std::vector<double> formulas16(const std::vector<double>& xd) {
  using P = Steps<T>;
  std::vector<T> y(xd.begin(), xd.end());
  const T s = static_cast<T>(0.0625);
  const T a0 = y[0] + y[8], a1 = y[0] - y[8], a2 = y[4] + y[12], a3 = y[4] - y[12];
  const T b0 = y[2] + y[10], b1 = y[2] - y[10], b2 = y[6] + y[14], b3 = y[6] - y[14];
  const T d0 = y[1] + y[9], d1 = y[1] - y[9], d2 = y[5] + y[13], d3 = y[5] - y[13];
  const T e0 = y[3] + y[11], e1 = y[3] - y[11], e2 = y[7] + y[15], e3 = y[7] - y[15];
  const T M00 = a0 + a2, M02 = a0 - a2, M20 = b0 + b2, M22 = b0 - b2;
  const T M10 = d0 + d2, M12 = d0 - d2, M30 = e0 + e2, M32 = e0 - e2;
  const T p = P::prod(kC4, b1), q = P::prod(kC4, b3);
  const T T1r = P::rot_sub(kC8, d1, kS8, d3), T1n = P::rot_add(kS8, d1, kC8, d3);
  const T T3r = P::rot_sub(kS8, e1, kC8, e3), T3n = P::rot_add(kC8, e1, kS8, e3);
  const T u = P::prod(kC4, M12), v = P::prod(kC4, M32);
  const T A = M00 + M20, G = M10 + M30;
  const T Ar = a1 + (p - q), An = a3 + (p + q), Br = a1 - (p - q), Bn = (p + q) - a3;
  const T Gr = T1r + T3r, Gn = T1n + T3n, Hr = T1r - T3r, Hn = T3n - T1n;
  const T z = 0;
  std::vector<T> X(18, z);
  X[0] = (A + G) * s;
  X[16] = (A - G) * s;
  X[8] = (M00 - M20) * s;
  X[9] = z - s * (M10 - M30);
  X[4] = (M02 + (u - v)) * s;
  X[5] = z - s * (M22 + (u + v));
  X[12] = (M02 - (u - v)) * s;
  X[13] = z - s * ((u + v) - M22);
  X[2] = (Ar + Gr) * s;
  X[3] = z - s * (An + Gn);
  X[14] = (Ar - Gr) * s;
  X[15] = z - s * (Gn - An);
  X[10] = (Br + Hn) * s;
  X[11] = s * (Bn - Hr);
  X[6] = (Br - Hn) * s;
  X[7] = z - s * (Bn + Hr);
  return std::vector<double>(X.begin(), X.end());
}

template <class T>
void expect_formulas(int n, std::vector<double> (*f)(const std::vector<double>&)) {
  const bool f32 = sizeof(T) == 4;
  std::mt19937 gen(n * 11 + f32);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 500; ++trial) {
    std::vector<double> x(n);
    for (double& v : x) v = static_cast<T>(u(gen));
    // Some inputs equal or opposite, so that differences are zeros.
    if (trial % 4 == 1) x[n / 2] = x[0];
    if (trial % 4 == 2) x[3] = -x[1];
    const std::vector<double> want = f(x), got = ccs(n, f32, x, 1);
    for (int i = 0; i < n + 2; ++i)
      ASSERT_TRUE(same_bits(got[i], want[i])) << n << (f32 ? " 32f" : " 64f") << " at " << i << ", trial " << trial;
  }
}

TEST(SplitRadixFormulas, Length8) {
  expect_formulas<float>(8, formulas8<float>);
  expect_formulas<double>(8, formulas8<double>);
}

TEST(SplitRadixFormulas, Length16) {
  expect_formulas<float>(16, formulas16<float>);
  expect_formulas<double>(16, formulas16<double>);
}

// ---------------------------------------------------------------- single-precision rounding points

TEST(SplitRadixValues, Length8RoundsUAndVBeforeTheirDifference) {
  // u = c*1 and v = c*(1 + 2^-23) are rounded to single precision first, so
  // u - v is exactly -2^-23.
  std::vector<double> x(8, 0.0);
  x[1] = 1.0;
  x[3] = 1.0 + std::ldexp(1.0, -23);
  const std::vector<double> y = ccs(8, true, x, 2);
  EXPECT_EQ(y[2], -std::ldexp(1.0, -23));
  EXPECT_EQ(y[6], std::ldexp(1.0, -23));
}

TEST(SplitRadixValues, Length16RoundsARotationComponentOnce) {
  // Re X[1] with x[1] = 1, x[5] = 3 is T1r = C*1 - S*3, one step in double
  // rounded once; the two products rounded apart would give another value.
  std::vector<double> x(16, 0.0);
  x[1] = 1.0;
  x[5] = 3.0;
  EXPECT_EQ(ccs(16, true, x, 2)[2], -0.2241707593202591);
  EXPECT_EQ(static_cast<float>(kC8) - static_cast<float>(3.0 * kS8), -0.22417080402374268f);
}

}  // namespace
