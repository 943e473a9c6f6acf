// The Walsh-Hadamard kernel bodies, as templates over element type, order
// and access path. Each exported kernel and each unaligned function is one
// instantiation, with its own scale table and its own straight-line code.
//
// Result rule, on every path: the butterflies of spans 1, 2, 4, ..., N/2 in
// this order, each sum and difference rounded to the element type, the
// difference always lower index minus upper index, then one product with the
// scale factor per output. The lane layouts below only choose which values
// share a register.
#ifndef QFX_WHT_KERNELS_H
#define QFX_WHT_KERNELS_H

#include <cstddef>
#include <cstdint>

#include "qfx_frame.h"
#include "qfxcore.h"
#include "wht/wht_simd.h"
#include "wht/wht_tables.h"

namespace qfx::wht {

// The three scale values of one kernel or unaligned function:
// 1/sqrt(N), 1/N, 1, in the order scale_index() selects them.
template <class T, int K>
struct ScaleValues {
  static constexpr T inv_sqrt = inv_sqrt_n<T>(K);
  static constexpr T inv = inv_n<T>(K);
};

// Null pointers, then the flag. Returns StatusOk and the chosen scale, or
// the error status.
template <class T>
QFX_WHT_INLINE int32_t check_arguments(const T* src, const T* dst, int32_t flag, const T (&scale)[3], T& s) {
  if (src == nullptr) return StatusNullPointer;
  if (dst == nullptr) return StatusNullPointer;
  const int index = scale_index(ScaleFamily::Undirected, flag);
  if (index < 0) return StatusBadFlag;
  s = scale[index];
  return StatusOk;
}

// ================================================================ orders 1 to 7

// One element per operation: all N loaded, the K spans, each output scaled.
template <class T, int K>
QFX_WHT_INLINE void scalar_body(const T* src, T* dst, T s) {
  constexpr std::size_t N = std::size_t(1) << K;
  T y[N];
  unroll<N>([&](auto i) QFX_WHT_LAMBDA { y[i] = load_scalar(src + i); });
  unroll<K>([&](auto e) QFX_WHT_LAMBDA {
    constexpr std::size_t h = std::size_t(1) << e;
    unroll<N>([&](auto j) QFX_WHT_LAMBDA {
      if constexpr ((j & h) == 0) butterfly_scalar(y[j], y[j + h]);
    });
  });
  QFX_COUNT(muls, N);
  unroll<N>([&](auto i) QFX_WHT_LAMBDA { store_scalar(dst + i, y[i] * s); });
}

// Four lanes, orders 4 to 7.
template <int K, class Path>
QFX_WHT_INLINE void four_lane_body(const float* src, float* dst, float s) {
  constexpr std::size_t M = (std::size_t(1) << K) / 4;
  __m128 v[M];
  unroll<M>([&](auto i) QFX_WHT_LAMBDA { v[i] = Path::load(src + 4 * i); });
  if constexpr (K == 4) {
    // Lane g of vector r holds element 4g + r: spans 1 and 2 of each group
    // of four run between vectors; then spans 4 and 8 between natural vectors.
    transpose4(v[0], v[1], v[2], v[3]);
    span_pair<1, M>(v);
    transpose4(v[0], v[1], v[2], v[3]);
    span_pair<1, M>(v);
  } else {
    // Spans 1, 2, 4 inside each block of 32, then spans 8, 16, ..., N/2
    // between natural vectors 2, 4, ..., N/8 apart.
    unroll<M / 8>([&](auto b) QFX_WHT_LAMBDA { spans_1_to_4(v + 8 * b); });
    unroll<K - 3>([&](auto e) QFX_WHT_LAMBDA { span<(std::size_t(2) << e), M>(v); });
  }
  const __m128 vs = broadcast(s);
  unroll<M>([&](auto i) QFX_WHT_LAMBDA { Path::store(dst + 4 * i, vmul(v[i], vs)); });
}

// Two lanes, orders 3 to 7: span 1 on rearranged pairs, then spans 2, 4, ...,
// N/2 between natural vectors 1, 2, ..., N/4 apart.
template <int K, class Path>
QFX_WHT_INLINE void two_lane_body(const double* src, double* dst, double s) {
  constexpr std::size_t M = (std::size_t(1) << K) / 2;
  __m128d v[M];
  unroll<M>([&](auto i) QFX_WHT_LAMBDA { v[i] = Path::load(src + 2 * i); });
  span1_two_lane<M>(v);
  unroll<K - 1>([&](auto e) QFX_WHT_LAMBDA { span<(std::size_t(1) << e), M>(v); });
  const __m128d vs = broadcast(s);
  unroll<M>([&](auto i) QFX_WHT_LAMBDA { Path::store(dst + 2 * i, vmul(v[i], vs)); });
}

// Marks the single-path scalar kernels.
struct ScalarPath {};

template <class T, int K, class Path>
QFX_WHT_INLINE void small_body(const T* src, T* dst, T s) {
  if constexpr (std::is_same_v<Path, ScalarPath>) {
    scalar_body<T, K>(src, dst, s);
  } else if constexpr (std::is_same_v<T, float>) {
    static_assert(K >= 4 && K <= 7, "four-lane orders");
    four_lane_body<K, Path>(src, dst, s);
  } else {
    static_assert(K >= 3 && K <= 7, "two-lane orders");
    two_lane_body<K, Path>(src, dst, s);
  }
}

// A complete kernel or unaligned function of order 1 to 7 on one path.
template <class T, int K, class Path>
QFX_WHT_INLINE int32_t small_kernel(const T* src, T* dst, int32_t flag) {
  alignas(16) static const T kScale[3] = {ScaleValues<T, K>::inv_sqrt, ScaleValues<T, K>::inv, T(1)};
  T s;
  if (const int32_t status = check_arguments(src, dst, flag, kScale, s)) return status;
  small_body<T, K, Path>(src, dst, s);
  return StatusOk;
}

// ================================================================ row transforms of pass 1
// A row of N1 elements held as natural vectors, transformed in place with
// the spans 1, 2, ..., N1/2.

// Single precision, 32 or 64 elements. Per 32-element sub-block:
// steps {1,2} {4} on transposed vectors, {8,16} between natural vectors;
// a 64-element row then takes span 32 between its two halves.
template <std::size_t N1>
QFX_WHT_INLINE void row_transform(__m128* v) {
  static_assert(N1 == 32 || N1 == 64, "single-precision row length");
  unroll<N1 / 32>([&](auto b) QFX_WHT_LAMBDA {
    spans_1_to_4(v + 8 * b);
    span_pair<2, 8>(v + 8 * b);
  });
  if constexpr (N1 == 64) span<8, 16>(v);
}

// Double precision, 32 or 128 elements. Per 32-element sub-block:
// step {1,2} (span 1 on rearranged pairs, span 2 between natural vectors),
// {4}, {8,16}; a 128-element row then takes {32,64} across its four quarters.
template <std::size_t N1>
QFX_WHT_INLINE void row_transform(__m128d* v) {
  static_assert(N1 == 32 || N1 == 128, "double-precision row length");
  unroll<N1 / 32>([&](auto b) QFX_WHT_LAMBDA {
    __m128d* q = v + 16 * b;
    span1_two_lane<16>(q);
    span<1, 16>(q);
    span<2, 16>(q);
    span_pair<4, 16>(q);
  });
  if constexpr (N1 == 128) span_pair<16, 64>(v);
}

// Reads row `row` of N1 elements, transforms it, writes it to `out`.
template <class T, std::size_t N1, class InPath>
QFX_WHT_INLINE void row_pass(const T* in, T* out) {
  constexpr std::size_t L = kLanes<T>;
  constexpr std::size_t M = N1 / L;
  Vec<T> v[M];
  unroll<M>([&](auto i) QFX_WHT_LAMBDA { v[i] = InPath::load(in + L * i); });
  row_transform<N1>(v);
  unroll<M>([&](auto i) QFX_WHT_LAMBDA { WorkPath::store(out + L * i, v[i]); });
}

// ================================================================ orders 8 to 13

// Two passes: N2 rows of N1 elements from src into the work area, then
// N1/L column groups of N2 vectors from the work area, scaled, into dst.
// ColumnSteps are the steps of pass 2 as distances between rows.
template <class T, int K, std::size_t N1_, class ColumnSteps>
struct TwoPass {
  static constexpr std::size_t N = std::size_t(1) << K;
  static constexpr std::size_t N1 = N1_;
  static constexpr std::size_t N2 = N / N1;
  static constexpr int32_t kWorkBytes = int32_t(N * sizeof(T));

