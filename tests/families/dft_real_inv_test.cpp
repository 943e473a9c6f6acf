// The real inverse DFT kernels from CCS, Pack and Perm, every built one:
// accuracy against the extended-precision inverse definition for every
// flag, the scale as the last product in the element precision, the unread
// CCS elements, the exact outputs of a lone X[0] or X[N/2], the three
// formats holding the same bits, and the round trip with the real forward
// kernel of the same length and format. Then the claims that hold for some
// kernels only, each a table with one row per length and the row's bounds
// and seeds: the accuracy of random spectra within a length's bound, the
// values of impulse spectra, the overflow of a doubled inner bin, the
// unread CCS elements and the kernels run in place; for the odd primes the
// symmetries of real and of imaginary spectra, the lone bins and the signs
// of zero outputs. (Each length's written steps: tests/steps/dft_real_inv.)
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "packed.h"
#include "qfxsyn.h"
#include "real_lengths.h"
#include "real_spectrum.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::Cx;
using qfxtest::ArgKind;
using qfxtest::Row;
using qfxtest::same_bits;

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

using Fmt = qfxtest::Packed;
const Fmt kFormats[] = {Fmt::CCS, Fmt::Pack, Fmt::Perm};

std::string forward_name(Fmt f, int n, bool f32) {
  return qfxtest::export_name(qfxtest::forward_family(f), n, f32 ? "32f" : "64f");
}

bool is_f32(const Row& r) { return std::string(r.type) == "32f"; }

Fmt format_of(const Row& r) {
  for (Fmt f : kFormats)
    if (qfxtest::inverse_family(f) == r.family) return f;
  throw std::runtime_error(std::string("not a real inverse family: ") + r.family);
}

// Runs a kernel on values exact in its precision; returns its `out_size`
// outputs as doubles.
std::vector<double> run(const std::string& name, bool f32, const std::vector<double>& in, int32_t flag,
                        int out_size) {
  void* fn = qfxtest::export_address(name);
  EXPECT_NE(fn, nullptr) << name;
  if (!fn) return std::vector<double>(out_size, std::nan(""));
  std::vector<double> y(out_size);
  if (f32) {
    std::vector<float> a(in.begin(), in.end()), out(out_size, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(a.data(), out.data(), flag), QFX_STATUS_OK) << name;
    for (int i = 0; i < out_size; ++i) y[i] = out[i];
  } else {
    std::vector<double> out(out_size, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK) << name;
    y = out;
  }
  return y;
}

// A half spectrum X[0 .. N/2]; Im X[0] and, for even N, Im X[N/2] zero.
using Half = std::vector<Cx>;

Half random_half(int n, bool f32, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  auto draw = [&] { return f32 ? static_cast<double>(static_cast<float>(u(gen))) : u(gen); };
  Half X(n / 2 + 1);
  for (int k = 0; k <= n / 2; ++k) {
    const double re = draw(), im = draw();
    X[k] = Cx(re, (k == 0 || 2 * k == n) ? 0.0 : im);
  }
  return X;
}

// The format's array of a half spectrum; `unread` fills the CCS elements
// that no kernel reads.
std::vector<double> pack(Fmt f, int n, const Half& X, double unread = 0.0) {
  std::vector<double> a(qfxtest::packed_scalars(f, n), unread);
  for (int k = 0; k <= n / 2; ++k) {
    const qfxtest::Slots s = qfxtest::packed_slots(f, n, k);
    a[s.re] = static_cast<double>(X[k].real());
    const bool real_bin = k == 0 || 2 * k == n;
    if (s.im >= 0 && !real_bin) a[s.im] = static_cast<double>(X[k].imag());
  }
  return a;
}

std::vector<double> inverse(Fmt f, int n, bool f32, const Half& X, int32_t flag, double unread = 0.0) {
  return run(qfxtest::inverse_kernel_name(f, n, f32), f32, pack(f, n, X, unread), flag, n);
}

// x[n] = s * sum over k of X[k] exp(+2 pi i k n/N), X[N-k] = conj X[k].
std::vector<long double> definition(int n, const Half& X, long double s) {
  std::vector<Cx> full(n);
  for (int k = 0; k < n; ++k) full[k] = k <= n / 2 ? X[k] : std::conj(X[n - k]);
  const std::vector<Cx> x = qfxtest::dft(full, +1);
  std::vector<long double> y(n);
  for (int i = 0; i < n; ++i) y[i] = x[i].real() * s;
  return y;
}

