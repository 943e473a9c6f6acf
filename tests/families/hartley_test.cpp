// Every built Hartley kernel, through the export rows: accuracy against the
// extended-precision definition H[k] = s * sum x[n]*cas(2*pi*n*k/N) for every
// flag, flags 1 and 2 giving the same bits, the scale step as the last
// operation in the element precision, and the transform applied twice at
// flag 4 returning the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "hartley_kernels.h"
#include "inputs.h"
#include "real_steps.h"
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

// Single-precision bounds tighter than 4e-7 where a kernel states them.
struct StatedBound {
  int n;
  long double f32;
};
const StatedBound kStatedBounds[] = {{33, 2e-7L}, {44, 2e-7L}, {55, 2e-7L}, {34, 3e-7L},
                                     {51, 3e-7L}, {46, 2e-7L}, {62, 2e-7L}};

long double accuracy_bound(const Row& r) {
  if (!is_f32(r)) return 4e-15L;
  for (const StatedBound& b : kStatedBounds)
    if (b.n == r.number) return b.f32;
  return 4e-7L;
}

TEST_P(Hartley, MatchesTheDefinitionForEveryFlag) {
  const Row& r = GetParam();
  const int n = r.number;
  const long double tol = accuracy_bound(r);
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
  const double tol = is_f32(r) ? 1e-6 : 2e-15;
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


// ---------------------------------------------------------------- every length and precision

// One length and precision.
struct Kernel {
  int n;
  bool f32;
};

std::vector<Kernel> kernels() {
  std::vector<Kernel> v;
  for (const Row& r : hartley_rows()) v.push_back({r.number, is_f32(r)});
  return v;
}

void PrintTo(const Kernel& k, std::ostream* os) { *os << k.n << (k.f32 ? " 32f" : " 64f"); }

bool listed(const Kernel& k, const Kernel* begin, const Kernel* end) {
  return std::any_of(begin, end, [&](const Kernel& q) { return q.n == k.n && q.f32 == k.f32; });
}

class EveryLength : public ::testing::TestWithParam<Kernel> {};

// Runs f<float> or f<double> for the kernel's precision.
#define QFX_BY_PRECISION(f, ...) (GetParam().f32 ? f<float>(__VA_ARGS__) : f<double>(__VA_ARGS__))

TEST_P(EveryLength, ZerosOfEitherSign) { QFX_BY_PRECISION(qfxtest::hartley::expect_zeros, GetParam().n); }

TEST_P(EveryLength, ImpulseAtZeroGivesTheScaleExactly) {
  QFX_BY_PRECISION(qfxtest::hartley::expect_impulse, GetParam().n);
}

// The lengths whose sums do not cancel a constant exactly (both precisions).
const int kConstantNotCancelled[] = {7, 11, 14, 21, 22, 23, 28, 29, 35, 42, 43, 46, 47, 49, 56, 58, 59, 63};

TEST_P(EveryLength, ConstantInputLeavesOnlyTheZeroBin) {
  if (std::count(std::begin(kConstantNotCancelled), std::end(kConstantNotCancelled), GetParam().n))
    GTEST_SKIP() << "the sums do not cancel a constant exactly";
  QFX_BY_PRECISION(qfxtest::hartley::expect_ones, GetParam().n);
}

// The lengths whose schemes cancel any constant exactly: x[j] = 0.375
// gives H[0] = N*c*s and zeros elsewhere, at every flag.
const int kConstantAnyValue[] = {16, 24, 27, 32, 64};

template <class E>
void check_constant_value(int n) {
  const std::vector<E> x(n, E(0.375));
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<E> h = qfxtest::hartley::run<E>(n, x, flag);
    const E s = qfxtest::hartley::scale<E>(n, flag);
    EXPECT_EQ(h[0], static_cast<E>(E(0.375) * E(n)) * s) << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " flag " << flag;
    for (int k = 1; k < n; ++k)
      EXPECT_EQ(h[k], E(0)) << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " flag " << flag << " H[" << k << "]";
  }
}

TEST_P(EveryLength, ConstantInputOfAnyValueLeavesOnlyTheZeroBin) {
  if (!std::count(std::begin(kConstantAnyValue), std::end(kConstantAnyValue), GetParam().n))
    GTEST_SKIP() << "stated for 1 only";
  QFX_BY_PRECISION(check_constant_value, GetParam().n);
}

