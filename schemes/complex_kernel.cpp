/*
 * Builds the graph of one complex DFT kernel: it sets the kernel's identity, fills the constant
 * table, then runs the declared transform between loads and scaled stores. Double precision works
 * on (re, im) pairs; single precision works on scalars up to length 5 and hands longer lengths to
 * a four-lane recipe. The table is filled before a layout is used, because the layouts refer to
 * constants by entry name.
 */
#include "complex_kernel.h"

#include <memory>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

TableEntry real_pair(const std::string& name, double c) { return {name, EntryKind::F64x2, {c, c}}; }
TableEntry signed_pair(const std::string& name, double c) { return {name, EntryKind::F64x2, {-c, c}}; }
// XOR with -0.0 flips only the sign bit of lane 0, and XOR with +0.0 leaves lane 1 as it is.
TableEntry sign_mask() { return {"signmask", EntryKind::F64x2, {-0.0, +0.0}}; }
TableEntry scalar_f64(const std::string& name, double c) { return {name, EntryKind::F64x1, {c}}; }
TableEntry scalar_f32(const std::string& name, float c) { return {name, EntryKind::F32x1, {c}}; }

std::string complex_kernel_name(int n, Direction dir, Prec p) {
  return std::string("qfxsDFT") + (dir == Direction::Forward ? "Fwd" : "Inv") + "_CToC_" + std::to_string(n) + "_" +
         (p == Prec::F32 ? "32fc" : "64fc");
}

namespace {

// An empty `printed` skips the check. The comparison is exact, so in single precision the parsed
// double is first narrowed to float; otherwise a decimal such as 0.1 could not equal its float
// value.
void check_printed(const std::string& kernel, const std::string& what, const std::string& printed, double computed,
                   Prec p) {
  if (printed.empty()) return;
  double v = parse_printed(printed);
  if (p == Prec::F32) v = static_cast<float>(v);
  if (v != computed)
    throw std::runtime_error(kernel + ": printed " + what + " " + printed + " differs from the computed " +
                             (p == Prec::F32 ? shortest(static_cast<float>(computed)) : shortest(computed)));
}

}  // namespace

KernelSpec complex_kernel(const ComplexKernelDecl& d, const std::string& recipe_file) {
  const int n = d.length;
  KernelSpec k;
  k.name = complex_kernel_name(n, d.dir, d.prec);
  k.family = d.dir == Direction::Forward ? "DFTFwd_CToC" : "DFTInv_CToC";
  k.length = n;
  k.type = d.prec == Prec::F32 ? "32fc" : "64fc";
  k.scheme = d.scheme;
  k.recipe = recipe_file;
  k.paths = d.paths;
  k.scale_family = d.dir == Direction::Forward ? ScaleFamily::Forward : ScaleFamily::Inverse;

  Graph& g = k.graph;
  g.io = d.prec;
  // Real and imaginary parts count separately: length 5 has 10 inputs and 10 outputs.
  g.inputs = 2 * n;
  g.outputs = 2 * n;

  std::unique_ptr<ComplexLayout> layout;
  if (d.prec == Prec::F64) {
    // (1, 1) first, the transform constants, then 1/sqrt(N) and 1/N.
    const double rs = rsqrt_scale_f64(n), rc = recip_f64(n);
    check_printed(k.name, "1/sqrt(N)", d.printed_rsqrt, rs, d.prec);
    check_printed(k.name, "1/N", d.printed_recip, rc, d.prec);
    g.add_entry(real_pair("one", 1.0));
    for (const TableEntry& e : d.constants) g.add_entry(e);
    g.add_entry(real_pair("rsqrt", rs));
    g.add_entry(real_pair("recip", rc));
    // The mask is only named here. A transform that multiplies by i relies on d.constants for the
    // entry, since this function adds none of that name.
    layout = std::make_unique<PairComplex>(g, "signmask");
  } else {
    const float rs = rsqrt_scale_f32(n), rc = recip_f32(n);
    if (rs != rsqrt_exact_f32(n)) throw std::runtime_error(k.name + ": single 1/sqrt(N) is not the nearest float");
    check_printed(k.name, "1/sqrt(N)", d.printed_rsqrt, rs, d.prec);
    check_printed(k.name, "1/N", d.printed_recip, rc, d.prec);
    for (const TableEntry& e : d.constants) g.add_entry(e);
    g.add_entry(scalar_f32("rsqrt", rs));
    g.add_entry(scalar_f32("recip", rc));
    g.add_entry(scalar_f32("one", 1.0f));
    if (n > 5) {
      // FourLaneSplit: the recipe does its own loads and stores.
      if (!d.four_lane) throw std::runtime_error(k.name + ": a four-lane recipe is needed from length 6 on");
      FourLane fl(g);
      // The recipe writes into k.graph through the reference g, so k can be returned at once;
      // d.transform is not called for these lengths.
      d.four_lane(fl);
      return k;
    }
    layout = std::make_unique<ScalarComplex>(g);
  }
  std::vector<CVal> x;
  for (int i = 0; i < n; ++i) x.push_back(layout->load(i));
  std::vector<CVal> y = d.transform(*layout, x);
  if (static_cast<int>(y.size()) != n) throw std::runtime_error(k.name + ": the transform gives the wrong count");
  for (int i = 0; i < n; ++i) layout->store_scaled(i, y[i]);
  return k;
}

}  // namespace qfxgen