long double inverse_scale(int n, int32_t flag) { return qfxtest::exact_scale(qfx::ScaleFamily::Inverse, flag, n); }

// Bound of the relative error: a few units of the precision per stage.
long double tolerance(int n, bool f32) {
  const long double eps = f32 ? std::numeric_limits<float>::epsilon() : std::numeric_limits<double>::epsilon();
  return eps * (4 + 2 * std::log2(static_cast<long double>(n)));
}

std::vector<Row> real_inverse_rows() {
  std::vector<Row> rows;
  for (const Row& r : qfxtest::built_rows(ArgKind::Kernel))
    if (std::string(r.family).rfind("DFTInv_", 0) == 0 && std::string(r.family) != "DFTInv_CToC") rows.push_back(r);
  return rows;
}

class RealInverse : public ::testing::TestWithParam<Row> {};

TEST_P(RealInverse, MatchesTheDefinitionForEveryFlag) {
  const Row& r = GetParam();
  const int n = r.number;
  std::mt19937 gen(n * 37 + (is_f32(r) ? 1 : 2));
  for (int trial = 0; trial < 20; ++trial) {
    const Half X = random_half(n, is_f32(r), gen);
    for (int32_t flag : qfxtest::kFlags) {
      const std::vector<double> y = inverse(format_of(r), n, is_f32(r), X, flag);
      EXPECT_LT(qfxtest::relative_error(y, definition(n, X, inverse_scale(n, flag))), tolerance(n, is_f32(r)))
          << "flag " << flag << ", trial " << trial;
    }
  }
}

TEST_P(RealInverse, Flags1And8GiveTheSameBits) {
  const Row& r = GetParam();
  std::mt19937 gen(r.number + 100);
  const Half X = random_half(r.number, is_f32(r), gen);
  const std::vector<double> a = inverse(format_of(r), r.number, is_f32(r), X, 1);
  const std::vector<double> b = inverse(format_of(r), r.number, is_f32(r), X, 8);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(same_bits(a[i], b[i])) << "x[" << i << "]";
}

TEST_P(RealInverse, EveryOutputIsTheUnscaledOneTimesTheStoredScale) {
  // The scale is the last operation of every output, a product in the
  // element precision: at flags 2 and 4 each output is the flag-8 output
  // times the table's 1/N or 1/sqrt(N), rounded once in that precision.
  const Row& r = GetParam();
  const int n = r.number;
  std::mt19937 gen(n + 200);
  const Half X = random_half(n, is_f32(r), gen);
  const std::vector<double> unscaled = inverse(format_of(r), n, is_f32(r), X, 8);
  for (int32_t flag : {2, 4}) {
    const std::vector<double> y = inverse(format_of(r), n, is_f32(r), X, flag);
    const double s64 = qfxtest::stored_scale<double>(qfx::ScaleFamily::Inverse, flag, n);
    const float s32 = qfxtest::stored_scale<float>(qfx::ScaleFamily::Inverse, flag, n);
    for (int i = 0; i < n; ++i) {
      const double want =
          is_f32(r) ? static_cast<double>(static_cast<float>(unscaled[i]) * s32) : unscaled[i] * s64;
      EXPECT_TRUE(same_bits(y[i], want)) << "flag " << flag << ", x[" << i << "]";
    }
  }
}

TEST_P(RealInverse, LoneRealBinsGiveTheScaleExactly) {
  // X[0] = 1 alone: every output is s. Even N, X[N/2] = 1 alone: s, -s, ...
  const Row& r = GetParam();
  const int n = r.number;
  for (int32_t flag : qfxtest::kFlags) {
    const double s = is_f32(r) ? static_cast<double>(qfxtest::stored_scale<float>(qfx::ScaleFamily::Inverse, flag, n))
                               : qfxtest::stored_scale<double>(qfx::ScaleFamily::Inverse, flag, n);
    Half X(n / 2 + 1, Cx(0, 0));
    X[0] = 1;
    std::vector<double> y = inverse(format_of(r), n, is_f32(r), X, flag);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(y[i], s)) << "X[0] alone, flag " << flag << ", x[" << i << "]";
    if (n % 2 != 0) continue;
    X[0] = 0;
    X[n / 2] = 1;
    y = inverse(format_of(r), n, is_f32(r), X, flag);
    for (int i = 0; i < n; ++i)
      EXPECT_TRUE(same_bits(y[i], i % 2 ? -s : s)) << "X[N/2] alone, flag " << flag << ", x[" << i << "]";
  }
}

