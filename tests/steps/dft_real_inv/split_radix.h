// The real inverse kernels of lengths 8, 16, 32 and 64 (the split radix on
// the spectrum): every output against the modules' steps evaluated here in
// the element precision (for 8 and 16 also against their formulas written
// out), in all three formats; accuracy against the extended-precision
// inverse definition for every flag; the exact outputs of single bins; and
// the single-precision rounding points of the products by cos(pi/4) and of
// the rotations.
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_SPLIT_RADIX_H
#define QFX_TEST_STEPS_DFT_REAL_INV_SPLIT_RADIX_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "cos_table.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"
#include "step_rows.h"
#include "steps.h"

namespace {
namespace split_radix {

using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};
const int kLengths[] = {8, 16, 32, 64};

// A half spectrum X[0 .. N/2]; only the real parts of X[0] and X[N/2] are used.
struct Spectrum {
  std::vector<double> re, im;
  explicit Spectrum(int n) : re(n / 2 + 1, 0.0), im(n / 2 + 1, 0.0) {}
};

// Packs the spectrum into the format and runs the kernel; NaN stands in the
// CCS slots that are never read.
template <class T>
std::vector<T> run(Fmt f, int n, const Spectrum& X, int32_t flag) {
  const std::string name = qfxtest::export_name(qfxtest::inverse_family(f), n, sizeof(T) == 4 ? "32f" : "64f");
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  std::vector<T> src(qfxtest::packed_scalars(f, n), static_cast<T>(NAN)), dst(n, static_cast<T>(7));
  if (!fn) return dst;
  for (int k = 0; k <= n / 2; ++k) {
    const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
    src[s.re] = static_cast<T>(X.re[k]);
    if (k != 0 && k != n / 2) src[s.im] = static_cast<T>(X.im[k]);
  }
  const qfxtest::KernelFn kernel = reinterpret_cast<qfxtest::KernelFn>(fn);
  EXPECT_EQ(kernel(src.data(), dst.data(), flag), QFX_STATUS_OK) << name;
  return dst;
}

// ---------------------------------------------------------------- the steps, in the element precision

// The stored cosines of the 64th parts of a turn and the signed cosines and
// sines taken from them.
using qfxtest::kCos64;
using qfxtest::table_cos;
using qfxtest::table_sin;

const double kC = kCos64[8], kC8 = kCos64[4], kS8 = kCos64[12];
const double kC16 = kCos64[2], kS16 = kCos64[14];

template <class T>
struct Steps {
  struct C {
    T re, im;
  };
  static C conj(C v) { return {v.re, -v.im}; }
  static C add(C a, C b) { return {a.re + b.re, a.im + b.im}; }
  static C sub(C a, C b) { return {a.re - b.re, a.im - b.im}; }
  // A product by a constant, rounded at once; c1*u1 + c2*u2 in double, rounded once.
  static T prod(double c, T u) { return static_cast<T>(c * static_cast<double>(u)); }
  static T pair(double c1, T u1, double c2, T u2) {
    return static_cast<T>(c1 * static_cast<double>(u1) + c2 * static_cast<double>(u2));
  }

  // w_l^m v: 1 and i free, c*(1 + i) and c*(-1 + i) by two products, any
  // other angle by four.
  static C rotate(C v, int m, int l) {
    if (m == 0) return v;
    if (4 * m == l) return {-v.im, v.re};
    if (8 * m == l || 8 * m == 3 * l) {
      const T p = prod(kC, v.re), q = prod(kC, v.im);
      if (8 * m == l) return {p - q, p + q};
      return {-(p + q), p - q};
    }
    const double c = table_cos(m, l), s = table_sin(m, l);
    return {pair(c, v.re, -s, v.im), pair(s, v.re, c, v.im)};
  }

  // Radix-2 decimation in frequency, inverse root.
  static std::vector<C> idft(const std::vector<C>& a) {
    const int m = static_cast<int>(a.size());
    if (m == 1) return a;
    std::vector<C> s, d;
    for (int j = 0; j < m / 2; ++j) {
      s.push_back(add(a[j], a[j + m / 2]));
      d.push_back(rotate(sub(a[j], a[j + m / 2]), j, m));
    }
    const std::vector<C> e = idft(s), o = idft(d);
    std::vector<C> out(m);
    for (int q = 0; q < m / 2; ++q) out[2 * q] = e[q], out[2 * q + 1] = o[q];
    return out;
  }

