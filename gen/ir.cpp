/*
 * Builds the graph node by node: a builder checks the shape of its operands, fills in a Node and
 * hands it to add_node, which returns the id of an equal node or appends a new one. Operands are
 * ids returned earlier, so they precede their users, and the liveness sweep depends on that order.
 * Constants and masks are looked up by name, so their table entries must be added first. Stores
 * are kept apart from the nodes and are the roots from which liveness and the operation counts
 * follow.
 */
#include "ir.h"

#include <stdexcept>

namespace qfxgen {

// The key covers all fields of Node, so loads that differ in one offset stay separate. Operand
// order counts as well: a + b and b + a are two nodes.
int Graph::add_node(const Node& n) {
  // The same operation on the same operands is formed once.
  const NodeKey key{{static_cast<int>(n.op), static_cast<int>(n.prec), n.lanes, n.a, n.b, n.entry, n.lane[0],
                     n.lane[1], n.lane[2], n.lane[3]}};
  auto it = index_.find(key);
  if (it != index_.end()) return it->second;
  nodes.push_back(n);
  const int id = static_cast<int>(nodes.size()) - 1;
  index_.emplace(key, id);
  // Reached for new nodes only; a node found again keeps the region in which it was first formed.
  if (open_ >= 0) set_region(id, open_);
  return id;
}

int Graph::open_region(const std::string& text) {
  // The region open until now is recorded as the parent before open_ moves to the new one.
  regions.push_back(Region{text, open_});
  open_ = static_cast<int>(regions.size()) - 1;
  return open_;
}

// Reopens the parent, which is why regions must close innermost first. With region 1 inside region
// 0, closing 0 and then 1 would leave 0 open.
void Graph::close_region(int r) { open_ = regions[static_cast<size_t>(r)].parent; }

void Graph::set_region(int id, int r) {
  // Grows on demand; ids skipped on the way get -1, the same answer region_of gives past the end.
  if (node_region_.size() <= static_cast<size_t>(id)) node_region_.resize(static_cast<size_t>(id) + 1, -1);
  node_region_[static_cast<size_t>(id)] = r;
}

int Graph::entry(const std::string& name) const {
  auto it = entry_index_.find(name);
  // The table is public and can change without the index, so an index hit counts only if the entry
  // at that position still bears the name. Otherwise the scan below decides.
  if (it != entry_index_.end() && static_cast<size_t>(it->second) < table.size() && table[it->second].name == name)
    return it->second;
  // An entry placed in the table directly rather than through add_entry.
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) return static_cast<int>(i);
  throw std::runtime_error("constant table has no entry '" + name + "'");
}

// Same lookup as entry, with false in place of the exception.
bool Graph::has_entry(const std::string& name) const {
  auto it = entry_index_.find(name);
  if (it != entry_index_.end() && static_cast<size_t>(it->second) < table.size() && table[it->second].name == name)
    return true;
  for (const TableEntry& t : table)
    if (t.name == name) return true;
  return false;
}

int Graph::add_entry(const TableEntry& e) {
  // Differing sizes show that entries were placed in the table directly. The index is rebuilt
  // first so that the duplicate check below sees them too.
  if (entry_index_.size() != table.size()) {
    entry_index_.clear();
    for (size_t i = 0; i < table.size(); ++i) entry_index_.emplace(table[i].name, static_cast<int>(i));
  }
  if (entry_index_.count(e.name))
    throw std::runtime_error("constant table entry '" + e.name + "' declared twice");
  // The interpreter indexes value by lane, so the number of values must match the kind.
  if (static_cast<int>(e.value.size()) != entry_lanes(e.kind))
    throw std::runtime_error("constant table entry '" + e.name + "' has the wrong number of lanes");
  table.push_back(e);
  entry_index_.emplace(e.name, static_cast<int>(table.size()) - 1);
  return static_cast<int>(table.size()) - 1;
}

int Graph::load(Prec p, std::array<int16_t, 4> offsets, int lanes) {
  if (p != io) throw std::runtime_error("load of the wrong precision");
  Node n;
  n.op = Op::Load;
  n.prec = p;
  n.lanes = static_cast<uint8_t>(lanes);
  n.lane = offsets;
  // Negative offsets pass, since they stand for a lane of +0.0.
  for (int i = 0; i < lanes; ++i)
    if (offsets[i] >= inputs) throw std::runtime_error("load past the input");
  return add_node(n);
}

int Graph::constant(const std::string& name) {
  int e = entry(name);
  Node n;
  n.op = Op::Const;
  n.prec = entry_prec(table[e].kind);
  n.lanes = static_cast<uint8_t>(entry_lanes(table[e].kind));
  // lane[0] stays -1, which marks the whole entry as opposed to a single lane of it.
  n.entry = e;
  return add_node(n);
}

int Graph::constant_lane(const std::string& name, int lane) {
  int e = entry(name);
  if (lane < 0 || lane >= entry_lanes(table[e].kind)) throw std::runtime_error("no lane " + std::to_string(lane) + " in " + name);
  Node n;
  n.op = Op::Const;
  n.prec = entry_prec(table[e].kind);
  n.lanes = 1;
  n.entry = e;
  // The lane is part of the node's key, so lanes 0 and 2 of one entry become two scalar nodes.
  n.lane[0] = static_cast<int16_t>(lane);
  return add_node(n);
}

// Holds no table index: the entry is chosen when the graph is evaluated, so one graph serves all
// scale values.
int Graph::scale(Prec p, int lanes) {
  Node n;
  n.op = Op::Scale;
  n.prec = p;
  n.lanes = static_cast<uint8_t>(lanes);
  return add_node(n);
}

