/*
 * Turns a recipe's statement of a complex kernel into a finished, checked graph, and gives the
 * real kernels helpers for their tables, outputs and operation counts. A registrar hands the
 * registry one callback per direction and precision; when it runs, the recipe's ComplexKernel is
 * compared with its registration, and build() lays down the table, runs the transform and stores
 * the scaled outputs. Entries are added in table order, so a moved call changes the kernel's
 * table. The expect_ functions compare the graph with written formulas or stated counts and throw
 * on a mismatch. The direction helpers get the inverse outputs from the forward ones by
 * renumbering alone.
 */
#include "algebra/kernel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "frame/export_table.h"
#include "gen/constants.h"

namespace qfxgen {

TableEntry real_pair(const std::string& name, double c) { return {name, EntryKind::F64x2, {c, c}}; }
// With c = 0.5 and the value 3+4i held exchanged as (4, 3), the product is (-2, 1.5), which is
// 0.5i*(3+4i) in one multiplication.
TableEntry signed_pair(const std::string& name, double c) { return {name, EntryKind::F64x2, {-c, c}}; }
// -0.0 has just the sign bit set, so an exclusive or with this entry flips the sign of lane 0 and
// leaves lane 1 as it was.
TableEntry sign_mask() { return {"signmask", EntryKind::F64x2, {-0.0, +0.0}}; }
TableEntry scalar_f64(const std::string& name, double c) { return {name, EntryKind::F64x1, {c}}; }
TableEntry scalar_f32(const std::string& name, float c) { return {name, EntryKind::F32x1, {c}}; }

// The sign of the cosine is dropped here: Rcf::find looks an entry up by magnitude and hands the
// sign back separately, so one entry serves angles whose cosines differ in sign alone.
TableEntry rcf_cos(long m, long n) {
  return real_pair("|cos(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")|", std::fabs(cos2pi_f64(m, n)));
}
TableEntry rcf_sin(long m, long n) {
  return real_pair("|sin(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")|", std::fabs(sin2pi_f64(m, n)));
}

Module<ComplexKernelForm> rcf_transform_mirrored(int n, bool mirrored, Module<RealCoefficientForm> body) {
  // The captures are copies, so the module stays usable after this call returns. A body that
  // leaves an output unset makes out.values() throw.
  return {body.name, n, [n, mirrored, body](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
    Rcf R = rcf_of(L, "RealCoefficientForm");
    RcfOutputs out(R, n, mirrored);
    body(R, RcfInOut{rcf_inputs(R, x), out});
    return out.values();
  }};
}

// Conjugating the roots turns the sum for output k into the sum for output n - k, so the inverse
// needs no body of its own, just a renumbering: with n = 5, output 1 and output 4 change places.
Module<ComplexKernelForm> rcf_transform(int n, Direction dir, Module<RealCoefficientForm> body) {
  return rcf_transform_mirrored(n, dir == Direction::Inverse, std::move(body));
}

// The test is the opposite of the one in rcf_transform, because here the body is written for the
// inverse direction.
Module<ComplexKernelForm> rcf_inverse_transform(int n, Direction dir, Module<RealCoefficientForm> body) {
  return rcf_transform_mirrored(n, dir == Direction::Forward, std::move(body));
}

std::string complex_kernel_name(int n, Direction dir, Prec p) {
  const Family f = dir == Direction::Forward ? Family::ComplexForward : Family::ComplexInverse;
  return qfxtable::kernel_name(family_part(f), n, type_suffix(f, p));
}

namespace {

void register_complex(int n, const std::string& file, Direction dir, Prec p,
                      std::function<ComplexKernel(Direction, Prec)> b) {
  // The recipe runs when this callback is called, not at registration. The builder and the file
  // name are captured by value because the registrar's parameters have gone out of scope by then.
  Registry::get().add(complex_kernel_name(n, dir, p), file, [b, n, dir, p, file] {
    const ComplexKernel k = b(dir, p);
    // The recipe passes its own length, direction and precision to the ComplexKernel constructor.
    // Without this check, a recipe that ignores its arguments would be built under another
    // kernel's name.
    if (k.length() != n || k.dir() != dir || k.prec() != p)
      throw std::runtime_error(complex_kernel_name(n, dir, p) + ": the recipe states another kernel");
    return k.build(file);
  });
}

}  // namespace

ComplexRecipeRegistrar::ComplexRecipeRegistrar(int n, const std::string& file,
                                               std::function<ComplexKernel(Direction, Prec)> b) {
  for (Direction dir : {Direction::Forward, Direction::Inverse})
    for (Prec p : {Prec::F32, Prec::F64}) register_complex(n, file, dir, p, b);
}

ComplexRecipeRegistrar::ComplexRecipeRegistrar(int n, const std::string& file, Prec p,
                                               std::function<ComplexKernel(Direction)> b) {
  // The wrapper drops the precision argument, but register_complex still compares the finished
  // kernel's precision with p.
  for (Direction dir : {Direction::Forward, Direction::Inverse})
    register_complex(n, file, dir, p, [b](Direction d, Prec) { return b(d); });
}

KernelSpec ComplexKernel::build(const std::string& recipe_file) const {
  const int n = n_;
  const Family fam = dir_ == Direction::Forward ? Family::ComplexForward : Family::ComplexInverse;
  KernelFrame frame(fam, Format::CCS, n, prec_, recipe_file, scheme);
  KernelSpec& k = frame.kernel();
  k.paths = paths;
  Graph& g = k.graph;
  // Complex values are interleaved, the real part of element k at 2k and the imaginary part at 2k
  // + 1, hence 2n reals on either side.
  g.inputs = 2 * n;
  g.outputs = 2 * n;
  // Equal truth values mean that both or neither are set, so looking at transform alone is enough
  // to pick the error text.
  if (static_cast<bool>(transform) == static_cast<bool>(four_lane))
    throw std::runtime_error(k.name + ": the recipe gives " + (transform ? "two transforms" : "no transform"));
  // FourLane loads and scales in Prec::F32 whatever the precision of the graph.
  if (four_lane && prec_ != Prec::F32) throw std::runtime_error(k.name + ": a four-lane transform in double precision");
  if (second_one && prec_ != Prec::F64) throw std::runtime_error(k.name + ": a second 1 in single precision");

  std::unique_ptr<ComplexLayout> layout;
  if (prec_ == Prec::F64) {
    // (1, 1) first, the transform constants, then 1/sqrt(N) and 1/N.
    g.add_entry(real_pair("one", 1.0));
    for (const TableEntry& e : constants) g.add_entry(e);
    // The scale values are added by hand here because the place of the second 1 among them depends
    // on the direction. That 1 has a name of its own, so k.second_one can tell it from the leading
    // entry of equal value.
    if (second_one) {
      const bool fwd = dir_ == Direction::Forward;
      const TableEntry rsqrt = real_pair(k.scale_entries[0], rsqrt_scale_f64(n));
      const TableEntry recip = real_pair(k.scale_entries[1], recip_f64(n));
      const TableEntry one = real_pair("one again", 1.0);
      g.add_entry(rsqrt);
      g.add_entry(fwd ? recip : one);
      g.add_entry(fwd ? one : recip);
      k.second_one_flag = fwd ? 2 : 1;
      k.second_one = one.name;
    }
    frame.scale_entries(EntryKind::F64x2, printed_rsqrt, printed_recip);
    layout = std::make_unique<PairComplex>(g, "signmask");
  } else {
    // The transform constants, then 1/sqrt(N), 1/N and 1 as scalars.
    for (const TableEntry& e : constants) g.add_entry(e);
    frame.scale_entries(EntryKind::F32x1, printed_rsqrt, printed_recip);
    if (four_lane) {
      // FourLaneSplit: the transform loads its own lanes.
      FourLane fl(g);
      const LaneBins r = instance(g, scheme, [&] { return four_lane(fl, {}); });
      // Counts the lanes that write output b. A negative bin marks an empty lane and is skipped; a
      // bin of n or more makes at() throw.
      std::vector<int> stored(n, 0);
      for (size_t i = 0; i < r.v.size(); ++i) {
        for (int b : r.bin[i])
          if (b >= 0) ++stored.at(b);
        fl.store_scaled(r.v[i], r.bin[i]);
      }
      // A count of 0 is a gap in the output, a count of 2 an output written by two lanes.
      for (int b = 0; b < n; ++b)
        if (stored[b] != 1) throw std::runtime_error(k.name + ": output " + std::to_string(b) + " is not formed once");
      return checked(k);
    }
    layout = std::make_unique<ScalarComplex>(g);
  }
  std::vector<CVal> x;
  for (int i = 0; i < n; ++i) x.push_back(layout->load(i));
  std::vector<CVal> y = instance(g, scheme, [&] { return transform(*layout, x); });
  // Must come before the stores, which index y without a bounds check.
  if (static_cast<int>(y.size()) != n) throw std::runtime_error(k.name + ": the transform gives the wrong count");
  for (int i = 0; i < n; ++i) layout->store_scaled(i, y[i]);
  if (prec_ == Prec::F32) check_double_steps(k);
  return checked(k);
}

KernelSpec ComplexKernel::checked(const KernelSpec& k) const {
  // The whole table is counted, with the scale values and, in double precision, the leading 1, not
  // just the recipe's constants.
  if (table_size >= 0 && static_cast<int>(k.graph.table.size()) != table_size)
    throw std::runtime_error(k.name + ": the table holds " + std::to_string(k.graph.table.size()) +
                             " entries, documented " + std::to_string(table_size));
  // One stated count is enough to run expect_counts; the other then goes along as -1.
  return adds_ >= 0 || muls_ >= 0 ? expect_counts(k, adds_, muls_) : k;
}

// ------------------------------------------------------------ printed tables

void add_table_constants(RealKernel& K, const std::vector<TableConstant>& constants) {
  for (const TableConstant& c : constants)
    K.constant(c.name, c.printed.empty() ? c.value
                                         : printed_f64(K.kernel().name + " " + c.name, c.value, c.printed, c.ulps));
}

std::vector<TableConstant> printed_entries(const std::vector<PrintedEntry>& printed,
                                           const std::function<double(const std::string&)>& rule) {
  std::vector<TableConstant> table;
  // The fields cross over here: value is the printed text in a PrintedEntry but the computed
  // double in a TableConstant, where the text goes into printed.
  for (const PrintedEntry& c : printed) table.push_back({c.name, rule(c.name), c.value, c.ulps});
  return table;
}

std::vector<TableConstant> printed_in_order(const std::string& what, const std::vector<std::string>& names,
                                            const std::vector<PrintedEntry>& printed,
                                            const std::function<double(const std::string&)>& rule) {
  // The sizes are compared first because the loop below indexes printed by the positions of names.
  if (names.size() != printed.size()) throw std::runtime_error(what + ": a printed value for every constant");
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] != printed[i].name) throw std::runtime_error(what + ": constant " + names[i] + " out of order");
  return printed_entries(printed, rule);
}