// The kernels whose cosine and sine sums are those of the real forward
// kernel of their length.
const Kernel kFromRealForward[] = {
    {2, true},   {2, false},  {3, true},   {3, false},  {4, true},   {4, false},  {5, true},   {5, false},
    {6, true},   {6, false},  {7, true},   {8, true},   {8, false},  {9, true},   {9, false},  {11, true},
    {16, true},  {16, false}, {17, true},  {17, false}, {19, true},  {19, false}, {21, true},  {21, false},
    {24, true},  {24, false}, {26, true},  {26, false}, {38, true},  {38, false}, {39, true},  {39, false},
    {41, true},  {47, true},  {47, false}, {49, true},  {50, true},  {50, false}, {52, true},  {52, false},
    {57, true},  {57, false}, {58, true},  {58, false}, {59, true},  {59, false}, {61, true},  {61, false},
    {63, true}};

TEST_P(EveryLength, RepeatsTheRealForwardSums) {
  if (!listed(GetParam(), std::begin(kFromRealForward), std::end(kFromRealForward)))
    GTEST_SKIP() << "its sums are its own";
  QFX_BY_PRECISION(qfxtest::hartley::expect_real_forward_sums, GetParam().n, 200);
}

// x[1] = 1: H[k] = s*cas(2*pi*k/N) within the precision, at every flag.
template <class E>
void check_cas(int n) {
  std::vector<E> x(n, E(0));
  x[1] = E(1);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<E> y = qfxtest::hartley::run<E>(n, x, flag);
    const double s = static_cast<double>(qfxtest::hartley::scale<E>(n, flag));
    for (int k = 0; k < n; ++k) {
      const qfxtest::Cx w = qfxtest::root(k, n, 1);
      const double cas = static_cast<double>(w.real() + w.imag());
      EXPECT_NEAR(static_cast<double>(y[k]), s * cas, (sizeof(E) == 4 ? 4e-7 : 2e-15) * s)
          << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " H[" << k << "], flag " << flag;
    }
  }
}

TEST_P(EveryLength, ImpulseAtOneGivesTheCasFunction) { QFX_BY_PRECISION(check_cas, GetParam().n); }

// Every input is read before the first output is written, so dst may
// overlap src partly: dst one element above and one below src.
template <class E>
void check_overlap(int n) {
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  auto fn = reinterpret_cast<Fn>(qfxtest::export_address(qfxtest::hartley::name_of(n, sizeof(E) == 4)));
  ASSERT_NE(fn, nullptr);
  std::mt19937 gen(700 + n);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<E> x(n);
  for (E& v : x) v = E(u(gen));
  const std::vector<E> want = qfxtest::hartley::run<E>(n, x, 4);
  // dst one element above and one below src, inside one buffer.
  for (int shift : {1, -1}) {
    std::vector<E> buf(n + 2, E(7));
    E* src = buf.data() + 1;
    std::copy(x.begin(), x.end(), src);
    ASSERT_EQ(fn(src, src + shift, 4), QFX_STATUS_OK);
    for (int k = 0; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(src[shift + k], want[k])) << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " dst = src"
                                                               << (shift > 0 ? "+1" : "-1") << ": H[" << k << "]";
  }
}

TEST_P(EveryLength, PartlyOverlappingArrays) { QFX_BY_PRECISION(check_overlap, GetParam().n); }

// The prime kernels that run the real-input Rader module of their prime.
//
// At flag 8, H[k] = C[k] + S[k] and H[p-k] = C[k] - S[k] in the element
// precision, with C[k] = Re X[k] and S[k] = -Im X[k] as the real forward
// kernel of the same length and precision stores them in CCS: bit for bit,
// except in the bins whose sine sums the Hartley kernel adds in another
// order. There the terms are the same, so the values agree to the last
// bits; and since the order differs, the double-precision kernel's values do
// differ from the real forward kernel's in some trials.
struct FromRealForward {
  int p;
  std::vector<int> regrouped;  // bins k (1 .. (p-1)/2) whose sine sums differ in order
  bool order_shows;            // the double-precision values show the other order in some trial
};

