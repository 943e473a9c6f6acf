#include "emit.h"

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "constants.h"
#include "fingerprint.h"
#include "schedule.h"

namespace qfxgen {

std::string comment_text(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c;
  while (!out.empty() && (out.back() == '\\' || out.back() == ' ')) out.pop_back();
  return out;
}

namespace {

// A name made of the letters, digits and underscores of `text`, every other
// run of characters turned into one underscore: "cos(2pi*1/5)" -> "cos_2pi_1_5".
std::string identifier(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (word) out += c;
    else if (!out.empty() && out.back() != '_') out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

std::string node_type(const Node& n) {
  if (n.lanes == 1) return prec_ctype(n.prec);
  return n.prec == Prec::F32 ? "__m128" : "__m128d";
}

const char* elem_ctype(const std::string& type) {
  if (type == "32f") return "Qfx32f";
  if (type == "64f") return "Qfx64f";
  if (type == "32fc") return "Qfx32fc";
  if (type == "64fc") return "Qfx64fc";
  throw std::runtime_error("unknown element type " + type);
}

// Field names of the constant table: each entry's name as an identifier,
// made unique with a number where two names become the same.
std::vector<std::string> field_names(const Graph& g) {
  static const char* const reserved[] = {"and", "auto", "bool", "char", "const", "delete", "double", "false",
                                         "float", "int", "long", "new", "not", "or", "short", "signed",
                                         "this", "true", "unsigned", "void", "xor"};
  std::vector<std::string> names;
  std::set<std::string> used;
  for (size_t i = 0; i < g.table.size(); ++i) {
    std::string base = identifier(g.table[i].name);
    if (base.empty()) base = "c" + std::to_string(i);
    if (base[0] >= '0' && base[0] <= '9') base = "c" + base;
    for (const char* r : reserved)
      if (base == r) base += "_";
    std::string name = base;
    for (int k = 2; used.count(name); ++k) name = base + "_" + std::to_string(k);
    used.insert(name);
    names.push_back(name);
  }
  return names;
}

bool sign_bit(double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  return (u >> 63) != 0;
}

// Shuffle selectors by the lanes they pick, as the intrinsics' own macros
// spell them (highest lane first): lanes 2, 0, 3, 1 -> _MM_SHUFFLE(1, 3, 0, 2).
std::string selector4(int l0, int l1, int l2, int l3) {
  return "_MM_SHUFFLE(" + std::to_string(l3) + ", " + std::to_string(l2) + ", " + std::to_string(l1) + ", " +
         std::to_string(l0) + ")";
}
std::string selector2(int l0, int l1) { return "_MM_SHUFFLE2(" + std::to_string(l1) + ", " + std::to_string(l0) + ")"; }

std::string literal(double v, Prec p) {
  return p == Prec::F32 ? hex_literal(static_cast<float>(v)) : hex_literal(v);
}

std::string decimal(double v, Prec p) {
  return p == Prec::F32 ? shortest(static_cast<float>(v)) : shortest(v);
}

// ------------------------------------------------------------ exact moves
//
// A recipe forms products by i and conjugates as lane swaps and sign flips
// of single vectors, and chains of them come out: a swap, a flip, a swap
// and a flip again is one flip of both lanes. Each lane of such a value is
// one lane of the chain's first operand with its sign flipped or not, bit for
// bit (a move neither rounds nor quiets a NaN), so the chain is printed as at
// most one shuffle and one sign flip of that operand.

// Lane l of a value is lane perm[l] of `base`, its sign flipped where flip[l].
struct MovedLanes {
  int base = -1;
  std::array<int8_t, 4> perm{{0, 1, 2, 3}};
  std::array<bool, 4> flip{{false, false, false, false}};
};

// The sign bits of a table entry used as a mask, or false where the entry
// holds more than sign bits (then it is not folded).
bool sign_bits(const TableEntry& e, std::array<bool, 4>& out) {
  out = {{false, false, false, false}};
  for (size_t l = 0; l < e.value.size(); ++l) {
    if (e.value[l] != 0.0) return false;
    out[l] = sign_bit(e.value[l]);
  }
  return true;
}

// Lane l of shuffle `n` comes from its first operand (lane sel[l]) only.
bool one_source_shuffle(const Node& n, std::array<int8_t, 4>& sel) {
  if (n.op != Op::Shuffle || n.lanes == 1) return false;
  for (int l = 0; l < n.lanes; ++l) {
    int s = n.lane[l];
    if (s < 0) return false;
    if (s >= 4) {
      if (n.b != n.a) return false;
      s -= 4;
    }
    if (s >= n.lanes) return false;
    sel[l] = static_cast<int8_t>(s);
  }
  return true;
}

}  // namespace

Graph fold_moves(const Graph& g) {
  const std::vector<char> live = g.live();
  const size_t n = g.nodes.size();
  std::vector<int> users(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (!live[i]) continue;
    for (int x : {g.nodes[i].a, g.nodes[i].b})
      if (x >= 0) ++users[x];
  }
  for (const Store& st : g.stores) ++users[st.node];
  // Each move as lanes of a base: the chain below it is followed through
  // moves that have no other user (where one has, it stays a value of its
  // own and the chain starts there, so that nothing is printed twice).
  std::vector<MovedLanes> rep(n);
  std::vector<char> is_move(n, 0), absorbed(n, 0);
  for (size_t i = 0; i < n; ++i) {
    rep[i].base = static_cast<int>(i);
    if (!live[i]) continue;
    const Node& x = g.nodes[i];
    std::array<int8_t, 4> sel{};
    std::array<bool, 4> mask{};
    const bool shuffle = one_source_shuffle(x, sel);
    const bool flip = x.op == Op::Xor && x.lanes > 1 && sign_bits(g.table[x.entry], mask);
    if (!shuffle && !flip) continue;
    is_move[i] = 1;
    MovedLanes below;
    below.base = x.a;
    if (is_move[x.a] && users[x.a] == 1) {
      below = rep[x.a];
      absorbed[x.a] = 1;  // printed as part of this chain only
    }
    MovedLanes r = below;
    for (int l = 0; l < x.lanes; ++l) {
      if (shuffle) {
        r.perm[l] = below.perm[sel[l]];
        r.flip[l] = below.flip[sel[l]];
      } else {
        r.flip[l] = below.flip[l] != mask[l];
      }
    }
    rep[i] = r;
  }
  Graph out;
  out.io = g.io;
  out.inputs = g.inputs;
  out.outputs = g.outputs;
  out.copy_table(g);
  // A mask entry with the sign bits `flip`: one of the table's, or a new one.
  auto mask_entry = [&out](const Node& x, const std::array<bool, 4>& flip) {
    const EntryKind kind = x.prec == Prec::F32 ? EntryKind::F32x4 : EntryKind::F64x2;
    for (const TableEntry& e : out.table) {
      std::array<bool, 4> bits{};
      if (e.kind != kind || !sign_bits(e, bits)) continue;
      bool same = true;
      for (int l = 0; l < x.lanes; ++l) same = same && bits[l] == flip[l];
      if (same) return e.name;
    }
    std::string name = "signs of lanes";
    std::vector<double> value(static_cast<size_t>(x.lanes), 0.0);
    for (int l = 0; l < x.lanes; ++l) {
      if (!flip[l]) continue;
      name += " " + std::to_string(l);
      value[l] = -0.0;
    }
    out.add_entry({name, kind, value});
    return name;
  };
  // Node i in the new graph.
  std::vector<int> new_of(n, -1);
  auto form = [&](size_t i) {
    const Node& x = g.nodes[i];
    if (!is_move[i]) {
      Node y = x;
      if (y.a >= 0) y.a = new_of[y.a];
      if (y.b >= 0) y.b = new_of[y.b];
      return out.add_node(y);
    }
    const MovedLanes& r = rep[i];
    int v = new_of[r.base];
    bool identity = true, any_flip = false;
    for (int l = 0; l < x.lanes; ++l) {
      identity = identity && r.perm[l] == l;
      any_flip = any_flip || r.flip[l];
    }
    if (!identity) {
      std::array<int16_t, 4> sel{{-1, -1, -1, -1}};
      for (int l = 0; l < x.lanes; ++l) sel[l] = r.perm[l];
      v = out.shuffle(v, -1, sel);
    }
    if (any_flip) v = out.xor_mask(v, mask_entry(x, r.flip));
    return v;
  };
  // The nodes formed for node i belong to its module instance.
  out.copy_regions(g);
  for (size_t i = 0; i < n; ++i) {
    if (!live[i] || absorbed[i]) continue;
    const int formed = static_cast<int>(out.nodes.size());
    new_of[i] = form(i);
    const int r = g.region_of(static_cast<int>(i));
    if (r >= 0)
      for (int id = formed; id < static_cast<int>(out.nodes.size()); ++id) out.set_region(id, r);
  }
  for (const Store& st : g.stores) out.store(new_of[st.node], st.off);
  for (const auto& l : g.labels)
    if (l.first < static_cast<int>(n) && new_of[l.first] >= 0 && !out.labels.count(new_of[l.first]))
      out.labels[new_of[l.first]] = l.second;
  return out;
}

std::vector<StoreRun> store_runs(const Graph& g, const Store& st, MemMode mode) {
  const Node& n = g.nodes[st.node];
  const auto& o = st.off;
  auto offset_aligned = [&](int off) { return (off * prec_bytes(g.io)) % 16 == 0; };
  std::vector<StoreRun> r;
  auto single = [&](int l) {
    if (o[l] >= 0) r.push_back({o[l], 1});
  };
  if (n.lanes == 1) {
    single(0);
  } else if (n.prec == Prec::F64) {
    const bool pair = o[0] >= 0 && o[1] == o[0] + 1;
    if (pair && ((mode == MemMode::Aligned && offset_aligned(o[0])) || mode == MemMode::Unaligned)) {
      r.push_back({o[0], 2});
    } else {
      single(0);
      single(1);
    }
  } else {
    bool contiguous = o[0] >= 0;
    for (int l = 1; l < 4; ++l) contiguous = contiguous && o[l] == o[0] + l;
    if (contiguous) {
      r.push_back({o[0], 4});
    } else {
      for (int l = 0; l < 4; l += 2) {
        if (o[l] >= 0 && o[l + 1] == o[l] + 1) {
          r.push_back({o[l], 2});
        } else {
          single(l);
          single(l + 1);
        }
      }
    }
  }
  return r;
}

namespace {

class BodyPrinter {
 public:
  BodyPrinter(const Graph& g, MemMode mode, bool split_pairs, std::ostringstream& os)
      : g_(g), mode_(mode), split_pairs_(split_pairs), os_(os), fields_(field_names(g)) {
    for (const Store& st : g_.stores)
      for (const StoreRun& r : store_runs(g_, st, mode_)) stored_.push_back(r);
  }

