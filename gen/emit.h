// Printing of kernels as C++: the entry with its checks and scale selection,
// the constant table, and the body of each path (scalar or SSE intrinsics).
#ifndef QFXGEN_EMIT_H
#define QFXGEN_EMIT_H

#include <string>
#include <vector>

#include "kernel.h"

namespace qfxgen {

// How a path accesses memory.
enum class MemMode {
  Scalar,           // element by element, any address
  Aligned,          // 16-byte loads and stores where the offset allows
  InlineUnaligned,  // the second path of a two-path kernel: 8-byte halves
  Unaligned,        // an UnalignedTwin: loads and stores that accept any address
};

// The element runs that one store instruction writes, as the emitter prints
// the store in `mode`; a load that spans two of them (in place, on the
// previous call's output) waits for both to reach the cache. The packer
// counts such loads by the same runs.
struct StoreRun {
  int off, len;
};
std::vector<StoreRun> store_runs(const Graph& g, const Store& st, MemMode mode);

// Whether the emitter prints a widening node after a lane move that brings
// its lanes to 0 and 1 (movhlps for lanes 2 and 3, shufps for others): a
// vector widening of lanes other than 0 and 1. The packer's and the
// benchmark counts' costs count that move by it.
inline bool widen_moves_lanes(const Node& n) { return n.lanes != 1 && !(n.lane[0] == 0 && n.lane[1] == 1); }

// The graph as the emitter prints it: every chain of lane moves and sign
// flips of one vector folded into at most one shuffle and one sign flip
// (exact, so each output has the same bits).
Graph fold_moves(const Graph& g);

// A text as one comment line (a line break or a final backslash would carry
// the comment into the code).
std::string comment_text(const std::string& text);

// The whole source text of one kernel (and its twin, if it has one).
std::string emit_kernel(const KernelSpec& k);

// Text included by every kernel source file before the kernels.
std::string kernel_prelude();

}  // namespace qfxgen

#endif
