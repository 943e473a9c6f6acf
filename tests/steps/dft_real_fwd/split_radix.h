// The split-radix real forward kernels of lengths 8, 16, 32 and 64: the
// exact values and signed zeros that their arithmetic fixes (zero, constant
// and alternating inputs, impulses in each residue class, the sign form of
// every imaginary part) and every output against the scheme step by step,
// run by every length's file; the steps by which 8 and 16 write their
// formulas. Accuracy, formats and flags are covered by dft_real_fwd_test.
#ifndef QFX_TEST_STEPS_DFT_REAL_FWD_SPLIT_RADIX_H
#define QFX_TEST_STEPS_DFT_REAL_FWD_SPLIT_RADIX_H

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
#include "step_cases.h"
#include "steps.h"

namespace {

using qfxtest::steps::each_precision;

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

// The CCS kernel of length n: Re X[k] at 2k, Im X[k] at 2k + 1.
inline std::vector<double> ccs(int n, bool f32, const std::vector<double>& x, int32_t flag) {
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
inline bool same_bits(double a, double b) { return qfxtest::same_bits(a, b); }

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

inline void zero_inputs_give_positive_zeros_but_x0_of_negative_zeros(const Length& L) {
  for (double z : {0.0, -0.0})
    for (int32_t flag : {1, 2, 4, 8}) {
      const std::vector<double> y = ccs(L.n, L.f32, std::vector<double>(L.n, z), flag);
      EXPECT_TRUE(same_bits(y[0], z)) << "Re X[0], input " << z << ", flag " << flag;
      for (int i = 1; i < L.n + 2; ++i) EXPECT_TRUE(positive_zero(y[i])) << i << ", input " << z << ", flag " << flag;
    }
}

inline void imaginary_parts_take_their_sign_form(const Length& L) {
  // On inputs that are zeros of either sign every value is a zero, and its
  // sign shows how it was formed: 0 - s*v is +0.0 whatever v is; s*v is
  // -0.0 when v is -0.0. Up to length 16 every sign pattern is tried, and
  // each imaginary part formed as s*v must come out -0.0 for one of them;
  // above, random patterns check the outputs formed as 0 - s*v (an s*v
  // output need not reach -0.0 at all: v may be a difference of two values
  // that are never both zeros of the needed signs).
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

inline void constant_and_alternating_inputs_give_one_exact_bin(const Length& L) {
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

inline void impulses_in_the_classes_give_the_roots_exactly(const Length& L) {
  // x[r] = 1: X[k] = exp(-2*pi*i*r*k/N). For r = 1, 2, 3 the module of the
  // class sees a unit impulse, so each value is a constant of the table times
  // 1 (or a sum with zeros): the double nearest to the root in 64f and its
  // single rounding in 32f. r = 3 takes the rotations above pi/2.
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

inline void every_output_is_the_scheme_step_by_step(const Length& L) {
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

// The checks of every length of this header in both precisions, with the
// bins whose imaginary part is 0 - s*v, registered by its file.
#define QFX_SPLIT_RADIX_REAL_FORWARD_STEPS(N, NEGATED)                                                 \
  QFX_EACH_PRECISION_CASE(N, ZeroInputsGivePositiveZerosButX0OfNegativeZeros,                          \
                          zero_inputs_give_positive_zeros_but_x0_of_negative_zeros({N, f32, NEGATED})) \
  QFX_EACH_PRECISION_CASE(N, ImaginaryPartsTakeTheirSignForm,                                          \
                          imaginary_parts_take_their_sign_form({N, f32, NEGATED}))                     \
  QFX_EACH_PRECISION_CASE(N, ConstantAndAlternatingInputsGiveOneExactBin,                              \
                          constant_and_alternating_inputs_give_one_exact_bin({N, f32, NEGATED}))       \
  QFX_EACH_PRECISION_CASE(N, ImpulsesInTheClassesGiveTheRootsExactly,                                  \
                          impulses_in_the_classes_give_the_roots_exactly({N, f32, NEGATED}))           \
  QFX_EACH_PRECISION_CASE(N, EveryOutputIsTheSchemeStepByStep,                                         \
                          every_output_is_the_scheme_step_by_step({N, f32, NEGATED}))

}  // namespace

#endif
