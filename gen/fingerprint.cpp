#include "fingerprint.h"

#include <cstring>
#include <stdexcept>

namespace qfxgen {
namespace {

// A 64-bit hash built by absorbing words one at a time; each step is a full
// avalanche mix, so the order of the words matters and near-equal inputs
// give unrelated results.
class Hasher {
 public:
  explicit Hasher(uint64_t domain) : h_(mix(domain ^ 0x9e3779b97f4a7c15ull)) {}
  Hasher& add(uint64_t w) {
    h_ = mix(h_ ^ mix(w + 0x632be59bd9b4e019ull));
    return *this;
  }
  uint64_t value() const { return mix(h_ ^ 0x94d049bb133111ebull); }

 private:
  static uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  uint64_t h_;
};

uint64_t value_bits(double v, EntryKind kind) {
  if (entry_prec(kind) == Prec::F32) {
    const float f = static_cast<float>(v);
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
  }
  uint64_t u;
  std::memcpy(&u, &v, 8);
  return u;
}

uint64_t lane_word(const std::array<int16_t, 4>& lane) {
  uint64_t w = 0;
  for (int i = 0; i < 4; ++i) w = (w << 16) | static_cast<uint16_t>(lane[i]);
  return w;
}

}  // namespace

uint64_t fingerprint(const KernelSpec& k) {
  const Graph& g = k.graph;
  // Node hashes in id order: every operand has a smaller id than its user.
  std::vector<uint64_t> node_hash(g.nodes.size(), 0);
  const std::vector<char> live = g.live();
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    if ((n.a >= 0 && static_cast<size_t>(n.a) >= i) || (n.b >= 0 && static_cast<size_t>(n.b) >= i))
      throw std::runtime_error(k.name + ": a node uses a later node");
    Hasher h(1);
    h.add(static_cast<uint64_t>(n.op)).add(static_cast<uint64_t>(n.prec)).add(n.lanes);
    h.add(static_cast<uint64_t>(static_cast<int64_t>(n.entry)));  // a table index: the table's order is hashed below
    h.add(lane_word(n.lane));
    h.add(n.a >= 0 ? node_hash[n.a] : 0).add(n.b >= 0 ? node_hash[n.b] : 0);
    node_hash[i] = h.value();
  }

  Hasher h(2);
  h.add(static_cast<uint64_t>(g.io)).add(static_cast<uint64_t>(g.inputs)).add(static_cast<uint64_t>(g.outputs));
  // The table, entry by entry in its order.
  h.add(g.table.size());
  for (const TableEntry& e : g.table) {
    h.add(static_cast<uint64_t>(e.kind)).add(e.value.size());
    for (double v : e.value) h.add(value_bits(v, e.kind));
  }
  // Which entry the scale node reads for each valid flag.
  for (int flag : {1, 2, 4, 8}) h.add(static_cast<uint64_t>(k.scale_entry_for_flag(flag)));
  // Each output scalar: the value written there and the lane it comes from.
  // The order of the stores and their grouping into instructions are the
  // emitter's; the offsets are the contract.
  std::vector<uint64_t> slot(static_cast<size_t>(g.outputs), 0);
  std::vector<int> written(static_cast<size_t>(g.outputs), 0);
  for (const Store& s : g.stores) {
    const Node& n = g.nodes.at(s.node);
    for (int l = 0; l < n.lanes; ++l) {
      if (s.off[l] < 0) continue;
      if (s.off[l] >= g.outputs) throw std::runtime_error(k.name + ": a store past the output");
      slot[s.off[l]] = Hasher(3).add(node_hash[s.node]).add(static_cast<uint64_t>(l)).value();
      ++written[s.off[l]];
    }
  }
  for (int o = 0; o < g.outputs; ++o) {
    if (written[o] != 1) throw std::runtime_error(k.name + ": output " + std::to_string(o) + " is not written once");
    h.add(slot[o]);
  }
  return h.value();
}

std::string fingerprint_hex(uint64_t fp) {
  static const char* digits = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, fp >>= 4) hex[i] = digits[fp & 15];
  return hex;
}

std::string fingerprint_row(const KernelSpec& k, uint64_t fp) {
  const std::string hex = fingerprint_hex(fp);
  const std::string paths = k.paths == Paths::AnyAddress  ? "one-path"
                            : k.paths == Paths::InlineTwo ? "inline-two"
                                                          : k.twin_name();
  return k.name + "\t" + paths + "\t" + hex + "\n";
}

std::string fingerprints_tsv(const std::vector<KernelSpec>& kernels, const std::vector<uint64_t>& fps) {
  std::string out = "# kernel\tpaths\tfingerprint of its graph and table\n";
  for (size_t i = 0; i < kernels.size(); ++i) out += fingerprint_row(kernels[i], fps[i]);
  return out;
}

}  // namespace qfxgen
