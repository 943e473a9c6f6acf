// The allocating initialisation and the release through the core library's
// allocator: which calls are made, with which sizes and blocks, and what a
// failed allocation leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dct4_test_util.h"
#include "qfxcore_test.h"

using namespace dct4test;

namespace {

template <class T>
class Dct4Alloc : public ::testing::Test {
 protected:
  // The allocator's counters are shared by all tests in the program, so each test starts by
  // clearing them.
  void SetUp() override { qfxcoreTestReset(); }
};
TYPED_TEST_SUITE(Dct4Alloc, Precisions);

TYPED_TEST(Dct4Alloc, BlockOfTheQueriedSizeIsTakenAndGivenBack) {
  using T = TypeParam;
  using A = Api<T>;
  // The counts below are absolute, so they are cleared again for each length; SetUp runs once for
  // the whole loop.
  for (int32_t length : {2, 32, 64, 4096, 131072}) {
    SCOPED_TRACE(length);
    qfxcoreTestReset();
    int32_t size = 0;
    ASSERT_EQ(A::size(length, &size), 0);
    typename A::Plan* plan = nullptr;
    ASSERT_EQ(A::alloc(&plan, length), 0);
    QfxcoreTestCounts c = qfxcoreTestCounts();
    EXPECT_EQ(c.malloc_calls, 1);
    EXPECT_EQ(c.last_size, size);
    EXPECT_EQ(c.free_calls, 0);
    ASSERT_NE(c.last_block, nullptr);
    // The plan pointer may lie inside the block rather than at its start, so the release has to
    // find its way back to the address the allocator returned.
    EXPECT_EQ(plan_offset(c.last_block, plan), arena_start(c.last_block));
    const std::vector<T> x = random_signal<T>(length, 4);
    std::vector<T> y(length);
    EXPECT_EQ(A::run(x.data(), y.data(), plan), 0);
    // Kept aside because c is overwritten by the counts taken after the release.
    void* block = c.last_block;
    EXPECT_EQ(A::release(plan), 0);
    c = qfxcoreTestCounts();
    EXPECT_EQ(c.malloc_calls, 1);
    EXPECT_EQ(c.free_calls, 1);
    EXPECT_EQ(c.last_freed, block) << "exactly the block that the allocator returned";
  }
}

TYPED_TEST(Dct4Alloc, UnsupportedLengthOrNullOutputAllocatesNothing) {
  using A = Api<TypeParam>;
  typename A::Plan* plan = nullptr;
  // Covers lengths that are too small, negative or not a power of two, and last the power of two
  // just above the largest supported one.
  for (int32_t length : {0, 1, 3, -1, 33, 65, 96, 1000, (1 << 20) + 1, int32_t{1} << (A::maxLog + 1)})
    EXPECT_EQ(A::alloc(&plan, length), -6) << length;
  EXPECT_EQ(A::alloc(nullptr, 64), -8);
  // Both arguments are bad here; the expected -8 rather than -6 fixes that the null output is
  // reported ahead of the length.
  EXPECT_EQ(A::alloc(nullptr, 33), -8);
  const QfxcoreTestCounts c = qfxcoreTestCounts();
  EXPECT_EQ(c.malloc_calls, 0);
  EXPECT_EQ(c.free_calls, 0);
  EXPECT_EQ(plan, nullptr);
}

TYPED_TEST(Dct4Alloc, FailedAllocation) {
  using A = Api<TypeParam>;
  for (int32_t length : {8, 2048}) {
    qfxcoreTestReset();
    qfxcoreTestFailAfter(0);
    // A non-null mark shows any write through planOut, even one that stores null; a plan starting
    // as null would hide that. The mark is only compared, not dereferenced.
    int sentinel = 0;
    auto* mark = reinterpret_cast<typename A::Plan*>(&sentinel);
    typename A::Plan* plan = mark;
    EXPECT_EQ(A::alloc(&plan, length), -8) << "the initialisation's verdict on a null block";
    EXPECT_EQ(plan, mark) << "nothing written through planOut";
    const QfxcoreTestCounts c = qfxcoreTestCounts();
    EXPECT_EQ(c.malloc_calls, 1);
    // The one free call is the one with the null block, so the two counts agree.
    EXPECT_EQ(c.free_calls, 1);
    EXPECT_EQ(c.free_null_calls, 1) << "the null block is handed to qfxFree";
  }
}

TYPED_TEST(Dct4Alloc, ReleaseOfWhatIsNoAllocatedPlanReleasesNothing) {
  using T = TypeParam;
  using A = Api<T>;
  // A null plan is expected to give -8, whereas a non-null pointer that is no allocated plan gives
  // -5.
  EXPECT_EQ(A::release(nullptr), -8);
  int32_t size = 0;
  ASSERT_EQ(A::size(64, &size), 0);
  // Owns the memory the plan lives in, so it has to stay in scope until the final run.
  const AlignedBytes mem = aligned_block(size);
  typename A::Plan* plan = nullptr;
  ASSERT_EQ(A::init(&plan, 64, mem.data()), 0);
  EXPECT_EQ(A::release(plan), -5) << "a plan in caller memory";
  std::vector<unsigned char> junk(256, 0x11);
  EXPECT_EQ(A::release(reinterpret_cast<typename A::Plan*>(junk.data())), -5);
  const QfxcoreTestCounts c = qfxcoreTestCounts();
  EXPECT_EQ(c.free_calls, 0);
  std::vector<T> x(64, T(1)), y(64);
  // Running the plan after the refused release shows that the refusal did not invalidate it.
  EXPECT_EQ(A::run(x.data(), y.data(), plan), 0) << "the caller's plan is still live";
}

// Needs both precisions at once, so it stands outside the typed suite and must reset the counters
// itself.
TEST(Dct4AllocMixed, ReleaseOfAPlanOfTheOtherPrecision) {
  qfxcoreTestReset();
  QfxDCT4Spec_32f* p32 = nullptr;
  QfxDCT4Spec_64f* p64 = nullptr;
  ASSERT_EQ(qfxsDCT4InitAlloc_32f(&p32, 64), 0);
  ASSERT_EQ(qfxsDCT4InitAlloc_64f(&p64, 64), 0);
  EXPECT_EQ(qfxsDCT4Free_64f(reinterpret_cast<QfxDCT4Spec_64f*>(p32)), -5);
  EXPECT_EQ(qfxsDCT4Free_32f(reinterpret_cast<QfxDCT4Spec_32f*>(p64)), -5);
  // Checked before the matching releases, so that a block freed by a refused call would show here.
  EXPECT_EQ(qfxcoreTestCounts().free_calls, 0);
  EXPECT_EQ(qfxsDCT4Free_32f(p32), 0);
  EXPECT_EQ(qfxsDCT4Free_64f(p64), 0);
  // Two blocks, two frees: the refused calls add nothing, and both plans could still be released
  // by their own precision.
  EXPECT_EQ(qfxcoreTestCounts().free_calls, 2);
}

}  // namespace