  // Prints the steps in the order given. A module instance is named by a
  // comment before the first printed value of its own or of an instance
  // inside it, the instances around it first. A table entry, the scale or a
  // zero (shared by every instance that reads it) names none.
  void print(const Schedule& steps) {
    std::vector<char> named(g_.regions.size(), 0);
    std::vector<int> chain;
    for (const Step& st : steps) {
      if (st.store) {
        store(g_.stores[st.index]);
        continue;
      }
      chain.clear();
      const Op op = g_.nodes[st.index].op;
      const bool shared = op == Op::Const || op == Op::Scale || op == Op::Zero;
      for (int r = shared ? -1 : g_.region_of(st.index); r >= 0 && !named[r]; r = g_.regions[r].parent)
        chain.push_back(r);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        named[*it] = 1;
        // A module run as the whole of an instance of the same name (the
        // kernel's scheme, when the scheme names its own run) says it once.
        const Graph::Region& region = g_.regions[*it];
        if (region.parent >= 0 && g_.regions[region.parent].text == region.text) continue;
        os_ << "  // " << comment_text(region.text) << "\n";
      }
      node(st.index);
    }
  }

 private:
  // Values are numbered in the order they are printed, so that a reader
  // meets v0, v1, v2, ... from the top of the body down.
  std::string var(int id) const {
    const auto num = number_.find(id);
    if (num == number_.end()) throw std::runtime_error("a value used before it is printed");
    auto it = g_.labels.find(id);
    std::string name = "v" + std::to_string(num->second);
    if (it != g_.labels.end()) {
      const std::string l = identifier(it->second);
      if (!l.empty()) name += "_" + l;
    }
    return name;
  }
  const std::string& field(int entry) const { return fields_.at(static_cast<size_t>(entry)); }

