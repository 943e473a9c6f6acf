// What the kernel test (tests/library/kernel_bits_test.cpp) compares the
// compiled kernels with, computed with the interpreter: every kernel's
// outputs and exception flags on a set of inputs (kernel_vectors.bin; the
// emitter self-test's, selftest_vectors.bin) and every single-precision
// kernel's flags on inputs of one nonzero value across the exponents
// (flag_sweep.bin).
#include "kernel_vectors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "frame/fp_flags.h"
#include "interp.h"

namespace qfxgen {
namespace {

// Deterministic inputs for the interpreter comparison.
struct Rng {
  uint64_t s;
  explicit Rng(const std::string& seed) : s(1469598103934665603ull) {
    for (char c : seed) s = (s ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  double uniform() { return (static_cast<double>(next() >> 11) / 9007199254740992.0) * 2.0 - 1.0; }
};

// One input of the interpreter comparison and the flags it is evaluated at.
struct InputSet {
  std::vector<double> x;
  std::vector<int> flags;
};

std::vector<InputSet> test_inputs(const KernelSpec& k) {
  Rng rng(k.name);
  const int n = k.graph.inputs;
  const bool f32 = k.graph.io == Prec::F32;
  auto round = [f32](double v) { return f32 ? static_cast<double>(static_cast<float>(v)) : v; };
  std::vector<InputSet> sets;
  auto add = [&sets](std::vector<double> x, std::vector<int> flags = {8}) {
    sets.push_back(InputSet{std::move(x), std::move(flags)});
  };
  std::vector<double> a(n), b(n), c(n), d(n);
  for (int i = 0; i < n; ++i) a[i] = round(rng.uniform());
  for (int i = 0; i < n; ++i) b[i] = round(rng.uniform() * 1000.0);
  const double inf = std::numeric_limits<double>::infinity();
  const double specials[] = {0.0, -0.0, 1.0, -1.0, inf, -inf, std::nan(""), 1e30, -1e-30,
                             f32 ? 1e-40 : 1e-310, 3.0, -0.0};
  for (int i = 0; i < n; ++i) c[i] = round(specials[(rng.next() >> 7) % 12]);
  // Signed zeros and ones: the sign of every zero result is fixed too.
  for (int i = 0; i < n; ++i) {
    uint64_t r = rng.next() >> 9;
    d[i] = (r & 1) ? ((r & 2) ? -0.0 : 0.0) : ((r & 4) ? -1.0 : 1.0);
  }
  add(a, {1, 2, 4, 8});
  add(b);
  add(c);
  add(d);
  // More random inputs of mixed magnitudes: a compiled kernel that differs
  // from the graph in the last bit of a few outputs (as a compiler's own
  // vectorizer once made one) shows on some of them.
  for (int extra = 0; extra < 12; ++extra) {
    std::vector<double> e(n);
    const double scale = std::ldexp(1.0, (extra % 4) * 9 - 9);
    for (int i = 0; i < n; ++i) e[i] = round(rng.uniform() * scale * (1.0 + (rng.next() & 7)));
    add(e);
  }
  // The sets that tell the exception flags a kernel raises from those that
  // the operations forming its outputs raise (kernel_records): lanes of a
  // vector instruction that no output depends on still compute, on values
  // of the same call, and may raise flags of their own. Zeros:
  add(std::vector<double>(n, 0.0));
  // one infinity among zeros at every input position (where one lane
  // subtracts it from itself), and a negative one;
  for (int at = 0; at < n; ++at) {
    std::vector<double> e(n, 0.0);
    e[at] = inf;
    add(e);
  }
  {
    std::vector<double> e(n, 0.0);
    e[n - 1] = -inf;
    add(e);
  }
  // nonzero subnormal values of either sign with random significands (also
  // scaled);
  const int digits = f32 ? 23 : 52;
  const int least_normal = f32 ? -126 : -1022;
  auto subnormal = [&rng, digits, least_normal] {
    const uint64_t r = rng.next();
    const double m = static_cast<double>((r >> 12) % ((uint64_t{1} << digits) - 1) + 1);
    return std::ldexp((r & 1) ? -m : m, least_normal - digits);
  };
  {
    std::vector<double> e(n);
    for (double& v : e) v = subnormal();
    add(e, {8, 4});
  }
  // subnormal values among normal ones, so that the outputs are normal and
  // a product of a subnormal input that underflows on the way is seen;
  for (int rep = 0; rep < 4; ++rep) {
    std::vector<double> e(n);
    for (double& v : e) v = (rng.next() & 1) ? subnormal() : round(rng.uniform());
    add(e);
  }
  // normal values of either sign from 2^-126 to 2^-109 (2^-1022 to
  // 2^-1005), whose products by the constants fall below the normal range;
  for (int rep = 0; rep < 4; ++rep) {
    std::vector<double> e(n);
    for (double& v : e) {
      const int exponent = least_normal + static_cast<int>(rng.next() % 17);
      v = round(std::ldexp(1.5 + 0.5 * rng.uniform(), exponent));
      if (rng.next() & 1) v = -v;
    }
    add(e);
  }
  // normal values of either sign from the bound below which unused lanes
  // may underflow (frame/fp_flags.h) to 2^16 times it, where they must not;
  if (f32)
    for (int rep = 0; rep < 2; ++rep) {
      std::vector<double> e(n);
      for (double& v : e) {
        const int exponent = qfx::fp_flags::kTinyInputLog2 + static_cast<int>(rng.next() % 17);
        v = round(std::ldexp(1.5 + 0.5 * rng.uniform(), exponent));
        if (rng.next() & 1) v = -v;
      }
      add(e, {8, 1});
    }
  // small integers, -8 to 8, and ones, on which the operations forming the
  // outputs of many kernels are exact;
  {
    std::vector<double> e(n);
    for (double& v : e) v = static_cast<double>(static_cast<int>((rng.next() >> 20) % 17) - 8);
    add(e);
  }
  add(std::vector<double>(n, 1.0));
  // the inputs of one nonzero value on which a lane that no output depends
  // on once raised underflow (frame/fp_flags.h);
  for (const qfx::fp_flags::OneInputCase& c : qfx::fp_flags::kOneInputCases) {
    if (k.name != c.name) continue;
    std::vector<double> e(n, 0.0);
    float v;
    std::memcpy(&v, &c.bits, 4);
    e.at(static_cast<size_t>(c.position)) = v;
    add(e, {c.flag});
  }
  // and one value of 1.5 * 2^126 (1.5 * 2^1022) among zeros, at every fourth
  // input position: a lane that adds it to itself overflows.
  for (int at = 0; at < n; at += 4) {
    std::vector<double> e(n, 0.0);
    e[at] = std::ldexp(at % 8 ? -1.5 : 1.5, f32 ? 126 : 1022);
    add(e);
  }
  return sets;
}

void put_u32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

void put_scalars(std::string& out, const std::vector<double>& v, bool f32) {
  for (double d : v) {
    if (f32) {
      float f = static_cast<float>(d);
      out.append(reinterpret_cast<const char*>(&f), 4);
    } else {
      out.append(reinterpret_cast<const char*>(&d), 8);
    }
  }
}

// The exception flags as kernel_vectors.bin records them (frame/fp_flags.h).
using qfx::fp_flags::raised_flags;

// Evaluates `g` on `x`, returning its outputs and the flags it raised.
// The denormal-operand flag is the interpreter's finding: its own exact
// conversions raise it on the host.
std::vector<double> evaluate(const Graph& g, const std::vector<double>& x, int scale_entry, uint32_t& raised,
                             double* least_single = nullptr) {
  qfx::fp_flags::clear_flags();
  bool denormal = false;
  std::vector<double> y = interpret(g, x, scale_entry, &denormal, least_single);
  raised = (raised_flags() & ~qfx::fp_flags::kDenormal) | (denormal ? qfx::fp_flags::kDenormal : 0u);
  return y;
}

// The same bits, any NaN matching a NaN (which NaN an operation passes on
// depends on its operand order).
bool same_outputs(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::isnan(a[i]) && std::isnan(b[i])) continue;
    if (std::memcmp(&a[i], &b[i], sizeof a[i]) != 0) return false;
  }
  return true;
}

}  // namespace

Graph with_unused_zeroed(const Graph& g, bool whole_nodes) {
  // used[i] bit l: lane l of node i reaches a store.
  std::vector<unsigned> used(g.nodes.size(), 0);
  if (whole_nodes) {
    const std::vector<char> live = g.live();
    for (size_t i = 0; i < g.nodes.size(); ++i) used[i] = live[i] ? 15u : 0u;
  } else {
    for (const Store& st : g.stores)
      for (int l = 0; l < 4; ++l)
        if (st.off[l] >= 0) used[static_cast<size_t>(st.node)] |= 1u << l;
    for (size_t i = g.nodes.size(); i-- > 0;) {
      const Node& n = g.nodes[i];
      auto use = [&used](int node, int lane) { used[static_cast<size_t>(node)] |= 1u << lane; };
      for (int l = 0; l < n.lanes; ++l) {
        if (!(used[i] >> l & 1)) continue;
        switch (n.op) {
          case Op::Add: case Op::Sub: case Op::Mul: use(n.a, l); use(n.b, l); break;
          case Op::Xor: case Op::Narrow: use(n.a, l); break;
          case Op::Shuffle: {
            const int sel = n.lane[l];
            if (sel >= 0) use(sel < 4 ? n.a : n.b, sel % 4);
            break;
          }
          case Op::Widen: use(n.a, n.lanes == 1 ? 0 : n.lane[l]); break;
          case Op::Extract: use(n.a, n.lane[0]); break;
          case Op::Gather: if (l < 2) use(l == 0 ? n.a : n.b, 0); break;
          case Op::Load: case Op::Const: case Op::Scale: case Op::Zero: break;
        }
      }
    }
  }
  Graph out;
  out.io = g.io;
  out.inputs = g.inputs;
  out.outputs = g.outputs;
  out.copy_table(g);
  std::vector<int> at(g.nodes.size(), -1);
  // Operand `node` (of `out`) with its lanes outside `lanes` zero.
  auto masked = [&out](int node, unsigned lanes) {
    const Node& src = out.nodes[static_cast<size_t>(node)];
    const unsigned all = (1u << src.lanes) - 1;
    if ((lanes & all) == all) return node;
    Node sh;
    sh.op = Op::Shuffle;
    sh.prec = src.prec;
    sh.lanes = src.lanes;
    sh.a = sh.b = node;
    for (int l = 0; l < src.lanes; ++l) sh.lane[l] = static_cast<int16_t>((lanes >> l & 1) ? l : -1);
    out.nodes.push_back(sh);
    return static_cast<int>(out.nodes.size()) - 1;
  };
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    Node n = g.nodes[i];
    if (n.a >= 0) n.a = at[static_cast<size_t>(n.a)];
    if (n.b >= 0) n.b = at[static_cast<size_t>(n.b)];
    if (n.op == Op::Add || n.op == Op::Sub || n.op == Op::Mul || n.op == Op::Narrow) {
      n.a = masked(n.a, used[i]);
      if (n.op != Op::Narrow) n.b = masked(n.b, used[i]);
    } else if (n.op == Op::Widen) {
      // A widening takes its operand's lanes lane[l] (lane 0 for a scalar).
      unsigned from = 0;
      for (int l = 0; l < n.lanes; ++l)
        if (used[i] >> l & 1) from |= 1u << (n.lanes == 1 ? 0 : n.lane[l]);
      n.a = masked(n.a, from);
    }
    out.nodes.push_back(n);
    at[i] = static_cast<int>(out.nodes.size()) - 1;
  }
  for (Store st : g.stores) {
    st.node = at[static_cast<size_t>(st.node)];
    out.stores.push_back(st);
  }
  return out;
}