std::function<double(const std::string&)> folded_by_q(const std::vector<PrintedEntry>& printed,
                                                      const std::function<double(const std::string&)>& plain) {
  // A stored constant is its printed value (printed_f64 returns it).
  auto stored = [printed](const std::string& name) {
    for (const PrintedEntry& c : printed)
      if (name == c.name) return parse_printed(c.value);
    throw std::runtime_error("no printed constant " + name);
  };
  // "qc1" gives stored("q") * stored("c1"), while "q" alone, being one character long, goes to
  // plain. A longer name that starts with q is taken as a product, so an unrelated constant must
  // not be named that way.
  return [stored, plain](const std::string& name) {
    return name.size() > 1 && name[0] == 'q' ? stored("q") * stored(name.substr(1)) : plain(name);
  };
}

void real_scale_entries(RealKernel& K, const ScaleTexts& f64, const ScaleTexts& f32) {
  const bool dbl = K.prec() == Prec::F64;
  const ScaleTexts& t = dbl ? f64 : f32;
  K.scale_entries(dbl ? EntryKind::F64x1 : EntryKind::F32x1, t.rsqrt, t.recip);
}

// ------------------------------------------------------------ real inverse kernels

void real_inverse_table(RealKernel& K, const std::vector<TableConstant>& constants) {
  // (N + 1) / 2 - 1 is the number of inner bins, those with an imaginary part: 0 for N = 1 and 2,
  // 1 for N = 3, 3 for N = 8. Without inner bins nothing is doubled and the table gets no 2.0.
  const bool doubling = (K.length() + 1) / 2 - 1 > 0;
  const bool f32 = K.prec() == Prec::F32;
  if (doubling && !f32) K.doubling();
  add_table_constants(K, constants);
  if (doubling && f32) K.doubling();
}

