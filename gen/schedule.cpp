// Scheduling of a kernel's body.
//
// The order comes from cutting the graph in the middle of its depth: the
// upper half (the values at most half-way from the loads) is printed before
// the lower half, and each half falls apart into connected pieces that are
// printed one after another, each cut again the same way. On a transform
// built of smaller transforms this finishes one small transform before it
// starts the next, so only the values that cross a cut stay alive, which is
// about as few as any order can keep. Table constants, zeros and the scale
// value are not part of the cutting: each is printed just before its first
// use. A store follows its value as soon as the last load is done.
#include "schedule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace qfxgen {
namespace {

// Leaves that have no place of their own: printed before their first use.
bool placed_at_use(const Node& n) { return n.op == Op::Const || n.op == Op::Zero || n.op == Op::Scale; }

int operand_count(const Node& n) { return (n.a >= 0) + (n.b >= 0); }
int operand(const Node& n, int i) { return i == 0 ? n.a : n.b; }

// Turns an order of the graph's other nodes into a schedule: places the
// leaves before their first users and each store after its value, but not
// before the last load.
Schedule complete(const Graph& g, const std::vector<int>& order) {
  const std::vector<char> live = g.live();
  int loads_left = 0;
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && g.nodes[i].op == Op::Load) ++loads_left;
  std::vector<std::vector<int>> stores_of(g.nodes.size());
  for (size_t s = 0; s < g.stores.size(); ++s) stores_of[g.stores[s].node].push_back(static_cast<int>(s));

  Schedule out;
  std::vector<char> done(g.nodes.size(), 0);
  std::vector<int> waiting;  // stores whose value is ready before the last load
  auto emit_node = [&](int id) {
    done[id] = 1;
    out.push_back(Step{false, id});
    if (g.nodes[id].op == Op::Load) --loads_left;
    for (int s : stores_of[id]) waiting.push_back(s);
    if (loads_left == 0) {
      std::sort(waiting.begin(), waiting.end());
      for (int s : waiting) out.push_back(Step{true, s});
      waiting.clear();
    }
  };
  for (int id : order) {
    const Node& n = g.nodes[id];
    for (int k = 0; k < operand_count(n); ++k) {
      const int x = operand(n, k);
      if (!done[x] && placed_at_use(g.nodes[x])) emit_node(x);
    }
    emit_node(id);
  }
  // Stores of leaves themselves (an output that is +0.0) come last.
  for (size_t s = 0; s < g.stores.size(); ++s) {
    const int id = g.stores[s].node;
    if (!done[id]) emit_node(id);
  }
  if (!waiting.empty()) throw std::logic_error("stores left over in the schedule");
  return out;
}

