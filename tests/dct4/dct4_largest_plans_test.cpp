// The largest plans: a transform of the longest length of each precision
// checked on an impulse, and the single-precision twiddle numerators, which
// stay exact through length 2^23 and are rounded to 24 bits from 2^24.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "dct4_test_util.h"
#include "reference.h"

using namespace dct4test;

namespace {

template <class T>
class Dct4Large : public ::testing::Test {};
TYPED_TEST_SUITE(Dct4Large, Precisions);

// y[k] = cos(pi (2n+1)(2k+1) / (4N)) for a unit impulse at n, at sampled k.
TYPED_TEST(Dct4Large, LongestLengthOnAnImpulse) {
  using T = TypeParam;
  using A = Api<T>;
  const int32_t length = int32_t{1} << A::maxLog;
  typename A::Plan* plan = nullptr;
  ASSERT_EQ(A::alloc(&plan, length), 0);
  const int64_t n = 12345677;
  std::vector<T> x(length, T(0)), y(length);
  x[n] = 1;
  ASSERT_EQ(A::run(x.data(), y.data(), plan), 0);
  const int64_t period = 8 * static_cast<int64_t>(length);
  const long double tol = sizeof(T) == 4 ? 2e-5L : 4e-14L;
  std::mt19937 g(1);
  for (int i = 0; i < 20000; ++i) {
    const int64_t k = i < 10 ? i : i < 20 ? length - 1 - (i - 10) : static_cast<int64_t>(g() % length);
    const int64_t j = ((2 * n + 1) * (2 * k + 1)) % period;
    const long double expect = qfxtest::cos_ext(3.14159265358979323846264338327950288L * j / (4.0L * length));
    ASSERT_LT(fabsl(y[k] - expect), tol) << "k=" << k;
  }
  EXPECT_EQ(A::release(plan), 0);
}

// The combine twiddle table of a 32f plan built in caller memory.
struct Table32 : CallerPlan<float> {
  const float* table = nullptr;
  explicit Table32(int32_t length) : CallerPlan<float>(length) {
    const BlockView b = view();
    const uint32_t kernel = b.first(b.word(b.first(b.word(64, w::kStage2)), w::kStageSlot));
    table = b.at<float>(b.word(kernel, w::kKernelTable));
  }
};

// Walks the table of f = 32 columns, m rows; calls check(element, num).
template <class F>
void for_each_twiddle(const float* table, int32_t length, F check) {
  static const int order32[32] = {0, 31, 16, 15, 4, 27, 20, 11, 8, 23, 24, 7, 12, 19, 28, 3,
                                  1, 30, 17, 14, 5, 26, 21, 10, 9, 22, 25, 6, 13, 18, 29, 2};
  const int64_t m = length / 64;
  for (int64_t a = 0; a < m / 4; ++a)
    for (int pos = 0; pos < 32; ++pos)
      for (int b = 0; b < 4; ++b) {
        const int64_t q = 4 * a + b, c = order32[pos];
        const float* e = table + (a * 32 + pos) * 8 + b;
        check(e[0], e[4], (4 * q + 2) * (2 * c + 1));
      }
}

// cos and sin of pi * num / (8L) with the quotient exact in double.
float cos_exact(int64_t num, int32_t length) {
  return static_cast<float>(std::cos(static_cast<double>(num) / (8.0 * length) * 3.141592653589793));
}
float sin_exact(int64_t num, int32_t length) {
  return static_cast<float>(std::sin(static_cast<double>(num) / (8.0 * length) * 3.141592653589793));
}

TEST(Dct4LargeTwiddles, NumeratorsExactThrough2To23) {
  const int32_t length = 1 << 23;
  Table32 t(length);
  int64_t checked = 0;
  for_each_twiddle(t.table, length, [&](float co, float si, int64_t num) {
    ASSERT_TRUE(same_bits(co, cos_exact(num, length))) << num;
    ASSERT_TRUE(same_bits(si, sin_exact(num, length))) << num;
    ++checked;
  });
  EXPECT_EQ(checked, length / 2);
}

TEST(Dct4LargeTwiddles, NumeratorsRoundedFrom2To24) {
  const int32_t length = 1 << 24;
  Table32 t(length);
  int64_t rounded = 0, differing = 0;
  for_each_twiddle(t.table, length, [&](float co, float si, int64_t num) {
    const float x = static_cast<float>(num) / static_cast<float>(8 * length);
    ASSERT_TRUE(same_bits(co, cos_pi_plan<float>(x))) << num;
    ASSERT_TRUE(same_bits(si, sin_pi_plan<float>(x))) << num;
    if (static_cast<int64_t>(static_cast<float>(num)) != num) {
      ++rounded;
      if (!same_bits(co, cos_exact(num, length))) ++differing;
    }
  });
  EXPECT_GT(rounded, 0) << "numerators above 24 bits occur";
  EXPECT_GT(differing, 0) << "and change table values";
}

}  // namespace
