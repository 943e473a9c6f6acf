// DCT-IV plans: the size query, the initialisation in caller memory (checks,
// placement, layout, twiddle tables, split structure) and the checks of the
// transform on anything that is not a live plan.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "dct4_test_util.h"

using namespace dct4test;

namespace {

// Expected block sizes in bytes for one length, by precision. Where an entry is -1, the query has
// to return -6 and leave its output alone.
struct SizeRow {
  int32_t length;
  int32_t size32f;  // -1: unsupported
  int32_t size64f;
};

// Lengths 2 to 32 share one size, since a direct plan has the same records whatever its length.
// Larger jumps come at 4096 and 131072, where the first and the second split level appear. The 64f
// column ends at 2^25 and the 32f column at 2^26: twice their last sizes, 2717914432 and
// 2751467840, would not fit an int32_t.
const SizeRow kSizes[] = {
    {2, 224, 224},
    {4, 224, 224},
    {8, 224, 224},
    {16, 224, 224},
    {32, 224, 224},
    {64, 1632, 2144},
    {128, 2144, 3168},
    {256, 3168, 5216},
    {512, 5216, 9312},
    {1024, 9312, 17504},
    {2048, 17504, 33888},
    {4096, 52768, 101920},
    {8192, 103968, 202272},
    {16384, 206112, 402720},
    {32768, 410912, 804128},
    {65536, 820000, 1606432},
    {131072, 2164960, 4262112},
    {262144, 4327648, 8521952},
    {524288, 8652768, 17041376},
    {1048576, 17303520, 34080736},
    {2097152, 34604512, 68158944},
    {4194304, 85986208, 169872288},
    {8388608, 171969440, 339741600},
    {16777216, 343935648, 679479968},
    {33554432, 687868576, 1358957216},
    {67108864, 1375733920, -1},
    {134217728, -1, -1},
    {1 << 29, -1, -1},
    {1 << 30, -1, -1},
};

// Besides values that are no power of two, the list holds 1, a power of two below the smallest
// length, and INT_MIN, which has a single bit set, so a bit test for powers of two would not do
// without a check of the sign.
const int32_t kUnsupported[] = {0, 1, 3, -1, 33, 65, 96, 1000, (1 << 20) + 1, INT_MIN, INT_MAX, -64, 6, 12, 48};

// A block of `size` bytes at `offset` past a 64-byte boundary, with 64
// canary bytes on either side.
struct CanaryBlock : AlignedBytes {
  static constexpr unsigned char kCanary = 0xA5;
  CanaryBlock(size_t bytes, size_t offset) : AlignedBytes(bytes, offset, 64, 64, kCanary) {}
};

// Each TYPED_TEST of this suite runs once with TypeParam float and once with double. Expectations
// that differ by precision are chosen inside the test by sizeof(TypeParam) or through Api.
template <class T>
class Dct4Plan : public ::testing::Test {};
TYPED_TEST_SUITE(Dct4Plan, Precisions);

// ------------------------------------------------------------------ size query
TYPED_TEST(Dct4Plan, SizeQueryGivesTheSizeOfEveryLength) {
  using A = Api<TypeParam>;
  for (const SizeRow& r : kSizes) {
    const int32_t expect = sizeof(TypeParam) == 4 ? r.size32f : r.size64f;
    // A preset value that is none of the expected sizes, so that a rejected length can be shown to
    // leave the output unwritten.
    int32_t size = 12345;
    const QfxStatus s = A::size(r.length, &size);
    if (expect < 0) {
      EXPECT_EQ(s, -6) << r.length;
      EXPECT_EQ(size, 12345) << "nothing written for " << r.length;
    } else {
      EXPECT_EQ(s, 0) << r.length;
      EXPECT_EQ(size, expect) << r.length;
    }
  }
}

TYPED_TEST(Dct4Plan, UnsupportedLengthsAreRejectedByAllThree) {
  using A = Api<TypeParam>;
  std::vector<int32_t> lengths(std::begin(kUnsupported), std::end(kUnsupported));
  // The first power of two past the largest order depends on the precision, so it can't stand in
  // the shared list: 2^27 for float and 2^26 for double.
  lengths.push_back(int32_t{1} << (A::maxLog + 1));
  std::vector<unsigned char> block(4096, 0x5A);
  for (int32_t l : lengths) {
    int32_t size = 777;
    EXPECT_EQ(A::size(l, &size), -6) << l;
    EXPECT_EQ(size, 777);
    // The address of a local serves as a recognisable non-null plan value. It is compared and not
    // dereferenced; a rejected call that stored null or anything else in plan would show.
    auto* sentinel = reinterpret_cast<typename A::Plan*>(&size);
    typename A::Plan* plan = sentinel;
    EXPECT_EQ(A::init(&plan, l, block.data()), -6) << l;
    EXPECT_EQ(plan, sentinel);
    EXPECT_EQ(A::alloc(&plan, l), -6) << l;
    EXPECT_EQ(plan, sentinel);
  }
  // The block was handed to init with each bad length, so this covers all those calls at once: the
  // length has to be refused before the first write to the block.
  for (unsigned char c : block) ASSERT_EQ(c, 0x5A) << "the block is untouched";
}

// A null size pointer: -8 for a valid length, the length checked first.
TYPED_TEST(Dct4Plan, NullSizePointer) {
  using A = Api<TypeParam>;
  EXPECT_EQ(A::size(64, nullptr), -8);
  EXPECT_EQ(A::size(2, nullptr), -8);
  EXPECT_EQ(A::size(33, nullptr), -6);
  EXPECT_EQ(A::size(0, nullptr), -6);
}

// The order here is the reverse of the size query's. With a null pointer and a bad length
// together, init and alloc give -8, while the size query gives -6.
TYPED_TEST(Dct4Plan, InitialisationNullChecksComeFirst) {
  using A = Api<TypeParam>;
  std::vector<unsigned char> block(4096, 0x5A);
  typename A::Plan* plan = nullptr;
  EXPECT_EQ(A::init(nullptr, 64, nullptr), -8);
  EXPECT_EQ(A::init(nullptr, 64, block.data()), -8);
  EXPECT_EQ(A::init(&plan, 64, nullptr), -8);
  EXPECT_EQ(A::init(nullptr, 33, block.data()), -8) << "planOut before the length";
  EXPECT_EQ(A::init(&plan, 33, nullptr), -8) << "block before the length";
  EXPECT_EQ(A::alloc(nullptr, 64), -8);
  EXPECT_EQ(A::alloc(nullptr, 33), -8) << "planOut before the length";
  EXPECT_EQ(plan, nullptr);
  for (unsigned char c : block) ASSERT_EQ(c, 0x5A);
}

// ------------------------------------------------------------------ placement
TYPED_TEST(Dct4Plan, InitialisationAtEveryBlockOffset) {
  using A = Api<TypeParam>;
  // One length or two for each plan shape: 2 and 32 have a direct kernel, 64 and 1024 two stages
  // without a split, 4096 one split level and 131072 two.
  for (int32_t length : {2, 32, 64, 1024, 4096, 131072}) {
    int32_t size = 0;
    ASSERT_EQ(A::size(length, &size), 0);
    const std::vector<TypeParam> x = random_signal<TypeParam>(length, 7);
    std::vector<TypeParam> first;
    // The offsets count from a 64-byte boundary, so 0 to 31 run through every position a block can
    // have relative to a 32-byte boundary.
    for (size_t offset = 0; offset < 32; ++offset) {
      SCOPED_TRACE(::testing::Message() << "L=" << length << " offset " << offset);
      CanaryBlock cb(size, offset);
      typename A::Plan* plan = nullptr;
      ASSERT_EQ(A::init(&plan, length, cb.data()), 0);
      const uint32_t start = arena_start(cb.data());
      // The block address is rounded down to 32 and 64 is added. At offset 5 that gives 64 - 5 =
      // 59 bytes from the block, at offset 31 it gives 33, and an aligned block still skips a full
      // 64. The lead-in therefore lies between 33 and 64 bytes.
      EXPECT_EQ(start, offset == 0 ? 64u : 64u - offset);
      EXPECT_EQ(plan_offset(cb.data(), plan), start) << "first 32-byte boundary more than 32 bytes past the block";
      EXPECT_EQ(reinterpret_cast<uintptr_t>(plan) % 32, 0u);
      const BlockView bv{cb.data()};
      // The block's first word holds the arena top as an offset from the block start, so it can be
      // compared with the queried size directly. The lead-in counts towards it.
      EXPECT_LE(bv.top(), static_cast<uint32_t>(size)) << "the arena stays inside the size";
      EXPECT_TRUE(cb.surroundings_intact());
      std::vector<TypeParam> y(length);
      ASSERT_EQ(A::run(x.data(), y.data(), plan), 0);
      EXPECT_TRUE(cb.surroundings_intact()) << "the transform writes only inside the plan";
      // The aligned block sets the reference output, so offset 0 has to come first in the loop.
      // The later offsets are compared by memcmp, which also tells -0 from +0.
      if (offset == 0)
        first = y;
      else
        EXPECT_EQ(std::memcmp(first.data(), y.data(), length * sizeof(TypeParam)), 0) << "same bits at any offset";
    }
  }
}

// The size covers the arena for every supported length up to 2^20 and every
// block offset class that changes the lead-in (aligned, 1, 31).
TYPED_TEST(Dct4Plan, SizeCoversTheArena) {
  using A = Api<TypeParam>;
  for (int k = 1; k <= 20; ++k) {
    const int32_t length = 1 << k;
    int32_t size = 0;
    ASSERT_EQ(A::size(length, &size), 0);
    // These offsets give lead-ins of 64, 63 and 33 bytes. The size query knows nothing of the
    // block's address, so one size has to cover the longest of them.
    for (size_t offset : {0, 1, 31}) {
      CanaryBlock cb(size, offset);
      typename A::Plan* plan = nullptr;
      ASSERT_EQ(A::init(&plan, length, cb.data()), 0) << length;
      EXPECT_LE(BlockView{cb.data()}.top(), static_cast<uint32_t>(size)) << length;
      EXPECT_TRUE(cb.surroundings_intact()) << length;
    }
  }
}

// ------------------------------------------------------------------ layout
TYPED_TEST(Dct4Plan, DirectKindsHoldTheTopNodeAndThreeEmptyLists) {
  using A = Api<TypeParam>;
  // For a direct plan the kind is the base-2 logarithm of the length, 1 for length 2 up to 5 for
  // length 32. Longer plans have kind 6.
  for (int kind = 1; kind <= 5; ++kind) {
    const int32_t length = 1 << kind;
    auto mem = aligned_block(224);
    typename A::Plan* plan = nullptr;
    ASSERT_EQ(A::init(&plan, length, mem.data()), 0);
    const BlockView b{mem.data()};
    ASSERT_EQ(plan_offset(mem.data(), plan), 64u);
    // The top node starts at 64 and the three list heads follow at 128, 160 and 192. The last head
    // takes 32 bytes, which brings the top to 224, the whole queried size.
    EXPECT_EQ(b.top(), 224u);
    // 44 bytes are eleven words, up to the length in word 10. The words 11 and 12, which the
    // corruption test changes, lie past the recorded size.
    EXPECT_EQ(b.word(64, 1), 44u) << "recorded size";
    EXPECT_EQ(b.word(64, w::kArena), 64u) << "own offset from the block";
    EXPECT_EQ(b.word(64, w::kStage2), 128u);
    EXPECT_EQ(b.word(64, w::kStage1), 160u);
    EXPECT_EQ(b.word(64, w::kChildren), 192u);
    EXPECT_EQ(b.word(64, w::kWork), 0u);
    EXPECT_EQ(b.word(64, w::kKind), static_cast<uint32_t>(kind));
    EXPECT_EQ(b.word(64, w::kLength), static_cast<uint32_t>(length));
    // A list head holds the offset of its first item, that of the next and its own offset. Zero
    // can mean "none" because offset 0 is the start of the block, where no record lies.
    for (uint32_t head : {128u, 160u, 192u}) {
      EXPECT_EQ(b.word(head, 0), 0u) << "empty: no item";
      EXPECT_EQ(b.word(head, 1), 0u) << "empty: no next";
      EXPECT_EQ(b.word(head, 2), head);
    }
  }
}

struct KindSixRow {
  int32_t length;
  uint32_t columns;
  uint32_t loopVariant;
};
// The loop variant is the base-2 logarithm of length / columns as long as that quotient is at most
// 64: 1024 / 32 = 32 gives 5. Above 64 it is 7, the variant with a split, so 4096 (quotient 128)
// and 65536 (quotient 2048) share it.
const KindSixRow kKindSix[] = {{64, 8, 3},   {128, 8, 4},   {256, 16, 4},  {512, 16, 5},
                               {1024, 32, 5}, {2048, 32, 6}, {4096, 32, 7}, {65536, 32, 7}};

TYPED_TEST(Dct4Plan, TwoStagePlanStructure) {
  using A = Api<TypeParam>;
  for (const KindSixRow& r : kKindSix) {
    SCOPED_TRACE(r.length);
    const CallerPlan<TypeParam> p(r.length);
    ASSERT_NE(p.plan, nullptr);
    const BlockView b = p.view();
    const uint32_t top = 64;
    EXPECT_EQ(b.word(top, w::kKind), 6u);
    EXPECT_EQ(b.word(top, w::kColumns), r.columns);
    // References go through a list: the word in the top node is the offset of a list head, and
    // first() reads the offset of the node from that head. Using the word itself as a node would
    // read the head's fields.
    const uint32_t combine = b.first(b.word(top, w::kStage2));
    const uint32_t sub = b.first(b.word(top, w::kStage1));
    EXPECT_EQ(b.word(combine, w::kStagePlanned), 1u);
    EXPECT_EQ(b.word(sub, w::kStagePlanned), 1u);
    const uint32_t kernel = b.first(b.word(combine, w::kStageSlot));
    // The kernel variant is one more than the base-2 logarithm of the column count: 8 columns give
    // 4, 16 give 5 and 32 give 6.
    EXPECT_EQ(b.word(kernel, w::kKernelVariant), r.columns == 8 ? 4u : r.columns == 16 ? 5u : 6u);
    const uint32_t loop = b.first(b.word(sub, w::kStageSlot));
    EXPECT_EQ(b.word(loop, w::kLoopVariant), r.loopVariant);
    // A pass takes as many columns as a vector register has values. With 32 columns that makes 8
    // passes for float and 16 for double.
    EXPECT_EQ(b.word(loop, 12), r.columns / A::v) << "passes";
    // The buffer holds one value per input sample and ends exactly at the arena top.
    // PlansStayUnchanged relies on this order when it compares everything in front of the buffer.
    EXPECT_EQ(b.word(top, w::kWork) + sizeof(TypeParam) * r.length, b.top()) << "the work buffer is taken last";
  }
}

TEST(Dct4PlanLayout, Length1024Offsets) {
  // The block has the larger 64f size because both precisions are built in it in turn. The second
  // init starts the arena afresh, so its top is 17280 and does not add to the 9088 of the first;
  // p32 is no longer usable after it.
  auto mem = aligned_block(17504);
  QfxDCT4Spec_32f* p32 = nullptr;
  ASSERT_EQ(qfxsDCT4Init_32f(&p32, 1024, mem.data()), 0);
  const BlockView b{mem.data()};
  const uint32_t combine = b.first(b.word(64, w::kStage2));
  const uint32_t kernel = b.first(b.word(combine, w::kStageSlot));
  EXPECT_EQ(b.word(kernel, w::kKernelTable), 608u);
  EXPECT_EQ(b.word(64, w::kWork), 4992u);
  EXPECT_EQ(b.top(), 9088u);
  QfxDCT4Spec_64f* p64 = nullptr;
  ASSERT_EQ(qfxsDCT4Init_64f(&p64, 1024, mem.data()), 0);
  EXPECT_EQ(b.top(), 17280u);
}

// ------------------------------------------------------------------ twiddle tables
// Position of each column in the stage-2 table's column order.
std::vector<int> column_positions(int f) {
  // Entry p is the column stored at position p. As in the rule for fewer columns, neighbours are
  // the mirrored columns c and f - 1 - c, here 0 with 31 and 16 with 15, but the pairs themselves
  // come in another order.
  static const int order32[32] = {0, 31, 16, 15, 4, 27, 20, 11, 8, 23, 24, 7, 12, 19, 28, 3,
                                  1, 30, 17, 14, 5, 26, 21, 10, 9, 22, 25, 6, 13, 18, 29, 2};
  std::vector<int> pos(f);
  // This inverts the order, from position to column into column to position. For f = 8 the stored
  // order is 0, 7, 1, 6, 2, 5, 3, 4, so pos[7] is 1 and pos[4] is 7.
  for (int p = 0; p < f; ++p) pos[f == 32 ? order32[p] : (p % 2 ? f - 1 - p / 2 : p / 2)] = p;
  return pos;
}

TYPED_TEST(Dct4Plan, CombineTwiddleTable) {
  using A = Api<TypeParam>;
  using T = TypeParam;
  constexpr int v = A::v;
  for (int32_t length : {64, 128, 256, 512, 1024, 4096}) {
    SCOPED_TRACE(length);
    const CallerPlan<TypeParam> p(length);
    ASSERT_NE(p.plan, nullptr);
    const BlockView b = p.view();
    const int f = static_cast<int>(b.word(64, w::kColumns));
    const int m = length / (2 * f);
    const uint32_t kernel = b.first(b.word(b.first(b.word(64, w::kStage2)), w::kStageSlot));
    const T* table = b.at<T>(b.word(kernel, w::kKernelTable));
    const std::vector<int> pos = column_positions(f);
    for (int q = 0; q < m; ++q) {
      for (int c = 0; c < f; ++c) {
        // The angle is (2q + 1)(2c + 1) / (4L) in units of pi, for example 1/256 for q = c = 0 at
        // L = 64. The numerator is a small integer and the divisor a power of two, so x is exact
        // and rounding enters only with the sine and cosine.
        const T x = static_cast<T>((4 * q + 2) * (2 * c + 1)) / static_cast<T>(8 * length);
        // Rows are stored in groups of v, and inside a group each column position has v cosines
        // followed by v sines. For float at L = 64 (f = 8, v = 4), q = 1 and c = 7 give 0 + 1 * 8
        // + 1 = 9 for the cosine and 13 for the sine.
        const size_t at = static_cast<size_t>(q / v) * 2 * f * v + pos[c] * 2 * v + q % v;
        ASSERT_TRUE(same_bits(table[at], cos_pi_plan<T>(x))) << "cos q=" << q << " c=" << c;
        ASSERT_TRUE(same_bits(table[at + v], sin_pi_plan<T>(x))) << "sin q=" << q << " c=" << c;
      }
    }
  }
}

// The split twiddle table of the first split level, by the rules for
// the angle arguments and the block order of each precision.
template <class T>
void expect_split_table(const T* table, int n, int r) {
  constexpr int v = Api<T>::v;
  const int Q = n / (2 * r);
  auto check = [&](int entry, T x) {
    // An entry is 32 bytes, two registers: one with the cosine repeated in each lane and one with
    // the sine.
    const T* e = table + entry * (32 / sizeof(T));
    for (int l = 0; l < v; ++l) {
      ASSERT_TRUE(same_bits(e[l], cos_pi_plan<T>(x))) << "entry " << entry;
      ASSERT_TRUE(same_bits(e[v + l], sin_pi_plan<T>(x))) << "entry " << entry;
    }
  };
  const T rr = static_cast<T>(r);
  for (int q0 = 0; q0 < Q; ++q0) {
    // For n = 128, r = 8 and q0 = 0 this is 0.5 / 16 = 1/32. Entry j = 1 then has the angle 1/32 *
    // 2/8 = 1/128.
    const T E = (static_cast<T>(q0) + static_cast<T>(0.5)) / static_cast<T>(n / r);
    if (r <= 8) {
      for (int j = 1; j < r; ++j) check((r - 1) * q0 + j - 1, E * (static_cast<T>(2 * j) / rr));
      continue;
    }
    // Radix 16 and 32 are done as r/4 points times 4 points, with separate twiddles for the two
    // steps. Per q0 radix 16 has 12 outer and 3 inner entries, radix 32 has 24 and 7, which is r -
    // 1 in total as for the small radices.
    const int outerPer = 3 * r / 4, innerPer = r / 4 - 1;
    const bool innerFirst = sizeof(T) == 8 && r == 32;
    // The two groups are stored one after the other, not mixed by q0. For radix 16 with Q = 8 the
    // inner entries start at 12 * 8 = 96; for 64f radix 32 with Q = 16 the outer ones start at 7 *
    // 16 = 112.
    const int outerBase = innerFirst ? innerPer * Q : 0, innerBase = innerFirst ? 0 : outerPer * Q;
    for (int b1 = 0; b1 < r / 4; ++b1)
      for (int j1 = 1; j1 <= 3; ++j1)
        check(outerBase + outerPer * q0 + 3 * b1 + j1 - 1, (E + static_cast<T>(b1)) * (static_cast<T>(2 * j1) / rr));
    for (int j2 = 1; j2 <= innerPer; ++j2)
      check(innerBase + innerPer * q0 + j2 - 1, E * (static_cast<T>(8 * j2) / rr));
  }
}

TYPED_TEST(Dct4Plan, SplitTwiddleTables) {
  using T = TypeParam;
  struct Row {
    int32_t length;
    int n, r;
  };
  // One length for each radix in the split structure, 8, 16 and 32. All three have 32 columns, so
  // n is the length / 32.
  for (const Row& row : {Row{4096, 128, 8}, Row{8192, 256, 16}, Row{32768, 1024, 32}}) {
    SCOPED_TRACE(row.length);
    const CallerPlan<TypeParam> p(row.length);
    ASSERT_NE(p.plan, nullptr);
    const BlockView b = p.view();
    const uint32_t loop = b.first(b.word(b.first(b.word(64, w::kStage1)), w::kStageSlot));
    const uint32_t split = b.first(b.word(loop, w::kLoopSlot));
    ASSERT_EQ(b.word(split, w::kSplitSize), static_cast<uint32_t>(row.n));
    ASSERT_EQ(b.word(split, w::kSplitRadix), static_cast<uint32_t>(row.r));
    const uint32_t combine = b.first(b.word(split, w::kSplitCombineSlot));
    const T* table = b.at<T>(b.word(combine, w::kCombineTable));
    expect_split_table<T>(table, row.n, row.r);
    if (row.r == 8) {
      // First entry: cos and sin of pi/128 in every lane.
      EXPECT_EQ(table[0], cos_pi_plan<T>(static_cast<T>(1.0 / 128)));
    }
  }
}

// Split levels by length, outermost first, and the split loop's codelet
// variant at the bottom (4, 5, 6 for 16, 32, 64 points).
TYPED_TEST(Dct4Plan, SplitStructureByLength) {
  struct Row {
    int32_t length;
    std::vector<std::pair<int, int>> levels;
    uint32_t codelet;
  };
  // The first level has n = length / 32, and each further level has the n before it divided by the
  // radix before it. For 131072 that is 4096, then 4096 / 32 = 128, and 128 / 8 = 16 points remain
  // for codelet 4.
  const Row rows[] = {
      {4096, {{128, 8}}, 4},
      {8192, {{256, 16}}, 4},
      {16384, {{512, 16}}, 5},
      {32768, {{1024, 32}}, 5},
      {65536, {{2048, 32}}, 6},
      {131072, {{4096, 32}, {128, 8}}, 4},
      {262144, {{8192, 32}, {256, 16}}, 4},
      {524288, {{16384, 32}, {512, 16}}, 5},
      {1048576, {{32768, 32}, {1024, 32}}, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    const CallerPlan<TypeParam> p(row.length);
    ASSERT_NE(p.plan, nullptr);
    const BlockView b = p.view();
    uint32_t loop = b.first(b.word(b.first(b.word(64, w::kStage1)), w::kStageSlot));
    uint32_t inputStride = 64, outputStride = 32;  // 2f and f at the first level
    for (const auto& level : row.levels) {
      ASSERT_EQ(b.word(loop, w::kLoopVariant), 7u);
      const uint32_t split = b.first(b.word(loop, w::kLoopSlot));
      EXPECT_EQ(b.word(split, w::kSplitPlanned), 1u);
      EXPECT_EQ(b.word(split, w::kSplitSize), static_cast<uint32_t>(level.first));
      EXPECT_EQ(b.word(split, w::kSplitRadix), static_cast<uint32_t>(level.second));
      // Both strides grow by the radix on the way down, because a sub-sum takes every r-th sample
      // of the level above. At 131072 the second level has 64 * 32 = 2048 for the input and 32 *
      // 32 = 1024 for the output.
      EXPECT_EQ(b.word(split, 13), inputStride);
      EXPECT_EQ(b.word(split, 15), outputStride);
      EXPECT_EQ(b.word(split, 14), static_cast<uint32_t>(row.length)) << "work buffer of L elements";
      inputStride *= level.second;
      outputStride *= level.second;
      loop = b.first(b.word(split, w::kSplitLoopSlot));
    }
    EXPECT_EQ(b.word(loop, w::kLoopVariant), row.codelet);
  }
}

// ------------------------------------------------------------------ checked plans
// Corrupts one word of a plan in caller memory: the transform must then give
// -5 and write nothing, and after restoring the word work again.
template <class T>
void expect_bad_after(CallerPlan<T>& p, uint32_t record, int word, uint32_t value) {
  BlockView b = p.view();
  const uint32_t saved = b.word(record, word);
  b.set(record, word, value);
  const std::vector<T> x = random_signal<T>(p.length, 3);
  std::vector<T> y(p.length, static_cast<T>(42));
  EXPECT_EQ(Api<T>::run(x.data(), y.data(), p.plan), -5) << "record " << record << " word " << word;
  for (T e : y) ASSERT_EQ(e, static_cast<T>(42)) << "nothing written";
  b.set(record, word, saved);
  // Success after the word is put back shows that the word alone caused the refusal and that the
  // refused call did no lasting harm to the plan.
  EXPECT_EQ(Api<T>::run(x.data(), y.data(), p.plan), 0);
}

TYPED_TEST(Dct4Plan, TransformRejectsCorruptedPlans) {
  using T = TypeParam;
  {
    CallerPlan<T> p(16);
    expect_bad_after(p, 64, w::kKind, 0);
    expect_bad_after(p, 64, w::kKind, 7);
    expect_bad_after(p, 64, w::kKind, 3);  // kind of another length
    expect_bad_after(p, 64, 11, 0);        // magic word
    expect_bad_after(p, 64, 12, 12);       // precision
  }
  {
    CallerPlan<T> p(64);
    const BlockView b = p.view();
    const uint32_t combine = b.first(b.word(64, w::kStage2));
    const uint32_t sub = b.first(b.word(64, w::kStage1));
    // Kind 5 is valid in itself but belongs to length 32, so a range check of the kind would not
    // catch it.
    expect_bad_after(p, 64, w::kKind, 5);
    expect_bad_after(p, combine, w::kStagePlanned, 0);  // an unplanned stage is not run as success
    expect_bad_after(p, sub, w::kStagePlanned, 0);
    expect_bad_after(p, b.first(b.word(combine, w::kStageSlot)), w::kKernelVariant, 0);
    expect_bad_after(p, 64, w::kStage1, 0);
    // The offset is a multiple of 32 but far outside the block, so alignment alone does not reveal
    // it. The call has to refuse it before the first write to the work buffer.
    expect_bad_after(p, 64, w::kWork, 0x7fffffe0u);
  }
  {
    // 4096 is the shortest length with a split, so the split and its combine record can be
    // corrupted here without deeper levels.
    CallerPlan<T> p(4096);
    const BlockView b = p.view();
    const uint32_t loop = b.first(b.word(b.first(b.word(64, w::kStage1)), w::kStageSlot));
    const uint32_t split = b.first(b.word(loop, w::kLoopSlot));
    expect_bad_after(p, split, w::kSplitPlanned, 0);
    expect_bad_after(p, b.first(b.word(split, w::kSplitCombineSlot)), w::kCombineVariant, 9);
  }
}

TEST(Dct4Checks, PlanOfTheOtherPrecisionOrNoPlanAtAll) {
  CallerPlan<float> p32(64);
  CallerPlan<double> p64(64);
  std::vector<float> xf(64, 1.0f), yf(64, 42.0f);
  std::vector<double> xd(64, 1.0), yd(64, 42.0);
  EXPECT_EQ(qfxsDCT4_64f(xd.data(), yd.data(), reinterpret_cast<QfxDCT4Spec_64f*>(p32.plan)), -5);
  EXPECT_EQ(qfxsDCT4_32f(xf.data(), yf.data(), reinterpret_cast<QfxDCT4Spec_32f*>(p64.plan)), -5);
  // Zeroed and random memory, on and off 32-byte boundaries, and a pointer
  // into a plan that is not its top node.
  auto junk = aligned_block(4096);
  std::memset(junk.data(), 0, 4096);
  EXPECT_EQ(qfxsDCT4_32f(xf.data(), yf.data(), reinterpret_cast<QfxDCT4Spec_32f*>(junk.data() + 64)), -5);
  // A fixed seed gives the same junk bytes in each run, so a failure can be repeated.
  std::mt19937 g(5);
  for (size_t i = 0; i < 4096; ++i) junk.data()[i] = static_cast<unsigned char>(g());
  EXPECT_EQ(qfxsDCT4_32f(xf.data(), yf.data(), reinterpret_cast<QfxDCT4Spec_32f*>(junk.data() + 64)), -5);
  // Offset 100 is not on a 32-byte boundary (100 = 3 * 32 + 4), unlike the offset 64 used for the
  // calls above.
  EXPECT_EQ(qfxsDCT4_64f(xd.data(), yd.data(), reinterpret_cast<QfxDCT4Spec_64f*>(junk.data() + 100)), -5);
  // Still inside the block and on a 32-byte boundary, so the refusal has to come from what the
  // memory holds there.
  auto* inside = reinterpret_cast<QfxDCT4Spec_32f*>(reinterpret_cast<unsigned char*>(p32.plan) + 64);
  EXPECT_EQ(qfxsDCT4_32f(xf.data(), yf.data(), inside), -5);
  for (float e : yf) ASSERT_EQ(e, 42.0f);
  for (double e : yd) ASSERT_EQ(e, 42.0);
  // A plan in caller memory is not released by the release function.
  EXPECT_EQ(qfxsDCT4Free_32f(p32.plan), -5);
  EXPECT_EQ(qfxsDCT4Free_64f(p64.plan), -5);
  EXPECT_EQ(qfxsDCT4Free_32f(reinterpret_cast<QfxDCT4Spec_32f*>(junk.data() + 64)), -5);
  // Run after the refused release, this shows that the refusal neither cleared nor freed anything
  // of the plan.
  EXPECT_EQ(qfxsDCT4_32f(xf.data(), yf.data(), p32.plan), 0) << "still a live plan";
  EXPECT_EQ(qfxsDCT4Free_32f(nullptr), -8);
  EXPECT_EQ(qfxsDCT4Free_64f(nullptr), -8);
}

}  // namespace