  // OddBinQuarterForm of length l over bins[k] for odd k < l/2.
  static std::vector<T> quarter(const std::vector<C>& bins, int l) {
    std::vector<C> a;
    for (int m = 0; m < l / 4; ++m) a.push_back(4 * m + 1 < l / 2 ? bins[4 * m + 1] : conj(bins[l - 4 * m - 1]));
    const std::vector<C> o = idft(a);
    std::vector<T> t(l / 2);
    for (int n = 0; n < l / 4; ++n) {
      const C z = rotate(o[n], n, l);
      t[n] = z.re;
      t[n + l / 4] = -z.im;
    }
    return t;
  }

  // OddBinPairForm of length l: P_j and M_j for the odd j < l/4, each half
  // by the quarter form of length l/2.
  static std::vector<T> pairs(const std::vector<C>& bins, int l) {
    std::vector<C> P(l / 4), M(l / 4);
    for (int j = 1; 4 * j < l; j += 2) {
      P[j] = add(bins[j], conj(bins[l / 2 - j]));
      M[j] = rotate(sub(bins[j], conj(bins[l / 2 - j])), j, l);
    }
    const std::vector<T> tp = quarter(P, l / 2), tm = quarter(M, l / 2);
    std::vector<T> u(l / 2);
    for (int q = 0; q < l / 4; ++q) u[2 * q] = tp[q], u[2 * q + 1] = tm[q];
    return u;
  }

  // The real-output module of length l on Y[0 .. l/2] (inner bins doubled);
  // `pair_form`: the odd part takes the pair form (the even half of 64).
  static std::vector<T> module(const std::vector<C>& Y, bool pair_form = false) {
    const int l = 2 * (static_cast<int>(Y.size()) - 1);
    if (l == 4) {
      const T a = Y[0].re + Y[2].re, b = Y[0].re - Y[2].re;
      return {a + Y[1].re, b - Y[1].im, a - Y[1].re, b + Y[1].im};
    }
    std::vector<C> even;
    for (int k = 0; k <= l / 2; k += 2) even.push_back(Y[k]);
    const std::vector<T> E = module(even, l == 64);
    const std::vector<T> t = pair_form ? pairs(Y, l) : quarter(Y, l);
    std::vector<T> x(l);
    for (int n = 0; n < l / 2; ++n) x[n] = E[n] + t[n], x[n + l / 2] = E[n] - t[n];
    return x;
  }

