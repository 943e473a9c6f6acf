// The kernel generator: builds every registered recipe's graph, prints the
// kernels of each recipe into a source file of their own, derives the header,
// symbol lists and routing tables from the export table, and evaluates every
// kernel on a set of inputs with the interpreter for the bit-exactness test.
//
//   qfxgen --out DIR [--source DIR] [--registers N] [--also-out DIR2 --also-registers M]
//          [--recipe FILE]...
//
// --registers gives the number of vector registers of the target the kernels
// are compiled for (16, as on x86-64, unless given; 8 for 32-bit x86): the
// scheduler orders each kernel's body to keep about that many values alive,
// and the packer's rules for small kernels take fewer of them where there
// are fewer registers (pack.h). Only the order of the statements and the
// lanes and loads of the values depend on it, never a result.
//
// --also-out writes a second complete set of outputs to DIR2, the kernels
// scheduled for M registers, from the same graphs (the small kernels packed
// again where M changes how they are packed): a build for a second
// target (the 32-bit cross build beside a native one) takes it instead of
// running the generator again, whose graphs and packing take nearly all of
// its time. DIR2/registers.txt says M, so that such a build can tell the
// files are scheduled for its target.
//
// --source names the source tree; each kernel file's header then says from
// which commit it was generated.
//
// Each --recipe names a recipe source file (relative to the source tree, as
// recipes/dft_complex/length_05.cpp, the path its kernels carry); the kernels
// it builds go to the file of the same path below recipes/ under DIR
// (DIR/dft_complex/length_05.cpp), in the order of the export table. Every
// given recipe gets its file, one that builds no kernel an empty one, so that
// the build knows the list of kernel sources before the generator runs. A
// kernel whose recipe is not given is an error.
#include <algorithm>
#include <atomic>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "constants.h"
#include "counts.h"
#include "emit.h"
#include "fingerprint.h"
#include "frame/export_table.h"
#include "frame/fp_flags.h"
#include "interp.h"
#include "kernel.h"
#include "outputs.h"
#include "pack.h"
#include "schedule.h"
#include "selftest.h"

using namespace qfxgen;

namespace {

void make_dirs(const std::string& path) {
  if (path.empty()) return;
  std::string cur;
  std::stringstream ss(path);
  std::string part;
  if (!path.empty() && path[0] == '/') cur = "/";
  while (std::getline(ss, part, '/')) {
    if (part.empty()) continue;
    cur += part + "/";
    mkdir(cur.c_str(), 0755);
  }
}

// The header line of a kernel file that names the commit it was generated
// from.
const char kCommitLine[] = "// Generated at commit ";

// `text` without its commit line.
std::string without_commit_line(const std::string& text) {
  const size_t at = text.find(kCommitLine);
  if (at == std::string::npos) return text;
  const size_t end = text.find('\n', at);
  return text.substr(0, at) + (end == std::string::npos ? "" : text.substr(end + 1));
}

// Writes only when the content changed, so that an unchanged kernel file is
// not compiled again; a file whose kernels are the same but for the commit
// line keeps the commit it was first generated at.
void write_file(const std::string& path, const std::string& content) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::stringstream old;
      old << in.rdbuf();
      if (without_commit_line(old.str()) == without_commit_line(content)) return;
    }
  }
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << content;
}

