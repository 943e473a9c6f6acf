// Every built DFT and Hartley kernel against FFTW's plan for the same
// transform, in the same run: for each kernel these benchmarks are registered
// side by side:
//
//   qfx/<Family>_<type>/<N>        the kernel, out of place
//   fftw/<Family>_<type>/<N>       fftw_execute of a plan made on the same arrays
//   qfxchain/<Family>_<type>/<N>   the kernel in place, each call on the previous
//                                  call's output (a chain of dependent calls)
//   fftwchain/<Family>_<type>/<N>  the same chain of an in-place FFTW plan
//
// The Windows build links a second FFTW build, with SSE2 code only, whose
// benchmarks are named "fftwsse2/..." and "fftwsse2chain/..."; "fftw/..." is
// then the build with SSE2 and AVX code (scripts/windows-bench-deps.sh).
//
//   complex forward, inverse        fftw_plan_dft_1d, FFTW_FORWARD / FFTW_BACKWARD
//   real forward (CCS, Pack, Perm)  fftw_plan_dft_r2c_1d
//   real inverse (CCS, Pack, Perm)  fftw_plan_dft_c2r_1d
//   Hartley                         fftw_plan_r2r_1d, FFTW_DHT
//
// The kernels run with flag 8 (no scaling), as FFTW does not scale. Out of
// place, both sides read an input that stays unchanged, so repeated calls see
// the same data and nothing but the code's throughput limits how closely one
// call follows the other. In a chain, src and dst are one buffer and each
// call reads what the one before it wrote, so its loads wait for those stores:
//
//   complex, Hartley      N values (2N scalars complex) in, N out, in place
//   real forward          reads the first N scalars, writes the spectrum over
//                         them: N+2 scalars in CCS (FFTW's r2c in place the
//                         same), N in Pack and Perm; the next call reads the
//                         first N scalars of that spectrum as its real input
//   real inverse          reads the spectrum (CCS: N+2 scalars, Pack and Perm:
//                         N), writes N reals over its start; the next call
//                         reads them, with the two scalars past them of CCS
//                         left as they were, as its spectrum
//
// A chain starts from zeros, which every call keeps at zero: unscaled, a chain
// of other data overflows within some tens of calls and then computes on
// infinities and NaNs, which the x87 code of a 32-bit FFTW build (its scalar
// codelets) may take longer over. No instruction of these transforms takes
// longer on zeros than on other finite values (only subnormal operands are
// slow), so the chain times what a chain on the caller's own data costs.
//
// The kernels are found at run time: the export table's rows are compiled in,
// and each built fixed-length row is looked up by name in the loaded library
// (on Windows, the DLL the program links, as users call it). Before timing,
// each pair checks once that kernel and plan agree on the same input, and each
// chain that the call in place gives the results of the call out of place (a
// benchmark of the wrong transform is skipped with an error); nothing about
// timing is checked. Each kernel's out-of-place benchmark also reports its
// bound (bound.h), the least time its instruction counts allow at this
// processor's measured rates, as the counter bound_ns (none in a 32-bit
// build, see bound.h); each chain reports its chain bound (bound.h), the
// least time a call in place on the previous call's output can take at this
// processor's measured latencies, under the same counter name: every row's
// bound is bound_ns, so that each run carries the same counters (Google
// Benchmark's CSV output requires it).
//
// Extra options (removed before Google Benchmark reads the rest):
//   --fftw_plan=estimate|measure|patient   planner effort (default patient)
//   --fftw_wisdom=PATH                     read PATH.f64 and PATH.f32 if they exist,
//                                          write them back at the end (the SSE2
//                                          build's: PATH.sse2.f64, PATH.sse2.f32)
//   --filter=REGEX                         register only the benchmarks whose names
//                                          match REGEX (POSIX extended, searched)
#include <benchmark/benchmark.h>
#include <fftw3.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bound.h"
#include "options.h"
#include "qfxsyn.h"

#ifdef QFX_BENCH_FFTW_SSE2
#include "fftw_sse2.h"
#endif

