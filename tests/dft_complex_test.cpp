// The complex DFT kernels: accuracy against the extended-precision
// definition for every built kernel and flag, the forward and inverse
// relations, and the exact values of the butterfly kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "exports.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::complex_dft_name;
using qfxtest::Cx;
using qfxtest::ArgKind;
using qfxtest::Row;

// The export lookup gives an untyped address, so the caller must cast it to the signature that
// matches the row's precision; both take source, destination and flag.
typedef QfxStatus(QFXSYN_CALL* Fn32)(const Qfx32fc*, Qfx32fc*, int32_t);
typedef QfxStatus(QFXSYN_CALL* Fn64)(const Qfx64fc*, Qfx64fc*, int32_t);

bool is_f32(const Row& r) { return std::string(r.type) == "32fc"; }
// Decides the sign of the exponent in the expected values: +1 for the inverse, -1 for any other
// complex row.
bool is_inverse(const Row& r) { return std::string(r.family) == "DFTInv_CToC"; }
// Largest error over the largest output allowed against the definition.
long double accuracy_bound(const Row& r) { return is_f32(r) ? 3e-7L : 3e-14L; }

// Runs a complex kernel on long double input rounded to its precision.
std::vector<Cx> run(const Row& r, const std::vector<Cx>& x, int32_t flag, QfxStatus* status = nullptr) {
  const int n = r.number;
  std::vector<Cx> y(n);
  void* fn = qfxtest::export_address(r.name);
  QfxStatus st;
  // Buffers and signature are chosen together, because the kernel reads n pairs of its own element
  // type.
  if (is_f32(r)) {
    std::vector<Qfx32fc> in(n), out(n);
    for (int i = 0; i < n; ++i) in[i] = {static_cast<float>(x[i].real()), static_cast<float>(x[i].imag())};
    st = reinterpret_cast<Fn32>(fn)(in.data(), out.data(), flag);
    // Widening to long double is exact, so the comparison sees the kernel's own output bits with
    // no added rounding.
    for (int i = 0; i < n; ++i) y[i] = Cx(out[i].re, out[i].im);
  } else {
    std::vector<Qfx64fc> in(n), out(n);
    for (int i = 0; i < n; ++i) in[i] = {static_cast<double>(x[i].real()), static_cast<double>(x[i].imag())};
    st = reinterpret_cast<Fn64>(fn)(in.data(), out.data(), flag);
    for (int i = 0; i < n; ++i) y[i] = Cx(out[i].re, out[i].im);
  }
  // The status is optional; callers that leave it out judge the kernel by its output alone.
  if (status) *status = st;
  return y;
}

// The input as the kernel sees it, rounded to its precision.
std::vector<Cx> rounded(const Row& r, const std::vector<Cx>& x) {
  // The reference has to start from these same values. Otherwise the rounding of the input, up to
  // about 6e-8 relative in single precision, would count as kernel error against a bound of 3e-7.
  std::vector<Cx> y(x.size());
  for (size_t i = 0; i < x.size(); ++i)
    y[i] = is_f32(r) ? Cx(static_cast<float>(x[i].real()), static_cast<float>(x[i].imag()))
                     : Cx(static_cast<double>(x[i].real()), static_cast<double>(x[i].imag()));
  return y;
}

// Forward and inverse rows both pass the filter, so a test on these rows must ask is_inverse where
// the direction matters.
std::vector<Row> complex_rows() {
  std::vector<Row> rows;
  for (const Row& r : qfxtest::built_rows(ArgKind::Kernel))
    if (std::string(r.family).find("_CToC") != std::string::npos) rows.push_back(r);
  return rows;
}

class ComplexKernel : public ::testing::TestWithParam<Row> {};

