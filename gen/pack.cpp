// The packing pass: see pack.h.
//
// Pairs are formed bottom-up. A seed pairs input elements (at a fixed
// distance apart, or one pair at a time as below; the distance is taken in
// the offsets of each of a real kernel's formats, see Places); then, as long as
// something changes, for every pair (a, b) each unpaired user u of a is paired
// with an unpaired user v of b of the same operation and precision that takes
// b in the operand position where u takes a, preferring the v whose other
// operand lines up best with u's: the two lanes of one pair in order, two
// table constants (one two-lane entry), the same scale value or zero (one
// broadcast), two unpaired inputs (paired with them), or at worst lanes of
// other pairs (a shuffle). Operand order is never changed: a + b and b + a
// may pass on different NaNs.
//
// Modules whose elements do not lie at one fixed distance apart (the classes
// of a Good-Thomas kernel) are paired by further seeds: stored values paired
// top-down with the stored value of the same shape (the most nodes paired
// with their lanes in order), and input elements paired one pair at a time,
// each grown deep (unpaired other operands of one kind paired too, and what
// they are made of), so that a module pairs with its partner as a whole.
//
// Lowering builds the packed graph in an order of the pairs and the nodes
// left scalar that respects every operand (a pair whose lanes would wait on
// each other through other pairs is split), moving lanes with exact shuffles,
// extracts and gathers where needed. Pairs that do not pay are split again
// one at a time while that lowers the cost (kernel_cost: the instructions, or
// the longest chain of latencies where that takes longer), over several
// seeds (the two cheapest of the fixed-distance seeds and the two cheapest of
// the others), and the cheapest result wins if it beats the scalar graph.
#include "pack.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>

#include "emit.h"
#include "frame.h"
#include "interp.h"

namespace qfxgen {
namespace {

bool packable(const Node& n) {
  if (n.lanes != 1) return false;
  switch (n.op) {
    case Op::Load: case Op::Add: case Op::Sub: case Op::Mul: case Op::Xor: case Op::Narrow: return true;
    case Op::Widen: return n.lane[0] <= 0;
    default: return false;
  }
}

bool is_leaf(const Node& n) { return n.op == Op::Const || n.op == Op::Scale || n.op == Op::Zero; }
bool unary(Op op) { return op == Op::Xor || op == Op::Widen || op == Op::Narrow; }
int vector_lanes(Prec p) { return p == Prec::F32 ? 4 : 2; }

// The scalar graph and what the pairing needs to know about it.
struct Context {
  const Graph& g;
  std::vector<char> live;
  std::vector<std::vector<int>> users;
  std::vector<std::vector<uint64_t>> ancestors;  // bit set of every node a node depends on
  std::map<int, int> load_at;                    // input offset -> live load node
  std::vector<int> kind;                         // operation and precision of a live packable node, else -1
  std::vector<std::vector<int>> of_kind;         // the nodes of each kind, in increasing order

  explicit Context(const Graph& graph)
      : g(graph), live(graph.live()), users(graph.nodes.size()), kind(graph.nodes.size(), -1) {
    const size_t n = g.nodes.size(), words = (n + 63) / 64;
    ancestors.assign(n, std::vector<uint64_t>(words, 0));
    for (size_t i = 0; i < n; ++i) {
      if (!live[i]) continue;
      const Node& x = g.nodes[i];
      if (packable(x)) kind[i] = 2 * static_cast<int>(x.op) + (x.prec == Prec::F32);
      for (int op : {x.a, x.b}) {
        if (op < 0) continue;
        if (std::find(users[op].begin(), users[op].end(), static_cast<int>(i)) == users[op].end())
          users[op].push_back(static_cast<int>(i));
        ancestors[i][op / 64] |= 1ull << (op % 64);
        for (size_t w = 0; w < words; ++w) ancestors[i][w] |= ancestors[op][w];
      }
      if (x.op == Op::Load) load_at[x.lane[0]] = static_cast<int>(i);
    }
    for (size_t i = 0; i < n; ++i) {
      if (kind[i] < 0) continue;
      if (static_cast<size_t>(kind[i]) >= of_kind.size()) of_kind.resize(kind[i] + 1);
      of_kind[kind[i]].push_back(static_cast<int>(i));
    }
  }
  bool depends(int x, int y) const { return (ancestors[x][y / 64] >> (y % 64)) & 1; }
  bool independent(int x, int y) const { return x != y && !depends(x, y) && !depends(y, x); }
  bool same_kind(int u, int v) const { return kind[u] >= 0 && kind[u] == kind[v]; }
};

// The places of a graph's inputs or outputs under one layout of its memory:
// the seeds pair elements by their places. A real kernel's three formats
// hold the same values at different offsets, so each kernel is also seeded
// by the offsets its other formats give the same values, and every format
// can reach the packing the best of them finds.
using Places = std::map<int, int>;  // place -> live load node, or stored node (not a leaf)

// Another layout of a graph's memory: the offset that each of its input and
// output offsets has there.
struct Relayout {
  std::map<int, int> input, output;
};

struct Packing {
  std::vector<std::array<int, 2>> pairs;
  std::vector<int> pair_of;
  std::vector<int8_t> lane_of;
  bool broadcast = false;  // while growing: pair users of one value taken in both lanes
  bool deep = false;       // while growing: pair unpaired other operands too, and their operands

