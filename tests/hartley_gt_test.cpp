// The Hartley kernels built by the prime-factor Hartley scheme (lengths 12,
// 15, 18, 20, ...): accuracy against the definition
// H[k] = s * sum x[n] cas(2*pi*n*k/N) in both precisions and every flag;
// the values the scheme fixes exactly (an impulse at x[0], inputs confined
// to the classes of one stage, symmetric and antisymmetric inputs); an
// impulse at every element, which checks each element's position in the
// input map and each output's index; and in-place calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "inputs.h"
#include "qfxsyn.h"
#include "reference.h"
#include "scale.h"

namespace {

using qfxtest::ScaleFamily;

// The lengths of the scheme, with the factors in stage order.
struct Case {
  int n;
  std::vector<int> factors;
};
const Case kCases[] = {
    {12, {3, 4}},
    {15, {3, 5}},
    {18, {2, 9}},
    {20, {5, 4}},
    {28, {4, 7}},
    {30, {3, 5, 2}},
    {35, {5, 7}},
    {36, {4, 9}},
    {40, {5, 8}},
    {42, {2, 3, 7}},
    {45, {5, 9}},
    {48, {16, 3}},
    {54, {27, 2}},
    {56, {8, 7}},
    {60, {4, 3, 5}},
};

std::string name_of(int n, bool f32) { return "qfxsHartley_" + std::to_string(n) + (f32 ? "_32f" : "_64f"); }

// Runs a kernel on x (rounded to its precision); what it wrote, as doubles.
template <class T>
std::vector<double> run(int n, const std::vector<double>& x, int32_t flag, bool in_place = false) {
  const bool f32 = sizeof(T) == 4;
  void* fn = qfxtest::export_address(name_of(n, f32));
  EXPECT_NE(fn, nullptr) << name_of(n, f32);
  if (!fn) return std::vector<double>(n);
  typedef QfxStatus(QFXSYN_CALL * Fn)(const T*, T*, int32_t);
  std::vector<T> in(x.begin(), x.end()), out(n, T(7));
  T* dst = in_place ? in.data() : out.data();
  EXPECT_EQ(reinterpret_cast<Fn>(fn)(in.data(), dst, flag), QFX_STATUS_OK);
  return std::vector<double>(dst, dst + n);
}

// cas(2*pi*m/n), the angle reduced exactly first.
long double cas(long m, long n) {
  const qfxtest::Cx w = qfxtest::root(m, n, -1);
  return w.real() - w.imag();
}

std::vector<long double> definition(const std::vector<double>& x, long double s) {
  const long n = static_cast<long>(x.size());
  std::vector<long double> h(n);
  for (long k = 0; k < n; ++k) {
    long double acc = 0;
    for (long i = 0; i < n; ++i) acc += static_cast<long double>(x[i]) * cas(i * k, n);
    h[k] = s * acc;
  }
  return h;
}

template <class T>
std::vector<double> values(int n, unsigned seed) {
  const std::vector<T> v = qfxtest::uniform_values<T>(n, seed);
  return std::vector<double>(v.begin(), v.end());
}

class HartleyGoodThomas : public ::testing::TestWithParam<Case> {};

// Every flag in both precisions against the definition; flags 1 and 2 give
// the same bits.
TEST_P(HartleyGoodThomas, MatchesTheDefinitionForEveryFlag) {
  const int n = GetParam().n;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    for (int32_t flag : qfxtest::kFlags) {
      const long double s = qfxtest::exact_scale(ScaleFamily::Undirected, flag, n);
      const std::vector<double> x32 = values<float>(n, seed), x64 = values<double>(n, seed);
      EXPECT_LT(qfxtest::relative_error(run<float>(n, x32, flag), definition(x32, s)), 2e-6L)
          << n << " 32f flag " << flag;
      EXPECT_LT(qfxtest::relative_error(run<double>(n, x64, flag), definition(x64, s)), 5e-15L)
          << n << " 64f flag " << flag;
    }
    const std::vector<double> x = values<float>(n, seed);
    const std::vector<double> a = run<float>(n, x, 1), b = run<float>(n, x, 2);
    const std::vector<double> c = run<double>(n, x, 1), d = run<double>(n, x, 2);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(qfxtest::same_bits(a[k], b[k])) << n << " 32f k " << k;
      EXPECT_TRUE(qfxtest::same_bits(c[k], d[k])) << n << " 64f k " << k;
    }
  }
}