  bool offset_aligned(int off) const { return (off * prec_bytes(g_.io)) % 16 == 0; }

  void line(const Node& n, int id, const std::string& expr) {
    os_ << "  const " << node_type(n) << " " << var(id) << " = " << expr << ";\n";
  }


  // Called in place on its own previous output, a load can take its bytes
  // from the stores of the previous call only if one store wrote them all
  // (store-to-load forwarding); a load across two stores, or wider than the
  // store, waits until the stores have left for the cache. True if the run
  // [off, off + len) is read that way.
  bool spans_stores(int off, int len) const {
    int overlapping = 0;
    bool contained = false;
    for (const StoreRun& s : stored_) {
      if (s.off >= off + len || off >= s.off + s.len) continue;
      ++overlapping;
      contained = s.off <= off && off + len <= s.off + s.len;
    }
    return overlapping > 1 || (overlapping == 1 && !contained);
  }

  std::string load_expr(const Node& n) {
    const auto& o = n.lane;
    if (n.lanes == 1) return g_.io == Prec::F32 ? "qfx_ldf(src + " + std::to_string(o[0]) + ")"
                                                : "qfx_ldd(src + " + std::to_string(o[0]) + ")";
    if (mode_ == MemMode::Scalar) throw std::runtime_error("vector load in a scalar kernel");
    auto at = [](int off) { return "src + " + std::to_string(off); };
    if (n.prec == Prec::F64) {
      if (o[0] >= 0 && o[1] == o[0] + 1) {
        // Two 8-byte loads where the previous call stored the halves apart.
        if (spans_stores(o[0], 2) && !spans_stores(o[0], 1) && !spans_stores(o[1], 1))
          return "_mm_loadh_pd(qfx_ldlo_pd(" + at(o[0]) + "), " + at(o[1]) + ")";
        if (mode_ == MemMode::Aligned && offset_aligned(o[0])) return "_mm_load_pd(" + at(o[0]) + ")";
        if (mode_ == MemMode::Unaligned) return "_mm_loadu_pd(" + at(o[0]) + ")";
        return "_mm_loadh_pd(_mm_load_sd(" + at(o[0]) + "), " + at(o[1]) + ")";
      }
      if (o[0] >= 0 && o[1] < 0) return "_mm_load_sd(" + at(o[0]) + ")";
      if (o[0] >= 0 && o[1] >= 0) return "_mm_loadh_pd(_mm_load_sd(" + at(o[0]) + "), " + at(o[1]) + ")";
      throw std::runtime_error("unsupported double load pattern");
    }
    // Four single-precision lanes.
    bool contiguous = o[0] >= 0;
    for (int l = 1; l < 4; ++l) contiguous = contiguous && o[l] == o[0] + l;
    // A pair of elements that the previous call stored with one 4-byte store
    // each is read as two, joined by an unpcklps, where the packer says so
    // and counted them so (KernelSpec::split_pairs).
    auto split = [&](int off) {
      return split_pairs_ && spans_stores(off, 2) && !spans_stores(off, 1) && !spans_stores(off + 1, 1);
    };
    auto pair_expr = [&](int off, bool guarded) {
      if (split(off)) return "qfx_ldpair_ps(" + at(off) + ")";
      if (guarded) return "qfx_ldlo_pi(" + at(off) + ")";
      return "_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(" + at(off) + "))";
    };
    auto high_half = [&](const std::string& lo, int off) {
      if (split(off)) return "_mm_movelh_ps(" + lo + ", qfx_ldpair_ps(" + at(off) + "))";
      return "_mm_loadh_pi(" + lo + ", reinterpret_cast<const __m64*>(" + at(off) + "))";
    };
    if (contiguous) {
      // Two 8-byte halves where the previous call stored them apart (the low
      // half guarded against the compiler joining it with the high one).
      auto half_ok = [&](int off) { return !spans_stores(off, 2) || split(off); };
      if (spans_stores(o[0], 4) && half_ok(o[0]) && half_ok(o[2])) return high_half(pair_expr(o[0], !split(o[2])), o[2]);
      if (mode_ == MemMode::Aligned && offset_aligned(o[0])) return "_mm_load_ps(" + at(o[0]) + ")";
      return "_mm_loadu_ps(" + at(o[0]) + ")";
    }
    // Two scattered elements into the low lanes.
    if (o[0] >= 0 && o[1] >= 0 && o[1] != o[0] + 1 && o[2] < 0 && o[3] < 0)
      return "_mm_unpacklo_ps(_mm_load_ss(" + at(o[0]) + "), _mm_load_ss(" + at(o[1]) + "))";
    auto pair_ok = [&](int l) { return o[l] >= 0 && o[l + 1] == o[l] + 1; };
    auto pair_none = [&](int l) { return o[l] < 0 && o[l + 1] < 0; };
    if (pair_ok(0) && (pair_ok(2) || pair_none(2))) {
      const std::string lo = pair_expr(o[0], false);
      if (pair_none(2)) return lo;
      return high_half(lo, o[2]);
    }
    std::string e = "_mm_setr_ps(";
    for (int l = 0; l < 4; ++l)
      e += (l ? ", " : "") + (o[l] < 0 ? std::string("0.0f") : "qfx_ldf(" + at(o[l]) + ")");
    return e + ")";
  }