  explicit Packing(size_t n) : pair_of(n, -1), lane_of(n, -1) {}
  bool paired(int x) const { return pair_of[x] >= 0; }
  void add(int a, int b) {
    pair_of[a] = pair_of[b] = static_cast<int>(pairs.size());
    lane_of[a] = 0;
    lane_of[b] = 1;
    pairs.push_back({{a, b}});
  }
  // A copy without the pairs marked in `drop`.
  Packing without(const std::vector<char>& drop) const {
    Packing p(pair_of.size());
    for (size_t i = 0; i < pairs.size(); ++i)
      if (!drop[i]) p.add(pairs[i][0], pairs[i][1]);
    return p;
  }
};

// How well the operands x (lane 0) and y (lane 1) line up.
enum Fit { FitNone = 0, FitShuffle = 1, FitLoads = 2, FitExact = 3 };

Fit fit(const Context& c, const Packing& p, int x, int y) {
  const Node& nx = c.g.nodes[x];
  const Node& ny = c.g.nodes[y];
  if (p.paired(x) && p.pair_of[x] == p.pair_of[y] && p.lane_of[x] == 0 && p.lane_of[y] == 1) return FitExact;
  if (nx.op == Op::Const && ny.op == Op::Const && nx.lanes == 1 && ny.lanes == 1) return FitExact;
  if (x == y && (nx.op == Op::Scale || nx.op == Op::Zero)) return FitExact;
  if (x == y && nx.op == Op::Widen && c.g.nodes[nx.a].op == Op::Scale) return FitExact;
  if (nx.op == Op::Load && ny.op == Op::Load && x != y && !p.paired(x) && !p.paired(y)) return FitLoads;
  if (p.paired(x) && p.paired(y)) return FitShuffle;
  if (x == y && p.broadcast) return FitShuffle;  // one value in both lanes: one shuffle or gather
  return FitNone;
}

// Pairs the operands of the pair (u, v) where they are of one kind, and
// theirs in turn: top-down from paired outputs.
// `misfits`, when given, counts the operands that would need a lane move.
void descend(const Context& c, Packing& p, int u, int v, int* misfits = nullptr) {
  const Node& nu = c.g.nodes[u];
  const Node& nv = c.g.nodes[v];
  for (int k = 0; k < 2; ++k) {
    const int x = k == 0 ? nu.a : nu.b, y = k == 0 ? nv.a : nv.b;
    if (x < 0 || y < 0) continue;
    if (p.paired(x) || p.paired(y) || !c.same_kind(x, y) || !c.independent(x, y)) {
      if (misfits && fit(c, p, x, y) < FitExact) ++*misfits;
      continue;
    }
    p.add(x, y);
    descend(c, p, x, y, misfits);
  }
}

// Pairs stored values top-down: each stored value in the order of the
// stores with the unpaired stored value of its kind under which descend()
// pairs the most nodes (the nearest output first among equals), so that
// modules of one shape that compute different outputs pair as a whole.
void pair_outputs(const Context& c, Packing& p) {
  std::vector<int> stored;
  for (const Store& st : c.g.stores)
    if (c.kind[st.node] >= 0 && c.g.nodes[st.node].op != Op::Load &&
        std::find(stored.begin(), stored.end(), st.node) == stored.end())
      stored.push_back(st.node);
  for (size_t i = 0; i < stored.size(); ++i) {
    const int x = stored[i];
    if (p.paired(x)) continue;
    int best = -1, best_score = 1;
    bool best_swap = false;
    for (size_t j = i + 1; j < stored.size(); ++j) {
      const int y = stored[j];
      if (p.paired(y) || !c.same_kind(x, y) || !c.independent(x, y)) continue;
      for (bool swap : {false, true}) {
        const int l0 = swap ? y : x, l1 = swap ? x : y;
        Packing t = p;
        int misfits = 0;
        t.add(l0, l1);
        descend(c, t, l0, l1, &misfits);
        const int score = static_cast<int>(t.pairs.size() - p.pairs.size()) - misfits;
        if (score > best_score) best = y, best_score = score, best_swap = swap;
      }
    }
    if (best < 0) continue;
    const int l0 = best_swap ? best : x, l1 = best_swap ? x : best;
    p.add(l0, l1);
    descend(c, p, l0, l1);
  }
}

// Pairs users of paired values until nothing changes.
void grow(const Context& c, Packing& p) {
  const Graph& g = c.g;
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t pi = 0; pi < p.pairs.size(); ++pi) {
      const int a = p.pairs[pi][0], b = p.pairs[pi][1];
      for (int u : c.users[a]) {
        if (p.paired(u) || !packable(g.nodes[u])) continue;
        const Node& nu = g.nodes[u];
        int best = -1, best_x = -1, best_y = -1, deep_v = -1, deep_x = -1, deep_y = -1;
        Fit best_fit = FitNone;
        for (int v : c.users[b]) {
          if (p.paired(v) || !c.same_kind(u, v) || !c.independent(u, v)) continue;
          const Node& nv = g.nodes[v];
          if (unary(nu.op)) {
            if (nu.a == a && nv.a == b && best_fit < FitExact) best = v, best_fit = FitExact;
            continue;
          }
          for (int k = 0; k < 2; ++k) {
            const bool here = k == 0 ? (nu.a == a && nv.a == b) : (nu.b == a && nv.b == b);
            if (!here) continue;
            const int x = k == 0 ? nu.b : nu.a, y = k == 0 ? nv.b : nv.a;
            const Fit f = fit(c, p, x, y);
            if (f > best_fit) best = v, best_fit = f, best_x = x, best_y = y;
            if (f == FitNone && p.deep && deep_v < 0 && !p.paired(x) && !p.paired(y) && c.same_kind(x, y) &&
                c.independent(x, y) && c.independent(x, v) && c.independent(y, u))
              deep_v = v, deep_x = x, deep_y = y;
          }
        }
        if ((best < 0 || best_fit == FitNone) && deep_v >= 0) {
          // The other operands are unpaired values of one kind: pair them
          // and what they are made of, so that one pair of a module spreads
          // over the whole module of its partner.
          p.add(deep_x, deep_y);
          descend(c, p, deep_x, deep_y);
          p.add(u, deep_v);
          changed = true;
          continue;
        }
        if (best < 0 || best_fit == FitNone) continue;
        if (best_fit == FitLoads) p.add(best_x, best_y);
        p.add(u, best);
        changed = true;
      }
    }
  }
}

// Pairs nodes that the growth left alone although every operand of both is
// at hand in lanes or as constants: at most one shuffle per operand, the
// nearest such partner (nodes of one module lie close together) first.
// Returns whether it paired anything.
bool cross(const Context& c, Packing& p, int min_score) {
  const Graph& g = c.g;
  bool any = false;
  const int n = static_cast<int>(g.nodes.size());
  for (int u = 0; u < n; ++u) {
    if (p.paired(u) || c.kind[u] < 0 || g.nodes[u].op == Op::Load) continue;
    const Node& nu = g.nodes[u];
    const std::vector<int>& same = c.of_kind[c.kind[u]];
    int best = -1, best_score = 0, best_dist = 0;
    for (auto it = std::upper_bound(same.begin(), same.end(), u); it != same.end(); ++it) {
      const int v = *it;
      if (p.paired(v) || !c.independent(u, v)) continue;
      const Node& nv = g.nodes[v];
      const Fit fa = fit(c, p, nu.a, nv.a);
      if (fa == FitNone || fa == FitLoads) continue;
      int score = 2 * fa;
      if (!unary(nu.op)) {
        const Fit fb = fit(c, p, nu.b, nv.b);
        if (fb == FitNone || fb == FitLoads) continue;
        score = fa + fb;
      }
      if (score < min_score) continue;
      if (score > best_score || (score == best_score && v - u < best_dist)) {
        best = v;
        best_score = score;
        best_dist = v - u;
      }
    }
    if (best >= 0) {
      p.add(u, best);
      any = true;
    }
  }
  return any;
}

// ------------------------------------------------------------ lowering

std::string lane_name(const Graph& g, const Node& n) {
  const std::string& name = g.table[n.entry].name;
  return n.lane[0] >= 0 ? name + "[" + std::to_string(n.lane[0]) + "]" : name;
}

double const_value(const Graph& g, const Node& n) { return g.table[n.entry].value[n.lane[0] >= 0 ? n.lane[0] : 0]; }

class Lowering {
 public:
  // `names`: carry the values' labels and module instances (the kernel's
  // graph); a trial lowering that only counts instructions goes without.
  Lowering(const Context& c, Packing p, bool names = true) : c_(c), g_(c.g), p_(std::move(p)), names_(names) {}

