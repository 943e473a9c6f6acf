// Scheduling of a kernel's body.
//
// The order comes from cutting the graph in the middle of its depth: the
// upper half (the values at most half-way from the loads) is printed before
// the lower half, and each half falls apart into connected groups that are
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
//
// For a target with fewer than 16 vector registers (32-bit x86 has 8) the
// values crossing a cut do not fit in registers whatever the order, and the
// order of the groups decides which of them go to memory and how often they
// come back. There the schedule is the best of a few orders (the cut order,
// the lower groups each right after the upper groups they read, the same
// from the last lower group, and depth counted from the end) by a model of
// the memory traffic a register allocation of that many registers leaves
// (spill_traffic). With 16 registers the cut order is kept unchanged.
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

// How `cut` measures depth and orders the groups. The default is the order
// described at the top; the others are tried for targets with few registers
// (see schedule()).
struct CutRule {
  // Depth counted back from the last nodes (the latest level a node can take)
  // instead of from the first: a node joins the half of its users.
  bool from_end = false;
  // The lower half's groups in turn, each just after the upper groups it
  // reads that are not yet printed, instead of all upper groups first; and
  // the lower groups last to first.
  bool on_demand = false;
  bool lower_reversed = false;
};

// Orders `set` (node ids in increasing order, closed under the operands that
// lie in `set`) by cutting it at half its depth, recursively.
void cut(const Graph& g, const std::vector<int>& set, const CutRule& rule, std::vector<int>& depth,
         std::vector<int>& comp, std::vector<int>& order) {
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
  if (rule.from_end) {
    // Height: the longest path to a node without users in the set; ids
    // increase along every edge, so one pass from the last node does.
    for (int id : set) depth[id] = 0;
    for (auto it = set.rbegin(); it != set.rend(); ++it) {
      const Node& n = g.nodes[*it];
      for (int k = 0; k < operand_count(n); ++k) {
        const int x = operand(n, k);
        if (comp[x] == -2) depth[x] = std::max(depth[x], depth[*it] + 1);
      }
    }
    max_depth = 0;
    for (int id : set) max_depth = std::max(max_depth, depth[id]);
    for (int id : set) depth[id] = max_depth - depth[id];
  }
  const int middle = (max_depth + 1) / 2;
  // Connected groups of each half (union-find over the edges inside a half).
  std::vector<int> parent(set.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  // Position of each member in `set`, kept in `comp` while the groups form.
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
  // Groups in the order of their first node, upper half first.
  std::vector<std::vector<int>> groups;
  std::vector<int> group_of_root(set.size(), -1);
  for (int half = 0; half < 2; ++half) {
    const size_t first = groups.size();
    for (size_t i = 0; i < set.size(); ++i) {
      if ((depth[set[i]] < middle) != (half == 0)) continue;
      const int r = find(static_cast<int>(i));
      if (group_of_root[r] < static_cast<int>(first)) {
        group_of_root[r] = static_cast<int>(groups.size());
        groups.emplace_back();
      }
      groups[group_of_root[r]].push_back(set[i]);
    }
  }
  auto print_group = [&](const std::vector<int>& p) {
    if (p.size() == set.size()) {
      // Cannot happen (both halves are non-empty), but never loop forever.
      order.insert(order.end(), p.begin(), p.end());
      return;
    }
    cut(g, p, rule, depth, comp, order);
  };
  if (!rule.on_demand) {
    for (int id : set) comp[id] = -1;
    for (const std::vector<int>& p : groups) print_group(p);
    return;
  }
  // The upper groups each lower group reads, found through `comp` holding
  // each member's group.
  size_t upper = 0;
  while (upper < groups.size() && depth[groups[upper][0]] < middle) ++upper;
  for (size_t q = 0; q < groups.size(); ++q)
    for (int id : groups[q]) comp[id] = static_cast<int>(q);
  std::vector<std::vector<int>> reads(groups.size());
  for (size_t q = upper; q < groups.size(); ++q) {
    for (int id : groups[q]) {
      const Node& n = g.nodes[id];
      for (int k = 0; k < operand_count(n); ++k) {
        const int x = operand(n, k);
        if (comp[x] >= 0 && comp[x] < static_cast<int>(upper)) reads[q].push_back(comp[x]);
      }
    }
    std::sort(reads[q].begin(), reads[q].end());
    reads[q].erase(std::unique(reads[q].begin(), reads[q].end()), reads[q].end());
  }
  for (int id : set) comp[id] = -1;
  std::vector<char> printed(groups.size(), 0);
  auto print_once = [&](size_t q) {
    if (printed[q]) return;
    printed[q] = 1;
    print_group(groups[q]);
  };
  for (size_t i = upper; i < groups.size(); ++i) {
    const size_t q = rule.lower_reversed ? groups.size() - 1 - (i - upper) : i;
    for (int r : reads[q]) print_once(static_cast<size_t>(r));
    print_once(q);
  }
  for (size_t q = 0; q < groups.size(); ++q) print_once(q);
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

// The values a step reads that take a register (not the leaves placed at
// use), each once; returns how many.
int register_operands(const Graph& g, const Step& st, int out[2]) {
  if (st.store) {
    const int v = g.stores[st.index].node;
    if (placed_at_use(g.nodes[v])) return 0;
    out[0] = v;
    return 1;
  }
  const Node& n = g.nodes[st.index];
  int count = 0;
  for (int k = 0; k < operand_count(n); ++k) {
    const int x = operand(n, k);
    if (!placed_at_use(g.nodes[x]) && (count == 0 || out[0] != x)) out[count++] = x;
  }
  return count;
}

// The memory traffic a schedule leaves to a target with `registers` vector
// registers, as a model of its register allocation: an operand not in a
// register is read back (one access), and when more values are alive than
// there are registers the one used furthest ahead leaves, stored the first
// time (one access). Leaves placed at use are read from memory where used
// and cost nothing here.
int spill_traffic(const Graph& g, const Schedule& s, int registers) {
  const size_t n = g.nodes.size();
  std::vector<std::vector<int>> uses(n);
  int ops[2];
  for (size_t t = 0; t < s.size(); ++t) {
    const int count = register_operands(g, s[t], ops);
    for (int k = 0; k < count; ++k) uses[ops[k]].push_back(static_cast<int>(t));
  }
  std::vector<size_t> next(n, 0);
  const int never = static_cast<int>(s.size());
  auto next_use = [&](int v, int t) {
    while (next[v] < uses[v].size() && uses[v][next[v]] <= t) ++next[v];
    return next[v] < uses[v].size() ? uses[v][next[v]] : never;
  };
  std::vector<int> held;  // values in registers
  std::vector<char> in_memory(n, 0);
  int traffic = 0;
  for (int t = 0; t < never; ++t) {
    const int count = register_operands(g, s[t], ops);
    for (int k = 0; k < count; ++k) {
      if (std::find(held.begin(), held.end(), ops[k]) != held.end()) continue;
      ++traffic;
      held.push_back(ops[k]);
    }
    held.erase(std::remove_if(held.begin(), held.end(), [&](int v) { return next_use(v, t) == never; }),
               held.end());
    if (!s[t].store && !placed_at_use(g.nodes[s[t].index]) && !uses[s[t].index].empty())
      held.push_back(s[t].index);
    while (static_cast<int>(held.size()) > registers) {
      size_t far = 0;
      for (size_t i = 1; i < held.size(); ++i)
        if (next_use(held[i], t) > next_use(held[far], t)) far = i;
      if (!in_memory[held[far]]) {
        in_memory[held[far]] = 1;
        ++traffic;
      }
      held.erase(held.begin() + static_cast<long>(far));
    }
  }
  return traffic;
}

}  // namespace

Schedule schedule(const Graph& g) {
  const std::vector<char> live = g.live();
  std::vector<int> set;
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && !placed_at_use(g.nodes[i])) set.push_back(static_cast<int>(i));
  const int registers = vector_registers.load();
  auto order_by = [&](const CutRule& rule) {
    std::vector<int> depth(g.nodes.size(), 0), comp(g.nodes.size(), -1), order;
    cut(g, set, rule, depth, comp, order);
    return complete(g, pressure_order(g, set, order, registers - 2));
  };
  Schedule best = order_by(CutRule{});
  if (registers >= kDefaultVectorRegisters) return best;
  // With fewer registers the values that cross a cut no longer fit and the
  // order of the groups decides how many go to memory; which order does best
  // depends on the kernel's shape, so each is tried and the one the model
  // above gives the least traffic is kept (the plain cut order on a tie).
  int best_traffic = spill_traffic(g, best, registers);
  const CutRule others[] = {{false, true, false}, {false, true, true}, {true, false, false}};
  for (const CutRule& rule : others) {
    Schedule s = order_by(rule);
    const int traffic = spill_traffic(g, s, registers);
    if (traffic < best_traffic) {
      best = std::move(s);
      best_traffic = traffic;
    }
  }
  return best;
}

void set_vector_registers(int count) {
  if (count < 4 || count > 64) throw std::invalid_argument("vector register count out of range");
  vector_registers.store(count);
}

int vector_register_count() { return vector_registers.load(); }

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