TEST_P(RealInverse, UndoesTheForwardKernelOfTheSameFormat) {
  const Row& r = GetParam();
  const int n = r.number;
  const Fmt f = format_of(r);
  const bool f32 = is_f32(r);
  const std::string fwd = forward_name(f, n, f32);
  if (!qfxtest::is_built(fwd)) GTEST_SKIP() << fwd << " is not built";
  std::mt19937 gen(n + 400);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 5; ++trial) {
    std::vector<double> x(n);
    for (double& v : x) v = f32 ? static_cast<double>(static_cast<float>(u(gen))) : u(gen);
    for (int32_t flag : {1, 2, 4}) {
      const std::vector<double> X = run(fwd, f32, x, flag, qfxtest::packed_scalars(f, n));
      const std::vector<double> y = run(r.name, f32, X, flag, n);
      const std::vector<long double> want(x.begin(), x.end());
      EXPECT_LT(qfxtest::relative_error(y, want), 2 * tolerance(n, f32)) << "flag " << flag;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltKernel, RealInverse, ::testing::ValuesIn(real_inverse_rows()),
                         [](const auto& info) { return qfxtest::row_name(info.param); });

// ---------------------------------------------------------------- formats

// The lengths whose CCS kernels add their terms in another order (or, in single
// precision, form some sums in double) than their Pack and Perm kernels.
bool ccs_order_differs(int n, bool f32) { return n == 7 || n == 25 || n == 49 || ((n == 37 || n == 39) && f32); }
// The Pack kernels that form a partial sum otherwise than their CCS and Perm
// siblings (which agree with each other).
bool pack_departs(int n, bool f32) {
  return n == 20 || n == 40 || n == 50 || ((n == 22 || n == 30 || n == 46 || n == 52 || n == 54 || n == 58) && f32);
}

class RealInverseLength : public ::testing::TestWithParam<qfxtest::RealLength> {};

TEST_P(RealInverseLength, TheThreeFormatsGiveTheSameBits) {
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n * 11 + f32);
  for (int trial = 0; trial < 10; ++trial) {
    const Half X = random_half(n, f32, gen);
    for (int32_t flag : qfxtest::kFlags) {
      std::vector<std::vector<double>> y;
      for (Fmt f : kFormats) y.push_back(inverse(f, n, f32, X, flag));
      for (int i = 0; i < n; ++i) {
        if (pack_departs(n, f32)) {
          EXPECT_TRUE(same_bits(y[0][i], y[2][i])) << "CCS and Perm at x[" << i << "], flag " << flag;
          continue;
        }
        EXPECT_TRUE(same_bits(y[1][i], y[2][i])) << "Pack and Perm at x[" << i << "], flag " << flag;
        if (!ccs_order_differs(n, f32)) {
          EXPECT_TRUE(same_bits(y[0][i], y[1][i])) << "CCS and Pack at x[" << i << "], flag " << flag;
        }
      }
    }
  }
}

TEST_P(RealInverseLength, UnreadCcsElementsChangeNothing) {
  const auto [n, f32] = GetParam();
  std::mt19937 gen(n + 300);
  const Half X = random_half(n, f32, gen);
  const std::vector<double> want = inverse(Fmt::CCS, n, f32, X, 1, 0.0);
  for (double unread : {std::nan(""), std::numeric_limits<double>::infinity(), -1e30}) {
    const std::vector<double> got = inverse(Fmt::CCS, n, f32, X, 1, unread);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(got[i], want[i])) << unread << " at x[" << i << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltLength, RealInverseLength,
                         ::testing::ValuesIn(qfxtest::ccs_lengths(real_inverse_rows(), format_of)),
                         qfxtest::real_length_name);

// ---------------------------------------------------------------- claims of some kernels