  Graph run() {
    std::vector<int> order = unit_order();
    out_.io = g_.io;
    out_.inputs = g_.inputs;
    out_.outputs = g_.outputs;
    out_.copy_table(g_);
    const size_t n = g_.nodes.size();
    scalar_.assign(n, -1);
    vector_.assign(p_.pairs.size(), -1);
    new_of_.assign(n, -1);
    for (int unit : order) {
      if (unit < static_cast<int>(p_.pairs.size())) lower_pair(unit);
      else lower_scalar(unit - static_cast<int>(p_.pairs.size()));
    }
    lower_stores();
    if (!names_) return out_;
    // A node of the packed graph belongs to the module instance of the first
    // node it was formed for.
    out_.copy_regions(g_);
    for (size_t i = 0; i < n; ++i) {
      const int r = g_.region_of(static_cast<int>(i));
      if (r >= 0 && new_of_[i] >= 0 && out_.region_of(new_of_[i]) < 0) out_.set_region(new_of_[i], r);
    }
    return out_;
  }

  const Packing& packing() const { return p_; }

 private:
  // Units: pairs (0 .. P-1) and the live non-leaf nodes left scalar (P + id),
  // in an order that respects the operands. A pair on a cycle of units is
  // split and the order formed again.
  std::vector<int> unit_order() {
    const size_t n = g_.nodes.size();
    for (;;) {
      const int np = static_cast<int>(p_.pairs.size());
      auto unit_of = [&](int id) { return p_.paired(id) ? p_.pair_of[id] : np + id; };
      const int units = np + static_cast<int>(n);
      std::vector<int> indeg(units, 0), key(units, -1);
      std::vector<char> used(units, 0);
      // The dependences between units as (from, to) edges, each once. The
      // order of a unit's successors does not matter: units leave `ready` by
      // their distinct keys.
      std::vector<std::pair<int, int>> edges;
      edges.reserve(2 * n);
      for (size_t i = 0; i < n; ++i) {
        if (!c_.live[i] || is_leaf(g_.nodes[i])) continue;
        const int u = unit_of(static_cast<int>(i));
        used[u] = 1;
        key[u] = std::max(key[u], static_cast<int>(i));
        for (int op : {g_.nodes[i].a, g_.nodes[i].b}) {
          if (op < 0 || is_leaf(g_.nodes[op])) continue;
          const int w = unit_of(op);
          if (w == u) throw std::logic_error("pack: a pair depends on itself");
          edges.emplace_back(w, u);
        }
      }
      // Grouped by source (a counting sort), each source's targets once.
      std::vector<int> first(units + 1, 0), next(edges.size()), fill, stamp(units, -1);
      for (const auto& e : edges) ++first[e.first + 1];
      for (int u = 0; u < units; ++u) first[u + 1] += first[u];
      fill.assign(first.begin(), first.end() - 1);
      for (const auto& e : edges) next[fill[e.first]++] = e.second;
      int kept = 0;
      for (int w = 0; w < units; ++w) {
        const int begin = first[w], end = first[w + 1];
        first[w] = kept;
        for (int i = begin; i < end; ++i)
          if (stamp[next[i]] != w) {
            stamp[next[i]] = w;
            ++indeg[next[i]];
            next[kept++] = next[i];
          }
      }
      first[units] = kept;
      using Item = std::pair<int, int>;  // (key, unit), smallest key first
      std::priority_queue<Item, std::vector<Item>, std::greater<Item>> ready;
      for (int u = 0; u < units; ++u)
        if (used[u] && indeg[u] == 0) ready.push({key[u], u});
      std::vector<int> order;
      order.reserve(units);
      while (!ready.empty()) {
        const int u = ready.top().second;
        ready.pop();
        order.push_back(u);
        for (int i = first[u]; i < first[u + 1]; ++i)
          if (--indeg[next[i]] == 0) ready.push({key[next[i]], next[i]});
      }
      int stuck = -1;
      for (int u = 0; u < np; ++u)
        if (used[u] && indeg[u] > 0 && (stuck < 0 || key[u] < key[stuck])) stuck = u;
      if (stuck < 0) return order;
      std::vector<char> drop(p_.pairs.size(), 0);
      drop[stuck] = 1;
      p_ = p_.without(drop);
    }
  }

  void note_new(int old_id, int new_id) {
    if (new_of_[old_id] < 0) new_of_[old_id] = new_id;
    if (!names_) return;
    auto it = g_.labels.find(old_id);
    if (it != g_.labels.end() && !out_.labels.count(new_id)) out_.labels[new_id] = it->second;
  }

  // The value of scalar node x as a scalar of the packed graph.
  int scalar(int x) {
    if (scalar_[x] >= 0) return scalar_[x];
    const Node& n = g_.nodes[x];
    if (p_.paired(x)) {
      scalar_[x] = out_.extract(vector_.at(p_.pair_of[x]), p_.lane_of[x]);
      // The lane taken out is the value x itself.
      auto it = names_ ? g_.labels.find(x) : g_.labels.end();
      if (it != g_.labels.end()) out_.name(scalar_[x], it->second);
    } else if (is_leaf(n)) {
      scalar_[x] = out_.add_node(n);
    } else {
      throw std::logic_error("pack: a scalar used before it is formed");
    }
    return scalar_[x];
  }

  // A two-lane vector holding x in lane 0 and y in lane 1.
  int vec(int x, int y) {
    auto key = std::make_pair(x, y);
    auto it = vec_cache_.find(key);
    if (it != vec_cache_.end()) return it->second;
    const int r = make_vec(x, y);
    vec_cache_[key] = r;
    return r;
  }

  int make_vec(int x, int y) {
    const Node& nx = g_.nodes[x];
    const Node& ny = g_.nodes[y];
    const Prec prec = nx.prec;
    const int lanes = vector_lanes(prec);
    if (nx.op == Op::Const && ny.op == Op::Const) {
      const std::string name = "{" + lane_name(g_, nx) + ", " + lane_name(g_, ny) + "}";
      if (!has_entry(name)) {
        std::vector<double> v(static_cast<size_t>(lanes), 0.0);
        v[0] = const_value(g_, nx);
        v[1] = const_value(g_, ny);
        out_.add_entry({name, prec == Prec::F32 ? EntryKind::F32x4 : EntryKind::F64x2, v});
      }
      return out_.constant(name);
    }
    if (x == y && nx.op == Op::Scale) return out_.scale(prec, lanes);
    if (x == y && nx.op == Op::Zero) return out_.zero(prec, lanes);
    if (nx.op == Op::Widen && ny.op == Op::Widen && is_leaf(g_.nodes[nx.a]) && is_leaf(g_.nodes[ny.a]))
      return out_.widen(vec(nx.a, ny.a), {{0, 1, -1, -1}});
    const bool vx = p_.paired(x), vy = p_.paired(y);
    if (vx && vy) {
      const int A = vector_.at(p_.pair_of[x]), B = vector_.at(p_.pair_of[y]);
      const int16_t i = p_.lane_of[x], j = p_.lane_of[y];
      if (A == B && i == 0 && j == 1) return A;
      if (prec == Prec::F64) {
        if (A == B) return out_.shuffle(A, -1, {{i, j, -1, -1}});
        return out_.shuffle(A, B, {{i, static_cast<int16_t>(4 + j), -1, -1}});
      }
      if (A == B) return out_.shuffle(A, -1, {{i, j, i, j}});
      if (i == 0 && j == 0) return out_.shuffle(A, B, {{0, 4, 1, 5}});
      if (i == 0 && j == 1) return out_.shuffle(A, B, {{0, 5, 6, 7}});
      const int t = out_.shuffle(A, B, {{i, i, static_cast<int16_t>(4 + j), static_cast<int16_t>(4 + j)}});
      return out_.shuffle(t, -1, {{0, 2, 0, 2}});
    }
    return out_.gather(scalar(x), scalar(y));
  }