  std::string const_expr(const Node& n) {
    const std::string f = "T." + field(n.entry);
    if (n.lanes == 1) return n.lane[0] >= 0 ? f + "[" + std::to_string(n.lane[0]) + "]" : f;
    return n.prec == Prec::F32 ? "_mm_load_ps(" + f + ")" : "_mm_load_pd(" + f + ")";
  }

  std::string shuffle_expr(const Node& n) {
    const std::string a = var(n.a);
    const std::string b = n.b >= 0 ? var(n.b) : a;
    const auto& s = n.lane;
    if (n.lanes == 1) throw std::runtime_error("shuffle of a scalar");
    if (n.prec == Prec::F64) {
      auto src = [&](int sel) {
        if (sel < 0) return std::string("_mm_setzero_pd()");
        return sel < 4 ? a : b;
      };
      int i = s[0] < 0 ? 0 : s[0] % 4, j = s[1] < 0 ? 0 : s[1] % 4;
      if (i > 1 || j > 1) throw std::runtime_error("double shuffle lane out of range");
      return "_mm_shuffle_pd(" + src(s[0]) + ", " + src(s[1]) + ", " + selector2(i, j) + ")";
    }
    auto from = [&](int sel) { return sel < 0 ? -1 : sel < 4 ? 0 : 1; };
    // One _mm_shuffle_ps when each half of the result comes from one source;
    // a half of zero lanes comes from a zero vector.
    auto half_source = [&](int l) -> std::string {
      if (s[l] < 0 && s[l + 1] < 0) return "_mm_setzero_ps()";
      if (from(s[l]) != from(s[l + 1])) return "";
      return from(s[l]) == 0 ? a : b;
    };
    const std::string x = half_source(0), y = half_source(2);
    if (!x.empty() && !y.empty()) {
      auto idx = [&](int l) { return s[l] < 0 ? 0 : s[l] % 4; };
      return "_mm_shuffle_ps(" + x + ", " + y + ", " + selector4(idx(0), idx(1), idx(2), idx(3)) + ")";
    }
    if (s[0] == 0 && s[1] == 4 && s[2] == 1 && s[3] == 5) return "_mm_unpacklo_ps(" + a + ", " + b + ")";
    if (s[0] == 0 && s[1] == 5 && s[2] == 6 && s[3] == 7) return "_mm_move_ss(" + b + ", " + a + ")";
    if (s[0] == 2 && s[1] == 6 && s[2] == 3 && s[3] == 7) return "_mm_unpackhi_ps(" + a + ", " + b + ")";
    // General pattern: gather the lanes one by one (exact, but slower).
    std::string e = "_mm_setr_ps(";
    for (int l = 0; l < 4; ++l) {
      std::string lane;
      if (s[l] < 0) lane = "0.0f";
      else {
        const std::string v = s[l] < 4 ? a : b;
        int k = s[l] % 4;
        lane = "_mm_cvtss_f32(_mm_shuffle_ps(" + v + ", " + v + ", " + selector4(k, k, k, k) + "))";
      }
      e += (l ? ", " : "") + lane;
    }
    return e + ")";
  }