// An impulse at x[0]: every cosine sum is exactly 1 and every sine sum and
// pair value exactly 0, so every output is the stored scale value itself.
TEST_P(HartleyGoodThomas, ImpulseAtZeroGivesTheScaleExactly) {
  const int n = GetParam().n;
  std::vector<double> x(n, 0.0);
  x[0] = 1.0;
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<double> a = run<float>(n, x, flag), b = run<double>(n, x, flag);
    const float s32 = qfxtest::stored_scale<float>(ScaleFamily::Undirected, flag, n);
    const double s64 = qfxtest::stored_scale<double>(ScaleFamily::Undirected, flag, n);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(a[k], s32) << n << " 32f flag " << flag << " k " << k;
      EXPECT_EQ(b[k], s64) << n << " 64f flag " << flag << " k " << k;
    }
  }
}

// An impulse at every element: H[k] = cas(2*pi*k*n/N) to rounding. A wrong
// position of an element or a wrong output index moves whole rows.
TEST_P(HartleyGoodThomas, ImpulseAtEveryElementGivesItsCas) {
  const int n = GetParam().n;
  for (int e = 0; e < n; ++e) {
    std::vector<double> x(n, 0.0);
    x[e] = 1.0;
    const std::vector<double> a = run<float>(n, x, 8), b = run<double>(n, x, 8);
    for (int k = 0; k < n; ++k) {
      const double want = static_cast<double>(cas(static_cast<long>(e) * k, n));
      EXPECT_NEAR(a[k], want, 4e-7) << n << " 32f impulse " << e << " k " << k;
      EXPECT_NEAR(b[k], want, 1e-15) << n << " 64f impulse " << e << " k " << k;
    }
  }
}

// A symmetric input makes every q zero: H[k] = H[N-k] to rounding. An
// antisymmetric one makes every p zero: H[0] = 0 exactly, H[N-k] = -H[k].
TEST_P(HartleyGoodThomas, SymmetricAndAntisymmetricInputs) {
  const int n = GetParam().n;
  const std::vector<double> r = values<float>(n, 11);
  std::vector<double> sym(n), anti(n);
  for (int i = 0; i < n; ++i) {
    const int j = (n - i) % n;
    sym[i] = static_cast<float>(r[i] + r[j]);
    anti[i] = i == j ? 0.0 : static_cast<float>(r[i] - r[j]);
  }
  for (bool f32 : {true, false}) {
    const double tol = f32 ? 2e-6 : 1e-14;
    const std::vector<double> hs = f32 ? run<float>(n, sym, 8) : run<double>(n, sym, 8);
    const std::vector<double> ha = f32 ? run<float>(n, anti, 8) : run<double>(n, anti, 8);
    EXPECT_EQ(ha[0], 0.0) << n << (f32 ? " 32f" : " 64f");
    for (int k = 1; k < n; ++k) {
      EXPECT_NEAR(hs[k], hs[n - k], tol * n) << n << " k " << k;
      EXPECT_NEAR(ha[k], -ha[n - k], tol * n) << n << " k " << k;
    }
  }
}

// An input that is zero outside the first stage's class 0 (the elements
// n = 0 mod N/F1) leaves every later module with u[0] alone: the outputs
// repeat with the period F1, exactly.
TEST_P(HartleyGoodThomas, FirstStageClassZeroRepeatsExactly) {
  const Case& c = GetParam();
  const int n = c.n, f1 = c.factors[0], m1 = n / f1;
  const std::vector<double> r = values<float>(n, 5);
  std::vector<double> x(n, 0.0);
  for (int j = 0; j < f1; ++j) x[m1 * j] = r[j];
  for (bool f32 : {true, false}) {
    const std::vector<double> h = f32 ? run<float>(n, x, 1) : run<double>(n, x, 1);
    for (int k = f1; k < n; ++k)
      EXPECT_TRUE(qfxtest::same_bits(h[k], h[k % f1])) << n << (f32 ? " 32f" : " 64f") << " k " << k;
  }
}

