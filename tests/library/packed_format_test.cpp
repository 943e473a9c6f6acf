// The slots of the packed real formats (CCS, Pack, Perm) that the real DFT
// tests read and write: a table of layouts written out by hand, every length
// of the export table against its rows' sizes and unread slots, each format
// holding every scalar once, and the layouts the public header shows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exports.h"
#include "packed.h"

namespace {

using qfxtest::Packed;
using qfxtest::packed_scalars;
using qfxtest::packed_slots;

constexpr Packed kFormats[] = {Packed::CCS, Packed::Pack, Packed::Perm};

// A layout element by element: rK is Re X[K], iK is Im X[K].
struct Layout {
  Packed format;
  int n;
  const char* elements;
};

const Layout kLayouts[] = {
    {Packed::CCS, 1, "r0 i0"},
    {Packed::CCS, 2, "r0 i0 r1 i1"},
    {Packed::CCS, 3, "r0 i0 r1 i1"},
    {Packed::CCS, 4, "r0 i0 r1 i1 r2 i2"},
    {Packed::CCS, 5, "r0 i0 r1 i1 r2 i2"},
    {Packed::CCS, 8, "r0 i0 r1 i1 r2 i2 r3 i3 r4 i4"},
    {Packed::Pack, 1, "r0"},
    {Packed::Pack, 2, "r0 r1"},
    {Packed::Pack, 3, "r0 r1 i1"},
    {Packed::Pack, 4, "r0 r1 i1 r2"},
    {Packed::Pack, 5, "r0 r1 i1 r2 i2"},
    {Packed::Pack, 7, "r0 r1 i1 r2 i2 r3 i3"},
    {Packed::Pack, 8, "r0 r1 i1 r2 i2 r3 i3 r4"},
    {Packed::Perm, 1, "r0"},
    {Packed::Perm, 2, "r0 r1"},
    {Packed::Perm, 3, "r0 r1 i1"},
    {Packed::Perm, 4, "r0 r2 r1 i1"},
    {Packed::Perm, 5, "r0 r1 i1 r2 i2"},
    {Packed::Perm, 6, "r0 r3 r1 i1 r2 i2"},
    {Packed::Perm, 7, "r0 r1 i1 r2 i2 r3 i3"},
    {Packed::Perm, 8, "r0 r4 r1 i1 r2 i2 r3 i3"},
};

std::vector<std::string> split(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Position of a label in the layout, -1 if it is not there.
int position(const std::vector<std::string>& elements, const std::string& label) {
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i] == label) return static_cast<int>(i);
  return -1;
}

TEST(PackedFormats, SlotsFollowTheWrittenLayouts) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(std::string(qfxtest::packed_name(l.format)) + ", N = " + std::to_string(l.n));
    const std::vector<std::string> elements = split(l.elements);
    EXPECT_EQ(packed_scalars(l.format, l.n), static_cast<int>(elements.size()));
    // Past both ends of 0 .. floor(N/2) there is no slot.
    for (int k = -1; k <= l.n / 2 + 1; ++k) {
      const qfxtest::Slots s = packed_slots(l.format, l.n, k);
      EXPECT_EQ(s.re, position(elements, "r" + std::to_string(k))) << "Re X[" << k << "]";
      EXPECT_EQ(s.im, position(elements, "i" + std::to_string(k))) << "Im X[" << k << "]";
    }
  }
}

TEST(PackedFormats, EveryScalarHoldsExactlyOneValue) {
  for (Packed f : kFormats)
    for (int n = 1; n <= 64; ++n) {
      SCOPED_TRACE(std::string(qfxtest::packed_name(f)) + ", N = " + std::to_string(n));
      std::vector<int> uses(packed_scalars(f, n), 0);
      for (int k = 0; k <= n / 2; ++k) {
        const qfxtest::Slots s = packed_slots(f, n, k);
        for (int slot : {s.re, s.im}) {
          if (slot < 0) continue;
          ASSERT_LT(slot, static_cast<int>(uses.size()));
          ++uses[slot];
        }
      }
      for (size_t i = 0; i < uses.size(); ++i) EXPECT_EQ(uses[i], 1) << "scalar " << i;
      // Only CCS keeps the imaginary parts of X[0] and X[N/2], which are zero.
      const bool ccs = f == Packed::CCS;
      EXPECT_EQ(packed_slots(f, n, 0).im >= 0, ccs);
      if (n % 2 == 0) {
        EXPECT_EQ(packed_slots(f, n, n / 2).im >= 0, ccs);
      } else if (f == Packed::Perm) {
        for (int k = 0; k <= n / 2; ++k) {
          EXPECT_EQ(packed_slots(f, n, k).re, packed_slots(Packed::Pack, n, k).re) << "odd N: as Pack, k " << k;
          EXPECT_EQ(packed_slots(f, n, k).im, packed_slots(Packed::Pack, n, k).im) << "odd N: as Pack, k " << k;
        }
      }
    }
}