namespace claims {

using qfxtest::inverse_run_name;
using qfxtest::inverse_scale;
using qfxtest::kInverseFormats;
using qfxtest::Packed;
using qfxtest::positive_zero;
using qfxtest::real_bin;
using qfxtest::run_inverse;
using qfxtest::run_inverse_packed;
using qfxtest::Spectrum;

std::string length_name(int n) { return "N" + std::to_string(n); }

// All zeros: +0.0 everywhere; with negative_zeros, all parts -0.0: -0.0 in
// x[0] only. Only X[0]: every output is X[0]*s exactly; only X[N/2]:
// (-1)^n X[N/2]*s. A unit real or imaginary part of one inner bin:
// 2*s*cos and -2*s*sin of 2*pi*k*n/N to within tol.
template <class E>
void expect_impulse_spectra(int n, long double tol, bool negative_zeros) {
  for (Packed f : kInverseFormats)
    for (int32_t flag : qfxtest::kFlags) {
      const std::string name = inverse_run_name(f, n, sizeof(E) == 4, flag);
      qfxtest::expect_zero_spectra<E>(f, n, flag, negative_zeros, name);
      qfxtest::expect_lone_real_bins<E>(f, n, flag, 1.5, 1.5, name);
      qfxtest::expect_inner_bin_impulses<E>(f, n, flag, tol, name);
    }
}

// An inner value above half the largest value becomes infinite at its
// doubling: output 0, the plain sum of the doubled real parts, is +inf, and
// no output that the bin's real part reaches (cos(2*pi*k*n/N) not 0; with
// every_output, every output past x[0]) is finite. At half the largest
// value output 0 is the doubled value, the largest finite one.
template <class E>
void expect_doubling_overflow(int n, int k, bool every_output) {
  const E big = std::numeric_limits<E>::max() / E(2);
  for (Packed f : kInverseFormats) {
    const std::string name = qfxtest::inverse_kernel_name(f, n, sizeof(E) == 4);
    Spectrum X(n);
    X.re[k] = static_cast<double>(big) * (1 + 0x1p-20);
    const std::vector<E> x = run_inverse<E>(f, n, X, 1);
    EXPECT_TRUE(std::isinf(x[0]) && x[0] > 0) << name << ": Re X[" << k << "] above half the largest, x[0] = " << x[0];
    for (int i = 1; i < n; ++i) {
      const double cosine = static_cast<double>(qfxtest::root(static_cast<long>(k) * i, n, +1).real());
      if (every_output || std::fabs(cosine) > 1e-6) {
        EXPECT_FALSE(std::isfinite(x[i])) << name << ": Re X[" << k << "], x[" << i << "] = " << x[i];
      }
    }
    Spectrum Y(n);
    Y.re[k] = static_cast<double>(big);
    const std::vector<E> y = run_inverse<E>(f, n, Y, 1);
    EXPECT_TRUE(same_bits(y[0], big * E(2))) << name << ": Re X[" << k << "] half the largest, x[0] = " << y[0];
  }
}

// The CCS elements 1 and, for even N, N+1 are never read: NaNs there change
// no output bit.
template <class E>
void expect_ccs_slots_ignored(int n, unsigned seed) {
  std::mt19937 rng(seed);
  const Spectrum X = qfxtest::random_spectrum(n, rng);
  std::vector<E> in = qfxtest::pack_spectrum<E>(Packed::CCS, n, X);
  const std::vector<E> plain = run_inverse_packed<E>(Packed::CCS, n, in, 8);
  in[1] = std::numeric_limits<E>::quiet_NaN();
  if (n % 2 == 0) in[n + 1] = std::numeric_limits<E>::quiet_NaN();
  const std::vector<E> with_nan = run_inverse_packed<E>(Packed::CCS, n, in, 8);
  for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(plain[i], with_nan[i])) << "N " << n << " x[" << i << "]";
}

// Run in place, every format gives the bits it gives apart, and the
// elements of the input past the N outputs (the CCS tail) stay as they were.
template <class E>
void expect_in_place(int n, unsigned seed, E unused) {
  std::mt19937 rng(seed);
  const Spectrum X = qfxtest::random_spectrum(n, rng);
  for (Packed f : kInverseFormats) {
    const std::string name = qfxtest::inverse_kernel_name(f, n, sizeof(E) == 4);
    const std::vector<E> in = qfxtest::pack_spectrum<E>(f, n, X, unused);
    const std::vector<E> separate = run_inverse_packed<E>(f, n, in, 1);
    std::vector<E> shared = in;
    void* fn = qfxtest::export_address(name);
    ASSERT_NE(fn, nullptr) << name;
    ASSERT_EQ(reinterpret_cast<qfxtest::KernelFn>(fn)(shared.data(), shared.data(), 1), QFX_STATUS_OK) << name;
    for (int i = 0; i < n; ++i) EXPECT_TRUE(same_bits(shared[i], separate[i])) << name << " in place, x[" << i << "]";
    for (size_t i = n; i < shared.size(); ++i)
      EXPECT_TRUE(same_bits(shared[i], in[i])) << name << ": element " << i << " past the outputs changed";
  }
}

