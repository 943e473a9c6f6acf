// Shared pieces of the Walsh-Hadamard tests: the kernels by order and type,
// a plain scalar span-order reference, test inputs, and byte buffers placed
// at chosen offsets from a 16-byte boundary. Bit comparisons come from
// tests/support/bits.h, the scale of each flag from tests/support/scale.h.
#ifndef QFX_TEST_WHT_UTIL_H
#define QFX_TEST_WHT_UTIL_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "buffers.h"
#include "qfxsyn.h"
#include "scale.h"

namespace whttest {

using qfxtest::bits_equal;
using qfxtest::same_value;

constexpr int kMinOrder = 1;
constexpr int kMaxOrder = 13;

template <class T>
using Kernel = QfxStatus(QFXSYN_CALL*)(const T*, T*, int32_t, Qfx8u*);
using SizeQuery = QfxStatus(QFXSYN_CALL*)(int32_t, int32_t*);

template <class T>
struct Api;
template <>
struct Api<float> {
  static constexpr const char* name = "32f";
  static Kernel<float> kernel(int order) {
    static const Kernel<float> k[] = {nullptr,        qfxsWHT_1_32f,  qfxsWHT_2_32f,  qfxsWHT_3_32f,  qfxsWHT_4_32f,
                                      qfxsWHT_5_32f,  qfxsWHT_6_32f,  qfxsWHT_7_32f,  qfxsWHT_8_32f,  qfxsWHT_9_32f,
                                      qfxsWHT_10_32f, qfxsWHT_11_32f, qfxsWHT_12_32f, qfxsWHT_13_32f};
    return k[order];
  }
  static constexpr SizeQuery size_query = qfxsWHTGetBufferSize_32f;
};
template <>
struct Api<double> {
  static constexpr const char* name = "64f";
  static Kernel<double> kernel(int order) {
    static const Kernel<double> k[] = {nullptr,        qfxsWHT_1_64f,  qfxsWHT_2_64f,  qfxsWHT_3_64f,  qfxsWHT_4_64f,
                                       qfxsWHT_5_64f,  qfxsWHT_6_64f,  qfxsWHT_7_64f,  qfxsWHT_8_64f,  qfxsWHT_9_64f,
                                       qfxsWHT_10_64f, qfxsWHT_11_64f, qfxsWHT_12_64f, qfxsWHT_13_64f};
    return k[order];
  }
  static constexpr SizeQuery size_query = qfxsWHTGetBufferSize_64f;
};

// Work-area bytes per order, as the library documents them.
inline int32_t documented_work_bytes(bool single, int order) {
  static const int32_t b32[] = {0, 0, 0, 0, 0, 0, 0, 0, 1024, 2048, 4096, 8192, 18432, 34816};
  static const int32_t b64[] = {0, 0, 0, 0, 0, 0, 0, 0, 2048, 4096, 8192, 18432, 34816, 73728};
  return single ? b32[order] : b64[order];
}
template <class T>
int32_t work_bytes(int order) {
  return documented_work_bytes(sizeof(T) == 4, order);
}

// ------------------------------------------------------------ reference
// The scale factor of a flag: the transform is undirected, so 1 for flag 8,
// 1/N for flags 1 and 2, for flag 4 the double quotient 1 / sqrt(N)
// (rounded to float in single precision).
template <class T>
T reference_scale(int order, int32_t flag) {
  return qfxtest::stored_scale<T>(qfxtest::ScaleFamily::Undirected, flag, 1L << order);
}

// The spans 1, 2, 4, ... below `limit` in this order, each sum and
// difference in T, the difference lower minus upper.
template <class T>
std::vector<T> spans_below(std::vector<T> y, size_t limit) {
  for (size_t h = 1; h < limit; h *= 2)
    for (size_t j = 0; j < y.size(); ++j)
      if (!(j & h)) {
        const T u = y[j], v = y[j + h];
        y[j] = u + v;
        y[j + h] = u - v;
      }
  return y;
}

// Spans 1, 2, 4, ..., N/2 in this order; then one product with s per element.
template <class T>
std::vector<T> reference_wht(const std::vector<T>& x, int order, int32_t flag) {
  std::vector<T> y = spans_below(x, x.size());
  const T s = reference_scale<T>(order, flag);
  for (T& e : y) e = e * s;
  return y;
}

// ------------------------------------------------------------ inputs
enum class Pattern { Wide, SignedZeros, Cancelling, Specials };
inline const char* pattern_name(Pattern p) {
  switch (p) {
    case Pattern::Wide: return "wide";
    case Pattern::SignedZeros: return "signed-zeros";
    case Pattern::Cancelling: return "cancelling";
    case Pattern::Specials: return "specials";
  }
  return "?";
}
constexpr Pattern kPatterns[] = {Pattern::Wide, Pattern::SignedZeros, Pattern::Cancelling, Pattern::Specials};

// Wide: random magnitudes over many binades, some signed zeros and
// subnormals. SignedZeros: only +0 and -0. Cancelling: pairs that cancel
// exactly and huge values next to small ones, so that the rounding of every
// stage shows. Specials: finite values and two infinities, so that some
// outputs are infinite and others NaN.
template <class T>
std::vector<T> make_input(size_t n, Pattern p, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(1.0, 2.0);
  std::uniform_int_distribution<int> coin(0, 1);
  std::uniform_int_distribution<int> pick(0, 99);
  const int digits = std::numeric_limits<T>::digits;
  std::uniform_int_distribution<int> binade(-digits, digits);
  auto signed_unit = [&] { return (coin(rng) ? -1.0 : 1.0) * unit(rng); };
  std::vector<T> x(n);
  for (size_t i = 0; i < n; ++i) {
    const int r = pick(rng);
    switch (p) {
      case Pattern::Wide:
        if (r < 5) x[i] = coin(rng) ? T(-0.0) : T(0.0);
        else if (r < 8) x[i] = static_cast<T>(signed_unit()) * std::numeric_limits<T>::denorm_min() * T(1 + r);
        else x[i] = static_cast<T>(std::ldexp(signed_unit(), binade(rng)));
        break;
      case Pattern::SignedZeros:
        x[i] = coin(rng) ? T(-0.0) : T(0.0);
        break;
      case Pattern::Cancelling:
        if (i % 2 == 1 && r < 50) x[i] = -x[i - 1];
        else if (r < 20) x[i] = static_cast<T>(std::ldexp(signed_unit(), digits));
        else if (r < 30) x[i] = coin(rng) ? T(-0.0) : T(0.0);
        else x[i] = static_cast<T>(std::ldexp(signed_unit(), binade(rng) / 4));
        break;
      case Pattern::Specials:
        x[i] = static_cast<T>(signed_unit());
        break;
    }
  }
  if (p == Pattern::Specials) {
    std::uniform_int_distribution<size_t> where(0, n - 1);
    for (int k = 0; k < 2; ++k) x[where(rng)] = (coin(rng) ? -1 : 1) * std::numeric_limits<T>::infinity();
  }
  return x;
}

// ------------------------------------------------------------ placed buffers
// A block of bytes whose element area starts `offset` bytes past a 16-byte
// boundary, with 64 guard bytes of a known value before and after it.
class Placed : public qfxtest::AlignedBytes {
 public:
  static constexpr size_t kGuard = 64;
  static constexpr unsigned char kFill = 0xA5;

  Placed(size_t bytes, size_t offset) : AlignedBytes(bytes, offset, 16, kGuard, kFill) {}
};

}  // namespace whttest

#endif