int Graph::binary(Op op, int a, int b) {
  // x and y refer into nodes, which add_node may reallocate; their fields are copied into n before
  // that call.
  const Node& x = nodes.at(a);
  const Node& y = nodes.at(b);
  if (x.prec != y.prec || x.lanes != y.lanes) throw std::runtime_error("operands of different shape");
  Node n;
  n.op = op;
  n.prec = x.prec;
  n.lanes = x.lanes;
  n.a = a;
  n.b = b;
  return add_node(n);
}

int Graph::xor_mask(int a, const std::string& mask) {
  int e = entry(mask);
  const Node& x = nodes.at(a);
  // Lane l of the mask decides the sign flip of lane l of the value, so both shapes must agree.
  if (entry_prec(table[e].kind) != x.prec || entry_lanes(table[e].kind) != x.lanes)
    throw std::runtime_error("sign mask of the wrong shape");
  Node n;
  n.op = Op::Xor;
  n.prec = x.prec;
  n.lanes = x.lanes;
  n.a = a;
  n.entry = e;
  return add_node(n);
}

int Graph::shuffle(int a, int b, std::array<int16_t, 4> sel) {
  const Node& x = nodes.at(a);
  // b may be -1 for a shuffle of one source; the selectors must then stay below 4.
  if (b >= 0 && (nodes.at(b).prec != x.prec || nodes.at(b).lanes != x.lanes))
    throw std::runtime_error("shuffle operands of different shape");
  Node n;
  n.op = Op::Shuffle;
  n.prec = x.prec;
  n.lanes = x.lanes;
  n.a = a;
  n.b = b;
  n.lane = sel;
  return add_node(n);
}

int Graph::widen(int a, std::array<int16_t, 4> sel) {
  const Node& x = nodes.at(a);
  if (x.prec != Prec::F32) throw std::runtime_error("widen of a double");
  Node n;
  n.op = Op::Widen;
  n.prec = Prec::F64;
  // Two doubles fill a vector, so a four-lane float is widened in two nodes, for example with
  // selectors {0, 1} and {2, 3}.
  n.lanes = x.lanes == 1 ? 1 : 2;
  n.a = a;
  n.lane = sel;
  return add_node(n);
}

int Graph::narrow(int a) {
  const Node& x = nodes.at(a);
  if (x.prec != Prec::F64) throw std::runtime_error("narrow of a float");
  Node n;
  n.op = Op::Narrow;
  n.prec = Prec::F32;
  // Two doubles become a four-lane float vector with the results in lanes 0 and 1, so further
  // operands must have four lanes too.
  n.lanes = x.lanes == 1 ? 1 : 4;
  n.a = a;
  return add_node(n);
}

int Graph::zero(Prec p, int lanes) {
  Node n;
  n.op = Op::Zero;
  n.prec = p;
  n.lanes = static_cast<uint8_t>(lanes);
  return add_node(n);
}

int Graph::extract(int a, int lane) {
  const Node& x = nodes.at(a);
  if (x.lanes == 1 || lane < 0 || lane >= x.lanes) throw std::runtime_error("extract of a lane a value does not have");
  Node n;
  n.op = Op::Extract;
  n.prec = x.prec;
  n.lanes = 1;
  n.a = a;
  n.lane[0] = static_cast<int16_t>(lane);
  return add_node(n);
}

int Graph::gather(int a, int b) {
  const Node& x = nodes.at(a);
  const Node& y = nodes.at(b);
  if (x.lanes != 1 || y.lanes != 1 || x.prec != y.prec) throw std::runtime_error("gather of values that are not scalars of one precision");
  Node n;
  n.op = Op::Gather;
  n.prec = x.prec;
  n.lanes = x.prec == Prec::F32 ? 4 : 2;
  n.a = a;
  n.b = b;
  return add_node(n);
}

void Graph::store(int node, std::array<int16_t, 4> offsets) {
  const Node& x = nodes.at(node);
  if (x.prec != io) throw std::runtime_error("store of the wrong precision");
  // A negative offset passes and means that the lane is not written.
  for (int i = 0; i < x.lanes; ++i)
    if (offsets[i] >= outputs) throw std::runtime_error("store past the output");
  stores.push_back(Store{node, offsets});
}

std::vector<char> Graph::live() const {
  std::vector<char> live(nodes.size(), 0);
  for (const Store& s : stores) live[s.node] = 1;
  // One backward pass is enough: operands have lower ids than their users, so a node's mark is
  // final when the loop reaches it.
  for (size_t i = nodes.size(); i-- > 0;) {
    if (!live[i]) continue;
    if (nodes[i].a >= 0) live[nodes[i].a] = 1;
    if (nodes[i].b >= 0) live[nodes[i].b] = 1;
  }
  return live;
}

Graph::Counts Graph::counts() const {
  // Only nodes that an output depends on are emitted, so only they count.
  const std::vector<char> live = this->live();
  Counts c;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = nodes[i];
    int lanes = 0;
    // Arithmetic is counted by lane and the exact operations by node. A four-lane Add and a
    // two-lane Mul give adds 4, muls 2, roundings 6; a Narrow adds to the roundings alone, and a
    // Shuffle adds 1 to other.
    if (n.op == Op::Add || n.op == Op::Sub || n.op == Op::Mul || n.op == Op::Narrow) lanes = n.lanes;
    if (n.op == Op::Add || n.op == Op::Sub) c.adds += lanes;
    else if (n.op == Op::Mul) c.muls += lanes;
    else if (n.op == Op::Xor || n.op == Op::Shuffle || n.op == Op::Widen || n.op == Op::Extract ||
             n.op == Op::Gather)
      ++c.other;
    if (lanes) c.roundings += lanes;
  }
  return c;
}

}  // namespace qfxgen