KernelRecords kernel_records(const KernelSpec& k, const Graph& live_graph) {
  KernelRecords r;
  const bool f32 = k.graph.io == Prec::F32;
  const Graph emitted = with_unused_zeroed(k.graph, true);
  for (const InputSet& set : test_inputs(k)) {
    for (int flag : set.flags) {
      const int scale_entry = k.scale_entry_for_flag(flag);
      uint32_t live_raised = 0, emitted_raised = 0;
      const std::vector<double> y = evaluate(emitted, set.x, scale_entry, emitted_raised);
      if (!same_outputs(evaluate(live_graph, set.x, scale_entry, live_raised), y))
        throw std::runtime_error(k.name + ": the outputs of the graph it is printed from differ from those of its "
                                 "recipe's graph at flag " + std::to_string(flag));
      put_u32(r.bytes, static_cast<uint32_t>(k.name.size()));
      r.bytes += k.name;
      put_u32(r.bytes, f32 ? 4 : 8);
      put_u32(r.bytes, static_cast<uint32_t>(flag));
      put_u32(r.bytes, static_cast<uint32_t>(set.x.size()));
      put_u32(r.bytes, static_cast<uint32_t>(y.size()));
      put_u32(r.bytes, live_raised);
      put_u32(r.bytes, emitted_raised);
      put_scalars(r.bytes, set.x, f32);
      put_scalars(r.bytes, y, f32);
      ++r.count;
    }
  }
  return r;
}

