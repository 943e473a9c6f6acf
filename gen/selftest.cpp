// Synthetic kernels that use every node form and memory pattern the emitters
// know (four-lane single and two-lane double vectors, shuffles, widening and
// narrowing, sign masks, scalar and vector scale values, every load and store
// pattern, value labels, nested module instances and table names that clash,
// lanes taken out and put together, graphs through the packing pass and its
// joins of stores), so that the emitters are checked against the interpreter
// before any recipe depends on a form.
#include "selftest.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "emit.h"
#include "pack.h"

namespace qfxgen {
namespace {

KernelSpec base(const std::string& name, const std::string& type, int n, Paths paths, Prec p, int in, int out) {
  KernelSpec k;
  k.name = name;
  k.family = "selftest";
  k.length = n;
  k.type = type;
  k.scheme = "emitter self-test";
  k.recipe = "gen/selftest.cpp";
  k.paths = paths;
  k.scale_family = ScaleFamily::Forward;
  k.graph.io = p;
  k.graph.inputs = in;
  k.graph.outputs = out;
  // Every load form is printed and checked here, the pairs read as two
  // 4-byte loads among them.
  k.split_pairs = true;
  return k;
}

// Four single-precision lanes: every load, shuffle and store pattern.
KernelSpec four_lane(Paths paths, const std::string& name) {
  KernelSpec k = base(name, "32fc", 8, paths, Prec::F32, 16, 16);
  Graph& g = k.graph;
  g.add_entry({"c", EntryKind::F32x4, {0.5, -1.25, 3.0, 0.0009765625}});
  g.add_entry({"mask", EntryKind::F32x4, {-0.0, 0.0, -0.0, 0.0}});
  g.add_entry({"d", EntryKind::F64x2, {0.1, -7.0}});
  g.add_entry({"rsqrt", EntryKind::F32x1, {0.35355338454246521}});
  g.add_entry({"recip", EntryKind::F32x1, {0.125}});
  g.add_entry({"one", EntryKind::F32x1, {1.0}});
  int la = g.load(Prec::F32, {{0, 1, 2, 3}}, 4);
  int lb = g.load(Prec::F32, {{4, 5, 8, 9}}, 4);
  int lc = g.load(Prec::F32, {{6, 7, -1, -1}}, 4);
  int ld = g.load(Prec::F32, {{10, 3, 15, -1}}, 4);
  int le = g.load(Prec::F32, {{12, 13, 14, 11}}, 4);
  const int split = g.open_region("split into real and imaginary parts");
  int re = g.shuffle(la, lb, {{0, 2, 4, 6}});
  // A module run as the whole of an instance of its own name (a kernel's
  // scheme that names its run): the code names the two once.
  int im = instance(g, "split into real and imaginary parts", [&] { return g.shuffle(la, lb, {{1, 3, 5, 7}}); });
  g.close_region(split);
  g.label(re, "re");
  g.label(im, "im[0..3]");
  int lo = g.shuffle(re, im, {{0, 4, 1, 5}});
  int hi = g.shuffle(re, im, {{2, 6, 3, 7}});
  int gen = g.shuffle(re, ld, {{3, 0, 6, -1}});
  int m = g.mul(re, g.constant("c"));
  int t = g.sub(g.add(m, im), lo);
  int x = g.xor_mask(t, "mask");
  int w1 = g.widen(x, {{0, 1, -1, -1}});
  int w2 = g.widen(x, {{2, 3, -1, -1}});
  int w3 = g.widen(le, {{1, 3, -1, -1}});
  int dd = g.sub(g.add(g.mul(w1, g.constant("d")), w2), w3);
  int nr = g.narrow(dd);
  int s = g.scale(Prec::F32, 4);
  g.store(g.mul(x, s), {{0, 1, 2, 3}});
  // An output formed as +0.0 - s*v.
  g.store(g.sub(g.zero(Prec::F32, 4), g.mul(hi, s)), {{4, 5, 8, 9}});
  g.store(g.mul(gen, s), {{6, 7, -1, -1}});
  g.store(g.mul(nr, s), {{10, 11, -1, -1}});
  g.store(g.mul(g.add(le, lc), s), {{12, 14, 13, 15}});
  return k;
}

// Two double lanes: single-lane and scattered loads, shuffles with zero
// lanes, signed pairs, split stores.
KernelSpec two_lane(Paths paths, const std::string& name) {
  KernelSpec k = base(name, "64fc", 3, paths, Prec::F64, 6, 6);
  Graph& g = k.graph;
  g.add_entry({"one", EntryKind::F64x2, {1.0, 1.0}});
  g.add_entry({"c", EntryKind::F64x2, {-0.8660254037844386, 0.8660254037844386}});
  g.add_entry({"signmask", EntryKind::F64x2, {-0.0, 0.0}});
  g.add_entry({"rsqrt", EntryKind::F64x2, {0.57735026918962584, 0.57735026918962584}});
  g.add_entry({"recip", EntryKind::F64x2, {1.0 / 3.0, 1.0 / 3.0}});
  // Two names that make the same identifier.
  g.add_entry({"c'", EntryKind::F64x2, {0.25, -3.0}});
  int p0 = g.load(Prec::F64, {{0, 1, -1, -1}}, 2);
  int p1 = g.load(Prec::F64, {{2, -1, -1, -1}}, 2);
  int p2 = g.load(Prec::F64, {{5, 3, -1, -1}}, 2);
  int p3 = g.load(Prec::F64, {{4, 5, -1, -1}}, 2);
  // An instance with one inside it.
  const int combine = g.open_region("swap and combine");
  int sw = g.shuffle(p0, p1, {{1, 4, -1, -1}});
  g.label(sw, "x1*i");
  int z = g.shuffle(p2, -1, {{-1, 0, -1, -1}});
  int a = g.mul(g.add(sw, p3), g.constant("c"));
  int b = instance(g, "conjugate \\", [&] { return g.xor_mask(g.sub(z, p0), "signmask"); });
  g.label(b, "conj");
  g.close_region(combine);
  int s = g.scale(Prec::F64, 2);
  g.store(g.mul(a, s), {{0, 1, -1, -1}});
  g.store(g.mul(g.mul(b, g.constant("c'")), s), {{2, -1, -1, -1}});
  g.store(g.mul(g.add(a, b), s), {{-1, 3, -1, -1}});
  g.store(g.sub(g.zero(Prec::F64, 2), g.mul(g.sub(p3, p2), s)), {{4, 5, -1, -1}});
  return k;
}

// Scalars in single precision with products in double, rounded once.
KernelSpec scalar_double_products(const std::string& name) {
  KernelSpec k = base(name, "32f", 4, Paths::AnyAddress, Prec::F32, 4, 4);
  Graph& g = k.graph;
  g.add_entry({"c", EntryKind::F64x1, {0.8660254037844386}});
  g.add_entry({"neg", EntryKind::F32x1, {-0.0}});
  g.add_entry({"rsqrt", EntryKind::F32x1, {0.5}});
  g.add_entry({"recip", EntryKind::F32x1, {0.25}});
  g.add_entry({"one", EntryKind::F32x1, {1.0}});
  int x[4];
  for (int i = 0; i < 4; ++i) x[i] = g.load(Prec::F32, {{static_cast<int16_t>(i), -1, -1, -1}}, 1);
  int d = g.add(g.mul(g.widen(g.add(x[0], x[1]), {{0, -1, -1, -1}}), g.constant("c")), g.widen(x[2], {{0, -1, -1, -1}}));
  int n = g.narrow(d);
  int s = g.scale(Prec::F32, 1);
  g.store(g.mul(n, s), {{0, -1, -1, -1}});
  g.store(g.mul(g.xor_mask(g.sub(x[3], x[0]), "neg"), s), {{1, -1, -1, -1}});
  g.store(g.mul(g.sub(x[1], x[2]), s), {{2, -1, -1, -1}});
  g.store(g.sub(g.zero(Prec::F32, 1), g.mul(x[3], s)), {{3, -1, -1, -1}});
  return k;
}

// One path at any address with two-lane doubles: contiguous and split
// loads and stores, lanes taken out as scalars and put back in.
KernelSpec any_address_doubles(const std::string& name) {
  KernelSpec k = base(name, "64f", 7, Paths::AnyAddress, Prec::F64, 7, 7);
  Graph& g = k.graph;
  g.add_entry({"c", EntryKind::F64x2, {0.75, -1.5}});
  g.add_entry({"rsqrt", EntryKind::F64x1, {0.37796447300922725}});
  g.add_entry({"recip", EntryKind::F64x1, {1.0 / 7.0}});
  g.add_entry({"one", EntryKind::F64x1, {1.0}});
  int a = g.load(Prec::F64, {{1, 2, -1, -1}}, 2);
  int b = g.load(Prec::F64, {{6, 0, -1, -1}}, 2);
  int x3 = g.load(Prec::F64, {{3, -1, -1, -1}}, 1);
  int x4 = g.load(Prec::F64, {{4, -1, -1, -1}}, 1);
  int x5 = g.load(Prec::F64, {{5, -1, -1, -1}}, 1);
  int hi = g.extract(a, 1), lo = g.extract(b, 0);
  int t = g.mul(g.add(g.gather(hi, x3), g.shuffle(b, a, {{1, 4, -1, -1}})), g.constant("c"));
  int s = g.scale(Prec::F64, 2);
  int s1 = g.scale(Prec::F64, 1);
  g.store(g.mul(t, s), {{1, 2, -1, -1}});
  g.store(g.mul(g.sub(b, g.gather(x4, x5)), s), {{6, 0, -1, -1}});
  g.store(g.mul(g.sub(lo, x5), s1), {{3, -1, -1, -1}});
  g.store(g.mul(g.extract(t, 1), s1), {{4, -1, -1, -1}});
  g.store(g.mul(g.add(hi, x4), s1), {{5, -1, -1, -1}});
  return k;
}

// One path at any address with single values in the low two lanes: pair
// loads (neighbours and scattered), the lane moves of the packing pass, gathers,
// extracts, widening and narrowing of two lanes, pair stores.
KernelSpec any_address_singles(const std::string& name) {
  KernelSpec k = base(name, "32f", 7, Paths::AnyAddress, Prec::F32, 7, 7);
  Graph& g = k.graph;
  g.add_entry({"c", EntryKind::F64x2, {0.1, -3.0}});
  g.add_entry({"rsqrt", EntryKind::F32x1, {0.37796446681022644}});
  g.add_entry({"recip", EntryKind::F32x1, {0.14285714924335480}});
  g.add_entry({"one", EntryKind::F32x1, {1.0}});
  int a = g.load(Prec::F32, {{0, 1, -1, -1}}, 4);
  int b = g.load(Prec::F32, {{5, 2, -1, -1}}, 4);
  int x3 = g.load(Prec::F32, {{3, -1, -1, -1}}, 1);
  int x4 = g.load(Prec::F32, {{4, -1, -1, -1}}, 1);
  int x6 = g.load(Prec::F32, {{6, -1, -1, -1}}, 1);
  int mv = g.shuffle(a, b, {{0, 5, 6, 7}});            // a0 b1 (one move)
  int two = g.shuffle(a, b, {{1, 1, 4, 4}});           // a1 a1 b0 b0
  int ab = g.shuffle(two, -1, {{0, 2, 0, 2}});         // a1 b0
  int lo = g.shuffle(a, b, {{0, 4, 1, 5}});            // a0 b0
  int w = g.mul(g.widen(g.add(mv, ab), {{0, 1, -1, -1}}), g.constant("c"));
  int n = g.narrow(g.add(w, g.widen(lo, {{0, 1, -1, -1}})));
  int s = g.scale(Prec::F32, 4);
  int s1 = g.scale(Prec::F32, 1);
  g.store(g.mul(n, s), {{0, 1, -1, -1}});
  // A gather whose first scalar fills its register (an extract of lane 1):
  // its lanes 2 and 3 are +0.0 only if the gather clears them, and the sum
  // below brings them into the stored lanes.
  int gs = g.sub(g.gather(g.extract(a, 1), x6), b);
  g.store(g.mul(g.add(gs, g.shuffle(gs, gs, {{2, 3, 2, 3}})), s), {{6, 3, -1, -1}});
  g.store(g.mul(g.add(g.extract(a, 1), x4), s1), {{2, -1, -1, -1}});
  g.store(g.mul(g.add(g.extract(b, 0), x3), s1), {{4, -1, -1, -1}});
  g.store(g.mul(g.extract(ab, 1), s1), {{5, -1, -1, -1}});
  return k;
}

// A scalar graph as a real kernel builds it (butterflies, products by
// constants, sign flips, single values with products in double), through
// the packing pass, so that what the pass prints is checked too.
KernelSpec packed_scalar(const std::string& name, Prec p) {
  const bool f32 = p == Prec::F32;
  KernelSpec k = base(name, f32 ? "32f" : "64f", 8, Paths::AnyAddress, p, 8, 8);
  Graph& g = k.graph;
  g.add_entry({"c1", EntryKind::F64x1, {0.7071067811865476}});
  g.add_entry({"c2", EntryKind::F64x1, {-0.3826834323650898}});
  g.add_entry({"neg", f32 ? EntryKind::F32x1 : EntryKind::F64x1, {-0.0}});
  const EntryKind sk = f32 ? EntryKind::F32x1 : EntryKind::F64x1;
  g.add_entry({"rsqrt", sk, {f32 ? 0.35355338454246521 : 0.35355339059327373}});
  g.add_entry({"recip", sk, {0.125}});
  g.add_entry({"one", sk, {1.0}});
  int x[8];
  for (int i = 0; i < 8; ++i) x[i] = g.load(p, {{static_cast<int16_t>(i), -1, -1, -1}}, 1);
  auto product = [&](int v, const char* c) {
    if (!f32) return g.mul(v, g.constant(c));
    return g.narrow(g.mul(g.widen(v, {{0, -1, -1, -1}}), g.constant(c)));
  };
  int s = g.scale(p, 1);
  int y[8];
  // An instance whose values the pass packs in pairs.
  const int halves = g.open_region("butterflies of the halves");
  for (int i = 0; i < 4; ++i) {
    int sum = g.add(x[i], x[i + 4]), dif = g.sub(x[i], x[i + 4]);
    y[i] = sum;
    y[i + 4] = product(dif, i % 2 ? "c1" : "c2");
    g.label(sum, "s" + std::to_string(i));
  }
  g.close_region(halves);
  g.store(g.mul(g.add(y[0], y[2]), s), {{0, -1, -1, -1}});
  g.store(g.mul(g.add(y[1], y[3]), s), {{1, -1, -1, -1}});
  g.store(g.mul(g.xor_mask(g.sub(y[0], y[2]), "neg"), s), {{2, -1, -1, -1}});
  g.store(g.mul(g.xor_mask(g.sub(y[1], y[3]), "neg"), s), {{3, -1, -1, -1}});
  g.store(g.mul(g.add(y[4], y[5]), s), {{4, -1, -1, -1}});
  g.store(g.sub(g.zero(p, 1), g.mul(g.sub(y[4], y[5]), s)), {{5, -1, -1, -1}});
  g.store(g.mul(g.add(y[6], y[7]), s), {{6, -1, -1, -1}});
  g.store(g.sub(g.zero(p, 1), g.mul(g.sub(y[7], y[6]), s)), {{7, -1, -1, -1}});
  if (!pack_graph(g).packed) throw std::runtime_error(name + ": the packing pass left the graph scalar");
  return k;
}

// The symmetric butterfly of a packed complex kernel, (a re, a im) +- (b im,
// b re): the sum holds (y0 re, y1 im) and the difference (y1 re, y0 im), stored
// crossed until join_crossed_stores joins them into (y0 re, y0 im) and
// (y1 re, y1 im).
KernelSpec crossed_outputs(const std::string& name) {
  KernelSpec k = base(name, "32fc", 2, Paths::AnyAddress, Prec::F32, 4, 4);
  Graph& g = k.graph;
  g.add_entry({"rsqrt", EntryKind::F32x1, {0.70710676908493042}});
  g.add_entry({"recip", EntryKind::F32x1, {0.5}});
  g.add_entry({"one", EntryKind::F32x1, {1.0}});
  const int x = g.load(Prec::F32, {{0, 1, -1, -1}}, 4), y = g.load(Prec::F32, {{2, 3, -1, -1}}, 4);
  const int swapped = g.shuffle(y, y, {{1, 0, -1, -1}});
  const int s = g.scale(Prec::F32, 4);
  g.store(g.mul(g.add(x, swapped), s), {{0, 3, -1, -1}});
  g.store(g.mul(g.sub(x, swapped), s), {{2, 1, -1, -1}});
  if (join_crossed_stores(g) != 1) throw std::runtime_error(name + ": the crossed outputs were not joined");
  for (const Store& st : g.stores)
    if (st.off[1] != st.off[0] + 1) throw std::runtime_error(name + ": an output pair left crossed");
  return k;
}

// Outputs that the kernel's own loads read as pairs, written apart: lane 0
// of one vector with lane 1 of another (twice) and lane 1 of both, which
// join_read_pairs joins, and lane 0 of both, which it leaves apart.
KernelSpec read_pairs(const std::string& name) {
  KernelSpec k = base(name, "32fc", 4, Paths::AnyAddress, Prec::F32, 8, 8);
  Graph& g = k.graph;
  g.add_entry({"rsqrt", EntryKind::F32x1, {0.5}});
  g.add_entry({"recip", EntryKind::F32x1, {0.25}});
  g.add_entry({"one", EntryKind::F32x1, {1.0}});
  int l[4];
  for (int i = 0; i < 4; ++i)
    l[i] = g.load(Prec::F32, {{static_cast<int16_t>(2 * i), static_cast<int16_t>(2 * i + 1), -1, -1}}, 4);
  const int s = g.scale(Prec::F32, 4);
  const int a = g.mul(g.add(l[0], l[1]), s), b = g.mul(g.sub(l[0], l[1]), s);
  const int c = g.mul(g.add(l[2], l[3]), s), d = g.mul(g.sub(l[2], l[3]), s);
  g.store(a, {{0, 3, -1, -1}});  // (0, 1): a lane 0, b lane 1; (2, 3): b lane 0, a lane 1
  g.store(b, {{2, 1, -1, -1}});
  g.store(c, {{7, 4, -1, -1}});  // (4, 5): lane 1 of both; (6, 7): lane 0 of both
  g.store(d, {{6, 5, -1, -1}});
  if (join_read_pairs(g) != 3) throw std::runtime_error(name + ": the pairs read back were not joined");
  for (int off = 0; off < 8; off += 2) {
    const bool one_store = std::any_of(g.stores.begin(), g.stores.end(), [&](const Store& st) {
      for (int i = 0; i + 1 < 4; ++i)
        if (st.off[i] == off && st.off[i + 1] == off + 1) return true;
      return false;
    });
    if (one_store != (off != 6)) throw std::runtime_error(name + ": pair " + std::to_string(off) + " joined wrongly");
  }
  return k;
}

}  // namespace

void check_instance_comments(const KernelSpec& k, const std::string& source) {
  // Each path ends in one return of StatusOk.
  size_t paths = 0;
  for (size_t at = source.find("return qfx::StatusOk;"); at != std::string::npos;
       at = source.find("return qfx::StatusOk;", at + 1))
    ++paths;
  const std::vector<Graph::Region>& regions = k.graph.regions;
  std::vector<std::vector<size_t>> lines(regions.size());
  for (size_t r = 0; r < regions.size(); ++r) {
    const std::string line = "\n  // " + comment_text(regions[r].text) + "\n";
    for (size_t at = source.find(line); at != std::string::npos; at = source.find(line, at + 1)) lines[r].push_back(at);
    if (lines[r].size() != paths)
      throw std::runtime_error(k.name + ": the instance '" + regions[r].text + "' is named " +
                               std::to_string(lines[r].size()) + " times in " + std::to_string(paths) + " paths");
  }
  for (size_t r = 0; r < regions.size(); ++r) {
    const int up = regions[r].parent;
    for (size_t i = 0; up >= 0 && i < paths; ++i)
      if (lines[static_cast<size_t>(up)][i] > lines[r][i])
        throw std::runtime_error(k.name + ": the instance '" + regions[r].text + "' is named before the one around it");
  }
}

std::vector<KernelSpec> selftest_kernels() {
  return {
      four_lane(Paths::UnalignedTwin, "qfxselftest_fourlane_twin"),
      four_lane(Paths::InlineTwo, "qfxselftest_fourlane_inline"),
      two_lane(Paths::UnalignedTwin, "qfxselftest_twolane_twin"),
      two_lane(Paths::InlineTwo, "qfxselftest_twolane_inline"),
      scalar_double_products("qfxselftest_scalar"),
      any_address_doubles("qfxselftest_anyaddress_64f"),
      any_address_singles("qfxselftest_anyaddress_32f"),
      packed_scalar("qfxselftest_packed_64f", Prec::F64),
      packed_scalar("qfxselftest_packed_32f", Prec::F32),
      crossed_outputs("qfxselftest_crossed_32fc"),
      read_pairs("qfxselftest_read_pairs_32fc"),
  };
}

}  // namespace qfxgen