template <class E>
void check_from_real_forward(const FromRealForward& c) {
  const int p = c.p;
  const bool f32 = sizeof(E) == 4;
  const std::string fwd = qfxtest::export_name("DFTFwd_RToCCS", p, f32 ? "32f" : "64f");
  void* fn = qfxtest::export_address(fwd);
  ASSERT_NE(fn, nullptr) << fwd;
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  std::vector<int> differed(p, 0);
  std::mt19937 gen(5000 + p);
  const int trials = 200;
  for (int trial = 0; trial < trials; ++trial) {
    const std::vector<double> xd = qfxtest::step_trial_input(p, f32, gen, trial % 4);
    const std::vector<E> x(xd.begin(), xd.end());
    std::vector<E> X(p + 1, E(7));
    ASSERT_EQ(reinterpret_cast<Fn>(fn)(x.data(), X.data(), 8), QFX_STATUS_OK);
    const std::vector<E> H = qfxtest::hartley::run<E>(p, x, 8);
    EXPECT_TRUE(qfxtest::same_value(X[0], H[0])) << qfxtest::hartley::name_of(p, f32) << " trial " << trial << " H[0]";
    for (int k = 1; 2 * k < p; ++k) {
      const E C = X[2 * k], S = -X[2 * k + 1];
      bool regrouped = false;
      for (int r : c.regrouped) regrouped = regrouped || r == k;
      if (regrouped) {
        const double tol = (f32 ? 1e-6 : 2e-15) * (std::fabs(double(C)) + std::fabs(double(S)) + 1);
        EXPECT_NEAR(double(H[k]), double(E(C + S)), tol) << qfxtest::hartley::name_of(p, f32) << " trial " << trial << " H[" << k << "]";
        EXPECT_NEAR(double(H[p - k]), double(E(C - S)), tol)
            << qfxtest::hartley::name_of(p, f32) << " trial " << trial << " H[" << p - k << "]";
        if (E(C + S) != H[k] || E(C - S) != H[p - k]) ++differed[k];
        continue;
      }
      if (trial % 4 < 2) {
        EXPECT_TRUE(qfxtest::same_value(E(C + S), H[k])) << qfxtest::hartley::name_of(p, f32) << " trial " << trial << " H[" << k << "]";
        EXPECT_TRUE(qfxtest::same_value(E(C - S), H[p - k]))
            << qfxtest::hartley::name_of(p, f32) << " trial " << trial << " H[" << p - k << "]";
      } else {
        // Where zeros of either sign meet, the sign of a zero result follows
        // how each kernel orients its differences and writes its outputs
        // (the real forward kernel stores some as 0 - s*v): the values agree.
        EXPECT_EQ(E(C + S), H[k]) << qfxtest::hartley::name_of(p, f32) << " trial " << trial << " H[" << k << "]";
        EXPECT_EQ(E(C - S), H[p - k]) << qfxtest::hartley::name_of(p, f32) << " trial " << trial << " H[" << p - k << "]";
      }
    }
  }
  if (!f32 && c.order_shows) {
    for (int r : c.regrouped)
      EXPECT_GT(differed[r], 0) << qfxtest::hartley::name_of(p, f32) << " bin " << r << ": the real forward kernel's order";
  }
}

// The kernels whose sums repeat the real forward kernel's but in the listed
// bins.
const FromRealForward kRegroupedFromRealForward[] = {
    {17, {}, false}, {19, {}, false}, {29, {2, 3, 8, 10, 11, 12, 14}, false}, {41, {2, 7, 8, 12, 14, 15}, true},
    {61, {}, false}};

TEST_P(EveryLength, RepeatsTheRealForwardSpectrumButInTheRegroupedBins) {
  for (const FromRealForward& c : kRegroupedFromRealForward)
    if (c.p == GetParam().n) {
      QFX_BY_PRECISION(check_from_real_forward, c);
      return;
    }
  GTEST_SKIP() << "no regrouped bins stated";
}

// An impulse at every element: H[k] = cas(2*pi*k*n/N) to rounding at flag
// 8. A wrong place of an element in the input map or of an output moves
// whole rows.
template <class E>
void check_every_impulse(int n) {
  const double tol = sizeof(E) == 4 ? 4e-7 : 1e-15;
  for (int e = 0; e < n; ++e) {
    std::vector<E> x(n, E(0));
    x[e] = E(1);
    const std::vector<E> y = qfxtest::hartley::run<E>(n, x, 8);
    for (int k = 0; k < n; ++k) {
      const qfxtest::Cx w = qfxtest::root(static_cast<long>(e) * k, n, 1);
      EXPECT_NEAR(static_cast<double>(y[k]), static_cast<double>(w.real() + w.imag()), tol)
          << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " impulse " << e << " H[" << k << "]";
    }
  }
}

// The kernels whose impulses lie farther than 4e-7 (32f) or 1e-15 (64f)
// from the cas values.
const Kernel kImpulsesFarther[] = {{53, false}};

TEST_P(EveryLength, ImpulseAtEveryElementGivesItsCas) {
  if (listed(GetParam(), std::begin(kImpulsesFarther), std::end(kImpulsesFarther)))
    GTEST_SKIP() << "within the accuracy bound only";
  QFX_BY_PRECISION(check_every_impulse, GetParam().n);
}

