// Walsh-Hadamard kernels: bit-exact agreement with the span-order reference
// on every path, the values the transform is documented to produce, the
// work-area size query, and the work area's bounds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "guarded.h"
#include "wht_test_util.h"

namespace {

using namespace whttest;
using qfxtest::Guarded;

using qfxtest::kFlags;

struct KernelCase {
  bool single;
  int order;
};

void PrintTo(const KernelCase& c, std::ostream* os) {
  *os << "order " << c.order << (c.single ? " 32f" : " 64f");
}

std::string case_name(const ::testing::TestParamInfo<KernelCase>& info) {
  return "WHT_" + std::to_string(info.param.order) + (info.param.single ? "_32f" : "_64f");
}

std::vector<KernelCase> all_kernels() {
  std::vector<KernelCase> v;
  for (int k = kMinOrder; k <= kMaxOrder; ++k) {
    v.push_back({true, k});
    v.push_back({false, k});
  }
  return v;
}

// ------------------------------------------------------------ bit-exact on every path
// Byte offsets of src and dst from a 16-byte boundary; in_place uses one
// array for both.
struct Layout {
  const char* name;
  size_t src_offset;
  size_t dst_offset;
  bool in_place;
};
constexpr Layout kLayouts[] = {
    {"aligned", 0, 0, false},          {"src+4", 4, 0, false},
    {"dst+8", 0, 8, false},            {"both+12", 12, 12, false},
    {"src+8,dst+4", 8, 4, false},      {"in-place aligned", 0, 0, true},
    {"in-place +4", 4, 4, true},       {"in-place +8", 8, 8, true},
};

enum class BufferKind { Null, CallerJunk };

template <class T>
void check_against_reference(int order) {
  const size_t n = size_t(1) << order;
  const size_t bytes = n * sizeof(T);
  const Kernel<T> kernel = Api<T>::kernel(order);
  const bool has_work_area = work_bytes<T>(order) > 0;
  const BufferKind buffers[] = {BufferKind::Null, BufferKind::CallerJunk};
  uint32_t seed = 1000u * order + sizeof(T);
  for (Pattern pattern : kPatterns) {
    const std::vector<T> x = make_input<T>(n, pattern, seed++);
    for (int32_t flag : kFlags) {
      const std::vector<T> want = reference_wht(x, order, flag);
      for (const Layout& layout : kLayouts) {
        for (BufferKind bk : buffers) {
          if (!has_work_area && bk == BufferKind::CallerJunk) continue;
          SCOPED_TRACE(std::string(pattern_name(pattern)) + ", flag " + std::to_string(flag) + ", " + layout.name +
                       (bk == BufferKind::Null ? ", null buffer" : ", caller's buffer"));
          Placed src(bytes, layout.src_offset);
          Placed dst(bytes, layout.dst_offset);
          Placed& out = layout.in_place ? src : dst;
          src.put(x);
          dst.fill(0xEE);
          Placed work(size_t(work_bytes<T>(order)), 0);
          work.fill(0x7F);  // junk: NaN patterns in both types
          Qfx8u* buffer = bk == BufferKind::Null ? nullptr : work.data();
          ASSERT_EQ(kernel(src.as<T>(), out.as<T>(), flag, buffer), 0);
          EXPECT_TRUE(bits_equal(want, out.get<T>(n)));
          if (!layout.in_place) {
            EXPECT_TRUE(bits_equal(x, src.get<T>(n))) << "src was written";
          }
          EXPECT_TRUE(out.surroundings_intact()) << "bytes next to dst were written";
          EXPECT_TRUE(work.surroundings_intact()) << "bytes next to the work area were written";
        }
      }
    }
  }
}

class WhtKernel : public ::testing::TestWithParam<KernelCase> {};

TEST_P(WhtKernel, MatchesSpanOrderReferenceOnEveryPath) {
  if (GetParam().single)
    check_against_reference<float>(GetParam().order);
  else
    check_against_reference<double>(GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(AllOrders, WhtKernel, ::testing::ValuesIn(all_kernels()), case_name);

// ------------------------------------------------------------ documented values
// Runs a kernel on x, aligned and with src and dst off a 16-byte boundary,
// and returns both results.
template <class T>
std::vector<std::vector<T>> run_both_paths(int order, const std::vector<T>& x, int32_t flag) {
  const size_t n = x.size();
  std::vector<std::vector<T>> results;
  for (size_t offset : {size_t(0), sizeof(T) == 4 ? size_t(4) : size_t(8)}) {
    Placed src(n * sizeof(T), offset), dst(n * sizeof(T), offset);
    src.put(x);
    EXPECT_EQ(Api<T>::kernel(order)(src.as<T>(), dst.as<T>(), flag, nullptr), 0);
    results.push_back(dst.get<T>(n));
  }
  return results;
}

// x[0] = 1, x[1] = 2^p, x[2] = -2^p, with p the precision: taken in
// increasing span order the result is 0, -2^(p+1), 2^(p+1), 1 by k mod 4.
template <class T>
void check_span_order_pattern() {
  const int p = std::numeric_limits<T>::digits;
  for (int order = 2; order <= kMaxOrder; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    std::vector<T> x(size_t(1) << order, T(0));
    x[0] = 1;
    x[1] = std::ldexp(T(1), p);
    x[2] = -std::ldexp(T(1), p);
    const T by_residue[4] = {0, -std::ldexp(T(1), p + 1), std::ldexp(T(1), p + 1), 1};
    for (const std::vector<T>& y : run_both_paths(order, x, 8)) {
      std::vector<T> want(y.size());
      for (size_t k = 0; k < y.size(); ++k) want[k] = by_residue[k % 4];
      EXPECT_TRUE(bits_equal(want, y));
    }
  }
}

TEST(WhtValues, SpansRunInIncreasingOrder) {
  check_span_order_pattern<float>();
  check_span_order_pattern<double>();
}

// x[0] = 1, x[1] = 2^p, x[m] = -2^p for m a power of two from 2 to N/2:
// dst[0] is 0 (1 is lost in span 1 before the large values cancel), also
// where span m lies in another pass than span 1.
template <class T>
void check_rounding_across_spans() {
  const int p = std::numeric_limits<T>::digits;
  for (int order = 8; order <= kMaxOrder; ++order) {
    const size_t n = size_t(1) << order;
    for (size_t m = 2; m < n; m *= 2) {
      SCOPED_TRACE("order " + std::to_string(order) + ", m " + std::to_string(m));
      std::vector<T> x(n, T(0));
      x[0] = 1;
      x[1] = std::ldexp(T(1), p);
      x[m] = -std::ldexp(T(1), p);
      for (const std::vector<T>& y : run_both_paths(order, x, 8)) EXPECT_TRUE(same_value(T(0), y[0]));
    }
  }
}

TEST(WhtValues, RoundingFollowsSpanOrderAcrossPasses) {
  check_rounding_across_spans<float>();
  check_rounding_across_spans<double>();
}

// Three-pass kernels: x[0] = 1 and x[N1] = x[N1 + B] = half an ulp of 1.
// Spans in increasing order give exactly 1 at dst[0]; running the last
// pass's spans first would give 1 + ulp.
TEST(WhtValues, ThreePassKernelsKeepSpanOrderBetweenPasses) {
  struct Row {
    bool single;
    int order;
    size_t n1, block;
  };
  const Row rows[] = {{false, 11, 32, 256}, {true, 12, 64, 512},  {false, 12, 32, 256},
                      {true, 13, 64, 512},  {false, 13, 128, 1024}};
  for (const Row& r : rows) {
    SCOPED_TRACE("order " + std::to_string(r.order) + (r.single ? " 32f" : " 64f"));
    const size_t n = size_t(1) << r.order;
    if (r.single) {
      std::vector<float> x(n, 0.0f);
      x[0] = 1;
      x[r.n1] = x[r.n1 + r.block] = std::ldexp(1.0f, -24);
      for (const auto& y : run_both_paths(r.order, x, 8)) EXPECT_TRUE(same_value(1.0f, y[0]));
    } else {
      std::vector<double> x(n, 0.0);
      x[0] = 1;
      x[r.n1] = x[r.n1 + r.block] = std::ldexp(1.0, -53);
      for (const auto& y : run_both_paths(r.order, x, 8)) EXPECT_TRUE(same_value(1.0, y[0]));
    }
  }
}

// With x = (1, 0, ..., 0) and flag 4 every output is the kernel's value of
// 1/sqrt(N). For odd orders in double precision that is 1 divided by the
// double nearest to sqrt(N), one unit below the double nearest to 1/sqrt(N).
TEST(WhtValues, InverseSquareRootScaleValues) {
  const double v64[] = {0,          0.7071067811865475,   0.5,     0.35355339059327373, 0.25,
                        0.17677669529663687, 0.125,        0.08838834764831843, 0.0625,
                        0.044194173824159216, 0.03125,     0.022097086912079608, 0.015625,
                        0.011048543456039804};
  const float v32[] = {0,         0.70710677f, 0.5f,         0.35355338f, 0.25f,        0.17677669f, 0.125f,
                       0.088388346f, 0.0625f, 0.044194173f, 0.03125f,   0.022097087f, 0.015625f,  0.011048543f};
  for (int order = kMinOrder; order <= kMaxOrder; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    const size_t n = size_t(1) << order;
    std::vector<float> x32(n, 0.0f);
    std::vector<double> x64(n, 0.0);
    x32[0] = 1;
    x64[0] = 1;
    for (const auto& y : run_both_paths(order, x32, 4)) EXPECT_TRUE(bits_equal(std::vector<float>(n, v32[order]), y));
    for (const auto& y : run_both_paths(order, x64, 4)) EXPECT_TRUE(bits_equal(std::vector<double>(n, v64[order]), y));
  }
}

TEST(WhtValues, SignedZerosOfOrderOne) {
  for (int32_t flag : kFlags) {
    SCOPED_TRACE("flag " + std::to_string(flag));
    for (const auto& y : run_both_paths(1, std::vector<float>{-0.0f, -0.0f}, flag))
      EXPECT_TRUE(bits_equal(std::vector<float>{-0.0f, 0.0f}, y));
    for (const auto& y : run_both_paths(1, std::vector<double>{-0.0, -0.0}, flag))
      EXPECT_TRUE(bits_equal(std::vector<double>{-0.0, 0.0}, y));
  }
}

// ------------------------------------------------------------ buffer-size query
template <class T>
void check_size_query() {
  const SizeQuery query = Api<T>::size_query;
  for (int order = kMinOrder; order <= kMaxOrder; ++order) {
    int32_t size = -12345;
    EXPECT_EQ(query(order, &size), 0) << "order " << order;
    EXPECT_EQ(size, work_bytes<T>(order)) << "order " << order;
    EXPECT_EQ(query(order, nullptr), -8) << "order " << order;
  }
  for (int32_t bad : {0, 14, -1, INT_MAX, INT_MIN, 15, 32}) {
    int32_t size = -12345;
    EXPECT_EQ(query(bad, &size), -6) << "order " << bad;
    EXPECT_EQ(size, -12345) << "order " << bad;
    EXPECT_EQ(query(bad, nullptr), -6) << "order " << bad;
  }
}

TEST(WhtBufferSize, TableAndBadOrders) {
  check_size_query<float>();
  check_size_query<double>();
  int32_t size = 0;
  ASSERT_EQ(qfxsWHTGetBufferSize_32f(8, &size), 0);
  EXPECT_EQ(size, 1024);
  ASSERT_EQ(qfxsWHTGetBufferSize_64f(13, &size), 0);
  EXPECT_EQ(size, 73728);
}

// ------------------------------------------------------------ work-area bounds
// A caller's buffer of exactly the table's size, with inaccessible pages
// right behind it and right before it: the kernel touches nothing outside.
template <class T>
void check_buffer_bounds(int order) {
  const size_t n = size_t(1) << order;
  const std::vector<T> x = make_input<T>(n, Pattern::Wide, 77u + order);
  const std::vector<T> want = reference_wht(x, order, 1);
  for (Guarded::Side side : {Guarded::Side::End, Guarded::Side::Start}) {
    Guarded work(size_t(work_bytes<T>(order)), side);
    std::memset(work.data(), 0xC3, work.size());
    for (size_t offset : {size_t(0), size_t(4)}) {
      SCOPED_TRACE(std::string(side == Guarded::Side::End ? "guard behind" : "guard before") + ", src+" +
                   std::to_string(offset));
      Placed src(n * sizeof(T), offset), dst(n * sizeof(T), 0);
      src.put(x);
      ASSERT_EQ(Api<T>::kernel(order)(src.as<T>(), dst.as<T>(), 1, work.as<Qfx8u>()), 0);
      EXPECT_TRUE(bits_equal(want, dst.get<T>(n)));
    }
  }
}

TEST(WhtWorkArea, NothingTouchedOutsideTheTableSize) {
  for (int order = 8; order <= kMaxOrder; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    check_buffer_bounds<float>(order);
    check_buffer_bounds<double>(order);
  }
}

// What a successful call leaves in a caller's buffer: the element area holds
// every element after the spans below N1 (two passes) or below the outer
// block B (three passes); the three-pass scratch block holds the last outer
// block after the spans below N1.

template <class T>
void check_work_area_contents(int order, size_t n1, size_t block) {
  const size_t n = size_t(1) << order;
  const std::vector<T> x = make_input<T>(n, Pattern::Cancelling, 31u + order);
  const std::vector<T> rows = spans_below(x, n1);
  const std::vector<T> elements = block ? spans_below(x, block) : rows;
  for (size_t offset : {size_t(0), sizeof(T)}) {
    SCOPED_TRACE("src+" + std::to_string(offset));
    Placed src(n * sizeof(T), offset), dst(n * sizeof(T), 0), work(size_t(work_bytes<T>(order)), 0);
    src.put(x);
    work.fill(0x11);
    ASSERT_EQ(Api<T>::kernel(order)(src.as<T>(), dst.as<T>(), 2, work.data()), 0);
    const std::vector<T> held = work.get<T>(n + block);
    EXPECT_TRUE(bits_equal(elements, std::vector<T>(held.begin(), held.begin() + n))) << "element area";
    if (block) {
      const std::vector<T> last_block(rows.end() - block, rows.end());
      EXPECT_TRUE(bits_equal(last_block, std::vector<T>(held.begin() + n, held.end()))) << "scratch block";
    }
  }
}

TEST(WhtWorkArea, HoldsThePassStateAfterTheCall) {
  struct Row {
    bool single;
    int order;
    size_t n1, block;  // block 0: two passes
  };
  const Row rows[] = {{true, 8, 32, 0},     {false, 8, 32, 0},    {true, 9, 64, 0},      {false, 9, 32, 0},
                      {true, 10, 64, 0},    {false, 10, 128, 0},  {true, 11, 64, 0},     {false, 11, 32, 256},
                      {true, 12, 64, 512},  {false, 12, 32, 256}, {true, 13, 64, 512},   {false, 13, 128, 1024}};
  for (const Row& r : rows) {
    SCOPED_TRACE("order " + std::to_string(r.order) + (r.single ? " 32f" : " 64f"));
    if (r.single)
      check_work_area_contents<float>(r.order, r.n1, r.block);
    else
      check_work_area_contents<double>(r.order, r.n1, r.block);
  }
}

// Orders 1 to 7 never look at buffer: an inaccessible page, or a pointer
// that is not even an address, changes nothing.
template <class T>
void check_buffer_ignored(int order) {
  const size_t n = size_t(1) << order;
  const std::vector<T> x = make_input<T>(n, Pattern::Wide, 99u + order);
  const std::vector<T> want = reference_wht(x, order, 8);
  Guarded locked(64);
  locked.lock();
  Qfx8u* const buffers[] = {locked.as<Qfx8u>(), reinterpret_cast<Qfx8u*>(uintptr_t(1)), nullptr};
  for (Qfx8u* buffer : buffers) {
    for (size_t offset : {size_t(0), size_t(8)}) {
      Placed src(n * sizeof(T), offset), dst(n * sizeof(T), offset);
      src.put(x);
      ASSERT_EQ(Api<T>::kernel(order)(src.as<T>(), dst.as<T>(), 8, buffer), 0);
      EXPECT_TRUE(bits_equal(want, dst.get<T>(n)));
    }
  }
}

TEST(WhtWorkArea, OrdersOneToSevenIgnoreTheBuffer) {
  for (int order = 1; order <= 7; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    check_buffer_ignored<float>(order);
    check_buffer_ignored<double>(order);
  }
}

// An error return touches neither the arrays nor the caller's buffer: all
// three lie behind locked pages, so any access faults.
template <class T>
void check_errors_touch_nothing(int order) {
  const size_t n = size_t(1) << order;
  const size_t bytes = n * sizeof(T);
  Guarded src(bytes + 16), dst(bytes + 16), work(size_t(work_bytes<T>(order)) + 16);
  src.lock();
  dst.lock();
  work.lock();
  const Kernel<T> kernel = Api<T>::kernel(order);
  Qfx8u* const w = work.as<Qfx8u>();
  for (size_t offset : {size_t(0), size_t(4)}) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    T* const s = reinterpret_cast<T*>(src.as<unsigned char>() + offset);
    T* const d = reinterpret_cast<T*>(dst.as<unsigned char>() + offset);
    for (int32_t bad : {0, 3, 5, 16, -1, 257, 65544}) EXPECT_EQ(kernel(s, d, bad, w), -16) << "flag " << bad;
    EXPECT_EQ(kernel(nullptr, d, 1, w), -8);
    EXPECT_EQ(kernel(s, nullptr, 1, w), -8);
    EXPECT_EQ(kernel(nullptr, d, 3, w), -8);
    EXPECT_EQ(kernel(s, nullptr, 3, w), -8);
  }
}

TEST(WhtWorkArea, ErrorsTouchNeitherArraysNorBuffer) {
  for (int order = kMinOrder; order <= kMaxOrder; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    check_errors_touch_nothing<float>(order);
    check_errors_touch_nothing<double>(order);
  }
}

}  // namespace