// Runs body(i) for i in [0, n) on several threads. Every kernel is built,
// packed, printed and evaluated on its own, so the order of the work cannot
// change any output; the results are joined in index order. QFX_GEN_JOBS sets
// the thread count (default: the processors this process may run on).
template <class Body>
void parallel_for(size_t n, Body body) {
  unsigned jobs = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) jobs = static_cast<unsigned>(CPU_COUNT(&allowed));
  if (const char* env = std::getenv("QFX_GEN_JOBS")) jobs = static_cast<unsigned>(std::atoi(env));
  if (jobs < 1) jobs = 1;
  if (jobs > n) jobs = static_cast<unsigned>(n);
  std::atomic<size_t> next{0};
  std::vector<std::exception_ptr> errors(n);
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < n;) {
      try {
        body(i);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(worker);
  worker();
  for (auto& t : threads) t.join();
  // The first failure in index order, as a serial run would report it.
  for (auto& e : errors)
    if (e) std::rethrow_exception(e);
}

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

// Graph `g` with operations that form no output computed on zeros, so that
// the flags the interpreter raises on it are those of the others alone:
// - whole_nodes: the nodes that no output depends on, which the emitter
//   does not print; what is left is what the kernel computes, every lane of
//   its vector instructions;
// - otherwise also each lane of a vector node that no output depends on (a
//   pair of which one value is used, a four-lane operation on two complex
//   values), which the kernel computes on values of the same call; what is
//   left are the operations that form the outputs.
// Each operand of an addition, subtraction, multiplication, widening or
// narrowing passes through an exact shuffle that puts +0.0 into those lanes,
// and a sum, difference, product, widening or narrowing of zeros raises
// nothing. The
// outputs stay the same bits (kernel_records checks that on every input).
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

// The records of kernel_vectors.bin:
//   "QFXVEC02", u32 record count, then per record
//   u32 name length, name, u32 scalar bytes (4 or 8), u32 flag,
//   u32 input scalars, u32 output scalars,
//   u32 the exception flags that the operations forming the outputs raise
//       (with_unused_zeroed(g, false) of the graph g the recipe built),
//   u32 those that the kernel's own operations raise (with_unused_zeroed(g,
//       true) of the graph g it is printed from: the packer's, where it
//       replaced the recipe's),
//   the input scalars, the output scalars (the same for both graphs).
// The flags are the bits of frame/fp_flags.h. The interpreter performs each node's
// rounded operation once per lane of the node and nothing else that can
// raise a flag (its other conversions between float and double are exact),
// so they are the flags of the graph's own arithmetic; but it evaluates
// every node and every lane, also those no output depends on, hence the
// graphs above. Flags are kept per thread: each evaluation's are cleared and
// read on the thread that runs it.
struct KernelRecords {
  std::string bytes;
  uint32_t count = 0;
};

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

// The records of kernel `k`; `live_graph` is with_unused_zeroed(g, false)
// of the graph g its recipe built.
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

// One block per distinct scale value of the kernel's flags; the 64f kernels
// have none (their kernels raise exactly the flags of their outputs'
// operations on every input the vectors hold).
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

// The double-precision scale value 1/sqrt(N) is 1 divided by the rounded
// square root; the library documents the lengths where that is one unit off
// the nearest double. Check the computation against that list.
void check_scale_values() {
  const std::vector<long> documented = {2,  3,  6,  7,  8,  12, 15, 18,  19,  22,   24,   28,  32,
                                        34, 48, 59, 60, 63, 128, 512, 2048, 8192};
  std::vector<long> found;
  for (long n = 2; n <= 8192; ++n) {
    const bool wht = (n & (n - 1)) == 0;
    if (n > 64 && !wht) continue;
    if (rsqrt_scale_f64(n) != rsqrt_exact_f64(n)) found.push_back(n);
    if (rsqrt_scale_f32(n) != rsqrt_exact_f32(n))
      throw std::runtime_error("single-precision 1/sqrt(" + std::to_string(n) + ") is not the nearest float");
  }
  if (found != documented) throw std::runtime_error("the lengths whose 1/sqrt(N) is off the nearest double changed");
}

// The commit of the source tree, with "+changes" where its files differ from
// it; "unknown" outside a git checkout.
std::string source_commit(const std::string& dir) {
  if (dir.empty()) return "unknown";
  auto run = [](const std::string& cmd, std::string& out) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[128];
    out.clear();
    while (fgets(buf, sizeof buf, p)) out += buf;
    return pclose(p) == 0;
  };
  std::string quoted = "'";
  for (char c : dir) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  std::string hash, ignored;
  if (!run("git -C " + quoted + " rev-parse --short=12 HEAD 2>/dev/null", hash)) return "unknown";
  while (!hash.empty() && (hash.back() == '\n' || hash.back() == '\r')) hash.pop_back();
  const bool clean = run("git -C " + quoted + " diff --quiet HEAD -- 2>/dev/null", ignored);
  return clean ? hash : hash + "+changes";
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const char* usage =
        "usage: qfxgen --out DIR [--source DIR] [--registers N] [--also-out DIR2 --also-registers M] "
        "[--recipe FILE]...";
    std::string out_dir, source_dir, registers, also_dir, also_registers;
    std::vector<std::string> recipe_files;
    for (int i = 1; i < argc; ++i) {
      std::string a = argv[i];
      if (a == "--out" && i + 1 < argc) out_dir = argv[++i];
      else if (a == "--recipe" && i + 1 < argc) recipe_files.push_back(argv[++i]);
      else if (a == "--source" && i + 1 < argc) source_dir = argv[++i];
      else if (a == "--registers" && i + 1 < argc) registers = argv[++i];
      else if (a == "--also-out" && i + 1 < argc) also_dir = argv[++i];
      else if (a == "--also-registers" && i + 1 < argc) also_registers = argv[++i];
      else throw std::runtime_error(usage);
    }
    if (out_dir.empty() || also_dir.empty() != also_registers.empty() || (!also_dir.empty() && also_dir == out_dir))
      throw std::runtime_error(usage);
    auto register_count = [](const std::string& text, const char* option) {
      if (text.empty()) return kDefaultVectorRegisters;
      const int count = std::atoi(text.c_str());
      if (std::to_string(count) != text) throw std::runtime_error(std::string(option) + " " + text + ": not a number");
      set_vector_registers(count);  // checks the range
      return count;
    };
    const int also_count = register_count(also_registers, "--also-registers");
    const int main_count = register_count(registers, "--registers");
    set_vector_registers(main_count);
    const std::string recipes_dir = "recipes/";
    for (const std::string& f : recipe_files)
      if (f.compare(0, recipes_dir.size(), recipes_dir) != 0 || f.size() == recipes_dir.size() ||
          f.find("..") != std::string::npos)
        throw std::runtime_error("--recipe " + f + ": not a path inside the source tree's recipes/");
    check_scale_values();

    const Registry& reg = Registry::get();
    auto rows = qfxtable::build_export_table([&reg](const std::string& name) { return reg.has(name); });

    // Every recipe must name a fixed-length kernel of the table.
    std::map<std::string, const qfxtable::ExportRow*> by_name;
    for (const auto& r : rows) by_name[r.name] = &r;
    std::vector<const qfxtable::ExportRow*> generated;
    for (const auto& r : rows)
      if (r.source == qfxtable::Source::Generated) generated.push_back(&r);
    std::vector<KernelSpec> kernels(generated.size());
    parallel_for(generated.size(), [&](size_t i) {
      const qfxtable::ExportRow& r = *generated[i];
      const auto& entry = reg.all().at(r.name);
      KernelSpec k = entry.second();
      if (k.name != r.name || k.family != r.family || k.length != r.number || k.type != r.type)
        throw std::runtime_error("recipe " + r.name + " builds " + k.name);
      IoShape shape = io_shape(r);
      if (k.graph.inputs != shape.in || k.graph.outputs != shape.out)
        throw std::runtime_error(r.name + ": the graph reads or writes the wrong number of scalars");
      kernels[i] = std::move(k);
    });
    // The fingerprints of the graphs as the recipes built them: the packer
    // replaces some graphs by packed ones with the same bits.
    std::vector<uint64_t> fingerprints(kernels.size());
    parallel_for(kernels.size(), [&](size_t i) { kernels[i].fingerprint = fingerprints[i] = fingerprint(kernels[i]); });
    // Packing takes most of the time and grows faster than the graph: the
    // largest graphs go first, so that no long one is left to run alone at
    // the end.
    std::vector<size_t> by_size(kernels.size());
    for (size_t i = 0; i < by_size.size(); ++i) by_size[i] = i;
    std::stable_sort(by_size.begin(), by_size.end(), [&](size_t a, size_t b) {
      return kernels[a].graph.nodes.size() > kernels[b].graph.nodes.size();
    });
    // The packer's rules for small kernels depend on the target's register
    // count (pack.h): a second target whose count changes them gets those
    // kernels packed for it.
    std::vector<KernelSpec> also_kernels;
    std::vector<size_t> repacked;
    if (!also_dir.empty())
      for (size_t i = 0; i < kernels.size(); ++i)
        if (kernels[i].length <= repacked_length(main_count, also_count)) repacked.push_back(i);
    std::vector<KernelSpec> unpacked;
    for (size_t i : repacked) unpacked.push_back(kernels[i]);
    // The graphs as the recipes built them, for the exception flags of the
    // operations that form the outputs (kernel_records).
    std::vector<Graph> live_graphs(kernels.size());
    parallel_for(kernels.size(), [&](size_t i) { live_graphs[i] = with_unused_zeroed(kernels[i].graph, false); });
    parallel_for(by_size.size(), [&](size_t i) { pack_kernel(kernels[by_size[i]], main_count); });
    if (!also_dir.empty()) {
      also_kernels = kernels;
      for (size_t j = 0; j < repacked.size(); ++j) also_kernels[repacked[j]] = std::move(unpacked[j]);
      parallel_for(repacked.size(), [&](size_t j) { pack_kernel(also_kernels[repacked[j]], also_count); });
    }
    for (const auto& e : reg.all())
      if (!by_name.count(e.first) || by_name[e.first]->kind != qfxtable::ArgKind::Kernel)
        throw std::runtime_error("recipe for " + e.first + ", which is not a kernel of the export table");

    // The interpreter's results and the self-test kernels do not depend on
    // the schedule: computed once for every set of outputs. The flags of the
    // packed graphs can differ where the second target's kernels are packed
    // differently: its records of those kernels are evaluated again.
    const std::string commit = source_commit(source_dir);
    std::vector<KernelRecords> records(kernels.size());
    parallel_for(kernels.size(), [&](size_t i) { records[i] = kernel_records(kernels[i], live_graphs[i]); });
    const std::string vectors = kernel_vectors(records);
    std::string also_vectors;
    if (!also_dir.empty()) {
      parallel_for(repacked.size(), [&](size_t j) {
        records[repacked[j]] = kernel_records(also_kernels[repacked[j]], live_graphs[repacked[j]]);
      });
      also_vectors = kernel_vectors(records);
    }
    records.clear();
    // The single-precision sweep depends only on the recipes' graphs: the
    // same file for every set of outputs.
    std::vector<std::string> sweep(kernels.size());
    std::vector<uint32_t> sweep_counts(kernels.size(), 0);
    parallel_for(by_size.size(), [&](size_t i) {
      const size_t at = by_size[i];
      sweep[at] = sweep_blocks(kernels[at], live_graphs[at], sweep_counts[at]);
    });
    uint32_t sweep_count = 0;
    for (uint32_t c : sweep_counts) sweep_count += c;
    const std::string sweep_file = flag_sweep(sweep, sweep_count);
    sweep.clear();
    const std::vector<KernelSpec> self = selftest_kernels();
    std::vector<KernelRecords> self_records(self.size());
    parallel_for(self.size(), [&](size_t i) {
      self_records[i] = kernel_records(self[i], with_unused_zeroed(self[i].graph, false));
    });
    const std::string self_vectors = kernel_vectors(self_records);

    // Every output of one target into `dir`, the kernels scheduled for
    // `count` registers (`registers`: the count as given, empty for the
    // default).
    auto write_outputs = [&](const std::string& dir, const std::string& registers, int count,
                             const std::vector<KernelSpec>& kernels, const std::string& vectors) {
      set_vector_registers(count);
      make_dirs(dir + "/include");
      // One source file per recipe: adding a kernel rewrites only its recipe's
      // file, so only that file is compiled again.
      std::map<std::string, std::string> recipe_text;
      for (const std::string& f : recipe_files) recipe_text[f];
      std::vector<std::string> emitted(kernels.size());
      parallel_for(kernels.size(), [&](size_t i) { emitted[i] = emit_kernel(kernels[i]); });
      for (size_t i = 0; i < kernels.size(); ++i) {
        const KernelSpec& k = kernels[i];
        auto it = recipe_text.find(k.recipe);
        if (it == recipe_text.end())
          throw std::runtime_error(k.name + ": its recipe " + k.recipe + " is not among the recipe files given");
        if (it->second.empty())
          it->second = "// Generated kernels of " + k.recipe +
                       ". Do not edit: change the recipe and the generator.\n"
                       "// Generated by: qfxgen --out " + dir +
                       (registers.empty() ? "" : " --registers " + registers) + " --recipe " + k.recipe +
                       " (gen/main.cpp; the build runs it once for every recipe)\n" +
                       kCommitLine + commit + "\n" + kernel_prelude();
        it->second += emitted[i];
      }
      for (auto& [file, text] : recipe_text) {
        if (text.empty()) text = "// Generated from " + file + ", which builds no kernel of the export table.\n";
        const std::string generated = file.substr(recipes_dir.size());
        const size_t slash = generated.rfind('/');
        if (slash != std::string::npos) make_dirs(dir + "/" + generated.substr(0, slash));
        write_file(dir + "/" + generated, text);
      }

      write_file(dir + "/include/qfxsyn.h", public_header(rows));
      write_file(dir + "/exports.map", version_script(rows));
      write_file(dir + "/exports.txt", export_names(rows));
      write_file(dir + "/qfxsyn.def", def_file(rows));
      write_file(dir + "/exports.tsv", exports_tsv(rows));
      write_file(dir + "/export_rows.inc", export_rows_inc(rows));
      write_file(dir + "/generic_tables.inc", generic_tables(rows));
      write_file(dir + "/kernel_vectors.bin", vectors);
      write_file(dir + "/flag_sweep.bin", sweep_file);
      write_file(dir + "/kernel_counts.inc", kernel_counts_inc(kernels));
      write_file(dir + "/graphs.tsv", fingerprints_tsv(kernels, fingerprints));

      // The emitter self-test: synthetic kernels compiled into a test program.
      std::string st = "// Generated emitter self-test kernels.\n" + kernel_prelude();
      for (const KernelSpec& k : self) {
        const std::string source = emit_kernel(k);
        check_instance_comments(k, source);
        st += source;
      }
      st += "\nstruct QfxSelftestEntry { const char* name; void* fn; };\n";
      st += "extern \"C\" const QfxSelftestEntry qfx_selftest_entries[] = {\n";
      for (const KernelSpec& k : self) st += "    {\"" + k.name + "\", reinterpret_cast<void*>(&" + k.name + ")},\n";
      st += "    {nullptr, nullptr}};\n";
      write_file(dir + "/selftest_kernels.cpp", st);
      write_file(dir + "/selftest_vectors.bin", self_vectors);
      // The register count the kernels are scheduled for, for a build that
      // takes these files instead of generating its own.
      write_file(dir + "/registers.txt", std::to_string(count) + "\n");
    };
    write_outputs(out_dir, registers, main_count, kernels, vectors);
    if (!also_dir.empty()) write_outputs(also_dir, also_registers, also_count, also_kernels, also_vectors);
    std::cout << "qfxgen: " << kernels.size() << " kernels, " << rows.size() << " exports in the table\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "qfxgen: " << e.what() << "\n";
    return 1;
  }
}