// Real parts only: x[p-n] = x[n]; X[0] and the real parts zero: x[0] = +0
// and x[p-n] = -x[n]; x[0] takes no imaginary part.
template <class T>
void expect_parity_symmetries(int p, unsigned seed) {
  std::mt19937 rng(seed);
  for (int trial = 0; trial < 10; ++trial) {
    const Spectrum X = qfxtest::random_spectrum(p, rng);
    Spectrum Xr = X, Xi = X, Xj = X;
    for (int k = 0; k <= p / 2; ++k) {
      Xr.im[k] = 0.0;
      Xi.re[k] = 0.0;
      Xj.im[k] = -X.im[k] * 0.75;
    }
    for (Packed f : kInverseFormats)
      for (int32_t flag : qfxtest::kFlags) {
        const std::string name = inverse_run_name(f, p, sizeof(T) == 4, flag);
        const std::vector<T> yr = run_inverse<T>(f, p, Xr, flag), yi = run_inverse<T>(f, p, Xi, flag);
        const std::vector<T> y = run_inverse<T>(f, p, X, flag), yj = run_inverse<T>(f, p, Xj, flag);
        EXPECT_TRUE(positive_zero(yi[0])) << name;
        EXPECT_TRUE(same_bits(y[0], yj[0])) << name << ": x[0] depends on an imaginary part";
        for (int n = 1; n < p; ++n) {
          EXPECT_TRUE(same_bits(yr[n], yr[p - n])) << name << " real spectrum x[" << n << "]";
          EXPECT_TRUE(same_bits(yi[n], T(-yi[p - n]))) << name << " imaginary spectrum x[" << n << "]";
        }
      }
  }
}

// +0 everywhere: +0; -0 everywhere, or X[0] and the real parts -0: x[0] =
// -0, the rest +0; only X[0] -0, or only the imaginary parts -0: +0, but
// for the output `x0_alone` (-1: none) that the sign forms of a kernel's
// steps leave -0 when X[0] alone is -0.
template <class T>
void expect_zero_output_signs(int p, int x0_alone) {
  struct Case {
    const char* what;
    double x0, re, im;
    bool x0_negative;
  };
  const Case cases[] = {{"all +0", 0.0, 0.0, 0.0, false},
                        {"all -0", -0.0, -0.0, -0.0, true},
                        {"real parts -0", -0.0, -0.0, 0.0, true},
                        {"X[0] -0", -0.0, 0.0, 0.0, false},
                        {"imaginary parts -0", 0.0, 0.0, -0.0, false}};
  for (const Case& c : cases) {
    Spectrum X(p);
    X.re[0] = c.x0;
    for (int k = 1; k <= p / 2; ++k) {
      X.re[k] = c.re;
      X.im[k] = c.im;
    }
    for (Packed f : kInverseFormats)
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<T> y = run_inverse<T>(f, p, X, flag);
        const std::string name = inverse_run_name(f, p, sizeof(T) == 4, flag) + " " + c.what;
        EXPECT_TRUE(same_bits(y[0], c.x0_negative ? T(-0.0) : T(0.0))) << name << ": x[0]";
        const bool lone = std::signbit(c.x0) && !c.x0_negative;
        for (int n = 1; n < p; ++n) {
          const bool negative = lone && n == x0_alone;
          EXPECT_TRUE(same_bits(y[n], negative ? T(-0.0) : T(0.0))) << name << ": x[" << n << "]";
        }
      }
  }
}