void store_real_outputs(RealKernel& K, const std::vector<HeldValue>& y) {
  if (static_cast<int>(y.size()) != K.length()) throw std::runtime_error(K.kernel().name + ": one value per output");
  for (int n = 0; n < K.length(); ++n) {
    // The store below passes on the node number alone, which would lose a held minus sign.
    if (y[n].neg || y[n].v.open)
      throw std::runtime_error(K.kernel().name + ": output " + std::to_string(n) + " is not a rounded positive value");
    K.out(Slot::at(n), y[n].v.node);
  }
}

// The comparison is between node numbers: K.value must lead back to the very node the module made,
// so an equal result reached by other steps or in another order fails.
void expect_hermitian_value(RealKernel& K, const std::string& what, HeldValue v, const std::string& formula,
                            const Bindings& b) {
  if (v.neg || v.v.open || K.value(formula, b) != v.v.node)
    throw std::runtime_error(K.kernel().name + ": " + what + " is not formed as " + formula);
}

int expect_formed(RealKernel& K, const std::string& what, const std::string& formula, const Bindings& b) {
  // If evaluating the formula adds a node, the module had not formed that value, so a grown node
  // list is the failure signal.
  const size_t before = K.graph().nodes.size();
  const int v = K.value(formula, b);
  if (K.graph().nodes.size() != before)
    throw std::runtime_error(K.kernel().name + ": " + what + " = " + formula + " is not a value of the module");
  return v;
}

