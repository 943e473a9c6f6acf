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
//
// A list pass then follows the cut order while few values are alive, and
// where many are, takes first the nodes that end operands' lives (see
// pressure_order): on the complex kernels of length 32 to 64 this keeps
// about a quarter fewer values in memory.
#include "schedule.h"

#include <algorithm>
#include <atomic>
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
// scheduling over the order `prior` (the cut order): while fewer than
// `crowded` values are alive, the ready node that comes first in `prior`;
// beyond that, the ready node that ends the most operands' lives (a value
// whose last use it is) against the one value it forms, the first in
// `prior` among equals. So a module still finishes before the next starts,
// but where many values wait, the nodes that use them up go first and the
// compiler spills fewer of them. `crowded` is the target's register count
// less two, kept free for the operands and result of the node at hand (14 of
// x86-64's 16 was found best there).
std::atomic<int> vector_registers{kDefaultVectorRegisters};

std::vector<int> pressure_order(const Graph& g, const std::vector<int>& set, const std::vector<int>& prior,
                                int crowded) {
  const size_t n = g.nodes.size();
  std::vector<char> member(n, 0);
  for (int id : set) member[id] = 1;
  // Users within the set, each operand once per user.
  std::vector<std::vector<int>> users(n);
  std::vector<int> remaining(n, 0), waiting(n, 0), rank(n, 0);
  auto counted = [&](const Node& x, int k) {
    const int v = operand(x, k);
    return member[v] && !(k == 1 && v == x.a);
  };
  for (int id : set) {
    const Node& x = g.nodes[id];
    for (int k = 0; k < operand_count(x); ++k) {
      if (!counted(x, k)) continue;
      users[operand(x, k)].push_back(id);
      ++remaining[operand(x, k)];
      ++waiting[id];
    }
  }
  for (size_t i = 0; i < prior.size(); ++i) rank[prior[i]] = static_cast<int>(i);
  // Operands whose last use a node is, minus the value it forms.
  auto gain = [&](int id) {
    const Node& x = g.nodes[id];
    int gain = -1;
    for (int k = 0; k < operand_count(x); ++k)
      if (counted(x, k) && remaining[operand(x, k)] == 1) ++gain;
    return gain;
  };
  std::vector<int> ready, order;
  for (int id : set)
    if (waiting[id] == 0) ready.push_back(id);
  order.reserve(set.size());
  int alive = 0;
  while (!ready.empty()) {
    size_t best = 0;
    int best_gain = 0;
    for (size_t r = 0; r < ready.size(); ++r) {
      const int gr = alive < crowded ? 0 : gain(ready[r]);
      if (r == 0 || gr > best_gain || (gr == best_gain && rank[ready[r]] < rank[ready[best]])) {
        best = r;
        best_gain = gr;
      }
    }
    const int id = ready[best];
    ready.erase(ready.begin() + static_cast<long>(best));
    alive -= gain(id);
    order.push_back(id);
    const Node& x = g.nodes[id];
    for (int k = 0; k < operand_count(x); ++k)
      if (counted(x, k)) --remaining[operand(x, k)];
    for (int u : users[id])
      if (--waiting[u] == 0) ready.push_back(u);
  }
  return order;
}

}  // namespace

Schedule schedule(const Graph& g) {
  const std::vector<char> live = g.live();
  std::vector<int> set;
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && !placed_at_use(g.nodes[i])) set.push_back(static_cast<int>(i));
  std::vector<int> depth(g.nodes.size(), 0), comp(g.nodes.size(), -1), order;
  cut(g, set, depth, comp, order);
  return complete(g, pressure_order(g, set, order, vector_registers.load() - 2));
}

void set_vector_registers(int count) {
  if (count < 4 || count > 64) throw std::invalid_argument("vector register count out of range");
  vector_registers.store(count);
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
