// Comparisons of floating-point results by their bits, and scalars of 4
// (float) or 8 (double) bytes read and written through raw memory.
#ifndef QFX_TEST_BITS_H
#define QFX_TEST_BITS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ios>
#include <vector>

namespace qfxtest {

// The same bits: tells +0 from -0 and one NaN payload from another.
template <class T>
bool same_bits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// +0.0 (a zero whose sign bit is clear).
template <class T>
bool positive_zero(T v) {
  return v == 0 && !std::signbit(v);
}

// The same bits, except that any NaN matches a NaN: which payload an
// operation passes on depends on operand order, which the compiler may swap
// in commutative operations.
template <class T>
bool same_value(T want, T got) {
  if (std::isnan(want)) return std::isnan(got);
  return same_bits(want, got);
}

// A float (4 bytes) or a double (8 bytes) at p, as a double.
inline double load_scalar(const void* p, int scalar_bytes) {
  if (scalar_bytes == 4) {
    float f;
    std::memcpy(&f, p, 4);
    return f;
  }
  double d;
  std::memcpy(&d, p, 8);
  return d;
}

// Stores v at p as a float (4 bytes, rounded) or a double (8 bytes).
inline void store_scalar(void* p, int scalar_bytes, double v) {
  if (scalar_bytes == 4) {
    const float f = static_cast<float>(v);
    std::memcpy(p, &f, 4);
  } else {
    std::memcpy(p, &v, 8);
  }
}

// same_value on two scalars of 4 or 8 bytes in memory.
inline bool same_scalar(const void* want, const void* got, int scalar_bytes) {
  if (scalar_bytes == 4) {
    float w, g;
    std::memcpy(&w, want, 4);
    std::memcpy(&g, got, 4);
    return same_value(w, g);
  }
  double w, g;
  std::memcpy(&w, want, 8);
  std::memcpy(&g, got, 8);
  return same_value(w, g);
}

// Every element equal by same_value.
template <class T>
::testing::AssertionResult bits_equal(const std::vector<T>& want, const std::vector<T>& got) {
  if (want.size() != got.size()) return ::testing::AssertionFailure() << "sizes differ";
  size_t bad = 0, first = want.size();
  for (size_t i = 0; i < want.size(); ++i) {
    if (!same_value(want[i], got[i])) {
      if (bad++ == 0) first = i;
    }
  }
  if (bad == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << bad << " of " << want.size() << " elements differ; first at " << first
                                       << ": expected " << std::hexfloat << want[first] << ", got " << got[first];
}

}  // namespace qfxtest

#endif