  void node(int id) {
    const Node& n = g_.nodes[id];
    number_.emplace(id, static_cast<int>(number_.size()));
    const bool scalar = n.lanes == 1;
    const std::string sfx = n.prec == Prec::F32 ? "ps" : "pd";
    switch (n.op) {
      case Op::Load: line(n, id, load_expr(n)); break;
      case Op::Const: line(n, id, const_expr(n)); break;
      case Op::Scale: {
        if (scalar) line(n, id, "*s");
        else if (entry_lanes(scale_kind_) == 1) line(n, id, "_mm_set1_" + sfx + "(*s)");
        else line(n, id, "_mm_load_" + sfx + "(s)");
        break;
      }
      case Op::Add:
        line(n, id, scalar ? var(n.a) + " + " + var(n.b) : "_mm_add_" + sfx + "(" + var(n.a) + ", " + var(n.b) + ")");
        break;
      case Op::Sub:
        line(n, id, scalar ? var(n.a) + " - " + var(n.b) : "_mm_sub_" + sfx + "(" + var(n.a) + ", " + var(n.b) + ")");
        break;
      case Op::Mul:
        line(n, id, scalar ? var(n.a) + " * " + var(n.b) : "_mm_mul_" + sfx + "(" + var(n.a) + ", " + var(n.b) + ")");
        break;
      case Op::Xor:
        if (scalar) line(n, id, sign_bit(g_.table[n.entry].value[0]) ? "-" + var(n.a) : var(n.a));
        else line(n, id, "_mm_xor_" + sfx + "(" + var(n.a) + ", _mm_load_" + sfx + "(T." + field(n.entry) + "))");
        break;
      case Op::Shuffle: line(n, id, shuffle_expr(n)); break;
      case Op::Widen:
        if (scalar) {
          const Node& from = g_.nodes[n.a];
          const bool loaded = from.op == Op::Load && from.lanes == 1 && from.lane[0] >= 0;
          line(n, id, (loaded ? "qfx_widen_loaded(" : "qfx_widen(") + var(n.a) + ")");
        }
        else if (!widen_moves_lanes(n)) line(n, id, "_mm_cvtps_pd(" + var(n.a) + ")");
        else if (n.lane[0] == 2 && n.lane[1] == 3) line(n, id, "_mm_cvtps_pd(_mm_movehl_ps(" + var(n.a) + ", " + var(n.a) + "))");
        else {
          line(n, id, "_mm_cvtps_pd(_mm_shuffle_ps(" + var(n.a) + ", " + var(n.a) + ", " +
                          selector4(n.lane[0], n.lane[1], 0, 0) + "))");
        }
        break;
      case Op::Narrow:
        line(n, id, scalar ? "qfx_narrow(" + var(n.a) + ")" : "_mm_cvtpd_ps(" + var(n.a) + ")");
        break;
      case Op::Zero:
        line(n, id, scalar ? (n.prec == Prec::F32 ? "0.0f" : "0.0") : "_mm_setzero_" + sfx + "()");
        break;
      case Op::Extract: {
        const std::string v = var(n.a);
        const int k = n.lane[0];
        if (n.prec == Prec::F64)
          line(n, id, k == 0 ? "_mm_cvtsd_f64(" + v + ")" : "_mm_cvtsd_f64(_mm_unpackhi_pd(" + v + ", " + v + "))");
        else
          line(n, id, k == 0 ? "_mm_cvtss_f32(" + v + ")"
                             : "_mm_cvtss_f32(_mm_shuffle_ps(" + v + ", " + v + ", " + selector4(k, k, k, k) + "))");
        break;
      }
      case Op::Gather:
        if (n.prec == Prec::F64) line(n, id, "_mm_setr_pd(" + var(n.a) + ", " + var(n.b) + ")");
        else line(n, id, "qfx_gather_ps(" + var(n.a) + ", " + var(n.b) + ")");
        break;
    }
  }