// Re X[k] = 1 alone: x[0] = 2s exactly, x[n] = x[p-n], x[n] close to
// 2s cos(2 pi k n/p); Im X[k] = 1 alone: x[0] = +0, x[n] = -x[p-n], close to
// -2s sin(2 pi k n/p); the bound relative to 2s.
template <class T>
void expect_lone_bin_outputs(int p, double bound) {
  const long double pi = 3.14159265358979323846264338327950288L;
  for (int k = 1; k <= p / 2; ++k)
    for (int part = 0; part < 2; ++part) {
      Spectrum X(p);
      (part == 0 ? X.re : X.im)[k] = 1.0;
      for (Packed f : kInverseFormats)
        for (int32_t flag : qfxtest::kFlags) {
          const T s = inverse_scale<T>(p, flag);
          const std::vector<T> y = run_inverse<T>(f, p, X, flag);
          const std::string name = inverse_run_name(f, p, sizeof(T) == 4, flag) + (part == 0 ? " Re X[" : " Im X[") +
                                   std::to_string(k) + "]";
          if (part == 0) EXPECT_TRUE(same_bits(y[0], T(2 * s))) << name;
          else EXPECT_TRUE(positive_zero(y[0])) << name;
          for (int n = 1; n < p; ++n) {
            EXPECT_TRUE(same_bits(y[n], part == 0 ? y[p - n] : T(-y[p - n]))) << name << " x[" << n << "]";
            const long double a = 2.0L * pi * ((static_cast<long>(k) * n) % p) / p;
            const long double want = part == 0 ? 2.0L * s * qfxtest::cos_ext(a) : -2.0L * s * qfxtest::sin_ext(a);
            EXPECT_LE(fabsl(y[n] - want), bound * 2.0L * s) << name << " x[" << n << "]";
          }
        }
    }
}

// Random spectra with values in [-1, 1], in every format and at every
// flag: within the length's bound of the extended-precision inverse,
// relative to its largest output; each precision from its own seed.
struct Accuracy {
  int n;
  unsigned seed32;
  long double bound32;
  unsigned seed64;
  long double bound64;
};

const Accuracy kAccuracy[] = {
    {6, 11, 6e-7L, 11, 1e-15L},          {9, 14, 6e-7L, 14, 1e-15L},          {10, 15, 6e-7L, 15, 1e-15L},
    {12, 17, 6e-7L, 17, 1e-15L},         {14, 29, 6e-7L, 29, 1e-15L},         {15, 30, 6e-7L, 30, 1e-15L},
    {18, 33, 6e-7L, 33, 1e-15L},         {20, 35, 6e-7L, 35, 1e-15L},         {21, 36, 6e-7L, 36, 1e-15L},
    {22, 37, 6e-7L, 37, 1e-15L},         {24, 29, 6e-7L, 29, 1e-15L},         {26, 31, 6e-7L, 31, 1e-15L},
    {27, 32, 6e-7L, 32, 1e-15L},         {28, 33, 6e-7L, 33, 1e-15L},         {29, 1929, 3e-7L, 1979, 3e-14L},
    {30, 35, 6e-7L, 35, 1e-15L},         {31, 931, 3e-7L, 981, 3e-14L},       {33, 38, 6e-7L, 38, 1e-15L},
    {34, 39, 6e-7L, 39, 1e-15L},         {35, 40, 6e-7L, 40, 1e-15L},         {36, 41, 6e-7L, 41, 1e-15L},
    {37, 1937, 3e-7L, 1987, 3e-14L},     {38, 43, 6e-7L, 43, 1e-15L},         {39, 44, 6e-7L, 44, 1e-15L},
    {40, 47, 2e-7L, 47, 1e-15L},         {41, 1941, 3e-7L, 1991, 3e-14L},     {42, 49, 2e-7L, 49, 1e-15L},
    {43, 943, 3e-7L, 993, 3e-14L},       {44, 51, 2e-7L, 51, 1e-15L},         {45, 52, 2e-7L, 52, 1e-15L},
    {46, 51, 6e-7L, 51, 1e-15L},         {47, 5547, 2e-7L, 5647, 1e-14L},     {48, 55, 2e-7L, 55, 1e-15L},
    {50, 55, 6e-7L, 55, 1e-15L},         {51, 56, 6e-7L, 56, 1e-15L},         {52, 57, 6e-7L, 57, 1e-15L},
    {53, 2953, 2.5e-7L, 3003, 2e-14L},   {54, 59, 6e-7L, 59, 1e-15L},         {55, 60, 6e-7L, 60, 1e-15L},
    {56, 61, 6e-7L, 61, 1e-15L},         {57, 62, 6e-7L, 62, 1e-15L},         {58, 63, 6e-7L, 63, 1e-15L},
    {59, 5559, 2e-7L, 5659, 2e-14L},     {60, 65, 6e-7L, 65, 1e-15L},         {61, 2961, 2.5e-7L, 3011, 2e-14L},
    {62, 67, 6e-7L, 67, 1e-15L},         {63, 68, 6e-7L, 68, 1e-15L},
};

class RealInverseAccuracy : public ::testing::TestWithParam<Accuracy> {};

