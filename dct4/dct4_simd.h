// Thin wrappers over the SSE vectors that the DCT-IV stages run on: four
// single-precision lanes or two double-precision lanes, one column per lane.
// Every operation is one rounded IEEE operation per lane.
#ifndef QFX_DCT4_SIMD_H
#define QFX_DCT4_SIMD_H

#include <emmintrin.h>
#include <pmmintrin.h>
#include <xmmintrin.h>

#include "op_count.h"

// Gives templated stages one set of static operations under the same names for float and double,
// so the element type alone picks the register type and lane count. Data comes in through a load
// form, passes through the arithmetic and leaves through a store form; the desc forms serve
// indices that run downwards. No state is held here, and each QFX_COUNT tally is per vector, not
// per lane.
#define QFX_INLINE inline __attribute__((always_inline))
#define QFX_INLINE_LAMBDA __attribute__((always_inline))

namespace qfx::dct4 {

// Declared without a body, so an element type other than the two specialised below fails to
// compile.
template <class T> struct Simd;

template <> struct Simd<float> {
  using V = __m128;
  static constexpr int lanes = 4;
  static QFX_INLINE V add(V a, V b) { QFX_COUNT(adds, 1); return _mm_add_ps(a, b); }
  // Subtractions are tallied under adds, so that count covers both.
  static QFX_INLINE V sub(V a, V b) { QFX_COUNT(adds, 1); return _mm_sub_ps(a, b); }
  static QFX_INLINE V mul(V a, V b) { QFX_COUNT(muls, 1); return _mm_mul_ps(a, b); }
  static QFX_INLINE V splat(float x) { return _mm_set1_ps(x); }
  static QFX_INLINE V zero() { return _mm_setzero_ps(); }
  // p must be 16-byte aligned, as for store and stream; loadu and storeu lift that rule.
  static QFX_INLINE V load(const float* p) { QFX_COUNT(loads, 1); return _mm_load_ps(p); }
  static QFX_INLINE void store(float* p, V v) { QFX_COUNT(stores, 1); _mm_store_ps(p, v); }
  static QFX_INLINE V loadu(const float* p) { QFX_COUNT(loads, 1); return _mm_loadu_ps(p); }
  static QFX_INLINE void storeu(float* p, V v) { QFX_COUNT(stores, 1); _mm_storeu_ps(p, v); }
  // Non-temporal store: it bypasses the cache and is weakly ordered, so an sfence is needed before
  // another thread relies on the data.
  static QFX_INLINE void stream(float* p, V v) { QFX_COUNT(stores, 1); _mm_stream_ps(p, v); }
  // Lane l takes p[-l]: lanes - 1 elements before p up to p, descending.
  static QFX_INLINE V loadu_desc(const float* p) {
    QFX_COUNT(loads, 1), QFX_COUNT(shuffles, 1);
    // With p = a + 7 this reads a[4..7] and yields (a[7], a[6], a[5], a[4]).
    return _mm_shuffle_ps(_mm_loadu_ps(p - 3), _mm_loadu_ps(p - 3), _MM_SHUFFLE(0, 1, 2, 3));
  }
  // The lanes in reverse order.
  static QFX_INLINE V reverse(V v) { QFX_COUNT(shuffles, 1); return _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 1, 2, 3)); }
  // Stores lane l at p[-l].
  static QFX_INLINE void storeu_desc(float* p, V v) {
    QFX_COUNT(stores, 1), QFX_COUNT(shuffles, 1);
    // Reversal is its own inverse, so the shuffle of loadu_desc also restores ascending memory
    // order.
    _mm_storeu_ps(p - 3, _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 1, 2, 3)));
  }
};

template <> struct Simd<double> {
  using V = __m128d;
  static constexpr int lanes = 2;
  static QFX_INLINE V add(V a, V b) { QFX_COUNT(adds, 1); return _mm_add_pd(a, b); }
  static QFX_INLINE V sub(V a, V b) { QFX_COUNT(adds, 1); return _mm_sub_pd(a, b); }
  static QFX_INLINE V mul(V a, V b) { QFX_COUNT(muls, 1); return _mm_mul_pd(a, b); }
  static QFX_INLINE V splat(double x) { return _mm_set1_pd(x); }
  static QFX_INLINE V zero() { return _mm_setzero_pd(); }
  static QFX_INLINE V load(const double* p) { QFX_COUNT(loads, 1); return _mm_load_pd(p); }
  static QFX_INLINE void store(double* p, V v) { QFX_COUNT(stores, 1); _mm_store_pd(p, v); }
  static QFX_INLINE V loadu(const double* p) { QFX_COUNT(loads, 1); return _mm_loadu_pd(p); }
  static QFX_INLINE void storeu(double* p, V v) { QFX_COUNT(stores, 1); _mm_storeu_pd(p, v); }
  static QFX_INLINE void stream(double* p, V v) { QFX_COUNT(stores, 1); _mm_stream_pd(p, v); }
  static QFX_INLINE V loadu_desc(const double* p) {
    QFX_COUNT(loads, 1), QFX_COUNT(shuffles, 1);
    V x = _mm_loadu_pd(p - 1);
    // Mask 1 puts the high element of x in lane 0 and the low one in lane 1, giving (p[0], p[-1]).
    return _mm_shuffle_pd(x, x, 1);
  }
  static QFX_INLINE V reverse(V v) { QFX_COUNT(shuffles, 1); return _mm_shuffle_pd(v, v, 1); }
  static QFX_INLINE void storeu_desc(double* p, V v) { QFX_COUNT(stores, 1), QFX_COUNT(shuffles, 1); _mm_storeu_pd(p - 1, _mm_shuffle_pd(v, v, 1)); }
};

}  // namespace qfx::dct4

#endif