  void store(const Store& st) {
    const Node& n = g_.nodes[st.node];
    const auto& o = st.off;
    const std::string v = var(st.node);
    auto at = [](int off) { return "dst + " + std::to_string(off); };
    if (n.lanes == 1) {
      os_ << "  " << (g_.io == Prec::F32 ? "qfx_stf(" : "qfx_std(") << at(o[0]) << ", " << v << ");\n";
      return;
    }
    if (n.prec == Prec::F64) {
      if (o[0] >= 0 && o[1] == o[0] + 1 && mode_ == MemMode::Aligned && offset_aligned(o[0])) {
        os_ << "  _mm_store_pd(" << at(o[0]) << ", " << v << ");\n";
      } else if (o[0] >= 0 && o[1] == o[0] + 1 && mode_ == MemMode::Unaligned) {
        os_ << "  _mm_storeu_pd(" << at(o[0]) << ", " << v << ");\n";
      } else {
        if (o[0] >= 0) os_ << "  _mm_storel_pd(" << at(o[0]) << ", " << v << ");\n";
        if (o[1] >= 0) os_ << "  _mm_storeh_pd(" << at(o[1]) << ", " << v << ");\n";
      }
      return;
    }
    bool contiguous = o[0] >= 0;
    for (int l = 1; l < 4; ++l) contiguous = contiguous && o[l] == o[0] + l;
    if (contiguous) {
      bool al = mode_ == MemMode::Aligned && offset_aligned(o[0]);
      os_ << "  " << (al ? "_mm_store_ps(" : "_mm_storeu_ps(") << at(o[0]) << ", " << v << ");\n";
      return;
    }
    for (int half = 0; half < 2; ++half) {
      int l = 2 * half;
      if (o[l] >= 0 && o[l + 1] == o[l] + 1) {
        os_ << "  " << (half ? "_mm_storeh_pi(" : "_mm_storel_pi(") << "reinterpret_cast<__m64*>(" << at(o[l])
            << "), " << v << ");\n";
        continue;
      }
      for (int k = l; k < l + 2; ++k) {
        if (o[k] < 0) continue;
        os_ << "  qfx_stf(" << at(o[k]) << ", _mm_cvtss_f32(_mm_shuffle_ps(" << v << ", " << v << ", "
            << selector4(k, k, k, k) << ")));\n";
      }
    }
  }

 public:
  EntryKind scale_kind_ = EntryKind::F64x1;

