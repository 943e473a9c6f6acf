// DCT-IV transform against FFTW's REDFT11 (which computes twice the same sum)
// of the same length and precision, planned with FFTW_MEASURE on its own
// arrays, for the lengths 2 to 2^24. Each benchmark reports the library's and
// FFTW's time per call, measured the same way in the same run, their ratio
// and the plan's bound (bench/bound.h) as the counter bound_ns; the last one
// reports the geometric mean of the ratios.
//
// Option (besides Google Benchmark's):
//   --fftw_wisdom=PATH   read PATH.f64 and PATH.f32 if they exist before
//                        planning, and write them back at the end, so that a
//                        second run does not measure FFTW's plans again (the
//                        planning of the lengths up to 2^24 takes most of a
//                        run's time)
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

template <class T> struct Fftw;
template <> struct Fftw<float> {
  fftwf_plan plan;
  float *in, *out;
  explicit Fftw(int n) {
    in = fftwf_alloc_real(n);
    out = fftwf_alloc_real(n);
    plan = fftwf_plan_r2r_1d(n, in, out, FFTW_REDFT11, FFTW_MEASURE);
  }
  ~Fftw() {
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
  }
  void run() { fftwf_execute(plan); }
};
template <> struct Fftw<double> {
  fftw_plan plan;
  double *in, *out;
  explicit Fftw(int n) {
    in = fftw_alloc_real(n);
    out = fftw_alloc_real(n);
    plan = fftw_plan_r2r_1d(n, in, out, FFTW_REDFT11, FFTW_MEASURE);
  }
  ~Fftw() {
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
  }
  void run() { fftw_execute(plan); }
};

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
  Fftw<T> fftw(n);  // planning with FFTW_MEASURE overwrites its arrays
  std::memcpy(fftw.in, src.data(), n * sizeof(T));

  for (auto _ : state) {
    Lib<T>::run(src.data(), dst.data(), plan);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  const double ours = ns_per_call([&] { Lib<T>::run(src.data(), dst.data(), plan); });
  const double theirs = ns_per_call([&] { fftw.run(); });
  state.counters["ns_qfx"] = ours;
  state.counters["ns_fftw"] = theirs;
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
  if (!wisdom.empty()) {
    fftw_import_wisdom_from_filename((wisdom + ".f64").c_str());
    fftwf_import_wisdom_from_filename((wisdom + ".f32").c_str());
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!wisdom.empty()) {
    fftw_export_wisdom_to_filename((wisdom + ".f64").c_str());
    fftwf_export_wisdom_to_filename((wisdom + ".f32").c_str());
  }
  return 0;
}