InverseCounts inverse_counts(const KernelSpec& k) {
  const Graph& g = k.graph;
  // Nodes that are not live are left out, so a value formed but not used does not disturb the
  // counts.
  const std::vector<char> live = g.live();
  InverseCounts c{0, 0, 0, 0, static_cast<int>(g.table.size()), 0, 0, {0, 0, 0, 0}};
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    switch (n.op) {
      case Op::Add:
      case Op::Sub: {
        c.additions += n.lanes;
        // Picks the one of the four split counters that fits the node's precision and operation,
        // so the split adds up to c.additions.
        int& part = n.prec == Prec::F32 ? (n.op == Op::Add ? c.split.single_add : c.split.single_sub)
                                        : (n.op == Op::Add ? c.split.double_add : c.split.double_sub);
        part += n.lanes;
        break;
      }
      // Conversions count once per node, unlike the arithmetic, which counts its lanes: a
      // four-lane addition adds 4, a widening adds 1.
      case Op::Widen: ++c.widenings; break;
      case Op::Narrow: ++c.roundings; break;
      case Op::Mul: {
        const Node& a = g.nodes[n.a];
        const Node& b = g.nodes[n.b];
        // Looks through one Widen, since the scale value may have been widened to double before
        // the product.
        auto scale = [&](const Node& v) { return v.op == Op::Scale || (v.op == Op::Widen && g.nodes[v.a].op == Op::Scale); };
        // The scale test comes before the constant test, so a product of a constant with the scale
        // value counts as a scale product.
        if (scale(a) || scale(b)) {
          // A product with the scale value, in double where an output is
          // scaled in double.
          c.scale_products += n.lanes;
        } else if (a.op == Op::Const || b.op == Op::Const) {
          const int e = a.op == Op::Const ? a.entry : b.entry;
          if (g.table[e].name == kDoublingEntry) c.doublings += n.lanes;
          else c.products += n.lanes;
        } else {
          throw std::runtime_error(k.name + ": a product of two data values");
        }
        break;
      }
      default: break;
    }
  }
  return c;
}