  template <class Path>
  static QFX_WHT_INLINE void run(const T* src, T* dst, T s, T* work) {
    constexpr std::size_t L = kLanes<T>;
    for (std::size_t r = 0; r < N2; ++r) row_pass<T, N1, Path>(src + r * N1, work + r * N1);
    const Vec<T> vs = broadcast(s);
    for (std::size_t g = 0; g < N1 / L; ++g) {
      Vec<T> c[N2];
      unroll<N2>([&](auto r) QFX_WHT_LAMBDA { c[r] = WorkPath::load(work + r * N1 + g * L); });
      ColumnSteps::template run<N2>(c);
      unroll<N2>([&](auto r) QFX_WHT_LAMBDA { Path::store(dst + r * N1 + g * L, vmul(c[r], vs)); });
    }
  }
};

// Three passes, N = N1 x 8 x N3, outer blocks of B = 8 N1 elements. Per
// outer block: pass 1 takes its 8 rows from src into the scratch block,
// pass 2 its N1/L column groups (spans N1, 2 N1, 4 N1) into the element
// area. Pass 3 then takes B/L groups of N3 vectors, one per outer block
// (spans B, ..., N/2), scaled, into dst.
template <class T, int K, std::size_t N1_, class BlockSteps>
struct ThreePass {
  static constexpr std::size_t N = std::size_t(1) << K;
  static constexpr std::size_t N1 = N1_;
  static constexpr std::size_t B = 8 * N1;
  static constexpr std::size_t N3 = N / B;
  static constexpr int32_t kWorkBytes = int32_t((N + B) * sizeof(T));

