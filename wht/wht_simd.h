// Vector building blocks of the Walsh-Hadamard kernels: the 16-byte vector
// of four floats or two doubles, the butterfly, the lane rearrangements, the
// two ways the kernels reach src and dst, and compile-time unrolling.
//
// Every value goes through exactly the sums and differences of the span-order
// transform; these helpers only decide which values travel together in one
// register, so they change no result bit.
#ifndef QFX_WHT_SIMD_H
#define QFX_WHT_SIMD_H

#include <emmintrin.h>
#include <pmmintrin.h>
#include <xmmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "op_count.h"

#define QFX_WHT_INLINE inline __attribute__((always_inline))
// For lambdas handed to unroll(): they are expanded in place, never called.
#define QFX_WHT_LAMBDA __attribute__((always_inline))

namespace qfx::wht {

// ------------------------------------------------------------ unrolling
template <std::size_t I>
using Index = std::integral_constant<std::size_t, I>;

template <class F, std::size_t... I>
QFX_WHT_INLINE void unroll_seq(F&& f, std::index_sequence<I...>) {
  (f(Index<I>{}), ...);
}

// Calls f(Index<0>), ..., f(Index<Count-1>) as straight-line code.
template <std::size_t Count, class F>
QFX_WHT_INLINE void unroll(F&& f) {
  unroll_seq(f, std::make_index_sequence<Count>{});
}

// ------------------------------------------------------------ vector types
template <class T>
struct VecOf;
template <>
struct VecOf<float> {
  using type = __m128;
  static constexpr int lanes = 4;
};
template <>
struct VecOf<double> {
  using type = __m128d;
  static constexpr int lanes = 2;
};
template <class T>
using Vec = typename VecOf<T>::type;
template <class T>
constexpr int kLanes = VecOf<T>::lanes;

QFX_WHT_INLINE __m128 vadd(__m128 a, __m128 b) { QFX_COUNT(adds, 1); return _mm_add_ps(a, b); }
QFX_WHT_INLINE __m128 vsub(__m128 a, __m128 b) { QFX_COUNT(adds, 1); return _mm_sub_ps(a, b); }
QFX_WHT_INLINE __m128 vmul(__m128 a, __m128 b) { QFX_COUNT(muls, 1); return _mm_mul_ps(a, b); }
QFX_WHT_INLINE __m128d vadd(__m128d a, __m128d b) { QFX_COUNT(adds, 1); return _mm_add_pd(a, b); }
QFX_WHT_INLINE __m128d vsub(__m128d a, __m128d b) { QFX_COUNT(adds, 1); return _mm_sub_pd(a, b); }
QFX_WHT_INLINE __m128d vmul(__m128d a, __m128d b) { QFX_COUNT(muls, 1); return _mm_mul_pd(a, b); }

QFX_WHT_INLINE __m128 broadcast(float s) { return _mm_set1_ps(s); }
QFX_WHT_INLINE __m128d broadcast(double s) { return _mm_set1_pd(s); }

// The butterfly: lower index gets u + v, upper index u - v (lower minus upper).
template <class V>
QFX_WHT_INLINE void butterfly(V& lo, V& hi) {
  const V u = lo;
  lo = vadd(u, hi);
  hi = vsub(u, hi);
}

// Scalar butterfly, same rule.
template <class T>
QFX_WHT_INLINE void butterfly_scalar(T& lo, T& hi) {
  const T u = lo;
  QFX_COUNT(adds, 2);
  lo = u + hi;
  hi = u - hi;
}

// ------------------------------------------------------------ lane rearrangements
// 4 x 4 transpose: afterwards lane j of r_i holds what lane i of r_j held.
QFX_WHT_INLINE void transpose4(__m128& r0, __m128& r1, __m128& r2, __m128& r3) {
  QFX_COUNT(shuffles, 8);
  _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
}

// 2 x 2 transpose: (a0, a1), (b0, b1) -> (a0, b0), (a1, b1).
QFX_WHT_INLINE void transpose2(__m128d& a, __m128d& b) {
  QFX_COUNT(shuffles, 2);
  const __m128d lo = _mm_unpacklo_pd(a, b);
  const __m128d hi = _mm_unpackhi_pd(a, b);
  a = lo;
  b = hi;
}

// ------------------------------------------------------------ memory access
// Element accesses go through memcpy so that any byte address is valid.
template <class T>
QFX_WHT_INLINE T load_scalar(const T* p) {
  T v;
  QFX_COUNT(loads, 1);
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <class T>
QFX_WHT_INLINE void store_scalar(T* p, T v) {
  QFX_COUNT(stores, 1);
  std::memcpy(p, &v, sizeof v);
}

// The fast path: src and dst on 16-byte boundaries, aligned 16-byte accesses.
struct AlignedPath {
  static QFX_WHT_INLINE __m128 load(const float* p) { QFX_COUNT(loads, 1); return _mm_load_ps(p); }
  static QFX_WHT_INLINE void store(float* p, __m128 v) { QFX_COUNT(stores, 1); _mm_store_ps(p, v); }
  static QFX_WHT_INLINE __m128d load(const double* p) { QFX_COUNT(loads, 1); return _mm_load_pd(p); }
  static QFX_WHT_INLINE void store(double* p, __m128d v) { QFX_COUNT(stores, 1); _mm_store_pd(p, v); }
};

// The unaligned path: single precision uses unaligned 16-byte accesses;
// double precision moves each vector as two 8-byte halves, low element first.
struct UnalignedPath {
  static QFX_WHT_INLINE __m128 load(const float* p) { QFX_COUNT(loads, 1); return _mm_loadu_ps(p); }
  static QFX_WHT_INLINE void store(float* p, __m128 v) { QFX_COUNT(stores, 1); _mm_storeu_ps(p, v); }
  static QFX_WHT_INLINE __m128d load(const double* p) {
    QFX_COUNT(loads, 1);
    const __m128d lo = _mm_set_sd(load_scalar(p));
    return _mm_loadh_pd(lo, p + 1);
  }
  static QFX_WHT_INLINE void store(double* p, __m128d v) {
    store_scalar(p, _mm_cvtsd_f64(v));
    QFX_COUNT(shuffles, 1);
    store_scalar(p + 1, _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)));
  }
};

