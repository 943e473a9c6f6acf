// The second FFTW build of the Windows benchmarks, with SSE2 code only
// (scripts/windows-bench-deps.sh): its names are renamed with the prefixes
// fftw_sse2_ and fftwf_sse2_, so that it links beside the build with SSE2 and
// AVX code. This declares its interface under those names; included where
// QFX_BENCH_FFTW_SSE2 is defined, after fftw3.h.
#ifndef QFX_BENCH_FFTW_SSE2_H
#define QFX_BENCH_FFTW_SSE2_H

#include <fftw3.h>

#define QFX_FFTW_SSE2_DOUBLE(name) fftw_sse2_##name
#define QFX_FFTW_SSE2_FLOAT(name) fftwf_sse2_##name
extern "C" {
FFTW_DEFINE_API(QFX_FFTW_SSE2_DOUBLE, double, fftw_sse2_complex)
FFTW_DEFINE_API(QFX_FFTW_SSE2_FLOAT, float, fftwf_sse2_complex)
}

#endif