TEST_P(ComplexKernel, MatchesTheDefinitionForEveryFlag) {
  const Row& r = GetParam();
  const long double tol = accuracy_bound(r);
  // The seed depends on length and precision only, so failures repeat and both directions of a
  // length draw the same input. Length 4 gives 31677 in single and 31678 in double precision.
  std::mt19937 gen(r.number * 7919 + (is_f32(r) ? 1 : 2));
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 20; ++trial) {
    std::vector<Cx> x(r.number);
    for (Cx& v : x) v = Cx(u(gen), u(gen));
    x = rounded(r, x);
    // The costly reference transform is taken once per trial, without scaling; each flag then
    // multiplies a fresh copy by its own exact factor.
    const std::vector<Cx> exact = qfxtest::dft(x, is_inverse(r) ? +1 : -1);
    for (int32_t flag : {1, 2, 4, 8}) {
      std::vector<Cx> want(exact);
      for (Cx& v : want) v *= qfxtest::exact_scale(qfxtest::scale_family(r), flag, r.number);
      QfxStatus st;
      const std::vector<Cx> got = run(r, x, flag, &st);
      // A failed status ends the test here, before output that may not have been written is
      // compared.
      ASSERT_EQ(st, QFX_STATUS_OK);
      EXPECT_LT(qfxtest::relative_error(got, want), tol) << "flag " << flag;
    }
  }
}

TEST_P(ComplexKernel, UnitImpulseGivesThePowersOfTheRoot) {
  const Row& r = GetParam();
  // The single-precision Rader kernel of 53 runs two inner DFTs of length 52
  // (four rounded stages each) around the spectrum products, and the
  // single-precision kernels of 47 and 59 (Bluestein) two transforms of
  // length 96 or 128 between their two chirp products: their impulse
  // responses lie up to 4e-7 from the roots.
  const bool long_chain = is_f32(r) && (r.number == 53 || r.number == 47 || r.number == 59);
  const long double tol = long_chain ? 4e-7L : accuracy_bound(r);
  // An impulse at n leaves one term in each sum, so output k is the root to the power n*k. For
  // length 4 forward, n = 1 and k = 1 give -i. Flag 8 applies no scale, and since each root has
  // magnitude 1 the absolute error is also the relative one.
  for (int n = 0; n < r.number; ++n) {
    std::vector<Cx> x(r.number, Cx(0, 0));
    x[n] = 1;
    const std::vector<Cx> got = run(r, x, 8);
    for (int k = 0; k < r.number; ++k)
      EXPECT_LT(std::abs(got[k] - qfxtest::root(static_cast<long>(n) * k, r.number, is_inverse(r) ? 1 : -1)), tol)
          << "impulse at " << n << ", output " << k;
  }
}

TEST_P(ComplexKernel, ForwardThenInverseGivesTheInputBack) {
  const Row& r = GetParam();
  if (is_inverse(r)) GTEST_SKIP() << "checked from the forward kernel";
  const Row* inv = qfxtest::find_row(complex_dft_name(true, r.number, is_f32(r)));
  if (!inv || !inv->built) GTEST_SKIP() << "no inverse kernel of this length yet";
  const long double tol = is_f32(r) ? 1e-6L : 1e-14L;
  std::mt19937 gen(r.number);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<Cx> x(r.number);
  for (Cx& v : x) v = Cx(u(gen), u(gen));
  x = rounded(r, x);
  // Flag pairs that return the input; 8 then 8 returns N times the input.
  for (auto [f1, f2, factor] : {std::tuple{1, 1, 1.0L}, {2, 2, 1.0L}, {4, 4, 1.0L}, {8, 8, 1.0L * r.number}}) {
    // The spectrum passes through long double between the two calls and is rounded back to the
    // same values, so only the kernels add error.
    std::vector<Cx> back = run(*inv, run(r, x, f1), f2);
    std::vector<Cx> want(x);
    for (Cx& v : want) v *= factor;
    EXPECT_LT(qfxtest::relative_error(back, want), tol) << "flags " << f1 << ", " << f2;
  }
}

// GoogleTest needs a distinct name for each parameter, which is taken from the row.
INSTANTIATE_TEST_SUITE_P(EveryBuiltKernel, ComplexKernel, ::testing::ValuesIn(complex_rows()),
                         [](const auto& info) { return qfxtest::row_name(info.param); });

// ---------------------------------------------------------------- lengths 2 and 4

