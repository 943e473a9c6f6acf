// The contract every fixed-length transform function keeps, checked once for
// every built export of the table: flags, null pointers and the order of the
// checks, no access at all on an error, no access outside the arrays, in
// place equal to separate arrays, any alignment equal to the aligned result,
// unread input slots really unread, and no allocation.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "exports.h"
#include "guarded.h"
#include "qfxcore_test.h"
#include "qfxsyn.h"

namespace {

using qfxtest::AlignedBytes;
using qfxtest::Guarded;
using qfxtest::in_bytes;
using qfxtest::ArgKind;
using qfxtest::out_bytes;
using qfxtest::Row;

// Calls a fixed-length function of either argument list.
struct Callee {
  // Held by reference: GetParam() refers to a parameter that outlives the test body, so a Callee
  // built in an expression stays valid there.
  const Row& row;
  void* fn;
  QfxStatus operator()(const void* src, void* dst, int32_t flag) const {
    return qfxtest::call_fixed_length(row, fn, src, dst, flag);
  }
};

// Random input scalars in [-1, 1]; unread slots hold a NaN.
std::vector<unsigned char> make_input(const Row& r, unsigned seed) {
  // The engine is seeded by the caller, so the same row and seed give the same bytes on every run.
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<unsigned char> bytes(in_bytes(r));
  for (int i = 0; i < r.in_scalars; ++i) {
    // A slot index of -1 never equals i. A kernel that read an unread slot would pull the NaN into
    // its arithmetic, where the comparisons of output bytes can show it.
    double v = (i == r.ignored0 || i == r.ignored1) ? std::nan("") : u(gen);
    qfxtest::store_scalar(&bytes[i * r.scalar_bytes], r.scalar_bytes, v);
  }
  return bytes;
}

// A block on a 16-byte boundary, or `offset` bytes past one, holding `in`.
AlignedBytes block_with(const std::vector<unsigned char>& in, size_t offset = 0) {
  AlignedBytes b(in.size(), offset);
  b.put(in);
  return b;
}

// Fixture run once per table row. The tests compare raw bytes, not rounded values, so a path that
// computes in another order and rounds otherwise fails.
class Contract : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    fn_ = qfxtest::export_address(GetParam().name);
    // A fatal failure in SetUp keeps the test body from running, so the tests can call fn_ without
    // checking it again.
    ASSERT_NE(fn_, nullptr) << GetParam().name;
  }
  Callee call() const { return Callee{GetParam(), fn_}; }

  // Output of a call on aligned, separate arrays.
  std::vector<unsigned char> reference(const std::vector<unsigned char>& in, int32_t flag) {
    const Row& r = GetParam();
    AlignedBytes s = block_with(in), d(out_bytes(r));
    // Any byte the call fails to write keeps a fixed value, so two references stay comparable.
    d.fill(0x7f);
    // EXPECT, because gtest's ASSERT macros return void and can't be used in a function that
    // returns a value.
    EXPECT_EQ(call()(s.data(), d.data(), flag), QFX_STATUS_OK);
    return d.bytes();
  }

  void* fn_ = nullptr;
};

TEST_P(Contract, AcceptsExactlyTheFourFlags) {
  const Row& r = GetParam();
  const auto in = make_input(r, 1);
  AlignedBytes s = block_with(in), d(out_bytes(r));
  for (int32_t flag : {1, 2, 4, 8}) EXPECT_EQ(call()(s.data(), d.data(), flag), QFX_STATUS_OK) << flag;
  // Refilled after the accepted calls, so that even one byte written by a rejected call differs
  // from the snapshot.
  d.fill(0x5a);
  const std::vector<unsigned char> before = d.bytes();
  // 3, 5, 6 and 7 combine valid bits. 257 has low byte 1, 65544 is 65536 + 8 and 0x10000001 ends
  // in 1, so a check of only the low byte or low 16 bits would accept them.
  for (int32_t flag : {0, 3, 5, 6, 7, 16, -1, 257, 65544, 0x10000001, INT_MIN, INT_MAX}) {
    EXPECT_EQ(call()(s.data(), d.data(), flag), QFX_STATUS_BAD_FLAG) << flag;
    EXPECT_EQ(std::memcmp(d.data(), before.data(), before.size()), 0) << flag;
  }
}

TEST_P(Contract, NullPointersComeFirstInEveryPath) {
  const Row& r = GetParam();
  const auto in = make_input(r, 2);
  for (size_t off : {0, 4, 8, 12}) {
    if (off % r.scalar_bytes != 0 && off != 0) continue;
    AlignedBytes s = block_with(in, off), d(out_bytes(r), off);
    // Flag 3 is invalid, yet a null pointer must still win, which fixes the order of the two
    // checks.
    for (int32_t flag : {1, 3}) {
      EXPECT_EQ(call()(nullptr, d.data(), flag), QFX_STATUS_NULL_POINTER) << off;
      EXPECT_EQ(call()(s.data(), nullptr, flag), QFX_STATUS_NULL_POINTER) << off;
      EXPECT_EQ(call()(nullptr, nullptr, flag), QFX_STATUS_NULL_POINTER) << off;
    }
    // The same bad flag with both pointers set gives the flag error, so the pointers alone decided
    // the results above.
    EXPECT_EQ(call()(s.data(), d.data(), 3), QFX_STATUS_BAD_FLAG) << off;
  }
}