  bool has_entry(const std::string& name) const { return out_.has_entry(name); }

  void lower_scalar(int id) {
    Node n = g_.nodes[id];
    if (n.a >= 0) n.a = scalar(n.a);
    if (n.b >= 0) n.b = scalar(n.b);
    scalar_[id] = out_.add_node(n);
    note_new(id, scalar_[id]);
  }

  void lower_pair(int pi) {
    const int x = p_.pairs[pi][0], y = p_.pairs[pi][1];
    const Node& nx = g_.nodes[x];
    const Node& ny = g_.nodes[y];
    const int lanes = vector_lanes(nx.prec);
    int r = -1;
    switch (nx.op) {
      case Op::Load: {
        std::array<int16_t, 4> off{{nx.lane[0], ny.lane[0], -1, -1}};
        r = out_.load(nx.prec, off, lanes);
        break;
      }
      case Op::Add: r = out_.add(vec(nx.a, ny.a), vec(nx.b, ny.b)); break;
      case Op::Sub: r = out_.sub(vec(nx.a, ny.a), vec(nx.b, ny.b)); break;
      case Op::Mul: r = out_.mul(vec(nx.a, ny.a), vec(nx.b, ny.b)); break;
      case Op::Widen: r = out_.widen(vec(nx.a, ny.a), {{0, 1, -1, -1}}); break;
      case Op::Narrow: r = out_.narrow(vec(nx.a, ny.a)); break;
      case Op::Xor: {
        const std::string name = "{" + g_.table[nx.entry].name + ", " + g_.table[ny.entry].name + "}";
        if (!has_entry(name)) {
          std::vector<double> v(static_cast<size_t>(lanes), 0.0);
          v[0] = g_.table[nx.entry].value[0];
          v[1] = g_.table[ny.entry].value[0];
          out_.add_entry({name, nx.prec == Prec::F32 ? EntryKind::F32x4 : EntryKind::F64x2, v});
        }
        r = out_.xor_mask(vec(nx.a, ny.a), name);
        break;
      }
      default: throw std::logic_error("pack: a pair of nodes that do not pack");
    }
    vector_[pi] = r;
    note_new(x, r);
    note_new(y, r);
    if (!names_) return;
    auto lx = g_.labels.find(x), ly = g_.labels.find(y);
    // Two lanes of one name (the same value of two module instances) keep it once.
    if (lx != g_.labels.end() && ly != g_.labels.end())
      out_.labels[r] = lx->second == ly->second ? lx->second : lx->second + "_" + ly->second;
  }

  // Paired values are written lane by lane from the vector (two neighbouring
  // elements with one store), the rest as scalars.
  void lower_stores() {
    std::map<int, std::array<std::vector<int>, 2>> by_pair;
    for (const Store& s : g_.stores) {
      if (p_.paired(s.node)) by_pair[p_.pair_of[s.node]][p_.lane_of[s.node]].push_back(s.off[0]);
      else out_.store(scalar(s.node), s.off);
    }
    for (auto& bp : by_pair) {
      auto& l0 = bp.second[0];
      auto& l1 = bp.second[1];
      const size_t m = std::max(l0.size(), l1.size());
      for (size_t i = 0; i < m; ++i) {
        const int16_t o0 = static_cast<int16_t>(i < l0.size() ? l0[i] : -1);
        const int16_t o1 = static_cast<int16_t>(i < l1.size() ? l1[i] : -1);
        out_.store(vector_.at(bp.first), {{o0, o1, -1, -1}});
      }
    }
  }

  const Context& c_;
  const Graph& g_;
  Packing p_;
  bool names_;
  Graph out_;
  std::vector<int> scalar_, vector_, new_of_;
  std::map<std::pair<int, int>, int> vec_cache_;
};

int set_lanes(const std::array<int16_t, 4>& o, int lanes) {
  int k = 0;
  for (int l = 0; l < lanes; ++l) k += o[l] >= 0;
  return k;
}

bool contiguous(const std::array<int16_t, 4>& o, int from, int count) {
  if (o[from] < 0) return false;
  for (int l = 1; l < count; ++l)
    if (o[from + l] != o[from] + l) return false;
  return true;
}

// Instructions of a four-lane single shuffle as the emitter prints it.
int shuffle_ps_cost(const Node& n) {
  const auto& s = n.lane;
  auto from = [](int sel) { return sel < 0 ? -1 : sel < 4 ? 0 : 1; };
  auto half_ok = [&](int l) { return (s[l] < 0 && s[l + 1] < 0) || from(s[l]) == from(s[l + 1]); };
  if (half_ok(0) && half_ok(2)) return 1;
  if (s[0] == 0 && s[1] == 4 && s[2] == 1 && s[3] == 5) return 1;
  if (s[0] == 2 && s[1] == 6 && s[2] == 3 && s[3] == 7) return 1;
  if (s[0] == 0 && s[1] == 5 && s[2] == 6 && s[3] == 7) return 1;
  return 8;
}

int store_cost(const Graph& g, const Store& st) {
  const Node& n = g.nodes[st.node];
  const auto& o = st.off;
  if (n.lanes == 1) return 1;
  if (n.prec == Prec::F64) return contiguous(o, 0, 2) ? 1 : set_lanes(o, 2);
  if (contiguous(o, 0, 4)) return 1;
  int c = 0;
  for (int h = 0; h < 4; h += 2) {
    if (contiguous(o, h, 2)) {
      ++c;
      continue;
    }
    for (int l = h; l < h + 2; ++l)
      if (o[l] >= 0) c += l == 0 ? 1 : 2;
  }
  return c;
}

int load_cost(const Node& n) {
  const auto& o = n.lane;
  if (n.lanes == 1) return 1;
  if (n.prec == Prec::F64) return contiguous(o, 0, 2) ? 1 : set_lanes(o, 2);
  if (contiguous(o, 0, 4)) return 1;
  if (o[0] >= 0 && o[1] >= 0 && o[2] < 0 && o[3] < 0) return contiguous(o, 0, 2) ? 1 : 3;
  if (contiguous(o, 0, 2) && contiguous(o, 2, 2)) return 2;
  return 2 * set_lanes(o, 4);
}

// The single-precision pairs that the graph's loads read as one 8-byte half
// and its stores write with two store instructions: in a kernel of up to
// split_pairs_length points the emitter reads each as two 4-byte loads
// joined by an unpcklps, so that a call in place takes
// each element from the store of the call before that wrote it (two
// instructions more than one 8-byte load, one of them on the shuffle port,
// and a movlhps more where the pair is a load's high half). Counts the pairs
// in `pairs` and the high halves among them in `high`.
void split_pairs(const Graph& g, int& pairs, int& high) {
  pairs = high = 0;
  if (g.io != Prec::F32) return;
  std::map<int, int> run;  // offset -> the store instruction that writes it, as the emitter prints the stores
  int id = 0;
  for (const Store& st : g.stores)
    for (const StoreRun& r : store_runs(g, st, MemMode::Unaligned)) {
      for (int k = r.off; k < r.off + r.len; ++k) run[k] = id;
      ++id;
    }
  auto writer = [&](int off) {
    auto it = run.find(off);
    return it == run.end() ? -1 : it->second;
  };
  const std::vector<char> live = g.live();
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const Node& n = g.nodes[i];
    if (!live[i] || n.op != Op::Load || n.lanes == 1) continue;
    if (contiguous(n.lane, 0, 4) && writer(n.lane[0]) >= 0 && writer(n.lane[0]) == writer(n.lane[3])) continue;
    for (int h = 0; h < 4; h += 2) {
      const int o = n.lane[h];
      if (!contiguous(n.lane, h, 2) || (writer(o) < 0 && writer(o + 1) < 0) || writer(o) == writer(o + 1)) continue;
      ++pairs;
      high += h == 2;
    }
  }
}

