// The real inverse DFT kernels from CCS, Pack and Perm, every built one:
// accuracy against the extended-precision inverse definition for every
// flag, the scale as the last product in the element precision, the unread
// CCS elements, the exact outputs of a lone X[0] or X[N/2], the three
// formats holding the same bits, and the round trip with the real forward
// kernel of the same length and format.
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

std::string inverse_name(Fmt f, int n, bool f32) {
  return qfxtest::export_name(qfxtest::inverse_family(f), n, f32 ? "32f" : "64f");
}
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
  return run(inverse_name(f, n, f32), f32, pack(f, n, X, unread), flag, n);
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

struct Length {
  int n;
  bool f32;
};

std::vector<Length> built_lengths() {
  std::vector<Length> v;
  for (const Row& r : real_inverse_rows())
    if (format_of(r) == Fmt::CCS) v.push_back({r.number, is_f32(r)});
  return v;
}

// The lengths whose CCS kernels add their terms in another order (or, in single
// precision, form some sums in double) than their Pack and Perm kernels.
bool ccs_order_differs(int n, bool f32) { return n == 7 || n == 25 || n == 49 || ((n == 37 || n == 39) && f32); }
// The Pack kernels that form a partial sum otherwise than their CCS and Perm
// siblings (which agree with each other).
bool pack_departs(int n, bool f32) {
  return n == 20 || n == 40 || n == 50 || ((n == 22 || n == 30 || n == 46 || n == 52 || n == 54 || n == 58) && f32);
}

class RealInverseLength : public ::testing::TestWithParam<Length> {};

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
        if (!ccs_order_differs(n, f32))
          EXPECT_TRUE(same_bits(y[0][i], y[1][i])) << "CCS and Pack at x[" << i << "], flag " << flag;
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

INSTANTIATE_TEST_SUITE_P(EveryBuiltLength, RealInverseLength, ::testing::ValuesIn(built_lengths()),
                         [](const auto& info) {
                           return std::to_string(info.param.n) + (info.param.f32 ? "_32f" : "_64f");
                         });

}  // namespace
