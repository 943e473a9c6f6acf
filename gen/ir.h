// The generator's intermediate form: a graph of rounded floating-point
// operations on vectors of one to four lanes. Every lane of a node undergoes
// the same operation, so a node is exactly one SSE instruction (or one scalar
// operation when it has one lane), and each value's sequence of rounded
// operations is explicit. Scheme builders add nodes; emitters print them; the
// interpreter evaluates them lane by lane.
#ifndef QFXGEN_IR_H
#define QFXGEN_IR_H

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace qfxgen {

enum class Prec : uint8_t { F32, F64 };

inline int prec_bytes(Prec p) { return p == Prec::F32 ? 4 : 8; }
inline const char* prec_ctype(Prec p) { return p == Prec::F32 ? "float" : "double"; }

enum class Op : uint8_t {
  Load,     // lanes read from src at scalar offsets lane[i] (-1: lane is +0.0)
  Const,    // a constant-table entry (lane[0] >= 0: that lane of it, as a scalar)
  Scale,    // the scale entry that the flag selected
  Add,      // a + b
  Sub,      // a - b
  Mul,      // a * b
  Xor,      // a with the sign bits of table entry `entry` flipped in (exact)
  Shuffle,  // lane i = lane[i] < 4 ? a[lane[i]] : b[lane[i]-4]; -1: +0.0
  Widen,    // F32 lanes lane[0], lane[1] (or lane[0]) of a, to F64
  Narrow,   // F64 lanes of a rounded to F32 (into the low lanes, rest +0.0)
  Zero,     // +0.0 in every lane (the zeros a format stores, 0 - s*v)
  Extract,  // lane lane[0] of vector a, as a scalar (exact)
  Gather,   // scalars a and b into lanes 0 and 1 of a vector, other lanes +0.0 (exact)
};

struct Node {
  Op op = Op::Load;
  Prec prec = Prec::F64;
  uint8_t lanes = 1;
  int a = -1, b = -1;
  int entry = -1;
  std::array<int16_t, 4> lane{{-1, -1, -1, -1}};
};

// Writes the lanes of `node` to dst at scalar offsets off[i] (-1: not written).
struct Store {
  int node = -1;
  std::array<int16_t, 4> off{{-1, -1, -1, -1}};
};

// Layout of one constant-table entry.
enum class EntryKind : uint8_t { F32x1, F64x1, F32x4, F64x2 };

inline int entry_lanes(EntryKind k) {
  switch (k) {
    case EntryKind::F32x1: case EntryKind::F64x1: return 1;
    case EntryKind::F32x4: return 4;
    case EntryKind::F64x2: return 2;
  }
  return 1;
}
inline Prec entry_prec(EntryKind k) {
  return (k == EntryKind::F32x1 || k == EntryKind::F32x4) ? Prec::F32 : Prec::F64;
}

struct TableEntry {
  std::string name;          // how schemes ask for it, e.g. "one", "signmask", "cos(2pi*1/5)"
  EntryKind kind = EntryKind::F64x1;
  std::vector<double> value; // one value per lane (F32 entries hold exact floats)
};

class Graph {
 public:
  Prec io = Prec::F64;  // element precision of src and dst
  int inputs = 0;       // number of scalars read from src
  int outputs = 0;      // number of scalars written to dst
  std::vector<Node> nodes;
  std::vector<Store> stores;
  std::vector<TableEntry> table;

  int add_node(const Node& n);
  int entry(const std::string& name) const;  // index of a named table entry; throws when absent
  bool has_entry(const std::string& name) const;
  // The table of `other` in place of this graph's (a graph formed from it).
  void copy_table(const Graph& other) {
    table = other.table;
    entry_index_ = other.entry_index_;
  }
  int add_entry(const TableEntry& e);

  // Node builders. Operands must agree in precision and lane count.
  int load(Prec p, std::array<int16_t, 4> offsets, int lanes);
  int constant(const std::string& name);
  // One lane of a vector entry as a scalar (a scalar kernel reading a four-lane table).
  int constant_lane(const std::string& name, int lane);
  int scale(Prec p, int lanes);
  int add(int a, int b) { return binary(Op::Add, a, b); }
  int sub(int a, int b) { return binary(Op::Sub, a, b); }
  int mul(int a, int b) { return binary(Op::Mul, a, b); }
  int xor_mask(int a, const std::string& mask);
  int shuffle(int a, int b, std::array<int16_t, 4> sel);
  int widen(int a, std::array<int16_t, 4> sel);
  int narrow(int a);
  int zero(Prec p, int lanes);
  int extract(int a, int lane);
  // Two lanes: a __m128d of double scalars, or lanes 0 and 1 of an __m128.
  int gather(int a, int b);
  void store(int node, std::array<int16_t, 4> offsets);

  // Names for the emitted code, neither of which takes part in merging nodes
  // or in the arithmetic. A value's label comes from the builder that made
  // it. A module instance (a region) is the stretch of building during which
  // it ran: the nodes first formed then are its nodes, named in the code by
  // a comment where the first of them is printed. Instances nest; a node
  // belongs to the innermost instance open when it was formed.
  void label(int node, const std::string& name) { labels[node] = name; }
  // Labels `node` unless a builder has named it already (an inner module's
  // name for a value stands before the name its caller gives it).
  void name(int node, const std::string& text) {
    if (node >= 0) labels.emplace(node, text);
  }
  std::map<int, std::string> labels;

  struct Region {
    std::string text;  // e.g. "RaderWinograd_13, column 2"
    int parent = -1;   // the instance it runs inside, -1: none
  };
  std::vector<Region> regions;
  // The instance that formed node `id` (-1: none).
  int region_of(int id) const {
    return static_cast<size_t>(id) < node_region_.size() ? node_region_[static_cast<size_t>(id)] : -1;
  }
  // The nodes formed from now until close_region(r) belong to the new
  // instance r (inside the one open now); returns r. Instances close
  // innermost first.
  int open_region(const std::string& text);
  void close_region(int r);
  // Node `id` as one of the nodes of instance r (a graph formed from another
  // keeps the instances of its nodes).
  void set_region(int id, int r);
  // The regions of `other` in place of this graph's, no node in any yet.
  void copy_regions(const Graph& other) {
    regions = other.regions;
    node_region_.clear();
  }

  // Operation counts of the nodes the outputs depend on, for the kernel's
  // header comment.
  struct Counts { int adds = 0, muls = 0, roundings = 0, other = 0; };
  Counts counts() const;
  // Which nodes a store depends on.
  std::vector<char> live() const;

 private:
  int binary(Op op, int a, int b);
  // The nodes by what they compute, so that add_node finds an equal node in
  // constant time, and the table entries by name.
  struct NodeKey {
    std::array<int, 10> v;
    bool operator==(const NodeKey& o) const { return v == o.v; }
  };
  struct NodeKeyHash {
    size_t operator()(const NodeKey& k) const {
      uint64_t h = 1469598103934665603ull;
      for (int x : k.v) h = (h ^ static_cast<uint32_t>(x)) * 1099511628211ull;
      return static_cast<size_t>(h ^ (h >> 29));
    }
  };
  std::unordered_map<NodeKey, int, NodeKeyHash> index_;
  std::unordered_map<std::string, int> entry_index_;
  std::vector<int> node_region_;  // by node id, while instances are open or set
  int open_ = -1;                 // the innermost open instance
};

// Runs `body` (a module of the graph's builder) as an instance named `text`:
// instance(g, "DirectSymmetric_5, column 1", [&] { return module(...); }).
template <class Body>
auto instance(Graph& g, const std::string& text, Body&& body) -> decltype(body()) {
  struct Close {
    Graph& g;
    int r;
    ~Close() { g.close_region(r); }
  } close{g, g.open_region(text)};
  return body();
}

}  // namespace qfxgen

#endif