// The latency of a node as printed, in cycles (typical of current x86
// cores: a rounded operation or a conversion 3 to 4, a lane move 1 per
// instruction).
int latency(const Node& n) {
  switch (n.op) {
    case Op::Load: return 4;
    case Op::Const: case Op::Zero: return 0;
    case Op::Scale: case Op::Xor: return 1;
    case Op::Add: case Op::Sub: case Op::Mul: return 3;
    case Op::Widen: case Op::Narrow: return 4;
    case Op::Shuffle: return n.prec == Prec::F64 || n.lanes == 1 ? 1 : std::min(4, shuffle_ps_cost(n));
    case Op::Extract: return n.lane[0] == 0 ? 0 : 1;
    case Op::Gather: return 2;
  }
  return 1;
}

// The longest chain of dependent latencies from an input to a stored value.
int critical_path(const Graph& g) {
  const std::vector<char> live = g.live();
  std::vector<int> ready(g.nodes.size(), 0);
  int longest = 0;
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    int start = 0;
    if (n.a >= 0) start = std::max(start, ready[n.a]);
    if (n.b >= 0) start = std::max(start, ready[n.b]);
    ready[i] = start + latency(n);
    longest = std::max(longest, ready[i]);
  }
  return longest;
}

// What the pass minimises, in instructions: the instruction count, or where
// the longest chain of latencies takes longer than the instructions take to
// issue, that chain (its cycles times the instructions a cycle issues). The
// lanes of a small kernel meet through shuffles and conversions that lie on
// its chains: the real inverse of 13 points in single precision, packed into
// fewer instructions than its scalar form, has a chain of 108 cycles against
// 81 and runs slower, alone and in a chain of calls. The kernels issue about
// three of the instructions counted here a cycle (four a cycle in the
// floating-point unit, less the register copies the compiler adds); timed
// over the real and Hartley kernels of 5 to 16 points, three a cycle gave the
// fastest choice of packed and scalar forms (two and four gave slower ones).
constexpr int kIssuedPerCycle = 3;

// The cycles the floating-point ports need for a graph's instructions, in
// the units above (three a cycle). Of the three vector ports, two execute
// additions and multiplications, and each conversion takes one of those
// and the third, which alone runs unpcklps/unpckhps, movhlps and their
// double forms; shufps and shufpd run on the second or the third, register
// moves, movss and xorps on any (measured on an Intel Xeon core). The body
// takes at least as long as its busiest set of ports needs: the two
// arithmetic ports, the shuffle port alone, the two that shuffle, all three.
int port_cost(const Graph& g, bool split_loads) {
  const std::vector<char> live = g.live();
  int arith = 0, p5 = 0, p15 = 0, any = 0;
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    switch (n.op) {
      case Op::Add: case Op::Sub: case Op::Mul: ++arith; break;
      case Op::Widen:
        ++arith, ++p5;
        if (widen_moves_lanes(n)) ++(n.lane[0] == 2 && n.lane[1] == 3 ? p5 : p15);
        break;
      case Op::Narrow: ++arith, ++p5; break;
      case Op::Xor: ++any; break;
      case Op::Shuffle: {
        const auto& s = n.lane;
        if (n.prec == Prec::F64) {
          // The compiler prints lanes (a0, b0) and (a1, b1) as unpcklpd and
          // unpckhpd, (a0, b1) as movsd.
          const int i = s[0] < 0 ? 0 : s[0] % 4, j = s[1] < 0 ? 0 : s[1] % 4;
          if (i == j) ++p5;
          else if (i == 0) ++any;
          else ++p15;
        } else if (shuffle_ps_cost(n) > 1) {
          p15 += shuffle_ps_cost(n);
        } else if (s[0] == 0 && s[1] == 5) {
          ++any;
        } else if ((s[0] == 0 && s[1] == 4) || (s[0] == 2 && s[1] == 6) ||
                   (s[0] == 0 && s[1] == 1 && s[2] == 4 && s[3] == 5) || (s[0] == 6 && s[1] == 7 && s[2] == 2 && s[3] == 3)) {
          ++p5;  // unpcklps, unpckhps, movlhps, movhlps
        } else {
          ++p15;
        }
        break;
      }
      case Op::Extract:
        if (n.lane[0] != 0) ++(n.prec == Prec::F64 ? p5 : p15);
        break;
      case Op::Gather: ++p5, any += n.prec == Prec::F32; break;
      case Op::Load: p5 += load_cost(n) - 1; break;
      case Op::Const: case Op::Scale: case Op::Zero: break;
    }
  }
  for (const Store& st : g.stores) {
    const Node& n = g.nodes[st.node];
    // A single lane stored alone other than lane 0 is moved there first
    // (shufps); a double's lane 1 is stored from where it is.
    if (n.lanes == 1 || n.prec == Prec::F64 || contiguous(st.off, 0, 4)) continue;
    for (int h = 0; h < 4; h += 2)
      if (!contiguous(st.off, h, 2))
        for (int l = std::max(h, 1); l < h + 2; ++l) p15 += st.off[l] >= 0;
  }
  int split = 0, high = 0;
  if (split_loads) split_pairs(g, split, high);
  p5 += split + high;
  return std::max({3 * arith / 2, 3 * p5, 3 * (p5 + p15) / 2, arith + p5 + p15 + any});
}

int kernel_cost(const Graph& g) { return std::max(instruction_count(g), kIssuedPerCycle * critical_path(g)); }

// kernel_cost with the loads of the pairs stored apart counted as the
// emitter prints them in a kernel of up to split_pairs_length points.
int split_kernel_cost(const Graph& g) { return std::max(instruction_count(g, true), kIssuedPerCycle * critical_path(g)); }

// The cost of a kernel of up to port_bound_length(registers) points: kernel_cost, or the
// ports' cycles where they take longer. A small kernel's values fit in the
// registers, so the compiler adds few copies and spills, and what limits it
// is what the graph shows: the real inverse of 7 points in single precision,
// scalar, has 55 rounded operations and 13 conversions on the two
// arithmetic ports (port_cost 102 against 83 instructions), and packed it
// runs 0.81-0.82 of its scalar time; the 32f real and Hartley kernels of
// 7-15 points that change took 0.93 of their time, the 64f ones 0.95. In
// larger kernels the copies and spills that the graph does not show bind
// first, and the term made the 32f ones of 16-64 points 1.02 and the 64f
// ones 1.06 of their time (timed, both ways, on an Intel Xeon core). With 8
// registers (the 32-bit build) the kernels of 11 and 13 points spill what
// their packings keep alive and took up to 1.12 of their time; there the
// term holds up to 10 points (7 and 10 took 0.77-0.94).
int small_kernel_cost(const Graph& g) { return std::max(split_kernel_cost(g), port_cost(g, true)); }