TEST_P(Contract, AnErrorTouchesNoMemoryAtAll) {
  const Row& r = GetParam();
  Guarded src(in_bytes(r)), dst(out_bytes(r));
  src.lock();
  dst.lock();
  // Any access to the locked arrays would fault.
  EXPECT_EQ(call()(src.data(), dst.data(), 0), QFX_STATUS_BAD_FLAG);
  EXPECT_EQ(call()(src.data(), dst.data(), 3), QFX_STATUS_BAD_FLAG);
  EXPECT_EQ(call()(nullptr, dst.data(), 1), QFX_STATUS_NULL_POINTER);
  EXPECT_EQ(call()(src.data(), nullptr, 1), QFX_STATUS_NULL_POINTER);
  // Four bytes on, to reach a path chosen by alignment. The array then runs past its end, which is
  // harmless only because an error may touch nothing.
  unsigned char* mis_src = src.as<unsigned char>() + 4;
  EXPECT_EQ(call()(mis_src, dst.data(), 3), QFX_STATUS_BAD_FLAG);
  EXPECT_EQ(call()(nullptr, dst.as<unsigned char>() + 4, 1), QFX_STATUS_NULL_POINTER);
}

TEST_P(Contract, TouchesNothingOutsideItsArraysAndNeverWritesTheInput) {
  const Row& r = GetParam();
  const auto in = make_input(r, 3);
  const auto expected = reference(in, 8);
  for (Guarded::Side side : {Guarded::Side::End, Guarded::Side::Start}) {
    Guarded src(in_bytes(r), side), dst(out_bytes(r), side);
    std::memcpy(src.data(), in.data(), in.size());
    // Must follow the copy, which would fault on a read-only block. From here a write to the input
    // faults too.
    src.read_only();
    ASSERT_EQ(call()(src.data(), dst.data(), 8), QFX_STATUS_OK);
    EXPECT_EQ(std::memcmp(dst.data(), expected.data(), expected.size()), 0);
  }
}

TEST_P(Contract, AnyAlignmentGivesTheAlignedResult) {
  const Row& r = GetParam();
  const auto in = make_input(r, 4);
  for (int32_t flag : {1, 2, 4, 8}) {
    const auto expected = reference(in, flag);
    for (size_t so : {0, 4, 8, 12}) {
      for (size_t dof : {0, 4, 8, 12}) {
        // Only whole-element offsets count: 4-byte scalars get all 16 pairs, 8-byte ones the 4
        // pairs made of 0 and 8.
        if (so % r.scalar_bytes || dof % r.scalar_bytes) continue;
        AlignedBytes s = block_with(in, so), d(out_bytes(r), dof);
        ASSERT_EQ(call()(s.data(), d.data(), flag), QFX_STATUS_OK);
        EXPECT_EQ(std::memcmp(d.data(), expected.data(), expected.size()), 0)
            << "src offset " << so << ", dst offset " << dof << ", flag " << flag;
      }
    }
  }
}

TEST_P(Contract, InPlaceGivesTheSeparateArraysResult) {
  const Row& r = GetParam();
  const auto in = make_input(r, 5);
  const auto expected = reference(in, 1);
  for (size_t off : {0, 4, 8, 12}) {
    if (off % r.scalar_bytes) continue;
    // Input and output may differ in size: a real-to-CCS DFT of 8 doubles reads 64 bytes and
    // writes 10 doubles, 80 bytes, so the shared block takes the larger.
    AlignedBytes b(std::max(in_bytes(r), out_bytes(r)), off);
    b.put(in);
    // With one pointer for both, a kernel that stores an output before loading the input it covers
    // gives other bytes.
    ASSERT_EQ(call()(b.data(), b.data(), 1), QFX_STATUS_OK);
    EXPECT_EQ(std::memcmp(b.data(), expected.data(), expected.size()), 0) << "offset " << off;
  }
}

// Functions whose input format has slots they do not read (the CCS readers).
class UnreadSlots : public Contract {};

// Compares two runs that differ only in the unread slots, NaN against zero. Deriving from Contract
// reuses its helpers but doesn't rerun its tests.
TEST_P(UnreadSlots, DoNotMatter) {
  const Row& r = GetParam();
  auto in = make_input(r, 6);
  const auto with_nan = reference(in, 8);
  for (int slot : {r.ignored0, r.ignored1}) {
    // A negative index means the row has no second unread slot.
    if (slot < 0) continue;
    std::memset(&in[slot * r.scalar_bytes], 0, r.scalar_bytes);
  }
  EXPECT_EQ(reference(in, 8), with_nan);
}

TEST_P(Contract, FixedLengthKernelsNeverAllocate) {
  const Row& r = GetParam();
  if (r.kind == ArgKind::WhtKernel && r.number >= 8) GTEST_SKIP() << "takes a work area when given no buffer";
  // Resets the counters so that calls made by earlier tests don't count here.
  qfxcoreTestReset();
  const auto in = make_input(r, 7);
  // The outputs are dropped; only the counts matter, over all four flags.
  for (int32_t flag : {1, 2, 4, 8}) reference(in, flag);
  EXPECT_EQ(qfxcoreTestCounts().malloc_calls, 0);
  EXPECT_EQ(qfxcoreTestCounts().free_calls, 0);
}

std::vector<Row> rows_with_unread_slots() {
  std::vector<Row> rows;
  for (const Row& r : qfxtest::fixed_length_rows())
    if (r.ignored0 >= 0) rows.push_back(r);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltExport, Contract, ::testing::ValuesIn(qfxtest::fixed_length_rows()),
                         [](const auto& info) { return qfxtest::row_name(info.param); });
// In a build with no such row the list below is empty, which gtest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnreadSlots);
INSTANTIATE_TEST_SUITE_P(EveryBuiltExport, UnreadSlots, ::testing::ValuesIn(rows_with_unread_slots()),
                         [](const auto& info) { return qfxtest::row_name(info.param); });

}  // namespace
