// Walsh-Hadamard kernels against a plain in-place radix-2 transform built
// with the same compiler flags. Both run in place with the 1/sqrt(N) scale,
// so that repeated calls keep the values bounded (no drift into subnormals).
// Reports ns per call and elements per ns for every order and precision, and
// each kernel's bound (bench/bound.h) as the counter bound_ns.
#include <benchmark/benchmark.h>
#ifdef _WIN32
#include <malloc.h>
#endif

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "bound.h"
#include "qfxsyn.h"

namespace {

template <class T>
using Kernel = QfxStatus(QFXSYN_CALL*)(const T*, T*, int32_t, Qfx8u*);

template <class T>
struct Api;
template <>
struct Api<float> {
  static Kernel<float> kernel(int order) {
    static const Kernel<float> k[] = {nullptr,        qfxsWHT_1_32f,  qfxsWHT_2_32f,  qfxsWHT_3_32f,  qfxsWHT_4_32f,
                                      qfxsWHT_5_32f,  qfxsWHT_6_32f,  qfxsWHT_7_32f,  qfxsWHT_8_32f,  qfxsWHT_9_32f,
                                      qfxsWHT_10_32f, qfxsWHT_11_32f, qfxsWHT_12_32f, qfxsWHT_13_32f};
    return k[order];
  }
  static QfxStatus buffer_size(int order, int32_t* size) { return qfxsWHTGetBufferSize_32f(order, size); }
};
template <>
struct Api<double> {
  static Kernel<double> kernel(int order) {
    static const Kernel<double> k[] = {nullptr,        qfxsWHT_1_64f,  qfxsWHT_2_64f,  qfxsWHT_3_64f,  qfxsWHT_4_64f,
                                       qfxsWHT_5_64f,  qfxsWHT_6_64f,  qfxsWHT_7_64f,  qfxsWHT_8_64f,  qfxsWHT_9_64f,
                                       qfxsWHT_10_64f, qfxsWHT_11_64f, qfxsWHT_12_64f, qfxsWHT_13_64f};
    return k[order];
  }
  static QfxStatus buffer_size(int order, int32_t* size) { return qfxsWHTGetBufferSize_64f(order, size); }
};

// A 16-byte aligned array that frees itself.
template <class T>
struct AlignedArray {
#ifdef _WIN32
  // The Windows C runtime has no aligned_alloc.
  explicit AlignedArray(size_t bytes) : p(static_cast<T*>(_aligned_malloc((bytes + 15) / 16 * 16 + 16, 16))) {}
  ~AlignedArray() { _aligned_free(p); }
#else
  explicit AlignedArray(size_t bytes) : p(static_cast<T*>(std::aligned_alloc(16, (bytes + 15) / 16 * 16 + 16))) {}
  ~AlignedArray() { std::free(p); }
#endif
  T* p;
};

template <class T>
void fill_random(T* x, size_t n) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  for (size_t i = 0; i < n; ++i) x[i] = static_cast<T>(d(rng));
}

using Clock = std::chrono::steady_clock;

// Elements per ns over the whole timing loop (the loop's own cost included).
void set_rate(benchmark::State& state, size_t n, Clock::time_point start) {
  const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  state.counters["elements_per_ns"] = double(n) * double(state.iterations()) / ns;
}

// The baseline: spans 1, 2, ..., N/2 by plain loops, then the scale.
template <class T>
__attribute__((noinline)) void plain_wht(T* x, size_t n, T s) {
  for (size_t h = 1; h < n; h *= 2)
    for (size_t i = 0; i < n; i += 2 * h)
      for (size_t j = i; j < i + h; ++j) {
        const T u = x[j], v = x[j + h];
        x[j] = u + v;
        x[j + h] = u - v;
      }
  for (size_t i = 0; i < n; ++i) x[i] *= s;
}

template <class T>
void BM_Kernel(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const size_t n = size_t(1) << order;
  int32_t work_bytes = 0;
  Api<T>::buffer_size(order, &work_bytes);
  AlignedArray<T> x{n * sizeof(T)};
  AlignedArray<Qfx8u> work{size_t(work_bytes)};
  fill_random(x.p, n);
  const Kernel<T> kernel = Api<T>::kernel(order);
  static const qfxbench::Rates rates = qfxbench::calibrate();
  const double bound = qfxbench::runtime_bound_ns(std::string("WHT/") + (sizeof(T) == 4 ? "32f/" : "64f/") +
                                                      std::to_string(order),
                                                  static_cast<long>(n), sizeof(T), rates);
  if (bound > 0) state.counters["bound_ns"] = bound;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    kernel(x.p, x.p, 4, work.p);
    benchmark::ClobberMemory();
  }
  set_rate(state, n, start);
}

template <class T>
void BM_Plain(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const size_t n = size_t(1) << order;
  AlignedArray<T> x{n * sizeof(T)};
  fill_random(x.p, n);
  const T s = static_cast<T>(1.0 / std::sqrt(double(n)));
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    plain_wht(x.p, n, s);
    benchmark::ClobberMemory();
  }
  set_rate(state, n, start);
}

}  // namespace

// On Windows the number of iterations is chosen by the clock: under wine a
// thread's CPU time advances in steps of 10 ms (the names then end in
// "/real_time").
#ifdef _WIN32
#define QFX_CLOCK ->UseRealTime()
#else
#define QFX_CLOCK
#endif
BENCHMARK_TEMPLATE(BM_Kernel, float)->Name("WHT_32f")->DenseRange(1, 13) QFX_CLOCK;
BENCHMARK_TEMPLATE(BM_Plain, float)->Name("Plain_32f")->DenseRange(1, 13) QFX_CLOCK;
BENCHMARK_TEMPLATE(BM_Kernel, double)->Name("WHT_64f")->DenseRange(1, 13) QFX_CLOCK;
BENCHMARK_TEMPLATE(BM_Plain, double)->Name("Plain_64f")->DenseRange(1, 13) QFX_CLOCK;