// The export table's sizes of the real DFTs (built or not) are the formats'
// sizes: the forward kernels read N scalars and write the format, the
// inverse kernels the other way round.
TEST(PackedFormats, SizesAreTheExportTablesSizes) {
  for (Packed f : kFormats) {
    int forward_rows = 0, inverse_rows = 0;
    for (const qfxtest::Row& r : qfxtest::export_rows()) {
      const bool forward = r.family == qfxtest::forward_family(f);
      const bool inverse = r.family == qfxtest::inverse_family(f);
      if (!forward && !inverse) continue;
      ++(forward ? forward_rows : inverse_rows);
      EXPECT_EQ(forward ? r.out_scalars : r.in_scalars, packed_scalars(f, r.number)) << r.name;
      EXPECT_EQ(forward ? r.in_scalars : r.out_scalars, r.number) << r.name;
    }
    EXPECT_GT(forward_rows, 0) << qfxtest::forward_family(f);
    EXPECT_GT(inverse_rows, 0) << qfxtest::inverse_family(f);
  }
}

// The inverse from CCS does not read Im X[0] and, for even N, Im X[N/2]
// (zero for a real signal): the table's unread input scalars are those slots.
TEST(PackedFormats, UnreadCcsSlotsAreTheZeroImaginaryParts) {
  int rows = 0;
  for (const qfxtest::Row& r : qfxtest::export_rows()) {
    if (r.family != qfxtest::inverse_family(Packed::CCS)) continue;
    ++rows;
    const int n = r.number;
    EXPECT_EQ(r.ignored0, packed_slots(Packed::CCS, n, 0).im) << r.name;
    EXPECT_EQ(r.ignored1, n % 2 == 0 ? packed_slots(Packed::CCS, n, n / 2).im : -1) << r.name;
  }
  EXPECT_GT(rows, 0);
}

// The header's reference lists the stored scalars of 6 and 7 points, one line
// per format and length ("CCS,  N = 6:  R0 0 R1 I1 ..."; 0 marks the zero
// imaginary parts that only CCS keeps). The generator prints them from the
// kernels' own offsets; here they must be the slots the tests check the
// kernels against.
TEST(PackedFormats, TheHeaderShowsTheLayoutsOfSixAndSevenPoints) {
  std::ifstream in(QFX_GEN_DIR "/include/qfxsyn.h");
  ASSERT_TRUE(in) << "no header at " QFX_GEN_DIR "/include/qfxsyn.h";
  std::vector<std::string> lines;  // each with its words one space apart
  for (std::string line; std::getline(in, line);) {
    std::string words;
    for (const std::string& w : split(line.c_str())) words += (words.empty() ? "" : " ") + w;
    lines.push_back(words);
  }
  for (Packed f : kFormats)
    for (int n : {6, 7}) {
      const std::string key = std::string(qfxtest::packed_name(f)) + ", N = " + std::to_string(n) + ":";
      SCOPED_TRACE(key);
      std::vector<std::string> expected(packed_scalars(f, n));
      for (int k = 0; k <= n / 2; ++k) {
        const qfxtest::Slots s = packed_slots(f, n, k);
        expected[s.re] = "R" + std::to_string(k);
        if (s.im >= 0) expected[s.im] = k == 0 || 2 * k == n ? "0" : "I" + std::to_string(k);
      }
      int found = 0;
      for (const std::string& line : lines) {
        const size_t at = line.find(key);
        if (at == std::string::npos) continue;
        ++found;
        EXPECT_EQ(split(line.substr(at + key.size()).c_str()), expected) << line;
      }
      EXPECT_EQ(found, 1) << "lines showing the layout";
    }
}

}  // namespace