// A symmetric input makes every difference of a pair zero: H[k] = H[N-k] to
// rounding. An antisymmetric one makes every pair sum zero: H[0] = 0
// exactly, H[N-k] = -H[k].
template <class E>
void check_symmetric_inputs(int n) {
  const std::vector<float> r = qfxtest::uniform_values<float>(n, 11);
  std::vector<E> sym(n), anti(n);
  for (int i = 0; i < n; ++i) {
    const int j = (n - i) % n;
    sym[i] = static_cast<float>(r[i] + r[j]);
    anti[i] = i == j ? 0.0f : static_cast<float>(r[i] - r[j]);
  }
  const double tol = sizeof(E) == 4 ? 2e-6 : 1e-14;
  const std::vector<E> hs = qfxtest::hartley::run<E>(n, sym, 8), ha = qfxtest::hartley::run<E>(n, anti, 8);
  EXPECT_EQ(ha[0], E(0)) << qfxtest::hartley::name_of(n, sizeof(E) == 4);
  for (int k = 1; k < n; ++k) {
    EXPECT_NEAR(hs[k], hs[n - k], tol * n) << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " k " << k;
    EXPECT_NEAR(ha[k], -ha[n - k], tol * n) << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " k " << k;
  }
}

// The kernels whose symmetric inputs give mirrored outputs farther apart.
const Kernel kSymmetryFarther[] = {{50, true}};

TEST_P(EveryLength, SymmetricAndAntisymmetricInputs) {
  if (listed(GetParam(), std::begin(kSymmetryFarther), std::end(kSymmetryFarther)))
    GTEST_SKIP() << "within the accuracy bound only";
  QFX_BY_PRECISION(check_symmetric_inputs, GetParam().n);
}

// In place: the same bits as separate arrays, at every flag.
template <class E>
void check_in_place(int n) {
  typedef QfxStatus(QFXSYN_CALL * Fn)(const E*, E*, int32_t);
  auto fn = reinterpret_cast<Fn>(qfxtest::export_address(qfxtest::hartley::name_of(n, sizeof(E) == 4)));
  ASSERT_NE(fn, nullptr);
  const std::vector<E> x = qfxtest::uniform_values<E>(n, 9);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<E> a = qfxtest::hartley::run<E>(n, x, flag);
    std::vector<E> b = x;
    ASSERT_EQ(fn(b.data(), b.data(), flag), QFX_STATUS_OK);
    for (int k = 0; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(a[k], b[k])) << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " H[" << k << "]";
  }
}

TEST_P(EveryLength, InPlaceGivesTheSameBits) { QFX_BY_PRECISION(check_in_place, GetParam().n); }

// An input that is zero outside the first stage's class 0 (the elements
// n = 0 mod N/F) gives each later module u[0] alone, with every pair input
// zero, and a module so fed gives u[0] at every output exactly: the outputs
// repeat with the period F of the first stage.
struct FirstStage {
  int n, factor;
};
const FirstStage kFirstStages[] = {{12, 3}, {15, 3}, {18, 2}, {20, 5}, {28, 4}, {30, 3}, {35, 5}, {36, 4},
                                   {40, 5}, {42, 2}, {45, 5}, {48, 16}, {54, 27}, {56, 8}, {60, 4}, {33, 3},
                                   {44, 4}, {55, 5}, {34, 17}, {51, 3}, {46, 23}, {62, 31}};

template <class E>
void check_class_zero(int n, int f, const std::vector<float>& r) {
  const int m = n / f;
  std::vector<E> x(n, E(0));
  for (int j = 0; j < f; ++j) x[m * j] = r[j];
  const std::vector<E> h = qfxtest::hartley::run<E>(n, x, 1);
  for (int k = f; k < n; ++k)
    EXPECT_TRUE(qfxtest::same_bits(h[k], h[k % f])) << qfxtest::hartley::name_of(n, sizeof(E) == 4) << " H[" << k << "]";
}

TEST_P(EveryLength, FirstStageClassZeroRepeatsExactly) {
  for (const FirstStage& s : kFirstStages)
    if (s.n == GetParam().n) {
      // The class values: floats, exact in both precisions.
      QFX_BY_PRECISION(check_class_zero, s.n, s.factor, qfxtest::uniform_values<float>(s.factor, 5));
      return;
    }
  GTEST_SKIP() << "no first stage of classes";
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltKernel, EveryLength, ::testing::ValuesIn(kernels()),
                         [](const auto& info) { return std::to_string(info.param.n) + (info.param.f32 ? "_32f" : "_64f"); });

}  // namespace
