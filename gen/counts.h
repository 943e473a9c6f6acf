// Instruction counts of each generated kernel's main path by the resource
// they use (additions, multiplications, shuffles and other exact moves,
// loads including table loads, stores), for the benchmark's bound of the
// least time a kernel could take on a machine with given throughputs.
#ifndef QFXGEN_COUNTS_H
#define QFXGEN_COUNTS_H

#include <string>
#include <vector>

#include "kernel.h"

namespace qfxgen {

struct PathCounts {
  int adds = 0, muls = 0, shuffles = 0, loads = 0, stores = 0;
};
// The counts of the path that aligned arrays take (the only path of a kernel
// with one path).
PathCounts path_counts(const KernelSpec& k);

// Rows QFX_KERNEL_COUNTS(name, adds, muls, shuffles, loads, stores), one per
// kernel, for the benchmark program.
std::string kernel_counts_inc(const std::vector<KernelSpec>& kernels);

}  // namespace qfxgen

#endif
