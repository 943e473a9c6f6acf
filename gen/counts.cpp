#include "counts.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "emit.h"

namespace qfxgen {
namespace {

bool contiguous(const std::array<int16_t, 4>& o, int lanes) {
  if (o[0] < 0) return false;
  for (int l = 1; l < lanes; ++l)
    if (o[l] != o[0] + l) return false;
  return true;
}

// Memory instructions of one load or store pattern, as the emitter prints
// them: one for a scalar or a contiguous vector, one per 8-byte half that is
// contiguous, one per lane otherwise.
int memory_ops(const std::array<int16_t, 4>& o, int lanes, Prec p) {
  if (lanes == 1 || contiguous(o, lanes)) return 1;
  if (p == Prec::F64) return (o[0] >= 0) + (o[1] >= 0);
  int n = 0;
  for (int half = 0; half < 2; ++half) {
    const int l = 2 * half;
    if (o[l] >= 0 && o[l + 1] == o[l] + 1) ++n;
    else n += (o[l] >= 0) + (o[l + 1] >= 0);
  }
  return n;
}

// A path's latency under the model of critical_path and its instructions by
// kind; cycles < 0: no path.
struct Chain {
  int cycles = -1;
  int adds = 0, muls = 0, moves = 0, converts = 0;
  bool longer_than(const Chain& o) const {
    // Among paths of equal length the one with more arithmetic, whose
    // latencies vary least between processors, then the one with more
    // multiplications: a fixed choice, so that the file is the same in every
    // run.
    if (cycles != o.cycles) return cycles > o.cycles;
    if (adds + muls != o.adds + o.muls) return adds + muls > o.adds + o.muls;
    return muls > o.muls;
  }
};

// Node n's instruction at the end of a path that reaches its operand.
Chain extend(Chain c, const Node& n, const Graph& g) {
  switch (n.op) {
    case Op::Add:
    case Op::Sub: ++c.adds; c.cycles += kAddCycles; break;
    case Op::Mul: ++c.muls; c.cycles += kMulCycles; break;
    case Op::Extract:
      // Lane 0 of a register is that register as a scalar: no instruction.
      if (n.lane[0] != 0) { ++c.moves; c.cycles += kMoveCycles; }
      break;
    case Op::Xor:
      // A scalar "flip" of a clear sign bit is the value itself.
      if (n.lanes == 1 && !std::signbit(g.table[static_cast<size_t>(n.entry)].value[0])) break;
      ++c.moves;
      c.cycles += kMoveCycles;
      break;
    case Op::Shuffle:
    case Op::Gather: ++c.moves; c.cycles += kMoveCycles; break;
    case Op::Widen:
    case Op::Narrow: ++c.converts; c.cycles += kConvertCycles; break;
    case Op::Load:
    case Op::Const:
    case Op::Scale:
    case Op::Zero: break;  // no operands: never inside a path
  }
  return c;
}

bool overlaps(const std::array<int16_t, 4>& read, int read_lanes, const std::array<int16_t, 4>& written,
              int written_lanes) {
  for (int r = 0; r < read_lanes; ++r)
    for (int w = 0; w < written_lanes; ++w)
      if (read[r] >= 0 && read[r] == written[w]) return true;
  return false;
}

}  // namespace

// Called in place on the previous call's output, a load of src waits for
// the store of the previous call that wrote its bytes (forwarded from the
// store, the shortest a processor makes that wait). A chain of dependent
// instructions from a load to a store over the bytes the load read therefore
// recurs once per call: every call takes at least its latencies plus that
// store-to-load round trip, whatever else runs beside it. That holds for any
// such chain; the longest gives the tightest bound. (A chain from a load to
// a store of other bytes, which a later call reads, only recurs over several
// calls with others between them, and bounds no single call.)
//
// Which chain is longest depends on the latencies of the processor, which
// only the benchmark measures. The path is chosen here for additions and
// multiplications of 3 cycles, conversions between the precisions of 4 and
// shuffles and other exact moves of 1, and the benchmark prices its counts
// with the latencies it measures. Priced so, the path is a valid bound for
// any latencies, and the longest one where they stand as 3 : 3 : 4 : 1
// (4, 4, 5 and 1 cycles on the Intel Xeon cores the benchmarks run on)
// (the benchmark reports its measured latencies, where that can be read);
// writing the longest path for every ratio would take a set of paths per
// kernel for a difference that such processors never show.
//
// The path is that of the graph as the emitter prints it (the chains of
// moves folded), each node one instruction: the load and store at its ends
// are the round trip; an extraction of lane 0 and a scalar sign flip of a
// clear sign bit, printed as the value itself, are none. Where the emitter
// prints a node as more than one dependent instruction (scattered lanes
// gathered after their loads, a lane moved down before its store), the path
// counts the one, so the bound stays below what the code takes.
CriticalPath critical_path(const KernelSpec& k) {
  const Graph g = fold_moves(k.graph);
  const size_t n = g.nodes.size();
  for (size_t i = 0; i < n; ++i)
    for (int x : {g.nodes[i].a, g.nodes[i].b})
      if (x >= static_cast<int>(i)) throw std::runtime_error(k.name + ": an operand formed after its user");
  Chain best;
  std::vector<Chain> from(n);
  for (size_t l = 0; l < n; ++l) {
    const Node& load = g.nodes[l];
    if (load.op != Op::Load) continue;
    // The longest path from this load to every node (nodes are formed after
    // their operands).
    std::fill(from.begin() + static_cast<long>(l), from.end(), Chain{});
    from[l].cycles = 0;
    for (size_t i = l + 1; i < n; ++i) {
      const Node& x = g.nodes[i];
      for (int operand : {x.a, x.b}) {
        if (operand < static_cast<int>(l) || from[operand].cycles < 0) continue;
        const Chain c = extend(from[operand], x, g);
        if (c.longer_than(from[i])) from[i] = c;
      }
    }
    for (const Store& s : g.stores) {
      const Chain& c = from[s.node];
      if (static_cast<size_t>(s.node) >= l && c.cycles >= 0 &&
          overlaps(load.lane, load.lanes, s.off, g.nodes[s.node].lanes) && c.longer_than(best))
        best = c;
    }
  }
  CriticalPath p;
  p.found = best.cycles >= 0;
  if (p.found) {
    p.adds = best.adds;
    p.muls = best.muls;
    p.shuffles = best.moves;
    p.converts = best.converts;
  }
  return p;
}

PathCounts path_counts(const KernelSpec& k) {
  const Graph& g = k.graph;
  const std::vector<char> live = g.live();
  PathCounts c;
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    switch (n.op) {
      case Op::Add:
      case Op::Sub: ++c.adds; break;
      case Op::Mul: ++c.muls; break;
      case Op::Shuffle:
      case Op::Xor:
      case Op::Extract:
      case Op::Gather: ++c.shuffles; break;
      // Some are printed after a lane move (widen_moves_lanes).
      case Op::Widen:
        ++c.converts;
        if (widen_moves_lanes(n)) ++c.shuffles;
        break;
      case Op::Narrow: ++c.converts; break;
      case Op::Load: c.loads += memory_ops(n.lane, n.lanes, n.prec); break;
      case Op::Const:
      case Op::Scale: ++c.loads; break;
      case Op::Zero: break;  // a register cleared by itself: no execution resource
    }
  }
  for (const Store& s : g.stores) c.stores += memory_ops(s.off, g.nodes[s.node].lanes, g.nodes[s.node].prec);
  return c;
}

std::string kernel_counts_inc(const std::vector<KernelSpec>& kernels) {
  std::ostringstream os;
  os << "// Generated: instruction counts of each kernel's main path by resource:\n"
        "// name, additions, multiplications, shuffles and other moves, conversions,\n"
        "// loads, stores;\n"
        "// then the additions, multiplications, shuffles and conversions on its longest\n"
        "// chain from a load to a store over the scalars it read (-1: none), gen/counts.h.\n";
  for (const KernelSpec& k : kernels) {
    const PathCounts c = path_counts(k);
    const CriticalPath p = critical_path(k);
    os << "QFX_KERNEL_COUNTS(\"" << k.name << "\", " << c.adds << ", " << c.muls << ", " << c.shuffles << ", "
       << c.converts << ", " << c.loads << ", " << c.stores << ", ";
    if (p.found) os << p.adds << ", " << p.muls << ", " << p.shuffles << ", " << p.converts << ")\n";
    else os << "-1, -1, -1, -1)\n";
  }
  return os.str();
}

}  // namespace qfxgen