std::string kernel_vectors(const std::vector<KernelRecords>& records) {
  std::string out = "QFXVEC02";
  uint32_t count = 0;
  for (const KernelRecords& r : records) count += r.count;
  put_u32(out, count);
  for (const KernelRecords& r : records) out += r.bytes;
  return out;
}

namespace {

// The single-precision sweep of flag_sweep.bin: every single-precision
// kernel on inputs of one nonzero value among zeros, at every input
// position, of magnitude m * 2^e for the significands kSweepSignificands and
// every exponent e from kSweepLeastExponent (the least normal float) to
// kSweepLeastExponent + kSweepExponents - 1, for each distinct scale value
// of the flags, with the exception flags that the operations forming the
// outputs raise. The kernel test runs each input with either sign (a
// negated input negates every value of the graph exactly and raises the
// same flags) and compares what the compiled kernel raises with them.
//
//   "QFXSWP01", u32 least exponent, u32 exponent count E, u32 significand
//   count M, M f32 significands, u32 block count, then per block
//   u32 name length, name, u32 flag, u32 input scalars n,
//   n * M * E bytes: the flags (frame/fp_flags.h) for position p,
//   significand j, exponent e at (p * M + j) * E + (e - least exponent).
constexpr int kSweepLeastExponent = -126;
constexpr int kSweepExponents = 64;  // up to 2^-63
constexpr float kSweepSignificands[] = {1.0f, 0x1.3c6ef4p0f, 0x1.fffffep0f};
constexpr int kSweepSignificandCount = 3;

}  // namespace

