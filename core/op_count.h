/* Counting hooks on the vector operations of the runtime transforms (the
   Walsh-Hadamard kernels and the DCT-IV stages). The library is built
   without QFX_COUNT_OPS and the hooks are nothing. The benchmark builds a
   counting copy of those sources with QFX_COUNT_OPS defined, runs each
   transform once and divides the counts by the processor's measured rates:
   the least time that sequence of instructions could take (bench/bound.h). */
#ifndef QFX_OP_COUNT_H
#define QFX_OP_COUNT_H

#ifdef QFX_COUNT_OPS
namespace qfx::opcount {
struct Counts {
  long long adds = 0, muls = 0, shuffles = 0, loads = 0, stores = 0;
};
extern Counts g;
}  // namespace qfx::opcount
#define QFX_COUNT(kind, n) (::qfx::opcount::g.kind += (n))
#else
#define QFX_COUNT(kind, n) ((void)0)
#endif

#endif