using CostFn = int (*)(const Graph&);

// Bits of the scalar and the packed graph agree on a few inputs.
void check_same_bits(const Graph& a, const Graph& b, const std::vector<std::string>& scale_names) {
  std::vector<std::vector<double>> inputs;
  uint64_t s = 0x9e3779b97f4a7c15ull;
  auto next = [&s] {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  };
  const bool f32 = a.io == Prec::F32;
  const double specials[] = {0.0, -0.0, 1.0, -1.0, 1.0 / 0.0, -1.0 / 0.0, 0.0 / 0.0, 1e30, 3.0, -2.5};
  for (int set = 0; set < 3; ++set) {
    std::vector<double> in(static_cast<size_t>(a.inputs));
    for (double& v : in) {
      const uint64_t r = next();
      double d = set == 2 ? specials[(r >> 7) % 10] : (static_cast<double>(r >> 11) / 9007199254740992.0 - 0.5) * 7;
      v = f32 ? static_cast<double>(static_cast<float>(d)) : d;
    }
    inputs.push_back(in);
  }
  for (const std::string& sn : scale_names) {
    const int ea = a.entry(sn), eb = b.entry(sn);
    for (const auto& in : inputs) {
      const std::vector<double> ya = interpret(a, in, ea), yb = interpret(b, in, eb);
      for (size_t i = 0; i < ya.size(); ++i)
        if (std::memcmp(&ya[i], &yb[i], sizeof(double)) != 0)
          throw std::logic_error("pack: the packed graph changes output " + std::to_string(i));
    }
  }
}

// Below this many instructions (scalar), a graph is seeded at fixed distances
// in the offsets of every layout: about the kernels of up to 20 points, where
// that finds better packings at little cost (the pass's time grows faster
// than the graph).
constexpr int kSmallGraph = 800;

// `pack_cost`: what the packing minimises (kernel_cost, or the instruction
// count alone where a graph is to be packed whenever that saves instructions).
PackResult pack_impl(Graph& g, const std::vector<std::string>& scale_names, const std::vector<Relayout>& others,
                     CostFn pack_cost) {
  PackResult res;
  res.scalar_cost = res.packed_cost = pack_cost(g);
  for (const Node& n : g.nodes)
    if (n.lanes != 1) return res;
  const Context c(g);
  // The places to seed by: the graph's own offsets and those of the other
  // layouts, each distinct one once.
  std::vector<Places> in_places{c.load_at}, out_places(1);
  for (const Store& st : g.stores)
    if (!is_leaf(g.nodes[st.node])) out_places[0][st.off[0]] = st.node;
  for (const Relayout& r : others) {
    Places in, out;
    for (const auto& l : in_places[0]) in[r.input.at(l.first)] = l.second;
    for (const auto& st : out_places[0]) out[r.output.at(st.first)] = st.second;
    if (std::find(in_places.begin(), in_places.end(), in) == in_places.end()) in_places.push_back(in);
    if (std::find(out_places.begin(), out_places.end(), out) == out_places.end()) out_places.push_back(out);
  }
  // Each seed grown, then the two cheapest pruned.
  std::vector<std::pair<int, Packing>> grown;
  // Seeds: input elements i and i + d for the strides d that pair them all,
  // or outputs at places o and o + d (d up to 4), paired top-down; a seed
  // that another layout formed already is not grown again.
  std::vector<Packing> seeds;
  auto add_seed = [&](const Packing& p) {
    for (const Packing& q : seeds)
      if (q.pairs == p.pairs) return;
    seeds.push_back(p);
  };
  for (const Places& at : in_places) {
    // The fixed distances in the input offsets of the other layouts too where
    // the graph is small: there they find packings that the deep seeds below
    // miss. In larger graphs the deep seeds find the best packings (those of
    // the other layouts' offsets among them) and these would only add time.
    const bool own = &at == &in_places[0];
    if (!own && instruction_count(g) >= kSmallGraph) continue;
    const int places = own ? g.inputs : at.rbegin()->first + 1;
    for (int d = 1; 2 * d <= places; ++d) {
      Packing p(g.nodes.size());
      for (int i = 0; i + d < places; ++i) {
        if ((i / d) % 2) continue;
        auto x = at.find(i), y = at.find(i + d);
        if (x == at.end() || y == at.end()) continue;
        if (!p.paired(x->second) && !p.paired(y->second)) p.add(x->second, y->second);
      }
      add_seed(p);
    }
  }
  for (const Places& at : out_places)
    for (int d = 1; d <= 4 && 2 * d <= g.inputs; ++d) {
      Packing p(g.nodes.size());
      for (const auto& so : at) {
        auto other = at.find(so.first + d);
        if (other == at.end()) continue;
        const int x = so.second, y = other->second;
        if (p.paired(x) || p.paired(y) || !c.same_kind(x, y) || !c.independent(x, y)) continue;
        p.add(x, y);
        descend(c, p, x, y);
      }
      add_seed(p);
    }
  for (const Packing& seed : seeds)
    for (int cross_min : {FitExact + FitShuffle, 2 * FitShuffle})
    for (bool broadcast : {false, true}) {
      Packing p = seed;
      p.broadcast = broadcast;
      grow(c, p);
      for (int round = 0; round < 8 && cross(c, p, cross_min); ++round) grow(c, p);
      Lowering first(c, p, false);
      Graph lowered = first.run();
      grown.emplace_back(pack_cost(lowered), first.packing());
    }
  // The seeds above and those below are pruned apart: the two cheapest of each.
  const size_t fixed_seeds = grown.size();
  // Or one pair of input elements, grown deep (a module paired with its
  // partner as a whole), then each input element left unpaired, lowest
  // first, with the unpaired element nearest the same distance further on:
  // modules whose elements do not lie at one fixed distance apart pair
  // element by element. With or without the stored values paired top-down
  // first.
  Packing outputs_paired(g.nodes.size());
  pair_outputs(c, outputs_paired);
  for (const Places& at : in_places) {
    if (at.empty()) continue;
    const int first = at.begin()->first;
    for (const auto& partner : at) {
      const int d = partner.first - first;
      if (d <= 0) continue;
      for (int top : {0, 1})
      for (int cross_min : {FitExact + FitShuffle, 2 * FitShuffle}) {
        Packing p = top ? outputs_paired : Packing(g.nodes.size());
        p.deep = true;
        for (const auto& lx : at) {
          if (p.paired(lx.second)) continue;
          int y = -1, best_dist = 0;
          for (const auto& ly : at) {
            if (ly.first == lx.first || p.paired(ly.second)) continue;
            const int dist = std::abs(ly.first - lx.first - d);
            if (y < 0 || dist < best_dist) y = ly.second, best_dist = dist;
          }
          if (y < 0) break;
          p.add(lx.second, y);
          grow(c, p);
        }
        p.deep = false;
        grow(c, p);
        for (int round = 0; round < 8 && cross(c, p, cross_min); ++round) grow(c, p);
        Lowering first(c, p, false);
        Graph lowered = first.run();
        grown.emplace_back(pack_cost(lowered), first.packing());
      }
    }
  }
  auto cheaper = [](const std::pair<int, Packing>& x, const std::pair<int, Packing>& y) { return x.first < y.first; };
  std::stable_sort(grown.begin(), grown.begin() + fixed_seeds, cheaper);
  std::stable_sort(grown.begin() + fixed_seeds, grown.end(), cheaper);
  if (grown.size() > fixed_seeds + 2) grown.erase(grown.begin() + fixed_seeds + 2, grown.end());
  if (fixed_seeds > 2) grown.erase(grown.begin() + 2, grown.begin() + fixed_seeds);
  int best_cost = res.scalar_cost;
  Packing best_packing(g.nodes.size());
  bool found = false;
  for (size_t gi = 0; gi < grown.size(); ++gi) {
    const auto& gp = grown[gi];
    // Two seeds may grow into one packing: it is pruned once.
    bool seen = false;
    for (size_t gj = 0; gj < gi; ++gj) seen = seen || grown[gj].second.pairs == gp.second.pairs;
    if (seen) continue;
    // Trials only count the cost; the winner is lowered again with its
    // names (the same graph: its packing has no pair left to split).
    Lowering first(c, gp.second, false);
    int cost = pack_cost(first.run());
    Packing kept = first.packing();
    // Split pairs that do not pay, one at a time.
    for (int sweep = 0; sweep < 2; ++sweep) {
      bool improved = false;
      for (size_t i = kept.pairs.size(); i-- > 0;) {
        std::vector<char> drop(kept.pairs.size(), 0);
        drop[i] = 1;
        Lowering trial(c, kept.without(drop), false);
        const int tc = pack_cost(trial.run());
        if (tc < cost) {
          cost = tc;
          kept = trial.packing();
          improved = true;
          if (i > kept.pairs.size()) i = kept.pairs.size();
        }
      }
      if (!improved) break;
    }
    if (cost < best_cost) {
      best_cost = cost;
      best_packing = kept;
      found = true;
    }
  }
  if (!found) return res;
  Lowering named(c, best_packing);
  Graph best = named.run();
  if (pack_cost(best) != best_cost || named.packing().pairs.size() != best_packing.pairs.size())
    throw std::logic_error("pack: the named lowering differs from its trial");
  check_same_bits(g, best, scale_names);
  g = std::move(best);
  res.packed = true;
  res.packed_cost = best_cost;
  return res;
}

