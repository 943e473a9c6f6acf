// DCT-IV transform against FFTW's REDFT11 (which computes twice the same sum)
// of the same length and precision, planned with FFTW_MEASURE on its own
// arrays, for the lengths 2 to 2^24. Each benchmark reports the library's and
// FFTW's time per call (counters ns_qfx and ns_fftw), measured the same way in
// the same run, their ratio and the plan's bound (bench/bound.h) as the
// counter bound_ns; the last one reports the geometric mean of the ratios.
// The Windows build also times FFTW's build with SSE2 code only (counter
// ns_fftwsse2; ns_fftw and the ratio are then of the build with SSE2 and AVX
// code), each FFTW plan made and timed after the other's is released, so
// that the largest lengths fit a 32-bit process.
//
// Option (besides Google Benchmark's):
//   --fftw_wisdom=PATH   read PATH.f64 and PATH.f32 if they exist before
//                        planning, and write them back at the end, so that a
//                        second run does not measure FFTW's plans again (the
//                        planning of the lengths up to 2^24 takes most of a
//                        run's time); the SSE2 build's (Windows): PATH.sse2.f64
//                        and PATH.sse2.f32
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bound.h"
#include "options.h"
#include "qfxsyn.h"
#ifdef QFX_BENCH_FFTW_SSE2
#include "fftw_sse2.h"
#endif

