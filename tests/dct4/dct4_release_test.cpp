// What the release leaves in the block. This program supplies its own
// qfxMalloc and qfxFree, which the library binds to in place of the core
// library's, and keeps released blocks until the program ends, so that a
// released plan can still be read.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dct4_test_util.h"

using namespace dct4test;

namespace {
std::vector<void*> g_released;
int g_malloc_calls = 0;
}  // namespace

extern "C" void* qfxMalloc(int32_t size) {
  ++g_malloc_calls;
  return size < 0 ? nullptr : std::aligned_alloc(16, (static_cast<size_t>(size) + 15) / 16 * 16);
}
extern "C" void qfxFree(void* block) { g_released.push_back(block); }

namespace {

template <class T>
class Dct4Release : public ::testing::Test {
 protected:
  void TearDown() override {
    for (void* p : g_released) std::free(p);
    g_released.clear();
  }
};
TYPED_TEST_SUITE(Dct4Release, Precisions);

// After the release the arena top is back at the arena start, the magic word
// is cleared, and the plan is no longer accepted by anything.
TYPED_TEST(Dct4Release, ReleasedPlanIsDead) {
  using T = TypeParam;
  using A = Api<T>;
  for (int k = 1; k <= 20; ++k) {
    const int32_t length = 1 << k;
    SCOPED_TRACE(length);
    const int mallocs = g_malloc_calls;
    typename A::Plan* plan = nullptr;
    ASSERT_EQ(A::alloc(&plan, length), 0);
    ASSERT_EQ(g_malloc_calls, mallocs + 1) << "the library takes its block from this program's allocator";
    const std::vector<T> x = random_signal<T>(length, 9);
    std::vector<T> y(length);
    ASSERT_EQ(A::run(x.data(), y.data(), plan), 0);
    const size_t freed = g_released.size();
    ASSERT_EQ(A::release(plan), 0);
    ASSERT_EQ(g_released.size(), freed + 1);
    unsigned char* block = static_cast<unsigned char*>(g_released.back());
    const BlockView b{block};
    EXPECT_EQ(b.top(), arena_start(block)) << "every record given back";
    EXPECT_EQ(b.word(plan_offset(block, plan), 11), 0u) << "magic word cleared";
    EXPECT_EQ(A::release(plan), -5) << "released twice";
    EXPECT_EQ(g_released.size(), freed + 1);
    std::vector<T> untouched(length, T(42));
    EXPECT_EQ(A::run(x.data(), untouched.data(), plan), -5);
    for (T e : untouched) ASSERT_EQ(e, T(42));
  }
}

}  // namespace
