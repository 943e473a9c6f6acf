// Counts the vector instructions of the runtime transforms by resource: the
// Walsh-Hadamard kernels of every order and the DCT-IV plans of every
// benchmarked length, each run once in both precisions from a copy of their
// sources built with QFX_COUNT_OPS (core/op_count.h). Prints one line per
// transform,
//
//   WHT/32f/<order> adds muls shuffles loads stores
//   DCT4/64f/<length> adds muls shuffles loads stores
//
// which the benchmarks read (bench/bound.h) to form each one's bound. The
// counts are the instructions the kernels' code issues on its aligned path
// (arrays from aligned_alloc), the same path the benchmarks time.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "op_count.h"
#include "qfxsyn.h"

namespace qfx::opcount {
Counts g;
}

namespace {

template <class T>
T* aligned_array(size_t n) {
  void* p = std::aligned_alloc(64, (n * sizeof(T) + 63) / 64 * 64);
  std::memset(p, 0, n * sizeof(T));
  return static_cast<T*>(p);
}

// The direct DCT-IV kernels of lengths 2 to 32 are scalar code without the
// hooks: they count nothing and get no line (and no bound).
void print(const char* family, const char* type, long n) {
  const qfx::opcount::Counts& c = qfx::opcount::g;
  if (c.adds + c.muls + c.shuffles + c.loads + c.stores == 0) return;
  std::printf("%s/%s/%ld %lld %lld %lld %lld %lld\n", family, type, n, c.adds, c.muls, c.shuffles, c.loads, c.stores);
}

template <class T, class Kernel, class BufferSize>
int wht(const char* type, Kernel kernel, BufferSize buffer_size, int order) {
  const size_t n = size_t(1) << order;
  int32_t bytes = 0;
  if (buffer_size(order, &bytes) != QFX_STATUS_OK) return 1;
  T* x = aligned_array<T>(n);
  Qfx8u* work = aligned_array<Qfx8u>(static_cast<size_t>(bytes) + 1);
  x[0] = 1;
  qfx::opcount::g = {};
  const int st = kernel(x, x, 4, work);
  print("WHT", type, order);
  std::free(x);
  std::free(work);
  return st != QFX_STATUS_OK;
}

template <class T, class Plan, class Alloc, class Run, class Release>
int dct4(const char* type, Alloc alloc, Run run, Release release, long length) {
  Plan* plan = nullptr;
  if (alloc(&plan, static_cast<int32_t>(length)) != QFX_STATUS_OK) return 1;
  T* src = aligned_array<T>(length);
  T* dst = aligned_array<T>(length);
  qfx::opcount::g = {};
  const int st = run(src, dst, plan);
  print("DCT4", type, length);
  release(plan);
  std::free(src);
  std::free(dst);
  return st != QFX_STATUS_OK;
}

}  // namespace

int main() {
  typedef QfxStatus(QFXSYN_CALL * Wht32)(const Qfx32f*, Qfx32f*, int32_t, Qfx8u*);
  typedef QfxStatus(QFXSYN_CALL * Wht64)(const Qfx64f*, Qfx64f*, int32_t, Qfx8u*);
  const Wht32 w32[] = {nullptr,        qfxsWHT_1_32f,  qfxsWHT_2_32f,  qfxsWHT_3_32f,  qfxsWHT_4_32f,
                       qfxsWHT_5_32f,  qfxsWHT_6_32f,  qfxsWHT_7_32f,  qfxsWHT_8_32f,  qfxsWHT_9_32f,
                       qfxsWHT_10_32f, qfxsWHT_11_32f, qfxsWHT_12_32f, qfxsWHT_13_32f};
  const Wht64 w64[] = {nullptr,        qfxsWHT_1_64f,  qfxsWHT_2_64f,  qfxsWHT_3_64f,  qfxsWHT_4_64f,
                       qfxsWHT_5_64f,  qfxsWHT_6_64f,  qfxsWHT_7_64f,  qfxsWHT_8_64f,  qfxsWHT_9_64f,
                       qfxsWHT_10_64f, qfxsWHT_11_64f, qfxsWHT_12_64f, qfxsWHT_13_64f};
  int failed = 0;
  for (int order = 1; order <= 13; ++order) {
    failed += wht<Qfx32f>("32f", w32[order], qfxsWHTGetBufferSize_32f, order);
    failed += wht<Qfx64f>("64f", w64[order], qfxsWHTGetBufferSize_64f, order);
  }
  for (long length = 2; length <= (1L << 24); length *= 2) {
    failed += dct4<Qfx32f, QfxDCT4Spec_32f>("32f", qfxsDCT4InitAlloc_32f, qfxsDCT4_32f, qfxsDCT4Free_32f, length);
    failed += dct4<Qfx64f, QfxDCT4Spec_64f>("64f", qfxsDCT4InitAlloc_64f, qfxsDCT4_64f, qfxsDCT4Free_64f, length);
  }
  if (failed) std::fprintf(stderr, "runtime_counts: %d transforms failed\n", failed);
  return failed != 0;
}
