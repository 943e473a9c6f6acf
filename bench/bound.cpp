#include "bound.h"

#include <emmintrin.h>
#include <xmmintrin.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace qfxbench {
namespace {

// Runs `body(iterations)` a few times and returns the best instructions per
// ns, `per_iteration` instructions of the measured kind in each iteration.
template <class Body>
double rate(Body body, double per_iteration) {
  const long iterations = 200000;
  double best = 0;
  for (int rep = 0; rep < 5; ++rep) {
    const auto t0 = std::chrono::steady_clock::now();
    body(iterations);
    const auto t1 = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(t1 - t0).count();
    best = std::max(best, per_iteration * iterations / ns);
  }
  return best;
}

// Keeps a value alive without letting the compiler fold the loop away.
template <class V>
void keep(V v) {
  asm volatile("" : : "x"(v));
}

}  // namespace

Rates calibrate() {
  Rates r;
  r.add = rate(
      [](long n) {
        __m128 a0 = _mm_set1_ps(1), a1 = a0, a2 = a0, a3 = a0, a4 = a0, a5 = a0, a6 = a0, a7 = a0;
        const __m128 c = _mm_set1_ps(0.0f);
        for (long i = 0; i < n; ++i) {
          a0 = _mm_add_ps(a0, c); a1 = _mm_add_ps(a1, c); a2 = _mm_add_ps(a2, c); a3 = _mm_add_ps(a3, c);
          a4 = _mm_add_ps(a4, c); a5 = _mm_add_ps(a5, c); a6 = _mm_add_ps(a6, c); a7 = _mm_add_ps(a7, c);
          asm volatile("" : "+x"(a0), "+x"(a1), "+x"(a2), "+x"(a3), "+x"(a4), "+x"(a5), "+x"(a6), "+x"(a7));
        }
        keep(_mm_add_ps(_mm_add_ps(a0, a1), _mm_add_ps(a6, a7)));
      },
      8);
  r.mul = rate(
      [](long n) {
        __m128 a0 = _mm_set1_ps(1), a1 = a0, a2 = a0, a3 = a0, a4 = a0, a5 = a0, a6 = a0, a7 = a0;
        const __m128 c = _mm_set1_ps(1.0000001f);  // not 1, which the compiler may fold away
        for (long i = 0; i < n; ++i) {
          a0 = _mm_mul_ps(a0, c); a1 = _mm_mul_ps(a1, c); a2 = _mm_mul_ps(a2, c); a3 = _mm_mul_ps(a3, c);
          a4 = _mm_mul_ps(a4, c); a5 = _mm_mul_ps(a5, c); a6 = _mm_mul_ps(a6, c); a7 = _mm_mul_ps(a7, c);
          asm volatile("" : "+x"(a0), "+x"(a1), "+x"(a2), "+x"(a3), "+x"(a4), "+x"(a5), "+x"(a6), "+x"(a7));
        }
        keep(_mm_add_ps(_mm_add_ps(a0, a1), _mm_add_ps(a6, a7)));
      },
      8);
  r.shuffle = rate(
      [](long n) {
        __m128 a0 = _mm_set1_ps(1), a1 = a0, a2 = a0, a3 = a0, a4 = a0, a5 = a0, a6 = a0, a7 = a0;
        for (long i = 0; i < n; ++i) {
          a0 = _mm_shuffle_ps(a0, a0, 0x1b); a1 = _mm_shuffle_ps(a1, a1, 0x1b);
          a2 = _mm_shuffle_ps(a2, a2, 0x1b); a3 = _mm_shuffle_ps(a3, a3, 0x1b);
          a4 = _mm_shuffle_ps(a4, a4, 0x1b); a5 = _mm_shuffle_ps(a5, a5, 0x1b);
          a6 = _mm_shuffle_ps(a6, a6, 0x1b); a7 = _mm_shuffle_ps(a7, a7, 0x1b);
          asm volatile("" : "+x"(a0), "+x"(a1), "+x"(a2), "+x"(a3), "+x"(a4), "+x"(a5), "+x"(a6), "+x"(a7));
        }
        keep(_mm_add_ps(_mm_add_ps(a0, a1), _mm_add_ps(a6, a7)));
      },
      8);
  alignas(16) static float buf[64 * 4];
  r.load = rate(
      [](long n) {
        for (long i = 0; i < n; ++i) {
          const float* p = buf + (i & 7) * 32;
          __m128 a0 = _mm_load_ps(p), a1 = _mm_load_ps(p + 4), a2 = _mm_load_ps(p + 8), a3 = _mm_load_ps(p + 12),
                 a4 = _mm_load_ps(p + 16), a5 = _mm_load_ps(p + 20), a6 = _mm_load_ps(p + 24),
                 a7 = _mm_load_ps(p + 28);
          asm volatile("" : : "x"(a0), "x"(a1), "x"(a2), "x"(a3), "x"(a4), "x"(a5), "x"(a6), "x"(a7));
        }
      },
      8);
  r.store = rate(
      [](long n) {
        const __m128 v = _mm_set1_ps(2);
        for (long i = 0; i < n; ++i) {
          float* p = buf + (i & 7) * 32;
          _mm_store_ps(p, v); _mm_store_ps(p + 4, v); _mm_store_ps(p + 8, v); _mm_store_ps(p + 12, v);
          _mm_store_ps(p + 16, v); _mm_store_ps(p + 20, v); _mm_store_ps(p + 24, v); _mm_store_ps(p + 28, v);
          asm volatile("" : : : "memory");
        }
      },
      8);
  return r;
}

const std::map<std::string, Counts>& runtime_counts() {
  static const std::map<std::string, Counts> counts = [] {
    std::map<std::string, Counts> m;
    const char* path = std::getenv("QFX_RUNTIME_COUNTS");
    if (!path) return m;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string name;
      Counts c;
      if (fields >> name >> c.adds >> c.muls >> c.shuffles >> c.loads >> c.stores) m[name] = c;
    }
    return m;
  }();
  return counts;
}

double copy_ns(size_t bytes) {
  std::vector<char> from(bytes, 1), to(bytes, 0);
  std::memcpy(to.data(), from.data(), bytes);  // the pages mapped before timing
  double best = 1e300;
  for (int rep = 0; rep < 3; ++rep) {
    const auto t0 = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    asm volatile("" : : "r"(to.data()) : "memory");
    best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

double runtime_bound_ns(const std::string& name, long n, int bytes, const Rates& r) {
  const auto& counts = runtime_counts();
  const auto it = counts.find(name);
  if (it == counts.end()) return 0;
  const double bound = bound_ns(it->second, r);
  const size_t array = static_cast<size_t>(n) * bytes;
  return array >= kCopiedFrom ? std::max(bound, copy_ns(array)) : bound;
}

const std::map<std::string, Counts>& kernel_counts() {
  static const std::map<std::string, Counts> counts = {
#define QFX_KERNEL_COUNTS(name, adds, muls, shuffles, loads, stores) {name, {adds, muls, shuffles, loads, stores}},
#include "kernel_counts.inc"
#undef QFX_KERNEL_COUNTS
  };
  return counts;
}

double bound_ns(const Counts& c, const Rates& r) {
  return std::max({c.adds / r.add, c.muls / r.mul, c.shuffles / r.shuffle, c.loads / r.load, c.stores / r.store});
}

}  // namespace qfxbench