namespace {

// The export table's rows as the generator wrote them.
struct Row {
  const char* name;
  const char* family;
  const char* type;
  int number;
  const char* kind;
  bool built;
};
const Row kRows[] = {
#define QFX_EXPORT_ROW(name, family, type, number, kind, built, in, out, bytes, ig0, ig1) \
  {name, family, type, number, #kind, built},
#include "export_rows.inc"
#undef QFX_EXPORT_ROW
};

// The transform a family computes, as FFTW plans it.
enum class Transform { ComplexForward, ComplexInverse, RealToComplex, ComplexToReal, Hartley };
// How the library's real array is laid out (the FFTW side always uses CCS).
enum class Format { None, CCS, Pack, Perm };

struct FamilyInfo {
  const char* family;
  Transform transform;
  Format format;
};
const FamilyInfo kFamilies[] = {
    {"DFTFwd_CToC", Transform::ComplexForward, Format::None},
    {"DFTInv_CToC", Transform::ComplexInverse, Format::None},
    {"DFTFwd_RToCCS", Transform::RealToComplex, Format::CCS},
    {"DFTFwd_RToPack", Transform::RealToComplex, Format::Pack},
    {"DFTFwd_RToPerm", Transform::RealToComplex, Format::Perm},
    {"DFTInv_CCSToR", Transform::ComplexToReal, Format::CCS},
    {"DFTInv_PackToR", Transform::ComplexToReal, Format::Pack},
    {"DFTInv_PermToR", Transform::ComplexToReal, Format::Perm},
    {"Hartley", Transform::Hartley, Format::None},
};

const FamilyInfo* find_family(const char* family) {
  for (const FamilyInfo& f : kFamilies)
    if (std::strcmp(f.family, family) == 0) return &f;
  return nullptr;
}

unsigned g_plan_effort = FFTW_PATIENT;

// The FFTW builds compared, and the names of their benchmarks' sides.
enum Build { kFftw, kFftwSse2 };
const char* const kSide[] = {"fftw", "fftwsse2"};

// FFTW's two precisions, of each build, behind one interface.
template <class R, int B>
struct Fftw;

#define QFX_FFTW_PRECISION(R, B, P)                                                                              \
  template <>                                                                                                    \
  struct Fftw<R, B> {                                                                                            \
    using Plan = P##_plan;                                                                                       \
    using Complex = P##_complex;                                                                                 \
    static R* alloc(size_t n) { return static_cast<R*>(P##_malloc(n * sizeof(R))); }                             \
    static void free(R* p) { P##_free(p); }                                                                      \
    static Plan plan(Transform t, int n, R* in, R* out, unsigned effort) {                                       \
      Complex* cin = reinterpret_cast<Complex*>(in);                                                             \
      Complex* cout = reinterpret_cast<Complex*>(out);                                                           \
      switch (t) {                                                                                               \
        case Transform::ComplexForward: return P##_plan_dft_1d(n, cin, cout, FFTW_FORWARD, effort);              \
        case Transform::ComplexInverse: return P##_plan_dft_1d(n, cin, cout, FFTW_BACKWARD, effort);             \
        case Transform::RealToComplex: return P##_plan_dft_r2c_1d(n, in, cout, effort);                          \
        /* The library's readers leave their input intact; so must FFTW's plan */                               \
        /* out of place, since every call of the timing loop reads the same input. */                            \
        case Transform::ComplexToReal:                                                                           \
          return P##_plan_dft_c2r_1d(n, cin, out, in == out ? effort : effort | FFTW_PRESERVE_INPUT);           \
        case Transform::Hartley: return P##_plan_r2r_1d(n, in, out, FFTW_DHT, effort);                           \
      }                                                                                                          \
      return nullptr;                                                                                            \
    }                                                                                                            \
    static void execute(Plan p) { P##_execute(p); }                                                              \
    static void destroy(Plan p) { P##_destroy_plan(p); }                                                         \
    static void import_wisdom(const std::string& f) { P##_import_wisdom_from_filename(f.c_str()); }              \
    static void export_wisdom(const std::string& f) { P##_export_wisdom_to_filename(f.c_str()); }                \
  };
QFX_FFTW_PRECISION(double, kFftw, fftw)
QFX_FFTW_PRECISION(float, kFftw, fftwf)
#ifdef QFX_BENCH_FFTW_SSE2
QFX_FFTW_PRECISION(double, kFftwSse2, fftw_sse2)
QFX_FFTW_PRECISION(float, kFftwSse2, fftwf_sse2)
#endif
#undef QFX_FFTW_PRECISION

// The arrays of one transform, precision and length, shared by all its
// benchmarks: in and out for the calls out of place, chain for the calls in
// place. They come from the first FFTW build's allocator (aligned as FFTW
// likes, and on 16 bytes for the kernels' aligned path).
template <class R>
struct Pair {
  Pair(Transform t, int n)
      : transform(t), n(n), in(alloc(n)), out(alloc(n)), chain(alloc(n)) {}
  ~Pair() {
    Fftw<R, kFftw>::free(in);
    Fftw<R, kFftw>::free(out);
    Fftw<R, kFftw>::free(chain);
  }
  static R* alloc(int n) { return Fftw<R, kFftw>::alloc(2 * n + 2); }
  Transform transform;
  int n;
  R* in;
  R* out;
  R* chain;
};

// One FFTW build's plans for a pair's transform: out of place on in and out,
// in place on chain; each is made on first use, before any timing.
template <class R, int B>
struct Plans {
  explicit Plans(std::shared_ptr<Pair<R>> p) : pair(std::move(p)) {}
  ~Plans() {
    if (out_of_place) Fftw<R, B>::destroy(out_of_place);
    if (in_place) Fftw<R, B>::destroy(in_place);
  }
  typename Fftw<R, B>::Plan get(bool chain) {
    typename Fftw<R, B>::Plan& plan = chain ? in_place : out_of_place;
    if (!plan) {
      R* in = chain ? pair->chain : pair->in;
      plan = Fftw<R, B>::plan(pair->transform, pair->n, in, chain ? in : pair->out, g_plan_effort);
    }
    return plan;
  }
  std::shared_ptr<Pair<R>> pair;
  typename Fftw<R, B>::Plan out_of_place = nullptr, in_place = nullptr;
};

// Fills the input for a transform of length n in the layout given: complex
// inputs 2n values, real inputs n values, half spectra in CCS (n/2+1 complex
// values with zero imaginary parts at k = 0 and, for even n, k = n/2), Pack or
// Perm (n values; any n values are a valid Pack or Perm spectrum).
template <class R>
void fill_input(R* x, Transform t, Format f, int n) {
  std::mt19937 rng(12345u + unsigned(n));
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  std::memset(x, 0, (2 * n + 2) * sizeof(R));
  int count = n;
  if (t == Transform::ComplexForward || t == Transform::ComplexInverse) count = 2 * n;
  if (t == Transform::ComplexToReal && f == Format::CCS) count = 2 * (n / 2 + 1);
  for (int i = 0; i < count; ++i) x[i] = R(d(rng));
  if (t == Transform::ComplexToReal && f == Format::CCS) {
    x[1] = 0;
    if (n % 2 == 0) x[n + 1] = 0;
  }
}

// The library's fixed-length kernels all take (src, dst, flag); the element
// types differ only in the pointers' types, which a benchmark does not use.
using Kernel = QfxStatus(QFXSYN_CALL*)(const void*, void*, int32_t);

// This machine's instruction rates and latencies, measured once before the
// benchmarks run.
qfxbench::Rates g_rates;
qfxbench::Latencies g_latencies;

template <class R>
void run_kernel(benchmark::State& state, Pair<R>* pair, Kernel kernel, Format format, double bound) {
  fill_input(pair->in, pair->transform, format, pair->n);
  if (kernel(pair->in, pair->out, QFX_FLAG_NO_DIV) != QFX_STATUS_OK) {
    state.SkipWithError("the kernel did not return success");
    return;
  }
  for (auto _ : state) {
    kernel(pair->in, pair->out, QFX_FLAG_NO_DIV);
    benchmark::ClobberMemory();
  }
  if (bound > 0) state.counters["bound_ns"] = bound;
}

// The number of scalars a transform of length n writes, in FFTW's layout
// (CCS for a spectrum).
int output_count(Transform t, int n) {
  if (t == Transform::ComplexForward || t == Transform::ComplexInverse) return 2 * n;
  if (t == Transform::RealToComplex) return 2 * (n / 2 + 1);
  return n;
}

// Checks once that a call in place gives the results of the call out of
// place on the same input: the kernel's bit for bit, an FFTW plan's (whose
// in-place plan may be another algorithm) to rounding. Returns an error text
// or null.
template <class R, class Call>
const char* same_in_place(Pair<R>* pair, Format format, bool exact, Call call) {
  const int n = pair->n;
  const size_t size = 2 * n + 2;
  fill_input(pair->in, pair->transform, format, n);
  std::copy(pair->in, pair->in + size, pair->chain);
  std::fill(pair->out, pair->out + size, R(0));
  if (!call(pair->in, pair->out) || !call(pair->chain, pair->chain)) return "the call did not return success";
  const int count = format == Format::CCS || format == Format::None ? output_count(pair->transform, n) : n;
  double scale = 1, err = 0;
  for (int i = 0; i < count; ++i) {
    if (exact && std::memcmp(&pair->out[i], &pair->chain[i], sizeof(R)) != 0)
      return "in place, the kernel gives other results than out of place";
    scale = std::max(scale, double(std::abs(pair->out[i])));
    err = std::max(err, double(std::abs(pair->out[i] - pair->chain[i])));
  }
  const double tolerance = sizeof(R) == 4 ? 1e-4 : 1e-12;
  return err <= tolerance * scale * n ? nullptr : "in place, FFTW's plan gives other results than out of place";
}

// The kernel in place on its own output, from zeros (see the top).
template <class R>
void run_kernel_chain(benchmark::State& state, Pair<R>* pair, Kernel kernel, Format format, double bound) {
  const auto call = [kernel](R* src, R* dst) { return kernel(src, dst, QFX_FLAG_NO_DIV) == QFX_STATUS_OK; };
  if (const char* error = same_in_place(pair, format, true, call)) {
    state.SkipWithError(error);
    return;
  }
  std::fill(pair->chain, pair->chain + 2 * pair->n + 2, R(0));
  for (auto _ : state) {
    kernel(pair->chain, pair->chain, QFX_FLAG_NO_DIV);
    benchmark::ClobberMemory();
  }
  if (bound > 0) state.counters["bound_ns"] = bound;
}

// Moves a half spectrum between CCS (n/2+1 complex values) and Pack or Perm
// (n values); the imaginary parts of CCS at k = 0 and, for even n, k = n/2
// are zero on the way back.
template <class R>
void ccs_to_format(const R* c, R* p, Format f, int n) {
  p[0] = c[0];
  const bool even = n % 2 == 0;
  const int first = (f == Format::Perm && even) ? 2 : 1;  // where the pair of k = 1 starts
  for (int k = 1; k < (n + 1) / 2; ++k) {
    p[first + 2 * (k - 1)] = c[2 * k];
    p[first + 2 * (k - 1) + 1] = c[2 * k + 1];
  }
  if (even) p[f == Format::Perm ? 1 : n - 1] = c[n];
}
template <class R>
void format_to_ccs(const R* p, R* c, Format f, int n) {
  std::memset(c, 0, (n + 2) * sizeof(R));
  c[0] = p[0];
  const bool even = n % 2 == 0;
  const int first = (f == Format::Perm && even) ? 2 : 1;
  for (int k = 1; k < (n + 1) / 2; ++k) {
    c[2 * k] = p[first + 2 * (k - 1)];
    c[2 * k + 1] = p[first + 2 * (k - 1) + 1];
  }
  if (even) c[n] = p[f == Format::Perm ? 1 : n - 1];
}

// Checks once that the kernel and the plan compute the same transform: FFTW
// on its CCS-layout input, the kernel on the same data in its own layout,
// outputs compared in FFTW's layout. Returns an error text or null.
template <class R, int B>
const char* same_transform(Pair<R>* pair, typename Fftw<R, B>::Plan plan, Kernel kernel, Format format) {
  const int n = pair->n;
  const size_t size = 2 * n + 2;
  fill_input(pair->in, pair->transform, Format::CCS, n);
  std::vector<R> input(pair->in, pair->in + size);
  Fftw<R, B>::execute(plan);
  std::vector<R> want(pair->out, pair->out + size), got(size, R(0));
  if (pair->transform == Transform::ComplexToReal && format != Format::CCS)
    ccs_to_format(input.data(), pair->in, format, n);
  else
    std::copy(input.begin(), input.end(), pair->in);
  if (kernel(pair->in, pair->out, QFX_FLAG_NO_DIV) != QFX_STATUS_OK) return "the kernel did not return success";
  if (pair->transform == Transform::RealToComplex && format != Format::CCS)
    format_to_ccs(pair->out, got.data(), format, n);
  else
    std::copy(pair->out, pair->out + size, got.begin());
  const int count = output_count(pair->transform, n);  // output values to compare
  double scale = 1, err = 0;
  for (int i = 0; i < count; ++i) {
    scale = std::max(scale, double(std::abs(want[i])));
    err = std::max(err, double(std::abs(want[i] - got[i])));
  }
  const double tolerance = sizeof(R) == 4 ? 1e-4 : 1e-12;
  return err <= tolerance * scale * n ? nullptr : "the kernel and FFTW's plan compute different transforms";
}

template <class R, int B>
void run_fftw(benchmark::State& state, Plans<R, B>* plans, Kernel kernel, Format format) {
  Pair<R>* pair = plans->pair.get();
  const typename Fftw<R, B>::Plan plan = plans->get(false);  // planning overwrites the arrays: plan first
  if (!plan) {
    state.SkipWithError("FFTW made no plan");
    return;
  }
  if (const char* error = same_transform<R, B>(pair, plan, kernel, format)) {
    state.SkipWithError(error);
    return;
  }
  fill_input(pair->in, pair->transform, Format::CCS, pair->n);
  for (auto _ : state) {
    Fftw<R, B>::execute(plan);
    benchmark::ClobberMemory();
  }
}

// An in-place FFTW plan on its own output, from zeros, as the kernel's chain.
template <class R, int B>
void run_fftw_chain(benchmark::State& state, Plans<R, B>* plans) {
  Pair<R>* pair = plans->pair.get();
  const typename Fftw<R, B>::Plan in_place = plans->get(true), out_of_place = plans->get(false);
  if (!in_place || !out_of_place) {
    state.SkipWithError("FFTW made no plan");
    return;
  }
  // A plan runs on the arrays it was made for: the call's arguments say which.
  const auto call = [&](R* src, R*) {
    Fftw<R, B>::execute(src == pair->chain ? in_place : out_of_place);
    return true;
  };
  if (const char* error = same_in_place(pair, Format::CCS, false, call)) {
    state.SkipWithError(error);
    return;
  }
  std::fill(pair->chain, pair->chain + 2 * pair->n + 2, R(0));
  for (auto _ : state) {
    Fftw<R, B>::execute(in_place);
    benchmark::ClobberMemory();
  }
}

// The benchmarks registered: those whose names match --filter, all without it.
std::unique_ptr<std::regex> g_filter;

// Registers a benchmark unless --filter leaves it out. On Windows it chooses
// its number of iterations by the clock: under wine a thread's CPU time, by
// which Google Benchmark otherwise chooses it, advances in steps of 10 ms, so
// that a short run could stop after one call. Its name then ends in
// "/real_time", which the filter does not see.
template <class F>
void add_benchmark(const std::string& name, F&& f) {
  if (g_filter && !std::regex_search(name, *g_filter)) return;
  benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name.c_str(), std::forward<F>(f));
#ifdef _WIN32
  b->UseRealTime();
#else
  (void)b;
#endif
}

// Registers one FFTW build's two benchmarks of a pair.
template <class R, int B>
void register_fftw(const std::string& label, const std::shared_ptr<Pair<R>>& pair, Kernel kernel, Format format) {
  // One set of plans per transform, precision and length, so the three real
  // formats are compared with one r2c (or c2r) plan.
  static std::map<std::tuple<Transform, int>, std::shared_ptr<Plans<R, B>>> all;
  std::shared_ptr<Plans<R, B>>& plans = all[{pair->transform, pair->n}];
  if (!plans) plans = std::make_shared<Plans<R, B>>(pair);
  add_benchmark(kSide[B] + ("/" + label), [plans, kernel, format](benchmark::State& s) {
    run_fftw<R, B>(s, plans.get(), kernel, format);
  });
  if (format == Format::CCS || format == Format::None)  // one FFTW chain for the three real formats
    add_benchmark(kSide[B] + ("chain/" + label),
                  [plans](benchmark::State& s) { run_fftw_chain<R, B>(s, plans.get()); });
}

template <class R>
void register_pair(const Row& row, const FamilyInfo& fam, Kernel kernel) {
  // Pairs of one transform, precision and length share their arrays.
  static std::map<std::tuple<Transform, int>, std::shared_ptr<Pair<R>>> pairs;
  std::shared_ptr<Pair<R>>& pair = pairs[{fam.transform, row.number}];
  if (!pair) pair = std::make_shared<Pair<R>>(fam.transform, row.number);
  const std::string label = std::string(row.family) + "_" + row.type + "/" + std::to_string(row.number);
  const Format format = fam.format;
  const auto& counts = qfxbench::kernel_counts();
  const auto it = counts.find(row.name);
  const double bound = it == counts.end() ? 0 : qfxbench::bound_ns(it->second, g_rates);
  const double chain_bound = it == counts.end() ? 0 : qfxbench::chain_bound_ns(it->second, g_latencies);
  add_benchmark("qfx/" + label, [pair, kernel, format, bound](benchmark::State& s) {
    run_kernel<R>(s, pair.get(), kernel, format, bound);
  });
  add_benchmark("qfxchain/" + label, [pair, kernel, format, chain_bound](benchmark::State& s) {
    run_kernel_chain<R>(s, pair.get(), kernel, format, chain_bound);
  });
  register_fftw<R, kFftw>(label, pair, kernel, format);
#ifdef QFX_BENCH_FFTW_SSE2
  register_fftw<R, kFftwSse2>(label, pair, kernel, format);
#endif
}

// A built kernel of the loaded library by its export name, or null.
Kernel find_kernel(const char* name) {
#ifdef _WIN32
  const HMODULE lib = GetModuleHandleA("qfxsynq5-7.0.dll");
  return lib ? reinterpret_cast<Kernel>(reinterpret_cast<void*>(GetProcAddress(lib, name))) : nullptr;
#else
  return reinterpret_cast<Kernel>(dlsym(RTLD_DEFAULT, name));
#endif
}

// Registers every built fixed-length DFT and Hartley kernel; returns their count.
int register_all() {
  int count = 0;
  for (const Row& row : kRows) {
    if (!row.built || std::strcmp(row.kind, "Kernel") != 0 || row.number < 2 || row.number > 64) continue;
    const FamilyInfo* fam = find_family(row.family);
    if (!fam) continue;
    Kernel kernel = find_kernel(row.name);
    if (!kernel) {
      std::fprintf(stderr, "dft_bench: %s is in the table as built but not exported\n", row.name);
      continue;
    }
    const bool single = row.type[0] == '3';
    if (single)
      register_pair<float>(row, *fam, kernel);
    else
      register_pair<double>(row, *fam, kernel);
    ++count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  std::string effort = "patient", wisdom;
  qfxbench::take_option(argc, argv, "--fftw_plan", effort);
  qfxbench::take_option(argc, argv, "--fftw_wisdom", wisdom);
  std::string filter;
  if (qfxbench::take_option(argc, argv, "--filter", filter)) {
    try {
      g_filter = std::make_unique<std::regex>(filter, std::regex::extended);
    } catch (const std::regex_error&) {
      std::fprintf(stderr, "dft_bench: --filter is not a regular expression\n");
      return 2;
    }
  }
  if (effort == "estimate") {
    g_plan_effort = FFTW_ESTIMATE;
  } else if (effort == "measure") {
    g_plan_effort = FFTW_MEASURE;
  } else if (effort == "patient") {
    g_plan_effort = FFTW_PATIENT;
  } else {
    std::fprintf(stderr, "dft_bench: --fftw_plan must be estimate, measure or patient\n");
    return 2;
  }
  qfxbench::wisdom_files<Fftw, kFftw, kFftwSse2>(wisdom, false);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  const QfxLibVersion* v = qfxsynGetLibVersion();
  benchmark::AddCustomContext("qfxsyn", std::string(v->libraryName) + " " + v->versionText);
  benchmark::AddCustomContext("fftw", fftw_version);
#ifdef QFX_BENCH_FFTW_SSE2
  benchmark::AddCustomContext("fftwsse2", fftw_sse2_version);
#endif
  benchmark::AddCustomContext("fftw_planner", effort);
  g_rates = qfxbench::calibrate();
  char rates[448];
  std::snprintf(rates, sizeof rates,
                "add %.2f, mul %.2f, shuffle %.2f, load %.2f, store %.2f, add+mul %.2f, add+shuffle %.2f, "
                "mul+shuffle %.2f, add+mul+shuffle %.2f, convert %.2f, add+mul+convert %.2f, shuffle+convert %.2f, "
                "add+mul+shuffle+convert %.2f, with loads and stores %.2f per ns",
                g_rates.add, g_rates.mul, g_rates.shuffle, g_rates.load, g_rates.store, g_rates.add_mul,
                g_rates.add_shuffle, g_rates.mul_shuffle, g_rates.arith, g_rates.convert, g_rates.arith_convert,
                g_rates.shuffle_convert, g_rates.all_convert, g_rates.issue);
  benchmark::AddCustomContext("sse_rates", rates);
  g_latencies = qfxbench::calibrate_latencies();
  char latencies[192];
  std::snprintf(latencies, sizeof latencies,
                "add %.3f, mul %.3f, shuffle %.3f, convert %.3f, store-to-load round trip %.3f ns", g_latencies.add,
                g_latencies.mul, g_latencies.shuffle, g_latencies.convert, g_latencies.forward);
  benchmark::AddCustomContext("sse_latencies", latencies);
  const int kernels = register_all();
  benchmark::AddCustomContext("kernels", std::to_string(kernels));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  qfxbench::wisdom_files<Fftw, kFftw, kFftwSse2>(wisdom, true);
  return 0;
}
