// Constants of the Walsh-Hadamard transform: the scale values per order and
// element type, and the work-area sizes in bytes.
#ifndef QFX_WHT_TABLES_H
#define QFX_WHT_TABLES_H

#include <cstdint>

namespace qfx::wht {

constexpr int kMinOrder = 1;
constexpr int kMaxOrder = 13;

// 1/sqrt(N), N = 2^K, indexed by K. Even orders are exact powers of two.
// For odd orders the double value is 1 divided by the double nearest to
// sqrt(N), rounded to double (one unit in the last place below the double
// nearest to 1/sqrt(N)); the float value is the float nearest to 1/sqrt(N).
// Each further two orders halve the value exactly.
constexpr double kInvSqrtN64f[kMaxOrder + 1] = {
    1.0,                   // (unused)
    0.7071067811865475,    // K = 1
    0.5,                   // K = 2
    0.35355339059327373,   // K = 3
    0.25,                  // K = 4
    0.17677669529663687,   // K = 5
    0.125,                 // K = 6
    0.08838834764831843,   // K = 7
    0.0625,                // K = 8
    0.044194173824159216,  // K = 9
    0.03125,               // K = 10
    0.022097086912079608,  // K = 11
    0.015625,              // K = 12
    0.011048543456039804,  // K = 13
};
constexpr float kInvSqrtN32f[kMaxOrder + 1] = {
    1.0f,          // (unused)
    0.70710677f,   // K = 1
    0.5f,          // K = 2
    0.35355338f,   // K = 3
    0.25f,         // K = 4
    0.17677669f,   // K = 5
    0.125f,        // K = 6
    0.088388346f,  // K = 7
    0.0625f,       // K = 8
    0.044194173f,  // K = 9
    0.03125f,      // K = 10
    0.022097087f,  // K = 11
    0.015625f,     // K = 12
    0.011048543f,  // K = 13
};

template <class T>
constexpr T inv_sqrt_n(int k);
template <>
constexpr float inv_sqrt_n<float>(int k) { return kInvSqrtN32f[k]; }
template <>
constexpr double inv_sqrt_n<double>(int k) { return kInvSqrtN64f[k]; }

// 1/N, exact.
template <class T>
constexpr T inv_n(int k) {
  T v = 1;
  for (int i = 0; i < k; ++i) v /= 2;
  return v;
}

// Bytes of work area per order (index K). Orders 1 to 7 use none; orders 8
// to 10 (and 11 in single precision) hold N elements; the three-pass orders
// hold N elements and one outer block of scratch behind them.
constexpr int32_t kWorkBytes32f[kMaxOrder + 1] = {0, 0, 0, 0, 0, 0, 0, 0, 1024, 2048, 4096, 8192, 18432, 34816};
constexpr int32_t kWorkBytes64f[kMaxOrder + 1] = {0, 0, 0, 0, 0, 0, 0, 0, 2048, 4096, 8192, 18432, 34816, 73728};

template <class T>
constexpr int32_t work_bytes(int k) {
  return sizeof(T) == 4 ? kWorkBytes32f[k] : kWorkBytes64f[k];
}

}  // namespace qfx::wht

#endif