std::string sweep_blocks(const KernelSpec& k, const Graph& live_graph, uint32_t& blocks) {
  std::string out;
  if (k.graph.io != Prec::F32) return out;
  const int n = k.graph.inputs;
  std::vector<double> scales;
  for (int flag : {8, 1, 2, 4}) {
    const int entry = k.scale_entry_for_flag(flag);
    const double scale = k.graph.table.at(static_cast<size_t>(entry)).value[0];
    if (std::find(scales.begin(), scales.end(), scale) != scales.end()) continue;
    scales.push_back(scale);
    put_u32(out, static_cast<uint32_t>(k.name.size()));
    out += k.name;
    put_u32(out, static_cast<uint32_t>(flag));
    put_u32(out, static_cast<uint32_t>(n));
    // The graph is linear: with one nonzero input, every value it forms
    // from the input is the input times a factor, as long as no such value
    // leaves the normal range, and a power of two times the input scales
    // every one of them exactly, raising the same flags. So the flags of
    // the largest magnitude serve each smaller one whose least value stays
    // a binade clear of the subnormal range; below that the graph is
    // evaluated again.
    std::vector<double> x(static_cast<size_t>(n), 0.0);
    std::vector<char> row(kSweepExponents);
    for (int p = 0; p < n; ++p) {
      for (float m : kSweepSignificands) {
        const int top = kSweepExponents - 1;
        auto at = [&](int e, double* least) {
          x[static_cast<size_t>(p)] = std::ldexp(static_cast<double>(m), kSweepLeastExponent + e);
          uint32_t raised = 0;
          evaluate(live_graph, x, entry, raised, least);
          return static_cast<char>(raised);
        };
        double least = 0;
        row[top] = at(top, &least);
        for (int e = top - 1; e >= 0; --e)
          row[static_cast<size_t>(e)] = std::ldexp(least, e - top) >= 0x1p-125 ? row[top] : at(e, nullptr);
        out.append(row.data(), row.size());
      }
      x[static_cast<size_t>(p)] = 0.0;
    }
    ++blocks;
  }
  return out;
}

std::string flag_sweep(const std::vector<std::string>& blocks, uint32_t count) {
  std::string out = "QFXSWP01";
  put_u32(out, static_cast<uint32_t>(kSweepLeastExponent));
  put_u32(out, kSweepExponents);
  put_u32(out, kSweepSignificandCount);
  for (float m : kSweepSignificands) out.append(reinterpret_cast<const char*>(&m), 4);
  put_u32(out, count);
  for (const std::string& b : blocks) out += b;
  return out;
}

}  // namespace qfxgen