  template <class Path>
  static QFX_WHT_INLINE void run(const T* src, T* dst, T s, T* work) {
    constexpr std::size_t L = kLanes<T>;
    T* const elements = work;
    T* const scratch = work + N;
    for (std::size_t b = 0; b < N3; ++b) {
      const T* const in = src + b * B;
      for (std::size_t r = 0; r < 8; ++r) row_pass<T, N1, Path>(in + r * N1, scratch + r * N1);
      T* const out = elements + b * B;
      for (std::size_t g = 0; g < N1 / L; ++g) {
        Vec<T> c[8];
        unroll<8>([&](auto r) QFX_WHT_LAMBDA { c[r] = WorkPath::load(scratch + r * N1 + g * L); });
        Steps<StepPair<1>, Step<4>>::run<8>(c);
        unroll<8>([&](auto r) QFX_WHT_LAMBDA { WorkPath::store(out + r * N1 + g * L, c[r]); });
      }
    }
    const Vec<T> vs = broadcast(s);
    for (std::size_t g = 0; g < B / L; ++g) {
      Vec<T> c[N3];
      unroll<N3>([&](auto q) QFX_WHT_LAMBDA { c[q] = WorkPath::load(elements + q * B + g * L); });
      BlockSteps::template run<N3>(c);
      unroll<N3>([&](auto q) QFX_WHT_LAMBDA { Path::store(dst + q * B + g * L, vmul(c[q], vs)); });
    }
  }
};

// A complete kernel or unaligned function of order 8 to 13 on one path:
// checks, scale, work area, passes, release.
template <class T, int K, class Passes, class Path>
QFX_WHT_INLINE int32_t large_kernel(const T* src, T* dst, int32_t flag, uint8_t* buffer) {
  static_assert(Passes::kWorkBytes == work_bytes<T>(K), "work area differs from the size table");
  alignas(16) static const T kScale[3] = {ScaleValues<T, K>::inv_sqrt, ScaleValues<T, K>::inv, T(1)};
  T s;
  if (const int32_t status = check_arguments(src, dst, flag, kScale, s)) return status;
  // A caller's buffer off a 16-byte boundary is treated as no buffer: the
  // passes access the work area with aligned 16-byte loads and stores.
  void* owned = nullptr;
  T* work;
  if (buffer != nullptr && aligned16(buffer)) {
    work = reinterpret_cast<T*>(buffer);
  } else {
    owned = qfxMalloc(Passes::kWorkBytes);
    if (owned == nullptr) return StatusNullPointer;
    work = static_cast<T*>(owned);
  }
  Passes::template run<Path>(src, dst, s, work);
  if (owned != nullptr) qfxFree(owned);
  return StatusOk;
}

}  // namespace qfx::wht

#endif
