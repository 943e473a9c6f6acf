/*
 * Walks the graph's nodes in index order and keeps the result of each in a parallel array, so a
 * node's operands must stand before it in the list. Values travel as doubles in both precisions;
 * single-precision arithmetic converts its operands to float and rounds there. After the walk, the
 * stores copy lanes to the output, and a count per output slot rejects gaps and double writes.
 */
#include "interp.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace qfxgen {
namespace {

// A node with fewer than four lanes leaves the rest at 0.
struct Lanes {
  double v[4] = {0, 0, 0, 0};
};

// Exact for a value that is already a float; Narrow passes doubles that are not, and there this
// cast is the rounding.
float as_f(double d) { return static_cast<float>(d); }

// Works on the bits, so zeros change sign too: +0.0 becomes -0.0, where 0 - v would give +0.0.
double flip_sign(double v, Prec p) {
  if (p == Prec::F32) {
    float f = as_f(v);
    uint32_t u;
    std::memcpy(&u, &f, 4);
    u ^= 0x80000000u;
    std::memcpy(&f, &u, 4);
    return f;
  }
  uint64_t u;
  std::memcpy(&u, &v, 8);
  u ^= 0x8000000000000000ull;
  std::memcpy(&v, &u, 8);
  return v;
}

// Reads the bit because a mask lane may be -0.0, which a test v < 0 would miss.
bool sign_set(double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  return (u >> 63) != 0;
}

// Whether `v`, a value of precision `p`, is subnormal there.
bool subnormal(double v, Prec p) {
  // Zero and NaN both fail the first test. The limit depends on the precision: 0x1p-127 is
  // subnormal as a float but normal as a double.
  return std::islessgreater(v, 0.0) && std::isless(std::fabs(v), p == Prec::F32 ? 0x1p-126 : 0x1p-1022);
}

// Whether an operation of precision `p` on `x` (and `y`) raises the
// denormal-operand flag: a subnormal operand and no NaN operand.
bool denormal_operands(double x, double y, Prec p) {
  if (x != x || y != y) return false;
  return subnormal(x, p) || subnormal(y, p);
}

}  // namespace

std::vector<double> interpret(const Graph& g, const std::vector<double>& input, int scale_entry,
                              bool* denormal_operand, double* least_single) {
  bool denormal = false;
  double least = std::numeric_limits<double>::infinity();
  if (static_cast<int>(input.size()) != g.inputs) throw std::runtime_error("interpreter: wrong input size");
  std::vector<Lanes> val(g.nodes.size());
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const Node& n = g.nodes[i];
    Lanes& r = val[i];
    const bool f32 = n.prec == Prec::F32;
    for (int l = 0; l < n.lanes; ++l) {
      double out = 0;
      switch (n.op) {
        case Op::Load:
          out = n.lane[l] < 0 ? 0.0 : input[n.lane[l]];
          break;
        case Op::Const:
          // A node from constant_lane carries its lane number in lane[0]; one from constant leaves
          // -1 there, and lane l then reads value l of the entry.
          out = g.table[n.entry].value[n.lane[0] >= 0 ? n.lane[0] : l];
          break;
        case Op::Scale: {
          const TableEntry& e = g.table.at(scale_entry);
          // A one-lane scale entry is repeated in all lanes of the node.
          out = e.value[entry_lanes(e.kind) == 1 ? 0 : l];
          break;
        }
        case Op::Add: {
          double x = val[n.a].v[l], y = val[n.b].v[l];
          denormal |= denormal_operands(x, y, n.prec);
          out = f32 ? static_cast<double>(as_f(x) + as_f(y)) : x + y;
          break;
        }
        case Op::Sub: {
          double x = val[n.a].v[l], y = val[n.b].v[l];
          denormal |= denormal_operands(x, y, n.prec);
          out = f32 ? static_cast<double>(as_f(x) - as_f(y)) : x - y;
          break;
        }
        case Op::Mul: {
          double x = val[n.a].v[l], y = val[n.b].v[l];
          denormal |= denormal_operands(x, y, n.prec);
          out = f32 ? static_cast<double>(as_f(x) * as_f(y)) : x * y;
          break;
        }
        case Op::Xor: {
          double x = val[n.a].v[l];
          out = sign_set(g.table[n.entry].value[l]) ? flip_sign(x, n.prec) : x;
          break;
        }
        case Op::Shuffle: {
          // Selectors 0 to 3 name lanes of a, 4 to 7 lanes of b: {0, 1, 4, 5} gives a0, a1, b0,
          // b1.
          int s = n.lane[l];
          out = s < 0 ? 0.0 : s < 4 ? val[n.a].v[s] : val[n.b].v[s - 4];
          break;
        }
        case Op::Widen:
          // The value needs no conversion, as a float is already held exactly in a double.
          out = val[n.a].v[n.lanes == 1 ? 0 : n.lane[l]];
          denormal |= denormal_operands(out, 0.0, Prec::F32);
          break;
        case Op::Zero:
          out = 0.0;
          break;
        case Op::Extract:
          out = val[n.a].v[n.lane[0]];
          break;
        case Op::Gather:
          out = l == 0 ? val[n.a].v[0] : l == 1 ? val[n.b].v[0] : 0.0;
          break;
        case Op::Narrow: {
          const Node& src = g.nodes[n.a];
          // A two-lane double narrows to four float lanes; lanes 2 and 3 have no source, so they
          // are neither tested nor read.
          if (l < src.lanes) denormal |= denormal_operands(val[n.a].v[l], 0.0, Prec::F64);
          out = l < src.lanes ? static_cast<double>(as_f(val[n.a].v[l])) : 0.0;
          break;
        }
      }
      r.v[l] = out;
      // Quiet comparisons only: the interpreter raises no flag of its own.
      if (least_single && f32 && n.op != Op::Const && n.op != Op::Scale && std::islessgreater(out, 0.0) &&
          std::isless(std::fabs(out), least))
        least = std::fabs(out);
    }
  }
  if (denormal_operand) *denormal_operand = denormal;
  if (least_single) *least_single = least;
  std::vector<double> output(g.outputs, 0.0);
  std::vector<int> written(g.outputs, 0);
  for (const Store& s : g.stores) {
    const Node& n = g.nodes[s.node];
    for (int l = 0; l < n.lanes; ++l) {
      if (s.off[l] < 0) continue;
      output[s.off[l]] = val[s.node].v[l];
      ++written[s.off[l]];
    }
  }
  // Catches a slot that no store reached as well as one written twice.
  for (int i = 0; i < g.outputs; ++i)
    if (written[i] != 1) throw std::runtime_error("interpreter: an output is not written exactly once");
  return output;
}

}  // namespace qfxgen