KernelSpec expect_inverse_counts(KernelSpec k, const InverseCounts& want) {
  // expect_steps needs a stated product count and, in single precision, a stated rounding count
  // too; otherwise this check is skipped.
  if (want.products >= 0 && (want.roundings >= 0 || k.graph.io == Prec::F64))
    k = expect_steps(k, want.products, want.roundings, 0);
  InverseCounts got = inverse_counts(k);
  // Once both counts are known to be 0 in double precision, the wanted numbers are copied over
  // them, so that a count stated for single precision does not fail the comparison below.
  if (k.graph.io == Prec::F64) {
    if (got.widenings != 0 || got.roundings != 0) throw std::runtime_error(k.name + ": a double kernel widens");
    got.widenings = want.widenings;
    got.roundings = want.roundings;
  }
  // What is not stated is not checked.
  for (auto f : {&InverseCounts::additions, &InverseCounts::products, &InverseCounts::doublings,
                 &InverseCounts::scale_products, &InverseCounts::table_entries, &InverseCounts::widenings,
                 &InverseCounts::roundings})
    if (want.*f < 0) got.*f = want.*f;
  auto text = [](const InverseCounts& c) {
    return std::to_string(c.additions) + " additions, " + std::to_string(c.products) + " products, " +
           std::to_string(c.doublings) + " doublings, " + std::to_string(c.scale_products) + " scale products, " +
           std::to_string(c.table_entries) + " table entries, " + std::to_string(c.widenings) + " widenings, " +
           std::to_string(c.roundings) + " roundings";
  };
  for (auto f : {&AddSubCounts::single_add, &AddSubCounts::single_sub, &AddSubCounts::double_add,
                 &AddSubCounts::double_sub}) {
    // The four parts are tested one by one, so a recipe may state some and leave the others at -1.
    if (want.split.*f < 0) continue;
    if (got.split.*f != want.split.*f)
      throw std::runtime_error(k.name + ": additions/subtractions in single " + std::to_string(got.split.single_add) +
                               "/" + std::to_string(got.split.single_sub) + ", in double " +
                               std::to_string(got.split.double_add) + "/" + std::to_string(got.split.double_sub) +
                               "; documented " + std::to_string(want.split.single_add) + "/" +
                               std::to_string(want.split.single_sub) + ", " + std::to_string(want.split.double_add) +
                               "/" + std::to_string(want.split.double_sub));
  }
  // A count left at -1 in want was copied into got above, so it compares equal here and shows as
  // -1 on both sides of the message.
  if (got.additions != want.additions || got.products != want.products || got.doublings != want.doublings ||
      got.scale_products != want.scale_products || got.table_entries != want.table_entries ||
      got.widenings != want.widenings || got.roundings != want.roundings)
    throw std::runtime_error(k.name + ": " + text(got) + "; documented " + text(want));
  return k;
}

KernelSpec expect_inverse_precision_totals(KernelSpec k, int single, int dbl) {
  const AddSubCounts got = inverse_counts(k).split;
  // For example, 10 additions and 6 subtractions in single precision satisfy a stated total of 16,
  // however they are divided.
  const int s = got.single_add + got.single_sub, d = got.double_add + got.double_sub;
  if ((single >= 0 && s != single) || (dbl >= 0 && d != dbl))
    throw std::runtime_error(k.name + ": " + std::to_string(s) + " additions and subtractions in single, " +
                             std::to_string(d) + " in double; documented " + std::to_string(single) + ", " +
                             std::to_string(dbl));
  return k;
}

std::vector<CVal> in_direction(Direction dir, std::vector<CVal> y) {
  if (dir == Direction::Forward || y.empty()) return y;
  // Output 0 stays in place and the rest is reversed: y0 y1 y2 y3 y4 becomes y0 y4 y3 y2 y1. The
  // test for an empty vector above keeps begin() + 1 valid.
  std::reverse(y.begin() + 1, y.end());
  return y;
}

LaneBins in_direction(Direction dir, int n, LaneBins r) {
  if (dir == Direction::Forward) return r;
  // The outer remainder keeps bin 0 at 0 instead of n; with n = 16, bin 3 moves to 13.
  return mapped(std::move(r), [n](int k) { return (n - k) % n; });
}

}  // namespace qfxgen
