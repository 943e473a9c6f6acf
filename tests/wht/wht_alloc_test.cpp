// Walsh-Hadamard work-area allocation, run against the instrumented core
// library: which calls of qfxMalloc and qfxFree a kernel makes, with which
// sizes and blocks, and what a failed allocation does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "guarded.h"
#include "qfxcore_test.h"
#include "wht_test_util.h"

namespace {

using namespace whttest;
using qfxtest::Guarded;

struct Path {
  const char* name;
  size_t src_offset;
  size_t dst_offset;
};
// The aligned path and the unaligned function, entered by src or by dst.
constexpr Path kPaths[] = {{"aligned", 0, 0}, {"src off", 4, 0}, {"dst off", 0, 8}};

template <class T>
struct Arrays {
  Arrays(int order, const Path& p)
      : n(size_t(1) << order), src(n * sizeof(T), p.src_offset), dst(n * sizeof(T), p.dst_offset) {
    src.put(make_input<T>(n, Pattern::Wide, 5u + order));
    dst.fill(0x5A);
  }
  T* in() { return src.as<T>(); }
  T* out() { return dst.as<T>(); }
  std::vector<T> result() const { return dst.get<T>(n); }
  size_t n;
  Placed src, dst;
};

// Null buffer: one qfxMalloc of the table's size, one qfxFree of that block,
// and the bits of a call with a caller's buffer.
template <class T>
void check_null_buffer(int order) {
  const int32_t size = work_bytes<T>(order);
  int32_t queried = -1;
  ASSERT_EQ(Api<T>::size_query(order, &queried), 0);
  ASSERT_EQ(queried, size);
  for (const Path& p : kPaths) {
    SCOPED_TRACE(p.name);
    Arrays<T> a(order, p), b(order, p);
    Placed work(size_t(size), 0);

    qfxcoreTestReset();
    ASSERT_EQ(Api<T>::kernel(order)(b.in(), b.out(), 4, work.data()), 0);
    QfxcoreTestCounts c = qfxcoreTestCounts();
    EXPECT_EQ(c.malloc_calls, 0) << "caller's buffer";
    EXPECT_EQ(c.free_calls, 0) << "caller's buffer";

    qfxcoreTestReset();
    ASSERT_EQ(Api<T>::kernel(order)(a.in(), a.out(), 4, nullptr), 0);
    c = qfxcoreTestCounts();
    EXPECT_EQ(c.malloc_calls, 1);
    EXPECT_EQ(c.last_size, size);
    EXPECT_EQ(c.free_calls, 1);
    EXPECT_NE(c.last_block, nullptr);
    EXPECT_EQ(c.last_freed, c.last_block);
    EXPECT_TRUE(bits_equal(b.result(), a.result()));
  }
}

// A caller's buffer off a 16-byte boundary counts as no buffer: the kernel
// allocates its own aligned area and leaves the caller's memory alone
// (it lies on locked pages here).
template <class T>
void check_misaligned_buffer(int order) {
  const int32_t size = work_bytes<T>(order);
  Guarded locked(size_t(size) + 16);
  locked.lock();
  for (size_t misalign : {size_t(4), size_t(8), size_t(12)}) {
    for (const Path& p : kPaths) {
      SCOPED_TRACE(std::string(p.name) + ", buffer +" + std::to_string(misalign));
      Arrays<T> a(order, p), b(order, p);
      qfxcoreTestReset();
      ASSERT_EQ(Api<T>::kernel(order)(a.in(), a.out(), 1, locked.as<Qfx8u>() + misalign), 0);
      const QfxcoreTestCounts c = qfxcoreTestCounts();
      EXPECT_EQ(c.malloc_calls, 1);
      EXPECT_EQ(c.last_size, size);
      EXPECT_EQ(c.free_calls, 1);
      EXPECT_EQ(c.last_freed, c.last_block);
      ASSERT_EQ(Api<T>::kernel(order)(b.in(), b.out(), 1, nullptr), 0);
      EXPECT_TRUE(bits_equal(b.result(), a.result()));
    }
  }
}

// A failed allocation: StatusNullPointer, dst as it was, nothing released.
template <class T>
void check_failed_allocation(int order) {
  Guarded misaligned(size_t(work_bytes<T>(order)) + 16);
  misaligned.lock();
  Qfx8u* const buffers[] = {nullptr, misaligned.as<Qfx8u>() + 4};
  for (Qfx8u* buffer : buffers) {
    for (const Path& p : kPaths) {
      SCOPED_TRACE(std::string(p.name) + (buffer ? ", misaligned buffer" : ", null buffer"));
      Arrays<T> a(order, p);
      const std::vector<T> before = a.result();
      qfxcoreTestReset();
      qfxcoreTestFailAfter(0);
      EXPECT_EQ(Api<T>::kernel(order)(a.in(), a.out(), 8, buffer), -8);
      const QfxcoreTestCounts c = qfxcoreTestCounts();
      EXPECT_EQ(c.malloc_calls, 1);
      EXPECT_EQ(c.free_calls, 0);
      EXPECT_TRUE(bits_equal(before, a.result())) << "dst was written";
      EXPECT_TRUE(a.dst.surroundings_intact());
      // The failure is not sticky: the next call allocates and succeeds.
      EXPECT_EQ(Api<T>::kernel(order)(a.in(), a.out(), 8, buffer), 0);
    }
  }
  qfxcoreTestReset();
}

// Errors are found before the work area is taken.
template <class T>
void check_errors_allocate_nothing(int order) {
  for (const Path& p : kPaths) {
    SCOPED_TRACE(p.name);
    Arrays<T> a(order, p);
    const Kernel<T> kernel = Api<T>::kernel(order);
    qfxcoreTestReset();
    EXPECT_EQ(kernel(nullptr, a.out(), 1, nullptr), -8);
    EXPECT_EQ(kernel(a.in(), nullptr, 1, nullptr), -8);
    EXPECT_EQ(kernel(a.in(), a.out(), 3, nullptr), -16);
    EXPECT_EQ(kernel(a.in(), a.out(), 0, nullptr), -16);
    const QfxcoreTestCounts c = qfxcoreTestCounts();
    EXPECT_EQ(c.malloc_calls, 0);
    EXPECT_EQ(c.free_calls, 0);
  }
}

template <class T>
void for_orders(int first, int last, void (*check)(int)) {
  for (int order = first; order <= last; ++order) {
    SCOPED_TRACE(std::string("order ") + std::to_string(order) + " " + Api<T>::name);
    check(order);
  }
}

TEST(WhtAllocation, NullBufferTakesOneBlockOfTheTableSize) {
  for_orders<float>(8, kMaxOrder, check_null_buffer<float>);
  for_orders<double>(8, kMaxOrder, check_null_buffer<double>);
}

TEST(WhtAllocation, MisalignedCallerBufferIsReplacedByOwnBlock) {
  for_orders<float>(8, kMaxOrder, check_misaligned_buffer<float>);
  for_orders<double>(8, kMaxOrder, check_misaligned_buffer<double>);
}

TEST(WhtAllocation, FailedAllocationReportsNullPointerAndWritesNothing) {
  for_orders<float>(8, kMaxOrder, check_failed_allocation<float>);
  for_orders<double>(8, kMaxOrder, check_failed_allocation<double>);
}

TEST(WhtAllocation, ErrorsAllocateNothing) {
  for_orders<float>(8, kMaxOrder, check_errors_allocate_nothing<float>);
  for_orders<double>(8, kMaxOrder, check_errors_allocate_nothing<double>);
}

TEST(WhtAllocation, OrdersOneToSevenNeverAllocate) {
  auto check = [](auto tag, int order) {
    using T = decltype(tag);
    for (const Path& p : kPaths) {
      Arrays<T> a(order, p);
      qfxcoreTestReset();
      EXPECT_EQ(Api<T>::kernel(order)(a.in(), a.out(), 2, nullptr), 0);
      EXPECT_EQ(qfxcoreTestCounts().malloc_calls, 0) << "order " << order << " " << p.name;
      EXPECT_EQ(qfxcoreTestCounts().free_calls, 0) << "order " << order << " " << p.name;
    }
  };
  for (int order = 1; order <= 7; ++order) {
    check(float{}, order);
    check(double{}, order);
  }
}

}  // namespace
