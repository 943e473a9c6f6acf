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

// One step of chain K of a mixed loop: an addition for the first A chains,
// a multiplication for the next M, a shuffle for the rest.
template <int K, int A, int M>
inline __m128 step(__m128 x, __m128 zero, __m128 near_one) {
  if constexpr (K < A)
    return _mm_add_ps(x, zero);
  else if constexpr (K < A + M)
    return _mm_mul_ps(x, near_one);
  else
    return _mm_shuffle_ps(x, x, 0x1b);
}

// The rate of a loop of A independent additions, M multiplications and S
// shuffles per iteration (A + M + S = 12 chains, each its own register, so
// that neither latency nor spills limit it), in instructions per ns.
template <int A, int M, int S>
double mixed_rate() {
  static_assert(A + M + S == 12, "twelve chains");
  return rate(
      [](long n) {
        __m128 v0 = _mm_set1_ps(1), v1 = v0, v2 = v0, v3 = v0, v4 = v0, v5 = v0, v6 = v0, v7 = v0, v8 = v0,
               v9 = v0, v10 = v0, v11 = v0;
        const __m128 z = _mm_set1_ps(0.0f), c = _mm_set1_ps(1.0000001f);
        for (long i = 0; i < n; ++i) {
          v0 = step<0, A, M>(v0, z, c); v1 = step<1, A, M>(v1, z, c); v2 = step<2, A, M>(v2, z, c);
          v3 = step<3, A, M>(v3, z, c); v4 = step<4, A, M>(v4, z, c); v5 = step<5, A, M>(v5, z, c);
          v6 = step<6, A, M>(v6, z, c); v7 = step<7, A, M>(v7, z, c); v8 = step<8, A, M>(v8, z, c);
          v9 = step<9, A, M>(v9, z, c); v10 = step<10, A, M>(v10, z, c); v11 = step<11, A, M>(v11, z, c);
          asm volatile("" : "+x"(v0), "+x"(v1), "+x"(v2), "+x"(v3), "+x"(v4), "+x"(v5));
          asm volatile("" : "+x"(v6), "+x"(v7), "+x"(v8), "+x"(v9), "+x"(v10), "+x"(v11));
        }
        keep(_mm_add_ps(_mm_add_ps(v0, v5), _mm_add_ps(v6, v11)));
      },
      12);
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
  // Pairs and the triple of the arithmetic kinds issued together: their
  // union can run slower than the sum of their own rates where they share
  // execution units. Each is the best of a few mixes, so that no ratio of
  // the kinds that the processor would run faster is missed.
  // The same kinds alone over twelve chains, in case eight were too few.
  r.add = std::max(r.add, mixed_rate<12, 0, 0>());
  r.mul = std::max(r.mul, mixed_rate<0, 12, 0>());
  r.shuffle = std::max(r.shuffle, mixed_rate<0, 0, 12>());
  r.add_mul = std::max({mixed_rate<6, 6, 0>(), mixed_rate<8, 4, 0>(), mixed_rate<4, 8, 0>()});
  r.add_shuffle = std::max({mixed_rate<6, 0, 6>(), mixed_rate<8, 0, 4>(), mixed_rate<4, 0, 8>()});
  r.mul_shuffle = std::max({mixed_rate<0, 6, 6>(), mixed_rate<0, 8, 4>(), mixed_rate<0, 4, 8>()});
  r.arith = std::max({mixed_rate<4, 4, 4>(), mixed_rate<6, 3, 3>(), mixed_rate<3, 6, 3>(), mixed_rate<3, 3, 6>(),
                      mixed_rate<6, 4, 2>(), mixed_rate<4, 2, 6>()});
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
  const double a = double(c.adds), m = double(c.muls), s = double(c.shuffles);
  return std::max({a / r.add, m / r.mul, s / r.shuffle, double(c.loads) / r.load, double(c.stores) / r.store,
                   (a + m) / r.add_mul, (a + s) / r.add_shuffle, (m + s) / r.mul_shuffle, (a + m + s) / r.arith});
}

}  // namespace qfxbench
