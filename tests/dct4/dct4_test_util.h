// Shared helpers of the DCT-IV tests: the exported functions by precision,
// a reader of the plan block by the documented word positions (references are
// 32-bit byte offsets from the block start), plans in caller memory, and
// the sines and cosines of the plans and of quad precision. Buffers, bit
// comparisons, inputs and the extended-precision DCT-IV come from
// tests/support.
#ifndef QFX_DCT4_TEST_UTIL_H
#define QFX_DCT4_TEST_UTIL_H

#include <gtest/gtest.h>
#include <quadmath.h>
#include <stdint.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "dct4_api.h"
#include "inputs.h"
#include "qfxsyn.h"

namespace dct4test {

using qfxtest::AlignedBytes;
using qfxtest::same_bits;

// Every typed suite runs in both precisions.
using Precisions = ::testing::Types<float, double>;

// The exported functions of a precision (dct4_api.h), the largest order of
// a plan and the values in one vector register.
template <class T>
struct Api : qfxtest::Dct4Api<T> {
  static constexpr int32_t maxLog = sizeof(T) == 4 ? 26 : 25;
  static constexpr int v = 16 / sizeof(T);
};

// Word positions of the node records (after the four header words destroy,
// size, operation, arena).
namespace w {
constexpr int kArena = 3;
// top node
constexpr int kChildren = 4, kStage2 = 5, kStage1 = 6, kWork = 7, kKind = 8, kColumns = 9, kLength = 10;
// CombineStage / SubStage
constexpr int kStageSlot = 5, kStageTable = 6, kStagePlanned = 7;
// CombineKernel
constexpr int kKernelTable = 5, kKernelVariant = 6;
// SubLoop, SplitLoop
constexpr int kLoopSlot = 5, kLoopVariant = 7;
// SubSplit
constexpr int kSplitCombineSlot = 5, kSplitLoopSlot = 6, kSplitWork = 7, kSplitPlanned = 8, kSplitSize = 9,
              kSplitRadix = 10;
// SplitCombine
constexpr int kCombineTable = 5, kCombineVariant = 6;
}  // namespace w

// A plan built in caller memory, read through its block.
struct BlockView {
  unsigned char* base;
  uint32_t word(uint32_t record, int i) const {
    uint32_t x;
    std::memcpy(&x, base + record + 4 * i, 4);
    return x;
  }
  void set(uint32_t record, int i, uint32_t x) { std::memcpy(base + record + 4 * i, &x, 4); }
  uint32_t top() const { return word(0, 0); }
  // First item of the list whose head is at `head`.
  uint32_t first(uint32_t head) const { return word(head, 0); }
  template <class T>
  T* at(uint32_t off) const { return reinterpret_cast<T*>(base + off); }
};

inline uint32_t plan_offset(const void* block, const void* plan) {
  return static_cast<uint32_t>(static_cast<const unsigned char*>(plan) - static_cast<const unsigned char*>(block));
}

// Expected arena start for a block at `b`: B rounded down to 32, plus 64.
inline uint32_t arena_start(const void* b) {
  uintptr_t a = reinterpret_cast<uintptr_t>(b);
  return static_cast<uint32_t>(((a & ~static_cast<uintptr_t>(31)) + 64) - a);
}

// Bytes on a 32-byte boundary, owned.
inline AlignedBytes aligned_block(size_t bytes) { return AlignedBytes(bytes, 0, 32); }

// A plan of `length` built in a block of caller memory of the queried size,
// so that the block (its work buffer too) can be read and changed through a
// BlockView. A failed size query or initialisation is a test failure and
// leaves plan null.
template <class T>
struct CallerPlan {
  using A = Api<T>;
  AlignedBytes mem;
  typename A::Plan* plan = nullptr;
  int32_t length = 0;
  int32_t size = 0;
  explicit CallerPlan(int32_t l) : length(l) {
    const QfxStatus sized = A::size(l, &size);
    EXPECT_EQ(sized, 0) << "size query, L=" << l;
    if (sized != 0) return;
    mem = aligned_block(size);
    EXPECT_EQ(A::init(&plan, l, mem.data()), 0) << "initialisation, L=" << l;
  }
  BlockView view() const { return BlockView{mem.data()}; }
  // The top node's work buffer and column count.
  const T* work() const { return view().template at<T>(view().word(64, w::kWork)); }
  int columns() const { return static_cast<int>(view().word(64, w::kColumns)); }
  // The transform of x with this plan.
  std::vector<T> run(const std::vector<T>& x) const {
    std::vector<T> y(length);
    EXPECT_EQ(A::run(x.data(), y.data(), plan), 0);
    return y;
  }
};

template <class T>
std::vector<T> random_signal(int n, unsigned seed) {
  return qfxtest::uniform_values<T>(static_cast<size_t>(n), seed);
}

// cos and sin of pi*k/d in quad precision rounded to T (correctly rounded in
// all but astronomically rare cases).
inline __float128 quad_pi() { return acosq(static_cast<__float128>(-1)); }
template <class T>
T cos_pi_frac(long k, long d) {
  return static_cast<T>(cosq(quad_pi() * static_cast<__float128>(k) / static_cast<__float128>(d)));
}
template <class T>
T sin_pi_frac(long k, long d) {
  return static_cast<T>(sinq(quad_pi() * static_cast<__float128>(k) / static_cast<__float128>(d)));
}

// The plan's sine and cosine of pi*x: the product with the double nearest pi,
// the double sine or cosine, rounded to T.
template <class T>
T cos_pi_plan(T x) { return static_cast<T>(std::cos(static_cast<double>(x) * 3.141592653589793)); }
template <class T>
T sin_pi_plan(T x) { return static_cast<T>(std::sin(static_cast<double>(x) * 3.141592653589793)); }

}  // namespace dct4test

#endif