// The graph's stores with those left writing no lane dropped and `joined`
// after them: the end of each join below.
void replace_joined_stores(Graph& g, const std::vector<Store>& joined) {
  std::vector<Store> kept;
  for (const Store& st : g.stores)
    if (st.off[0] >= 0 || st.off[1] >= 0 || st.off[2] >= 0 || st.off[3] >= 0) kept.push_back(st);
  kept.insert(kept.end(), joined.begin(), joined.end());
  g.stores = kept;
}

}  // namespace

// Two-lane single-precision outputs that the packing leaves crossed: the
// symmetric butterflies of a complex kernel pair re and im of their inputs
// and give (Re X[k], Im X[N-k]) and (Re X[N-k], Im X[k]), each stored as two
// scalars (two lane extracts and four stores for the two). Exchanging lane 1
// between the two (one move_ss each) gives two pairs at adjacent offsets,
// stored with one 8-byte store each: two instructions fewer, and in a chain
// of calls each 8-byte load of the next call takes its bytes from one store.
// Returns the number of store pairs so joined.
int join_crossed_stores(Graph& g) {
  auto crossed = [&](const Store& st) {
    const Node& n = g.nodes[st.node];
    return n.prec == Prec::F32 && n.lanes >= 2 && st.off[0] >= 0 && st.off[1] >= 0 &&
           st.off[2] < 0 && st.off[3] < 0 && st.off[1] != st.off[0] + 1;
  };
  std::map<std::pair<int, int>, size_t> by_offsets;  // (off[0], off[1]) -> store
  for (size_t i = 0; i < g.stores.size(); ++i)
    if (crossed(g.stores[i])) by_offsets.emplace(std::make_pair(g.stores[i].off[0], g.stores[i].off[1]), i);
  std::vector<char> done(g.stores.size(), 0);
  std::vector<Store> joined;
  for (size_t i = 0; i < g.stores.size(); ++i) {
    if (done[i] || !crossed(g.stores[i])) continue;
    const Store s1 = g.stores[i];
    // s2 holds the partner of each of s1's lanes: its lane 1 after s1's lane 0,
    // its lane 0 before s1's lane 1.
    auto it = by_offsets.find(std::make_pair(int(s1.off[1] - 1), int(s1.off[0] + 1)));
    if (it == by_offsets.end() || done[it->second]) continue;
    const Store s2 = g.stores[it->second];
    done[i] = done[it->second] = 1;
    const int a = g.shuffle(s1.node, s2.node, {{0, 5, 6, 7}});  // s1 lane 0, s2 lane 1
    const int b = g.shuffle(s2.node, s1.node, {{0, 5, 6, 7}});  // s2 lane 0, s1 lane 1
    joined.push_back(Store{a, {{s1.off[0], int16_t(s1.off[0] + 1), -1, -1}}});
    joined.push_back(Store{b, {{s2.off[0], int16_t(s2.off[0] + 1), -1, -1}}});
  }
  if (joined.empty()) return 0;
  for (size_t i = 0; i < g.stores.size(); ++i)
    if (done[i]) g.stores[i].off = {{-1, -1, -1, -1}};
  replace_joined_stores(g, joined);
  return static_cast<int>(joined.size() / 2);
}

// Called in place on its own previous output, a kernel's 8-byte load of two
// single-precision elements takes its bytes from the store buffer only if
// one store of the call before wrote both; across two stores it waits until
// they reach the cache. Where such a pair is written as lane 0 of one vector
// and lane 1 of another, a move_ss puts the two side by side in the low half
// (one store for two, and the one shuffle that storing lane 1 alone takes);
// where it is lane 1 of both, an unpcklps puts them in the high half (one
// shuffle and one store for two of each). The other arrangements would take
// a shuffle more than the separate stores and are left apart (measured: the
// shuffle costs the kernels called out of place more than the chains gain).
// Double pairs stored apart are read in halves instead (emit.cpp). Returns
// the number of pairs so joined.
int join_read_pairs(Graph& g) {
  if (g.io != Prec::F32) return 0;
  const std::vector<char> live = g.live();
  std::set<int> read;  // first offsets of the pairs the loads read as one 8-byte half
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const Node& n = g.nodes[i];
    if (!live[i] || n.op != Op::Load || n.lanes == 1) continue;
    for (int l = 0; l < 4; l += 2)
      if (n.lane[l] >= 0 && n.lane[l + 1] == n.lane[l] + 1) read.insert(n.lane[l]);
  }
  struct Writer {
    size_t store;
    int lane;
  };
  std::map<int, Writer> writer;  // offset -> the store lane that writes it
  for (size_t i = 0; i < g.stores.size(); ++i)
    for (int l = 0; l < 4; ++l)
      if (g.stores[i].off[l] >= 0) writer[g.stores[i].off[l]] = Writer{i, l};
  std::vector<Store> joined;
  for (int off : read) {
    const auto lo = writer.find(off), hi = writer.find(off + 1);
    if (lo == writer.end() || hi == writer.end() || lo->second.store == hi->second.store) continue;
    Store& a = g.stores[lo->second.store];
    Store& b = g.stores[hi->second.store];
    const int xl = g.nodes[a.node].lanes, yl = g.nodes[b.node].lanes;
    const int la = lo->second.lane, lb = hi->second.lane;
    if (xl == 1 || xl != yl) continue;
    const int16_t o = static_cast<int16_t>(off), o1 = static_cast<int16_t>(off + 1);
    if (la == 0 && lb == 1) {
      joined.push_back(Store{g.shuffle(a.node, b.node, {{0, 5, 6, 7}}), {{o, o1, -1, -1}}});
    } else if (la == 1 && lb == 1) {
      joined.push_back(Store{g.shuffle(a.node, b.node, {{0, 4, 1, 5}}), {{-1, -1, o, o1}}});
    } else {
      continue;
    }
    a.off[la] = -1;
    b.off[lb] = -1;
    writer.erase(lo);
    writer.erase(hi);
  }
  if (joined.empty()) return 0;
  replace_joined_stores(g, joined);
  return static_cast<int>(joined.size());
}