 private:
  const Graph& g_;
  MemMode mode_;
  bool split_pairs_;  // single-precision pairs stored apart are read as two loads
  std::ostringstream& os_;
  std::vector<std::string> fields_;
  std::vector<StoreRun> stored_;  // every run the kernel's stores write
  std::map<int, int> number_;  // node id -> its value's number in this body
};

// The order of a kernel's body.
Schedule body_order(const Graph& g) {
  Schedule s = schedule(g);
  check_schedule(g, s);
  return s;
}

bool has_vector_memory(const Graph& g) {
  for (const Node& n : g.nodes)
    if (n.op == Op::Load && n.lanes > 1) return true;
  for (const Store& st : g.stores)
    if (g.nodes[st.node].lanes > 1) return true;
  return false;
}

std::string table_type(const KernelSpec& k) { return "Table_" + k.name; }

void print_table_type(const KernelSpec& k, std::ostringstream& os) {
  const std::vector<std::string> field = field_names(k.graph);
  os << "struct alignas(16) " << table_type(k) << " {\n";
  for (size_t i = 0; i < k.graph.table.size(); ++i) {
    const TableEntry& e = k.graph.table[i];
    const Prec p = entry_prec(e.kind);
    os << "  ";
    if (entry_lanes(e.kind) > 1) os << "alignas(16) ";
    os << prec_ctype(p) << " " << field[i];
    if (entry_lanes(e.kind) > 1) os << "[" << entry_lanes(e.kind) << "]";
    os << ";  // " << e.name << ":";
    for (double v : e.value) os << " " << decimal(v, p);
    os << "\n";
  }
  os << "};\n";
}

void print_table_value(const KernelSpec& k, const std::string& var_name, std::ostringstream& os) {
  os << "const " << table_type(k) << " " << var_name << " = {";
  for (size_t i = 0; i < k.graph.table.size(); ++i) {
    const TableEntry& e = k.graph.table[i];
    const Prec p = entry_prec(e.kind);
    os << (i ? ", " : "");
    if (entry_lanes(e.kind) > 1) os << "{";
    for (size_t l = 0; l < e.value.size(); ++l) os << (l ? ", " : "") << literal(e.value[l], p);
    if (entry_lanes(e.kind) > 1) os << "}";
  }
  os << "};\n";
}

// Checks, flag selection and body of one path.
void print_path(const KernelSpec& k, const Schedule& steps, MemMode mode, const std::string& table_var,
                std::ostringstream& os) {
  const Graph& g = k.graph;
  const char* ctype = prec_ctype(g.io);
  os << "  if (!src_) return qfx::StatusNullPointer;\n";
  os << "  if (!dst_) return qfx::StatusNullPointer;\n";
  // The table is read through a pointer the compiler cannot see through.
  // Knowing its values, the compiler builds an entry of four equal
  // single-precision lanes from one lane (a scalar load and a shuffle) instead
  // of loading all four, and merges entries of equal value into one constant
  // held across the kernel; read as plain memory, each entry is loaded where
  // the kernel uses it (4% fewer instructions over all kernels).
  os << "  const " << table_type(k) << "* Tp = &" << table_var << ";\n";
  os << "  __asm__(\"\" : \"+r\"(Tp));\n";
  os << "  const " << table_type(k) << "& T = *Tp;\n";
  int idx[3];
  for (int i = 0; i < 3; ++i) idx[i] = g.entry(k.scale_entries[i]);
  const EntryKind sk = g.table[idx[0]].kind;
  for (int i = 1; i < 3; ++i)
    if (g.table[idx[i]].kind != sk) throw std::runtime_error(k.name + ": scale entries of different layouts");
  const char* sctype = prec_ctype(entry_prec(sk));
  const std::vector<std::string> field = field_names(g);
  auto ref = [&](int which) {
    const std::string f = "T." + field[static_cast<size_t>(idx[which])];
    return entry_lanes(sk) == 1 ? "&" + f : f;
  };
  // The flags in the order the library compares them: 8, 4, 1, 2. A flag
  // may take a second copy of the scale 1 (KernelSpec::second_one).
  auto flag_ref = [&](int flag) {
    if (k.second_one_flag == 0 || flag != k.second_one_flag) return ref(qfx::scale_index(k.scale_family, flag));
    const int e = g.entry(k.second_one);
    if (g.table[e].kind != sk || g.table[e].value[0] != 1.0)
      throw std::runtime_error(k.name + ": the second scale 1 is not a scale entry of value 1");
    const std::string f = "T." + field[static_cast<size_t>(e)];
    return entry_lanes(sk) == 1 ? "&" + f : f;
  };
  os << "  const " << sctype << "* s;\n";
  os << "  if (flag == 8) s = " << flag_ref(8) << ";\n";
  os << "  else if (flag == 4) s = " << flag_ref(4) << ";\n";
  os << "  else if (flag == 1) s = " << flag_ref(1) << ";\n";
  os << "  else if (flag == 2) s = " << flag_ref(2) << ";\n";
  os << "  else return qfx::StatusBadFlag;\n";
  os << "  const " << ctype << "* src = reinterpret_cast<const " << ctype << "*>(src_);\n";
  os << "  " << ctype << "* dst = reinterpret_cast<" << ctype << "*>(dst_);\n";
  BodyPrinter bp(g, mode, k.split_pairs, os);
  bp.scale_kind_ = sk;
  bp.print(steps);
  os << "  return qfx::StatusOk;\n";
}

}  // namespace

std::string kernel_prelude() {
  return R"(#include <emmintrin.h>
#include <pmmintrin.h>
#include <xmmintrin.h>

#include <cstring>

#include "qfx_frame.h"
#include "qfxsyn.h"

namespace {
// Scalar loads and stores that accept any address.
inline float qfx_ldf(const float* p) { float v; std::memcpy(&v, p, 4); return v; }
inline double qfx_ldd(const double* p) { double v; std::memcpy(&v, p, 8); return v; }
inline void qfx_stf(float* p, float v) { std::memcpy(p, &v, 4); }
inline void qfx_std(double* p, double v) { std::memcpy(p, &v, 8); }

// A scalar widened or narrowed by the one-lane conversions, written into
// the register that holds the scalar. A one-lane conversion writes only the
// low lane of its destination and keeps the rest, so it waits for the
// destination's previous value: here that is its own operand, which it waits
// for anyway (the compiler copies the operand first where it is still
// needed). The compiler's own form clears a fresh register before each
// conversion instead (one instruction more, and a register more in the
// 32-bit build). The two-lane conversions would convert lane 1 as well,
// whatever the register holds there: values the kernel computed for other
// outputs, which can raise underflow, inexact or the denormal-operand flag
// that no operation forming the outputs raises.
inline double qfx_widen(float x) {
#if defined(__GNUC__)
  double r;
  __asm__("cvtss2sd %1, %0" : "=x"(r) : "0"(x));
  return r;
#else
  return static_cast<double>(x);
#endif
}
// A scalar loaded from memory has zeros in its register's other lanes (a
// 4-byte load clears them, as do the copies, spills and reloads of it), so
// the two-lane conversion converts +0.0 in lane 1 and raises nothing there;
// it writes a register of its own, where the one-lane form would take the
// loaded value's register and make the compiler copy the value first when
// the kernel still adds it in single precision (the 32-bit build, with its
// eight registers, then spills).
inline double qfx_widen_loaded(float x) {
#if defined(__GNUC__)
  double r;
  __asm__("cvtps2pd %1, %0" : "=x"(r) : "x"(x));
  return r;
#else
  return static_cast<double>(x);
#endif
}
inline float qfx_narrow(double x) {
#if defined(__GNUC__)
  float r;
  __asm__("cvtsd2ss %1, %0" : "=x"(r) : "0"(x));
  return r;
#else
  return static_cast<float>(x);
#endif
}

// Two scalars into lanes 0 and 1, lanes 2 and 3 zero. Built from
// _mm_set_ss, the compiler clears each scalar's upper lanes first, and where
// it cannot tell what they hold it does so through a general register (four
// moves); unpacking the registers as they are and clearing the upper half
// with one movq gives the same lanes in two instructions.
inline __m128 qfx_gather_ps(float a, float b) {
#if defined(__GNUC__) && !defined(__clang__)
  __m128 v;
  __asm__("unpcklps %2, %0" : "=x"(v) : "0"(a), "x"(b));
  return _mm_castsi128_ps(_mm_move_epi64(_mm_castps_si128(v)));
#else
  return _mm_unpacklo_ps(_mm_set_ss(a), _mm_set_ss(b));
#endif
}

// The low 8 bytes of a 16-byte pair, loaded on their own where the call
// before, run in place, stored the two halves apart. The compiler would join
// the low and high loads into one 16-byte load, and a 16-byte load cannot
// take its bytes from two 8-byte stores still on their way to the cache: it
// waits for them. The empty statement hides the low half's origin from it.
inline __m128d qfx_ldlo_pd(const double* p) {
  __m128d v = _mm_load_sd(p);
#if defined(__GNUC__)
  __asm__("" : "+x"(v));
#endif
  return v;
}
inline __m128 qfx_ldlo_pi(const float* p) {
  __m128 v = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(p));
#if defined(__GNUC__)
  __asm__("" : "+x"(v));
#endif
  return v;
}
// Two adjacent floats into lanes 0 and 1 (lanes 2 and 3 +0.0) by two 4-byte
// loads, each of which can take its bytes from one 4-byte store; the empty
// statement keeps the compiler from joining them into one 8-byte load.
inline __m128 qfx_ldpair_ps(const float* p) {
  __m128 v = _mm_load_ss(p);
#if defined(__GNUC__)
  __asm__("" : "+x"(v));
#endif
  return _mm_unpacklo_ps(v, _mm_load_ss(p + 1));
}
}  // namespace
)";
}

