#include "counts.h"

#include <sstream>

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

}  // namespace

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
      case Op::Widen:
      case Op::Narrow:
      case Op::Extract:
      case Op::Gather: ++c.shuffles; break;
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
        "// name, additions, multiplications, shuffles and other moves, loads, stores.\n";
  for (const KernelSpec& k : kernels) {
    const PathCounts c = path_counts(k);
    os << "QFX_KERNEL_COUNTS(\"" << k.name << "\", " << c.adds << ", " << c.muls << ", " << c.shuffles << ", "
       << c.loads << ", " << c.stores << ")\n";
  }
  return os.str();
}

}  // namespace qfxgen