int instruction_count(const Graph& g, bool split_loads) {
  const std::vector<char> live = g.live();
  int c = 0;
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    switch (n.op) {
      case Op::Load: c += load_cost(n); break;
      case Op::Const: break;
      case Op::Scale: case Op::Zero: case Op::Add: case Op::Sub: case Op::Mul: case Op::Xor: case Op::Narrow:
        ++c;
        break;
      case Op::Widen: c += widen_moves_lanes(n) ? 2 : 1; break;
      case Op::Shuffle: c += n.prec == Prec::F64 ? 1 : shuffle_ps_cost(n); break;
      case Op::Extract: c += n.lane[0] == 0 ? 0 : 1; break;
      case Op::Gather: c += n.prec == Prec::F64 ? 1 : 2; break;
    }
  }
  for (const Store& st : g.stores) c += store_cost(g, st);
  if (!split_loads) return c;
  int split = 0, high = 0;
  split_pairs(g, split, high);
  return c + 2 * split + high;
}

namespace {

// The offsets of the spectrum slots of length n in format f.
std::map<Slot, int> slot_offsets(Format f, int n) {
  std::map<Slot, int> at;
  for (int k = 0; k <= n / 2; ++k)
    for (Slot s : {Slot::re(k), Slot::im(k)}) {
      const int off = format_offset(f, n, s);
      if (off >= 0) at[s] = off;
    }
  return at;
}

// A real kernel's offsets in its other formats: the spectrum (the input of a
// real inverse kernel, the output of a real forward one) at the offsets each
// other format gives its slots, the signal where it is.
std::vector<Relayout> other_formats(const KernelSpec& k) {
  std::vector<Relayout> out;
  for (Family f : {Family::RealForward, Family::RealInverse}) {
    const Format all[] = {Format::CCS, Format::Pack, Format::Perm};
    const Format* own = std::find_if(std::begin(all), std::end(all),
                                     [&](Format x) { return family_part(f, x) == k.family; });
    if (own == std::end(all)) continue;
    const std::map<Slot, int> here = slot_offsets(*own, k.length);
    for (Format x : all) {
      if (x == *own) continue;
      const std::map<Slot, int> there = slot_offsets(x, k.length);
      Relayout r;
      std::map<int, int>& spectrum = f == Family::RealInverse ? r.input : r.output;
      std::map<int, int>& signal = f == Family::RealInverse ? r.output : r.input;
      for (const auto& s : here) {
        // Im X[0] and Im X[N/2] have a place in CCS only: no kernel reads
        // them, and CCS stores them as zeros.
        auto t = there.find(s.first);
        if (t != there.end()) spectrum[s.second] = t->second;
      }
      for (int i = 0; i < k.length; ++i) signal[i] = i;
      out.push_back(r);
    }
  }
  return out;
}

// The packing of pack_impl, its crossed outputs and the pairs it reads back
// joined (checked again).
PackResult pack_and_join(Graph& g, const std::vector<std::string>& scale_names, const std::vector<Relayout>& others,
                         CostFn pack_cost) {
  PackResult r = pack_impl(g, scale_names, others, pack_cost);
  if (r.packed) {
    const Graph before = g;
    const int crossed = join_crossed_stores(g);
    if (crossed + join_read_pairs(g) > 0) {
      check_same_bits(before, g, scale_names);
      r.packed_cost = pack_cost(g);
    }
  }
  return r;
}

}  // namespace

PackResult pack_graph(Graph& g) {
  std::vector<std::string> names;
  for (const TableEntry& e : g.table)
    if (e.name == "one" || e.name == "rsqrt" || e.name == "recip") names.push_back(e.name);
  return pack_and_join(g, names, {}, [](const Graph& x) { return instruction_count(x); });
}

int port_bound_length(int registers) { return registers >= 16 ? 15 : 10; }

// Called in place on its own previous output, a kernel's 8-byte load of two
// elements that the call before stored with two 4-byte stores waits for
// both to reach the cache, a large part of a short call. Where the packer
// splits them (two 4-byte loads and an unpcklps), the chains of the 32 real
// and Hartley 32f kernels of 7-16 points that changed took 0.77-0.98 of
// their time (0.84 on average), out of place 0.97-1.08 (1.02). In larger
// kernels the wait is a small part of the call and the loads cost up to 15%
// out of place; with 8 registers the 11 and 13 point ones took up to 1.16
// out of place and up to 1.08 in chains (timed on an Intel Xeon core).
int split_pairs_length(int registers) { return registers >= 16 ? 16 : 10; }

int repacked_length(int a, int b) {
  if (port_bound_length(a) == port_bound_length(b) && split_pairs_length(a) == split_pairs_length(b)) return 0;
  return std::max({port_bound_length(a), port_bound_length(b), split_pairs_length(a), split_pairs_length(b)});
}

PackResult pack_kernel(KernelSpec& k, int registers) {
  if (k.paths != Paths::AnyAddress) {
    PackResult r;
    r.scalar_cost = r.packed_cost = kernel_cost(k.graph);
    return r;
  }
  std::vector<std::string> names(k.scale_entries.begin(), k.scale_entries.end());
  k.split_pairs = k.length <= split_pairs_length(registers);
  const auto start = std::chrono::steady_clock::now();
  const PackResult r =
      pack_and_join(k.graph, names, other_formats(k),
                    k.length <= port_bound_length(registers)    ? small_kernel_cost
                    : k.length <= split_pairs_length(registers) ? split_kernel_cost
                                                                : kernel_cost);
  // QFXGEN_PACK_REPORT=1 prints each kernel's instruction counts and the
  // time the pass took.
  if (std::getenv("QFXGEN_PACK_REPORT")) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "pack %s: %d -> %d%s, %.0f ms\n", k.name.c_str(), r.scalar_cost, r.packed_cost,
                 r.packed ? "" : " (scalar kept)", ms);
  }
  return r;
}

}  // namespace qfxgen