TEST_P(RealInverseAccuracy, RandomSpectraStayWithinTheLengthsBound) {
  const Accuracy& r = GetParam();
  qfxtest::expect_inverse_accurate<float>(r.n, r.seed32, r.bound32);
  qfxtest::expect_inverse_accurate<double>(r.n, r.seed64, r.bound64);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RealInverseAccuracy, ::testing::ValuesIn(kAccuracy),
                         [](const auto& info) { return length_name(info.param.n); });

// Impulse spectra, in both precisions, every format and every flag: the
// exact values of zeros, X[0] and X[N/2] alone, and the lone inner bins
// within tol32 and tol64; with negative_zeros also the spectrum of -0.0.
struct Impulses {
  int n;
  long double tol32, tol64;
  bool negative_zeros;
};

const Impulses kImpulses[] = {
    {24, 6e-7L, 1e-15L, false}, {28, 6e-7L, 1e-15L, false}, {30, 6e-7L, 1e-15L, false}, {33, 6e-7L, 1e-15L, false},
    {35, 6e-7L, 1e-15L, false}, {36, 6e-7L, 1e-15L, false}, {40, 6e-7L, 1e-15L, true},  {42, 6e-7L, 1e-15L, true},
    {44, 6e-7L, 1e-15L, true},  {45, 6e-7L, 1e-15L, true},  {48, 6e-7L, 1e-15L, true},  {50, 6e-7L, 1e-15L, false},
    {54, 6e-7L, 1e-15L, false}, {55, 6e-7L, 1e-15L, false}, {56, 6e-7L, 1e-15L, false}, {60, 6e-7L, 1e-15L, false},
    {63, 6e-7L, 1e-15L, false},
};

class RealInverseImpulses : public ::testing::TestWithParam<Impulses> {};

TEST_P(RealInverseImpulses, GiveTheirExactOrNearValues) {
  const Impulses& r = GetParam();
  expect_impulse_spectra<float>(r.n, r.tol32, r.negative_zeros);
  expect_impulse_spectra<double>(r.n, r.tol64, r.negative_zeros);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RealInverseImpulses, ::testing::ValuesIn(kImpulses),
                         [](const auto& info) { return length_name(info.param.n); });

// The real part of each bin k above half the largest value overflows at
// its doubling, in both precisions; every_output: no output past x[0] stays
// finite (the Rader kernels spread each bin over every output).
struct Doubling {
  int n;
  std::vector<int> bins;
  bool every_output;
};

const Doubling kDoubling[] = {
    {17, {1, 2, 8}, true},    {19, {1, 2, 9}, true},    {23, {1, 2, 11}, true},   {24, {1, 8, 11}, false},
    {28, {1, 9, 13}, false},  {30, {1, 10, 14}, false}, {33, {1, 11, 16}, false}, {35, {1, 11, 17}, false},
    {36, {1, 12, 17}, false}, {40, {1, 10, 19}, false}, {42, {1, 10, 20}, false}, {44, {1, 11, 21}, false},
    {45, {1, 11, 22}, false}, {48, {1, 12, 23}, false}, {50, {1, 16, 24}, false}, {54, {1, 18, 26}, false},
    {55, {1, 18, 27}, false}, {56, {1, 18, 27}, false}, {60, {1, 20, 29}, false}, {63, {1, 21, 31}, false},
};

class RealInverseDoubling : public ::testing::TestWithParam<Doubling> {};

