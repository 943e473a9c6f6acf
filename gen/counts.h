// Instruction counts of each generated kernel's main path by the resource
// they use (additions, multiplications, shuffles and other exact moves,
// conversions between the two precisions, loads including table loads,
// stores), for the benchmark's bound of the least time a kernel could take
// on a machine with given throughputs; and
// the instructions on its longest chain of dependent instructions from a
// load to a store that overwrites what the load read, for the bound of a
// call in place on the previous call's output.
#ifndef QFXGEN_COUNTS_H
#define QFXGEN_COUNTS_H

#include <string>
#include <vector>

#include "kernel.h"

namespace qfxgen {

struct PathCounts {
  int adds = 0, muls = 0, shuffles = 0, converts = 0, loads = 0, stores = 0;
};
// The counts of the path that aligned arrays take (the only path of a kernel
// with one path).
PathCounts path_counts(const KernelSpec& k);

// The longest chain of dependent instructions of the main path, as the
// emitter prints it, from a load of src to a store into dst of at least one
// of the scalars that load read, chosen by the latencies kAddCycles,
// kMulCycles, kConvertCycles and kMoveCycles (the counts.cpp comment says
// why these): the additions, multiplications, shuffles (other exact moves
// included) and conversions on it, between its load and its store. `found`
// is false where no stored value depends on a load of the scalars it
// overwrites.
struct CriticalPath {
  bool found = false;
  int adds = 0, muls = 0, shuffles = 0, converts = 0;
};
constexpr int kAddCycles = 3, kMulCycles = 3, kConvertCycles = 4, kMoveCycles = 1;
CriticalPath critical_path(const KernelSpec& k);

// Rows QFX_KERNEL_COUNTS(name, adds, muls, shuffles, converts, loads, stores,
// path_adds, path_muls, path_shuffles, path_converts), one per kernel, for
// the benchmark program; the last four are those of critical_path, -1 where
// it found none.
std::string kernel_counts_inc(const std::vector<KernelSpec>& kernels);

}  // namespace qfxgen

#endif