namespace {

std::vector<double> g_ratios;

// Time per call in nanoseconds: batches of calls until a batch lasts at least
// 50 ms (and at least two calls), the best of three batches.
template <class F>
double ns_per_call(F&& call) {
  double best = 1e300;
  for (int rep = 0; rep < 3; ++rep) {
    long n = 1;
    for (;;) {
      const auto t0 = std::chrono::steady_clock::now();
      for (long i = 0; i < n; ++i) call();
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (s >= 0.05 || n >= (1L << 30)) {
        best = std::min(best, s * 1e9 / n);
        break;
      }
      n *= 2;
    }
  }
  return best;
}

template <class T> struct Lib;
template <> struct Lib<float> {
  using Plan = QfxDCT4Spec_32f;
  static int alloc(Plan** p, int l) { return qfxsDCT4InitAlloc_32f(p, l); }
  static int run(const float* s, float* d, Plan* p) { return qfxsDCT4_32f(s, d, p); }
  static void release(Plan* p) { qfxsDCT4Free_32f(p); }
};
template <> struct Lib<double> {
  using Plan = QfxDCT4Spec_64f;
  static int alloc(Plan** p, int l) { return qfxsDCT4InitAlloc_64f(p, l); }
  static int run(const double* s, double* d, Plan* p) { return qfxsDCT4_64f(s, d, p); }
  static void release(Plan* p) { qfxsDCT4Free_64f(p); }
};

// The FFTW builds timed, by the names of their counters.
enum Build { kFftw, kFftwSse2 };
const char* const kCounter[] = {"ns_fftw", "ns_fftwsse2"};

// A REDFT11 plan of one FFTW build and precision on its own arrays.
template <class T, int B> struct Fftw;
#define QFX_FFTW_REDFT11(T, B, P)                                                                  \
  template <> struct Fftw<T, B> {                                                                  \
    P##_plan plan;                                                                                 \
    T *in, *out;                                                                                   \
    explicit Fftw(int n) {                                                                         \
      in = P##_alloc_real(n);                                                                      \
      out = P##_alloc_real(n);                                                                     \
      plan = P##_plan_r2r_1d(n, in, out, FFTW_REDFT11, FFTW_MEASURE);                              \
    }                                                                                              \
    ~Fftw() {                                                                                      \
      P##_destroy_plan(plan);                                                                      \
      P##_free(in);                                                                                \
      P##_free(out);                                                                               \
    }                                                                                              \
    void run() { P##_execute(plan); }                                                              \
    static void import_wisdom(const std::string& f) { P##_import_wisdom_from_filename(f.c_str()); } \
    static void export_wisdom(const std::string& f) { P##_export_wisdom_to_filename(f.c_str()); }   \
  };
QFX_FFTW_REDFT11(float, kFftw, fftwf)
QFX_FFTW_REDFT11(double, kFftw, fftw)
#ifdef QFX_BENCH_FFTW_SSE2
QFX_FFTW_REDFT11(float, kFftwSse2, fftwf_sse2)
QFX_FFTW_REDFT11(double, kFftwSse2, fftw_sse2)
#endif
#undef QFX_FFTW_REDFT11

// FFTW's time per call of one build's plan on the input src, made and
// released here.
template <class T, int B>
double fftw_ns(const std::vector<T>& src) {
  const int n = static_cast<int>(src.size());
  Fftw<T, B> fftw(n);  // planning with FFTW_MEASURE overwrites its arrays
  std::memcpy(fftw.in, src.data(), n * sizeof(T));
  return ns_per_call([&] { fftw.run(); });
}

template <class T>
void BM_Dct4(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  typename Lib<T>::Plan* plan = nullptr;
  if (Lib<T>::alloc(&plan, n) != 0) {
    state.SkipWithError("plan");
    return;
  }
  std::vector<T> src(n), dst(n);
  std::mt19937 g(n);
  std::uniform_real_distribution<double> u(-1, 1);
  for (auto& v : src) v = static_cast<T>(u(g));
  double ours, theirs;
  {
    Fftw<T, kFftw> fftw(n);  // planning with FFTW_MEASURE overwrites its arrays
    std::memcpy(fftw.in, src.data(), n * sizeof(T));

    for (auto _ : state) {
      Lib<T>::run(src.data(), dst.data(), plan);
      benchmark::DoNotOptimize(dst.data());
      benchmark::ClobberMemory();
    }
    ours = ns_per_call([&] { Lib<T>::run(src.data(), dst.data(), plan); });
    theirs = ns_per_call([&] { fftw.run(); });
  }
  state.counters["ns_qfx"] = ours;
  state.counters[kCounter[kFftw]] = theirs;
#ifdef QFX_BENCH_FFTW_SSE2
  state.counters[kCounter[kFftwSse2]] = fftw_ns<T, kFftwSse2>(src);
#endif
  state.counters["ratio"] = ours / theirs;
  static const qfxbench::Rates rates = qfxbench::calibrate();
  const double bound = qfxbench::runtime_bound_ns(std::string("DCT4/") + (sizeof(T) == 4 ? "32f/" : "64f/") +
                                                      std::to_string(n),
                                                  n, sizeof(T), rates);
  if (bound > 0) state.counters["bound_ns"] = bound;
  g_ratios.push_back(ours / theirs);
  Lib<T>::release(plan);
}

void BM_GeometricMean(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(g_ratios.data());
  double s = 0;
  for (double r : g_ratios) s += std::log(r);
  state.counters["ratio_geomean"] = g_ratios.empty() ? 0.0 : std::exp(s / g_ratios.size());
  state.counters["benchmarks"] = static_cast<double>(g_ratios.size());
}

BENCHMARK_TEMPLATE(BM_Dct4, float)->Name("DCT4/32f")->RangeMultiplier(2)->Range(2, 1 << 24)->Unit(benchmark::kNanosecond);
BENCHMARK_TEMPLATE(BM_Dct4, double)->Name("DCT4/64f")->RangeMultiplier(2)->Range(2, 1 << 24)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GeometricMean)->Name("DCT4/ratio_geomean")->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::string wisdom;
  qfxbench::take_option(argc, argv, "--fftw_wisdom", wisdom);
  qfxbench::wisdom_files<Fftw, kFftw, kFftwSse2>(wisdom, false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  qfxbench::wisdom_files<Fftw, kFftw, kFftwSse2>(wisdom, true);
  return 0;
}