TEST_P(RealInverseDoubling, AnInnerBinAboveHalfTheLargestOverflows) {
  const Doubling& r = GetParam();
  for (int k : r.bins) {
    expect_doubling_overflow<float>(r.n, k, r.every_output);
    expect_doubling_overflow<double>(r.n, k, r.every_output);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, RealInverseDoubling, ::testing::ValuesIn(kDoubling),
                         [](const auto& info) { return length_name(info.param.n); });

// NaNs in the unread CCS elements, each precision on the spectrum of its
// own seed.
struct UnreadSlots {
  int n;
  unsigned seed32, seed64;
};

const UnreadSlots kUnreadSlots[] = {
    {24, 41, 41},     {28, 45, 45}, {30, 47, 47}, {33, 50, 50},     {35, 52, 52}, {36, 53, 53},
    {47, 5347, 5447}, {50, 67, 67}, {54, 71, 71}, {55, 72, 72},     {56, 73, 73}, {59, 5359, 5459},
    {60, 77, 77},     {63, 80, 80},
};

class RealInverseUnreadSlots : public ::testing::TestWithParam<UnreadSlots> {};

TEST_P(RealInverseUnreadSlots, NaNsThereChangeNoOutput) {
  const UnreadSlots& r = GetParam();
  expect_ccs_slots_ignored<float>(r.n, r.seed32);
  expect_ccs_slots_ignored<double>(r.n, r.seed64);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RealInverseUnreadSlots, ::testing::ValuesIn(kUnreadSlots),
                         [](const auto& info) { return length_name(info.param.n); });

// In place, with `unused` in the slots that no bin fills.
struct InPlace {
  int n;
  unsigned seed32, seed64;
  double unused;
};

const InPlace kInPlace[] = {
    {40, 83, 83, 0.625},     {42, 85, 85, 0.625}, {44, 87, 87, 0.625}, {45, 88, 88, 0.625},
    {47, 5147, 5247, 3.5},   {48, 91, 91, 0.625}, {50, 87, 87, 0.25},  {54, 91, 91, 0.25},
    {55, 92, 92, 0.25},      {56, 93, 93, 0.25},  {59, 5159, 5259, 3.5}, {60, 97, 97, 0.25},
    {63, 100, 100, 0.25},
};

class RealInverseInPlace : public ::testing::TestWithParam<InPlace> {};

TEST_P(RealInverseInPlace, GivesTheSameOutputsAndKeepsTheCcsTail) {
  const InPlace& r = GetParam();
  expect_in_place<float>(r.n, r.seed32, static_cast<float>(r.unused));
  expect_in_place<double>(r.n, r.seed64, r.unused);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RealInverseInPlace, ::testing::ValuesIn(kInPlace),
                         [](const auto& info) { return length_name(info.param.n); });

// The odd prime lengths of the Rader kernels: the symmetries of real and of
// imaginary spectra (each precision from its own seed) and the lone bins
// within lone_bound32 and lone_bound64 of their cosines and sines. (The
// kernels of 17, 19 and 23 have their own cases of these.)
struct OddPrime {
  int p;
  unsigned symmetry_seed32, symmetry_seed64;
  double lone_bound32, lone_bound64;
};

const OddPrime kOddPrimes[] = {
    {29, 1729, 1829, 3e-7, 3e-14}, {31, 731, 831, 3e-7, 3e-14},   {37, 1737, 1837, 3e-7, 3e-14},
    {41, 1741, 1841, 3e-7, 3e-14}, {43, 743, 843, 3e-7, 3e-14},   {47, 4947, 5047, 3e-7, 3e-14},
    {53, 2753, 2853, 3e-7, 3e-14}, {59, 4959, 5059, 3e-7, 3e-14}, {61, 2761, 2861, 3e-7, 3e-14},
};

class RealInverseOddPrime : public ::testing::TestWithParam<OddPrime> {};

TEST_P(RealInverseOddPrime, RealAndImaginarySpectraGiveTheirSymmetriesBitForBit) {
  expect_parity_symmetries<float>(GetParam().p, GetParam().symmetry_seed32);
  expect_parity_symmetries<double>(GetParam().p, GetParam().symmetry_seed64);
}

TEST_P(RealInverseOddPrime, LoneBinsGiveTheirCosinesAndSines) {
  expect_lone_bin_outputs<float>(GetParam().p, GetParam().lone_bound32);
  expect_lone_bin_outputs<double>(GetParam().p, GetParam().lone_bound64);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RealInverseOddPrime, ::testing::ValuesIn(kOddPrimes),
                         [](const auto& info) { return length_name(info.param.p); });

// The signs of zero outputs of the odd prime lengths; x0_alone: the output
// that stays -0 when X[0] alone is -0 (-1: none). (Those of 17, 19, 23, 53
// and 61 are their own cases.)
struct ZeroSigns {
  int p;
  int x0_alone;
};

const ZeroSigns kZeroSigns[] = {{29, -1}, {31, -1}, {37, 17}, {41, -1}, {43, -1}, {47, -1}, {59, -1}};

class RealInverseZeroSigns : public ::testing::TestWithParam<ZeroSigns> {};

TEST_P(RealInverseZeroSigns, ZeroSpectraGiveTheirZeroSigns) {
  expect_zero_output_signs<float>(GetParam().p, GetParam().x0_alone);
  expect_zero_output_signs<double>(GetParam().p, GetParam().x0_alone);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RealInverseZeroSigns, ::testing::ValuesIn(kZeroSigns),
                         [](const auto& info) { return length_name(info.param.p); });

}  // namespace claims

}  // namespace
