// Every built Hartley kernel, through the export rows: accuracy against the
// extended-precision definition H[k] = s * sum x[n]*cas(2*pi*n*k/N) for every
// flag, flags 1 and 2 giving the same bits, the scale step as the last
// operation in the element precision, and the transform applied twice at
// flag 4 returning the input.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::ArgKind;
using qfxtest::Row;

typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32f*, Qfx32f*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64f*, Qfx64f*, int32_t);

bool is_f32(const Row& r) { return std::string(r.type) == "32f"; }

// Runs a kernel on values exact in its precision; returns its output.
std::vector<double> run(const Row& r, const std::vector<double>& x, int32_t flag) {
  void* fn = qfxtest::export_address(r.name);
  EXPECT_NE(fn, nullptr) << r.name;
  const int n = r.number;
  std::vector<double> y(n);
  if (!fn) return y;
  if (is_f32(r)) {
    std::vector<float> in(x.begin(), x.end()), out(n, 7.0f);
    EXPECT_EQ(reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag), QFX_STATUS_OK);
    y.assign(out.begin(), out.end());
  } else {
    std::vector<double> out(n, 7.0);
    EXPECT_EQ(reinterpret_cast<Fn64>(fn)(x.data(), out.data(), flag), QFX_STATUS_OK);
    y = out;
  }
  return y;
}

std::vector<double> random_input(int n, bool f32, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> x(n);
  for (double& v : x) v = f32 ? static_cast<float>(u(gen)) : u(gen);
  return x;
}

// H[k] = sum x[n]*(cos + sin)(2*pi*n*k/N), the angle reduced as an integer.
std::vector<long double> hartley(const std::vector<double>& x) {
  const long n = static_cast<long>(x.size());
  std::vector<long double> h(n, 0.0L);
  for (long k = 0; k < n; ++k)
    for (long j = 0; j < n; ++j) {
      const qfxtest::Cx w = qfxtest::root(j * k, n, +1);
      h[k] += x[j] * (w.real() + w.imag());
    }
  return h;
}

std::vector<Row> hartley_rows() {
  std::vector<Row> rows;
  for (const Row& r : qfxtest::built_rows(ArgKind::Kernel))
    if (std::string(r.family) == "Hartley") rows.push_back(r);
  return rows;
}

class Hartley : public ::testing::TestWithParam<Row> {};

TEST_P(Hartley, MatchesTheDefinitionForEveryFlag) {
  const Row& r = GetParam();
  const int n = r.number;
  const long double tol = is_f32(r) ? 4e-7L : 4e-15L;
  std::mt19937 gen(n * 29 + (is_f32(r) ? 1 : 2));
  for (int trial = 0; trial < 20; ++trial) {
    const std::vector<double> x = random_input(n, is_f32(r), gen);
    const std::vector<long double> exact = hartley(x);
    for (int32_t flag : qfxtest::kFlags) {
      const long double s = qfxtest::exact_scale(qfx::ScaleFamily::Undirected, flag, n);
      std::vector<long double> want(n);
      for (int k = 0; k < n; ++k) want[k] = exact[k] * s;
      EXPECT_LT(qfxtest::relative_error(run(r, x, flag), want), tol) << "flag " << flag;
    }
  }
}

TEST_P(Hartley, Flags1And2GiveTheSameBits) {
  const Row& r = GetParam();
  std::mt19937 gen(r.number + 100);
  const std::vector<double> x = random_input(r.number, is_f32(r), gen);
  const std::vector<double> a = run(r, x, 1), b = run(r, x, 2);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(qfxtest::same_bits(a[i], b[i])) << i;
}

TEST_P(Hartley, EveryOutputIsScaledLastInTheElementPrecision) {
  // The flag-8 output is the unscaled value (times 1); at flags 1 and 4 each
  // output is that value times the stored scale, one product in the element
  // precision (in 32f never in double) and no sign change after it.
  const Row& r = GetParam();
  const int n = r.number;
  std::mt19937 gen(n + 200);
  for (int trial = 0; trial < 5; ++trial) {
    const std::vector<double> x = random_input(n, is_f32(r), gen);
    const std::vector<double> one = run(r, x, 8);
    for (int32_t flag : {1, 4}) {
      const std::vector<double> y = run(r, x, flag);
      const double s64 = qfxtest::stored_scale<double>(qfx::ScaleFamily::Undirected, flag, n);
      const float s32 = qfxtest::stored_scale<float>(qfx::ScaleFamily::Undirected, flag, n);
      for (int k = 0; k < n; ++k) {
        const double want = is_f32(r) ? static_cast<float>(static_cast<float>(one[k]) * s32) : one[k] * s64;
        EXPECT_TRUE(qfxtest::same_bits(y[k], want)) << "flag " << flag << " H[" << k << "]";
      }
    }
  }
}

TEST_P(Hartley, AppliedTwiceAtFlag4ReturnsTheInput) {
  const Row& r = GetParam();
  const int n = r.number;
  const double tol = is_f32(r) ? 1e-6 : 3e-15;
  std::mt19937 gen(n + 300);
  for (int trial = 0; trial < 5; ++trial) {
    const std::vector<double> x = random_input(n, is_f32(r), gen);
    const std::vector<double> back = run(r, run(r, x, 4), 4);
    std::vector<long double> want(x.begin(), x.end());
    EXPECT_LT(qfxtest::relative_error(back, want), tol);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltKernel, Hartley, ::testing::ValuesIn(hartley_rows()),
                         [](const auto& info) { return qfxtest::row_name(info.param); });

}  // namespace
