// The version record and the generic entries' routing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "bits.h"
#include "exports.h"
#include "qfxsyn.h"

namespace {

using qfxtest::ArgKind;
using qfxtest::KernelFn;
using qfxtest::Row;
using qfxtest::WhtKernelFn;

// Pins the record's contents exactly, so a change to any of these fields has to be made here as
// well.
TEST(Version, RecordHoldsTheBuildsNumbersAndTexts) {
  const QfxLibVersion* v = qfxsynGetLibVersion();
  ASSERT_NE(v, nullptr);
  // Compares addresses, not contents: repeated calls must return the same record.
  EXPECT_EQ(v, qfxsynGetLibVersion());
  EXPECT_EQ(v->versionMajor, 7);
  EXPECT_EQ(v->versionMinor, 0);
  EXPECT_EQ(v->buildNumber, 205);
  EXPECT_EQ(v->buildRevision, 570);
  // Compares four raw bytes because the code's two trailing zeros are part of the field; a string
  // comparison would stop at the first zero and miss the fourth byte.
  EXPECT_EQ(std::memcmp(v->editionCode, "q5\0\0", 4), 0);
  EXPECT_STREQ(v->libraryName, "qfxsynq5-7.0.dll");
  EXPECT_STREQ(v->versionText, "7.0 build 205.85");
  EXPECT_STREQ(v->buildDateText, "Nov 26 2011");
  EXPECT_EQ(std::strlen(v->libraryName), 16u);
  EXPECT_EQ(std::strlen(v->versionText), 16u);
  EXPECT_EQ(std::strlen(v->buildDateText), 11u);
}

TEST(Version, RecordLayoutIsFourNumbersFourBytesThreePointers) {
  EXPECT_EQ(offsetof(QfxLibVersion, editionCode), 16u);
  // The four code bytes end at offset 20. With 4-byte pointers the name follows at once; 8-byte
  // pointers need a multiple of 8, so four bytes of padding move it to 24.
  EXPECT_EQ(offsetof(QfxLibVersion, libraryName), sizeof(void*) == 4 ? 20u : 24u);
}

TEST(ExportTable, HoldsAllNamesOnce) {
  const auto& rows = qfxtest::export_rows();
  EXPECT_EQ(rows.size(), 1193u);
  std::vector<std::string> names;
  for (const Row& r : rows) names.push_back(r.name);
  // Sorting puts equal names side by side, so adjacent_find returning end() proves that no name
  // occurs twice.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// The tests take every name from the table's rows; the names the table
// builds from a family, number and type are pinned here as written out.
TEST(ExportTable, NamesEachExportByItsFamilyNumberAndType) {
  // A number of 0 marks a name without a number part, and an empty type one without a type suffix.
  struct Case {
    const char* family;
    int number;
    const char* type;
    const char* name;
  };
  const Case cases[] = {
      {"DFTFwd_CToC", 2, "32fc", "qfxsDFTFwd_CToC_2_32fc"},
      {"DFTInv_CToC", 64, "64fc", "qfxsDFTInv_CToC_64_64fc"},
      {"DFTFwd_RToPack", 17, "32f", "qfxsDFTFwd_RToPack_17_32f"},
      {"DFTInv_PermToR", 64, "64f", "qfxsDFTInv_PermToR_64_64f"},
      {"Hartley", 31, "32f", "qfxsHartley_31_32f"},
      {"WHT", 13, "64f", "qfxsWHT_13_64f"},
      {"DFTFwd_RToCCS", 0, "64f", "qfxsDFTFwd_RToCCS_64f"},  // generic entries
      {"WHT", 0, "32f", "qfxsWHT_32f"},
      {"WHTGetBufferSize", 0, "64f", "qfxsWHTGetBufferSize_64f"},
      {"DCT4InitAlloc", 0, "32f", "qfxsDCT4InitAlloc_32f"},
      {"GetLibVersion", 0, "", "qfxsynGetLibVersion"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qfxtest::export_name(c.family, c.number, c.type), c.name);
    const Row* r = qfxtest::row_of(c.family, c.number, c.type);
    ASSERT_NE(r, nullptr) << c.name;
    // Both lookups must give the same row object, so the pointers are compared.
    EXPECT_EQ(r, qfxtest::find_row(c.name));
  }
  // 65 and 14 lie just past the largest length, 64, and the largest order, 13. Looking up such a
  // row gives null, whereas composing a name for length 1 throws.
  EXPECT_EQ(qfxtest::row_of("DFTFwd_CToC", 65, "32fc"), nullptr);
  EXPECT_EQ(qfxtest::row_of("WHT", 14, "64f"), nullptr);
  EXPECT_THROW(qfxtest::export_name("DFTFwd_CToC", 1, "32fc"), std::invalid_argument);
}

// Checks both directions at once: a built row must resolve to an address, and a row not built must
// resolve to null.
TEST(ExportTable, EveryBuiltRowIsExportedAndNoOtherIs) {
  for (const Row& r : qfxtest::export_rows())
    EXPECT_EQ(qfxtest::export_address(r.name) != nullptr, r.built) << r.name;
}

// ---------------------------------------------------------------- generic DFT entries

typedef QfxStatus(QFXSYN_CALL* GenericFn)(const void*, void*, int32_t, int32_t);

class GenericEntry : public ::testing::TestWithParam<Row> {};

// The length check has to come first. The second call also has null pointers and flag 0, and the
// third has flag 3, yet all must report the size error.
TEST_P(GenericEntry, RejectsLengthsOutOfRangeBeforeAnythingElse) {
  const Row& g = GetParam();
  auto entry = reinterpret_cast<GenericFn>(qfxtest::export_address(g.name));
  ASSERT_NE(entry, nullptr);
  std::vector<unsigned char> src(1040, 0x11), dst(1040, 0x5a);
  const std::vector<unsigned char> before = dst;
  // Includes the nearest neighbours of the valid range 2 to 64, namely 1 and 65, and both extremes
  // of int32_t.
  for (int32_t length : {1, 0, -1, 65, INT_MAX, INT_MIN, 66, 1000}) {
    EXPECT_EQ(entry(src.data(), dst.data(), length, 1), QFX_STATUS_BAD_SIZE) << length;
    EXPECT_EQ(entry(nullptr, nullptr, length, 0), QFX_STATUS_BAD_SIZE) << length;
    EXPECT_EQ(entry(src.data(), dst.data(), length, 3), QFX_STATUS_BAD_SIZE) << length;
  }
  // A refused call must leave the destination untouched.
  EXPECT_EQ(dst, before);
}

// Proves the routing by comparison: the kernel for length n is looked up by its composed name and
// run on the same input as the entry, and both outputs must match bit for bit.
TEST_P(GenericEntry, EachLengthReachesTheKernelOfThatLength) {
  const Row& g = GetParam();
  auto entry = reinterpret_cast<GenericFn>(qfxtest::export_address(g.name));
  ASSERT_NE(entry, nullptr);
  for (int n = 2; n <= 64; ++n) {
    const std::string kname = qfxtest::export_name(g.family, n, g.type);
    const Row* k = qfxtest::find_row(kname);
    ASSERT_NE(k, nullptr) << kname;
    alignas(16) unsigned char src[16 * 130];
    alignas(16) unsigned char via_entry[16 * 130];
    alignas(16) unsigned char direct[16 * 130];
    for (size_t i = 0; i < sizeof src; i += 4) {
      // Values run from -1 to 1: at i = 4, 148 % 101 is 47, which gives -0.06.
      float f = static_cast<float>((i * 37 % 101) / 50.0 - 1.0);
      // The loop steps by 4 bytes, so with 8-byte scalars every second step is skipped and stores
      // stay on scalar boundaries.
      if (i % k->scalar_bytes == 0) qfxtest::store_scalar(src + i, k->scalar_bytes, f);
    }
    // Both arrays start with the same fill because the comparison below covers them whole: bytes
    // neither call writes stay equal, and a stray write by only one of them shows.
    std::memset(via_entry, 0x33, sizeof via_entry);
    std::memset(direct, 0x33, sizeof direct);
    if (!k->built) {
      // No kernel of this length yet: the entry reports the length as unsupported.
      EXPECT_EQ(entry(src, via_entry, n, 1), QFX_STATUS_BAD_SIZE) << kname;
      continue;
    }
    auto kernel = reinterpret_cast<KernelFn>(qfxtest::export_address(kname));
    ASSERT_NE(kernel, nullptr) << kname;
    for (int32_t flag : {1, 2, 4, 8}) {
      ASSERT_EQ(entry(src, via_entry, n, flag), QFX_STATUS_OK) << kname;
      ASSERT_EQ(kernel(src, direct, flag), QFX_STATUS_OK) << kname;
      EXPECT_EQ(std::memcmp(via_entry, direct, sizeof direct), 0) << kname << " flag " << flag;
    }
    EXPECT_EQ(entry(nullptr, via_entry, n, 1), QFX_STATUS_NULL_POINTER) << kname;
    // The null destination comes with the bad flag 3, so this also fixes the order of the checks:
    // pointers before flag.
    EXPECT_EQ(entry(src, nullptr, n, 3), QFX_STATUS_NULL_POINTER) << kname;
    EXPECT_EQ(entry(src, via_entry, n, 3), QFX_STATUS_BAD_FLAG) << kname;
  }
}

// Only built generic rows become parameters, which is why the tests can insist on a non-null entry
// address.
INSTANTIATE_TEST_SUITE_P(AllFamilies, GenericEntry, ::testing::ValuesIn(qfxtest::built_rows(ArgKind::Generic)),
                         [](const auto& info) { return qfxtest::row_name(info.param); });

// ---------------------------------------------------------------- generic WHT entries

typedef QfxStatus(QFXSYN_CALL* WhtGenericFn)(const void*, void*, int32_t, int32_t, Qfx8u*);

class WhtGenericEntry : public ::testing::TestWithParam<Row> {};

// Valid orders are 1 to 13, so 0 and 14 are the nearest refused ones. As with the DFT entries, the
// order is checked before null pointers and the flag.
TEST_P(WhtGenericEntry, RejectsOrdersOutOfRange) {
  auto entry = reinterpret_cast<WhtGenericFn>(qfxtest::export_address(GetParam().name));
  ASSERT_NE(entry, nullptr);
  std::vector<unsigned char> dst(64, 0x5a);
  for (int32_t order : {0, 14, -1, INT_MAX, INT_MIN}) {
    EXPECT_EQ(entry(nullptr, nullptr, order, 0, nullptr), QFX_STATUS_BAD_SIZE) << order;
    EXPECT_EQ(entry(dst.data(), dst.data(), order, 1, nullptr), QFX_STATUS_BAD_SIZE) << order;
  }
  EXPECT_EQ(dst, std::vector<unsigned char>(64, 0x5a));
}

// Same comparison as for the DFT entries, but with flag 4 only and a null work buffer, which entry
// and kernel must accept at every built order.
TEST_P(WhtGenericEntry, EachOrderReachesTheKernelOfThatOrder) {
  const Row& g = GetParam();
  auto entry = reinterpret_cast<WhtGenericFn>(qfxtest::export_address(g.name));
  ASSERT_NE(entry, nullptr);
  for (int k = 1; k <= 13; ++k) {
    const std::string kname = qfxtest::export_name("WHT", k, g.type);
    const Row* row = qfxtest::find_row(kname);
    ASSERT_NE(row, nullptr);
    // An order k means 2^k scalars: order 3 in single precision is 8 * 4 = 32 bytes.
    const size_t bytes = (size_t{1} << k) * row->scalar_bytes;
    // One block holds the input and the two outputs back to back, with 8 doubles to spare.
    // Allocating doubles keeps all three parts aligned for 8-byte scalars, since even the smallest
    // size, 2 * 4 bytes, is a multiple of 8.
    std::vector<double> storage(bytes / 8 * 3 + 8);
    auto* src = reinterpret_cast<unsigned char*>(storage.data());
    unsigned char* a = src + bytes;
    unsigned char* b = a + bytes;
    for (size_t i = 0; i < bytes; i += 4) {
      float f = static_cast<float>((i * 13 % 29) - 14);
      if (i % row->scalar_bytes == 0) qfxtest::store_scalar(src + i, row->scalar_bytes, f);
    }
    // An order whose kernel is not built must be refused like one out of range; there is then no
    // kernel to compare with.
    if (!row->built) {
      EXPECT_EQ(entry(src, a, k, 1, nullptr), QFX_STATUS_BAD_SIZE) << kname;
      continue;
    }
    auto kernel = reinterpret_cast<WhtKernelFn>(qfxtest::export_address(kname));
    ASSERT_NE(kernel, nullptr);
    ASSERT_EQ(entry(src, a, k, 4, nullptr), QFX_STATUS_OK) << kname;
    ASSERT_EQ(kernel(src, b, 4, nullptr), QFX_STATUS_OK) << kname;
    EXPECT_EQ(std::memcmp(a, b, bytes), 0) << kname;
    EXPECT_EQ(entry(nullptr, a, k, 1, nullptr), QFX_STATUS_NULL_POINTER) << kname;
    EXPECT_EQ(entry(src, a, k, 3, nullptr), QFX_STATUS_BAD_FLAG) << kname;
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrecisions, WhtGenericEntry, ::testing::ValuesIn(qfxtest::built_rows(ArgKind::WhtGeneric)),
                         [](const auto& info) { return qfxtest::row_name(info.param); });

}  // namespace