// Orders `set` (node ids in increasing order, closed under the operands that
// lie in `set`) by cutting it at half its depth, recursively.
void cut(const Graph& g, const std::vector<int>& set, std::vector<int>& depth, std::vector<int>& comp,
         std::vector<int>& order) {
  if (set.size() <= 2) {
    order.insert(order.end(), set.begin(), set.end());
    return;
  }
  // Depth within the set: the longest path from a node without operands in it.
  // `comp` marks the members (-2) for the duration of this call.
  for (int id : set) comp[id] = -2;
  int max_depth = 0;
  for (int id : set) {
    const Node& n = g.nodes[id];
    int d = 0;
    for (int k = 0; k < operand_count(n); ++k) {
      const int x = operand(n, k);
      if (comp[x] == -2) d = std::max(d, depth[x] + 1);
    }
    depth[id] = d;
    max_depth = std::max(max_depth, d);
  }
  if (max_depth == 0) {
    for (int id : set) comp[id] = -1;
    order.insert(order.end(), set.begin(), set.end());
    return;
  }
  const int middle = (max_depth + 1) / 2;
  // Connected pieces of each half (union-find over the edges inside a half).
  std::vector<int> parent(set.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  // Position of each member in `set`, kept in `comp` while the pieces form.
  for (size_t i = 0; i < set.size(); ++i) comp[set[i]] = static_cast<int>(i);
  for (size_t i = 0; i < set.size(); ++i) {
    const Node& n = g.nodes[set[i]];
    const bool upper = depth[set[i]] < middle;
    for (int k = 0; k < operand_count(n); ++k) {
      const int x = operand(n, k);
      if (comp[x] < 0 || (depth[x] < middle) != upper) continue;
      const int r1 = find(static_cast<int>(i)), r2 = find(comp[x]);
      if (r1 != r2) parent[std::max(r1, r2)] = std::min(r1, r2);
    }
  }
  // Pieces in the order of their first node, upper half first.
  std::vector<std::vector<int>> pieces;
  std::vector<int> piece_of_root(set.size(), -1);
  for (int half = 0; half < 2; ++half) {
    const size_t first = pieces.size();
    for (size_t i = 0; i < set.size(); ++i) {
      if ((depth[set[i]] < middle) != (half == 0)) continue;
      const int r = find(static_cast<int>(i));
      if (piece_of_root[r] < static_cast<int>(first)) {
        piece_of_root[r] = static_cast<int>(pieces.size());
        pieces.emplace_back();
      }
      pieces[piece_of_root[r]].push_back(set[i]);
    }
  }
  for (int id : set) comp[id] = -1;
  for (const std::vector<int>& p : pieces) {
    if (p.size() == set.size()) {
      // Cannot happen (both halves are non-empty), but never loop forever.
      order.insert(order.end(), p.begin(), p.end());
      continue;
    }
    cut(g, p, depth, comp, order);
  }
}

// Orders `set` (the live nodes that are not leaves placed at use) by list
// scheduling for few live values: of the nodes whose operands are done, the
// one that ends the most operands' lives (a value whose last use it is)
// against the one value it forms; among equals the one whose operands were
// formed most recently, so that a module is finished before another starts.
std::vector<int> pressure_order(const Graph& g, const std::vector<int>& set) {
  const size_t n = g.nodes.size();
  std::vector<char> member(n, 0);
  for (int id : set) member[id] = 1;
  std::vector<std::vector<int>> users(n);
  std::vector<int> remaining(n, 0), waiting(n, 0), formed_at(n, -1);
  for (int id : set) {
    const Node& x = g.nodes[id];
    for (int k = 0; k < operand_count(x); ++k) {
      const int v = operand(x, k);
      if (k == 1 && v == x.a) continue;
      if (!member[v]) continue;
      users[v].push_back(id);
      ++remaining[v];
      ++waiting[id];
    }
  }
  std::vector<int> ready, order;
  for (int id : set)
    if (waiting[id] == 0) ready.push_back(id);
  order.reserve(set.size());
  while (!ready.empty()) {
    size_t best = 0;
    int best_gain = 0, best_recent = 0;
    for (size_t r = 0; r < ready.size(); ++r) {
      const Node& x = g.nodes[ready[r]];
      int gain = -1, recent = -1;
      for (int k = 0; k < operand_count(x); ++k) {
        const int v = operand(x, k);
        if (!member[v] || (k == 1 && v == x.a)) continue;
        if (remaining[v] == 1) ++gain;
        recent = std::max(recent, formed_at[v]);
      }
      if (r == 0 || gain > best_gain || (gain == best_gain && recent > best_recent) ||
          (gain == best_gain && recent == best_recent && ready[r] < ready[best])) {
        best = r;
        best_gain = gain;
        best_recent = recent;
      }
    }
    const int id = ready[best];
    ready.erase(ready.begin() + static_cast<long>(best));
    formed_at[id] = static_cast<int>(order.size());
    order.push_back(id);
    const Node& x = g.nodes[id];
    for (int k = 0; k < operand_count(x); ++k) {
      const int v = operand(x, k);
      if (member[v] && !(k == 1 && v == x.a)) --remaining[v];
    }
    for (int u : users[id])
      if (--waiting[u] == 0) ready.push_back(u);
  }
  return order;
}

}  // namespace

