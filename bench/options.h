// Command-line options of the benchmark programs that Google Benchmark does
// not know: taken out of argv before it parses the rest.
#ifndef QFX_BENCH_OPTIONS_H
#define QFX_BENCH_OPTIONS_H

#include <cstring>
#include <string>

namespace qfxbench {

// Takes "--name=value" out of argv; returns whether it was there.
inline bool take_option(int& argc, char** argv, const char* name, std::string& value) {
  const size_t len = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=') {
      value = argv[i] + len + 1;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      return true;
    }
  }
  return false;
}

// Reads (save: false) or writes (save: true) the FFTW wisdom files STEM.f64
// and STEM.f32 of a program's FFTW wrappers Fftw<R, build> (and, with the
// SSE2-only build, STEM.sse2.f64 and STEM.sse2.f32); nothing without a stem.
template <class F>
void wisdom_file(const std::string& file, bool save) {
  if (save) F::export_wisdom(file);
  else F::import_wisdom(file);
}
template <template <class, int> class Fftw, int kFftw, int kFftwSse2>
void wisdom_files(const std::string& stem, bool save) {
  if (stem.empty()) return;
  wisdom_file<Fftw<double, kFftw>>(stem + ".f64", save);
  wisdom_file<Fftw<float, kFftw>>(stem + ".f32", save);
#ifdef QFX_BENCH_FFTW_SSE2
  wisdom_file<Fftw<double, kFftwSse2>>(stem + ".sse2.f64", save);
  wisdom_file<Fftw<float, kFftwSse2>>(stem + ".sse2.f32", save);
#endif
}

}  // namespace qfxbench

#endif
