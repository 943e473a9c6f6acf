// Packing of a scalar kernel graph into SSE lanes.
//
// A value's bits depend only on its own sequence of rounded operations, not
// on the lane it is computed in nor on the order of the statements. So
// independent scalar operations of the same kind (same operation, same
// precision) can run as the lanes of one SSE instruction: two double lanes
// (__m128d), or two single lanes in the low half of an __m128 so that they
// widen to and narrow from two double lanes without moving. The pass pairs
// such nodes bottom-up, starting at input elements a fixed distance apart (in
// the offsets of any of the three formats of a real kernel: the formats of one
// length compute the same values, so each can take the best packing), or
// at modules of one shape paired as a whole, and following their users,
// turns products by table constants into products by two-lane table
// entries, writes paired outputs with one store, and moves lanes into
// place with exact shuffles, extracts and gathers where a value is needed in
// another lane or as a scalar. A packing is kept only where it lowers the
// cost: the instruction count, or where the longest chain of dependent
// latencies takes longer than the instructions take to issue, that chain, or
// in a small kernel where the execution ports need longer, their cycles; a
// kernel keeps its scalar graph when packing does not.
#ifndef QFXGEN_PACK_H
#define QFXGEN_PACK_H

#include "kernel.h"

namespace qfxgen {

// The instructions a graph's body costs: the live nodes, each load and store
// counted by how the emitter prints it (a split load or store is two),
// table constants as memory operands (free), an extract of lane 0 free;
// `split_loads`: the single-precision pairs read as one 8-byte half and
// stored apart count as the two loads and the unpcklps that the emitter
// prints for them in small kernels (split_pairs_length).
int instruction_count(const Graph& g, bool split_loads = false);

struct PackResult {
  bool packed = false;   // the graph was replaced by a packed one
  int scalar_cost = 0;   // the pass's cost before (instruction_count, or the longest latency chain)
  int packed_cost = 0;   // of the best packing found (== scalar_cost when none)
};

// Packs the graph of a kernel with one path at any address whose nodes are
// all scalar (the real forward, real inverse and Hartley kernels, and the
// complex kernels their recipes state in scalars); other kernels are left
// alone. Outputs the packing leaves crossed are joined (join_crossed_stores), and
// so are outputs the kernel itself reads as pairs (join_read_pairs).
// The packed graph is evaluated against the scalar one on a few inputs and
// must give the same bits, or the pass throws. `registers`: the vector
// registers of the target the kernel is built for; the small kernels that
// the ports' cycles are counted for are fewer where it has fewer (their
// packings spill there).
PackResult pack_kernel(KernelSpec& k, int registers);

// The largest length whose kernels pack_kernel packs counting the execution
// ports, for a target with `registers` vector registers.
int port_bound_length(int registers);

// The largest length whose kernels read the single-precision pairs that
// their own stores write apart as two 4-byte loads, so that a call in place
// on the previous call's output takes each from one store (pack_kernel sets
// KernelSpec::split_pairs and counts those loads).
int split_pairs_length(int registers);

// The largest length whose kernels pack_kernel packs differently for targets
// of `a` and `b` vector registers; 0 where it packs every kernel alike.
int repacked_length(int a, int b);

// Two-lane single-precision outputs left crossed, stores of lanes (x, y)
// and (y - 1, x + 1), exchange lane 1 (a move_ss each) and are stored as the
// pairs (x, x + 1) and (y - 1, y), one 8-byte store each. Returns the number
// of store pairs so joined. The packing passes call it on what they pack.
int join_crossed_stores(Graph& g);

// Pairs of single-precision elements the graph's own loads read as one
// 8-byte half and its stores write apart, as lane 0 of one vector and lane 1
// of another or as lane 1 of both, are moved side by side (one shuffle, no
// more than storing them apart takes) and stored with one 8-byte store, so
// that a call in place on the previous call's output takes each such pair
// from one store. Returns the number of pairs so joined. The packing passes
// call it on what they pack.
int join_read_pairs(Graph& g);

// The same for any scalar graph, unconditionally, wherever packing saves
// instructions (the self-test uses it).
PackResult pack_graph(Graph& g);

}  // namespace qfxgen

#endif