  // The kernel: doubling, module, scale.
  static std::vector<T> kernel(int n, const Spectrum& X, T s) {
    std::vector<C> Y(n / 2 + 1);
    Y[0] = {static_cast<T>(X.re[0]), 0};
    Y[n / 2] = {static_cast<T>(X.re[n / 2]), 0};
    for (int k = 1; k < n / 2; ++k) Y[k] = {static_cast<T>(X.re[k]) * T(2), static_cast<T>(X.im[k]) * T(2)};
    std::vector<T> x = module(Y);
    for (T& v : x) v *= s;
    return x;
  }
};

// CooleyTukey_8_H and CooleyTukey_16_H as their formulas are written out,
// unscaled, on X[0], D[1 .. L/2-1], X[L/2].
template <class T>
std::vector<T> written8(T X0, const std::vector<T>& Dre, const std::vector<T>& Dim, T X4) {
  using P = Steps<T>;
  const T a = X0 + X4, b = X0 - X4;
  const T E0 = a + Dre[2], E2 = a - Dre[2], E1 = b - Dim[2], E3 = b + Dim[2];
  const T ReO0 = Dre[1] + Dre[3], ImO0 = Dim[1] - Dim[3];
  const T ReO1 = Dre[1] - Dre[3], ImO1 = Dim[1] + Dim[3];
  const T p = P::prod(kC, ReO1), q = P::prod(kC, ImO1);
  return {E0 + ReO0, E1 + (p - q), E2 - ImO0, E3 - (p + q), E0 - ReO0, E1 - (p - q), E2 + ImO0, E3 + (p + q)};
}

template <class T>
std::vector<T> written16(T X0, const std::vector<T>& Dre, const std::vector<T>& Dim, T X8) {
  using P = Steps<T>;
  const std::vector<T> E = written8<T>(X0, {0, Dre[2], Dre[4], Dre[6]}, {0, Dim[2], Dim[4], Dim[6]}, X8);
  const T s0re = Dre[1] + Dre[7], s0im = Dim[1] - Dim[7], s1re = Dre[5] + Dre[3], s1im = Dim[5] - Dim[3];
  const T d0re = Dre[1] - Dre[7], d0im = Dim[1] + Dim[7], e1re = Dre[5] - Dre[3], e1im = Dim[5] + Dim[3];
  const T O0re = s0re + s1re, O0im = s0im + s1im, O2re = s0re - s1re, O2im = s0im - s1im;
  const T O1re = d0re - e1im, O1im = d0im + e1re, O3re = d0re + e1im, O3im = d0im - e1re;
  const T z1re = P::pair(kC8, O1re, -kS8, O1im), z1im = P::pair(kS8, O1re, kC8, O1im);
  const T p = P::prod(kC, O2re), q = P::prod(kC, O2im);
  const T z3re = P::pair(kS8, O3re, -kC8, O3im), z3im = P::pair(kC8, O3re, kS8, O3im);
  const T zre[4] = {O0re, z1re, p - q, z3re}, zim[4] = {O0im, z1im, p + q, z3im};
  std::vector<T> x(16);
  for (int n = 0; n < 4; ++n) {
    x[n] = E[n] + zre[n];
    x[n + 8] = E[n] - zre[n];
    x[n + 4] = E[n + 4] - zim[n];
    x[n + 12] = E[n + 4] + zim[n];
  }
  return x;
}

template <class T>
std::vector<T> written(int n, const Spectrum& X) {
  std::vector<T> Dre(n / 2), Dim(n / 2);
  for (int k = 1; k < n / 2; ++k) Dre[k] = static_cast<T>(X.re[k]) * T(2), Dim[k] = static_cast<T>(X.im[k]) * T(2);
  const T X0 = static_cast<T>(X.re[0]), Xh = static_cast<T>(X.re[n / 2]);
  return n == 8 ? written8<T>(X0, Dre, Dim, Xh) : written16<T>(X0, Dre, Dim, Xh);
}

Spectrum random_spectrum(int n, bool f32, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Spectrum X(n);
  for (int k = 0; k <= n / 2; ++k) {
    X.re[k] = f32 ? static_cast<float>(u(gen)) : u(gen);
    X.im[k] = f32 ? static_cast<float>(u(gen)) : u(gen);
  }
  return X;
}

template <class T>
void expect_steps(int n) {
  const bool f32 = sizeof(T) == 4;
  std::mt19937 gen(n * 7 + f32);
  for (int trial = 0; trial < 200; ++trial) {
    const Spectrum X = random_spectrum(n, f32, gen);
    const std::vector<T> want = Steps<T>::kernel(n, X, T(1));
    if (n <= 16) {
      ASSERT_TRUE(qfxtest::bits_equal(written<T>(n, X), want)) << "the written formulas, trial " << trial;
    }
    for (Fmt f : kFormats)
      ASSERT_TRUE(qfxtest::bits_equal(want, run<T>(f, n, X, 1)))
          << n << " " << qfxtest::packed_name(f) << (f32 ? " 32f" : " 64f") << ", trial " << trial;
  }
}

inline void EveryOutputIsTheStepsInTheElementPrecision(int param) {
  expect_steps<float>(param);
  expect_steps<double>(param);
}

// Mirror bins equal or opposite make the first butterflies' sums or
// differences exact zeros; the outputs keep their values.
template <class T>
void expect_mirror_pairs(int n) {
  const bool f32 = sizeof(T) == 4;
  std::mt19937 gen(n * 5 + f32);
  for (int trial = 0; trial < 40; ++trial) {
    Spectrum X = random_spectrum(n, f32, gen);
    for (int k = 1; k < n / 4; ++k) {
      X.re[n / 2 - k] = trial % 2 ? X.re[k] : -X.re[k];
      X.im[n / 2 - k] = trial % 4 < 2 ? X.im[k] : -X.im[k];
    }
    const std::vector<T> want = Steps<T>::kernel(n, X, T(1));
    for (Fmt f : kFormats) {
      const std::vector<T> got = run<T>(f, n, X, 1);
      for (int i = 0; i < n; ++i) ASSERT_EQ(got[i], want[i]) << n << " at " << i << ", trial " << trial;
    }
  }
}

inline void MirrorPairsOfEqualOrOppositeBins(int param) {
  expect_mirror_pairs<float>(param);
  expect_mirror_pairs<double>(param);
}

// ---------------------------------------------------------------- accuracy

template <class T>
void expect_accuracy(int n, long double bound) {
  const bool f32 = sizeof(T) == 4;
  std::mt19937 gen(n * 3 + f32);
  long double worst = 0;
  for (int trial = 0; trial < 50; ++trial) {
    const Spectrum X = random_spectrum(n, f32, gen);
    std::vector<qfxtest::Cx> full(n);
    for (int k = 0; k <= n / 2; ++k) {
      const long double im = (k == 0 || k == n / 2) ? 0.0L : static_cast<long double>(X.im[k]);
      full[k] = {static_cast<long double>(X.re[k]), im};
      if (k != 0 && k != n / 2) full[n - k] = {static_cast<long double>(X.re[k]), -im};
    }
    const std::vector<qfxtest::Cx> ref = qfxtest::dft(full, +1);
    for (int32_t flag : qfxtest::kFlags) {
      const long double s = qfxtest::exact_scale(qfxtest::ScaleFamily::Inverse, flag, n);
      std::vector<long double> want(n);
      for (int i = 0; i < n; ++i) want[i] = ref[i].real() * s;
      for (Fmt f : kFormats) {
        const std::vector<T> got = run<T>(f, n, X, flag);
        const long double e = qfxtest::relative_error(got, want);
        worst = std::fmax(worst, e);
        ASSERT_LE(e, bound) << n << " " << qfxtest::packed_name(f) << (f32 ? " 32f" : " 64f") << ", flag " << flag;
      }
    }
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", static_cast<double>(worst));
  ::testing::Test::RecordProperty(std::string("worst_error_") + (f32 ? "32f" : "64f"), text);
}

inline void AccurateForEveryFlagAndFormat(int param) {
  // A few units in the last place of the largest output per level of the
  // split radix.
  const int n = param;
  const int levels = static_cast<int>(std::log2(n));
  expect_accuracy<float>(n, 2.0L * levels * std::ldexp(1.0L, -24));
  expect_accuracy<double>(n, 2.0L * levels * std::ldexp(1.0L, -53));
}

// ---------------------------------------------------------------- single bins

// One bin alone: X[0] = a gives a*s everywhere; X[N/2] = b gives
// (-1)^n b s; a bin k = 1 alone with value 1 or i gives 2*cos or -2*sin of
// 2*pi*k*n/N, each output one table constant times 2 rounded once (the other
// terms of its steps are zeros), so exactly the element-precision rounding of
// twice the printed constant. X[N/4] takes no rotation: 2, 0, -2, 0.
struct Bin {
  int n, k;
  bool imag;  // the bin is i instead of 1
  bool exact; // every output is one rounding of 2*cos (or -2*sin)
};

const Bin kBins[] = {
    {8, 1, false, true},   {8, 1, true, true},   {8, 2, false, true},   {8, 2, true, true},  {8, 3, false, true},
    {8, 3, true, true},    {16, 1, false, true}, {16, 1, true, true},   {16, 3, false, true}, {16, 4, false, true},
    {16, 7, true, true},   {32, 1, false, true}, {32, 1, true, true},   {32, 8, false, true}, {32, 15, true, true},
    {64, 1, false, true},  {64, 1, true, true},  {64, 4, false, true},  {64, 16, false, true},
    {64, 31, true, true},
    // Through the pair form of the even half of 64: M_1 is rounded before the
    // quarter form's rotations, so the odd outputs are within rounding.
    {64, 2, false, false}, {64, 2, true, false}, {64, 30, true, false},
};

template <class T>
void expect_bin(const Bin& b) {
  Spectrum X(b.n);
  (b.imag ? X.im : X.re)[b.k] = 1.0;
  for (int32_t flag : qfxtest::kFlags) {
    const T s = qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Inverse, flag, b.n);
    for (Fmt f : kFormats) {
      const std::vector<T> got = run<T>(f, b.n, X, flag);
      for (int i = 0; i < b.n; ++i) {
        // 2*cos(2*pi*k*i/N), or -2*sin, as the table prints it.
        const double v = b.imag ? -2.0 * table_sin(static_cast<long>(b.k) * i, b.n)
                                : 2.0 * table_cos(static_cast<long>(b.k) * i, b.n);
        const T want = static_cast<T>(v) * s;
        if (b.exact) {
          ASSERT_EQ(got[i], want) << b.n << " bin " << b.k << (b.imag ? " i" : " 1") << " flag " << flag << " at " << i;
        } else {
          ASSERT_NEAR(got[i], want, 4 * std::numeric_limits<T>::epsilon())
              << b.n << " bin " << b.k << " flag " << flag << " at " << i;
        }
      }
    }
  }
}

inline void OneBinAloneGivesTheRootsTimesTwo() {
  for (const Bin& b : kBins) {
    expect_bin<float>(b);
    expect_bin<double>(b);
  }
}

inline void RealBinsAloneGiveConstantAndAlternatingOutputs(int param) {
  const int n = param;
  for (bool last : {false, true}) {
    Spectrum X(n);
    (last ? X.re[n / 2] : X.re[0]) = -1.75;
    for (int32_t flag : qfxtest::kFlags) {
      const float s32 = qfxtest::stored_scale<float>(qfxtest::ScaleFamily::Inverse, flag, n);
      const double s64 = qfxtest::stored_scale<double>(qfxtest::ScaleFamily::Inverse, flag, n);
      for (Fmt f : kFormats) {
        const std::vector<float> y32 = run<float>(f, n, X, flag);
        const std::vector<double> y64 = run<double>(f, n, X, flag);
        for (int i = 0; i < n; ++i) {
          const double sign = last && i % 2 ? 1.0 : -1.0;
          ASSERT_EQ(y32[i], static_cast<float>(sign * 1.75) * s32) << n << " at " << i << ", flag " << flag;
          ASSERT_EQ(y64[i], sign * 1.75 * s64) << n << " at " << i << ", flag " << flag;
        }
      }
    }
  }
}

// ---------------------------------------------------------------- single-precision rounding points

inline void Length8RoundsPAndQBeforeTheirDifference() {
  // D[1] = (1, 1 + 2^-23) alone: x[1] = p - q with p = c*1 and
  // q = c*(1 + 2^-23) each rounded to single first; one rounding of
  // c*(1 - (1 + 2^-23)) would give another value.
  Spectrum X(8);
  X.re[1] = 0.5;
  X.im[1] = 0.5 + std::ldexp(1.0, -24);
  const float p = static_cast<float>(kC), q = static_cast<float>(kC * (1.0 + std::ldexp(1.0, -23)));
  ASSERT_NE(p - q, static_cast<float>(-kC * std::ldexp(1.0, -23)));
  for (Fmt f : kFormats) {
    const std::vector<float> x = run<float>(f, 8, X, 1);
    EXPECT_EQ(x[1], p - q) << qfxtest::packed_name(f);
    EXPECT_EQ(x[5], -(p - q)) << qfxtest::packed_name(f);
    EXPECT_EQ(x[3], -(p + q)) << qfxtest::packed_name(f);
  }
}

inline void RotationsAreOneStepPerPart() {
  // Re z_1 = cos*Re O1 - sin*Im O1 formed in double and rounded once: with
  // O1 = (1, b), from D[1] = (1, b) alone (length 16: cos and sin of pi/8;
  // length 32: of pi/16), and from the pair (2, 30) of length 64 with
  // D[2] = (1, 0), D[30] = (0, b): Re M_1 = c16*(1 - 0) - s16*(0 + b), which
  // is x[1] there. Two products rounded apart would give other values.
  struct Case {
    int n;
    double c, s, b;
    bool pair;
  };
  for (const Case& t : {Case{16, kC8, kS8, 3.0, false}, Case{32, kC16, kS16, 2.0, false},
                        Case{64, kC16, kS16, 2.0, true}}) {
    Spectrum X(t.n);
    if (t.pair) {
      X.re[2] = 0.5;
      X.im[30] = t.b / 2;
    } else {
      X.re[1] = 0.5;
      X.im[1] = t.b / 2;
    }
    const float once = static_cast<float>(t.c * 1.0 - t.s * t.b);
    ASSERT_NE(once, static_cast<float>(t.c) - static_cast<float>(t.s * t.b)) << t.n;
    for (Fmt f : kFormats) EXPECT_EQ(run<float>(f, t.n, X, 1)[1], once) << t.n << " " << qfxtest::packed_name(f);
  }
  EXPECT_EQ(static_cast<float>(kC8 - 3.0 * kS8), -0.2241707593202591f);
  EXPECT_EQ(static_cast<float>(kC16 - 2.0 * kS16), 0.590604663f);
}

}  // namespace split_radix
}  // namespace

// The cases every length of this header runs, registered by its file.
#define QFX_SPLIT_RADIX_INVERSE_STEPS(n)                                       \
  QFX_STEPS_OF(n, split_radix, EveryOutputIsTheStepsInTheElementPrecision)     \
  QFX_STEPS_OF(n, split_radix, MirrorPairsOfEqualOrOppositeBins)               \
  QFX_STEPS_OF(n, split_radix, AccurateForEveryFlagAndFormat)                  \
  QFX_STEPS_OF(n, split_radix, RealBinsAloneGiveConstantAndAlternatingOutputs)

#endif