// In place: the same bits as separate arrays.
TEST_P(HartleyGoodThomas, InPlaceGivesTheSameBits) {
  const int n = GetParam().n;
  const std::vector<double> x = values<float>(n, 9);
  for (int32_t flag : qfxtest::kFlags) {
    const std::vector<double> a = run<float>(n, x, flag), b = run<float>(n, x, flag, true);
    const std::vector<double> c = run<double>(n, x, flag), d = run<double>(n, x, flag, true);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(qfxtest::same_bits(a[k], b[k])) << n << " 32f k " << k;
      EXPECT_TRUE(qfxtest::same_bits(c[k], d[k])) << n << " 64f k " << k;
    }
  }
}

// Length 30 ends with a Hartley 2 over j3, the parity of the element: an
// input zero at every odd index gives H[k + 15] = H[k], one zero at every
// even index H[k + 15] = -H[k], exactly, since the last stage only adds and
// subtracts the two 5-point outputs.
TEST(HartleyGoodThomas30, LastStageSplitsByParity) {
  const int n = 30;
  const std::vector<double> r = values<float>(n, 21);
  for (int parity : {0, 1}) {
    std::vector<double> x(n, 0.0);
    for (int i = parity; i < n; i += 2) x[i] = r[i];
    for (bool f32 : {true, false}) {
      for (int32_t flag : qfxtest::kFlags) {
        const std::vector<double> h = f32 ? run<float>(n, x, flag) : run<double>(n, x, flag);
        for (int k = 0; k < 15; ++k) {
          const double want = parity == 0 ? h[k] : -h[k];
          EXPECT_TRUE(qfxtest::same_bits(h[k + 15], want))
              << (f32 ? "32f" : "64f") << " parity " << parity << " flag " << flag << " k " << k;
        }
      }
    }
  }
}

// The 64f table of length 48 holds 1/sqrt(48) as the quotient of 1 by the
// double square root, one unit above the nearest double; the 32f table the
// nearest singles of 1/sqrt(48) and 1/48. An impulse at x[0] shows them.
TEST(HartleyGoodThomas48, ScaleValues) {
  std::vector<double> x(48, 0.0);
  x[0] = 1.0;
  const std::vector<double> a = run<double>(48, x, 4), b = run<float>(48, x, 4), c = run<float>(48, x, 1);
  for (int k = 0; k < 48; ++k) {
    EXPECT_EQ(a[k], 0.14433756729740646) << k;
    EXPECT_EQ(b[k], 0.14433756470680237) << k;
    EXPECT_EQ(c[k], 0.02083333395421505) << k;
  }
}

// Length 54 runs the same 27-point module (root squared) on class 0 (the
// even elements) and on class 1 (x[(2j + 27) mod 54]), except that in 32f
// the class-1 module forms the inputs of its first two rotations as double
// sums. The same 27 values placed in either class therefore give the same
// even outputs bit for bit in 64f, and in 32f the same outputs up to
// rounding, with the last bits differing for some inputs.
TEST(HartleyGoodThomas54, ClassOneRotationsTakeDoubleSums) {
  const int n = 54;
  int differing = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<double> y = values<float>(27, 100 + seed);
    std::vector<double> x0(n, 0.0), x1(n, 0.0);
    for (int j = 0; j < 27; ++j) {
      x0[2 * j] = y[j];
      x1[(2 * j + 27) % n] = y[j];
    }
    const std::vector<double> a0 = run<double>(n, x0, 8), a1 = run<double>(n, x1, 8);
    const std::vector<double> b0 = run<float>(n, x0, 8), b1 = run<float>(n, x1, 8);
    bool differs = false;
    for (int k = 0; k < n; k += 2) {
      EXPECT_TRUE(qfxtest::same_bits(a0[k], a1[k])) << "64f seed " << seed << " k " << k;
      EXPECT_NEAR(b0[k], b1[k], 4e-6) << "32f seed " << seed << " k " << k;
      differs = differs || !qfxtest::same_bits(b0[k], b1[k]);
    }
    differing += differs;
  }
  EXPECT_GT(differing, 0) << "the class-1 rotations round like the class-0 ones";
}

INSTANTIATE_TEST_SUITE_P(Lengths, HartleyGoodThomas, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return "N" + std::to_string(i.param.n); });

}  // namespace