// The work area of orders 8 to 13 is always on a 16-byte boundary, on both paths.
using WorkPath = AlignedPath;

// ------------------------------------------------------------ span stages on held vectors
// v holds M vectors; vector i meets vector i + D (D a power of two) as the
// lower operand of a butterfly when (i & D) == 0.
template <std::size_t D, std::size_t M, class V>
QFX_WHT_INLINE void span(V* v) {
  static_assert(D > 0 && (D & (D - 1)) == 0 && D < M, "vector distance");
  unroll<M>([&](auto i) QFX_WHT_LAMBDA {
    if constexpr ((i & D) == 0) butterfly(v[i], v[i + D]);
  });
}

// Two consecutive spans as one step over four vectors at distances 0, D, 2D
// and 3D: their butterflies of distance D, then those of distance 2D.
template <std::size_t D, std::size_t M, class V>
QFX_WHT_INLINE void span_pair(V* v) {
  static_assert(D > 0 && (D & (D - 1)) == 0 && 2 * D < M, "vector distance");
  unroll<M>([&](auto i) QFX_WHT_LAMBDA {
    if constexpr ((i & D) == 0 && (i & (2 * D)) == 0) {
      butterfly(v[i], v[i + D]);
      butterfly(v[i + 2 * D], v[i + 3 * D]);
      butterfly(v[i], v[i + 2 * D]);
      butterfly(v[i + D], v[i + 3 * D]);
    }
  });
}

// A step of a pass: one span, or two consecutive spans, given as the
// distance between held vectors.
template <std::size_t D>
struct Step {
  template <std::size_t M, class V>
  static QFX_WHT_INLINE void run(V* v) { span<D, M>(v); }
};
template <std::size_t D>
struct StepPair {
  template <std::size_t M, class V>
  static QFX_WHT_INLINE void run(V* v) { span_pair<D, M>(v); }
};
template <class... S>
struct Steps {
  template <std::size_t M, class V>
  static QFX_WHT_INLINE void run(V* v) { (S::template run<M>(v), ...); }
};

// ------------------------------------------------------------ transposed groups of eight (32f)
// Eight natural vectors V0..V7 of 32 consecutive elements: after
// to_columns, t[j] lane l holds element 8l + j, so each lane carries one group
// of eight consecutive elements. The groups (V0, V2, V4, V6) and
// (V1, V3, V5, V7) are transposed as 4 x 4 matrices.
QFX_WHT_INLINE void to_columns8(const __m128* v, __m128 (&t)[8]) {
  t[0] = v[0]; t[1] = v[2]; t[2] = v[4]; t[3] = v[6];
  t[4] = v[1]; t[5] = v[3]; t[6] = v[5]; t[7] = v[7];
  transpose4(t[0], t[1], t[2], t[3]);
  transpose4(t[4], t[5], t[6], t[7]);
}
QFX_WHT_INLINE void from_columns8(__m128 (&t)[8], __m128* v) {
  transpose4(t[0], t[1], t[2], t[3]);
  transpose4(t[4], t[5], t[6], t[7]);
  v[0] = t[0]; v[2] = t[1]; v[4] = t[2]; v[6] = t[3];
  v[1] = t[4]; v[3] = t[5]; v[5] = t[6]; v[7] = t[7];
}

// Spans 1, 2 and 4 of a 32-element sub-block held as eight natural vectors:
// steps {1,2} and {4} between the transposed vectors.
QFX_WHT_INLINE void spans_1_to_4(__m128* v) {
  __m128 t[8];
  to_columns8(v, t);
  span_pair<1, 8>(t);
  span<4, 8>(t);
  from_columns8(t, v);
}

// Span 1 of two-lane vectors: each pair (V2q, V2q+1) = (e0, e1), (e2, e3) is
// rearranged to (e0, e2), (e1, e3), the butterfly runs between them, and
// the pair is rearranged back.
template <std::size_t M>
QFX_WHT_INLINE void span1_two_lane(__m128d* v) {
  unroll<M / 2>([&](auto q) QFX_WHT_LAMBDA {
    __m128d a = v[2 * q], b = v[2 * q + 1];
    transpose2(a, b);
    butterfly(a, b);
    transpose2(a, b);
    v[2 * q] = a;
    v[2 * q + 1] = b;
  });
}

}  // namespace qfx::wht

#endif