int spill_estimate(const Graph& g, const Schedule& s, int regs) {
  const size_t n = g.nodes.size();
  // Where each value is used: positions in `s`, in increasing order.
  std::vector<std::vector<int>> uses(n);
  int first_store = static_cast<int>(s.size());
  auto operands = [&](const Step& st, int out[2]) {
    if (st.store) {
      out[0] = g.stores[st.index].node;
      out[1] = -1;
      return;
    }
    const Node& x = g.nodes[st.index];
    out[0] = x.a;
    out[1] = x.b == x.a ? -1 : x.b;
  };
  for (size_t p = 0; p < s.size(); ++p) {
    int ops[2];
    operands(s[p], ops);
    for (int v : ops)
      if (v >= 0) uses[v].push_back(static_cast<int>(p));
    if (s[p].store && first_store == static_cast<int>(s.size())) first_store = static_cast<int>(p);
  }
  const int never = static_cast<int>(s.size());
  std::vector<size_t> next(n, 0);
  auto next_use = [&](int v) { return next[v] < uses[v].size() ? uses[v][next[v]] : never; };
  std::vector<char> in_reg(n, 0), in_mem(n, 0);
  std::vector<int> held;  // the values in registers
  int cost = 0;
  // Frees a register at position p: the value used furthest ahead leaves,
  // stored first unless its memory still holds it (a table constant, the
  // scale, a zero, an input element before the first store).
  auto make_room = [&](int p) {
    while (static_cast<int>(held.size()) >= regs) {
      size_t worst = 0;
      for (size_t i = 1; i < held.size(); ++i)
        if (next_use(held[i]) > next_use(held[worst])) worst = i;
      const int v = held[worst];
      const Op op = g.nodes[v].op;
      const bool rematerial = op == Op::Const || op == Op::Scale || op == Op::Zero || (op == Op::Load && p < first_store);
      if (!in_mem[v] && !rematerial) ++cost;
      in_mem[v] = 1;
      in_reg[v] = 0;
      held.erase(held.begin() + static_cast<long>(worst));
    }
  };
  const bool memory_operands = std::getenv("QFXGEN_MEMOP") != nullptr;
  for (size_t p = 0; p < s.size(); ++p) {
    int ops[2];
    operands(s[p], ops);
    int missing = 0;
    for (int v : ops)
      if (v >= 0 && !in_reg[v]) ++missing;
    for (int v : ops) {
      if (v < 0 || in_reg[v]) continue;
      ++cost;  // a reload (or a memory operand)
      // One operand of an instruction may be read from memory directly.
      if (memory_operands && !s[p].store && missing == 1) continue;
      --missing;
      make_room(static_cast<int>(p));
      held.push_back(v);
      in_reg[v] = 1;
    }
    for (int v : ops) {
      if (v < 0) continue;
      while (next[v] < uses[v].size() && uses[v][next[v]] <= static_cast<int>(p)) ++next[v];
      if (next_use(v) == never && in_reg[v]) {
        in_reg[v] = 0;
        held.erase(std::find(held.begin(), held.end(), v));
      }
    }
    if (s[p].store) continue;
    const int id = s[p].index;
    if (uses[id].empty()) continue;
    // A leaf read from memory at its use costs a load, like a reload.
    make_room(static_cast<int>(p));
    held.push_back(id);
    in_reg[id] = 1;
  }
  return cost;
}

// The order in which the compiler evaluates `s`: a value with one use is
// formed at that use (its expression inlined there), operands in order.
Schedule compiled_order(const Graph& g, const Schedule& s) {
  const size_t n = g.nodes.size();
  std::vector<int> uses(n, 0);
  for (const Step& st : s) {
    if (st.store) {
      ++uses[g.stores[st.index].node];
      continue;
    }
    const Node& x = g.nodes[st.index];
    for (int k = 0; k < operand_count(x); ++k) ++uses[operand(x, k)];
  }
  auto inlined = [&](int v) { return uses[v] == 1 && !placed_at_use(g.nodes[v]); };
  Schedule out;
  out.reserve(s.size());
  std::vector<char> done(n, 0);
  std::vector<std::pair<int, int>> stack;  // (node, next operand)
  auto emit = [&](int root) {
    stack.push_back({root, 0});
    while (!stack.empty()) {
      auto& top = stack.back();
      const Node& x = g.nodes[top.first];
      if (top.second < operand_count(x)) {
        const int v = operand(x, top.second++);
        if (!done[v] && inlined(v)) stack.push_back({v, 0});
        continue;
      }
      done[top.first] = 1;
      out.push_back(Step{false, top.first});
      stack.pop_back();
    }
  };
  for (const Step& st : s) {
    if (st.store) {
      const int v = g.stores[st.index].node;
      if (!done[v]) emit(v);
      out.push_back(st);
      continue;
    }
    if (done[st.index] || inlined(st.index)) continue;
    emit(st.index);
  }
  return out;
}

