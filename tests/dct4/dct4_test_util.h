// Shared helpers of the DCT-IV tests: the exported functions by precision,
// a reader of the plan block by the documented word positions (references are
// 32-bit byte offsets from the block start), and extended-precision
// references.
#ifndef QFX_DCT4_TEST_UTIL_H
#define QFX_DCT4_TEST_UTIL_H

#include <quadmath.h>
#include <stdint.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "qfxsyn.h"

namespace dct4test {

template <class T> struct Api;
template <> struct Api<float> {
  using Plan = QfxDCT4Spec_32f;
  static constexpr const char* name = "32f";
  static constexpr int32_t maxLog = 26;
  static constexpr int v = 4;
  static QfxStatus size(int32_t l, int32_t* s) { return qfxsDCT4GetSize_32f(l, s); }
  static QfxStatus init(Plan** p, int32_t l, Qfx8u* b) { return qfxsDCT4Init_32f(p, l, b); }
  static QfxStatus alloc(Plan** p, int32_t l) { return qfxsDCT4InitAlloc_32f(p, l); }
  static QfxStatus run(const float* s, float* d, Plan* p) { return qfxsDCT4_32f(s, d, p); }
  static QfxStatus release(Plan* p) { return qfxsDCT4Free_32f(p); }
};
template <> struct Api<double> {
  using Plan = QfxDCT4Spec_64f;
  static constexpr const char* name = "64f";
  static constexpr int32_t maxLog = 25;
  static constexpr int v = 2;
  static QfxStatus size(int32_t l, int32_t* s) { return qfxsDCT4GetSize_64f(l, s); }
  static QfxStatus init(Plan** p, int32_t l, Qfx8u* b) { return qfxsDCT4Init_64f(p, l, b); }
  static QfxStatus alloc(Plan** p, int32_t l) { return qfxsDCT4InitAlloc_64f(p, l); }
  static QfxStatus run(const double* s, double* d, Plan* p) { return qfxsDCT4_64f(s, d, p); }
  static QfxStatus release(Plan* p) { return qfxsDCT4Free_64f(p); }
};

// Word positions of the node records (after the four header words destroy,
// size, operation, arena).
namespace w {
constexpr int kArena = 3;
// top node
constexpr int kChildren = 4, kStage2 = 5, kStage1 = 6, kWork = 7, kKind = 8, kColumns = 9, kLength = 10;
// CombineStage / SubStage
constexpr int kStageSlot = 5, kStageTable = 6, kStagePlanned = 7;
// CombineKernel
constexpr int kKernelTable = 5, kKernelVariant = 6;
// SubLoop, SplitLoop
constexpr int kLoopSlot = 5, kLoopVariant = 7;
// SubSplit
constexpr int kSplitCombineSlot = 5, kSplitLoopSlot = 6, kSplitWork = 7, kSplitPlanned = 8, kSplitSize = 9,
              kSplitRadix = 10;
// SplitCombine
constexpr int kCombineTable = 5, kCombineVariant = 6;
}  // namespace w

// A plan built in caller memory, read through its block.
struct BlockView {
  unsigned char* base;
  uint32_t word(uint32_t record, int i) const {
    uint32_t x;
    std::memcpy(&x, base + record + 4 * i, 4);
    return x;
  }
  void set(uint32_t record, int i, uint32_t x) { std::memcpy(base + record + 4 * i, &x, 4); }
  uint32_t top() const { return word(0, 0); }
  // First item of the list whose head is at `head`.
  uint32_t first(uint32_t head) const { return word(head, 0); }
  template <class T>
  T* at(uint32_t off) const { return reinterpret_cast<T*>(base + off); }
};

inline uint32_t plan_offset(const void* block, const void* plan) {
  return static_cast<uint32_t>(static_cast<const unsigned char*>(plan) - static_cast<const unsigned char*>(block));
}

// Expected arena start for a block at `b`: B rounded down to 32, plus 64.
inline uint32_t arena_start(const void* b) {
  uintptr_t a = reinterpret_cast<uintptr_t>(b);
  return static_cast<uint32_t>(((a & ~static_cast<uintptr_t>(31)) + 64) - a);
}

// Bytes on a 32-byte boundary (or at a chosen offset past one), owned.
class AlignedBuffer {
 public:
  AlignedBuffer() = default;
  explicit AlignedBuffer(size_t bytes, size_t offset = 0) : raw_(bytes + 32 + offset) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(raw_.data());
    p_ = raw_.data() + (32 - a % 32) % 32 + offset;
  }
  unsigned char* get() const { return p_; }

 private:
  std::vector<unsigned char> raw_;
  unsigned char* p_ = nullptr;
};

template <class T>
std::vector<T> random_signal(int n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<T> x(n);
  for (auto& v : x) v = static_cast<T>(u(g));
  return x;
}

// cos and sin of pi*k/d in quad precision rounded to T (correctly rounded in
// all but astronomically rare cases).
inline __float128 quad_pi() { return acosq(static_cast<__float128>(-1)); }
template <class T>
T cos_pi_frac(long k, long d) {
  return static_cast<T>(cosq(quad_pi() * static_cast<__float128>(k) / static_cast<__float128>(d)));
}
template <class T>
T sin_pi_frac(long k, long d) {
  return static_cast<T>(sinq(quad_pi() * static_cast<__float128>(k) / static_cast<__float128>(d)));
}

// The plan's sine and cosine of pi*x: the product with the double nearest pi,
// the double sine or cosine, rounded to T.
template <class T>
T cos_pi_plan(T x) { return static_cast<T>(std::cos(static_cast<double>(x) * 3.141592653589793)); }
template <class T>
T sin_pi_plan(T x) { return static_cast<T>(std::sin(static_cast<double>(x) * 3.141592653589793)); }

// y[k] = sum_n x[n] cos(pi (2n+1)(2k+1) / (4N)) in long double, angles reduced
// exactly as integers modulo 8N.
template <class T>
std::vector<long double> direct_dct4(const std::vector<T>& x) {
  const long n = static_cast<long>(x.size());
  std::vector<long double> c(8 * n);
  for (long j = 0; j < 8 * n; ++j) c[j] = cosl(3.14159265358979323846264338327950288L * j / (4.0L * n));
  std::vector<long double> y(n, 0.0L);
  for (long k = 0; k < n; ++k)
    for (long i = 0; i < n; ++i) y[k] += x[i] * c[((2 * i + 1) * (2 * k + 1)) % (8 * n)];
  return y;
}

template <class T>
bool same_bits(T a, T b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

}  // namespace dct4test

#endif
