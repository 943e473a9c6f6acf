// The vectors of the kernel test (tests/library/kernel_bits_test.cpp),
// computed with the interpreter: the records of kernel_vectors.bin and
// selftest_vectors.bin, and the single-precision flag sweep of
// flag_sweep.bin (kernel_vectors.cpp describes its format).
#ifndef QFXGEN_KERNEL_VECTORS_H
#define QFXGEN_KERNEL_VECTORS_H

#include <cstdint>
#include <string>
#include <vector>

#include "kernel.h"

namespace qfxgen {

// Graph `g` with operations that form no output computed on zeros, so that
// the flags the interpreter raises on it are those of the others alone:
// - whole_nodes: the nodes that no output depends on, which the emitter
//   does not print; what is left is what the kernel computes, every lane of
//   its vector instructions;
// - otherwise also each lane of a vector node that no output depends on (a
//   pair of which one value is used, a four-lane operation on two complex
//   values), which the kernel computes on values of the same call; what is
//   left are the operations that form the outputs.
// Each operand of an addition, subtraction, multiplication, widening or
// narrowing passes through an exact shuffle that puts +0.0 into those lanes,
// and a sum, difference, product, widening or narrowing of zeros raises
// nothing. The outputs stay the same bits (kernel_records checks that on
// every input).
Graph with_unused_zeroed(const Graph& g, bool whole_nodes);

// The records of kernel_vectors.bin:
//   "QFXVEC02", u32 record count, then per record
//   u32 name length, name, u32 scalar bytes (4 or 8), u32 flag,
//   u32 input scalars, u32 output scalars,
//   u32 the exception flags that the operations forming the outputs raise
//       (with_unused_zeroed(g, false) of the graph g the recipe built),
//   u32 those that the kernel's own operations raise (with_unused_zeroed(g,
//       true) of the graph g it is printed from: the packer's, where it
//       replaced the recipe's),
//   the input scalars, the output scalars (the same for both graphs).
// The flags are the bits of frame/fp_flags.h. The interpreter performs each node's
// rounded operation once per lane of the node and nothing else that can
// raise a flag (its other conversions between float and double are exact),
// so they are the flags of the graph's own arithmetic; but it evaluates
// every node and every lane, also those no output depends on, hence the
// graphs above. Flags are kept per thread: each evaluation's are cleared and
// read on the thread that runs it.
struct KernelRecords {
  std::string bytes;
  uint32_t count = 0;
};

// The records of kernel `k`; `live_graph` is with_unused_zeroed(g, false)
// of the graph g its recipe built.
KernelRecords kernel_records(const KernelSpec& k, const Graph& live_graph);

// The file of the records of every kernel, in the order given.
std::string kernel_vectors(const std::vector<KernelRecords>& records);

// The blocks of flag_sweep.bin of kernel `k` (`live_graph` as for
// kernel_records), adding their number to `blocks`.
// One block per distinct scale value of the kernel's flags; the 64f kernels
// have none (their kernels raise exactly the flags of their outputs'
// operations on every input the vectors hold).
std::string sweep_blocks(const KernelSpec& k, const Graph& live_graph, uint32_t& blocks);

// The file of the blocks of every kernel, `count` of them, in the order given.
std::string flag_sweep(const std::vector<std::string>& blocks, uint32_t count);

}  // namespace qfxgen

#endif