// The largest length whose exported kernels start on a 64-byte line (see
// emit_kernel).
constexpr int kLineAlignedLength = 4;

std::string emit_kernel(const KernelSpec& recipe) {
  std::ostringstream os;
  // The header states the recipe's operations; the body prints the graph
  // with its chains of exact moves folded.
  const Graph::Counts c = recipe.graph.counts();
  KernelSpec k = recipe;
  k.graph = fold_moves(recipe.graph);
  const Graph& g = k.graph;
  const char* ctype = elem_ctype(k.type);
  const Schedule steps = body_order(g);
  const char* path_text = k.paths == Paths::AnyAddress ? "one path, any address"
                          : k.paths == Paths::InlineTwo ? "aligned and unaligned path in one function"
                                                        : "aligned path, unaligned calls go to the twin";
  os << "\n// " << k.name << ": " << k.scheme << "\n";
  os << "// recipe " << k.recipe << "; " << path_text << "\n";
  os << "// per call: " << c.adds << " additions, " << c.muls << " multiplications, " << c.roundings
     << " roundings (lanes included), " << c.other << " exact moves\n";
  if (k.fingerprint != 0)
    os << "// graph fingerprint " << fingerprint_hex(k.fingerprint) << " (tests/golden/graphs.tsv)\n";
  os << "namespace {\n";
  print_table_type(k, os);
  print_table_value(k, "kTable_" + k.name, os);
  if (k.paths == Paths::UnalignedTwin) print_table_value(k, "kTableU_" + k.name, os);
  os << "}  // namespace\n";
  const std::string sig = "(const " + std::string(ctype) + "* src_, " + ctype + "* dst_, int32_t flag)";
  if (k.paths == Paths::UnalignedTwin) {
    os << "__attribute__((noinline)) static QfxStatus QFX_CALL " << k.twin_name() << sig << " {\n";
    print_path(k, steps, MemMode::Unaligned, "kTableU_" + k.name, os);
    os << "}\n";
  }
  // The kernels of up to kLineAlignedLength points, a few dozen instructions
  // whose call costs as much as their arithmetic, start on a 64-byte line
  // (one line fewer to fetch where the default 16-byte alignment lets them
  // straddle one more): the 54 native kernels of 2 to 4 points took 0.960 of
  // their time (22 more than 3% faster, 4 slower), in chains 0.997; those of
  // 5 to 16 points took the same with it and without (timed on an Intel Xeon
  // core). Those of the 32-bit build, with their longer entry (arguments
  // from the stack), took 1.015 with it (8 faster, 15 slower) and keep the
  // default.
  const bool line_aligned = k.length <= kLineAlignedLength && vector_register_count() >= kDefaultVectorRegisters;
  const char* entry_align = line_aligned ? "__attribute__((aligned(64))) " : "";
  os << "QFX_EXPORT " << entry_align << "QfxStatus QFX_CALL " << k.name << sig << " {\n";
  switch (k.paths) {
    case Paths::AnyAddress:
      // Vector loads and stores, where the graph has them, in forms that
      // accept any address.
      print_path(k, steps, has_vector_memory(g) ? MemMode::Unaligned : MemMode::Scalar, "kTable_" + k.name, os);
      break;
    case Paths::UnalignedTwin:
      os << "  if (!qfx::aligned16(src_)) return " << k.twin_name() << "(src_, dst_, flag);\n";
      os << "  if (!qfx::aligned16(dst_)) return " << k.twin_name() << "(src_, dst_, flag);\n";
      print_path(k, steps, MemMode::Aligned, "kTable_" + k.name, os);
      break;
    case Paths::InlineTwo:
      os << "  if (!qfx::aligned16(src_) || !qfx::aligned16(dst_)) {\n";
      print_path(k, steps, MemMode::InlineUnaligned, "kTable_" + k.name, os);
      os << "  }\n";
      print_path(k, steps, MemMode::Aligned, "kTable_" + k.name, os);
      break;
  }
  os << "}\n";
  return os.str();
}

}  // namespace qfxgen
