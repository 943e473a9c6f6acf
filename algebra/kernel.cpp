#include "algebra/kernel.h"

#include <memory>
#include <stdexcept>

#include "frame/export_table.h"
#include "gen/constants.h"

namespace qfxgen {

TableEntry real_pair(const std::string& name, double c) { return {name, EntryKind::F64x2, {c, c}}; }
TableEntry signed_pair(const std::string& name, double c) { return {name, EntryKind::F64x2, {-c, c}}; }
TableEntry sign_mask() { return {"signmask", EntryKind::F64x2, {-0.0, +0.0}}; }
TableEntry scalar_f64(const std::string& name, double c) { return {name, EntryKind::F64x1, {c}}; }
TableEntry scalar_f32(const std::string& name, float c) { return {name, EntryKind::F32x1, {c}}; }

std::string complex_kernel_name(int n, Direction dir, Prec p) {
  const Family f = dir == Direction::Forward ? Family::ComplexForward : Family::ComplexInverse;
  return qfxtable::kernel_name(family_part(f), n, type_suffix(f, p));
}

ComplexRecipeRegistrar::ComplexRecipeRegistrar(int n, const std::string& file,
                                               std::function<ComplexKernel(Direction, Prec)> b) {
  for (Direction dir : {Direction::Forward, Direction::Inverse})
    for (Prec p : {Prec::F32, Prec::F64})
      Registry::get().add(complex_kernel_name(n, dir, p), file, [b, n, dir, p, file] {
        const ComplexKernel k = b(dir, p);
        if (k.length() != n || k.dir() != dir || k.prec() != p)
          throw std::runtime_error(complex_kernel_name(n, dir, p) + ": the recipe states another kernel");
        return k.build(file);
      });
}

ComplexRecipeRegistrar::ComplexRecipeRegistrar(int n, const std::string& file,
                                               std::function<ComplexKernel(Direction)> single,
                                               std::function<ComplexKernel(Direction)> dbl)
    : ComplexRecipeRegistrar(n, file, [single, dbl](Direction dir, Prec p) {
        return p == Prec::F32 ? single(dir) : dbl(dir);
      }) {}

KernelSpec ComplexKernel::build(const std::string& recipe_file) const {
  const int n = n_;
  const Family fam = dir_ == Direction::Forward ? Family::ComplexForward : Family::ComplexInverse;
  KernelFrame frame(fam, Format::CCS, n, prec_, recipe_file, scheme);
  KernelSpec& k = frame.kernel();
  k.paths = paths;
  Graph& g = k.graph;
  g.inputs = 2 * n;
  g.outputs = 2 * n;
  if (static_cast<bool>(transform) == static_cast<bool>(four_lane))
    throw std::runtime_error(k.name + ": the recipe gives " + (transform ? "two transforms" : "no transform"));
  if (four_lane && prec_ != Prec::F32) throw std::runtime_error(k.name + ": a four-lane transform in double precision");
  if (second_one && prec_ != Prec::F64) throw std::runtime_error(k.name + ": a second 1 in single precision");

  std::unique_ptr<ComplexLayout> layout;
  if (prec_ == Prec::F64) {
    // (1, 1) first, the transform constants, then 1/sqrt(N) and 1/N.
    g.add_entry(real_pair("one", 1.0));
    for (const TableEntry& e : constants) g.add_entry(e);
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
      const LaneBins r = four_lane(fl);
      std::vector<int> stored(n, 0);
      for (size_t i = 0; i < r.v.size(); ++i) {
        for (int b : r.bin[i])
          if (b >= 0) ++stored.at(b);
        fl.store_scaled(r.v[i], r.bin[i]);
      }
      for (int b = 0; b < n; ++b)
        if (stored[b] != 1) throw std::runtime_error(k.name + ": output " + std::to_string(b) + " is not formed once");
      return checked(k);
    }
    layout = std::make_unique<ScalarComplex>(g);
  }
  std::vector<CVal> x;
  for (int i = 0; i < n; ++i) x.push_back(layout->load(i));
  std::vector<CVal> y = transform(*layout, x);
  if (static_cast<int>(y.size()) != n) throw std::runtime_error(k.name + ": the transform gives the wrong count");
  for (int i = 0; i < n; ++i) layout->store_scaled(i, y[i]);
  if (prec_ == Prec::F32) check_double_steps(k);
  return checked(k);
}

KernelSpec ComplexKernel::checked(const KernelSpec& k) const {
  if (table_size >= 0 && static_cast<int>(k.graph.table.size()) != table_size)
    throw std::runtime_error(k.name + ": the table holds " + std::to_string(k.graph.table.size()) +
                             " entries, documented " + std::to_string(table_size));
  return adds_ >= 0 || muls_ >= 0 ? expect_counts(k, adds_, muls_) : k;
}

}  // namespace qfxgen