TEST(Butterflies, Length2WithFlag4MultipliesByTheStoredReciprocal) {
  // With input (1, 0) both the sum and the difference are 1, so each real output is the stored
  // scale itself.
  const Qfx64fc in64[2] = {{1, 0}, {0, 0}};
  Qfx64fc out64[2];
  const Qfx32fc in32[2] = {{1, 0}, {0, 0}};
  Qfx32fc out32[2];
  for (bool inverse : {false, true}) {
    auto f64 = reinterpret_cast<Fn64>(qfxtest::export_address(complex_dft_name(inverse, 2, false)));
    auto f32 = reinterpret_cast<Fn32>(qfxtest::export_address(complex_dft_name(inverse, 2, true)));
    ASSERT_EQ(f64(in64, out64, 4), QFX_STATUS_OK);
    ASSERT_EQ(f32(in32, out32, 4), QFX_STATUS_OK);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(out64[k].re, 0.7071067811865475);  // one unit below the double nearest to 1/sqrt(2)
      EXPECT_EQ(out32[k].re, 0.70710677f);
      // Equality treats -0.0 and +0.0 as the same, so the sign bit needs its own check.
      EXPECT_FALSE(std::signbit(out64[k].im));
      EXPECT_FALSE(std::signbit(out32[k].im));
    }
  }
}

TEST(Butterflies, Length2ForwardAndInverseAgreeWithFlags1And2Exchanged) {
  std::mt19937 gen(2);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Qfx64fc x64[2];
  Qfx32fc x32[2];
  for (int i = 0; i < 2; ++i) {
    x64[i] = {u(gen), u(gen)};
    x32[i] = {static_cast<float>(u(gen)), static_cast<float>(u(gen))};
  }
  auto fwd64 = reinterpret_cast<Fn64>(qfxtest::export_address(complex_dft_name(false, 2, false)));
  auto inv64 = reinterpret_cast<Fn64>(qfxtest::export_address(complex_dft_name(true, 2, false)));
  auto fwd32 = reinterpret_cast<Fn32>(qfxtest::export_address(complex_dft_name(false, 2, true)));
  auto inv32 = reinterpret_cast<Fn32>(qfxtest::export_address(complex_dft_name(true, 2, true)));
  // At length 2 the roots are 1 and -1 in both directions, so only the scale can differ. Flag 1
  // puts the factor 1/2 on the forward transform and flag 2 puts it on the inverse, hence the
  // crossed pairs; 4 and 8 scale both alike.
  for (auto [ff, fi] : {std::pair{1, 2}, {2, 1}, {4, 4}, {8, 8}}) {
    Qfx64fc a64[2], b64[2];
    Qfx32fc a32[2], b32[2];
    ASSERT_EQ(fwd64(x64, a64, ff), QFX_STATUS_OK);
    ASSERT_EQ(inv64(x64, b64, fi), QFX_STATUS_OK);
    ASSERT_EQ(fwd32(x32, a32, ff), QFX_STATUS_OK);
    ASSERT_EQ(inv32(x32, b32, fi), QFX_STATUS_OK);
    // Comparing bytes is stricter than ==, since it also tells -0.0 from +0.0.
    EXPECT_EQ(std::memcmp(a64, b64, sizeof a64), 0) << ff;
    EXPECT_EQ(std::memcmp(a32, b32, sizeof a32), 0) << ff;
  }
}

TEST(Butterflies, Length4ForwardOfTheSecondImpulseIsExact) {
  // x = (0, 1, 0, 0) gives X = (1, -i, -1, i) exactly.
  const double want[8] = {1, 0, 0, -1, -1, 0, 0, 1};
  const Qfx64fc in64[4] = {{0, 0}, {1, 0}, {0, 0}, {0, 0}};
  const Qfx32fc in32[4] = {{0, 0}, {1, 0}, {0, 0}, {0, 0}};
  alignas(16) Qfx64fc out64[4];
  Qfx32fc out32[4];
  auto f64 = reinterpret_cast<Fn64>(qfxtest::export_address(complex_dft_name(false, 4, false)));
  auto f32 = reinterpret_cast<Fn32>(qfxtest::export_address(complex_dft_name(false, 4, true)));
  // Flag 8 leaves the result unscaled, so the outputs can be exactly 0, 1 or -1 in both
  // precisions.
  ASSERT_EQ(f64(in64, out64, 8), QFX_STATUS_OK);
  ASSERT_EQ(f32(in32, out32, 8), QFX_STATUS_OK);
  for (int i = 0; i < 8; ++i) {
    // The outputs are read as a flat run of re, im pairs: elements 2 and 3 are X[1] = (0, -1). A
    // zero of either sign passes here, unlike in the length 2 tests.
    EXPECT_EQ(reinterpret_cast<const double*>(out64)[i], want[i]) << i;
    EXPECT_EQ(reinterpret_cast<const float*>(out32)[i], static_cast<float>(want[i])) << i;
  }
}

}  // namespace