// The same by whole live ranges, as a graph-colouring allocator spills: where
// more than `regs` values are alive, the one whose life ends last is
// spilled: stored once after it is formed (unless memory holds it) and read
// at each later use.
int spill_estimate_ranges(const Graph& g, const Schedule& s, int regs) {
  const size_t n = g.nodes.size();
  std::vector<int> def(n, -1), last(n, -1), uses(n, 0);
  int first_store = static_cast<int>(s.size());
  for (size_t p = 0; p < s.size(); ++p) {
    const Step& st = s[p];
    if (st.store) {
      if (first_store == static_cast<int>(s.size())) first_store = static_cast<int>(p);
      last[g.stores[st.index].node] = static_cast<int>(p);
      ++uses[g.stores[st.index].node];
      continue;
    }
    def[st.index] = static_cast<int>(p);
    const Node& x = g.nodes[st.index];
    for (int k = 0; k < operand_count(x); ++k) {
      const int v = operand(x, k);
      if (k == 1 && v == x.a) continue;
      last[v] = static_cast<int>(p);
      ++uses[v];
    }
  }
  // Values by the position where they are formed (the order of `s`).
  std::vector<int> active;  // in registers
  int cost = 0;
  for (size_t p = 0; p < s.size(); ++p) {
    if (s[p].store) continue;
    const int id = s[p].index;
    if (last[id] < 0) continue;
    // Lives that ended before p free their registers.
    active.erase(std::remove_if(active.begin(), active.end(), [&](int v) { return last[v] < static_cast<int>(p); }),
                 active.end());
    active.push_back(id);
    if (static_cast<int>(active.size()) <= regs) continue;
    size_t worst = 0;
    for (size_t i = 1; i < active.size(); ++i)
      if (last[active[i]] > last[active[worst]]) worst = i;
    const int v = active[worst];
    const Op op = g.nodes[v].op;
    const bool rematerial = op == Op::Const || op == Op::Scale || op == Op::Zero || (op == Op::Load && last[v] < first_store);
    // Uses after p read it from memory; a value formed here is also stored.
    int later = 0;
    (void)later;
    cost += uses[v] + (rematerial ? 0 : 1);
    active.erase(active.begin() + static_cast<long>(worst));
  }
  return cost;
}

Schedule schedule(const Graph& g) {
  const std::vector<char> live = g.live();
  std::vector<int> set;
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && !placed_at_use(g.nodes[i])) set.push_back(static_cast<int>(i));
  std::vector<int> depth(g.nodes.size(), 0), comp(g.nodes.size(), -1), order;
  cut(g, set, depth, comp, order);
  std::vector<Schedule> candidates;
  candidates.push_back(complete(g, order));
  candidates.push_back(complete(g, pressure_order(g, set)));
  candidates.push_back(complete(g, set));
  size_t best = 0;
  std::vector<int> cost16, cost8;
  for (const Schedule& c : candidates) {
    const Schedule e = std::getenv("QFXGEN_TER") ? compiled_order(g, c) : c;
    cost16.push_back(std::getenv("QFXGEN_RANGES") ? spill_estimate_ranges(g, e, 16) : spill_estimate(g, e, 16));
    cost8.push_back(spill_estimate(g, std::getenv("QFXGEN_TER") ? compiled_order(g, c) : c, 8));
  }
  for (size_t i = 1; i < candidates.size(); ++i)
    if (cost16[i] < cost16[best] || (cost16[i] == cost16[best] && cost8[i] < cost8[best])) best = i;
  if (const char* f = std::getenv("QFXGEN_SCHED_FORCE")) best = static_cast<size_t>(std::atoi(f)) % candidates.size();
  if (std::getenv("QFXGEN_SCHED_REPORT")) {
    std::fprintf(stderr, "schedule:");
    for (size_t i = 0; i < candidates.size(); ++i) std::fprintf(stderr, " %d/%d", cost16[i], cost8[i]);
    std::fprintf(stderr, " -> %zu\n", best);
  }
  return candidates[best];
}

void check_schedule(const Graph& g, const Schedule& s) {
  const std::vector<char> live = g.live();
  std::vector<char> done(g.nodes.size(), 0), stored(g.stores.size(), 0);
  int loads = 0, loads_done = 0;
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && g.nodes[i].op == Op::Load) ++loads;
  for (const Step& st : s) {
    if (st.store) {
      if (st.index < 0 || st.index >= static_cast<int>(g.stores.size()) || stored[st.index])
        throw std::logic_error("schedule: a store twice or out of range");
      if (!done[g.stores[st.index].node]) throw std::logic_error("schedule: a store before its value");
      if (loads_done != loads) throw std::logic_error("schedule: a store before the last load");
      stored[st.index] = 1;
      continue;
    }
    if (st.index < 0 || st.index >= static_cast<int>(g.nodes.size()) || !live[st.index] || done[st.index])
      throw std::logic_error("schedule: a node twice, out of range or not needed");
    const Node& n = g.nodes[st.index];
    for (int k = 0; k < operand_count(n); ++k)
      if (!done[operand(n, k)]) throw std::logic_error("schedule: a node before its operands");
    done[st.index] = 1;
    if (n.op == Op::Load) ++loads_done;
  }
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && !done[i]) throw std::logic_error("schedule: a needed node left out");
  for (char x : stored)
    if (!x) throw std::logic_error("schedule: a store left out");
}

}  // namespace qfxgen
