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
                                               std::function<KernelSpec(Direction, Prec)> b) {
  for (Direction dir : {Direction::Forward, Direction::Inverse})
    for (Prec p : {Prec::F32, Prec::F64})
      Registry::get().add(complex_kernel_name(n, dir, p), file, [b, dir, p] { return b(dir, p); });
}

ComplexRecipeRegistrar::ComplexRecipeRegistrar(int n, const std::string& file,
                                               std::function<KernelSpec(Direction)> single,
                                               std::function<KernelSpec(Direction)> dbl)
    : ComplexRecipeRegistrar(n, file, [single, dbl](Direction dir, Prec p) {
        return p == Prec::F32 ? single(dir) : dbl(dir);
      }) {}

KernelSpec complex_kernel(const ComplexKernelDecl& d, const std::string& recipe_file) {
  const int n = d.length;
  const Family fam = d.dir == Direction::Forward ? Family::ComplexForward : Family::ComplexInverse;
  KernelFrame frame(fam, Format::CCS, n, d.prec, recipe_file, d.scheme);
  KernelSpec& k = frame.kernel();
  k.paths = d.paths;
  Graph& g = k.graph;
  g.inputs = 2 * n;
  g.outputs = 2 * n;

  std::unique_ptr<ComplexLayout> layout;
  if (d.prec == Prec::F64) {
    // (1, 1) first, the transform constants, then 1/sqrt(N) and 1/N.
    g.add_entry(real_pair("one", 1.0));
    for (const TableEntry& e : d.constants) g.add_entry(e);
    frame.scale_entries(EntryKind::F64x2, d.printed_rsqrt, d.printed_recip);
    layout = std::make_unique<PairComplex>(g, "signmask");
  } else {
    // The transform constants, then 1/sqrt(N), 1/N and 1 as scalars.
    for (const TableEntry& e : d.constants) g.add_entry(e);
    frame.scale_entries(EntryKind::F32x1, d.printed_rsqrt, d.printed_recip);
    if (n > 5) {
      // FourLaneSplit: the transform loads its own lanes.
      if (!d.four_lane) throw std::runtime_error(k.name + ": a four-lane recipe is needed from length 6 on");
      FourLane fl(g);
      const LaneBins r = d.four_lane(fl);
      std::vector<int> stored(n, 0);
      for (size_t i = 0; i < r.v.size(); ++i) {
        for (int b : r.bin[i])
          if (b >= 0) ++stored.at(b);
        fl.store_scaled(r.v[i], r.bin[i]);
      }
      for (int b = 0; b < n; ++b)
        if (stored[b] != 1) throw std::runtime_error(k.name + ": output " + std::to_string(b) + " is not formed once");
      return k;
    }
    layout = std::make_unique<ScalarComplex>(g);
  }
  std::vector<CVal> x;
  for (int i = 0; i < n; ++i) x.push_back(layout->load(i));
  std::vector<CVal> y = d.transform(*layout, x);
  if (static_cast<int>(y.size()) != n) throw std::runtime_error(k.name + ": the transform gives the wrong count");
  for (int i = 0; i < n; ++i) layout->store_scaled(i, y[i]);
  if (d.prec == Prec::F32) check_double_steps(k);
  return k;
}

}  // namespace qfxgen
